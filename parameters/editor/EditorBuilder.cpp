#include "parameters/editor/EditorBuilder.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/ui/Containers.h"
#include "platform/ui/FieldBinding.h"

namespace erp::parameters {

namespace {

QString Str(QStringView v) {
  return v.toString();
}

// More than this many simple controls in one container are laid out in two column pairs.
constexpr int kOneColumnPairMax = 12;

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

  // How many simple controls each container holds decides its column pairs.
  std::map<QString, int> simpleCount;
  for (const ControlInfo& c : controls) {
    if (!IsWide(c.kind)) ++simpleCount[Str(c.container)];
  }

  // The containers of each parent, in their order.
  std::map<QString, std::vector<const ContainerInfo*>> children;
  for (const ContainerInfo& c : containers) children[Str(c.parent)].push_back(&c);
  for (auto& [parentName, list] : children) {
    std::stable_sort(list.begin(), list.end(), [](const ContainerInfo* x, const ContainerInfo* y) {
      return x->order < y->order;
    });
  }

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
  places_[QString()] = formPlace;

  // Containers from the form down, each parent's children in their order.
  std::function<void(const QString&, QWidget*)> make = [&](const QString& parentName,
                                                           QWidget* parentWidget) {
    auto it = children.find(parentName);
    if (it == children.end()) return;
    for (const ContainerInfo* info : it->second) {
      QWidget* w = MakeContainer(*info, parentWidget);
      make(Str(info->name), w);
    }
  };
  make(QString(), top);

  for (auto& [name, place] : places_) {
    const int simple = simpleCount[name];
    place->pairs = simple > kOneColumnPairMax ? 2 : 1;
    for (int p = 0; p < place->pairs; ++p) place->grid->setColumnStretch(p * 2 + 1, 1);
  }

  // Controls, container by container in the table's order of containers, each in its order.
  std::map<QString, int> containerPosition;
  for (std::size_t i = 0; i < containers.size(); ++i) {
    containerPosition[Str(containers[i].name)] = static_cast<int>(i);
  }
  const auto position = [&](const ControlInfo& c) {
    auto it = containerPosition.find(Str(c.container));
    return it == containerPosition.end() ? -1 : it->second;
  };
  std::vector<const ControlInfo*> controlOrder;
  controlOrder.reserve(controls.size());
  for (const ControlInfo& c : controls) controlOrder.push_back(&c);
  std::stable_sort(controlOrder.begin(), controlOrder.end(),
                   [&](const ControlInfo* x, const ControlInfo* y) {
                     const int px = position(*x);
                     const int py = position(*y);
                     if (px != py) return px < py;
                     return x->order < y->order;
                   });
  for (const ControlInfo* c : controlOrder) {
    auto it = places_.find(Str(c->container));
    if (it == places_.end()) continue;
    MakeControl(*c, *it->second);
  }

  // Pages end with a stretch, so their controls stay at the top; a page that holds a page
  // control gives it the rest of its height instead.
  std::map<QString, bool> holdsPageControl;
  for (const ContainerInfo& c : containers) {
    if (c.kind == ContainerKind::PageControl) holdsPageControl[Str(c.parent)] = true;
  }
  for (const ContainerInfo& c : containers) {
    auto it = places_.find(Str(c.name));
    if (c.kind == ContainerKind::Page && it != places_.end() && !holdsPageControl[Str(c.name)]) {
      it->second->outer->addStretch(1);
    }
  }

  if (auto* layout = parent->layout()) layout->addWidget(top);
  for (auto& [name, place] : places_) delete place;
  places_.clear();
  widgets_ = static_cast<int>(form_->findChildren<QWidget*>().size());
  return index_.Find<QTabWidget>(u"PageControl1");
}

QWidget* EditorBuilder::MakeContainer(const ContainerInfo& info, QWidget* parentWidget) {
  const QString name = Str(info.name);
  QWidget* widget = nullptr;
  QWidget* content = nullptr;  // where the container's controls and children go
  auto parentPlace = places_.find(Str(info.parent));

  switch (info.kind) {
    case ContainerKind::PageControl: {
      auto* tabs = new QTabWidget(parentWidget);
      // The editor's own tabs are all in sight (the form is at least as wide as their strip);
      // nested page controls scroll their tabs when the page is narrower.
      tabs->setUsesScrollButtons(!info.parent.isEmpty());
      if (info.parent.isEmpty()) tabs->tabBar()->setElideMode(Qt::ElideNone);
      // A nested page control keeps room for its pages below the controls above it.
      if (!info.parent.isEmpty()) tabs->setMinimumHeight(260);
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
    case ContainerKind::Panel:
      widget = new QFrame(parentWidget);
      break;
  }
  widget->setObjectName(name);
  index_.Add(info.name, widget);
  if (info.flags & kInitiallyDisabled) widget->setEnabled(false);

  if (info.kind != ContainerKind::Page && parentPlace != places_.end()) {
    // Nested containers come below the parent's controls.
    parentPlace->second->outer->addWidget(widget, info.kind == ContainerKind::PageControl ? 1 : 0);
  }
  if (info.flags & kInitiallyHidden) widget->setVisible(false);

  if (info.kind == ContainerKind::PageControl) return widget;
  if (info.kind == ContainerKind::TabStrip) {
    // The tabs are built at run time; the controls of the strip lie below it.
    content = new QWidget(parentWidget);
    if (parentPlace != places_.end()) parentPlace->second->outer->addWidget(content);
    if (info.flags & kInitiallyHidden) content->setVisible(false);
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
  places_[name] = place;
  return widget;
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
  if (!made.control || !made.named) return;
  index_.Add(c.name, made.named);
  ++controls_;

  if (!c.hint.isEmpty()) made.named->setToolTip(Str(c.hint));
  if (made.binding) {
    if (c.flags & kReadOnly) made.binding->SetReadOnly(true);
    if (c.flags & kInitiallyDisabled) made.binding->SetEnabled(false);
  } else if (c.flags & kInitiallyDisabled) {
    made.named->setEnabled(false);
  }
  place.Add(captionLabel, made.control, IsWide(c.kind));
  if (c.flags & kInitiallyHidden) {
    made.control->setVisible(false);
    if (captionLabel) captionLabel->setVisible(false);
  }
}

}  // namespace erp::parameters
