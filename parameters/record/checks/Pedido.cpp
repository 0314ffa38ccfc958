/*
 * Checks and adjusts the order-entry parameters of the row being saved. The functions share no
 * state: each reads its columns through RegistroEmGravacao, and in several of them a switch column
 * decides whether the columns that depend on it are required or cleared. Define and Limpa change
 * the row itself, so what is stored can differ from what was entered. A failed check ends in a
 * refusal, and the lines after it count on that call not returning.
 */
#include "parameters/record/checks/Pedido.h"

#include <QDate>
#include <QDateTime>

#include "parameters/record/checks/Comum.h"
#include "platform/db/Errors.h"

namespace erp::parameters {

// Turns null into 0 so that the flag is stored with a value; a value already there is left alone.
void ValidaLinhaProdPedidoWebNula(const RegistroEmGravacao& r) {
  if (r.Nulo(QStringLiteral("VALIDA_LINHA_PROD_PEDIDO_WEB"))) {
    r.Define(QStringLiteral("VALIDA_LINHA_PROD_PEDIDO_WEB"), 0);
  }
}

// The editor's check shows the list of tables itself.
void NumerosTabelaPrecoDuplicados(const RegistroEmGravacao& r) {
  // A true result stops the save with no message added here. The first argument is true only when
  // TABELA_PRECO_DESCENTRALIZADA is exactly 1.
  if (r.Editor.ExisteInconsistenciaNumeroTabela(
          r.Numero(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")) == 1,
          r.Numero(QStringLiteral("CODIGO_EMPRESA")))) {
    erp::db::Abort();
  }
}

void EspecieCobrancaUltimaVenda(const RegistroEmGravacao& r) {
  // Any value but 0 counts as on here, while the switches further down must equal 1.
  if (r.Numero(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")) != 0) {
    if (r.Vazio(QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"))) {
      r.RecusaAviso(
          QStringLiteral("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda "
                         "Faturada está marcado, portando é necessário preencher o campo "
                         "Espécie Cobrança Padrão. "));
    }
  } else {
    // With the search off the default is dropped, so an earlier choice does not stay in the row.
    r.Limpa(QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"));
  }
}

void HorarioDigitacaoPedidos(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("ATIVA_HORARIO_PEDIDOS")) != 1) return;
  if (r.Nulo(QStringLiteral("HORA_INICIAL"))) {
    r.RecusaErro(
        QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o "
                       "Horário Inicial não foi configurado, por favor verifique!"));
  }
  if (r.Nulo(QStringLiteral("HORA_FINAL"))) {
    r.RecusaErro(
        QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o "
                       "Horário Final não foi configurado, por favor verifique!"));
  }
  const QDateTime inicial = r.Campo(QStringLiteral("HORA_INICIAL")).AsDateTime();
  const QDateTime final_ = r.Campo(QStringLiteral("HORA_FINAL")).AsDateTime();
  // QDateTime compares the date before the time. On one date, 08:00 to 18:00 passes, 22:00 to
  // 06:00 is refused here and 08:00 to 08:00 just below, so a window across midnight is not
  // accepted.
  if (inicial > final_) {
    r.RecusaErro(
        QStringLiteral("Atenção! Hora inicial não pode ser maior que a hora final, por "
                       "favor verifique."));
  }
  if (inicial == final_) {
    r.RecusaErro(
        QStringLiteral("Horário Inicial e Horário Final não podem ser iguais. Por favor "
                       "verifique!"));
  }
}

void NotificacaoLiberacaoPreco(const RegistroEmGravacao& r) {
  const QString id = QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO");
  if (r.Numero(QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO")) != 1) {
    // The id and its description are cleared together, so that neither is left without the other.
    r.Limpa(id);
    r.Limpa(QStringLiteral("DESC_AUTO_TEXTO_LIB_PRECO"));
    return;
  }
  if (r.Vazio(id)) {
    r.RecusaErro(
        QStringLiteral("Atenção! Não foi informado o auto texto da notificação de Agente de "
                       "Vendas na Liberação de Preço Pedido, por favor verifique!"));
  }
  // The id must belong to a text of process 7; an existing text of another process gives no row
  // and is refused as not found.
  if (!Existe(r,
              QStringLiteral("SELECT 1 FROM VORTA.AUTO_TEXTO AT WHERE AT.ID_PROCESSO_NOTIFICACAO = "
                             "7 AND AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
              {{QStringLiteral("ID_AUTO_TEXTO"), r.Campo(id).AsValue()}})) {
    r.RecusaAviso(
        QStringLiteral("Auto Texto Liberação Preço Pedido não localizado. Por favor "
                       "verifique."));
  }
}

void ContaCorrenteFlex(const RegistroEmGravacao& r) {
  const QString inicio = QStringLiteral("CONTA_CORRENTE_FLEX_INICIO");
  if (r.Numero(QStringLiteral("CONTA_CORRENTE_FLEX_UTILIZA")) != 1) {
    r.Limpa(inicio);
    return;
  }
  // A date at or before the zero date of day-count dates (30/12/1899 00:00) holds no date.
  static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
  const QDateTime data = r.Campo(inicio).AsDateTime();
  // Validity is tested first because an invalid date has no meaningful order. 30/12/1899 00:00 is
  // refused and 31/12/1899 passes; there is no upper limit.
  if (!data.isValid() || data <= zero) {
    r.RecusaAviso(
        QStringLiteral("Atenção! É necessário informar a Data Início da Conta Corrente "
                       "Flex. Por favor verifique"));
  }
}

}  // namespace erp::parameters
