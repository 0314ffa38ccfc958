#pragma once
// The colour rule of data controls: an enabled, editable control has the window colour; a
// disabled or read-only one has the button-face colour. A few rules ask for the menu colour or
// plain white instead.

#include <QWidget>

namespace erp::ui {

enum class EditColour { Window, ButtonFace, Menu, White };

// Paints the editing background (QPalette::Base, in every colour group) of a control.
void SetEditColour(QWidget* widget, EditColour colour);
// The colour last given to the control by SetEditColour (Window when it was never set).
EditColour EditColourOf(const QWidget* widget);

// Enables or disables the control and gives it the colour of the rule. A read-only control keeps
// the button-face colour when enabled.
void SetEnabledWithColour(QWidget* widget, bool enabled);
// Makes the control read-only (edits, memos, spin boxes) and gives it the colour of the rule.
void SetReadOnlyWithColour(QWidget* widget, bool readOnly);
// Whether the control is read-only (the flag of edits, memos and spin boxes, or of its binding).
bool IsReadOnlyControl(const QWidget* widget);

// Group boxes and panels: enables or disables the container and every control in it, each control
// coloured by the rule. Qt greys the children of a disabled container by itself; this also gives
// the edits inside the button-face colour, as the rule wants.
void SetChildrenEnabled(QWidget* container, bool enabled);

}  // namespace erp::ui
