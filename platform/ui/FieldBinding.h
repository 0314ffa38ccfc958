#pragma once
// The base of the data-aware controls: a binding ties one plain Qt widget to one column (by name)
// of a DataSource. It shows the column's value, writes what the user changed back into the field
// (at once for clicks and picks, for typed text when the control is left or before a post),
// keeps the enabled/read-only state with its colour, and offers the hooks the screens attach
// their rules to. The binding is a child object of its widget and dies with it.
//
// Lifetime: a binding talks to its DataSource until it dies. A form that owns its data sources as
// members destroys its widgets first (ReleaseBindings in its destructor) or declares the widgets'
// owner after the data sources.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/db/Query.h"

class QKeyEvent;

namespace erp::ui {

class FieldBinding : public QObject, public db::DataLink {
  Q_OBJECT

 public:
  FieldBinding(QWidget* widget, db::DataSource* source, QString fieldName);
  ~FieldBinding() override;

  // The binding of a widget (or null).
  static FieldBinding* Of(const QWidget* widget);

  QWidget* Widget() const { return widget_; }
  db::DataSource* Source() const { return source_; }
  const QString& FieldName() const { return fieldName_; }
  // The bound field; null while the data set is closed or has no such column.
  db::Field* Field() const;
  db::Query* DataSet() const { return source_ ? source_->DataSet() : nullptr; }
  // Stops listening to the data source (the widget keeps what it shows).
  void Unbind();

  // Enabled and read-only, each with the colour rule (enabled edit: window colour; disabled or
  // read-only: button-face colour). A read-only field of the data set also makes the control
  // read-only, without changing its colour.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return widget_ && widget_->isEnabled(); }
  void SetReadOnly(bool readOnly);
  bool IsReadOnly() const;
  void ApplyColour();

  // True while the user has changed the control and the field does not have it yet.
  bool Modified() const { return modified_; }
  // True while the control is showing a value that comes from the data (a row being displayed,
  // a field set by code); rules that must act only on the user's changes test it.
  bool Loading() const { return loading_ > 0; }
  // Shows the field's value again, dropping what the user typed.
  void Refresh();
  // Leaving the control: writes the pending value into the field, then runs OnExit. Either may
  // throw (ConversionError for a bad value, SilentAbort from a check that already told the user).
  void RunExit();
  // Whether leaving the control runs RunExit (labels have no exit).
  virtual bool HasExitCheck() const { return true; }

  // The shown value changed, by the user or by displaying data (the "click" of check boxes and
  // radio groups, the "change" of edits). Fired after the field has the user's value.
  std::function<void()> OnChange;
  // Only the user's change (typing, clicking, picking), after the field has it.
  std::function<void()> OnUserChange;
  // The control got the focus.
  std::function<void()> OnEnter;
  // The exit check: runs when the focus is about to leave, after the pending value was written.
  // Throw SilentAbort (after a message) to keep the focus in the control.
  std::function<void()> OnExit;
  // A key pressed in the control; return true when handled (the control does not see it).
  std::function<bool(QKeyEvent&)> OnKeyDown;

  // DataLink.
  void RecordChanged(db::Field* field) override;
  void StateChanged() override;
  void UpdateData() override;

 protected:
  // Shows the value of the field; null when there is no data to show.
  virtual void ShowValue(const db::Field* field) = 0;
  // Writes the control's value into the field (the data set is editing). May throw.
  virtual void StoreValue(db::Field& field) = 0;
  // What the exit writes; by default the pending value, when there is one.
  virtual void CommitOnExit() { UpdateData(); }
  // Whether a change of that field concerns this control (by default: its own field).
  virtual bool Watches(const db::Field* field) const;
  // Whether the control has a read-only mode of its own; otherwise clicks and keys are refused.
  virtual void ApplyReadOnly(bool readOnly);
  // False for controls without a read-only mode (check boxes, radio groups, combo boxes): while
  // read-only, the binding swallows their clicks and selection keys.
  virtual bool HasNativeReadOnly() const { return true; }
  virtual bool TakesEditColour() const { return true; }
  virtual void FocusEntered() {}
  virtual void FocusLeft() {}

  // Subclasses call this when the user starts changing the control: puts the data set into edit
  // state (AutoEdit). False, with the field's value shown again, when it cannot be edited.
  bool BeginUserChange();
  // Subclasses call this once the user's change is complete (and, for clicks, written).
  void UserChanged();
  // Subclasses call this when the shown value changed because of the data.
  void ShownChanged();
  void SetModified(bool m) { modified_ = m; }
  // Events of further widgets (the buttons of a radio group) reach the binding's filter too.
  void Watch(QWidget* child);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // Shows the field and clears the modified mark.
  void Display();
  class LoadingScope {
   public:
    explicit LoadingScope(FieldBinding& b) : b_(b) { ++b_.loading_; }
    ~LoadingScope() { --b_.loading_; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

   private:
    FieldBinding& b_;
  };

 private:
  void UpdateReadOnlyState();

  QPointer<QWidget> widget_;
  db::DataSource* source_;
  QString fieldName_;
  bool readOnly_ = false;
  bool effectiveReadOnly_ = false;
  bool modified_ = false;
  bool writing_ = false;
  bool beginning_ = false;
  bool away_ = false;  // the focus went to another window and comes back here
  int loading_ = 0;
};

// Deletes every binding under root (root included) and detaches every property grid from its data
// source, so that none outlives its data source. A form calls it first in its destructor.
void ReleaseBindings(QWidget* root);

}  // namespace erp::ui
