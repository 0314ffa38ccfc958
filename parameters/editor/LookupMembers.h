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

#include "platform/ui/LookupFieldConfig.h"

namespace erp::parameters {

// The generic part of a member (exit kinds, emptiness, search focus, messages, key look-up) is the
// look-up field's own data; the names below are those the member table is written with.
using ExitKind = ui::LookupExitKind;
using MessageRole = ui::LookupMessageRole;
using LookupMessage = ui::LookupMessage;
using KeyLookup = ui::LookupKey;
using ui::LookupEmptyWhen;
using ui::LookupSearchFocus;
using ui::MessageKind;

// Every kind, once the code is not empty: when `checkNeeds` holds no value, the CheckPrecondition
// message and the exit is cancelled before anything is looked up.
//
// RowCheck, the staged check over `checkSql`, in order:
//   1. (`checkNeeds`, as for every kind.)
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
// Every kind runs the `chained` checks after an accepted or empty code. In the targets of `fills`,
// "*" names the description of a member that shows it in its label only.

// The activity test run once the code was found.
enum class ActivityTest : std::uint8_t {
  None,
  EntityActive,  // `activitySql` reads the ID_ENTIDADE; EntidadeAtiva must return non-zero
  LayoutActive,  // LayoutExportacaoAtivo(code) must return non-zero
  RowTests,      // the ordered `tests` over the row read by `checkSql`
  RowExists,     // `checkSql` must return a row; else the Inactive message
};

// When the member's second search list replaces the first.
enum class SearchVariant : std::uint8_t {
  None,
  UnifiedChart,       // plano_contas_unificado = 1 (cost objects restricted to the account)
  ChamberAddressing,  // permite_enderecar_camara = 1 (destinations with a chamber)
  AllRegionsOfAgent,  // the user's employee row has VISUALIZAR_REGIOES = 1
  RowWithoutCompany,  // the row has no company (CODIGO_EMPRESA null)
};

// A value written into the row when the check succeeds: `target` := `source` of the row read.
struct LookupFill {
  QStringView target{};
  QStringView source{};
};

// One ordered test on the row read by `checkSql`: fails when `source` compares unequal to `value`
// (or equal, when `failWhenEqual`); "0" also matches a null, and an empty value matches only a
// null or empty text.
struct RowTest {
  QStringView source{};
  QStringView value{};
  bool failWhenEqual = false;
  QStringView message{};
};

// A value the search or the exit check needs before it runs: `column` of the row must be neither
// null nor 0; otherwise the member's Precondition (search) or CheckPrecondition (check) message is
// shown and, when `focusEdit` is named, the focus moves there.
struct LookupNeed {
  QStringView column{};
  QStringView focusEdit{};
};

struct LookupMember {
  QStringView edit{};         // code edit
  QStringView button{};       // search button
  QStringView otherLabels{};  // labels of other members that show this description too
  // Code and description columns, key look-up, search list, exit kind and messages: what every
  // look-up field has. Its `cancels` defaults to true for the Reject kinds and RowCheck.
  ui::LookupFieldConfig field{};
  QStringView moreColumns{};  // further columns filled, blank-separated
  KeyLookup secondLookup{};   // a second key look-up (fills `secondTarget`)
  QStringView secondTarget{};
  QStringView searchSqlAlt{};  // used instead of the search list under `variant`
  SearchVariant variant = SearchVariant::None;
  LookupNeed searchNeeds{};
  // The search returns a value of `pickColumn` rather than the code: it is stored there, and
  // `pickLookup` (keyed by that value) reads the code, stored when not empty.
  QStringView pickColumn{};
  KeyLookup pickLookup{};
  QStringView checkSql{};     // RowCheck: the row read by the code (:CODE)
  QStringView checkSqlAlt{};  // RowCheck: used instead under `variant`, except right after a
                              // pick from the member's own list (which applied it already)
  LookupNeed checkNeeds{};
  bool skipsRepeat = false;
  bool describeGates = false;
  std::span<const LookupFill> fills{};
  std::span<const RowTest> tests{};
  ActivityTest activity = ActivityTest::None;
  QStringView activitySql{};    // EntityActive: reads the entity id of the code (:CODE)
  QStringView accountColumn{};  // cost-object members: the account that restricts them
  QStringView sharedBy{};       // another edit that runs this member's exit check and F3
  QStringView chained{};        // edits whose exit checks run after this one (blank-separated)
  QStringView note{};           // behaviour beyond the data, handled by a named editor routine
};

std::span<const LookupMember> LookupMembers();
// The member whose code edit (or sharing edit) is `edit` (ASCII case ignored); null when none.
const LookupMember* FindLookupMember(QStringView edit);
const LookupMember* FindLookupMemberByButton(QStringView button);
// The member's message of `role`; null when it has none.
const LookupMessage* MessageOf(const LookupMember& member, MessageRole role);

}  // namespace erp::parameters
