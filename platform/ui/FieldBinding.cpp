/*
 * Ties one widget to one field of a data source and decides when values pass between them. A
 * change by the user goes through BeginUserChange, which puts the data set into editing and sets
 * modified_; UpdateData later stores the value through the subclass and shows the field again.
 * Changes in the data arrive at RecordChanged and end in Display, which discards unsaved input.
 * The flags beginning_ and writing_ mark the calls this binding makes itself, so that the
 * notifications they cause do not overwrite the user's input.
 */
#include "platform/ui/FieldBinding.h"

#include <QEvent>
#include <QKeyEvent>

#include "platform/ui/Colors.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::ui {

FieldBinding::FieldBinding(QWidget* widget, db::DataSource* source, QString fieldName)
    : QObject(widget), widget_(widget), source_(source), fieldName_(std::move(fieldName)) {
  setObjectName(QStringLiteral("binding"));
  InstallExitCheckFilter();
  if (widget_) widget_->installEventFilter(this);
  if (source_) source_->AddLink(this);
  // The subclass is not built yet: the first display is run by the subclass's constructor
  // through Refresh().
}

FieldBinding::~FieldBinding() {
  Unbind();
}

FieldBinding* FieldBinding::Of(const QWidget* widget) {
  if (!widget) return nullptr;
  // A binding is a direct child of its widget, so a container does not return the binding of a
  // control inside it.
  return widget->findChild<FieldBinding*>(QString(), Qt::FindDirectChildrenOnly);
}

void FieldBinding::Unbind() {
  if (source_) source_->RemoveLink(this);
  // Cleared so that the destructor can call Unbind again after an explicit call without removing
  // the link twice.
  source_ = nullptr;
}

db::Field* FieldBinding::Field() const {
  db::Query* q = DataSet();
  if (!q || !q->Active()) return nullptr;
  return q->FindField(fieldName_);
}

bool FieldBinding::Watches(const db::Field* field) const {
  return field == Field();
}

void FieldBinding::SetEnabled(bool enabled) {
  if (!widget_) return;
  widget_->setEnabled(enabled);
  ApplyColour();
}

void FieldBinding::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  UpdateReadOnlyState();
  ApplyColour();
}

bool FieldBinding::IsReadOnly() const {
  return effectiveReadOnly_;
}

void FieldBinding::ApplyColour() {
  if (!widget_ || !TakesEditColour()) return;
  // Only the control's own switch counts here. A field that is itself read-only blocks changes but
  // leaves the window colour.
  const bool grey = !widget_->isEnabled() || readOnly_;
  SetEditColour(widget_, grey ? EditColour::ButtonFace : EditColour::Window);
}

void FieldBinding::UpdateReadOnlyState() {
  const db::Field* f = Field();
  const bool ro = readOnly_ || (f && f->ReadOnly());
  // ApplyReadOnly runs only when the combined state of control and field really changes, so
  // subclasses see transitions and not repeats.
  if (ro == effectiveReadOnly_) return;
  effectiveReadOnly_ = ro;
  ApplyReadOnly(ro);
}

void FieldBinding::ApplyReadOnly(bool) {}

void FieldBinding::Display() {
  // While this scope lives Loading() is true, and BeginUserChange ignores signals the widget emits
  // because of ShowValue.
  LoadingScope loading(*this);
  modified_ = false;
  ShowValue(Field());
}

void FieldBinding::Refresh() {
  UpdateReadOnlyState();
  Display();
}

void FieldBinding::RecordChanged(db::Field* field) {
  // UpdateData shows the field itself once StoreValue has returned. A null field, below, stands
  // for a change of the whole record, which may also alter the read-only state.
  if (writing_) return;
  if (field && !Watches(field)) return;
  if (beginning_) return;  // the edit that the user's typing started (an empty set inserts a row)
  if (!field) UpdateReadOnlyState();
  Display();
}

void FieldBinding::StateChanged() {
  UpdateReadOnlyState();
}

void FieldBinding::UpdateData() {
  if (!modified_) return;
  db::Field* f = Field();
  // With no active data set or no such field there is nowhere to store the input, so it is no
  // longer pending.
  if (!f) {
    modified_ = false;
    return;
  }
  beginning_ = true;
  bool editing = false;
  try {
    editing = source_ && source_->BeginEditing();
  } catch (...) {
    beginning_ = false;
    throw;
  }
  beginning_ = false;
  // The data set did not go into editing: the input is dropped and the field's value comes back.
  if (!editing) {
    Display();
    return;
  }
  writing_ = true;
  try {
    // If the conversion throws, modified_ stays true and Display is not reached, so the text
    // remains for correction and the next UpdateData tries again.
    StoreValue(*f);
  } catch (...) {
    writing_ = false;
    throw;
  }
  writing_ = false;
  modified_ = false;
  // The field may have normalised the value (empty text stored as null, a number's format).
  Display();
}

void FieldBinding::RunExit() {
  // Runs first so that OnExit works with the stored value; when it throws, OnExit does not run.
  CommitOnExit();
  if (OnExit) OnExit();
}

bool FieldBinding::BeginUserChange() {
  if (Loading()) return false;
  // The widget may already show the user's change, so each refusal from here on calls Display to
  // put the field's value back.
  if (effectiveReadOnly_ || !Field()) {
    Display();
    return false;
  }
  beginning_ = true;
  bool ok = false;
  try {
    ok = source_ && source_->BeginEditing();
  } catch (...) {
    beginning_ = false;
    Display();
    throw;
  }
  beginning_ = false;
  if (!ok) {
    Display();
    return false;
  }
  // Set only after editing has begun, because Display clears it on the refusal paths.
  modified_ = true;
  return true;
}

void FieldBinding::UserChanged() {
  // The user hook runs before the general one; values loaded from the data reach OnChange alone,
  // through ShownChanged.
  if (OnUserChange) OnUserChange();
  if (OnChange) OnChange();
}

void FieldBinding::ShownChanged() {
  if (OnChange) OnChange();
}

void FieldBinding::Watch(QWidget* child) {
  // Events of a watched child get the read-only blocking and OnKeyDown, but its focus changes do
  // not count as entering or leaving the control.
  if (child) child->installEventFilter(this);
}

bool FieldBinding::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      // Coming back from another window (a message box, the search dialog) is not entering;
      // the first focus of a window that opens is.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // A message box takes the focus with the active-window reason and sets away_, so the return
      // is recognised. A newly opened window gives the same reason with away_ still false, and
      // that counts as entering.
      const bool comingBack =
          away_ && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
      if (watched == widget_) away_ = false;
      if (watched == widget_ && !RestoringFocus() && !comingBack) {
        FocusEntered();
        if (OnEnter) RunGuarded(OnEnter);
      }
      break;
    }
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (watched != widget_) break;
      away_ = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
      // Losing the focus to a popup or another window is not leaving, so the text stays in edit
      // format.
      if (!away_) FocusLeft();
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      // Widgets without a read-only mode of their own are kept unchanged by swallowing mouse and
      // wheel events before they arrive.
      if (effectiveReadOnly_ && !HasNativeReadOnly()) return true;
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (effectiveReadOnly_ && !HasNativeReadOnly()) {
        // These keys could change the value or open a list. Tab and Enter are not among them, so
        // the control can still be left by keyboard.
        switch (key->key()) {
          case Qt::Key_Space:
          case Qt::Key_Select:
          case Qt::Key_Up:
          case Qt::Key_Down:
          case Qt::Key_Left:
          case Qt::Key_Right:
          case Qt::Key_PageUp:
          case Qt::Key_PageDown:
          case Qt::Key_Home:
          case Qt::Key_End:
          case Qt::Key_F4:
            return true;
          default:
            break;
        }
      }
      if (OnKeyDown) {
        bool handled = false;
        RunGuarded([&] { handled = OnKeyDown(*key); });
        if (handled) return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void ReleaseBindings(QWidget* root) {
  if (!root) return;
  // findChildren returns a separate list, so deleting while looping does not disturb it. Each
  // destructor removes the link to the data source; property grid models stay alive and only lose
  // their source.
  for (FieldBinding* b : root->findChildren<FieldBinding*>()) delete b;
  for (PropertyGridModel* m : root->findChildren<PropertyGridModel*>()) m->SetDataSource(nullptr);
}

}  // namespace erp::ui
