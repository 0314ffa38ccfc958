/*
 * Keeps a check box and a database column in step, in both directions. Clicks and calls from code
 * both pass BeginUserChange before UpdateData, while ShowValue brings the field's value back to
 * the box.
 */
#include "platform/ui/CheckBoxBinding.h"

#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Formats.h"

namespace erp::ui {

CheckBoxBinding::CheckBoxBinding(QCheckBox* box, db::DataSource* source, const QString& fieldName,
                                 db::Value checkedValue, db::Value uncheckedValue)
    : FieldBinding(box, source, fieldName),
      checked_(std::move(checkedValue)),
      unchecked_(std::move(uncheckedValue)) {
  box->setTristate(false);
  // Qt emits clicked only for user action, not for setChecked, so the setChecked calls below do
  // not re-enter Clicked.
  connect(box, &QCheckBox::clicked, this, [this] { RunGuarded([this] { Clicked(); }); });
  Refresh();
}

void CheckBoxBinding::Clicked() {
  // Read before BeginUserChange, which may redraw the box from the field and lose the click.
  const bool wanted = Box()->isChecked();
  if (!BeginUserChange()) return;  // shows the field's state again
  Box()->setChecked(wanted);
  UpdateData();
  UserChanged();
}

void CheckBoxBinding::SetChecked(bool checked) {
  if (!BeginUserChange()) return;
  {
    LoadingScope quiet(*this);
    Box()->setChecked(checked);
  }
  UpdateData();
  ShownChanged();
}

void CheckBoxBinding::ShowValue(const db::Field* field) {
  const bool checked = field && SameStoredValue(field->AsValue(), checked_);
  if (checked == Box()->isChecked()) return;
  Box()->setChecked(checked);
  ShownChanged();
}

void CheckBoxBinding::StoreValue(db::Field& field) {
  field.SetValue(Box()->isChecked() ? checked_ : unchecked_);
}

}  // namespace erp::ui
