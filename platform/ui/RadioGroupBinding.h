#pragma once
// A radio group bound to a column: a QGroupBox filled with one QRadioButton per item, each
// item standing for a stored value (numbers or texts, given as data). A value that matches no
// item selects none. A click writes the value at once; OnChange runs on every change of the
// selection, including the one caused by displaying a row.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <vector>

#include "platform/ui/FieldBinding.h"

namespace erp::ui {

class RadioGroupBinding : public FieldBinding {
  Q_OBJECT

 public:
  // columns: how many columns the buttons are laid out in (1 to 3 on the screens).
  RadioGroupBinding(QGroupBox* group, db::DataSource* source, const QString& fieldName,
                    const QStringList& items, std::vector<db::Value> values, int columns = 1);

  QGroupBox* Group() const { return static_cast<QGroupBox*>(Widget()); }
  // The selected item, -1 for none.
  int ItemIndex() const;
  // Selects an item from code and writes its value into the column (OnChange runs).
  void SetItemIndex(int index);
  QRadioButton* Button(int index) const;
  int Count() const { return static_cast<int>(values_.size()); }
  const db::Value& ValueAt(int index) const { return values_[static_cast<std::size_t>(index)]; }

 protected:
  void ShowValue(const db::Field* field) override;
  void StoreValue(db::Field& field) override;
  bool HasNativeReadOnly() const override { return false; }
  bool TakesEditColour() const override { return false; }

 private:
  void Select(int index);
  void Clicked(int index);
  QButtonGroup* buttons_;
  std::vector<db::Value> values_;
};

}  // namespace erp::ui
