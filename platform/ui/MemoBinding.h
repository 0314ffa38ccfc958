#pragma once
// A multi-line text bound to a column. Enter is a new line; Tab moves on. The text is stored
// with CR LF line breaks, as the ERP's other clients write them, and shown with plain breaks.

#include <QPlainTextEdit>

#include "platform/ui/FieldBinding.h"

namespace erp::ui {

class MemoBinding : public FieldBinding {
  Q_OBJECT

 public:
  MemoBinding(QPlainTextEdit* memo, db::DataSource* source, const QString& fieldName);

  QPlainTextEdit* Memo() const { return static_cast<QPlainTextEdit*>(Widget()); }
  // The text as shown (plain line breaks).
  QString Text() const { return Memo()->toPlainText(); }
  // Replaces the text as if typed.
  void SetText(const QString& text);
  // The most characters the memo takes, counted as stored (a line break as the stored break);
  // 0 (default) takes the size of a text column.
  void SetMaxLength(int length) { maxLength_ = length; }
  // The line break stored in the field ("\r\n" by default).
  void SetStoredLineBreak(const QString& lineBreak) { lineBreak_ = lineBreak; }

 protected:
  void ShowValue(const db::Field* field) override;
  void StoreValue(db::Field& field) override;
  void ApplyReadOnly(bool readOnly) override;

 private:
  void Changed();
  int Limit() const;
  // Where a shown text must be cut to fit the limit once stored; -1 when it fits.
  qsizetype Fits(const QString& shown) const;
  int maxLength_ = 0;
  QString lineBreak_ = QStringLiteral("\r\n");
  bool showing_ = false;
};

}  // namespace erp::ui
