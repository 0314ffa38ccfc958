#pragma once
// K10: the look-up code field: a code edit bound to a code column, a search button beside it and a
// label bound to a description column, configured by one row of data. Leaving the edit checks the
// code by its exit kind; the button (and F3 in the edit) opens the search list, stores the code
// picked and runs the exit check at once.

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

#include "platform/db/Query.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/LabelBinding.h"
#include "platform/ui/MessageService.h"

namespace erp::ui {

enum class LookupExitKind {
  Describe,                 // look the code up, store the description (null when not found)
  DescribeKeepWhenEmpty,    // a null code changes nothing; otherwise Describe
  DescribeClearWhenEmpty,   // an empty code clears the description; otherwise Describe
  RejectMissing,            // a code not found: message, clear, the focus stays
  RejectMissingOrInactive,  // as RejectMissing, then the activity test
  WarnOnly,                 // a code not found: message, the user may leave
  Custom,                   // the member's own check (LookupField::CustomCheck)
};

struct LookupMessage {
  QString text;  // "%1" stands for the code
  MessageKind kind = MessageKind::Warning;
  QString caption;
};

// One row of the member tables.
struct LookupFieldConfig {
  QString codeColumn;
  QString descriptionColumn;  // may be empty (no label)
  // Key look-up: SELECT <lookupColumn> FROM <lookupTable> WHERE <lookupKey> = :code
  // [AND <lookupCondition>]; the table, columns and condition are the program's own constants,
  // the code is bound.
  QString lookupTable;
  QString lookupColumn;
  QString lookupKey;
  QString lookupCondition;
  bool codeAsText = false;  // the code is bound as text
  // Search list, handed to the search dialog with its Open arguments.
  QString searchSql;
  int resultColumn = 1;
  int defaultColumn = 2;
  int searchOperator = 1;  // 1 "Iniciado", 2 "Finalizado", 3 "Contendo"
  LookupExitKind exitKind = LookupExitKind::Describe;
  bool guarded = true;       // F3 does nothing while the button is disabled
  bool clearsCode = false;   // a rejected code is cleared too
  bool zeroIsEmpty = false;  // the code 0 counts as empty
  LookupMessage missingMessage;
  LookupMessage inactiveMessage;
};

// What the search dialog is asked.
struct SearchRequest {
  QString sql;
  db::ParamList params;
  int resultColumn = 1;
  int defaultColumn = 2;
  int searchOperator = 1;
};
// Opens the search list; returns the value of the row the user confirmed, or null.
using SearchFunction = std::function<db::Value(const SearchRequest&)>;

class LookupField : public QObject {
  Q_OBJECT

 public:
  // label may be null (members without a description label).
  LookupField(QLineEdit* codeEdit, QToolButton* button, QLabel* label, db::DataSource* source,
              LookupFieldConfig config);

  const LookupFieldConfig& Config() const { return config_; }
  EditBinding& Code() { return *code_; }
  QLineEdit* CodeEdit() const { return code_->Edit(); }
  QToolButton* Button() const { return button_; }
  QLabel* Label() const { return label_; }

  // The search dialog (set by the form).
  void SetSearch(SearchFunction search) { search_ = std::move(search); }
  // Parameters of the search list (the row's company, ...).
  std::function<db::ParamList()> SearchParams;
  // Replaces the default key look-up (returns the description, or null when not found).
  std::function<db::Value(const db::Value& code)> KeyLookup;
  // The activity test of RejectMissingOrInactive: true when the code found is active.
  std::function<bool(const db::Value& code)> IsActive;
  // The whole exit check of Custom members.
  std::function<void(LookupField&)> CustomCheck;

  // The button's click: (guarded: nothing while disabled) focus the edit, open the search list,
  // store the pick and run the exit check. Throws what the check throws.
  void Search();
  // The exit check of the member's kind. Throws SilentAbort when the exit is refused.
  void CheckExit();
  // The code (the column's value) and whether it counts as empty.
  db::Value CodeValue() const;
  bool CodeIsEmpty() const;
  // Runs the key look-up for a code.
  db::Value Lookup(const db::Value& code) const;
  // Writes the description column (no-op without one).
  void SetDescription(const db::Value& description);
  // The edit, the button and the label enabled or disabled together (with the colour rule).
  void SetEnabled(bool enabled);

 private:
  void Reject(const LookupMessage& message);
  db::Field* FieldNamed(const QString& name) const;

  LookupFieldConfig config_;
  db::DataSource* source_;
  EditBinding* code_;
  QToolButton* button_;
  QLabel* label_;
  SearchFunction search_;
};

}  // namespace erp::ui
