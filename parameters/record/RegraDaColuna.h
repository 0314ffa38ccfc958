#pragma once
// The rule of a stored column of the parameter row, read from its declaration in the catalogue:
// a check box stores one of its two values, a radio group or a fixed list one of its items, a
// number fits its digits, decimals and limits, a text its width, a time of day kept as a fraction
// of a day lies within the day, and no text holds a NUL. Every path that writes the row (typing,
// the grids, an import, a copy from another company, the save's last check) holds a value to this
// one rule. Whether a referenced row exists and is active needs the editor's look-ups, which
// check it beside this rule.

#include <QString>

#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Value.h"
#include "platform/ui/ValueRules.h"

namespace erp::parameters {

// The limits of a numeric column: its type's digits and decimals, and the least and greatest
// value its meaning allows.
erp::ui::NumberLimits LimitesDaColuna(const ColumnInfo& coluna);

// Why `valor` cannot be stored in `coluna`; empty when it can. A null is always accepted: whether
// a setting must be given is a rule of the save.
QString RecusaDoValor(const ColumnInfo& coluna, const erp::db::Value& valor);

// Whether the column holds what the user sets (job numbers and the row's key are the save's own).
bool ColunaDoUsuario(const ColumnInfo& coluna);

}  // namespace erp::parameters
