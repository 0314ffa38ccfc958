/*
 * Binds a group of radio buttons to one field, with each button's id serving as the index of its
 * stored value. ShowValue turns the field's value into a checked button, and StoreValue turns the
 * checked button into a value. Clicks and selections by code both pass BeginUserChange before
 * anything is selected.
 */
#include "platform/ui/RadioGroupBinding.h"

#include <QGridLayout>

#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Formats.h"

namespace erp::ui {

RadioGroupBinding::RadioGroupBinding(QGroupBox* group, db::DataSource* source,
                                     const QString& fieldName, const QStringList& items,
                                     std::vector<db::Value> values, int columns)
    : FieldBinding(group, source, fieldName),
      buttons_(new QButtonGroup(this)),
      values_(std::move(values)) {
  // Gives every button a value, so StoreValue can index by button id. Missing values become
  // default ones and surplus ones are dropped.
  values_.resize(static_cast<std::size_t>(items.size()));
  auto* layout = qobject_cast<QGridLayout*>(group->layout());
  if (!layout) {
    // A widget holds one layout at a time, so the old one must go before the grid is installed.
    delete group->layout();
    layout = new QGridLayout(group);
  }
  columns = std::max(1, columns);
  // Rounds up: 5 items in 2 columns give 3 rows, with items 0 to 2 in the first column and 3 to 4
  // in the second.
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], group);
    button->setObjectName(group->objectName() + QStringLiteral("_item%1").arg(i));
    buttons_->addButton(button, i);
    // Filled column by column, as the classic radio groups do.
    layout->addWidget(button, i % rows, i / rows);
    Watch(button);
  }
  // idClicked is not emitted by setChecked, so selections made through Select do not come back
  // here.
  connect(buttons_, &QButtonGroup::idClicked, this,
          [this](int id) { RunGuarded([this, id] { Clicked(id); }); });
  Refresh();
}

QRadioButton* RadioGroupBinding::Button(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroupBinding::ItemIndex() const {
  return buttons_->checkedId();
}

void RadioGroupBinding::Select(int index) {
  if (index < 0) {
    // An exclusive group cannot uncheck its last button: switch exclusivity off for a moment.
    buttons_->setExclusive(false);
    for (auto* b : buttons_->buttons()) b->setChecked(false);
    buttons_->setExclusive(true);
    return;
  }
  if (auto* b = buttons_->button(index)) b->setChecked(true);
}

void RadioGroupBinding::Clicked(int index) {
  if (!BeginUserChange()) return;  // shows the field's selection again
  Select(index);
  UpdateData();
  UserChanged();
}

void RadioGroupBinding::SetItemIndex(int index) {
  if (!BeginUserChange()) return;
  {
    LoadingScope quiet(*this);
    Select(index);
  }
  UpdateData();
  ShownChanged();
}

void RadioGroupBinding::ShowValue(const db::Field* field) {
  // Stays -1 without a field or a matching value, which clears all buttons. Among equal stored
  // values the first wins.
  int index = -1;
  if (field) {
    const db::Value v = field->AsValue();
    for (std::size_t i = 0; i < values_.size(); ++i) {
      if (SameStoredValue(v, values_[i])) {
        index = static_cast<int>(i);
        break;
      }
    }
  }
  if (index == ItemIndex()) return;
  Select(index);
  ShownChanged();
}

void RadioGroupBinding::StoreValue(db::Field& field) {
  const int index = ItemIndex();
  // With no button checked, a default-constructed value is stored.
  field.SetValue(index < 0 ? db::Value() : values_[static_cast<std::size_t>(index)]);
}

}  // namespace erp::ui
