#pragma once

// The look-up code fields of the parameter editor: a code edit bound to a code column, a search
// button beside it and a description. Each member is one row of data that a single engine uses
// for the three events of every member: F3 in the edit, a click on the search button (open the
// search list, store the pick, run the exit check) and the exit check when the edit is left.
//
// Search lists are Oracle SQL; values of the row are bound parameters: :CODE is the code being
// checked, :EMPRESA_CONEXAO the connection's company, and every other :NAME the row's column NAME
// (:CODIGO_EMPRESA the row's company, :ID_TIPO_ATENDIMENTO, :CONTA_CONTABIL_FUNDEINFRA, ...). A
// null row value is bound as 0. Messages may hold %1 (the code as typed) and %2 (the description
// read by the check).

#include <QtCore/QStringView>

#include <cstdint>
#include <span>

namespace erp::parameters {

// How the exit check of a member behaves.
enum class ExitKind : std::uint8_t {
  None,                     // no exit check: a pick only stores the code
  Describe,                 // key look-up into the description; not found or empty leaves it null
  DescribeKeepWhenEmpty,    // empty code: nothing at all; otherwise as Describe
  DescribeClearWhenEmpty,   // empty code: clear the description and stop; otherwise as Describe
  RejectMissing,            // not found: message, clear (see clearsCode), cancel leaving
  RejectMissingOrInactive,  // as RejectMissing, then the activity test
  WarnOnly,                 // not found: message, `failClears` cleared, leave allowed
  WarnAndRefocus,  // as WarnOnly, and the focus is put back into the edit when it can take it
  RowCheck,        // staged check over `checkSql`, see below
};
// Every kind: an empty code clears `emptyClears` (and shows `emptyText`), runs the `chained`
// checks and stops; Describe, DescribeClearWhenEmpty and the Reject kinds also clear the
// description. In `emptyClears`, `failClears` and the targets of `fills`, "*" names the
// description of a member that shows it in its label only (no description column).
// Describe kinds with an activity test run it when a description was found; a failure shows the
// Inactive message and, when `cancels`, cancels leaving (code and description kept).
//
// RowCheck, in order:
//   1. `checkNeeds` holds no value: CheckPrecondition message, cancel.
//   2. `skipsRepeat` and the code equals the last code this member accepted (reset whenever a row
//      is loaded): stop.
//   3. `keyLookup`, when given, stores the description; when it finds nothing and
//      `describeGates`, stop with nothing changed.
//   4. `checkSql` (or `checkSqlAlt` under the variant) reads a row. No row: with a NotFound
//      message, show it, clear `failClears` (and the code when `clearsCode`) and cancel when
//      `cancels`; without one, the tests run over a row of nulls.
//   5. The ordered `tests`: the first failing one shows its message, clears `failClears` and
//      cancels when `cancels`.
//   6. `fills`, then the `chained` checks.

// What counts as an empty code.
enum class EmptyWhen : std::uint8_t {
  CodeNull,        // the code column is null
  CodeNullOrZero,  // null or 0
  TextEmpty,       // the edit's untrimmed text is empty
  TextBlank,       // the edit's trimmed text is empty
};

// The activity test run once the code was found.
enum class ActivityTest : std::uint8_t {
  None,
  EntityActive,  // `activitySql` reads the ID_ENTIDADE; EntidadeAtiva must return non-zero
  LayoutActive,  // LayoutExportacaoAtivo(code) must return non-zero
  RowTests,      // the ordered `tests` over the row read by `checkSql`
  RowExists,     // `checkSql` must return a row; else the Inactive message
};

enum class SearchFocus : std::uint8_t {
  MoveFirst,        // focus the code edit before the list opens
  MoveIfFocusable,  // only when the edit can take the focus
  NotMoved,         // the focus stays where it is
  AfterPick,        // the focus returns to the edit after a pick
};

// When the member's second search list replaces the first.
enum class SearchVariant : std::uint8_t {
  None,
  UnifiedChart,       // plano_contas_unificado = 1 (cost objects restricted to the account)
  ChamberAddressing,  // permite_enderecar_camara = 1 (destinations with a chamber)
  AllRegionsOfAgent,  // the user's employee row has VISUALIZAR_REGIOES = 1
  RowWithoutCompany,  // the row has no company (CODIGO_EMPRESA null)
};

enum class BoxKind : std::uint8_t { Error, Warning, Information, Plain };

enum class MessageRole : std::uint8_t {
  NotFound,           // the code names no row
  Inactive,           // the activity test failed
  Test,               // one of the ordered row tests failed (index in `tests`)
  Precondition,       // the search needs another value first (`searchNeeds`)
  CheckPrecondition,  // the exit check needs another value first (`checkNeeds`)
};

struct LookupMessage {
  MessageRole role;
  BoxKind box;
  QStringView text;
  QStringView caption;  // box caption; empty for the standard one
};

// RetornaCampo: `column` of `table` where `key` = the code (bound), AND `extra` when given.
struct KeyLookup {
  QStringView table;
  QStringView column;
  QStringView key;
  QStringView extra;
  bool codeAsText;  // the code is passed as text
};

// A value written into the row when the check succeeds: `target` := `source` of the row read.
struct LookupFill {
  QStringView target;
  QStringView source;
};

// One ordered test on the row read by `checkSql`: fails when `source` compares unequal to `value`
// (or equal, when `failWhenEqual`); "0" also matches a null, and an empty value matches only a
// null or empty text.
struct RowTest {
  QStringView source;
  QStringView value;
  bool failWhenEqual;
  QStringView message;
};

// A value the search or the exit check needs before it runs: `column` of the row must be neither
// null nor 0; otherwise the member's Precondition (search) or CheckPrecondition (check) message is
// shown and, when `focusEdit` is named, the focus moves there.
struct LookupNeed {
  QStringView column;
  QStringView focusEdit;
};

struct LookupMember {
  QStringView edit;         // code edit
  QStringView button;       // search button
  QStringView otherLabels;  // labels of other members that show this description too
  QStringView codeColumn;
  QStringView descriptionColumn;  // empty: the description goes to the control's label only
  QStringView moreColumns;        // further columns filled, blank-separated
  KeyLookup keyLookup;            // empty table: the member has no key look-up
  KeyLookup secondLookup;         // a second key look-up (fills `secondTarget`)
  QStringView secondTarget;
  QStringView searchSql;     // the search list
  QStringView searchSqlAlt;  // used instead under `variant`
  SearchVariant variant;
  LookupNeed searchNeeds;
  int resultColumn;  // 1-based column returned by the search
  // The search returns a value of `pickColumn` rather than the code: it is stored there, and
  // `pickLookup` (keyed by that value) reads the code, stored when not empty.
  QStringView pickColumn;
  KeyLookup pickLookup;
  int defaultColumn;
  int defaultOperator;  // 1 "Iniciado", 2 "Finalizado", 3 "Contendo"
  SearchFocus focus;
  bool f3;         // F3 in the edit presses the button
  bool guarded;    // F3 and the button act only while the button is enabled
  bool editFirst;  // the search puts the row into edit state first
  ExitKind exitKind;
  EmptyWhen emptyWhen;
  bool clearsCode;          // a refusal for a missing code also clears the code column
  bool keepsDescription;    // a refusal leaves the description as it is
  bool cancels;             // a refusal cancels leaving the edit
  bool onlyWhileEditing;    // the check runs only while the row is edited or inserted
  QStringView emptyText;    // description shown for an empty code; empty = null
  QStringView emptyClears;  // columns cleared for an empty code, blank-separated
  QStringView failClears;   // columns cleared when refused, blank-separated
  QStringView checkSql;     // RowCheck: the row read by the code (:CODE)
  QStringView checkSqlAlt;  // RowCheck: used instead under `variant`, except right after a
                            // pick from the member's own list (which applied it already)
  LookupNeed checkNeeds;
  bool skipsRepeat;
  bool describeGates;
  std::span<const LookupFill> fills;
  std::span<const RowTest> tests;
  ActivityTest activity;
  QStringView activitySql;  // EntityActive: reads the entity id of the code (:CODE)
  std::span<const LookupMessage> messages;
  QStringView accountColumn;  // cost-object members: the account that restricts them
  QStringView sharedBy;       // another edit that runs this member's exit check and F3
  QStringView chained;        // edits whose exit checks run after this one (blank-separated)
  QStringView note;           // behaviour beyond the data, handled by a named editor routine
};

std::span<const LookupMember> LookupMembers();
// The member whose code edit (or sharing edit) is `edit` (ASCII case ignored); null when none.
const LookupMember* FindLookupMember(QStringView edit);
const LookupMember* FindLookupMemberByButton(QStringView button);
// The member's message of `role`; null when it has none.
const LookupMessage* MessageOf(const LookupMember& member, MessageRole role);

}  // namespace erp::parameters
