#pragma once
// A check box bound to a column with stored checked and unchecked values (1/0, "1"/"0",
// "S"/"N", "P"/"B", ...). A null or any other value shows unchecked. A click writes the value into
// the field at once, so that a rule run by the click reads the new value from the column.
// OnChange runs on every change of the shown state, including the change caused by displaying a
// row (Loading() tells them apart).

#include <QCheckBox>

#include "platform/ui/FieldBinding.h"

namespace erp::ui {

class CheckBoxBinding : public FieldBinding {
  Q_OBJECT

 public:
  CheckBoxBinding(QCheckBox* box, db::DataSource* source, const QString& fieldName,
                  db::Value checkedValue = db::Value(1), db::Value uncheckedValue = db::Value(0));

  QCheckBox* Box() const { return static_cast<QCheckBox*>(Widget()); }
  const db::Value& CheckedValue() const { return checked_; }
  const db::Value& UncheckedValue() const { return unchecked_; }
  bool IsChecked() const { return Box()->isChecked(); }
  // Sets the state from code: writes the stored value into the column (a null becomes the
  // unchecked value) and runs OnChange, whether or not the shown state changed.
  void SetChecked(bool checked);

 protected:
  void ShowValue(const db::Field* field) override;
  void StoreValue(db::Field& field) override;
  bool HasNativeReadOnly() const override { return false; }
  bool TakesEditColour() const override { return false; }

 private:
  void Clicked();
  db::Value checked_;
  db::Value unchecked_;
};

}  // namespace erp::ui
