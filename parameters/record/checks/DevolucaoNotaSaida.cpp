/*
 * Checks the settings for returned and cancelled invoices and resolves the commission kind used
 * for reversals. Two rules demand a second field once a first one is filled in, and a missing
 * weight-loss limit becomes 0. The commission step looks up the key first and tests the dependent
 * rule afterwards, on the value it has just stored.
 */
#include "parameters/record/checks/DevolucaoNotaSaida.h"

#include "globals/Funcoes.h"
#include "parameters/record/checks/Comum.h"

using erp::db::Value;

namespace erp::parameters {

void AbatimentoTituloDevolucao(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO")) == 1 &&
      r.Nulo(QStringLiteral("CODIGO_BAIXA_DEVOLUCAO"))) {
    r.RecusaErro(QStringLiteral("Se utiliza Abatimento de Título na Devolução, é necessário "
                                "informar o Tipo de Baixa!"),
                 QStringLiteral("DBEdit23"));
  }
}

void LimiteQuebraPesoNulo(const RegistroEmGravacao& r) {
  // Tests the text rather than null, so an empty text is replaced by 0 as well.
  if (r.Vazio(QStringLiteral("LIMITE_QUEBRA_PESO")))
    r.Define(QStringLiteral("LIMITE_QUEBRA_PESO"), 0);
}

// A commission code that names no commission kind is refused with its own message.
void EspecieComissaoCancelamento(const RegistroEmGravacao& r) {
  const QString especie = QStringLiteral("ESPECIE_COMISSAO_CANCELAMENTO");
  if (r.Nulo(QStringLiteral("CODIGO_ESPECIE_CREDITO"))) {
    r.Limpa(especie);
  } else {
    const Value encontrada = ChaveNumerica(RetornaCampo(
        QStringLiteral("vorta_fin.especie_comissao"), QStringLiteral("SEQUENCIAL_ESPECIE_COMISSAO"),
        QStringLiteral("codigo_especie"), {},
        r.Campo(QStringLiteral("CODIGO_ESPECIE_CREDITO")).AsValue()));
    if (encontrada.IsNull()) {
      // Cleared before the refusal throws, so the row does not keep the key of an earlier code
      // beside the one that was not found.
      r.Limpa(especie);
      r.RecusaErro(QStringLiteral("Espécie de estorno do conta corrente agente \"%1\" não "
                                  "cadastrada! Verifique!")
                       .arg(r.Texto(QStringLiteral("CODIGO_ESPECIE_CREDITO"))));
    }
    r.Define(especie, encontrada);
  }
  // Must follow the look-up, because it tests the key just set. An unknown code has already been
  // refused above, so this catches the case of no code at all: an occurrence filled in and
  // CODIGO_ESPECIE_CREDITO null.
  if (!r.Nulo(QStringLiteral("OCORRENCIA_PAGAR_CANCELAMENTO")) && r.Nulo(especie)) {
    r.RecusaErro(
        QStringLiteral("Não foi configurado a espécie de estorno do conta corrente agente "
                       "para os casos de devolução com titulo a pagar! "));
  }
}

}  // namespace erp::parameters
