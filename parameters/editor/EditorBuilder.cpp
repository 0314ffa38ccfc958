#include "parameters/editor/EditorBuilder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/Containers.h"
#include "platform/ui/FieldBinding.h"

namespace erp::parameters {

namespace {

QString Str(QStringView v) {
  return v.toString();
}

// The room beside the caption of each tab, in pixels (both sides).
constexpr int kTabMargins = 12;

// More than this many simple controls in one container are laid out in two column pairs.
constexpr int kOneColumnPairMax = 12;

// Controls that keep a small width: the value is short (numbers, hours, dates).
int UsualWidthInCharacters(ControlKind kind) {
  switch (kind) {
    case ControlKind::NumericEdit:
    case ControlKind::SpinEdit:
      return 10;
    case ControlKind::MaskedTimeEdit:
    case ControlKind::TimeEdit:
      return 7;
    case ControlKind::DateEdit:
      return 12;
    default:
      return 0;
  }
}

// Controls that take the room their line gives them.
bool Stretches(ControlKind kind, int width) {
  if (width > 0) return false;
  switch (kind) {
    case ControlKind::TextEdit:
    case ControlKind::PasswordEdit:
    case ControlKind::LookupCodeField:
    case ControlKind::FolderEdit:
    case ControlKind::LookupComboBox:
    case ControlKind::Memo:
    case ControlKind::Grid:
    case ControlKind::PropertyGrid:
      return true;
    default:
      return false;
  }
}

// Controls whose line takes the height its container gives it.
bool GrowsInHeight(ControlKind kind) {
  return kind == ControlKind::Grid || kind == ControlKind::PropertyGrid;
}

void SetWidthInCharacters(QWidget* widget, int characters) {
  const int width = widget->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 16;
  widget->setFixedWidth(width);
}

}  // namespace

namespace {

// A unit label shows and greys with its control, whatever rule hides or disables the control.
class UnitFollowsControl : public QObject {
 public:
  UnitFollowsControl(QWidget* control, QLabel* unit) : QObject(unit), unit_(unit) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::ShowToParent:
        unit_->setVisible(true);
        break;
      case QEvent::HideToParent:
        unit_->setVisible(false);
        break;
      case QEvent::EnabledChange:
        unit_->setEnabled(control->isEnabled());
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QLabel* unit_;
};

// A caption names its control for a screen reader. Qt reads a buddy's name from a caption among
// its siblings only; the code edit of a look-up field lies in one row with its button and its
// description, so that row's edit and button take their names from the caption here, renewed
// whenever the caption is drawn, since a rule may change it ("Empenho" / "Conta Contábil").
class CaptionNamesRow : public QObject {
 public:
  CaptionNamesRow(QLabel* caption, QWidget* edit, QWidget* button, bool search)
      : QObject(caption), caption_(caption), edit_(edit), button_(button), search_(search) {
    caption->installEventFilter(this);
    Rename();
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint || event->type() == QEvent::Show) Rename();
    return false;
  }

 private:
  void Rename() {
    QString text = caption_->text();
    text.remove(u'&');
    if (text == named_) return;
    named_ = text;
    edit_->setAccessibleName(text);
    if (button_) {
      button_->setAccessibleName(search_ ? QStringLiteral("Pesquisar %1").arg(text)
                                         : QStringLiteral("Escolher %1").arg(text));
    }
  }

  QLabel* caption_;
  QPointer<QWidget> edit_;
  QPointer<QWidget> button_;
  bool search_;
  QString named_;
};

}  // namespace

// One item of a container, in the order of declaration: a control (with its caption label) or a
// nested container.
struct EditorBuilder::Item {
  int sequence = 0;
  const ControlInfo* control = nullptr;
  QWidget* widget = nullptr;  // the control's widget, or the nested container's
  QLabel* caption = nullptr;
  QLabel* unit = nullptr;  // shown after the control
  const ContainerInfo* container = nullptr;
  bool growsInHeight = false;
};

// Where the items of one container go.
struct EditorBuilder::Place {
  const ContainerInfo* info = nullptr;  // null for the form's own area
  QWidget* owner = nullptr;
  std::vector<Item> items;
};

EditorBuilder::EditorBuilder(QWidget* form, erp::db::DataSource* mainSource)
    : form_(form), mainSource_(mainSource) {
  for (int k = 0; k < kControlKindCount; ++k) {
    makers_[static_cast<std::size_t>(k)] = DefaultMaker(static_cast<ControlKind>(k));
  }
}

EditorBuilder::~EditorBuilder() {
  for (auto& [name, place] : places_) delete place;
}

void EditorBuilder::SetMaker(ControlKind kind, ControlMaker maker) {
  makers_[static_cast<std::size_t>(kind)] = std::move(maker);
}

erp::db::Query* EditorBuilder::List(QStringView name) const {
  auto it = lists_.find(name.toString());
  return it == lists_.end() ? nullptr : it->second;
}

erp::db::DataSource* EditorBuilder::SourceFor(const ControlInfo& c) const {
  if (!(c.flags & kOtherDataSource)) return mainSource_;
  auto it = sources_.find(Str(c.dataSet));
  return it == sources_.end() ? nullptr : it->second;
}

QTabWidget* EditorBuilder::Build(QWidget* parent) {
  const auto containers = EditorContainers();
  const auto controls = EditorControls();

  // The containers of each parent, in their order.
  std::map<QString, std::vector<const ContainerInfo*>> children;
  for (const ContainerInfo& c : containers) children[Str(c.parent)].push_back(&c);
  for (auto& [parentName, list] : children) {
    std::stable_sort(list.begin(), list.end(), [](const ContainerInfo* x, const ContainerInfo* y) {
      return x->order < y->order;
    });
  }
  // A page scrolls unless it holds a page control of its own: the controls above a nested page
  // control keep their height, the nested control takes the rest of the page, and each of its
  // pages scrolls in that room. So a lower page is in sight as soon as its tab is chosen, with its
  // own scroll bar where it needs one, and no scroll area lies inside another.
  std::map<QString, bool> holdsPages;
  for (const ContainerInfo& c : containers) {
    if (c.kind != ContainerKind::PageControl) continue;
    const ContainerInfo* up = FindContainer(c.parent);
    while (up && up->kind != ContainerKind::Page) up = FindContainer(up->parent);
    if (up) holdsPages[Str(up->name)] = true;
  }
  std::map<QString, bool> scrolls;
  for (const ContainerInfo& c : containers) {
    scrolls[Str(c.name)] = c.kind == ContainerKind::Page && !holdsPages[Str(c.name)];
  }

  // The form's own area (the company combo) lies above the main page control.
  auto* top = new QWidget(parent);
  auto* formPlace = new Place;
  formPlace->owner = top;
  places_[QString()] = formPlace;

  // Containers from the form down, each parent's children in their order.
  std::function<void(const QString&, QWidget*)> make = [&](const QString& parentName,
                                                           QWidget* parentWidget) {
    auto it = children.find(parentName);
    if (it == children.end()) return;
    for (const ContainerInfo* info : it->second) {
      QWidget* w = MakeContainer(*info, parentWidget, scrolls[Str(info->name)]);
      make(Str(info->name), w);
    }
  };
  make(QString(), top);

  // Controls, each into the items of its container.
  for (const ControlInfo& c : controls) {
    auto it = places_.find(Str(c.container));
    if (it == places_.end()) continue;
    MakeControl(c, *it->second);
  }

  // Lay out from the innermost containers up, so that a container knows whether what it holds
  // grows in height.
  std::vector<Place*> order;
  std::function<void(const QString&)> collect = [&](const QString& name) {
    auto it = children.find(name);
    if (it != children.end()) {
      for (const ContainerInfo* c : it->second) collect(Str(c->name));
    }
    auto place = places_.find(name);
    if (place != places_.end()) order.push_back(place->second);
  };
  collect(QString());
  for (Place* place : order) LayOut(*place);

  if (auto* layout = parent->layout()) layout->addWidget(top);
  for (auto& [name, place] : places_) delete place;
  places_.clear();
  widgets_ = static_cast<int>(form_->findChildren<QWidget*>().size());
  return index_.Find<QTabWidget>(u"PageControl1");
}

QWidget* EditorBuilder::MakeContainer(const ContainerInfo& info, QWidget* parentWidget,
                                      bool scrolls) {
  const QString name = Str(info.name);
  QWidget* widget = nullptr;
  QWidget* item = nullptr;     // what the parent's layout receives; null for pages
  QWidget* content = nullptr;  // where the container's controls and children go
  bool grows = false;

  switch (info.kind) {
    case ContainerKind::PageControl: {
      auto* tabs = new QTabWidget(parentWidget);
      // The editor's own tabs are all in sight and whole (the form is at least as wide as their
      // strip, whose narrower margins keep it within a small screen); nested page controls, with
      // the same margins, scroll their tabs when the page is narrower, each caption whole.
      tabs->setUsesScrollButtons(!info.parent.isEmpty());
      tabs->tabBar()->setElideMode(Qt::ElideNone);
      erp::ui::NarrowTabMargins(tabs->tabBar(), kTabMargins);
      widget = item = tabs;
      grows = true;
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
      if (!scrolls) {
        content = page;
      } else {
        // The tab scrolls when its controls need more room than the form has.
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        content = new QWidget;
        scroll->setWidget(content);
        pageLayout->addWidget(scroll);
      }
      widget = page;
      break;
    }
    case ContainerKind::TabStrip: {
      // The tabs are built at run time; the controls of the strip lie below it.
      auto* frame = new QWidget(parentWidget);
      auto* v = new QVBoxLayout(frame);
      v->setContentsMargins(0, 0, 0, 0);
      v->setSpacing(0);
      auto* bar = new QTabBar(frame);
      bar->setExpanding(false);
      new erp::ui::TabStrip(bar);
      content = new QFrame(frame);
      static_cast<QFrame*>(content)->setFrameShape(QFrame::StyledPanel);
      v->addWidget(bar);
      v->addWidget(content, 1);
      widget = bar;
      item = frame;
      break;
    }
    case ContainerKind::GroupBox:
      widget = item = new QGroupBox(Str(info.caption), parentWidget);
      break;
    case ContainerKind::Panel:
    case ContainerKind::Matrix:
      widget = item = new QFrame(parentWidget);
      break;
  }
  widget->setObjectName(name);
  index_.Add(info.name, widget);
  if (info.flags & kInitiallyDisabled) widget->setEnabled(false);
  if (info.flags & kInitiallyHidden) (item ? item : widget)->setVisible(false);

  if (item) {
    auto parentPlace = places_.find(Str(info.parent));
    if (parentPlace != places_.end()) {
      parentPlace->second->items.push_back(Item{
          .sequence = info.sequence, .widget = item, .container = &info, .growsInHeight = grows});
    }
  }
  if (info.kind == ContainerKind::PageControl) return widget;
  if (!content) content = widget;
  auto* place = new Place;
  place->info = &info;
  place->owner = content;
  places_[name] = place;
  return widget;
}

// The name of a control that shows no caption of its own: its column's caption, else the caption
// of the control it shares its line with, else the title of the group or page it lies in.
QString EditorBuilder::NameFromPlace(const ControlInfo& c, const Place& place) const {
  if (const ColumnInfo* column = FindColumn(c.column); column && !column->caption.isEmpty()) {
    return Str(column->caption);
  }
  if ((c.flags & kSameLine) && !place.items.empty()) {
    const Item& before = place.items.back();
    if (before.caption) return before.caption->text();
    if (before.control && OwnCaption(before.control->kind) && !before.control->caption.isEmpty())
      return Str(before.control->caption);
  }
  for (const ContainerInfo* up = place.info; up; up = FindContainer(up->parent)) {
    if (!up->caption.isEmpty()) return Str(up->caption);
  }
  return {};
}

void EditorBuilder::MakeControl(const ControlInfo& c, Place& place) {
  const ControlMaker& maker = makers_[static_cast<std::size_t>(c.kind)];
  if (!maker) return;
  const QString caption = Str(c.caption);

  QLabel* captionLabel = nullptr;
  if (!OwnCaption(c.kind) && (!caption.isEmpty() || !c.captionLabel.isEmpty())) {
    captionLabel = new QLabel(caption, place.owner);
    if (!c.captionLabel.isEmpty()) {
      captionLabel->setObjectName(Str(c.captionLabel));
      index_.Add(c.captionLabel, captionLabel);
    }
  }

  const MadeControl made = maker(MakerInput{c, place.owner, SourceFor(c), *this});
  if (!made.control || !made.named) {
    delete captionLabel;
    return;
  }
  index_.Add(c.name, made.named);
  ++controls_;

  // What a screen reader says for the control: its caption, through the caption label (its buddy;
  // a value label reads its value, the caption beside it reads itself), else what names it on
  // the screen.
  const bool valueLabel = qobject_cast<QLabel*>(made.named) != nullptr;
  if (captionLabel && !valueLabel) {
    captionLabel->setBuddy(made.named);
    if (made.named->parentWidget() != captionLabel->parentWidget()) {
      new CaptionNamesRow(captionLabel, made.named, index_.Find(c.buttonName),
                          c.kind == ControlKind::LookupCodeField);
    }
  }
  if (qobject_cast<QAbstractItemView*>(made.named)) {
    // A grid reads no buddy: it is named outright.
    made.named->setAccessibleName(captionLabel ? captionLabel->text() : NameFromPlace(c, place));
  } else if (!valueLabel && !captionLabel && (!OwnCaption(c.kind) || caption.isEmpty())) {
    made.named->setAccessibleName(NameFromPlace(c, place));
  }
  if (!c.hint.isEmpty()) {
    made.named->setToolTip(Str(c.hint));
    // A picture button is named by what it does.
    if (auto* button = qobject_cast<QAbstractButton*>(made.named);
        button && button->text().isEmpty())
      button->setAccessibleName(Str(c.hint));
  }
  if (made.binding) {
    if (c.flags & kReadOnly) made.binding->SetReadOnly(true);
    if (c.flags & kInitiallyDisabled) made.binding->SetEnabled(false);
  } else if (c.flags & kInitiallyDisabled) {
    made.named->setEnabled(false);
  }
  const int width = c.width > 0 ? c.width : UsualWidthInCharacters(c.kind);
  if (width > 0 && made.named != made.control) {
    SetWidthInCharacters(made.named, width);
  } else if (width > 0) {
    SetWidthInCharacters(made.control, width);
  }
  QLabel* unitLabel = nullptr;
  if (!c.unit.isEmpty()) {
    unitLabel = new QLabel(Str(c.unit), place.owner);
    unitLabel->setEnabled(made.control->isEnabled());
    new UnitFollowsControl(made.control, unitLabel);
  }
  if (c.flags & kInitiallyHidden) {
    made.control->setVisible(false);
    if (captionLabel) captionLabel->setVisible(false);
    if (unitLabel) unitLabel->setVisible(false);
  }
  place.items.push_back(Item{.sequence = c.sequence,
                             .control = &c,
                             .widget = made.control,
                             .caption = captionLabel,
                             .unit = unitLabel,
                             .growsInHeight = GrowsInHeight(c.kind)});
}

namespace {

// One line of a container: its widgets side by side; the line ends with a stretch unless one of
// them takes the room.
struct Line {
  QHBoxLayout* layout = nullptr;
  bool stretches = false;

  void Add(QWidget* widget, bool stretch) {
    layout->addWidget(widget, stretch ? 1 : 0);
    stretches = stretches || stretch;
  }
  void Finish() {
    if (!stretches) layout->addStretch(1);
  }
};

Line NewLine() {
  auto* h = new QHBoxLayout;
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(6);
  return Line{h};
}

}  // namespace

void EditorBuilder::LayOut(Place& place) {
  std::stable_sort(place.items.begin(), place.items.end(),
                   [](const Item& x, const Item& y) { return x.sequence < y.sequence; });
  const ContainerInfo* info = place.info;
  auto* outer = new QVBoxLayout(place.owner);
  const bool form = info == nullptr;
  outer->setContentsMargins(form ? 4 : 6, form ? 4 : 6, form ? 4 : 6, form ? 4 : 6);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  outer->addLayout(grid, 1);

  if (info && info->kind == ContainerKind::Matrix) {
    LayOutMatrix(place, *grid);
    outer->addStretch(0);
    return;
  }

  int simple = 0;
  for (const Item& item : place.items) {
    if (item.control && !IsWide(item.control->kind) && !(item.control->flags & kSameLine)) {
      ++simple;
    }
  }
  const int pairs = info && info->columns > 0 ? info->columns : simple > kOneColumnPairMax ? 2 : 1;
  const bool above = info && (info->flags & kCaptionsAbove);
  const int columnsPerPair = above ? 1 : 2;
  const int allColumns = pairs * columnsPerPair;
  for (int p = 0; p < pairs; ++p)
    grid->setColumnStretch(p * columnsPerPair + columnsPerPair - 1, 1);

  std::deque<Line> lines;        // stable addresses: `current` points into it
  Line* current = nullptr;       // the line the next "same line" control joins
  QHBoxLayout* boxes = nullptr;  // the line of nested containers the next "beside" one joins
  int row = 0;
  int pair = 0;
  bool anyGrows = false;
  bool previousWasButton = false;
  const auto endRow = [&] {
    if (pair != 0) {
      ++row;
      pair = 0;
    }
  };

  for (const Item& item : place.items) {
    if (item.container) {
      const bool beside = (item.container->flags & kBeside) && boxes;
      if (!beside) {
        endRow();
        boxes = new QHBoxLayout;
        boxes->setContentsMargins(0, 0, 0, 0);
        grid->addLayout(boxes, row, 0, 1, allColumns);
        ++row;
      }
      const bool grows = item.growsInHeight || ContainerGrows(*item.container);
      boxes->addWidget(item.widget, 1, Qt::Alignment());
      if (grows) {
        grid->setRowStretch(row - 1, 1);
        anyGrows = true;
      }
      current = nullptr;
      previousWasButton = false;
      continue;
    }
    boxes = nullptr;
    const ControlInfo& c = *item.control;
    const bool stretch = Stretches(c.kind, c.width);
    const bool captionAfter = (c.flags & kCaptionAfter) != 0;
    // Buttons declared one after another form one row of buttons.
    const bool joins = (c.flags & kSameLine) ||
                       (c.kind == ControlKind::Button && previousWasButton && !item.caption);
    previousWasButton = c.kind == ControlKind::Button;
    if (joins && current) {
      if (item.caption && !captionAfter) current->layout->addWidget(item.caption);
      current->Add(item.widget, stretch);
      if (item.unit) current->layout->addWidget(item.unit);
      if (item.caption && captionAfter) current->layout->addWidget(item.caption);
      continue;
    }
    lines.push_back(NewLine());
    current = &lines.back();
    if (IsWide(c.kind) || (c.flags & kFullRow)) {
      endRow();
      if (item.caption && (IsWide(c.kind) || above)) {
        grid->addWidget(item.caption, row++, 0, 1, allColumns, Qt::AlignLeft);
      } else if (item.caption && !captionAfter) {
        current->layout->addWidget(item.caption);
      }
      current->Add(item.widget, stretch);
      if (item.unit) current->layout->addWidget(item.unit);
      if (item.caption && captionAfter) current->layout->addWidget(item.caption);
      grid->addLayout(current->layout, row, 0, 1, allColumns);
      if (item.growsInHeight) {
        grid->setRowStretch(row, 1);
        anyGrows = true;
      }
      ++row;
      continue;
    }
    const int column = pair * columnsPerPair;
    current->Add(item.widget, stretch);
    if (item.unit) current->layout->addWidget(item.unit);
    if (item.caption && captionAfter) current->layout->addWidget(item.caption);
    if (above) {
      auto* cell = new QVBoxLayout;
      cell->setSpacing(1);
      if (item.caption && !captionAfter) cell->addWidget(item.caption);
      cell->addLayout(current->layout);
      grid->addLayout(cell, row, column, Qt::AlignTop);
    } else if (item.caption && !captionAfter) {
      grid->addWidget(item.caption, row, column, Qt::AlignRight | Qt::AlignVCenter);
      grid->addLayout(current->layout, row, column + 1);
    } else {
      grid->addLayout(current->layout, row, column, 1, 2);
    }
    if (++pair >= pairs) {
      pair = 0;
      ++row;
    }
  }
  for (Line& line : lines) line.Finish();
  // What holds nothing that grows keeps its controls at the top.
  if (!anyGrows) {
    outer->setStretch(0, 0);
    outer->addStretch(1);
  }
  if (info) grows_[Str(info->name)] = anyGrows;
}

bool EditorBuilder::ContainerGrows(const ContainerInfo& info) const {
  auto it = grows_.find(Str(info.name));
  return it != grows_.end() && it->second;
}

// A matrix: the headings on top, then one row per caption with a control under each heading.
void EditorBuilder::LayOutMatrix(Place& place, QGridLayout& grid) {
  const QStringList headings = Str(place.info->headings).split(u'|');
  const int columns = std::max<int>(1, static_cast<int>(headings.size()));
  for (int c = 0; c < columns; ++c) {
    auto* heading =
        new QLabel(QStringLiteral("<b>%1</b>").arg(headings[c].toHtmlEscaped()), place.owner);
    grid.addWidget(heading, 0, c + 1, Qt::AlignLeft);
  }
  grid.setColumnStretch(columns + 1, 1);  // the cells keep their widths on a wide page
  int index = 0;
  for (const Item& item : place.items) {
    if (!item.control) continue;
    const int row = 1 + index / columns;
    const int column = index % columns;
    if (column == 0 && item.caption) {
      grid.addWidget(item.caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    } else if (item.caption) {
      // The row's caption names every cell of it; the cell keeps its own as its accessible name.
      item.widget->setAccessibleName(item.caption->text() + QStringLiteral(" - ") +
                                     headings.value(column));
      delete item.caption;
    }
    grid.addWidget(item.widget, row, column + 1);
    ++index;
  }
}

}  // namespace erp::parameters
