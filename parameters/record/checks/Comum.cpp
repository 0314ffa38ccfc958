/*
 * Gives the checks of several tabs their common look-ups, value conversions and focus rules.
 * Existe and Linha bind the parameters and run a statement on the row's own connection, the first
 * for a yes or no, the second for the columns. The conversions turn a missing or unusable value
 * into null, so a stored key is either a number or empty. The remaining helpers combine these with
 * the editor to refuse a category or resolve an issuer.
 */
#include "parameters/record/checks/Comum.h"

#include <QWidget>

#include "globals/Funcoes.h"
#include "platform/db/Errors.h"

using erp::db::Param;
using erp::db::Value;

namespace erp::parameters {

namespace {

// The cost object must be active and linked to the given account; failing either gives no row,
// just like an unknown code.
const QString kObjetoCustoPermitido = QStringLiteral(
    "SELECT O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM "
    "VORTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND EXISTS (SELECT 1 FROM "
    "vorta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = "
    "o.codigo_objeto_custo AND co.codigo_conta_contabil = :codigo_conta_contabil) AND "
    "O.codigo_objeto_custo = :codigo_objeto_custo");

// Being registered is not enough: the entity must also be a carrier flagged to issue transport
// documents.
const QString kEmitenteCte = QStringLiteral(
    "SELECT E.ID_ENTIDADE FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.TRANSPORTADORA TR WHERE "
    "E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE AND E.ID_ENTIDADE = TR.ID_ENTIDADE AND "
    "TR.GERAR_CONHECIMENTO_TRANSPORTE = 1");

}  // namespace

// The kind is returned rather than filtered on, so a caller can tell an unknown code from one of
// the wrong kind.
const QString kTipoDespesa = QStringLiteral(
    "SELECT T.SEQUENCIAL_TIPO_DESPESA, T.DESCRICAO, T.TIPO_DESPESA FROM VORTA_FRO.TIPO_DESPESA T "
    "WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA");

const QString kMensagemDespesaCredito =
    QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");

Value ChaveNumerica(const Value& v) {
  if (v.IsNull()) return {};
  try {
    return Value(v.AsFloat());
  } catch (const erp::db::ConversionError&) {
    // Text that is not a number becomes null instead of stopping the save with a conversion error.
    // Example: "12" gives 12, "AB" gives null.
    return {};
  }
}

Value ValorTexto(const QString& texto) {
  // Nothing is trimmed, so text made of blanks still counts as a value.
  return texto.isEmpty() ? Value() : Value(texto);
}

bool PodeFocar(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

bool Existe(const RegistroEmGravacao& r, const QString& sql, std::initializer_list<Param> params) {
  return PrimeiraLinha(r.Conexao(), sql, Parametros(params)).existe;
}

LinhaConsulta Linha(const RegistroEmGravacao& r, const QString& sql,
                    std::initializer_list<Param> params) {
  return PrimeiraLinha(r.Conexao(), sql, Parametros(params));
}

// A null account or object matches nothing in SQL, so the answer is then false.
bool ObjetoCustoPermitido(const RegistroEmGravacao& r, const Value& conta, const Value& objeto) {
  return Existe(r, kObjetoCustoPermitido,
                {{QStringLiteral("codigo_conta_contabil"), conta},
                 {QStringLiteral("codigo_objeto_custo"), objeto}});
}

// Focuses the property grid and its row when the grid can take the focus.
void FocaLinhaGrade(const RegistroEmGravacao& r, const QString& grade, const QString& linha) {
  // The test is made on the grid because the row is just a name that the editor resolves, not a
  // widget.
  if (PodeFocar(r.Editor.Controle(grade))) r.Editor.MostraControle(linha);
}

// The category check shows its own message.
void CategoriaPedido(const RegistroEmGravacao& r, const QString& coluna, const QString& foco) {
  // An unchanged category is not checked again, so a row whose category was deactivated later can
  // still be saved.
  if (!r.Alterado(coluna)) return;
  if (!CategoriaPedidoAtiva(r.Numero(coluna))) {
    r.Foca(foco);
    erp::db::Abort();
  }
}

// An emptied issuer code clears the stored issuer too.
Value EntidadeEmitente(const RegistroEmGravacao& r) {
  const LinhaConsulta l = Linha(
      r, kEmitenteCte,
      {{QStringLiteral("CODIGO_ENTIDADE"), r.Campo(QStringLiteral("CODIGO_EMITENTE")).AsValue()}});
  // The first value is ID_ENTIDADE, the one column selected, and may be read only when a row
  // exists.
  return l.existe ? ChaveNumerica(l.valores[0]) : Value();
}

}  // namespace erp::parameters
