#include "parameters/editor/EditorBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/PropertyGrids.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/LabelBinding.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/MemoBinding.h"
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

Value StoredAs(QStringView column, QStringView value) {
  if (value.isEmpty()) return Value();
  if (NumericColumn(column, value)) return Value(value.toString().toDouble());
  return Value(value.toString());
}

// More than this many simple controls in one container are laid out in two column pairs.
constexpr int kOneColumnPairMax = 12;

bool IsWide(ControlKind kind) {
  switch (kind) {
    case ControlKind::Grid:
    case ControlKind::PropertyGrid:
    case ControlKind::Memo:
      return true;
    default:
      return false;
  }
}

// Controls that show their caption themselves.
bool OwnCaption(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::RadioGroup ||
         kind == ControlKind::Button;
}

// A button the design shows with a picture only gets its name without the button prefix.
QString ButtonText(const QString& name) {
  for (const char* prefix : {"btn_", "btn", "b_", "B_", "SpB_", "sb"}) {
    const QString p = QString::fromLatin1(prefix);
    if (name.startsWith(p) && name.size() > p.size()) return name.mid(p.size());
  }
  return name;
}

QToolButton* SearchButton(const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(QStringLiteral("..."));
  erp::ui::MakeSpeedButton(button);
  return button;
}

}  // namespace

// Where the controls of one container go: a grid of caption + control pairs, then the nested
// containers below it.
struct EditorBuilder::Place {
  QWidget* owner = nullptr;
  QVBoxLayout* outer = nullptr;
  QGridLayout* grid = nullptr;
  int pairs = 1;
  int row = 0;
  int pair = 0;

  void Add(QWidget* caption, QWidget* control, bool wide) {
    if (wide) {
      if (pair != 0) {
        ++row;
        pair = 0;
      }
      if (caption) {
        grid->addWidget(caption, row++, 0, 1, pairs * 2, Qt::AlignLeft);
      }
      grid->addWidget(control, row++, 0, 1, pairs * 2);
      return;
    }
    if (caption) {
      grid->addWidget(caption, row, pair * 2, Qt::AlignRight | Qt::AlignVCenter);
      grid->addWidget(control, row, pair * 2 + 1);
    } else {
      grid->addWidget(control, row, pair * 2, 1, 2);
    }
    if (++pair >= pairs) {
      pair = 0;
      ++row;
    }
  }
};

EditorBuilder::EditorBuilder(QWidget* form, erp::db::DataSource* mainSource)
    : form_(form), mainSource_(mainSource) {}

erp::db::DataSource* EditorBuilder::SourceFor(int controlIndex) const {
  const ControlInfo& c = EditorControls()[static_cast<std::size_t>(controlIndex)];
  if (!(c.flags & kOtherDataSource)) return mainSource_;
  auto it = sources_.find(Str(c.dataSet));
  return it == sources_.end() ? nullptr : it->second;
}

QTabWidget* EditorBuilder::Build(QWidget* parent) {
  const auto containers = EditorContainers();
  const auto controls = EditorControls();

  // How many simple controls each container holds decides its column pairs.
  std::map<int, int> simpleCount;
  for (const ControlInfo& c : controls) {
    if (!IsWide(c.kind)) ++simpleCount[c.container];
  }

  // Containers, parents first (the table lists them so), children in their order.
  std::vector<int> byOrder(containers.size());
  for (std::size_t i = 0; i < containers.size(); ++i) byOrder[i] = static_cast<int>(i);
  std::stable_sort(byOrder.begin(), byOrder.end(), [&](int a, int b) {
    const ContainerInfo& x = containers[static_cast<std::size_t>(a)];
    const ContainerInfo& y = containers[static_cast<std::size_t>(b)];
    return x.order < y.order;
  });

  // The form's own area (the company combo) lies above the main page control.
  auto* top = new QWidget(parent);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(4, 4, 4, 4);
  auto* formPlace = new Place;
  formPlace->owner = top;
  formPlace->outer = topLayout;
  formPlace->grid = new QGridLayout;
  formPlace->grid->setColumnStretch(1, 1);
  topLayout->addLayout(formPlace->grid);
  places_[-1] = formPlace;
  ++widgets_;

  // Build containers in index order (a parent's index is below its children's), adding each to its
  // parent once all are made, in the parent's order.
  std::function<void(int, QWidget*)> make = [&](int parentIndex, QWidget* parentWidget) {
    for (int i : byOrder) {
      const ContainerInfo& info = containers[static_cast<std::size_t>(i)];
      if (info.parent != parentIndex) continue;
      QWidget* w = MakeContainer(i, parentWidget);
      make(i, w);
    }
  };
  make(-1, top);

  for (auto& [index, place] : places_) {
    const int simple = simpleCount[index];
    place->pairs = simple > kOneColumnPairMax ? 2 : 1;
    for (int p = 0; p < place->pairs; ++p) place->grid->setColumnStretch(p * 2 + 1, 1);
  }

  // Controls, container by container in their order.
  std::vector<int> controlOrder(controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) controlOrder[i] = static_cast<int>(i);
  std::stable_sort(controlOrder.begin(), controlOrder.end(), [&](int a, int b) {
    const ControlInfo& x = controls[static_cast<std::size_t>(a)];
    const ControlInfo& y = controls[static_cast<std::size_t>(b)];
    if (x.container != y.container) return x.container < y.container;
    return x.order < y.order;
  });
  for (int i : controlOrder) {
    auto it = places_.find(controls[static_cast<std::size_t>(i)].container);
    if (it == places_.end()) continue;
    MakeControl(i, *it->second);
  }

  // Pages end with a stretch, so their controls stay at the top; a page that holds a page
  // control gives it the rest of its height instead.
  std::map<int, bool> holdsPageControl;
  for (const ContainerInfo& c : containers) {
    if (c.kind == ContainerKind::PageControl) holdsPageControl[c.parent] = true;
  }
  for (auto& [index, place] : places_) {
    if (index >= 0 && containers[static_cast<std::size_t>(index)].kind == ContainerKind::Page &&
        !holdsPageControl[index]) {
      place->outer->addStretch(1);
    }
  }

  if (auto* layout = parent->layout()) layout->addWidget(top);
  for (auto& [index, place] : places_) delete place;
  places_.clear();
  widgets_ = static_cast<int>(form_->findChildren<QWidget*>().size());
  return form_->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
}

QWidget* EditorBuilder::MakeContainer(int index, QWidget* parentWidget) {
  const ContainerInfo& info = EditorContainers()[static_cast<std::size_t>(index)];
  const QString name = Str(info.name);
  QWidget* widget = nullptr;
  QWidget* content = nullptr;  // where the container's controls and children go
  auto parentPlace = places_.find(info.parent);

  switch (info.kind) {
    case ContainerKind::PageControl: {
      auto* tabs = new QTabWidget(parentWidget);
      tabs->setUsesScrollButtons(true);
      // A nested page control keeps room for its pages below the controls above it.
      if (info.parent >= 0) tabs->setMinimumHeight(260);
      widget = tabs;
      break;
    }
    case ContainerKind::Page: {
      auto* page = new QWidget;
      page->setObjectName(name);
      if (auto* tabs = qobject_cast<QTabWidget*>(parentWidget)) {
        tabs->addTab(page, Str(info.caption));
      } else {
        page->setParent(parentWidget);
      }
      // The page scrolls when its controls need more room than the form has.
      auto* pageLayout = new QVBoxLayout(page);
      pageLayout->setContentsMargins(0, 0, 0, 0);
      auto* scroll = new QScrollArea(page);
      scroll->setWidgetResizable(true);
      scroll->setFrameShape(QFrame::NoFrame);
      content = new QWidget;
      scroll->setWidget(content);
      pageLayout->addWidget(scroll);
      widgets_ += 2;
      widget = page;
      break;
    }
    case ContainerKind::TabStrip: {
      auto* bar = new QTabBar(parentWidget);
      new erp::ui::TabStrip(bar);
      widget = bar;
      break;
    }
    case ContainerKind::GroupBox:
      widget = new QGroupBox(Str(info.caption), parentWidget);
      break;
    case ContainerKind::Panel: {
      auto* frame = new QFrame(parentWidget);
      widget = frame;
      break;
    }
  }
  ++widgets_;
  widget->setObjectName(name);
  if (info.flags & kInitiallyDisabled) widget->setEnabled(false);

  if (info.kind != ContainerKind::Page && parentPlace != places_.end()) {
    // Nested containers come below the parent's controls.
    parentPlace->second->outer->addWidget(widget, info.kind == ContainerKind::PageControl ? 1 : 0);
  }
  if (info.flags & kInitiallyHidden) widget->setVisible(false);
  containers_[index] = widget;

  if (info.kind == ContainerKind::PageControl || info.kind == ContainerKind::TabStrip) {
    return widget;
  }
  if (!content) content = widget;
  auto* place = new Place;
  place->owner = content;
  place->outer = new QVBoxLayout(content);
  place->outer->setContentsMargins(6, 6, 6, 6);
  place->grid = new QGridLayout;
  place->grid->setHorizontalSpacing(8);
  place->grid->setVerticalSpacing(4);
  place->outer->addLayout(place->grid);
  places_[index] = place;
  return widget;
}

void EditorBuilder::MakeControl(int index, Place& place) {
  const ControlInfo& c = EditorControls()[static_cast<std::size_t>(index)];
  QWidget* owner = place.owner;
  erp::db::DataSource* source = SourceFor(index);
  const QString name = Str(c.name);
  const QString column = Str(c.column);
  const QString caption = Str(c.caption);

  QLabel* captionLabel = nullptr;
  if (!OwnCaption(c.kind) && (!caption.isEmpty() || !c.captionLabel.isEmpty())) {
    captionLabel = new QLabel(caption, owner);
    if (!c.captionLabel.isEmpty()) captionLabel->setObjectName(Str(c.captionLabel));
    ++widgets_;
  }

  QWidget* control = nullptr;  // what the layout receives
  QWidget* named = nullptr;    // the widget carrying the design name
  erp::ui::FieldBinding* binding = nullptr;

  const auto lineEdit = [&]() {
    auto* edit = new QLineEdit(owner);
    edit->setObjectName(name);
    if (c.flags & kDigitsOnly) {
      edit->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return edit;
  };
  const auto bindEdit = [&](QLineEdit* edit) -> erp::ui::FieldBinding* {
    if (!source || column.isEmpty()) return nullptr;
    return new erp::ui::EditBinding(edit, source, column);
  };

  switch (c.kind) {
    case ControlKind::NumericEdit:
    case ControlKind::SpinEdit: {
      QLineEdit* edit = lineEdit();
      if (source && !column.isEmpty()) {
        erp::ui::NumberBinding::Options options;
        if (c.kind == ControlKind::SpinEdit) options.decimals = 0;
        binding = new erp::ui::NumberBinding(edit, source, column, options);
      }
      control = named = edit;
      break;
    }
    case ControlKind::TextEdit:
    case ControlKind::PasswordEdit: {
      QLineEdit* edit = lineEdit();
      auto* b = static_cast<erp::ui::EditBinding*>(bindEdit(edit));
      if (c.kind == ControlKind::PasswordEdit) {
        if (b) {
          b->SetPassword(true);
        } else {
          edit->setEchoMode(QLineEdit::Password);
        }
      }
      binding = b;
      control = named = edit;
      break;
    }
    case ControlKind::MaskedTimeEdit: {
      QLineEdit* edit = lineEdit();
      edit->setMaximumWidth(70);
      const QString timeColumn = Str(c.moreColumns).section(QLatin1Char(' '), 0, 0);
      if (source) {
        binding = timeColumn.isEmpty()
                      ? new erp::ui::MaskedTimeBinding(edit, source, column)
                      : new erp::ui::MaskedTimeBinding(edit, source, timeColumn, column);
      }
      control = named = edit;
      break;
    }
    case ControlKind::TimeEdit: {
      QLineEdit* edit = lineEdit();
      edit->setMaximumWidth(70);
      if (source) binding = new erp::ui::TimeBinding(edit, source, column);
      control = named = edit;
      break;
    }
    case ControlKind::DateEdit: {
      QLineEdit* edit = lineEdit();
      edit->setMaximumWidth(100);
      if (source) binding = new erp::ui::DateBinding(edit, source, column);
      control = named = edit;
      break;
    }
    case ControlKind::Memo: {
      auto* memo = new QPlainTextEdit(owner);
      memo->setObjectName(name);
      memo->setMinimumHeight(60);
      memo->setMaximumHeight(120);
      if (source) binding = new erp::ui::MemoBinding(memo, source, column);
      control = named = memo;
      break;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(caption, owner);
      box->setObjectName(name);
      if (source) {
        binding =
            new erp::ui::CheckBoxBinding(box, source, column, StoredAs(c.column, CheckedValue(c)),
                                         StoredAs(c.column, UncheckedValue(c)));
      }
      control = named = box;
      break;
    }
    case ControlKind::RadioGroup: {
      auto* group = new QGroupBox(caption, owner);
      group->setObjectName(name);
      QStringList items;
      std::vector<Value> values;
      for (const StoredValue& v : RadioItems(c)) {
        items << Str(v.label);
        values.push_back(StoredAs(c.column, v.value));
      }
      const int columns = c.columns > 0 ? c.columns : (items.size() > 4 ? 2 : 1);
      if (source) {
        binding = new erp::ui::RadioGroupBinding(group, source, column, items, values, columns);
      }
      control = named = group;
      break;
    }
    case ControlKind::LookupComboBox: {
      auto* combo = new QComboBox(owner);
      combo->setObjectName(name);
      combo->setMinimumWidth(220);
      auto list = lists_.find(Str(c.listSource));
      if (source && list != lists_.end()) {
        binding = new erp::ui::LookupComboBinding(combo, source, column, list->second,
                                                  Str(c.listKey), Str(c.listField));
      }
      control = named = combo;
      break;
    }
    case ControlKind::DataLabel: {
      auto* label = new QLabel(owner);
      label->setObjectName(name);
      if (source) binding = new erp::ui::LabelBinding(label, source, column);
      control = named = label;
      break;
    }
    case ControlKind::LookupCodeField:
    case ControlKind::FolderEdit: {
      // Code edit, "..." button and (look-up fields) the description, in one row. The look-up
      // engine wires the exit check, F3 and the search to these widgets by their names.
      auto* row = new QWidget(owner);
      auto* h = new QHBoxLayout(row);
      h->setContentsMargins(0, 0, 0, 0);
      h->setSpacing(2);
      QLineEdit* edit = lineEdit();
      edit->setParent(row);
      binding = bindEdit(edit);
      h->addWidget(edit, c.kind == ControlKind::FolderEdit ? 1 : 0);
      if (c.kind == ControlKind::LookupCodeField) edit->setMaximumWidth(90);
      if (!c.buttonName.isEmpty()) {
        QToolButton* button = SearchButton(Str(c.buttonName), row);
        h->addWidget(button);
        ++widgets_;
        if (c.kind == ControlKind::FolderEdit) {
          // A folder picked in the system's dialog becomes the edit's text.
          QObject::connect(
              button, &QToolButton::clicked, edit, erp::ui::GuardedSlot([edit, form = form_] {
                const QString folder = QFileDialog::getExistingDirectory(form, {}, edit->text());
                if (folder.isEmpty()) return;
                if (auto* b = erp::ui::EditBinding::Of(edit)) {
                  b->SetText(folder);
                  b->UpdateData();
                } else {
                  edit->setText(folder);
                }
              }));
        }
      }
      if (c.kind == ControlKind::FolderEdit) {
        edit->setReadOnly(true);
      } else {
        auto* label = new QLabel(row);
        label->setObjectName(Str(c.labelName));
        label->setMinimumWidth(160);
        label->setFrameShape(QFrame::StyledPanel);
        if (source && !c.descriptionColumn.isEmpty()) {
          new erp::ui::LabelBinding(label, source, Str(c.descriptionColumn));
        }
        h->addWidget(label, 1);
        ++widgets_;
      }
      ++widgets_;
      control = row;
      named = edit;
      break;
    }
    case ControlKind::Grid: {
      // The child list's query is opened by the tab that owns it.
      auto* grid = new erp::ui::DataGrid(name, owner);
      grid->setMinimumHeight(110);
      control = named = grid;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QToolButton(owner);
      button->setObjectName(name);
      button->setText(caption.isEmpty() ? ButtonText(name) : caption);
      button->setToolButtonStyle(Qt::ToolButtonTextOnly);
      erp::ui::MakeSpeedButton(button);
      control = named = button;
      break;
    }
    case ControlKind::PropertyGrid: {
      auto* grid = new erp::ui::PropertyGrid(owner);
      grid->setObjectName(name);
      grid->setMinimumHeight(320);
      grid->SetDataSource(mainSource_);
      FillPropertyGrid(grid, name);
      control = named = grid;
      break;
    }
  }
  ++widgets_;
  ++controls_;

  if (!c.hint.isEmpty()) named->setToolTip(Str(c.hint));
  if (binding) {
    if (c.flags & kReadOnly) binding->SetReadOnly(true);
    if (c.flags & kInitiallyDisabled) binding->SetEnabled(false);
  } else if (c.flags & kInitiallyDisabled) {
    named->setEnabled(false);
  }
  place.Add(captionLabel, control, IsWide(c.kind));
  if (c.flags & kInitiallyHidden) {
    control->setVisible(false);
    if (captionLabel) captionLabel->setVisible(false);
  }
}

void EditorBuilder::FillPropertyGrid(erp::ui::PropertyGrid* grid, const QString& name) {
  using erp::ui::PropertyKind;
  using erp::ui::PropertyRow;
  std::vector<PropertyRow> rows;
  std::vector<QString> parents;  // by level: the last row seen at that level
  for (const GridRowInfo& info : RowsOfGrid(name)) {
    const QString parent = info.level > 0 && static_cast<std::size_t>(info.level) <= parents.size()
                               ? parents[static_cast<std::size_t>(info.level - 1)]
                               : QString();
    PropertyRow row;
    if (info.kind == GridRowKind::Category) {
      row = PropertyRow::Category(Str(info.name), Str(info.caption), parent);
    } else {
      PropertyKind kind = PropertyKind::Text;
      switch (info.kind) {
        case GridRowKind::Toggle:
          kind = PropertyKind::CheckBox;
          break;
        case GridRowKind::Radio:
        case GridRowKind::Combo:
          kind = PropertyKind::Choice;
          break;
        case GridRowKind::Spin:
        case GridRowKind::Number:
        case GridRowKind::Currency:
          kind = PropertyKind::Number;
          break;
        case GridRowKind::Date:
          kind = PropertyKind::Date;
          break;
        case GridRowKind::Time:
          kind = PropertyKind::Time;
          break;
        case GridRowKind::List:
          kind = PropertyKind::Lookup;
          break;
        case GridRowKind::Button:
          kind = PropertyKind::Button;
          break;
        default:
          kind = PropertyKind::Text;
          break;
      }
      row = PropertyRow::Editor(kind, Str(info.name), Str(info.caption), Str(info.column), parent);
      if (info.kind == GridRowKind::Toggle) {
        row.checkedValue = StoredAs(info.column, u"1");
        row.uncheckedValue = StoredAs(info.column, u"0");
      }
      if (kind == PropertyKind::Choice) {
        for (const StoredValue& v : RowItems(info)) {
          row.items << Str(v.label);
          row.values.push_back(StoredAs(info.column, v.value));
        }
      }
      if (info.kind == GridRowKind::Spin) row.decimals = 0;
      if (kind == PropertyKind::Number) row.displayFormat = Str(info.format);
      if (kind == PropertyKind::Lookup) {
        auto list = lists_.find(Str(info.listSource));
        row.listQuery = list == lists_.end() ? nullptr : list->second;
        row.listKey = Str(info.listKey);
        row.listText = QStringLiteral("Descrição");
      }
      if (info.kind == GridRowKind::ButtonEdit || info.kind == GridRowKind::Button) {
        row.buttonText = QStringLiteral("...");
      }
    }
    row.hint = Str(info.hint);
    row.locked = info.flags & kRowLocked;
    row.hidden = info.flags & kRowHidden;
    row.collapsed = info.flags & kRowCollapsed;
    if (parents.size() <= static_cast<std::size_t>(info.level)) {
      parents.resize(static_cast<std::size_t>(info.level) + 1);
    }
    parents[static_cast<std::size_t>(info.level)] = row.name;
    rows.push_back(std::move(row));
  }
  grid->AddRows(rows);
  grid->expandAll();
  for (const GridRowInfo& info : RowsOfGrid(name)) {
    if (info.flags & kRowCollapsed) grid->Expand(Str(info.name), false);
  }
}

}  // namespace erp::parameters
