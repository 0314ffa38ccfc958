#pragma once

// The one engine behind every look-up code field of the parameter editor. It reads the members
// of LookupMembers() as data and gives each its three events: F3 in the code edit, a click on the
// search button and the exit check of the edit. The widgets are the editor's own (found by their
// names under the editor form); the code edit keeps the binding the editor gave it, and the
// engine only installs its exit check and key handler on that binding.
//
// What the data cannot say is left to named hooks (see LookupHookPoint and NamedLookupHooks()):
// the editor fills them by the member's edit name.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QtCore/QStringView>

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "parameters/editor/LookupMembers.h"
#include "platform/db/Query.h"

namespace erp::ui {
class FieldBinding;
}

namespace erp::parameters {

// Where an editor routine joins a member's behaviour.
enum class LookupHookPoint : std::uint8_t {
  BeforeSearch,  // runs before the list opens; throw SilentAbort to stop the search
  BeforeCheck,   // runs before a non-empty code is checked; may throw SilentAbort
  AfterCheck,    // runs after a check that accepted the code (argument: the code was empty)
  StorePick,     // turns the value picked in the list into the value stored in the code column
  ActivityGate,  // false skips the member's activity test for this code
};

// One hook the editor has to provide, by member and point, with what it does.
struct NamedLookupHook {
  QStringView edit;
  LookupHookPoint point;
  QStringView routine;
};
std::span<const NamedLookupHook> NamedLookupHooks();

// The hooks of one member; empty functions are skipped.
struct LookupHooks {
  std::function<void()> beforeSearch;
  std::function<void()> beforeCheck;
  std::function<void(bool codeWasEmpty)> afterCheck;
  std::function<db::Value(const db::Value& picked)> storePick;
  std::function<bool(const db::Value& code)> activityGate;
};

class LookupEngine {
 public:
  // mainSource is the data source of the edited parameter row (the browse screen's MainTable).
  LookupEngine(QWidget* editorForm, db::DataSource* mainSource);
  ~LookupEngine();
  LookupEngine(const LookupEngine&) = delete;
  LookupEngine& operator=(const LookupEngine&) = delete;

  // Finds the controls of every member under the form and installs the member's behaviour.
  // Members whose code edit is not on the form are skipped. Call once, after the form's
  // controls were built and bound.
  void Attach();
  // The "last accepted" codes of the members that skip a repeated code are module-wide; they are
  // forgotten whenever a row is loaded into an editor, so that a code typed again in another row
  // is stored there too.
  static void ResetLastAccepted();

  // Whether a member's second list (and check) applies: the editor's state decides
  // (unified chart of accounts, chamber addressing, the user's regions). Without a function, only
  // RowWithoutCompany is answered (from the row); the others read as false.
  std::function<bool(SearchVariant)> VariantActive;

  // The hooks of the member whose code edit is `edit`.
  LookupHooks& Hooks(const QString& edit);

  // The three events, callable by the editor (and by the save, through the exit check).
  // Search: a click on the button (guarded members: nothing while it is disabled).
  void Search(const LookupMember& member);
  // The exit check of the member. Throws SilentAbort when leaving the edit is refused.
  void CheckExit(const LookupMember& member, bool afterOwnPick = false);

  // The controls found for a member (null when not on the form).
  QLineEdit* EditOf(const LookupMember& member) const;
  QToolButton* ButtonOf(const LookupMember& member) const;
  QLabel* LabelOf(const LookupMember& member) const;
  int AttachedCount() const { return static_cast<int>(attached_.size()); }

 private:
  struct Attached {
    const LookupMember* member = nullptr;
    QPointer<QLineEdit> edit;
    QPointer<QLineEdit> sharedEdit;
    QPointer<QToolButton> button;
    QPointer<QLabel> label;
    std::vector<QPointer<QLabel>> otherLabels;
    QMetaObject::Connection click;
  };
  struct Row {
    std::vector<QString> names;
    std::vector<db::Value> values;
    bool found = false;
    db::Value Get(QStringView name) const;
  };

  const Attached* Find(const LookupMember& member) const;
  void Wire(Attached& a);
  void Unwire(Attached& a);
  bool KeyDown(const LookupMember& member, QWidget* edit, int key, int modifiers);
  bool IsVariant(const LookupMember& member) const;

  db::Field* FieldOf(QStringView name) const;
  db::Value RowValue(QStringView name) const;
  void SetColumn(QStringView name, const db::Value& value);
  void ClearColumns(const LookupMember& member, QStringView names);
  void SetDescription(const LookupMember& member, const db::Value& value);

  db::Value CodeValue(const LookupMember& member) const;
  QString CodeText(const LookupMember& member) const;
  bool CodeIsEmpty(const LookupMember& member) const;

  // Binds every :NAME of the statement: :CODE to the code, :EMPRESA_CONEXAO to the connection's
  // company, any other name to the row's column of that name (null read as 0).
  db::ParamList Bind(const QString& sql, const db::Value& code) const;
  Row ReadRow(const QString& sql, const db::Value& code) const;
  db::Value KeyLookupValue(const LookupMember& member, const KeyLookup& key,
                           const db::Value& code) const;
  bool ActivityPasses(const LookupMember& member, const db::Value& code);

  void Show(const LookupMember& member, const LookupMessage& message, const QString& typed,
            const QString& description) const;
  void ShowRole(const LookupMember& member, MessageRole role, const QString& typed,
                const QString& description) const;
  void FocusEdit(QStringView editName) const;
  void RunChained(const LookupMember& member);
  // The staged row check; true when the code was accepted.
  bool CheckRow(const LookupMember& member, const db::Value& code, bool afterOwnPick);

  QWidget* form_;
  db::DataSource* source_;
  std::vector<Attached> attached_;
  std::map<QString, LookupHooks> hooks_;
};

}  // namespace erp::parameters
