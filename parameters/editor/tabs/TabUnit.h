#pragma once

// One tab of the parameter editor: the tab's controls, found once by their design names into
// typed members, its rules (declared with the columns they follow), the steps of the editor's
// show and save that belong to it, and what it does when its page is shown. The editor keeps the
// order of the steps; each step is a routine of the tab it belongs to.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class TF_ParametrosVendaDetalhe;

namespace erp::db {
class Field;
}
namespace erp::parameters {
class DataRules;
}

namespace erp::parameters::tabs {

class TabUnit {
 public:
  TabUnit(TF_ParametrosVendaDetalhe& editor, DataRules& rules, const char* page);
  virtual ~TabUnit() = default;
  TabUnit(const TabUnit&) = delete;
  TabUnit& operator=(const TabUnit&) = delete;

  // The tab's page (a page of PageControl1).
  QWidget* Page() const { return page_; }
  const QString& PageName() const { return pageName_; }
  // Names the tab looked for and did not find (empty when the editor has every control).
  const QStringList& MissingControls() const { return missing_; }

  // The user brought the tab's page to the front.
  virtual void PageShown() {}

 protected:
  // Finds the control into its typed member; a missing or differently typed control is noted.
  template <class T>
  void Find(T*& member, const char* name) {
    member = qobject_cast<T*>(FindWidget(name));
    if (!member) missing_ << QString::fromLatin1(name);
  }
  // Declares a rule that follows `columns` (see DataRules).
  void Follow(const char* name, const QStringList& columns, std::function<void()> rule);

  // The parameter row's column (null when the row or the column is missing).
  erp::db::Field* Column(const char* name) const;
  // The column as a number (null reads as 0).
  double Number(const char* name) const;
  // The row is being inserted / being edited or inserted.
  bool Inserting() const;
  bool Editing() const;
  // Empties the column while the row is being edited.
  void ClearWhileEditing(const char* name) const;
  // Brings the page to the front of its own page control only (the tab in front stays).
  static void FrontPage(QWidget* page);
  // A check box bound to a column that was never set stores "off"; 0 and 1 stay as they are.
  static void StoreNullAsUnchecked(QWidget* box);

  TF_ParametrosVendaDetalhe& editor;

 private:
  QWidget* FindWidget(const char* name) const;

  DataRules& rules_;
  QString pageName_;
  QWidget* page_ = nullptr;
  QStringList missing_;
};

}  // namespace erp::parameters::tabs

// A member found by its own name: FIND_CONTROL(DBEdit4) looks for "DBEdit4".
#define FIND_CONTROL(member) Find(member, #member)
