#pragma once
// The widgets of a form by name, filled while the form is built, so that the code that wires
// rules, checks and look-ups onto the form finds a widget by its name without searching the widget
// tree. Names are compared ignoring case; a widget destroyed since it was added is not found.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtCore/QStringView>

namespace erp::ui {

class WidgetIndex {
 public:
  // Adds `widget` under `name`. An empty name adds nothing; a name already taken keeps its first
  // widget and the call returns false.
  bool Add(QStringView name, QWidget* widget);

  // The widget named `name`; null when there is none (or it was destroyed).
  QWidget* Find(QStringView name) const;
  template <typename T>
  T* Find(QStringView name) const {
    return qobject_cast<T*>(Find(name));
  }
  bool Contains(QStringView name) const { return Find(name) != nullptr; }
  int Size() const { return static_cast<int>(widgets_.size()); }
  // The names, as added.
  QStringList Names() const;

  // Every widget under `root` (and root itself) that has an object name, by that name; the first
  // one met in the tree keeps a name used twice. For forms that were not built from data.
  static WidgetIndex OfTree(QWidget* root);

 private:
  struct Entry {
    QString name;
    QPointer<QWidget> widget;
  };
  QHash<QString, Entry> widgets_;  // by the name folded to lower case
};

}  // namespace erp::ui
