/*
 * Fills a combo box from the rows of a list query and keeps one key per item in keys_, in the same
 * order, so an item's index links the text shown with the value stored. Reload rebuilds texts and
 * keys together; ShowValue turns the column's value into an index, and StoreValue turns the
 * current index back into a key.
 */
#include "platform/ui/LookupComboBinding.h"

#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Formats.h"
#include "platform/ui/ListCombo.h"

namespace erp::ui {

class LookupComboBinding::ListLink : public db::DataLink {
 public:
  explicit ListLink(LookupComboBinding& owner) : owner_(owner) {}
  void RecordChanged(db::Field* field) override {
    // Reload moves through the query itself, so notices that arrive while it runs are ignored;
    // otherwise it would call itself. A change of a single field does not reload the list.
    if (!field && !owner_.reloading_) owner_.Reload();
  }

 private:
  LookupComboBinding& owner_;
};

LookupComboBinding::LookupComboBinding(QComboBox* combo, db::DataSource* source,
                                       const QString& fieldName, db::Query* list,
                                       const QString& keyField, const QString& listField)
    : FieldBinding(combo, source, fieldName),
      list_(list),
      keyField_(keyField),
      listField_(listField) {
  combo->setEditable(false);
  connect(combo, qOverload<int>(&QComboBox::activated), this,
          [this](int index) { RunGuarded([this, index] { Picked(index); }); });
  if (list_) {
    listLink_ = std::make_unique<ListLink>(*this);
    listSource_ = std::make_unique<db::DataSource>(list_);
    listSource_->AddLink(listLink_.get());
  }
  Reload();
}

LookupComboBinding::~LookupComboBinding() {
  // listLink_ is declared after listSource_ and so is destroyed first; unlinking here keeps the
  // source from holding a dead pointer.
  if (listSource_) listSource_->RemoveLink(listLink_.get());
}

void LookupComboBinding::SetListText(std::function<QString(db::Query&)> text) {
  listText_ = std::move(text);
  Reload();
}

void LookupComboBinding::Reload() {
  reloading_ = true;
  keys_.clear();
  QStringList texts;
  if (list_ && list_->Active()) {
    const int recNo = list_->RecNo();
    list_->DisableControls();
    try {
      db::Field* key = list_->FindField(keyField_);
      db::Field* text = list_->FindField(listField_);
      for (list_->First(); !list_->Eof(); list_->Next()) {
        keys_.push_back(key ? key->AsValue() : db::Value());
        texts << (listText_ ? listText_(*list_) : text ? text->AsString() : QString());
      }
      if (recNo > 0) list_->SetRecNo(recNo);
    } catch (...) {
      list_->EnableControls();
      reloading_ = false;
      throw;
    }
    list_->EnableControls();
  }
  {
    LoadingScope quiet(*this);
    FillListCombo(*Combo(), texts);
  }
  reloading_ = false;
  Refresh();
}

// The first match wins: with keys 10, 20, 20 the value "20" gives 1. A null key matches nothing
// and gives -1, which the combo takes as no selection.
int LookupComboBinding::IndexOf(const db::Value& key) const {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (SameStoredValue(key, keys_[i])) return static_cast<int>(i);
  }
  return -1;
}

db::Value LookupComboBinding::CurrentKey() const {
  const int i = Combo()->currentIndex();
  return i >= 0 && i < Count() ? keys_[static_cast<std::size_t>(i)] : db::Value();
}

void LookupComboBinding::Picked(int index) {
  if (!BeginUserChange()) return;
  Combo()->setCurrentIndex(index);
  UpdateData();
  UserChanged();
  if (OnCloseUp) OnCloseUp();
}

void LookupComboBinding::SetCurrentKey(const db::Value& key) {
  if (!BeginUserChange()) return;
  {
    // A key the list lacks selects nothing, and CurrentKey is then null.
    LoadingScope quiet(*this);
    Combo()->setCurrentIndex(IndexOf(key));
  }
  UpdateData();
  ShownChanged();
}

void LookupComboBinding::ShowValue(const db::Field* field) {
  const int index = field ? IndexOf(field->AsValue()) : -1;
  if (index == Combo()->currentIndex()) return;
  Combo()->setCurrentIndex(index);
  ShownChanged();
}

void LookupComboBinding::StoreValue(db::Field& field) {
  field.SetValue(CurrentKey());
}

}  // namespace erp::ui
