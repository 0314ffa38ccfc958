#pragma once

// The rows of the editor's two vertical property grids: `DBVerticalGrid_Faturamento` (billing tab)
// and `cxDBVerticalGrid1` (expedition tab), in display order. Category rows only group; editor
// rows are bound to one column of the parameter row; button rows show a text computed by the
// editor and a button. Rules that lock, unlock, hide or clear rows are hand-written and address the
// rows by these names.

#include "parameters/record/ParametrosCatalogo.h"

#include <QtCore/QStringView>

#include <cstdint>
#include <span>

namespace erp::parameters {

enum class GridRowKind : std::uint8_t {
  Category,  // caption only; may start collapsed
  Toggle,    // switch storing "1"/"0", shown as "Sim"/"Não"
  Radio,     // in-cell radio buttons (catalogue values, or the row's own)
  Spin,      // whole number (step buttons where the row has kRowSpinButtons)
  Number,    // decimal number with `format`
  Currency,  // currency with `format`
  Date,
  Time,
  Combo,  // drop-down of fixed texts (catalogue values)
  // Drop-down over the query `listSource`: stores `listKey`, shows "Descrição"; the drop-down shows
  // the list's "Descrição" and "Código".
  List,
  ButtonEdit,  // text with a search button; F3 presses it; `listSource` is the search list
  Text,
  Button,  // read-only text computed by the editor, with one button always shown
};

enum GridRowFlag : std::uint16_t {
  kRowNoFlags = 0,
  kRowLocked = 1 << 0,          // starts locked: not editable, read-only, grey
  kRowGrey = 1 << 1,            // starts with grey text (also when editable)
  kRowHidden = 1 << 2,          // starts hidden
  kRowCollapsed = 1 << 3,       // starts collapsed
  kRowCommitOnChange = 1 << 4,  // commits the editor value to the column on every change
  kRowHasRule = 1 << 5,         // a hand-written rule runs after the value changes
  kRowSpinButtons = 1 << 6,     // Spin: step buttons left and right of the value
};

struct GridRowInfo {
  QStringView grid{};  // `DBVerticalGrid_Faturamento` or `cxDBVerticalGrid1`
  QStringView name{};  // row name as in the design (derived when the design gives none)
  QStringView caption{};
  GridRowKind kind = GridRowKind::Text;
  int level = 0;                         // nesting depth, 0 at the top
  QStringView parent{};                  // the name of the row it is nested in; empty at the top
  QStringView column{};                  // bound column; empty for categories and button rows
  std::span<const StoredValue> items{};  // own radio items when the catalogue has none
  QStringView format{};                  // display (and edit) format
  QStringView listSource{};           // List: the list query name; ButtonEdit: the search list SQL
  QStringView listKey{};              // List: the stored key field of the list
  QStringView hint{};                 // row hint or button hint
  QStringView button{};               // the button's caption ("..." when empty)
  std::uint16_t flags = kRowNoFlags;  // GridRowFlag bits
  bool designNamed = true;
};

// A grid's column minimums in pixels.
struct GridInfo {
  QStringView grid{};
  int captionMinimum = 0;
  int valueMinimum = 0;
};

inline constexpr QStringView kBillingGrid = u"DBVerticalGrid_Faturamento";
inline constexpr QStringView kExpeditionGrid = u"cxDBVerticalGrid1";

std::span<const GridRowInfo> PropertyGridRows();
// The rows of one grid, in display order.
std::span<const GridRowInfo> RowsOfGrid(QStringView grid);
const GridRowInfo* FindGridRow(QStringView name);
const GridInfo* FindGrid(QStringView grid);
// The radio or combo items of a row: its own, otherwise those of the catalogued column.
std::span<const StoredValue> RowItems(const GridRowInfo& row);
// The tab a grid lies on.
ParamTab TabOfGrid(QStringView grid);

}  // namespace erp::parameters
