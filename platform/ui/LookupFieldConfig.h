#pragma once
// The data that configures a look-up code field (LookupField.h): which columns it reads and
// writes, how its exit check behaves, how its search opens and what it says. A screen declares
// its fields as constant rows of this data; the field's behaviour is the same for every row.
//
// Messages may hold %1 (the code as typed) and %2 (the description read by the check).

#include <QtCore/QStringView>

#include <cstdint>
#include <span>

#include "platform/ui/MessageService.h"

namespace erp::ui {

// How the exit check of a field behaves.
enum class LookupExitKind : std::uint8_t {
  None,                     // no exit check: a pick only stores the code
  Describe,                 // key look-up into the description; not found or empty leaves it null
  DescribeKeepWhenEmpty,    // empty code: nothing at all; otherwise as Describe
  DescribeClearWhenEmpty,   // empty code: clear the description and stop; otherwise as Describe
  RejectMissing,            // not found: message, clear (see clearsCode), cancel leaving
  RejectMissingOrInactive,  // as RejectMissing, then the activity test
  WarnOnly,                 // not found: message, `failClears` cleared, leave allowed
  WarnAndRefocus,  // as WarnOnly, and the focus is put back into the edit when it can take it
  RowCheck,        // the owner's check over a row read by the code (LookupField::CheckRow)
};
// Every kind: an empty code clears `emptyClears` (and shows `emptyText`) and stops; Describe,
// DescribeClearWhenEmpty and the Reject kinds also clear the description. In `emptyClears` and
// `failClears`, "*" names the description of a field that shows it in its label only (no
// description column). Every kind but RejectMissing runs the activity test (when the field has
// one) once a description was found. A failure shows the Inactive message; the Reject kinds clear
// as for a missing code, the others keep code and description; leaving is cancelled when
// `cancels`.

// What counts as an empty code.
enum class LookupEmptyWhen : std::uint8_t {
  CodeNull,        // the code column is null
  CodeNullOrZero,  // null or 0
  TextEmpty,       // the edit's untrimmed text is empty
  TextBlank,       // the edit's trimmed text is empty
};

// Where the focus goes when the search opens.
enum class LookupSearchFocus : std::uint8_t {
  MoveFirst,        // focus the code edit before the list opens
  MoveIfFocusable,  // only when the edit can take the focus
  NotMoved,         // the focus stays where it is
  AfterPick,        // the focus returns to the edit after a pick
};

enum class LookupMessageRole : std::uint8_t {
  NotFound,           // the code names no row
  Inactive,           // the activity test failed
  Test,               // one of the owner's row tests failed
  Precondition,       // the search needs another value first
  CheckPrecondition,  // the exit check needs another value first
};

struct LookupMessage {
  LookupMessageRole role = LookupMessageRole::NotFound;
  MessageKind kind = MessageKind::Warning;
  QStringView text{};
  QStringView caption{};  // box caption; empty for the standard one
};

// The key look-up: SELECT `column` FROM `table` WHERE `key` = :CODE [AND (`extra`)]. Table,
// columns and condition are the program's own constants; the code is always bound.
struct LookupKey {
  QStringView table{};
  QStringView column{};
  QStringView key{};
  QStringView extra{};
  bool codeAsText = false;  // the code is bound as text
};

struct LookupFieldConfig {
  QStringView codeColumn{};
  QStringView descriptionColumn{};  // empty: the description goes to the field's labels only
  LookupKey key{};                  // empty table: no key look-up of its own
  QStringView searchSql{};          // the search list
  int resultColumn = 1;             // 1-based column the search returns
  int defaultColumn = 2;
  int searchOperator = 1;  // 1 "Iniciado", 2 "Finalizado", 3 "Contendo"
  LookupSearchFocus focus = LookupSearchFocus::MoveFirst;
  bool f3 = true;          // F3 (without Ctrl, Alt or Shift) in the edit presses the button
  bool guarded = false;    // F3 and the button act only while the button is enabled
  bool editFirst = false;  // the search puts the row into edit state first
  LookupExitKind exitKind = LookupExitKind::Describe;
  LookupEmptyWhen emptyWhen = LookupEmptyWhen::CodeNull;
  bool clearsCode = false;        // a refusal for a missing code also clears the code column
  bool keepsDescription = false;  // a refusal leaves the description as it is
  bool cancels = false;           // a refusal cancels leaving the edit
  bool onlyWhileEditing = false;  // the check runs only while the row is edited or inserted
  QStringView emptyText{};        // description shown for an empty code; empty = null
  QStringView emptyClears{};      // columns cleared for an empty code, blank-separated
  QStringView failClears{};       // columns cleared when refused, blank-separated
  std::span<const LookupMessage> messages{};
};

// The message of `role`; null when the field has none.
inline const LookupMessage* MessageOf(const LookupFieldConfig& config, LookupMessageRole role) {
  for (const LookupMessage& message : config.messages) {
    if (message.role == role) return &message;
  }
  return nullptr;
}

}  // namespace erp::ui
