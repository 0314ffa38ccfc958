#pragma once
// One column of a data set. The value lives in the data set's current row (or its edit buffer);
// the field is the named handle to it.

#include <QString>
#include <cstdint>

#include "platform/db/Value.h"

namespace erp::db {

class Query;

// Update flags of a column: which columns are written back and which locate the row.
enum ProviderFlag : std::uint8_t {
  pfInUpdate = 1 << 0,  // written by inserts and updates
  pfInWhere = 1 << 1,   // locates the row when an update or delete is written
  pfInKey = 1 << 2,     // part of the row's key
};
using ProviderFlags = std::uint8_t;

class Field {
 public:
  Field(Query* owner, int index, QString name, FieldType type, int size = 0);

  const QString& FieldName() const { return name_; }
  int Index() const { return index_; }
  FieldType DataType() const { return type_; }
  int Size() const { return size_; }
  Query* DataSet() const { return owner_; }

  // The current value (the edit buffer while editing or inserting).
  Value AsValue() const;
  // The value stored in the database (null for a row being inserted).
  Value OldValue() const;
  bool IsNull() const { return AsValue().IsNull(); }
  QString AsString() const { return AsValue().AsString(); }
  double AsFloat() const { return AsValue().AsFloat(); }
  qint64 AsInteger() const { return AsValue().AsInteger(); }
  QDateTime AsDateTime() const { return AsValue().AsDateTime(); }

  // Writes the value into the edit buffer. The data set must be editing or inserting; empty text
  // is stored as null, as the ERP's database stores it.
  void SetValue(const Value& v);
  void SetAsString(const QString& text);
  void Clear() { SetValue(Value()); }

  // The text shown in a control: the display format applied to numbers and dates (pt-BR).
  QString DisplayText() const;

  ProviderFlags Flags() const { return flags_; }
  void SetFlags(ProviderFlags f) { flags_ = f; }
  bool Required() const { return required_; }
  void SetRequired(bool r) { required_ = r; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool r) { readOnly_ = r; }
  bool Visible() const { return visible_; }
  // Data-aware grids follow it at once.
  void SetVisible(bool v);
  const QString& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const QString& f) { displayFormat_ = f; }
  const QString& EditFormat() const { return editFormat_; }
  void SetEditFormat(const QString& f) { editFormat_ = f; }
  const QString& DisplayLabel() const { return label_.isEmpty() ? name_ : label_; }
  void SetDisplayLabel(const QString& l) { label_ = l; }
  // A large text or binary column whose content was written in this edit.
  bool BlobModified() const;

 private:
  friend class Query;
  Query* owner_;
  int index_;
  QString name_;
  FieldType type_;
  int size_;
  ProviderFlags flags_ = pfInUpdate | pfInWhere;
  bool required_ = false;
  bool readOnly_ = false;
  bool visible_ = true;
  QString displayFormat_;
  QString editFormat_;
  QString label_;
};

}  // namespace erp::db
