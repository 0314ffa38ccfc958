/*
 * Maps lower-cased names to widgets held by QPointer, which turns null when its widget is
 * destroyed; "Total" and "TOTAL" share one entry.
 */
#include "platform/ui/WidgetIndex.h"

namespace erp::ui {

bool WidgetIndex::Add(QStringView name, QWidget* widget) {
  if (name.isEmpty() || !widget) return false;
  const QString key = name.toString().toLower();
  auto it = widgets_.find(key);
  // Only a living widget keeps its name; a dead entry is overwritten by the insert.
  if (it != widgets_.end() && it->widget) return false;
  widgets_.insert(key, Entry{name.toString(), widget});
  return true;
}

QWidget* WidgetIndex::Find(QStringView name) const {
  if (name.isEmpty()) return nullptr;
  auto it = widgets_.constFind(name.toString().toLower());
  return it == widgets_.constEnd() ? nullptr : it->widget.data();
}

QStringList WidgetIndex::Names() const {
  QStringList names;
  names.reserve(widgets_.size());
  for (const Entry& e : widgets_) names << e.name;
  return names;
}

WidgetIndex WidgetIndex::OfTree(QWidget* root) {
  WidgetIndex index;
  if (!root) return index;
  // Added first, so root wins over a child of the same name.
  index.Add(root->objectName(), root);
  for (QWidget* w : root->findChildren<QWidget*>()) index.Add(w->objectName(), w);
  return index;
}

}  // namespace erp::ui
