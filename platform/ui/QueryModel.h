#pragma once
// A table model over a data set, for the grids of the screens: one column per visible field
// (titles are the display labels), the display text with the field's display format, check-box
// columns with their stored values, look-up columns that show a text for a stored key, rows read
// on demand from a data set that fetches on demand, and the current row kept in step with the
// data set's RecNo. The model listens to the data set through a DataSource of its own.

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <functional>
#include <vector>

#include "platform/db/Query.h"

namespace erp::ui {

class QueryModel : public QAbstractTableModel, private db::DataLink {
  Q_OBJECT

 public:
  explicit QueryModel(db::Query* dataSet = nullptr, QObject* parent = nullptr);
  ~QueryModel() override;

  void SetDataSet(db::Query* dataSet);
  db::Query* DataSet() const { return source_.DataSet(); }

  // The field shown in a column (null for a column that does not exist).
  db::Field* FieldAt(int column) const;
  // The column of a field, by name ignoring case; -1 when not shown.
  int ColumnOf(const QString& fieldName) const;

  // A read-only model refuses every change from the view.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool ReadOnly() const { return readOnly_; }
  void SetColumnReadOnly(const QString& fieldName, bool readOnly);

  // Hidden columns are left out of the model (the field stays in the data set).
  void SetColumnHidden(const QString& fieldName, bool hidden);
  bool ColumnHidden(const QString& fieldName) const;

  // A check-box column: checked when the field holds `checked`; a click stores `checked` or
  // `unchecked` ("1"/"0", "S"/"N", 1/0).
  void SetCheckBoxColumn(const QString& fieldName, const db::Value& checked,
                         const db::Value& unchecked);
  // A look-up column: shows lookup(value of the field) instead of the stored value.
  void SetLookupColumn(const QString& fieldName, std::function<QString(const db::Value&)> lookup);
  // A look-up column over a list: the text of resultField in the row of `list` whose keyField
  // holds the value. The list is read once, now (it must be open).
  void SetLookupColumn(const QString& fieldName, db::Query& list, const QString& keyField,
                       const QString& resultField);

  // Rows read on demand at each fetchMore.
  void SetFetchBlock(int rows) { fetchBlock_ = rows; }

  // The value shown in a cell (the edit buffer for the row being edited).
  db::Value CellValue(int row, int column) const;
  // The text a cell shows: display format applied (pt-BR), look-up text, empty for null.
  QString CellText(int row, int column) const;
  static QString FormatValue(const db::Field& field, const db::Value& value);
  static QString FormatValue(const QString& displayFormat, const db::Value& value);

  // The data set's current row as a model row (-1 when there is none).
  int CurrentRow() const;

  // QAbstractItemModel
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 signals:
  // The data set moved to another row (by code or by the view).
  void CurrentRowChanged(int row);
  // The user changed a cell (after the field has the value).
  void CellEdited(int row, const QString& fieldName);

 private:
  struct CheckBox {
    db::Value checked;
    db::Value unchecked;
  };

  // DataLink
  void RecordChanged(db::Field* field) override;
  void StateChanged() override;

  void Rebuild();  // structure or row count changed: reset
  bool StructureChanged() const;
  std::vector<int> VisibleFields() const;
  // Moves the data set to the row and puts it in edit state for a change from the view.
  db::Field* BeginCellEdit(const QModelIndex& index);

  db::DataSource source_;
  std::vector<int> columns_;  // field index of each column
  QStringList names_;         // field names at the last reset (to notice a new structure)
  int rows_ = 0;              // rows known to the view
  int current_ = -1;
  bool readOnly_ = false;
  int fetchBlock_ = 256;
  bool fetching_ = false;
  QSet<QString> hidden_;  // upper-case field names
  QSet<QString> readOnlyColumns_;
  QHash<QString, CheckBox> checkBoxes_;
  QHash<QString, std::function<QString(const db::Value&)>> lookups_;
};

}  // namespace erp::ui
