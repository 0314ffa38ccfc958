/*
 * Shows the columns of the current record as a tree of captioned rows and edits each in its cell.
 * The model keeps the rows as nodes and turns column values into text and back, the delegate makes
 * the editor that suits a row's kind, and the view handles column widths, row buttons and keyboard
 * movement. An edit travels from the editor through setModelData to setData, then Parse, then
 * Write, which runs the row's rule once the column is set. Changes in the data source come back
 * through RecordChanged. Parent rows must be added before their children.
 */
#include "platform/ui/PropertyGrid.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolButton>
#include <cmath>

#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Formats.h"
#include "platform/ui/ListCombo.h"

namespace erp::ui {

namespace {

// The delegate's paint writes the same grey out for locked radio rows, so a change here has to be
// made there too.
const QColor kGreyText(128, 128, 128);

// The kinds that hold a column value the user can change. A CheckBox counts, although it is
// toggled in place and opens no editor.
bool IsEditorKind(PropertyKind k) {
  return k != PropertyKind::Category && k != PropertyKind::Button;
}

// The key/text pairs of a look-up row's list query.
void ReadList(const PropertyRow& row, std::vector<db::Value>* keys, QStringList* texts) {
  db::Query* q = row.listQuery;
  // Without an active query both lists stay empty, and the look-up row then shows blank text.
  if (!q || !q->Active()) return;
  // Reading the list moves the query's current row, so its number is kept here and put back after
  // the loop, while the controls are still disabled.
  const int recNo = q->RecNo();
  q->DisableControls();
  db::Field* key = q->FindField(row.listKey);
  db::Field* text = q->FindField(row.listText);
  for (q->First(); !q->Eof(); q->Next()) {
    // One entry goes into each list for every record, even when a field is not found, so position
    // i of the keys always belongs to position i of the texts.
    keys->push_back(key ? key->AsValue() : db::Value());
    *texts << (text ? text->AsString() : QString());
  }
  if (recNo > 0) q->SetRecNo(recNo);
  q->EnableControls();
}

// Whether a row's typed text is written while it is typed.
bool PostsWhileTyping(const PropertyRow& row) {
  // These are the kinds edited in a line edit. The others are written by a click or a pick and
  // have no half-typed state.
  switch (row.kind) {
    case PropertyKind::Text:
    case PropertyKind::Number:
    case PropertyKind::Time:
    case PropertyKind::Date:
      return !row.postsOnAccept;
    default:
      return false;
  }
}

// The text of a line edit as the row reads it (a masked edit's blanks included).
QString TypedText(const QLineEdit* edit) {
  // In a masked edit text() drops unfilled positions: under the date mask 12/_3/2024 would read as
  // 12/3/2024. displayText() keeps the blank, so the gap is still seen when the text is parsed.
  return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
}

// A small sign drawn for a step button.
QIcon SignIcon(const QString& sign) {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QPen pen(QApplication::palette().color(QPalette::ButtonText));
  pen.setWidth(2);
  painter.setPen(pen);
  painter.drawLine(2, 6, 10, 6);
  if (sign == QLatin1String("+")) painter.drawLine(6, 2, 6, 10);
  return QIcon(pixmap);
}

// The radio items of a Choice row's cell: one button per item, ids by item number.
QButtonGroup* RadioGroupOf(QWidget* editor) {
  // The name must match the one createEditor gives the group. The delegate also uses a null result
  // as the sign that the editor is not a radio cell.
  return editor ? editor->findChild<QButtonGroup*>(QStringLiteral("radioItems")) : nullptr;
}

// Used both by paint for the closed cell and by the layout of the open one, so that the items keep
// their places when the cell opens.
constexpr int kRadioSpacing = 16;

// Compares with SameStoredValue rather than the equality operator. The first match wins among
// duplicates, and -1 means that the value is not in the list.
int IndexOfValue(const std::vector<db::Value>& values, const db::Value& v) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (SameStoredValue(v, values[i])) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

PropertyRow PropertyRow::Category(const QString& name, const QString& caption,
                                  const QString& parent) {
  PropertyRow row;
  row.name = name;
  row.caption = caption;
  row.kind = PropertyKind::Category;
  row.parent = parent;
  return row;
}

PropertyRow PropertyRow::Editor(PropertyKind kind, const QString& name, const QString& caption,
                                const QString& column, const QString& parent) {
  PropertyRow row;
  row.name = name;
  row.caption = caption;
  row.kind = kind;
  row.column = column;
  row.parent = parent;
  return row;
}

// --- model ------------------------------------------------------------------------------------

PropertyGridModel::PropertyGridModel(QObject* parent) : QAbstractItemModel(parent) {}

PropertyGridModel::~PropertyGridModel() {
  // The source keeps a link to this model, which must be gone before the model is.
  if (source_) source_->RemoveLink(this);
}

void PropertyGridModel::SetDataSource(db::DataSource* source) {
  if (source_) source_->RemoveLink(this);
  source_ = source;
  if (source_) source_->AddLink(this);
  // A null field stands for the whole record: every row is shown again and the cached look-up
  // lists are dropped.
  RecordChanged(nullptr);
}

// The id is the node's position in nodes_ and travels as the internal id of every index, so nodes
// are appended and must not be reordered. An unknown parent throws before anything has changed. A
// repeated name makes the name look-up find the newer row.
int PropertyGridModel::AddRow(const PropertyRow& row) {
  const int id = static_cast<int>(nodes_.size());
  int parentNode = -1;
  if (!row.parent.isEmpty()) {
    auto it = byName_.find(row.parent);
    if (it == byName_.end()) {
      throw db::Error(QStringLiteral("A linha '%1' não existe na grade.").arg(row.parent));
    }
    parentNode = it->second;
  }
  auto& siblings = parentNode < 0 ? roots_ : nodes_[static_cast<std::size_t>(parentNode)].children;
  const int position = static_cast<int>(siblings.size());
  beginInsertRows(parentNode < 0 ? QModelIndex() : IndexOfNode(parentNode, 0), position, position);
  // The insertion may reallocate nodes_ and leave siblings pointing at freed memory, so the child
  // list is looked up afresh for the next step.
  nodes_.push_back(Node{row, parentNode, {}});
  (parentNode < 0 ? roots_ : nodes_[static_cast<std::size_t>(parentNode)].children).push_back(id);
  byName_[row.name] = id;
  endInsertRows();
  return id;
}

// The pointer leads into nodes_, so a later AddRow can invalidate it.
const PropertyRow* PropertyGridModel::Row(const QString& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &nodes_[static_cast<std::size_t>(it->second)].row;
}

// An invalid index gives -1, the same number that marks a top-level node's parent, so callers can
// treat both as the root.
int PropertyGridModel::NodeOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

// The row number is the position among the siblings, not the node's id. With a category as node 0,
// its two children as 1 and 2 and a second category as 3, node 3 is row 1 of the root. Node -1
// gives the invalid index, which is the root itself.
QModelIndex PropertyGridModel::IndexOfNode(int node, int column) const {
  if (node < 0) return {};
  const int parentNode = nodes_[static_cast<std::size_t>(node)].parent;
  const auto& siblings =
      parentNode < 0 ? roots_ : nodes_[static_cast<std::size_t>(parentNode)].children;
  const auto it = std::find(siblings.begin(), siblings.end(), node);
  return createIndex(static_cast<int>(it - siblings.begin()), column, static_cast<quintptr>(node));
}

QModelIndex PropertyGridModel::IndexOf(const QString& name, int column) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? QModelIndex() : IndexOfNode(it->second, column);
}

QString PropertyGridModel::NameOf(const QModelIndex& index) const {
  const PropertyRow* row = RowAt(index);
  return row ? row->name : QString();
}

const PropertyRow* PropertyGridModel::RowAt(const QModelIndex& index) const {
  const int node = NodeOf(index);
  return node < 0 ? nullptr : &nodes_[static_cast<std::size_t>(node)].row;
}

void PropertyGridModel::SetLocked(const QString& name, bool locked) {
  auto it = byName_.find(name);
  if (it == byName_.end()) return;
  nodes_[static_cast<std::size_t>(it->second)].row.locked = locked;
  // All three columns are announced, since a locked row turns grey throughout and its value cell
  // stops being editable.
  emit dataChanged(IndexOfNode(it->second, 0), IndexOfNode(it->second, ButtonColumn));
}

QModelIndex PropertyGridModel::index(int row, int column, const QModelIndex& parent) const {
  if (column < 0 || column > ButtonColumn || row < 0) return {};
  const int parentNode = NodeOf(parent);
  // Children hang from column 0 only. rowCount and parent keep to the same rule, and the view
  // relies on the three agreeing.
  if (parent.isValid() && parent.column() != 0) return {};
  const auto& siblings =
      parentNode < 0 ? roots_ : nodes_[static_cast<std::size_t>(parentNode)].children;
  if (row >= static_cast<int>(siblings.size())) return {};
  return createIndex(row, column, static_cast<quintptr>(siblings[static_cast<std::size_t>(row)]));
}

QModelIndex PropertyGridModel::parent(const QModelIndex& child) const {
  const int node = NodeOf(child);
  if (node < 0) return {};
  return IndexOfNode(nodes_[static_cast<std::size_t>(node)].parent, 0);
}

int PropertyGridModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return static_cast<int>(roots_.size());
  if (parent.column() != 0) return 0;
  return static_cast<int>(nodes_[static_cast<std::size_t>(NodeOf(parent))].children.size());
}

int PropertyGridModel::columnCount(const QModelIndex&) const {
  return 3;
}

// Looked up at each call, so no field pointer is kept across a reopening of the query. Null covers
// no source, a closed query, a row without a column and an unknown column; callers then show blank
// text and refuse editing.
db::Field* PropertyGridModel::FieldOf(const PropertyRow& row) const {
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  if (!q || !q->Active() || row.column.isEmpty()) return nullptr;
  return q->FindField(row.column);
}

// Gives the text of a row's value. forEdit makes a difference for Number rows only, where the text
// to edit is not the formatted one.
QString PropertyGridModel::TextOf(const PropertyRow& row, bool forEdit) const {
  if (row.kind == PropertyKind::Button) {
    auto it = computed.find(row.name);
    QString text;
    // This runs while the view paints, so the function goes through RunGuarded; the text stays
    // empty when it does not finish.
    if (it != computed.end() && it->second) RunGuarded([&] { text = it->second(); });
    return text;
  }
  const db::Field* f = FieldOf(row);
  if (!f || row.kind == PropertyKind::Category) return {};
  const db::Value v = f->AsValue();
  switch (row.kind) {
    case PropertyKind::Number:
      return forEdit ? EditTextOf(*f) : DisplayTextOf(*f, row.displayFormat);
    case PropertyKind::CheckBox:
      // Only checkedValue is compared. Any value that does not match it reads as Não, whether or
      // not it equals uncheckedValue.
      return SameStoredValue(v, row.checkedValue) ? QStringLiteral("Sim") : QStringLiteral("Não");
    case PropertyKind::Choice: {
      // values and items run in parallel. A stored value outside the list, or one beyond the last
      // item, shows as blank.
      const int i = IndexOfValue(row.values, v);
      return i < 0 || i >= row.items.size() ? QString() : row.items[i];
    }
    case PropertyKind::Lookup: {
      const auto& [keys, texts] = ListOf(row);
      const int i = IndexOfValue(keys, v);
      return i < 0 ? QString() : texts[i];
    }
    case PropertyKind::Time:
      return v.IsNull() ? QString() : TimeText(TimeOfValue(v));
    case PropertyKind::Date:
      return v.IsNull() ? QString() : v.AsDateTime().toString(erp::ptbr::kData);
    default:
      return v.AsString();
  }
}

QString PropertyGridModel::DisplayText(const QString& name) const {
  const PropertyRow* row = Row(name);
  return row ? TextOf(*row, false) : QString();
}

QVariant PropertyGridModel::data(const QModelIndex& index, int role) const {
  const PropertyRow* row = RowAt(index);
  if (!row) return {};
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      if (column == CaptionColumn) return row->caption;
      if (column == ValueColumn) return TextOf(*row, false);
      return {};
    case Qt::EditRole:
      if (column == ValueColumn) return TextOf(*row, true);
      return {};
    case Qt::CheckStateRole:
      if (column == ValueColumn && row->kind == PropertyKind::CheckBox) {
        const db::Field* f = FieldOf(*row);
        // A row whose column cannot be reached shows an empty box.
        return f && SameStoredValue(f->AsValue(), row->checkedValue) ? Qt::Checked : Qt::Unchecked;
      }
      return {};
    case Qt::ForegroundRole:
      if (row->locked || (row->kind == PropertyKind::Button && column == ValueColumn)) {
        return kGreyText;
      }
      return {};
    case Qt::FontRole:
      if (row->kind == PropertyKind::Category) {
        // Only the weight is set on this font; the view fills in the family and size from its own.
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::BackgroundRole:
      if (row->kind == PropertyKind::Category) {
        return QApplication::palette().color(QPalette::Button);
      }
      return {};
    case Qt::AccessibleTextRole:
      // A value read alone says which setting it is.
      if (column == ValueColumn && row->kind != PropertyKind::Category) {
        return row->caption + QStringLiteral(": ") + TextOf(*row, false);
      }
      return {};
    case Qt::ToolTipRole:
      // The caption's full text, since a narrow caption column cuts long captions.
      if (column == CaptionColumn) {
        return row->hint.isEmpty() ? row->caption : row->caption + QLatin1Char('\n') + row->hint;
      }
      return row->hint.isEmpty() ? QVariant() : QVariant(row->hint);
    default:
      return {};
  }
}

// A value cell can be changed only when the row is unlocked, holds a value and its column can be
// reached. A CheckBox gets the checkable flag instead of the editable one, so that no editor opens
// over the box and the toggle arrives in setData as a check state.
Qt::ItemFlags PropertyGridModel::flags(const QModelIndex& index) const {
  const PropertyRow* row = RowAt(index);
  if (!row) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() != ValueColumn || row->locked || !IsEditorKind(row->kind) || !FieldOf(*row)) {
    return f;
  }
  if (row->kind == PropertyKind::CheckBox) return f | Qt::ItemIsUserCheckable;
  return f | Qt::ItemIsEditable;
}

QVariant PropertyGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == CaptionColumn) return QStringLiteral("Parâmetro");
  if (section == ValueColumn) return QStringLiteral("Valor");
  return {};
}

// Turns what an editor hands over into a column value: text for the typed kinds, an item number
// for Choice and Lookup. It throws on text it cannot read and changes nothing, which lets
// PostTyped and TextHoldsValue call it as a trial.
db::Value PropertyGridModel::Parse(const PropertyRow& row, const QVariant& value) const {
  switch (row.kind) {
    case PropertyKind::Number: {
      const QString text = value.toString();
      const db::Field* f = FieldOf(row);
      db::Value v = ParseNumberText(
          text, row.displayFormat.isEmpty() && f ? f->DisplayFormat() : row.displayFormat);
      // With no decimals, 12.5 differs from its floor of 12 and is refused, while 12.0 passes.
      if (row.decimals == 0 && !v.IsNull() && v.AsFloat() != std::floor(v.AsFloat())) {
        throw db::ConversionError(QStringLiteral("'%1' não é um número inteiro válido.").arg(text));
      }
      return v;
    }
    case PropertyKind::Choice: {
      const int i = value.toInt();
      // A number outside the list, such as the -1 of an empty selection, means null.
      return i < 0 || i >= static_cast<int>(row.values.size())
                 ? db::Value()
                 : row.values[static_cast<std::size_t>(i)];
    }
    case PropertyKind::Lookup: {
      // The number counts in the order of ListOf, the same list that filled the drop-down.
      const auto& keys = ListOf(row).first;
      const int i = value.toInt();
      return i < 0 || i >= static_cast<int>(keys.size()) ? db::Value()
                                                         : keys[static_cast<std::size_t>(i)];
    }
    case PropertyKind::Time: {
      const QString text = value.toString();
      static const QRegularExpression digit(QStringLiteral("\\d"));
      // A masked edit left blank still holds its separator and blanks. Without any digit it means
      // no time, so it becomes null instead of an error.
      if (!text.contains(digit)) return {};
      bool ok = false;
      const QTime t = ParseTimeText(text, &ok);
      if (!ok) throw db::ConversionError(InvalidTimeMessage());
      const db::Field* f = FieldOf(row);
      return f ? TimeValueFor(*f, t) : db::Value(TimeToFraction(t));
    }
    case PropertyKind::Date: {
      const db::Value v = ParseDateText(value.toString());
      // Only the day is kept; a time of day in the former value is not carried over.
      return v.IsNull() ? v : db::Value(v.AsDateTime().date().startOfDay());
    }
    default: {
      const QString text = value.toString();
      // Clearing a cell stores null rather than an empty string.
      return text.isEmpty() ? db::Value() : db::Value(text);
    }
  }
}

// The single place where a row's value reaches its column. checked is false only when PostTyped
// puts back a value the column already held, and it skips Verifica alone: the row's rule still
// runs.
void PropertyGridModel::Write(const PropertyRow& row, const db::Value& value, bool checked) {
  db::Field* f = FieldOf(row);
  if (!f) return;
  // An unchanged value stops here, so passing through a cell neither puts the record into edit
  // state nor runs the check or the rule.
  if (f->AsValue() == value) return;
  if (checked && Verifica) {
    // Verifica answers with the text of its refusal, or empty to accept. It is asked before
    // editing begins, so a refused value leaves the record as it was.
    if (const QString recusa = Verifica(row, value); !recusa.isEmpty()) {
      throw db::ConversionError(recusa);
    }
  }
  if (!source_->BeginEditing()) return;
  f->SetValue(value);
  // The user's change: the row's rule runs once the column has the value.
  auto it = valueChanged.find(row.name);
  if (it != valueChanged.end() && it->second) it->second();
}

bool PropertyGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Cleared before the early return, so that a write to a cell that cannot be edited does not
  // count as a refusal when CommitOpenEditor asks.
  lastWriteRefused_ = false;
  const int node = NodeOf(index);
  if (node < 0 || index.column() != ValueColumn ||
      !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) {
    return false;
  }
  // A copy, because the rule run by Write may lock rows or add some, and a reference into nodes_
  // might not survive that.
  const PropertyRow row = nodes_[static_cast<std::size_t>(node)].row;
  bool ok = false;
  RunGuarded([&] {
    if (role == Qt::CheckStateRole && row.kind == PropertyKind::CheckBox) {
      const bool checked = value.toInt() == Qt::Checked;
      Write(row, checked ? row.checkedValue : row.uncheckedValue);
    } else if (role == Qt::EditRole) {
      Write(row, Parse(row, value));
    } else {
      return;
    }
    // Set last, so a throw from Parse or Write leaves it false.
    ok = true;
  });
  lastWriteRefused_ = !ok;
  // Sent after a refusal as well, so that the view reads the column again instead of keeping the
  // refused value.
  emit dataChanged(IndexOfNode(node, ValueColumn), IndexOfNode(node, ValueColumn));
  return ok;
}

// Sets a row by its text along the same path as the user's edit, with the flags, the check and the
// rule applied. For a CheckBox, Sim or the checked value itself ticks the box and any other text
// clears it.
bool PropertyGridModel::SetValueText(const QString& name, const QString& text) {
  const QModelIndex i = IndexOf(name);
  const PropertyRow* row = RowAt(i);
  if (!row) return false;
  if (row->kind == PropertyKind::CheckBox) {
    return setData(
        i,
        text == QLatin1String("Sim") || SameStoredValue(db::Value(text), row->checkedValue)
            ? Qt::Checked
            : Qt::Unchecked,
        Qt::CheckStateRole);
  }
  // Parse expects an item number for this kind. Text that is no item gives -1, which is written as
  // null.
  if (row->kind == PropertyKind::Choice) return setData(i, row->items.indexOf(text), Qt::EditRole);
  return setData(i, text, Qt::EditRole);
}

// Reads a row's list once and keeps it by row name, since TextOf needs it at every repaint and
// reading it walks the whole query. The reference holds until the list is dropped by SetListQuery,
// ReloadLists or a change of the whole record.
const std::pair<std::vector<db::Value>, QStringList>& PropertyGridModel::ListOf(
    const PropertyRow& row) const {
  auto it = lists_.find(row.name);
  if (it == lists_.end()) {
    it = lists_.emplace(row.name, std::pair<std::vector<db::Value>, QStringList>()).first;
    ReadList(row, &it->second.first, &it->second.second);
  }
  return it->second;
}

void PropertyGridModel::SetListQuery(const QString& name, db::Query* list) {
  auto it = byName_.find(name);
  if (it == byName_.end()) return;
  nodes_[static_cast<std::size_t>(it->second)].row.listQuery = list;
  // The old list would otherwise go on being shown, as the cache does not notice that the query
  // was exchanged.
  lists_.erase(name);
  const QModelIndex i = IndexOfNode(it->second, ValueColumn);
  emit dataChanged(i, i);
}

// Reads the texts for a drop-down with several columns. Records come in query order, as in ListOf,
// so line i belongs to key i. This result is not cached.
std::vector<QStringList> PropertyGridModel::ListColumnsOf(const PropertyRow& row) const {
  std::vector<QStringList> rows;
  db::Query* q = row.listQuery;
  if (!q || !q->Active()) return rows;
  const int recNo = q->RecNo();
  q->DisableControls();
  std::vector<db::Field*> fields;
  // A name the query does not have leaves a null here and a blank cell later, which keeps the
  // other columns under their own headings.
  for (const QString& name : row.listColumns) fields.push_back(q->FindField(name));
  for (q->First(); !q->Eof(); q->Next()) {
    QStringList texts;
    for (db::Field* f : fields) texts << (f ? f->AsString() : QString());
    rows.push_back(texts);
  }
  if (recNo > 0) q->SetRecNo(recNo);
  q->EnableControls();
  return rows;
}

// Tells whether typed text already means the stored value, however it is written. Text that cannot
// be parsed counts as different.
bool PropertyGridModel::TextHoldsValue(const PropertyRow& row, const QString& text) const {
  const db::Field* f = FieldOf(row);
  if (!f) return false;
  try {
    return SameStoredValue(Parse(row, text), f->AsValue());
  } catch (const std::exception&) {
    return false;
  }
}

// Writes a cell at each keystroke while its text is acceptable, and otherwise returns the column
// to the value it had when the cell opened. Opened at 10, typing 25 over it stores 2 and then 25;
// one more character that makes the text unreadable puts 10 back, so the column does not keep an
// earlier part of a rejected entry.
bool PropertyGridModel::PostTyped(const QModelIndex& index, const QString& text,
                                  const db::Value& opened) {
  const PropertyRow* row = RowAt(index);
  if (!row || index.column() != ValueColumn || !(flags(index) & Qt::ItemIsEditable)) return false;
  // A value still being typed is only checked here; its message waits for the cell's exit, so
  // that a half-typed value does not interrupt the typing.
  bool accepted = true;
  try {
    const db::Value value = Parse(*row, text);
    if (Verifica && !Verifica(*row, value).isEmpty()) accepted = false;
  } catch (const std::exception&) {
    accepted = false;
  }
  if (accepted) return setData(index, text, Qt::EditRole);
  // The column as the cell found it (a value the program held, not checked again); the open cell
  // keeps what is being typed.
  restoringTyped_ = true;
  // Resets the flag on every way out, a throw from Write included. Left set, it would stop
  // setEditorData from refreshing line edits.
  struct Fim {
    bool& flag;
    ~Fim() { flag = false; }
  } fim{restoringTyped_};
  Write(*row, opened, false);
  return false;
}

void PropertyGridModel::ReloadLists() {
  lists_.clear();
  RecordChanged(nullptr);
}

// A null field refreshes every row and drops the lists. A given field refreshes only the rows
// bound to it, so a row without a column is passed over.
void PropertyGridModel::RecordChanged(db::Field* field) {
  if (!field) lists_.clear();
  for (std::size_t n = 0; n < nodes_.size(); ++n) {
    const PropertyRow& row = nodes_[n].row;
    if (field && (row.column.isEmpty() || field != FieldOf(row))) continue;
    const QModelIndex i = IndexOfNode(static_cast<int>(n), ValueColumn);
    emit dataChanged(i, i);
  }
}

// Nothing to do: flags does not depend on the record's edit state, and Write enters that state
// when it needs to.
void PropertyGridModel::StateChanged() {}

// --- delegate ---------------------------------------------------------------------------------

QSize PropertyGridDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  // Rows are as tall as the drop-down editor, so that its text is not cut when it opens.
  static const int editorHeight = QComboBox().sizeHint().height();
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(std::max(size.height(), editorHeight));
  return size;
}

void PropertyGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  // With any other kind of model the cast gives null and the standard painting is used.
  const auto* model = qobject_cast<const PropertyGridModel*>(index.model());
  const PropertyRow* row = model ? model->RowAt(index) : nullptr;
  if (!row || row->kind != PropertyKind::Choice || !row->radio ||
      index.column() != PropertyGridModel::ValueColumn) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // A radio row shows its items as radio buttons also while its cell is closed.
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  // With its text removed, the standard item drawing supplies only the background, selection and
  // focus, over which the radio buttons are painted.
  cell.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
  const QString current = model->TextOf(*row, false);
  const bool grey = row->locked;
  int x = option.rect.left() + 4;
  for (const QString& item : row->items) {
    QStyleOptionButton radio;
    radio.text = item;
    radio.fontMetrics = option.fontMetrics;
    radio.palette = option.palette;
    if (grey) radio.palette.setColor(QPalette::WindowText, QColor(128, 128, 128));
    radio.state = (item == current ? QStyle::State_On : QStyle::State_Off) |
                  (grey ? QStyle::State_None : QStyle::State_Enabled);
    const QSize size = style->sizeFromContents(QStyle::CT_RadioButton, &radio,
                                               option.fontMetrics.size(0, item), widget);
    radio.rect = QRect(x, option.rect.top() + (option.rect.height() - size.height()) / 2,
                       size.width(), size.height());
    style->drawControl(QStyle::CE_RadioButton, &radio, painter, widget);
    // Measured from the cell's left edge, the first item starts at 4; if it is 60 wide, the next
    // one starts at 4 + 60 + 16 = 80.
    x += size.width() + kRadioSpacing;
  }
}

// Makes the editor for a row's kind. Radio buttons and drop-downs commit on each choice. Line
// edits post while the user types, unless the row waits for the cell to be accepted.
QWidget* PropertyGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
  const auto* model = qobject_cast<const PropertyGridModel*>(index.model());
  const PropertyRow* row = model ? model->RowAt(index) : nullptr;
  if (!row) return QStyledItemDelegate::createEditor(parent, option, index);
  // This method is const, but the connections below have to emit commitData from the delegate.
  auto* self = const_cast<PropertyGridDelegate*>(this);
  switch (row->kind) {
    case PropertyKind::Choice:
      if (row->radio) {
        // Radio items in the cell; a click writes the item at once.
        auto* cell = new QWidget(parent);
        cell->setAutoFillBackground(true);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->setSpacing(kRadioSpacing);
        auto* group = new QButtonGroup(cell);
        group->setObjectName(QStringLiteral("radioItems"));
        for (int i = 0; i < row->items.size(); ++i) {
          auto* button = new QRadioButton(row->items[i], cell);
          // The button's id is its item number, which setModelData hands on and Parse uses as the
          // position in values.
          group->addButton(button, i);
          layout->addWidget(button);
        }
        layout->addStretch(1);
        // The plain container has nothing to type into, so focus goes to a button; setEditorData
        // later redirects it to the checked one.
        if (group->button(0)) cell->setFocusProxy(group->button(0));
        // idClicked comes from a click and not from setChecked, so showing a value in
        // setEditorData does not write it back.
        connect(group, &QButtonGroup::idClicked, self,
                [self, cell] { emit self->commitData(cell); });
        return cell;
      }
      [[fallthrough]];
    case PropertyKind::Lookup: {
      auto* combo = new QComboBox(parent);
      if (row->kind == PropertyKind::Choice) {
        combo->addItems(row->items);
      } else if (!row->listColumns.isEmpty()) {
        // The list's columns under their names, in the row's order; the cell shows the text.
        const auto& [keys, texts] = model->ListOf(*row);
        const std::vector<QStringList> lines = model->ListColumnsOf(*row);
        const int columns = static_cast<int>(row->listColumns.size());
        auto* items = new QStandardItemModel(0, columns, combo);
        items->setHorizontalHeaderLabels(row->listColumns);
        // Stops at the shorter list, so a line is not offered without a key to store.
        for (std::size_t i = 0; i < keys.size() && i < lines.size(); ++i) {
          QList<QStandardItem*> line;
          for (const QString& text : lines[i]) line << new QStandardItem(text);
          items->appendRow(line);
        }
        combo->setModel(items);
        // When listText is not among the columns, indexOf gives -1 and the first column is shown
        // in the cell instead.
        combo->setModelColumn(
            std::max<int>(0, static_cast<int>(row->listColumns.indexOf(row->listText))));
        auto* view = new QTreeView(combo);
        view->setRootIsDecorated(false);
        view->setAllColumnsShowFocus(true);
        view->setUniformRowHeights(true);
        combo->setView(view);
        // The popup is made wide enough for all its columns, even beyond the cell: columns of 60
        // and 120 give 24 + 60 + 120 = 204.
        int width = 24;
        for (int c = 0; c < columns; ++c) {
          view->resizeColumnToContents(c);
          width += view->columnWidth(c);
        }
        view->setMinimumWidth(width);
      } else {
        FillListCombo(*combo, model->ListOf(*row).second);
      }
      // A pick is written at once.
      connect(combo, qOverload<int>(&QComboBox::activated), self,
              [self, combo] { emit self->commitData(combo); });
      return combo;
    }
    case PropertyKind::Text:
    case PropertyKind::Number:
    case PropertyKind::Time:
    case PropertyKind::Date: {
      auto* edit = new QLineEdit(parent);
      edit->setFrame(false);
      if (row->kind == PropertyKind::Time) edit->setInputMask(erp::ptbr::kMascaraHora);
      if (row->kind == PropertyKind::Date) edit->setInputMask(QStringLiteral("99/99/9999;_"));
      if (row->kind == PropertyKind::Number) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Rows that post on accept leave here, so they have neither the live posting nor the step
      // buttons; their text is written when the cell commits.
      if (!PostsWhileTyping(*row)) return edit;
      auto* grid = const_cast<PropertyGridModel*>(model);
      // A persistent index still points at the same cell if rows are inserted while the editor is
      // open.
      const QPersistentModelIndex at(index);
      const db::Field* f = model->FieldOf(*row);
      // Taken once, when the editor is made. This is the value PostTyped goes back to, not the
      // last one it accepted.
      const db::Value opened = f ? f->AsValue() : db::Value();
      connect(edit, &QLineEdit::textEdited, edit,
              [grid, at, edit, opened] { grid->PostTyped(at, TypedText(edit), opened); });
      if (row->kind == PropertyKind::Number && row->decimals == 0 && row->spinButtons) {
        // Step buttons left (down) and right (up) of the value; no bounds; an empty value
        // steps from 0.
        const auto step = [grid, at, edit, opened](int by) {
          const QString text = TypedText(edit).trimmed();
          bool ok = false;
          const qlonglong n = text.isEmpty() ? 0 : QLocale().toLongLong(text, &ok);
          // Text that is not a whole number is left as it stands, and nothing is posted.
          if (!text.isEmpty() && !ok) return;
          // setText does not emit textEdited, so the new number has to be posted explicitly. From
          // 9 a step up shows and stores 10; from an empty cell a step down gives -1.
          edit->setText(QString::number(n + by));
          grid->PostTyped(at, edit->text(), opened);
        };
        QAction* down = edit->addAction(SignIcon(QStringLiteral("-")), QLineEdit::LeadingPosition);
        down->setObjectName(QStringLiteral("stepDown"));
        connect(down, &QAction::triggered, edit, [step] { step(-1); });
        QAction* up = edit->addAction(SignIcon(QStringLiteral("+")), QLineEdit::TrailingPosition);
        up->setObjectName(QStringLiteral("stepUp"));
        connect(up, &QAction::triggered, edit, [step] { step(1); });
      }
      return edit;
    }
    default:
      // CheckBox, Category and Button rows have no editor widget.
      return nullptr;
  }
}

void PropertyGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const auto* model = qobject_cast<const PropertyGridModel*>(index.model());
  const PropertyRow* row = model ? model->RowAt(index) : nullptr;
  if (!row) return;
  if (QButtonGroup* group = RadioGroupOf(editor)) {
    const int i = static_cast<int>(row->items.indexOf(model->TextOf(*row, false)));
    if (QAbstractButton* b = group->button(i)) {
      b->setChecked(true);
      // Focus enters the cell at the current item, so the arrow keys start from there.
      editor->setFocusProxy(b);
    } else if (QAbstractButton* checked = group->checkedButton()) {
      // An exclusive group does not let its checked button be cleared, so exclusivity is lifted
      // for the moment it takes to show a value that matches no item.
      group->setExclusive(false);
      checked->setChecked(false);
      group->setExclusive(true);
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // Text that is not found selects nothing. Setting the index does not emit activated, so
    // showing a value here does not commit it.
    combo->setCurrentIndex(combo->findText(model->TextOf(*row, false)));
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    // A cell being typed in keeps its text while that text means the column's value (the value
    // was written from it).
    if (model->RestoringTyped() || model->TextHoldsValue(*row, TypedText(edit))) return;
    edit->setText(model->TextOf(*row, true));
  }
}

void PropertyGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const {
  if (QButtonGroup* group = RadioGroupOf(editor)) {
    // With no button checked the id is -1 and nothing is written, so a value outside the items
    // survives opening and leaving the cell.
    if (group->checkedId() >= 0) model->setData(index, group->checkedId(), Qt::EditRole);
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    model->setData(index, combo->currentIndex(), Qt::EditRole);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, TypedText(edit), Qt::EditRole);
  }
}

// Sees the keys of an open editor before the editor does. Enter and F3 are handled here, because
// the grid's own keyPressEvent deals with them only while no cell is being edited.
bool PropertyGridDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (editor && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Enter commits the cell and moves to the next row, as Tab does.
      emit commitData(editor);
      // The hint makes the view ask moveCursor for the next cell, which is how category rows are
      // skipped.
      emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
      return true;
    }
    if (key->key() == Qt::Key_F3) {
      if (auto* grid = qobject_cast<PropertyGrid*>(parent())) {
        // Commits first, so that the button's action finds the typed value in the column.
        emit commitData(editor);
        grid->PressButton(grid->FocusedRowName());
        return true;
      }
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

// --- view -------------------------------------------------------------------------------------

PropertyGrid::PropertyGrid(QWidget* parent)
    : QTreeView(parent), model_(new PropertyGridModel(this)) {
  setModel(model_);
  setItemDelegate(new PropertyGridDelegate(this));
  // CurrentChanged opens a cell's editor as soon as the user moves to it.
  setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAllColumnsShowFocus(true);
  setUniformRowHeights(true);
  setTabKeyNavigation(true);
  header()->setStretchLastSection(false);
  // The grid sizes its columns itself (LayOutColumns); only the caption column can be dragged.
  header()->setSectionResizeMode(PropertyGridModel::CaptionColumn, QHeaderView::Interactive);
  header()->setSectionResizeMode(PropertyGridModel::ValueColumn, QHeaderView::Fixed);
  header()->setSectionResizeMode(PropertyGridModel::ButtonColumn, QHeaderView::Fixed);
  header()->setMinimumSectionSize(24);
  setColumnWidth(PropertyGridModel::CaptionColumn, captionMinimum_);
  setColumnWidth(PropertyGridModel::ButtonColumn, 24);
  // Connected after the starting widths are set, so those are not taken for a drag. layingOut_
  // filters out the resizes made by LayOutColumns; what remains on the caption column is kept as
  // the user's width.
  connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (layingOut_ || section != PropertyGridModel::CaptionColumn) return;
    userCaptionWidth_ = size;
    LayOutColumns();
  });
  // Leaving the grid, or saving while a cell is being edited, first writes the cell's value; a
  // value that cannot be stored keeps the focus in the grid, as an edit's would.
  ExitCheck::Install(this, [this] {
    if (!CommitOpenEditor()) db::Abort();
  });
}

// Writes the cell being edited and tells whether its value was accepted. With no editor open there
// is nothing to refuse, so the answer is true.
bool PropertyGrid::CommitOpenEditor() {
  if (state() != QAbstractItemView::EditingState) return true;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return true;
  const PropertyRow* row = model_->RowAt(currentIndex());
  if (!row || row->kind == PropertyKind::CheckBox) return true;
  commitData(editor);
  // commitData runs setData before it returns, so the flag speaks of the write just made.
  return !model_->LastWriteRefused();
}

// Adds all rows before touching the view, because collapsing, hiding and spanning need the
// finished tree. expandAll comes before the rows marked collapsed are closed, as it would open
// them again; a second call therefore also reopens categories the user had closed.
void PropertyGrid::AddRows(const std::vector<PropertyRow>& rows) {
  for (const PropertyRow& row : rows) model_->AddRow(row);
  expandAll();
  for (const PropertyRow& row : rows) {
    const QModelIndex caption = model_->IndexOf(row.name, PropertyGridModel::CaptionColumn);
    if (row.collapsed) collapse(caption);
    if (row.hidden) setRowHidden(caption.row(), caption.parent(), true);
    if (row.kind == PropertyKind::Category)
      setFirstColumnSpanned(caption.row(), caption.parent(), true);
    if (row.kind == PropertyKind::Button || !row.buttonText.isEmpty()) {
      // The cell holds the button at its right; the view shows the cell, the grid shows or hides
      // the button (an edit button only on the focused row).
      auto* cell = new QWidget(this);
      auto* layout = new QHBoxLayout(cell);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addStretch(1);
      auto* button = new QToolButton(cell);
      button->setObjectName(row.name + QStringLiteral("_button"));
      button->setText(row.buttonText.isEmpty() ? QStringLiteral("...") : row.buttonText);
      // A click on the button does not take the focus from the cell being edited.
      button->setFocusPolicy(Qt::NoFocus);
      // A button that shows only "..." is named by its row.
      const QString shown = button->text();
      // Three dots contain no letter, so the caption becomes the accessible name; a button that
      // reads Abrir keeps its own text.
      if (std::none_of(shown.begin(), shown.end(), [](QChar ch) { return ch.isLetter(); })) {
        button->setAccessibleName(row.caption);
      }
      layout->addWidget(button);
      // Copied for the connection, since row refers to the caller's list, which may be gone when
      // the button is clicked.
      const QString name = row.name;
      connect(button, &QToolButton::clicked, this, [this, name] { PressButton(name); });
      // The view takes ownership of the cell and places it over the button column.
      setIndexWidget(model_->IndexOf(row.name, PropertyGridModel::ButtonColumn), cell);
      buttons_[row.name] = button;
    }
  }
  // Takes in the buttons of earlier calls too, so the column fits the widest of them all.
  int buttonWidth = 24;
  for (const auto& [name, button] : buttons_) {
    buttonWidth = std::max(buttonWidth, button->sizeHint().width());
  }
  setColumnWidth(PropertyGridModel::ButtonColumn, buttonWidth);
  // Hides the edit buttons of rows that are not focused. The layout comes last because it reads
  // the button column's width set just above.
  ShowFocusedButtons();
  LayOutColumns();
}

void PropertyGrid::SetColumnMinimums(int captionMinimum, int valueMinimum) {
  captionMinimum_ = captionMinimum;
  valueMinimum_ = valueMinimum;
  LayOutColumns();
}

// Finds the width that shows every caption uncut. It walks the whole tree, rows under closed
// categories included, so opening a category does not change the result.
int PropertyGrid::CaptionTextWidth() const {
  // Editor rows only: a category's caption spans the whole row.
  const QFontMetrics metrics(font());
  const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
                      8;  // the text's margins and a little air
  int width = 0;
  std::vector<QModelIndex> pending;
  for (int r = model_->rowCount() - 1; r >= 0; --r) pending.push_back(model_->index(r, 0));
  while (!pending.empty()) {
    const QModelIndex i = pending.back();
    pending.pop_back();
    int depth = 0;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ++depth;
    const PropertyRow* row = model_->RowAt(i);
    if (row && row->kind != PropertyKind::Category) {
      // With an indentation of 20 and decorated roots, a row directly under a category is set in
      // by (1 + 1) * 20 = 40.
      const int indent = (depth + (rootIsDecorated() ? 1 : 0)) * indentation();
      width = std::max(width, indent + metrics.horizontalAdvance(row->caption) + margins);
    }
    for (int r = model_->rowCount(i) - 1; r >= 0; --r) pending.push_back(model_->index(r, 0, i));
  }
  return width;
}

void PropertyGrid::LayOutColumns() {
  // Setting a width signals a resize, which could lead back here; the flag ends that second pass
  // at once.
  if (layingOut_) return;
  layingOut_ = true;
  const int available = viewport()->width();
  const int button = columnWidth(PropertyGridModel::ButtonColumn);
  int caption = 0;
  if (userCaptionWidth_ > 0) {
    // A width the user dragged is kept through later resizes, but gives way where the value column
    // would fall below its minimum.
    caption = std::min(userCaptionWidth_, available - button - valueMinimum_);
  } else {
    // As wide as the captions, leaving the values about two fifths of the grid.
    caption = std::min(CaptionTextWidth(), (available - button) * 3 / 5);
  }
  // The minimums have the last word. In a viewport of 400 with a button column of 24, long
  // captions get 376 * 3 / 5 = 225 and the values the remaining 151. If the minimums together need
  // more than the viewport, the columns are wider than the grid.
  caption = std::max(caption, captionMinimum_);
  const int value = std::max(valueMinimum_, available - caption - button);
  setColumnWidth(PropertyGridModel::CaptionColumn, caption);
  setColumnWidth(PropertyGridModel::ValueColumn, value);
  layingOut_ = false;
}

void PropertyGrid::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  LayOutColumns();
}

void PropertyGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  ShowFocusedButtons();
}

void PropertyGrid::ShowFocusedButtons() {
  const QString focused = FocusedRowName();
  for (const auto& [name, button] : buttons_) {
    const PropertyRow* row = model_->Row(name);
    // A Button row shows its button at all times; an editor row shows it only while the row is
    // focused.
    button->setVisible((row && row->kind == PropertyKind::Button) || name == focused);
  }
}

bool PropertyGrid::IsButtonShown(const QString& name) const {
  QToolButton* b = ButtonOf(name);
  // Asks whether the button itself was hidden, so the answer also holds before the grid is on
  // screen.
  return b && !b->isHidden();
}

void PropertyGrid::SetRowLocked(const QString& name, bool locked) {
  if (locked && state() == QAbstractItemView::EditingState &&
      model_->NameOf(currentIndex()) == name) {
    // The open editor of a row that becomes locked is closed without writing.
    if (QWidget* editor = indexWidget(currentIndex())) editor->clearFocus();
    // The caption cell is not editable, so no editor opens there.
    setCurrentIndex(model_->IndexOf(name, PropertyGridModel::CaptionColumn));
  }
  model_->SetLocked(name, locked);
}

bool PropertyGrid::IsRowLocked(const QString& name) const {
  const PropertyRow* row = model_->Row(name);
  return row && row->locked;
}

void PropertyGrid::SetRowVisible(const QString& name, bool visible) {
  const QModelIndex i = model_->IndexOf(name, 0);
  if (i.isValid()) setRowHidden(i.row(), i.parent(), !visible);
}

bool PropertyGrid::IsRowVisible(const QString& name) const {
  const QModelIndex i = model_->IndexOf(name, 0);
  return i.isValid() && !isRowHidden(i.row(), i.parent());
}

void PropertyGrid::SetRowHint(const QString& name, const QString& hint) {
  // No change is announced, because the tooltip is read from the row each time it is shown.
  if (const PropertyRow* row = model_->Row(name)) const_cast<PropertyRow*>(row)->hint = hint;
}

void PropertyGrid::SetButtonEnabled(const QString& name, bool enabled) {
  // A disabled button also stops F3 on the row, as PressButton tests the same state.
  if (QToolButton* b = ButtonOf(name)) b->setEnabled(enabled);
}

QToolButton* PropertyGrid::ButtonOf(const QString& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

void PropertyGrid::Expand(const QString& name, bool expanded) {
  const QModelIndex i = model_->IndexOf(name, 0);
  if (i.isValid()) setExpanded(i, expanded);
}

bool PropertyGrid::CanFocusGrid() const {
  return isVisible() && isEnabled();
}

void PropertyGrid::FocusRow(const QString& name) {
  const QModelIndex i = model_->IndexOf(name, PropertyGridModel::ValueColumn);
  if (!i.isValid()) return;
  // A row inside a closed category could not be seen, so all its ancestors are opened first.
  for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) expand(p);
  setFocus(Qt::OtherFocusReason);
  setCurrentIndex(i);
  scrollTo(i);
  // The row's editor opens, as when the user moves to the row (focusing the grid may already
  // have made the row current, which opens nothing by itself).
  if (state() != QAbstractItemView::EditingState && (model_->flags(i) & Qt::ItemIsEditable)) {
    edit(i);
  }
}

QString PropertyGrid::FocusedRowName() const {
  return model_->NameOf(currentIndex());
}

// A row holds one rule; setting another replaces it. It runs after the column has taken the value,
// so it can read the new one.
void PropertyGrid::OnValueChanged(const QString& name, std::function<void()> rule) {
  model_->valueChanged[name] = std::move(rule);
}

void PropertyGrid::OnButton(const QString& name, std::function<void()> click) {
  buttonClicks_[name] = std::move(click);
}

// TextOf uses this function for Button rows only; the other kinds take their text from the column.
void PropertyGrid::ComputedValue(const QString& name, std::function<QString()> value) {
  model_->computed[name] = std::move(value);
}

// The common path of a click and of F3. A row without a button, or with a disabled one, does
// nothing.
void PropertyGrid::PressButton(const QString& name) {
  QToolButton* b = ButtonOf(name);
  if (!b || !b->isEnabled()) return;
  auto it = buttonClicks_.find(name);
  if (it != buttonClicks_.end() && it->second) RunGuarded(it->second);
  const QModelIndex i = model_->IndexOf(name);
  // The action may have changed what a computed text is made of, so the row's value is read again.
  emit model_->dataChanged(i, i);
}

// Lists the rows in the order the view shows them. indexBelow does not enter closed categories, so
// Enter and Tab pass over their rows.
std::vector<QModelIndex> PropertyGrid::VisibleRows() const {
  std::vector<QModelIndex> rows;
  for (QModelIndex i = model_->index(0, PropertyGridModel::ValueColumn); i.isValid();
       i = indexBelow(i)) {
    rows.push_back(i.siblingAtColumn(PropertyGridModel::ValueColumn));
  }
  return rows;
}

// Finds the next row to move to, wrapping at both ends. Only categories are skipped: locked rows
// and Button rows are returned too.
QModelIndex PropertyGrid::NextEditable(const QModelIndex& from, bool forward) const {
  const auto rows = VisibleRows();
  if (rows.empty()) return {};
  const QString current = model_->NameOf(from);
  int at = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (model_->NameOf(rows[i]) == current) at = static_cast<int>(i);
  }
  const int n = static_cast<int>(rows.size());
  for (int step = 1; step <= n; ++step) {
    // Adding n keeps the remainder from going negative. With five rows, a step forward from 4
    // gives 5 % 5 = 0, and a step back from 0 gives (-1 + 5) % 5 = 4.
    const int k = ((at + (forward ? step : -step)) % n + n) % n;
    const PropertyRow* row = model_->RowAt(rows[static_cast<std::size_t>(k)]);
    if (row && row->kind != PropertyKind::Category) return rows[static_cast<std::size_t>(k)];
  }
  return {};
}

// Serves Tab, Shift+Tab and the move after Enter in an open cell. The arrow keys and other moves
// stay with the tree, as do these two when there is no row to go to.
QModelIndex PropertyGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action == MoveNext || action == MovePrevious) {
    const QModelIndex next = NextEditable(currentIndex(), action == MoveNext);
    if (next.isValid()) return next;
  }
  return QTreeView::moveCursor(action, modifiers);
}

void PropertyGrid::keyPressEvent(QKeyEvent* event) {
  // Enter on a closed cell moves on as it does from an open one. The key ends here even when there
  // is no next row.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      state() != QAbstractItemView::EditingState) {
    const QModelIndex next = NextEditable(currentIndex(), true);
    if (next.isValid()) setCurrentIndex(next);
    return;
  }
  // No editor needs committing on this path, unlike F3 in an open cell, which the delegate
  // handles.
  if (event->key() == Qt::Key_F3) {
    PressButton(FocusedRowName());
    return;
  }
  QTreeView::keyPressEvent(event);
}

}  // namespace erp::ui
