/*
 * Decides whether a value may be stored in a column and, if not, returns the Portuguese message
 * saying why; an empty string means accepted. RecusaDoValor lets nulls through, holds text and
 * bytes to the column's width, then applies the rule of the column's kind. Numeric kinds share
 * RecusaDeNumero, which converts first and checks limits after. Nothing here changes the value or
 * keeps state.
 */
#include "parameters/record/RegraDaColuna.h"

#include <QStringList>
#include <cmath>

#include "platform/db/Errors.h"
#include "platform/ui/Formats.h"

namespace erp::parameters {
namespace {

using erp::db::Value;

// A stored value against one the declaration names: numbers as numbers ("1", 1 and 1.0 are the
// same), texts exactly.
bool Iguais(const Value& valor, QStringView declarado) {
  return erp::ui::SameStoredValue(valor, Value(declarado.toString()));
}

QString Citado(const Value& valor) {
  QString texto = valor.AsString();
  // Keeps the message short: a text of 41 characters or more shows its first 40 and an ellipsis.
  if (texto.size() > 40) texto = texto.left(40) + QStringLiteral("…");
  return texto;
}

bool NumeroDe(const Value& valor, double* numero) {
  // Dates and bytes are refused here, before AsFloat. On false, `numero` keeps what the caller put
  // in it.
  if (!valor.IsNumber() && !valor.IsText()) return false;
  try {
    *numero = valor.AsFloat();
    return true;
  } catch (const erp::db::ConversionError&) {
    return false;
  }
}

QString RecusaDeNumero(const ColumnInfo& coluna, const Value& valor) {
  double numero = 0;
  if (!NumeroDe(valor, &numero)) {
    return QStringLiteral("'%1' não é um número válido.").arg(Citado(valor));
  }
  // A fraction of a day has its own range check; the column's declared digits and limits are not
  // consulted.
  if (coluna.kind == ColumnKind::DayFraction) return erp::ui::DayFractionRefusal(numero);
  return erp::ui::NumberRefusal(numero, LimitesDaColuna(coluna));
}

}  // namespace

erp::ui::NumberLimits LimitesDaColuna(const ColumnInfo& coluna) {
  return {.digits = coluna.digits,
          .decimals = coluna.decimals,
          .least = coluna.least,
          .greatest = coluna.greatest};
}

bool ColunaDoUsuario(const ColumnInfo& coluna) {
  return coluna.kind != ColumnKind::JobNumber && coluna.name != u"CODIGO_EMPRESA";
}

QString RecusaDoValor(const ColumnInfo& coluna, const Value& valor) {
  if (valor.IsNull()) return {};
  // Runs before the kind's rule, so text given to a number or flag column must also fit the width.
  if (valor.IsText() || valor.IsBytes()) {
    const QString recusa = erp::db::TextRefusal(valor.AsString(), coluna.width);
    if (!recusa.isEmpty()) return recusa;
  }
  switch (coluna.kind) {
    case ColumnKind::Flag:
    case ColumnKind::FlagValues:
      if (Iguais(valor, coluna.checkedValue) || Iguais(valor, coluna.uncheckedValue)) return {};
      // One arg call fills all three places, so a "%2" inside the quoted value stays literal;
      // chained calls would replace it.
      return QStringLiteral("'%1' não é um valor da marcação: marcada grava %2, desmarcada %3.")
          .arg(Citado(valor), coluna.checkedValue.toString(), coluna.uncheckedValue.toString());
    case ColumnKind::Choice:
    case ColumnKind::List: {
      // A list filled from a table is checked against the table's rows by the editor.
      if (coluna.values.empty()) break;
      QStringList opcoes;
      for (const StoredValue& v : coluna.values) {
        if (Iguais(valor, v.value)) return {};
        // Value 1 labelled Sim is listed as "1 (Sim)"; a label equal to its value is shown once.
        opcoes << (v.label == v.value ? v.value.toString()
                                      : QStringLiteral("%1 (%2)").arg(v.value, v.label));
      }
      return QStringLiteral("'%1' não é uma das opções: %2.")
          .arg(Citado(valor), opcoes.join(QStringLiteral(", ")));
    }
    case ColumnKind::Number:
    case ColumnKind::DayFraction:
      return RecusaDeNumero(coluna, valor);
    case ColumnKind::Reference:
    case ColumnKind::JobNumber:
      // A key of another table is a whole number of its column's digits; whether it names a row
      // is the editor's look-up.
      if (coluna.valueType == ValueType::Number) return RecusaDeNumero(coluna, valor);
      break;
    case ColumnKind::Date:
    case ColumnKind::Time:
      if (valor.IsDateTime() ? valor.AsDateTime().isValid()
                             : erp::db::FromIsoText(valor.AsString()).isValid()) {
        return {};
      }
      return QStringLiteral("'%1' não é uma data válida.").arg(Citado(valor));
    case ColumnKind::Text:
    case ColumnKind::Memo:
    case ColumnKind::Password:
      break;
  }
  // Reached by text kinds, lists without fixed values and non-numeric references, for which the
  // width check was the whole rule.
  return {};
}

}  // namespace erp::parameters
