/*
 * Presents the rows a query has fetched as a Qt table and writes cell edits back through its
 * fields. The model links itself to its own data source; the notifications compare the query with
 * the cached field names, visible field indexes, row count and current row, then emit a full reset
 * or a narrower signal. Reads go to the query's row values without moving its current record,
 * while an edit first moves the query to the edited row. The cached row count can lag behind the
 * query, so it changes only between the begin and end signals that views rely on.
 */
#include "platform/ui/QueryModel.h"

#include <QLocale>
#include <utility>

#include "platform/db/PtBr.h"
#include "platform/ui/EventLoopGuard.h"

namespace erp::ui {

namespace {

// Column settings are stored under the upper-cased field name, not the column number, so they
// match in any letter case and still apply after a rebuild shifts the columns.
QString Key(const QString& fieldName) {
  return fieldName.toUpper();
}

}  // namespace

QueryModel::QueryModel(db::Query* dataSet, QObject* parent) : QAbstractTableModel(parent) {
  source_.AddLink(this);
  SetDataSet(dataSet);
}

QueryModel::~QueryModel() {
  source_.RemoveLink(this);
}

void QueryModel::SetDataSet(db::Query* dataSet) {
  source_.SetDataSet(dataSet);  // notifies: the model is rebuilt
  // RecordChanged resets only when the fields differ or rows have gone, so another query with the
  // same fields needs this explicit reset.
  Rebuild();
}

// Maps a model column to its field through columns_: with fields 0, 1 and 2 and field 1 hidden,
// column 1 is field 2. The second bound check covers a query whose field list shrank before the
// model was rebuilt.
db::Field* QueryModel::FieldAt(int column) const {
  db::Query* q = DataSet();
  if (!q || column < 0 || column >= static_cast<int>(columns_.size())) return nullptr;
  const int index = columns_[static_cast<std::size_t>(column)];
  return index < q->FieldCount() ? &q->FieldAt(index) : nullptr;
}

// A hidden or unknown field gives -1, and callers then emit no cell signal.
int QueryModel::ColumnOf(const QString& fieldName) const {
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
    if (const db::Field* f = FieldAt(c);
        f && f->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) {
      return c;
    }
  }
  return -1;
}

void QueryModel::SetColumnReadOnly(const QString& fieldName, bool readOnly) {
  if (readOnly) {
    readOnlyColumns_.insert(Key(fieldName));
  } else {
    readOnlyColumns_.remove(Key(fieldName));
  }
}

void QueryModel::SetColumnHidden(const QString& fieldName, bool hidden) {
  // An unchanged setting must not reach Rebuild, whose reset makes views lose their selection.
  if (hidden == hidden_.contains(Key(fieldName))) return;
  if (hidden) {
    hidden_.insert(Key(fieldName));
  } else {
    hidden_.remove(Key(fieldName));
  }
  Rebuild();
}

bool QueryModel::ColumnHidden(const QString& fieldName) const {
  return hidden_.contains(Key(fieldName));
}

void QueryModel::SetCheckBoxColumn(const QString& fieldName, const db::Value& checked,
                                   const db::Value& unchecked) {
  checkBoxes_.insert(Key(fieldName), CheckBox{checked, unchecked});
  const int c = ColumnOf(fieldName);
  // The setting is kept even when the column is not shown; only the repaint needs a column and at
  // least one row, as rows_ - 1 would otherwise be -1.
  if (c >= 0 && rows_ > 0) emit dataChanged(index(0, c), index(rows_ - 1, c));
}

void QueryModel::SetLookupColumn(const QString& fieldName,
                                 std::function<QString(const db::Value&)> lookup) {
  lookups_.insert(Key(fieldName), std::move(lookup));
  const int c = ColumnOf(fieldName);
  if (c >= 0 && rows_ > 0) emit dataChanged(index(0, c), index(rows_ - 1, c));
}

// Takes a snapshot of the list, so later changes to it show only after another call. The first row
// wins for a duplicate key; a null or unknown key shows as empty text.
void QueryModel::SetLookupColumn(const QString& fieldName, db::Query& list, const QString& keyField,
                                 const QString& resultField) {
  // Keys are compared by their text form, so 1 and "1" meet.
  auto texts = std::make_shared<QHash<QString, QString>>();
  const int key = list.FieldByName(keyField).Index();
  const int result = list.FieldByName(resultField).Index();
  const int rows = list.RecordCount();
  for (int r = 0; r < rows; ++r) {
    const QString k = list.RowValue(r, key).AsString();
    if (!texts->contains(k)) texts->insert(k, list.RowValue(r, result).AsString());
  }
  SetLookupColumn(fieldName, [texts](const db::Value& v) {
    return v.IsNull() ? QString() : texts->value(v.AsString());
  });
}

db::Value QueryModel::CellValue(int row, int column) const {
  db::Query* q = DataSet();
  // The limit is the query's own fetched count, not rows_, because the two can differ until a
  // notification has been handled.
  if (!q || !q->Active() || row < 0 || row >= q->FetchedCount()) return {};
  const db::Field* f = FieldAt(column);
  if (!f) return {};
  return q->RowValue(row, f->Index());
}

QString QueryModel::FormatValue(const db::Field& field, const db::Value& v) {
  return FormatValue(field.DisplayFormat(), v);
}

QString QueryModel::FormatValue(const QString& displayFormat, const db::Value& v) {
  // The same rules as a field's own display text, for any row.
  if (v.IsNull()) return {};
  if (v.IsNumber()) {
    if (!displayFormat.isEmpty()) return db::FormatNumber(v.AsFloat(), displayFormat);
    // Fifteen significant digits hide binary rounding: the sum of 0.1 and 0.2 shows one decimal,
    // not a long tail. From 1e15 upwards the text switches to exponent form.
    return erp::ptbr::LocaleWithoutGroups().toString(v.AsFloat(), 'g', 15);
  }
  if (v.IsDateTime()) {
    const QDateTime dt = v.AsDateTime();
    if (!displayFormat.isEmpty()) return dt.toString(displayFormat);
    return erp::ptbr::DataOuDataHora(dt);
  }
  return v.AsString();
}

QString QueryModel::CellText(int row, int column) const {
  const db::Field* f = FieldAt(column);
  if (!f) return {};
  const db::Value v = CellValue(row, column);
  // An empty function falls back to plain formatting, since calling it would throw. A look-up also
  // receives null values and decides their text itself.
  if (auto it = lookups_.find(Key(f->FieldName())); it != lookups_.end() && *it) return (*it)(v);
  return FormatValue(*f, v);
}

int QueryModel::CurrentRow() const {
  db::Query* q = DataSet();
  if (!q || !q->Active() || q->FetchedCount() == 0) return -1;
  // RecNo counts from 1 and model rows from 0, so record 5 is row 4.
  return q->RecNo() - 1;
}

int QueryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int QueryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows_) return {};
  const db::Field* f = FieldAt(index.column());
  if (!f) return {};
  const auto box = checkBoxes_.find(Key(f->FieldName()));
  switch (role) {
    case Qt::DisplayRole:
      if (box != checkBoxes_.end()) return {};
      return CellText(index.row(), index.column());
    case Qt::EditRole: {
      if (box != checkBoxes_.end()) return {};
      // The text typed over: numbers in pt-BR without grouping, dates as shown.
      const db::Value v = CellValue(index.row(), index.column());
      // The display format is left out so that editing does not start from rounded text: 1.239
      // shown with two decimals is still edited as 1.239. A look-up column offers its stored value
      // here, as only CellText applies the look-up.
      return v.IsNumber() || v.IsDateTime() ? FormatValue(QString(), v) : v.AsString();
    }
    case Qt::AccessibleTextRole: {
      // A cell read alone says which column it is in; a check box reads as ticked or not.
      const QString text =
          box == checkBoxes_.end()
              ? CellText(index.row(), index.column())
              : (CellValue(index.row(), index.column()) == box->checked ? QStringLiteral("Sim")
                                                                        : QStringLiteral("Não"));
      return f->DisplayLabel() + QStringLiteral(": ") + text;
    }
    case Qt::CheckStateRole:
      if (box == checkBoxes_.end()) return {};
      // Whatever differs from the checked value, null included, shows as unticked.
      return CellValue(index.row(), index.column()) == box->checked ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
      if (f->DataType() == db::FieldType::Number && box == checkBoxes_.end()) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      }
      return {};
    default:
      return {};
  }
}

// Prepares the query for writing one cell and returns its field, or null when the cell is not
// editable or editing cannot begin. The row move must come before BeginEditing, so that the record
// put into edit is the one the user sees.
db::Field* QueryModel::BeginCellEdit(const QModelIndex& index) {
  db::Query* q = DataSet();
  db::Field* f = FieldAt(index.column());
  if (!q || !f || (flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) == 0) {
    return nullptr;
  }
  if (q->RecNo() - 1 != index.row()) q->SetRecNo(index.row() + 1);
  if (!source_.BeginEditing()) return nullptr;
  return f;
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || readOnly_) return false;
  if (role != Qt::EditRole && role != Qt::CheckStateRole) return false;
  QString name;
  const bool done = Guarded([&] {
    db::Field* f = BeginCellEdit(index);
    // Throwing leaves the guarded block early, so a refused edit reaches neither signal below.
    if (!f) throw db::SilentAbort();
    name = f->FieldName();
    const auto box = checkBoxes_.find(Key(name));
    if (role == Qt::CheckStateRole) {
      if (box == checkBoxes_.end()) throw db::SilentAbort();
      // Only the full Checked state (2) counts as on; a partial state (1) writes the unchecked
      // value.
      const bool on = value.toInt() == Qt::Checked;
      f->SetValue(on ? box->checked : box->unchecked);
    } else {
      f->SetAsString(value.toString());
    }
  });
  if (!done) return false;
  emit dataChanged(index, index);
  // Emitted after dataChanged, so views have been told of the new value before listeners react to
  // the edit.
  emit CellEdited(index.row(), name);
  return true;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  const db::Field* f = FieldAt(section);
  return f ? f->DisplayLabel() : QString();
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags fl = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  const db::Field* f = FieldAt(index.column());
  if (!f || readOnly_ || f->ReadOnly() || readOnlyColumns_.contains(Key(f->FieldName()))) {
    return fl;
  }
  // Check box columns are not marked editable, so views toggle the box instead of opening a text
  // editor. BeginCellEdit accepts either flag.
  if (checkBoxes_.contains(Key(f->FieldName()))) return fl | Qt::ItemIsUserCheckable;
  return fl | Qt::ItemIsEditable;
}

bool QueryModel::canFetchMore(const QModelIndex& parent) const {
  db::Query* q = DataSet();
  return !parent.isValid() && q && q->Active() && q->CanFetchMore();
}

void QueryModel::fetchMore(const QModelIndex& parent) {
  db::Query* q = DataSet();
  if (parent.isValid() || !q || !q->Active() || !q->CanFetchMore()) return;
  // While this is set, RecordChanged ignores notifications; otherwise it could announce the same
  // rows that are inserted below.
  fetching_ = true;
  Guarded([&] { q->FetchMore(fetchBlock_); });
  fetching_ = false;
  // The count is read even when the fetch failed, so rows that did arrive are still shown. Going
  // from 50 to 80 inserts rows 50 to 79.
  const int now = q->FetchedCount();
  if (now > rows_) {
    beginInsertRows({}, rows_, now - 1);
    rows_ = now;
    endInsertRows();
  }
}

// ---------------------------------------------------------------------------------------------

std::vector<int> QueryModel::VisibleFields() const {
  std::vector<int> out;
  db::Query* q = DataSet();
  if (!q || !q->Active()) return out;
  for (int i = 0; i < q->FieldCount(); ++i) {
    const db::Field& f = q->FieldAt(i);
    if (f.Visible() && !hidden_.contains(Key(f.FieldName()))) out.push_back(i);
  }
  return out;
}

bool QueryModel::StructureChanged() const {
  db::Query* q = DataSet();
  QStringList names;
  if (q && q->Active()) {
    for (int i = 0; i < q->FieldCount(); ++i) names << q->FieldAt(i).FieldName();
  }
  // Names are compared too, because a reopened query can have different fields at the same
  // indexes.
  return names != names_ || VisibleFields() != columns_;
}

void QueryModel::Rebuild() {
  beginResetModel();
  db::Query* q = DataSet();
  names_.clear();
  if (q && q->Active()) {
    for (int i = 0; i < q->FieldCount(); ++i) names_ << q->FieldAt(i).FieldName();
  }
  columns_ = VisibleFields();
  rows_ = q && q->Active() ? q->FetchedCount() : 0;
  current_ = CurrentRow();
  endResetModel();
  // Sent even when the row number is unchanged, since a reset clears the current index in views.
  emit CurrentRowChanged(current_);
}

void QueryModel::RecordChanged(db::Field* field) {
  if (fetching_) return;
  db::Query* q = DataSet();
  // A given field means that one value changed in the current record; null stands for a wider
  // change and runs the full comparison below.
  if (field) {
    const int c = ColumnOf(field->FieldName());
    const int r = CurrentRow();
    if (c >= 0 && r >= 0 && r < rows_) emit dataChanged(index(r, c), index(r, c));
    return;
  }
  const int fetched = q && q->Active() ? q->FetchedCount() : 0;
  // A smaller count does not tell which rows went, so the model starts again.
  if (StructureChanged() || fetched < rows_) {
    Rebuild();
    return;
  }
  if (fetched > rows_) {
    // Rows read by the data set itself (navigation, locate) join at the end, unless an insert
    // put a row in the middle: that moves every row after it, so the view starts again.
    const bool inserted = q->State() == db::DataSetState::Insert && CurrentRow() < rows_;
    if (inserted) {
      Rebuild();
      return;
    }
    beginInsertRows({}, rows_, fetched - 1);
    rows_ = fetched;
    endInsertRows();
  }
  if (rows_ > 0 && !columns_.empty()) {
    emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
  }
  const int now = CurrentRow();
  // Compared after the row count is updated, so listeners can already look up a newly added row.
  if (now != current_) {
    current_ = now;
    emit CurrentRowChanged(current_);
  }
}

void QueryModel::StateChanged() {
  const int r = CurrentRow();
  // The current row may be a record not yet announced to views, so it is checked against rows_
  // before repainting.
  if (r >= 0 && r < rows_ && !columns_.empty()) {
    emit dataChanged(index(r, 0), index(r, static_cast<int>(columns_.size()) - 1));
  }
}

}  // namespace erp::ui
