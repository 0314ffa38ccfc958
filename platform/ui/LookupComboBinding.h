#pragma once
// A look-up combo box: the list comes from a list query (a key column and a text column, or a
// text built per row), the bound column stores the key. A key that is not in the list shows
// nothing. Picking an item writes its key at once and runs OnCloseUp. The list is read again
// whenever the list query is opened, closed or refreshed.

#include <QComboBox>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/FieldBinding.h"

namespace erp::ui {

class LookupComboBinding : public FieldBinding {
  Q_OBJECT

 public:
  LookupComboBinding(QComboBox* combo, db::DataSource* source, const QString& fieldName,
                     db::Query* list, const QString& keyField, const QString& listField);
  ~LookupComboBinding() override;

  QComboBox* Combo() const { return static_cast<QComboBox*>(Widget()); }
  // The text of an item, built from the list query's current row (default: the list field).
  void SetListText(std::function<QString(db::Query&)> text);
  // Reads the list query's rows into the combo box (its position is kept).
  void Reload();
  // The key of the item shown (null when none).
  db::Value CurrentKey() const;
  // Selects the item of that key from code and writes the key into the column.
  void SetCurrentKey(const db::Value& key);
  int Count() const { return static_cast<int>(keys_.size()); }

  // The user picked an item (the close-up of the list), after the key was written.
  std::function<void()> OnCloseUp;

 protected:
  void ShowValue(const db::Field* field) override;
  void StoreValue(db::Field& field) override;
  bool HasNativeReadOnly() const override { return false; }

 private:
  class ListLink;
  int IndexOf(const db::Value& key) const;
  void Picked(int index);

  db::Query* list_;
  QString keyField_;
  QString listField_;
  std::function<QString(db::Query&)> listText_;
  std::vector<db::Value> keys_;
  std::unique_ptr<db::DataSource> listSource_;
  std::unique_ptr<ListLink> listLink_;
  bool reloading_ = false;
};

}  // namespace erp::ui
