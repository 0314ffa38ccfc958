#pragma once
// The look-up code field: a code edit bound to a code column, a search button beside it and a
// description (a column, shown by a label, or the label alone), configured by one row of data
// (LookupFieldConfig.h). Leaving the edit runs the exit check of the row's kind; the button, and F3
// pressed without Ctrl, Alt or Shift in the edit, opens the search list, stores the code picked
// and runs the exit check at once.
//
// A locked code edit (read-only or disabled, however it got so: a rule, its binding, its
// container) locks the search with it: the button is disabled while the edit is, and comes back
// when the edit does (unless the screen disabled the button itself), and the search asked for in
// any other way (F3, a routine) does nothing.
//
// What a screen knows beyond the data (how its key look-up binds the row's values, its activity
// tests, its own row checks, what follows an accepted code) it gives as the functions below; a
// field without them uses the data alone.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <vector>

#include "platform/db/Query.h"
#include "platform/ui/LookupFieldConfig.h"

namespace erp::ui {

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
  // The code edit keeps the binding it has; an unbound edit is bound here to the code column. An
  // unbound label is bound to the description column. Any widget may be null: a field without an
  // edit still runs its exit check when called (with the column's value as the typed code).
  LookupField(QLineEdit* codeEdit, QToolButton* button, QLabel* label, db::DataSource* source,
              const LookupFieldConfig& config, QObject* parent = nullptr);

  const LookupFieldConfig& Config() const { return config_; }
  QLineEdit* CodeEdit() const { return edit_; }
  QToolButton* Button() const { return button_; }
  QLabel* Label() const { return label_; }
  db::DataSource* Source() const { return source_; }

  // Another edit whose exit runs this field's check and whose F3 opens its search.
  void ShareWith(QLineEdit* edit);
  // Another label that shows this field's description too.
  void AddLabel(QLabel* label);

  // The search dialog.
  void SetSearch(SearchFunction search) { search_ = std::move(search); }

  // --- What the screen adds to the data (each optional) ---
  // The search list and its parameters; without them, the row's list and no parameters.
  std::function<QString()> SearchSql;
  std::function<db::ParamList(const QString& sql)> SearchParams;
  // Runs before the list opens; false stops the search (it may show why).
  std::function<bool()> BeforeSearch;
  // Stores the value picked in the list; without it, the value goes to the code column.
  std::function<void(const db::Value& picked)> StorePick;
  // The key look-up (the description, null when not found); without it, the row's key look-up
  // through the source's connection.
  std::function<db::Value(const db::Value& code)> KeyLookup;
  // Runs after a description was stored by a Describe kind (second look-ups of the screen).
  std::function<void(const db::Value& code)> Described;
  // The activity test of the code found; without it, there is none.
  std::function<bool(const db::Value& code)> IsActive;
  // Runs before a non-empty code is checked; may throw SilentAbort.
  std::function<void()> BeforeCheck;
  // The RowCheck kind's check; true when the code was accepted.
  std::function<bool(const db::Value& code, bool afterOwnPick)> CheckRow;
  // Runs after the check accepted the code, or found it empty.
  std::function<void(bool codeWasEmpty)> Accepted;

  // The button's click: open the search list, store the pick and run the exit check; nothing
  // while the search is locked (and, for guarded fields, while the button is disabled). Throws
  // what the check throws.
  void Search();
  // Whether the search may run: the code edit, when the field has one, is enabled and not
  // read-only.
  bool SearchAllowed() const;
  // The exit check of the row's kind. Throws SilentAbort when the exit is refused.
  void CheckExit(bool afterOwnPick = false);
  // F3 pressed in one of the field's edits (`from`, when known): true when the field took the
  // key. A locked edit takes it and does nothing.
  bool KeyDown(int key, Qt::KeyboardModifiers modifiers, const QLineEdit* from = nullptr);

  // The code (the column's value), the edit's text and whether the code counts as empty.
  db::Value CodeValue() const;
  QString CodeText() const;
  bool CodeIsEmpty() const;
  // The row's key look-up, through the source's connection.
  db::Value Lookup(const db::Value& code) const;
  // Writes the description column (when there is one) and the labels that show it alone.
  void SetDescription(const db::Value& description);
  // Clears blank-separated columns; "*" is the description.
  void ClearColumns(QStringView names);
  // Shows the message of `role` (none: nothing), with %1 the typed code and %2 the description.
  void ShowMessage(LookupMessageRole role, const QString& typed, const QString& description) const;
  void Show(const LookupMessage& message, const QString& typed, const QString& description) const;
  // The edit, the button and the label enabled or disabled together (with the colour rule).
  void SetEnabled(bool enabled);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Wire(QLineEdit* edit);
  // The button's state: the one the screen gave it, while the edit allows a search.
  void FollowEdit();
  db::Field* FieldNamed(QStringView name) const;
  void SetColumn(QStringView name, const db::Value& value);
  bool ButtonBlocks() const;

  LookupFieldConfig config_;
  db::DataSource* source_;
  QPointer<QLineEdit> edit_;
  QPointer<QToolButton> button_;
  QPointer<QLabel> label_;
  std::vector<QPointer<QLabel>> otherLabels_;
  SearchFunction search_;
  bool buttonWanted_ = true;  // the button's state as the screen last set it
  bool following_ = false;    // FollowEdit is changing the button
};

}  // namespace erp::ui
