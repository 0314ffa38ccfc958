#pragma once

// The catalogue of the stored columns of the parameter row (VORTA_VEN.PARAMETROS): for each
// column the editor tab and section that edit it, its caption there, its kind and the values that
// its choices, lists and check boxes store, its size and limits, the value a new row starts with
// and whether another company may take it. The editor (its captions too), the browse query, a new
// row, the copy and export of settings and the save take their column facts from here, so that a
// column is declared in one place only.
//
// The table is static data (no allocation, no start-up cost); look-ups by name ignore ASCII case.

#include <QtCore/QStringView>

#include <cstdint>
#include <limits>
#include <span>

namespace erp::parameters {

// The editor tabs, in the editor's order; NotOnTab holds the columns that no tab edits (set by
// the save or by look-ups, or only read and written back with the row).
enum class ParamTab : std::uint8_t {
  Gerais,
  Estoque,
  Pedido,
  Faturamento,
  Frete,
  Expedicao,
  RecepcaoProdutos,
  Icms,
  CreditoCobranca,
  CertificadoInspecao,
  DevolucaoNotaSaida,
  Integracao,
  NotOnTab,
};
inline constexpr int kParamTabCount = static_cast<int>(ParamTab::NotOnTab) + 1;

enum class ColumnKind : std::uint8_t {
  Flag,         // check box or switch that stores 1 when ticked and 0 when cleared
  FlagValues,   // check box that stores other values when ticked and when cleared (P/B)
  Choice,       // radio group; `values` holds the stored values and their captions
  List,         // a code picked from a list: fixed items in `values`, or rows of `refTable`
  Reference,    // the key of a row of `refTable` (column `refKey`)
  JobNumber,    // the number of a scheduled job of the database's job queue
  Number,       // a number typed in an edit
  Text,         // a single-line text
  Memo,         // a multi-line text
  Password,     // a text kept for an outside service; shown masked, never in messages or logs
  Date,         // a date
  Time,         // a time of day kept as a date-time, edited as hours and minutes
  DayFraction,  // a time of day kept as a fraction of a day (06:00 is 0.25)
};

// How the value is held in the row and bound to SQL.
enum class ValueType : std::uint8_t { Number, Text, DateTime, LargeText };

struct StoredValue {
  QStringView value{};  // as stored in the column (digits for numeric columns)
  QStringView label{};  // the caption of the item in the editor
};

struct ColumnInfo {
  QStringView name{};     // upper case, as in the table
  ParamTab tab{};         // the editor tab that edits it
  QStringView subTab{};   // nested tab or property-grid section, "A / B" when nested; may be empty
  QStringView caption{};  // the text of the control or of the label beside it; may be empty
  ColumnKind kind{};
  ValueType valueType{};
  std::span<const StoredValue> values{};  // items of a Choice or of a fixed List
  QStringView checkedValue{};             // Flag / FlagValues: the value stored when ticked
  QStringView uncheckedValue{};           // Flag / FlagValues: the value stored when cleared
  QStringView refTable{};       // Reference, JobNumber and table-filled List: the source table
  QStringView refKey{};         // the column of refTable that the stored value matches
  QStringView control{};        // the editor control bound to it, when the catalogue names one
  QStringView displayFormat{};  // display format of the field, empty for the default
  QStringView readDefault{};    // value shown (and written back) when the stored value is null
  QStringView sqlType{};        // the table type: VARCHAR2(255), NUMBER(10), NUMBER, DATE, CLOB
  std::uint16_t width = 0;      // characters a text holds; 0 where the type sets no limit
  std::uint8_t digits = 0;      // digits a number holds (NUMBER(p)); 0 where the type sets none
  std::int8_t decimals = -1;    // decimals a number holds; -1 where neither type nor meaning limit
  double least = -std::numeric_limits<double>::infinity();    // the least number it takes
  double greatest = std::numeric_limits<double>::infinity();  // the greatest number it takes
  QStringView newRowDefault{};  // the value a new row starts with, as text; empty: starts empty
  bool copiavel = true;         // false where a company may not take the value from another company

  bool IsFlag() const { return kind == ColumnKind::Flag || kind == ColumnKind::FlagValues; }
  // The item of a Choice or List whose stored value is `value`; null when there is none.
  const StoredValue* FindValue(QStringView value) const;
};

// One outer join of the browse query: the description columns read for a reference column.
struct LookupField {
  QStringView name{};    // the column name in the query's result
  QStringView source{};  // the column of the joined table it is read from
};

struct LookupJoin {
  QStringView column{};                  // the stored column of the parameter row
  QStringView table{};                   // the table joined
  QStringView key{};                     // its column matched against the stored column
  bool innerJoin = false;                // only the company join is an inner join
  std::span<const LookupField> shown{};  // empty when the shown text is derived in the query
};

// The stored column named `name` (ASCII case ignored); null when the row has no such column.
const ColumnInfo* FindColumn(QStringView name);
// Every stored column, grouped by tab in the editor's order.
std::span<const ColumnInfo> AllColumns();
// The columns edited on one tab, in the editor's order.
std::span<const ColumnInfo> ColumnsOfTab(ParamTab tab);
// The caption of the editor tab ("Parâmetros Gerais"); empty for NotOnTab.
QStringView TabCaption(ParamTab tab);

// The look-up join of a stored column (ASCII case ignored); null when it has none.
const LookupJoin* FindLookup(QStringView column);
std::span<const LookupJoin> AllLookups();

}  // namespace erp::parameters
