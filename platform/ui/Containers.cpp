/*
 * Marks speed buttons, shows and hides pages of tab widgets, and fills a tab bar from data. Page
 * lookup climbs the parent chain: OwnerOf decides whether a widget is itself a page, and PageOf
 * and ShowPage ask it at each level below the window. In TabStrip the tab at index i and keys_[i]
 * belong together, so tabs must be changed through SetTabs, which Rebuild also ends in.
 */
#include "platform/ui/Containers.h"

#include <QProxyStyle>
#include <algorithm>

#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Formats.h"

namespace erp::ui {

void MakeSpeedButton(QToolButton* button) {
  button->setFocusPolicy(Qt::NoFocus);
  // Raised, so that it reads as a button and not as a label beside the edit.
  button->setAutoRaise(false);
  button->setProperty("erpRole", QStringLiteral("speedButton"));
}

bool IsSpeedButton(const QWidget* widget) {
  return widget && widget->property("erpRole").toString() == QLatin1String("speedButton");
}

void SetPageVisible(QTabWidget* tabs, QWidget* page, bool visible) {
  const int i = tabs->indexOf(page);
  if (i >= 0) tabs->setTabVisible(i, visible);
}

bool IsPageVisible(const QTabWidget* tabs, QWidget* page) {
  const int i = tabs->indexOf(page);
  return i >= 0 && tabs->isTabVisible(i);
}

namespace {

class NarrowTabs : public QProxyStyle {
 public:
  explicit NarrowTabs(int space) : space_(space) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // A cap, not a fixed width: with a space of 12, a style value of 24 becomes 12 while one of 8
    // stays 8.
    return metric == PM_TabBarTabHSpace ? std::min(value, space_) : value;
  }

 private:
  int space_;
};

}  // namespace

void NarrowTabMargins(QTabBar* bar, int space) {
  auto* style = new NarrowTabs(space);
  // setStyle does not take ownership; with the bar as parent, the style is deleted along with it.
  style->setParent(bar);
  bar->setStyle(style);
}

namespace {

// The page control that holds the page directly (pages live in the tab widget's stack).
QTabWidget* OwnerOf(const QWidget* page) {
  for (QWidget* p = page->parentWidget(); p; p = p->parentWidget()) {
    // The nearest tab widget decides: for a widget deeper inside a page indexOf gives -1 and the
    // answer is null.
    if (auto* tabs = qobject_cast<QTabWidget*>(p))
      return tabs->indexOf(const_cast<QWidget*>(page)) >= 0 ? tabs : nullptr;
    if (p->isWindow()) break;
  }
  return nullptr;
}

}  // namespace

QWidget* PageOf(const QWidget* widget) {
  for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
    if (OwnerOf(w)) return const_cast<QWidget*>(w);
  }
  return nullptr;
}

void ShowPage(QWidget* page) {
  for (QWidget* w = page; w && !w->isWindow(); w = w->parentWidget()) {
    if (QTabWidget* tabs = OwnerOf(w)) {
      SetPageVisible(tabs, w, true);
      tabs->setCurrentWidget(w);
    }
  }
}

bool CanFocus(const QWidget* widget) {
  return widget && widget->isVisible() && widget->isEnabled() &&
         widget->focusPolicy() != Qt::NoFocus;
}

TabStrip::TabStrip(QTabBar* bar) : QObject(bar), bar_(bar) {
  setObjectName(QStringLiteral("tabStrip"));
  connect(bar_, &QTabBar::currentChanged, this, [this] {
    if (!rebuilding_ && OnChange) RunGuarded(OnChange);
  });
}

void TabStrip::SetTabs(const QStringList& captions, std::vector<db::Value> keys) {
  // Removing and adding tabs moves the current index and emits currentChanged. The flag keeps
  // OnChange from running, so a caller that needs it for the new first tab must run it itself.
  rebuilding_ = true;
  while (bar_->count() > 0) bar_->removeTab(bar_->count() - 1);
  // Keeps one key per tab: three captions with two keys get a default value as the third, and
  // surplus keys are dropped.
  keys.resize(static_cast<std::size_t>(captions.size()));
  keys_ = std::move(keys);
  for (const QString& c : captions) bar_->addTab(c);
  if (bar_->count() > 0) bar_->setCurrentIndex(0);
  rebuilding_ = false;
}

void TabStrip::Rebuild(db::Query& query, const QString& keyField, const QString& captionField) {
  QStringList captions;
  std::vector<db::Value> keys;
  if (query.Active()) {
    query.DisableControls();
    for (query.First(); !query.Eof(); query.Next()) {
      keys.push_back(query.FieldByName(keyField).AsValue());
      captions << query.FieldByName(captionField).AsString();
    }
    query.EnableControls();
  }
  SetTabs(captions, std::move(keys));
}

bool TabStrip::SelectKey(const db::Value& key) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    // With duplicate keys the first tab wins. Selecting the tab that is already current returns
    // true without running OnChange.
    if (SameStoredValue(key, keys_[i])) {
      bar_->setCurrentIndex(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

db::Value TabStrip::CurrentKey() const {
  const int i = bar_->currentIndex();
  return i >= 0 && i < Count() ? keys_[static_cast<std::size_t>(i)] : db::Value();
}

}  // namespace erp::ui
