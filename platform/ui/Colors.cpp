/*
 * Colours edit controls by state: button-face grey when disabled or read-only, the normal base
 * colour otherwise. The enable and read-only setters hand a widget with a FieldBinding over to
 * that binding; other widgets are changed first and then recoloured from their new state. The
 * chosen colour is also stored on the widget as a dynamic property, so it can be read back without
 * comparing palettes.
 */
#include "platform/ui/Colors.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/ui/FieldBinding.h"

namespace erp::ui {

namespace {

constexpr const char* kColourProperty = "erpEditColour";

// Colours come from the application palette, not the widget's own, because SetEditColour
// overwrites the widget's Base. Reading that back for Window after a grey phase would return grey
// again.
QColor ColourFor(const QWidget* widget, EditColour colour) {
  switch (colour) {
    case EditColour::Window:
      return QApplication::palette(widget).color(QPalette::Active, QPalette::Base);
    case EditColour::ButtonFace:
      return QApplication::palette(widget).color(QPalette::Active, QPalette::Button);
    case EditColour::Menu:
      return QApplication::palette("QMenu").color(QPalette::Active, QPalette::Window);
    case EditColour::White:
      return QColor(Qt::white);
  }
  return {};
}

// Controls whose background follows the colour rule (buttons, check boxes and labels do not).
bool TakesEditColour(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w);
}

void ApplyRuleColour(QWidget* w) {
  // Reads the current state, so callers must change enabled or read-only before calling this.
  const bool grey = !w->isEnabled() || IsReadOnlyControl(w);
  SetEditColour(w, grey ? EditColour::ButtonFace : EditColour::Window);
}

}  // namespace

void SetEditColour(QWidget* widget, EditColour colour) {
  if (!widget) return;
  QPalette p = widget->palette();
  const QColor c = ColourFor(widget, colour);
  // All three groups get the colour, so it stays the same when the window loses focus or the
  // control is disabled.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Base, c);
  }
  widget->setPalette(p);
  widget->setProperty(kColourProperty, static_cast<int>(colour));
}

EditColour EditColourOf(const QWidget* widget) {
  const QVariant v = widget ? widget->property(kColourProperty) : QVariant();
  // A null widget, or one never coloured here, reports Window.
  return v.isValid() ? static_cast<EditColour>(v.toInt()) : EditColour::Window;
}

bool IsReadOnlyControl(const QWidget* widget) {
  // The binding's answer wins over the widget's own flag. An unbound combo box falls through to
  // false, so it turns grey only when disabled.
  if (const auto* binding = FieldBinding::Of(widget)) return binding->IsReadOnly();
  if (const auto* e = qobject_cast<const QLineEdit*>(widget)) return e->isReadOnly();
  if (const auto* m = qobject_cast<const QPlainTextEdit*>(widget)) return m->isReadOnly();
  if (const auto* t = qobject_cast<const QTextEdit*>(widget)) return t->isReadOnly();
  if (const auto* s = qobject_cast<const QAbstractSpinBox*>(widget)) return s->isReadOnly();
  return false;
}

void SetEnabledWithColour(QWidget* widget, bool enabled) {
  if (!widget) return;
  if (auto* binding = FieldBinding::Of(widget)) {
    binding->SetEnabled(enabled);
    return;
  }
  widget->setEnabled(enabled);
  if (TakesEditColour(widget)) ApplyRuleColour(widget);
}

void SetReadOnlyWithColour(QWidget* widget, bool readOnly) {
  if (!widget) return;
  if (auto* binding = FieldBinding::Of(widget)) {
    binding->SetReadOnly(readOnly);
    return;
  }
  if (auto* e = qobject_cast<QLineEdit*>(widget)) e->setReadOnly(readOnly);
  if (auto* m = qobject_cast<QPlainTextEdit*>(widget)) m->setReadOnly(readOnly);
  if (auto* t = qobject_cast<QTextEdit*>(widget)) t->setReadOnly(readOnly);
  if (auto* s = qobject_cast<QAbstractSpinBox*>(widget)) s->setReadOnly(readOnly);
  if (TakesEditColour(widget)) ApplyRuleColour(widget);
}

void SetChildrenEnabled(QWidget* container, bool enabled) {
  if (!container) return;
  // Must precede the loop: Qt passes the state down to the children, and the colours depend on it.
  // A child disabled explicitly stays disabled, and grey, when the container is enabled again.
  container->setEnabled(enabled);
  for (QWidget* child : container->findChildren<QWidget*>()) {
    if (!TakesEditColour(child)) continue;
    // The line edit inside a combo box or spin box follows its owner.
    if (qobject_cast<QComboBox*>(child->parentWidget()) ||
        qobject_cast<QAbstractSpinBox*>(child->parentWidget())) {
      continue;
    }
    if (auto* binding = FieldBinding::Of(child)) {
      binding->ApplyColour();
    } else {
      ApplyRuleColour(child);
    }
  }
}

}  // namespace erp::ui
