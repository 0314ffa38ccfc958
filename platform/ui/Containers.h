#pragma once
// Speed buttons, page controls and the tab strip with dynamic tabs.

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <vector>

#include "platform/db/Query.h"

namespace erp::ui {

// Speed button: a tool button beside an edit or on a tool bar. It takes no focus, so clicking it
// does not leave the edit that has the focus (no exit check runs; a save runs it explicitly). The
// role property "erpRole" = "speedButton" lets the read-only mode find the form's speed buttons.
void MakeSpeedButton(QToolButton* button);
bool IsSpeedButton(const QWidget* widget);

// Page controls: pages of a QTabWidget, addressed by their page widget.
void SetPageVisible(QTabWidget* tabs, QWidget* page, bool visible);
bool IsPageVisible(const QTabWidget* tabs, QWidget* page);
// Makes the page the active one of every page control it lies in (nested controls included),
// showing hidden pages on the way.
void ShowPage(QWidget* page);
// The page of the innermost page control that holds widget (null when none).
QWidget* PageOf(const QWidget* widget);
// Whether a control could take the focus now: visible (its pages active) and enabled.
bool CanFocus(const QWidget* widget);

// Narrower margins beside each caption of the strip (at most `space` pixels in all per tab), for a
// strip of many tabs that should keep every caption whole and in sight on a small screen.
void NarrowTabMargins(QTabBar* bar, int space);

// A tab strip whose tabs come from data (caption and key per tab).
class TabStrip : public QObject {
  Q_OBJECT

 public:
  explicit TabStrip(QTabBar* bar);
  QTabBar* Bar() const { return bar_; }
  // Rebuilds the tabs; the selection moves to the first tab (no OnChange while rebuilding).
  void SetTabs(const QStringList& captions, std::vector<db::Value> keys);
  // Rebuilds the tabs from every row of a query.
  void Rebuild(db::Query& query, const QString& keyField, const QString& captionField);
  // Selects the tab of that key; false when there is none.
  bool SelectKey(const db::Value& key);
  db::Value CurrentKey() const;
  int Count() const { return static_cast<int>(keys_.size()); }
  // The strip as a whole enabled or disabled.
  void SetEnabled(bool enabled) { bar_->setEnabled(enabled); }
  // The selected tab changed (by the user or SelectKey).
  std::function<void()> OnChange;

 private:
  QTabBar* bar_;
  std::vector<db::Value> keys_;
  bool rebuilding_ = false;
};

}  // namespace erp::ui
