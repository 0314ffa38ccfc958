#pragma once

// The look-up code fields of the parameter editor: every member of LookupMembers() becomes one
// look-up field (platform/ui/LookupField.h) configured by the member's row, on the editor's own
// widgets, found by their names in the index the builder filled. The code edit keeps the binding
// the editor gave it; the field only installs its exit check and key handler on that binding.
// What the look-up field does not know of the editor (the row's values bound into the SQL, the
// variant lists, the account look-up by company, the staged row checks, the chained checks) is
// given here.
//
// What the data cannot say is left to named hooks (see LookupHookPoint and NamedLookupHooks()):
// the editor fills them by the member's edit name.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QtCore/QStringView>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "parameters/editor/LookupMembers.h"
#include "platform/db/Query.h"
#include "platform/ui/LookupField.h"
#include "platform/ui/WidgetIndex.h"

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

  // Installs every member's behaviour on the controls of that name in `controls` (the builder's
  // index). Members whose code edit is not there are not attached, but their exit checks still
  // run when another member chains them. Call once, after the controls were built and bound.
  void Attach(const ui::WidgetIndex& controls);
  // As above, with the controls found by name under the form (for forms not built by the
  // builder); a description label the design leaves unnamed is the one bound to the description.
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

  // What the member's exit check would refuse `code` with, read without showing a message or
  // changing the row: its own message (the code as %1, the description as %2); empty when the code
  // is accepted. A code that names no row is refused even where the check would merely leave the
  // description empty, in the member's not-found words or "Código %1 não cadastrado.". The values
  // of other columns the check binds are read from `valores` first, then from the row, so a set of
  // values not yet in the row (a file being imported) is checked as it would stand.
  QString Recusa(const LookupMember& member, const db::Value& code,
                 const std::map<QString, db::Value>* valores = nullptr);
  // Whether the table a column's declaration names (refTable, refKey) has a row of that code;
  // true when the declaration names none.
  bool ExisteNaTabela(QStringView coluna, const db::Value& code) const;
  // The refusal of a code that names no row, where the check has no words of its own.
  static QString CodigoNaoCadastrado(const db::Value& code);

  // The look-up field of a member (null before Attach).
  ui::LookupField* FieldOf(const LookupMember& member) const;
  // The controls found for a member (null when not on the form).
  QLineEdit* EditOf(const LookupMember& member) const;
  QToolButton* ButtonOf(const LookupMember& member) const;
  QLabel* LabelOf(const LookupMember& member) const;
  int AttachedCount() const { return attachedCount_; }

 private:
  struct Row {
    std::vector<QString> names;
    std::vector<db::Value> values;
    bool found = false;
    db::Value Get(QStringView name) const;
  };

  void Configure(ui::LookupField& field, const LookupMember& member);
  LookupHooks* HooksOf(const LookupMember& member);
  bool IsVariant(const LookupMember& member) const;

  db::Field* RowField(QStringView name) const;
  db::Value RowValue(QStringView name) const;
  void SetColumn(QStringView name, const db::Value& value);

  // Binds every :NAME of the statement: :CODE to the code, :EMPRESA_CONEXAO to the connection's
  // company, any other name to the row's column of that name (null read as 0).
  db::ParamList Bind(const QString& sql, const db::Value& code) const;
  Row ReadRow(const QString& sql, const db::Value& code) const;
  db::Value KeyLookupValue(const KeyLookup& key, const db::Value& code) const;
  bool ActivityPasses(const LookupMember& member, const db::Value& code);

  db::Value OpenSearch(const ui::SearchRequest& request) const;
  bool SearchMayOpen(const LookupMember& member);
  void StorePick(const LookupMember& member, db::Value picked);
  void FocusEdit(QStringView editName) const;
  void RunChained(const LookupMember& member);
  // The value the member's exit check needs first (`checkNeeds`) is null or 0: the exit check of
  // every kind and the check without effects refuse the code alike.
  bool FaltaOQueAChecagemPrecisa(const LookupMember& member) const;
  // The staged row check; true when the code was accepted.
  bool CheckRow(const LookupMember& member, const db::Value& code, bool afterOwnPick);
  // What a row check judges by, read without effects: the row read for the code (`lida` when the
  // member reads one), the description it shows and the first of its tests that the row fails.
  struct LinhaJulgada {
    Row row;
    bool lida = false;
    QString shown;
    const RowTest* falha = nullptr;
  };
  LinhaJulgada JulgaLinha(const LookupMember& member, const db::Value& code,
                          const db::Value& description, bool afterOwnPick) const;

  QWidget* form_;
  db::DataSource* source_;
  ui::WidgetIndex controls_;
  std::map<const LookupMember*, std::unique_ptr<ui::LookupField>> fields_;
  int attachedCount_ = 0;
  std::map<QString, LookupHooks> hooks_;
  // Values read before the row's own while a value is checked without being stored (Recusa).
  const std::map<QString, db::Value>* sobrepostos_ = nullptr;
};

}  // namespace erp::parameters
