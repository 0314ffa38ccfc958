/*
 * Answers whether a value may be stored in a column of the parameter row, with a refusal text or
 * an empty string when it may. Recusa applies the column's declared rule first and sends just
 * non-null codes of another table on to RecusaDeReferencia. RecusaComLegenda wraps the same answer
 * with the setting's caption.
 */
#include "parameters/editor/VerificaParametro.h"

#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/LookupEngine.h"
#include "parameters/editor/LookupMembers.h"
#include "parameters/record/RegraDaColuna.h"

namespace erp::parameters {

using erp::db::Value;

QString VerificaParametro::Recusa(const QString& coluna, const Value& valor,
                                  const std::map<QString, Value>* valores) const {
  const ColumnInfo* info = FindColumn(coluna);
  // A column with no declaration has no rule to break, so its value is accepted.
  if (!info) return {};
  if (QString r = RecusaDoValor(*info, valor); !r.isEmpty()) return r;
  if (valor.IsNull()) return {};
  // A list column that declares no values of its own is treated as a code of another table; one
  // that declares them is settled by RecusaDoValor above.
  const bool referencia = info->kind == ColumnKind::Reference ||
                          (info->kind == ColumnKind::List && info->values.empty());
  if (!referencia) return {};
  return RecusaDeReferencia(IndiceParametros::Editor().DaColuna(coluna), coluna, valor, valores);
}

QString VerificaParametro::RecusaDeReferencia(const Parametro* p, const QString& coluna,
                                              const Value& valor,
                                              const std::map<QString, Value>* valores) const {
  // The control's look-up, with its own words.
  if (p && p->controle) {
    if (const LookupMember* m = FindLookupMember(p->controle->name)) {
      // The control's look-up answers just when its code column is this very column; otherwise the
      // table check below decides.
      if (QStringView(m->field.codeColumn).compare(coluna, Qt::CaseInsensitive) == 0) {
        return lookups_.Recusa(*m, valor, valores);
      }
    }
  }
  // A grid row's list or a column no look-up edits: the row its declaration names must exist.
  return lookups_.ExisteNaTabela(coluna, valor) ? QString()
                                                : LookupEngine::CodigoNaoCadastrado(valor);
}

QString VerificaParametro::RecusaComLegenda(const QString& coluna, const Value& valor,
                                            const std::map<QString, Value>* valores) const {
  const QString r = Recusa(coluna, valor, valores);
  if (r.isEmpty()) return r;
  const Parametro* p = IndiceParametros::Editor().DaColuna(coluna);
  QString legenda = p ? p->legenda : QString();
  // The caption falls back from the setting's own to the column's declared one and then to the
  // column name, so the text still says what was refused.
  if (legenda.isEmpty()) {
    const ColumnInfo* info = FindColumn(coluna);
    legenda = info && !info->caption.isEmpty() ? info->caption.toString() : coluna;
  }
  return QStringLiteral("%1: %2").arg(legenda, r);
}

}  // namespace erp::parameters
