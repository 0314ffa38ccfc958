#pragma once

// The look-up code fields of the parameter editor: a code edit bound to a code column, a search
// button beside it and a description. Each member is one row of data that a single engine uses
// for the three events of every member: F3 in the edit, a click on the search button (open the
// search list, store the pick, run the exit check) and the exit check when the edit is left.
//
// Search lists are Oracle SQL; values of the row are bound parameters (:CODIGO_EMPRESA is the
// row's company, :CODE the code being checked, :EMPRESA_CONEXAO the connection's company, :CONTA
// the account of the member's `accountColumn`, :ID_TIPO_ATENDIMENTO, :CODIGO_REPRESENTANTE the
// row's values of those columns). Messages may hold %1 (the code as typed) and %2 (the
// description read by the check).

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
  WarnOnly,                 // not found: message, leave allowed, nothing cleared
  WarnAndRefocus,  // not found: message, description cleared, focus put back, leave allowed
  RowCheck,        // read a row by the code (`checkSql`): not found, then ordered tests;
                   // found: the row's values fill the row (`fills`)
};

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
};

enum class BoxKind : std::uint8_t { Error, Warning, Information, Plain };

enum class MessageRole : std::uint8_t {
  NotFound,      // the code names no row
  Inactive,      // the activity test failed
  Test,          // one of the ordered row tests failed (index in `tests`)
  Precondition,  // the search needs another value first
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
// (or equal, when `failWhenEqual`); "0" also matches a null.
struct RowTest {
  QStringView source;
  QStringView value;
  bool failWhenEqual;
  QStringView message;
};

struct LookupMember {
  QStringView edit;    // code edit
  QStringView button;  // search button
  QStringView label;   // description label; empty when unnamed
  QStringView codeColumn;
  QStringView descriptionColumn;  // empty when the description is a plain label only
  QStringView moreColumns;        // further columns filled, blank-separated
  KeyLookup keyLookup;            // empty table: the member has no key look-up
  KeyLookup secondLookup;         // a second key look-up (fills `secondTarget`)
  QStringView secondTarget;
  QStringView searchSql;     // the search list
  QStringView searchSqlAlt;  // used instead under `variant`
  SearchVariant variant;
  int resultColumn;  // 1-based column returned by the search
  int defaultColumn;
  int defaultOperator;  // 1 "Iniciado", 2 "Finalizado", 3 "Contendo"
  SearchFocus focus;
  bool f3;         // F3 in the edit presses the button
  bool guarded;    // F3 and the button act only while the button is enabled
  bool editFirst;  // the search puts the row into edit state first
  ExitKind exitKind;
  EmptyWhen emptyWhen;
  bool clearsCode;          // a refusal also clears the code column
  bool cancels;             // a refusal cancels leaving the edit
  bool onlyWhileEditing;    // the check runs only while the row is edited or inserted
  QStringView emptyText;    // description shown for an empty code; empty = null
  QStringView emptyClears;  // columns cleared for an empty code, blank-separated
  QStringView failClears;   // columns cleared when refused, blank-separated
  QStringView checkSql;     // RowCheck: the row read by the code (:CODE)
  std::span<const LookupFill> fills;
  std::span<const RowTest> tests;
  ActivityTest activity;
  QStringView activitySql;  // EntityActive: reads the entity id of the code (:CODE)
  std::span<const LookupMessage> messages;
  QStringView accountColumn;  // cost-object members: the account that restricts them
  QStringView sharedBy;       // another edit that runs this member's exit check and F3
  QStringView note;           // behaviour beyond the data, handled by a named editor routine
};

std::span<const LookupMember> LookupMembers();
// The member whose code edit (or sharing edit) is `edit` (ASCII case ignored); null when none.
const LookupMember* FindLookupMember(QStringView edit);
const LookupMember* FindLookupMemberByButton(QStringView button);
// The member's message of `role`; null when it has none.
const LookupMessage* MessageOf(const LookupMember& member, MessageRole role);

}  // namespace erp::parameters
