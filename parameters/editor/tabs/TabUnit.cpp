/*
 * Gives the editor's tabs their common access to its controls, its rules and the row in MainTable.
 * Column looks the field up afresh on each call, and Number and ClearWhileEditing build on it, so
 * a closed table gives null or 0.
 */
#include "parameters/editor/tabs/TabUnit.h"

#include <QTabWidget>

#include "parameters/editor/DataRules.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/CheckBoxBinding.h"

namespace erp::parameters::tabs {

TabUnit::TabUnit(TF_ParametrosVendaDetalhe& e, DataRules& rules, const char* page)
    : editor(e), rules_(rules), pageName_(QString::fromLatin1(page)) {
  page_ = FindWidget(page);
  // A page that is not found is only recorded, so Page() can return null.
  if (!page_) missing_ << pageName_;
}

QWidget* TabUnit::FindWidget(const char* name) const {
  return editor.Controle(QString::fromLatin1(name));
}

void TabUnit::Follow(const char* name, const QStringList& columns, std::function<void()> rule) {
  rules_.Follow(QString::fromLatin1(name), columns, std::move(rule));
}

erp::db::Field* TabUnit::Column(const char* name) const {
  erp::db::Query* row = editor.MainTable;
  if (!row || !row->Active()) return nullptr;
  return row->FindField(QString::fromLatin1(name));
}

double TabUnit::Number(const char* name) const {
  const erp::db::Field* f = Column(name);
  // A result of 0 can also mean a closed table or an absent column; Column tells these apart.
  return f ? f->AsFloat() : 0;
}

bool TabUnit::Inserting() const {
  return editor.MainTable && editor.MainTable->State() == erp::db::DataSetState::Insert;
}

bool TabUnit::Editing() const {
  return editor.MainTable && editor.MainTable->IsEditing();
}

void TabUnit::ClearWhileEditing(const char* name) const {
  if (!Editing()) return;
  if (erp::db::Field* f = Column(name); f && !f->IsNull()) f->Clear();
}

void TabUnit::FrontPage(QWidget* page) {
  if (!page) return;
  for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
    // QTabWidget keeps its pages inside an internal stack, so the direct parent is not the tab
    // widget. The walk stops at the nearest one holding this page, leaving outer ones untouched.
    if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->indexOf(page) >= 0) {
      tabs->setCurrentWidget(page);
      return;
    }
  }
}

void TabUnit::StoreNullAsUnchecked(QWidget* box) {
  auto* binding = qobject_cast<erp::ui::CheckBoxBinding*>(erp::ui::FieldBinding::Of(box));
  if (!binding) return;
  const erp::db::Field* f = binding->Field();
  if (f && f->IsNull()) binding->SetChecked(false);
}

}  // namespace erp::parameters::tabs
