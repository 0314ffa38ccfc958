/*
 * Builds the Qt widget for one described control and, when there is a data source, the binding
 * that ties it to its column. DefaultMaker picks the maker by kind; each maker reads its
 * MakerInput and returns the outer widget, the widget that holds the value, and the binding or
 * null. The column catalogue, reached through FindColumn, supplies lengths, digits, ranges and
 * whether stored values are numbers or text. Makers that create a second widget, such as a search
 * button or a description label, register it with the builder. Property grids take a path of their
 * own, where GridRow translates each described row. Two modal choosers, for folders and files,
 * complete the code.
 */
#include "parameters/editor/ControlMakers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "parameters/editor/EditorBuilder.h"
#include "parameters/editor/PropertyGrids.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/Icons.h"
#include "platform/ui/LabelBinding.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/RadioGroupBinding.h"
#include "platform/ui/TimeDateBindings.h"

namespace erp::parameters {
namespace {

using erp::db::Value;

QString Str(QStringView v) {
  return v.toString();
}

// Whether a stored value of that column is a number (the catalogue says so; a column it does not
// know is taken as numeric when the value reads as one).
bool NumericColumn(QStringView column, QStringView sample) {
  if (const ColumnInfo* c = FindColumn(column)) return c->valueType == ValueType::Number;
  bool ok = false;
  sample.toString().toDouble(&ok);
  return ok;
}

// Gives a described value the type its column holds: "1" becomes the number 1 for a numeric column
// and stays the text "1" for a text one, where "01" also keeps its zero. An empty description
// stands for null, not for an empty text.
Value StoredAs(QStringView column, QStringView value) {
  if (value.isEmpty()) return Value();
  if (NumericColumn(column, value)) return Value(value.toString().toDouble());
  return Value(value.toString());
}

// The single-line edit of the edit kinds, named as the row.
QLineEdit* LineEdit(const MakerInput& in, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(Str(in.info.name));
  if (in.info.flags & kDigitsOnly) {
    // The pattern also matches an empty text, so the edit can be cleared; signs, commas and blanks
    // are refused. The edit is the validator's parent and deletes it.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  }
  return edit;
}

// Both a source and a column are needed. A control that fails this test is still created, with a
// null binding.
bool Bound(const MakerInput& in) {
  return in.source && !in.info.column.isEmpty();
}

// An edit holds no more than its column does: a text its width, a code its digits. Every other
// path is held to the same declaration by the field check.
void LimitaAoDeclarado(const MakerInput& in, erp::ui::EditBinding* binding) {
  const ColumnInfo* c = binding ? FindColumn(in.info.column) : nullptr;
  if (!c) return;
  // A declared width wins over digits. Columns with decimals get no limit here, since the comma
  // takes a place that the digit count does not include.
  if (c->width > 0) {
    binding->SetMaxLength(c->width);
  } else if (c->digits > 0 && c->decimals == 0) {
    // A column that admits negative values gets one more place for the minus sign: 3 digits allow
    // 4 characters, as in "-999".
    binding->SetMaxLength(c->digits + (c->least < 0 ? 1 : 0));
  }
}

// For controls made of one widget, which is both what is laid out and what holds the value.
MadeControl Single(QWidget* widget, erp::ui::FieldBinding* binding) {
  return {widget, widget, binding};
}

MadeControl MakeNumber(const MakerInput& in) {
  QLineEdit* edit = LineEdit(in, in.owner);
  erp::ui::FieldBinding* binding = nullptr;
  if (Bound(in)) {
    erp::ui::NumberBinding::Options options;
    // A column the catalogue does not know keeps the default options of the binding.
    if (const ColumnInfo* c = FindColumn(in.info.column)) {
      options.decimals = c->decimals;
      options.digits = c->digits;
      // One finite end is enough to switch the range on; the other end is passed as it is, even
      // when infinite.
      if (std::isfinite(c->least) || std::isfinite(c->greatest)) {
        options.hasRange = true;
        options.minimum = c->least;
        options.maximum = c->greatest;
      }
    }
    // Comes after the catalogue's values so that it overrides them: a spin edit on a column with 2
    // decimals still takes whole numbers.
    if (in.info.kind == ControlKind::SpinEdit) options.decimals = 0;
    binding = new erp::ui::NumberBinding(edit, in.source, Str(in.info.column), options);
  }
  return Single(edit, binding);
}

MadeControl MakeMaskedTime(const MakerInput& in) {
  QLineEdit* edit = LineEdit(in, in.owner);
  edit->setMaximumWidth(70);
  const QString column = Str(in.info.column);
  // Just the first blank-separated word of `moreColumns` is used; an empty list gives an empty
  // name, which selects the binding over a single column below.
  const QString timeColumn = Str(in.info.moreColumns).section(QLatin1Char(' '), 0, 0);
  erp::ui::FieldBinding* binding = nullptr;
  if (in.source) {
    binding = timeColumn.isEmpty()
                  ? new erp::ui::MaskedTimeBinding(edit, in.source, column)
                  : new erp::ui::MaskedTimeBinding(edit, in.source, timeColumn, column);
  }
  return Single(edit, binding);
}

MadeControl MakeTime(const MakerInput& in) {
  QLineEdit* edit = LineEdit(in, in.owner);
  edit->setMaximumWidth(70);
  return Single(
      edit, in.source ? new erp::ui::TimeBinding(edit, in.source, Str(in.info.column)) : nullptr);
}

MadeControl MakeDate(const MakerInput& in) {
  QLineEdit* edit = LineEdit(in, in.owner);
  edit->setMaximumWidth(100);
  return Single(
      edit, in.source ? new erp::ui::DateBinding(edit, in.source, Str(in.info.column)) : nullptr);
}

MadeControl MakeMemo(const MakerInput& in) {
  auto* memo = new QPlainTextEdit(in.owner);
  memo->setObjectName(Str(in.info.name));
  memo->setMinimumHeight(60);
  memo->setMaximumHeight(120);
  auto* binding =
      in.source ? new erp::ui::MemoBinding(memo, in.source, Str(in.info.column)) : nullptr;
  // The same width rule as in LimitaAoDeclarado, applied to the memo's binding; a null binding or
  // a width of 0 leaves the text unlimited.
  if (const ColumnInfo* c = binding ? FindColumn(in.info.column) : nullptr; c && c->width > 0) {
    binding->SetMaxLength(c->width);
  }
  return Single(memo, binding);
}

MadeControl MakeCheckBox(const MakerInput& in) {
  const ControlInfo& c = in.info;
  auto* box = new QCheckBox(Str(c.caption), in.owner);
  box->setObjectName(Str(c.name));
  erp::ui::FieldBinding* binding = nullptr;
  if (in.source) {
    // Both states go through StoredAs, so they have the column's type, and a state described by an
    // empty value is stored as null.
    binding = new erp::ui::CheckBoxBinding(box, in.source, Str(c.column),
                                           StoredAs(c.column, CheckedValue(c)),
                                           StoredAs(c.column, UncheckedValue(c)));
  }
  return Single(box, binding);
}

MadeControl MakeRadioGroup(const MakerInput& in) {
  const ControlInfo& c = in.info;
  auto* group = new QGroupBox(Str(c.caption), in.owner);
  group->setObjectName(Str(c.name));
  QStringList items;
  std::vector<Value> values;
  // Labels and values are filled in step, because the binding receives them as two lists matched
  // by position.
  for (const StoredValue& v : RadioItems(c)) {
    items << Str(v.label);
    values.push_back(StoredAs(c.column, v.value));
  }
  // Where the design gives no column count, a few choices read best on one line.
  const int count = static_cast<int>(items.size());
  // A designed count wins. Otherwise 3 choices give 3 columns, 5 give 2, and an empty list gives 1
  // and not 0.
  const int columns = c.columns > 0 ? c.columns : (count > 4 ? 2 : std::max(1, count));
  erp::ui::FieldBinding* binding = nullptr;
  // The choices are handed over through the binding alone, so without a source the group shows its
  // caption and no buttons.
  if (in.source) {
    binding =
        new erp::ui::RadioGroupBinding(group, in.source, Str(c.column), items, values, columns);
  }
  return Single(group, binding);
}

MadeControl MakeLookupComboBox(const MakerInput& in) {
  const ControlInfo& c = in.info;
  auto* combo = new QComboBox(in.owner);
  combo->setObjectName(Str(c.name));
  combo->setMinimumWidth(220);
  erp::db::Query* list = in.builder.List(c.listSource);
  erp::ui::FieldBinding* binding = nullptr;
  // The list query is as necessary as the source: when the builder has none under that name, the
  // combo is returned without a binding.
  if (in.source && list) {
    binding = new erp::ui::LookupComboBinding(combo, in.source, Str(c.column), list, Str(c.listKey),
                                              Str(c.listField));
  }
  return Single(combo, binding);
}

MadeControl MakeDataLabel(const MakerInput& in) {
  auto* label = new QLabel(in.owner);
  label->setObjectName(Str(in.info.name));
  return Single(label, in.source ? new erp::ui::LabelBinding(label, in.source, Str(in.info.column))
                                 : nullptr);
}

// The row of a code edit and its "..." button (and, for look-up fields, the description label).
struct EditRow {
  QWidget* row;
  QHBoxLayout* layout;
  QLineEdit* edit;
  QToolButton* button;  // null when the row names none
};

// The edit and the button become children of the row but are not placed in its layout; the caller
// adds them, with the stretch it wants, and anything that follows them.
EditRow MakeEditRow(const MakerInput& in) {
  auto* row = new QWidget(in.owner);
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);
  QLineEdit* edit = LineEdit(in, row);
  QToolButton* button = nullptr;
  if (!in.info.buttonName.isEmpty()) {
    button = new QToolButton(row);
    button->setObjectName(Str(in.info.buttonName));
    button->setText(QStringLiteral("..."));
    erp::ui::MakeSpeedButton(button);
    // Registered under its own name, so that code attaching an action to the button can find it in
    // the builder.
    in.builder.Register(in.info.buttonName, button);
  }
  return {row, h, edit, button};
}

// A text (or password) edit; with the button its row names, the button beside it (what the button
// does is the editor's, by the button's name).
MadeControl MakeText(const MakerInput& in) {
  QLineEdit* edit = nullptr;
  QWidget* control = nullptr;
  // Without a button the edit itself is the control to lay out. With one, the row is laid out and
  // the edit is returned apart as the widget that holds the value.
  if (in.info.buttonName.isEmpty()) {
    control = edit = LineEdit(in, in.owner);
  } else {
    EditRow r = MakeEditRow(in);
    r.layout->addWidget(r.edit, 1);
    r.layout->addWidget(r.button);
    control = r.row;
    edit = r.edit;
  }
  erp::ui::EditBinding* binding =
      Bound(in) ? new erp::ui::EditBinding(edit, in.source, Str(in.info.column)) : nullptr;
  LimitaAoDeclarado(in, binding);
  if (in.info.kind == ControlKind::PasswordEdit) {
    // A bound edit is turned into a password through its binding; the echo mode is set directly
    // only when there is no binding to do it.
    if (binding) {
      binding->SetPassword(true);
    } else {
      edit->setEchoMode(QLineEdit::Password);
    }
  }
  return {control, edit, binding};
}

// A code edit, its search button and the description label, in one row. The look-up engine wires
// the exit check, F3 and the search onto these widgets, found in the builder's index.
MadeControl MakeLookupCodeField(const MakerInput& in) {
  const ControlInfo& c = in.info;
  EditRow r = MakeEditRow(in);
  auto* binding = Bound(in) ? new erp::ui::EditBinding(r.edit, in.source, Str(c.column)) : nullptr;
  LimitaAoDeclarado(in, binding);
  r.edit->setMaximumWidth(90);
  r.layout->addWidget(r.edit, 0);
  if (r.button) r.layout->addWidget(r.button);
  auto* label = new QLabel(r.row);
  label->setObjectName(Str(c.labelName));
  label->setMinimumWidth(160);
  label->setFrameShape(QFrame::StyledPanel);
  // This second binding is not part of the returned MadeControl, which carries the code's binding
  // alone. It depends on the source and the description column, even if the code itself has no
  // column.
  if (in.source && !c.descriptionColumn.isEmpty()) {
    new erp::ui::LabelBinding(label, in.source, Str(c.descriptionColumn));
  }
  r.layout->addWidget(label, 1);
  // The key comes from DescriptionLabelKey and not from the object name, so a search for the label
  // has to build its key the same way.
  in.builder.Register(DescriptionLabelKey(c), label);
  return {r.row, r.edit, binding};
}

// Any key that types a character into the edit (not Tab, Enter or Esc, which move on or close)
// clicks its button instead: the edit only shows what the button chose.
class KeysClickButton : public QObject {
 public:
  // The edit is the parent of the filter, so the filter needs no other owner and goes away with
  // the edit.
  KeysClickButton(QLineEdit* edit, QToolButton* button) : QObject(edit), button_(button) {
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      // These keys can carry text of their own, such as the tab character, so they have to be let
      // through before the test on the text below.
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
        return false;
      default:
        break;
    }
    // Keys without text, such as the arrows, go on to the edit, and so does everything while the
    // button is missing or disabled.
    if (key->text().isEmpty() || !button_ || !button_->isEnabled()) return false;
    button_->click();
    // Returning true consumes the key, so the character that opened the choice is not also handled
    // by the edit.
    return true;
  }

 private:
  // Becomes null by itself if the button is destroyed before the edit, which eventFilter tests
  // before clicking.
  QPointer<QToolButton> button_;
};

// A read-only edit whose button picks a folder in the system's dialog, only while the row can be
// edited (the pick puts it in edit state, as typing does).
MadeControl MakeFolderEdit(const MakerInput& in) {
  EditRow r = MakeEditRow(in);
  auto* binding =
      Bound(in) ? new erp::ui::EditBinding(r.edit, in.source, Str(in.info.column)) : nullptr;
  LimitaAoDeclarado(in, binding);
  r.layout->addWidget(r.edit, 1);
  if (r.button) {
    r.layout->addWidget(r.button);
    QLineEdit* edit = r.edit;
    // The click comes after the maker has returned, so the lambda copies what it needs and does
    // not refer to `in`. With the edit as context object, the connection ends when the edit is
    // destroyed.
    QObject::connect(r.button, &QToolButton::clicked, edit,
                     erp::ui::GuardedSlot([edit, source = in.source, form = in.builder.Form(),
                                           titulo = Str(in.info.caption)] {
                       erp::db::Query* q = source ? source->DataSet() : nullptr;
                       // Tested before the dialog opens, so that nobody picks a folder for a row
                       // that is closed or refuses editing. Without a source there is no row to
                       // ask and the choice goes ahead.
                       if (source && (!q || !q->Active() || !source->BeginEditing())) return;
                       const QString folder = EscolhePasta(form, titulo, edit->text());
                       // An empty result means the dialog was cancelled, and the present folder
                       // stays.
                       if (folder.isEmpty()) return;
                       // With a binding the folder goes through it, so that the field receives the
                       // choice and not just the widget; an unbound edit simply shows the text.
                       if (auto* b = erp::ui::EditBinding::Of(edit)) {
                         b->SetText(folder);
                         b->UpdateData();
                       } else {
                         edit->setText(folder);
                       }
                     }));
    if (in.info.flags & kKeyClicksButton) new KeysClickButton(r.edit, r.button);
  }
  // Stands outside the button's branch, so a folder without a button is read-only as well.
  r.edit->setReadOnly(true);
  return {r.row, r.edit, binding};
}

// A child list; its query is opened by the tab that owns it.
MadeControl MakeGrid(const MakerInput& in) {
  auto* grid = new erp::ui::DataGrid(Str(in.info.name), in.owner);
  grid->setMinimumHeight(110);
  return Single(grid, nullptr);
}

// A button with its caption, or, where the design shows a picture only, an icon with the action
// as its hint.
MadeControl MakeButton(const MakerInput& in) {
  const QString caption = Str(in.info.caption);
  auto* button = new QToolButton(in.owner);
  button->setObjectName(Str(in.info.name));
  if (!in.info.icon.isEmpty()) button->setIcon(erp::ui::ActionIcon(in.info.icon));
  button->setText(caption);
  // The caption is tested first: no caption gives the icon alone, a caption without an icon gives
  // text alone, and both together put the text beside the icon.
  button->setToolButtonStyle(caption.isEmpty()        ? Qt::ToolButtonIconOnly
                             : in.info.icon.isEmpty() ? Qt::ToolButtonTextOnly
                                                      : Qt::ToolButtonTextBesideIcon);
  erp::ui::MakeSpeedButton(button);
  return Single(button, nullptr);
}

// Several described kinds share one grid kind, and GridRow tells them apart again by the original
// kind. Kinds not named here, ButtonEdit among them, are edited as text; categories do not get
// this far because GridRow returns earlier for them.
erp::ui::PropertyKind PropertyKindOf(GridRowKind kind) {
  using erp::ui::PropertyKind;
  switch (kind) {
    case GridRowKind::Toggle:
      return PropertyKind::CheckBox;
    case GridRowKind::Radio:
    case GridRowKind::Combo:
      return PropertyKind::Choice;
    case GridRowKind::Spin:
    case GridRowKind::Number:
    case GridRowKind::Currency:
      return PropertyKind::Number;
    case GridRowKind::Date:
      return PropertyKind::Date;
    case GridRowKind::Time:
      return PropertyKind::Time;
    case GridRowKind::List:
      return PropertyKind::Lookup;
    case GridRowKind::Button:
      return PropertyKind::Button;
    default:
      return PropertyKind::Text;
  }
}

erp::ui::PropertyRow GridRow(const GridRowInfo& info, const EditorBuilder& builder) {
  using erp::ui::PropertyKind;
  using erp::ui::PropertyRow;
  const QString parent = Str(info.parent);
  // A category is a heading without a column or an editor, so none of the settings below apply to
  // it.
  if (info.kind == GridRowKind::Category) {
    return PropertyRow::Category(Str(info.name), Str(info.caption), parent);
  }
  const PropertyKind kind = PropertyKindOf(info.kind);
  PropertyRow row =
      PropertyRow::Editor(kind, Str(info.name), Str(info.caption), Str(info.column), parent);
  if (info.kind == GridRowKind::Toggle) {
    // Toggles have fixed states, 1 and 0, unlike check boxes, whose values come from their
    // description; StoredAs makes them numbers or texts to suit the column.
    row.checkedValue = StoredAs(info.column, u"1");
    row.uncheckedValue = StoredAs(info.column, u"0");
  }
  if (kind == PropertyKind::Choice) {
    // Radio and Combo rows are both choices; this flag is what still separates them.
    row.radio = info.kind == GridRowKind::Radio;
    for (const StoredValue& v : RowItems(info)) {
      // Label and value are added together, since position links the two lists.
      row.items << Str(v.label);
      row.values.push_back(StoredAs(info.column, v.value));
    }
  }
  // Spin rows hold whole numbers, with arrows only if flagged. Number and Currency rows keep the
  // default decimals of PropertyRow.
  if (info.kind == GridRowKind::Spin) {
    row.decimals = 0;
    row.spinButtons = info.flags & kRowSpinButtons;
  }
  if (kind == PropertyKind::Number) row.displayFormat = Str(info.format);
  // The query and its key vary by row, while the text and the two columns shown are the same for
  // all look-up rows.
  if (kind == PropertyKind::Lookup) {
    row.listQuery = builder.List(info.listSource);
    row.listKey = Str(info.listKey);
    row.listText = QStringLiteral("Descrição");
    row.listColumns = {QStringLiteral("Descrição"), QStringLiteral("Código")};
  }
  if (info.kind == GridRowKind::ButtonEdit || info.kind == GridRowKind::Button) {
    row.buttonText = info.button.isEmpty() ? QStringLiteral("...") : Str(info.button);
  }
  // A search row's typed text is validated when it is accepted, not on every keystroke.
  if (info.kind == GridRowKind::ButtonEdit) row.postsOnAccept = true;
  return row;
}

// A vertical property grid over the parameter row, with the rows of PropertyGrids.h.
MadeControl MakePropertyGrid(const MakerInput& in) {
  const QString name = Str(in.info.name);
  auto* grid = new erp::ui::PropertyGrid(in.owner);
  grid->setObjectName(name);
  grid->setMinimumHeight(320);
  // Uses the builder's main source and not `in.source`, so the grid works on the main row whatever
  // source the input carries.
  grid->SetDataSource(in.builder.MainSource());
  std::vector<erp::ui::PropertyRow> rows;
  for (const GridRowInfo& info : RowsOfGrid(name)) {
    erp::ui::PropertyRow row = GridRow(info, in.builder);
    // The hint and the flags are set here and not in GridRow, which returns early for categories;
    // this way a category can also be hidden or start collapsed.
    row.hint = Str(info.hint);
    row.locked = info.flags & kRowLocked;
    row.hidden = info.flags & kRowHidden;
    row.collapsed = info.flags & kRowCollapsed;
    rows.push_back(std::move(row));
  }
  grid->AddRows(rows);
  // The minimum widths are optional: a grid without an entry of its own keeps the defaults.
  if (const GridInfo* g = FindGrid(name))
    grid->SetColumnMinimums(g->captionMinimum, g->valueMinimum);
  // Everything is opened first and the flagged rows are closed afterwards; in the opposite order
  // expandAll would open them again.
  grid->expandAll();
  for (const GridRowInfo& info : RowsOfGrid(name)) {
    if (info.flags & kRowCollapsed) grid->Expand(Str(info.name), false);
  }
  return Single(grid, nullptr);
}

}  // namespace

bool IsWide(ControlKind kind) {
  return kind == ControlKind::Grid || kind == ControlKind::PropertyGrid ||
         kind == ControlKind::Memo;
}

// Covers the kinds whose makers write the caption on the widget itself, so that a separate label
// would show it twice.
bool OwnCaption(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::RadioGroup ||
         kind == ControlKind::Button;
}

// Starts the dialog at the nearest folder that still exists: for "/a/b/c" with only "/a" present,
// it tries "/a/b" and stops at "/a". Returns an empty text when the user cancels.
QString EscolhePasta(QWidget* parent, const QString& titulo, const QString& atual) {
  QString inicio = atual.trimmed();
  while (!inicio.isEmpty() && !QFileInfo(inicio).isDir()) {
    const QString acima = QFileInfo(inicio).path();
    // The parent of a root is the root itself, which would loop forever, and the parent of a bare
    // name is ".", the working folder. Both cases clear the path, so the home folder is used.
    inicio = acima == inicio || acima == u"." ? QString() : acima;
  }
  if (inicio.isEmpty()) inicio = QDir::homePath();
  QFileDialog dialogo(parent, titulo, inicio);
  dialogo.setFileMode(QFileDialog::Directory);
  dialogo.setOption(QFileDialog::ShowDirsOnly, true);
  // The program's own dialog, so that it is shown (and driven) as every other modal form.
  dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
  if (erp::ui::ShowModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
    return {};
  }
  return dialogo.selectedFiles().front();
}

// `salvar` switches two settings together: saving accepts a name that does not exist yet, while
// opening demands an existing file. As in EscolhePasta, cancelling returns an empty text.
QString EscolheArquivo(QWidget* parent, const QString& titulo, const QString& sugerido,
                       const QString& filtro, bool salvar) {
  QFileDialog dialogo(parent, titulo, sugerido, filtro);
  dialogo.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogo.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogo.setOption(QFileDialog::DontUseNativeDialog, true);
  if (erp::ui::ShowModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
    return {};
  }
  return dialogo.selectedFiles().front();
}

// Several kinds share a maker, which then looks at the kind again: MakeNumber for spin edits and
// MakeText for passwords. A new kind needs a case here, or the caller receives an empty maker that
// cannot be called.
ControlMaker DefaultMaker(ControlKind kind) {
  switch (kind) {
    case ControlKind::NumericEdit:
    case ControlKind::SpinEdit:
      return MakeNumber;
    case ControlKind::TextEdit:
    case ControlKind::PasswordEdit:
      return MakeText;
    case ControlKind::MaskedTimeEdit:
      return MakeMaskedTime;
    case ControlKind::TimeEdit:
      return MakeTime;
    case ControlKind::DateEdit:
      return MakeDate;
    case ControlKind::Memo:
      return MakeMemo;
    case ControlKind::CheckBox:
      return MakeCheckBox;
    case ControlKind::RadioGroup:
      return MakeRadioGroup;
    case ControlKind::LookupComboBox:
      return MakeLookupComboBox;
    case ControlKind::DataLabel:
      return MakeDataLabel;
    case ControlKind::LookupCodeField:
      return MakeLookupCodeField;
    case ControlKind::FolderEdit:
      return MakeFolderEdit;
    case ControlKind::Grid:
      return MakeGrid;
    case ControlKind::Button:
      return MakeButton;
    case ControlKind::PropertyGrid:
      return MakePropertyGrid;
  }
  return {};
}

}  // namespace erp::parameters
