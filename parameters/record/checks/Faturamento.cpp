/*
 * Guards the invoicing settings of a row that is about to be saved. The functions read the row
 * through the shared RegistroEmGravacao and return silently when a setting is acceptable; none of
 * them writes a column, so none needs another's result. Many first test a switch column for 1, so
 * a dependent field may stay unset while its switch is off. Plain refusals go through RecusaErro
 * or RecusaAviso, while the two checks on lines of the invoicing grid show the warning, move the
 * focus and call Abort themselves.
 */
#include "parameters/record/checks/Faturamento.h"

#include <QDate>

#include "parameters/record/checks/Comum.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"

using erp::ui::Messages;

namespace erp::parameters {

namespace {

// A rural-producer series outside 920..969 (or not a number at all) is refused.
void SerieProdutorRural(const RegistroEmGravacao& r, const QString& coluna,
                        const QString& mensagem) {
  const QString texto = r.Texto(coluna).trimmed();
  // An unset series is allowed, so it must leave before the conversion: empty text is not a number
  // and would be refused below. Both ends belong to the range, so 920 and 969 pass while 919 and
  // 970 do not.
  if (r.Vazio(coluna)) return;
  bool ok = false;
  const double serie = texto.toDouble(&ok);
  if (!ok || serie < 920 || serie > 969) r.RecusaErro(mensagem);
}

}  // namespace

void SerieNfeEntradaProdutorRural(const RegistroEmGravacao& r) {
  SerieProdutorRural(r, QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL"),
                     QStringLiteral("Série de NF-e Entrada Produtor Rural fora do intervalo "
                                    "permitido (920 a 969)! Por favor, verifique!"));
}

void SerieNfeSaidaProdutorRural(const RegistroEmGravacao& r) {
  SerieProdutorRural(r, QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL"),
                     QStringLiteral("Série de NF-e Saída Produtor Rural fora do intervalo "
                                    "permitido (920 a 969)! Por favor, verifique!"));
}

void TipoBaixaCancelamentoNota(const RegistroEmGravacao& r) {
  if (r.Nulo(QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA"))) {
    r.RecusaErro(
        QStringLiteral("É necessário informar o \"Tipo Baixa\", aba Faturamento / "
                       "Cancelamento Nota. Verifique!"));
  }
}

void InstrucaoCancelamentoNota(const RegistroEmGravacao& r) {
  if (r.Nulo(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO"))) {
    r.RecusaErro(
        QStringLiteral("É necessário informar a \"Instrução\", aba Faturamento / "
                       "Cancelamento Nota. Verifique!"));
  }
}

// The consumer section of the additional DANFE data must open before it closes.
void MarcadoresConsumidorFinalDanfe(const RegistroEmGravacao& r) {
  const QString dados = r.TextoControle(QStringLiteral("mmDados"));
  // indexOf gives -1 for a missing marker, so adding 1 turns "not found" into 0. With the opening
  // at index 10 and the closing at 50 the test compares 51 with 11 and passes; with no closing it
  // compares 0 with 11 and refuses. A closing marker alone passes, because inicio is then 0.
  const qsizetype inicio = dados.indexOf(QLatin1String("<inicio_trecho_consumidor_final>")) + 1;
  const qsizetype fim = dados.indexOf(QLatin1String("<final_trecho_consumidor_final>")) + 1;
  if (inicio > 0 && fim < inicio) {
    r.RecusaAviso(
        QStringLiteral("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de "
                       "observação para consumidor final.\r\nA variável "
                       "<inicio_trecho_consumidor_final> deve estar posicionada ANTES "
                       "da variável <final_trecho_consumidor_final> "));
  }
}

void EstoqueImportacaoNota(const RegistroEmGravacao& r) {
  // The warehouse and the movement type are required just when the import generates stock. The
  // warehouse is tested first, so its message is the one shown when both are null.
  if (r.Numero(QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA")) != 1) return;
  if (r.Nulo(QStringLiteral("ALMOXARIFADO_ESTOQUE_NOTA"))) {
    r.RecusaErro(
        QStringLiteral("É necessário informar o Almoxarifado corretamente na \"Aba "
                       "Importação Nota Saída\" ! "));
  }
  if (r.Nulo(QStringLiteral("TIPO_MOVIMENTACAO_IMPORTACAO"))) {
    r.RecusaErro(
        QStringLiteral("É necessário informar o Tipo de Movimentação corretamente na "
                       "\"Aba Importação Nota Saída\" ! "));
  }
}

void TipoMovEstornoEstoque(const RegistroEmGravacao& r) {
  if (r.Nulo(QStringLiteral("TIPO_MOV_ESTOQUE_CANCELAMENTO"))) return;
  // The type must be an entry (OPERACAO 'E') whose species neither adds to nor overwrites the cost
  // value. A code that matches no row fails in the same way as one with the wrong flags, so both
  // get the one message.
  if (!Existe(r,
              QStringLiteral("SELECT T.CODIGO_TIPO_MOVIMENTACAO, T.DESCRICAO FROM "
                             "VORTA_MAT.TIPO_MOVIMENTACAO T, VORTA_MAT.ESPECIE E WHERE "
                             "T.CODIGO_ESPECIE = E.CODIGO_ESPECIE AND T.CODIGO_TIPO_MOVIMENTACAO = "
                             ":CODIGO_TIPO_MOVIMENTACAO AND T.OPERACAO = 'E' AND "
                             "E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0"),
              {{QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"),
                r.Campo(QStringLiteral("TIPO_MOV_ESTOQUE_CANCELAMENTO")).AsValue()}})) {
    r.RecusaErro(
        QStringLiteral("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar "
                       "Tipo de Movimentação de Entrada e que não incida no Custo Médio. "));
  }
}

void CanhotoPendenteDias(const RegistroEmGravacao& r) {
  // Zero days is a valid setting here, unlike in CotaFaturamento: 0 passes and -1 is refused.
  if (r.Numero(QStringLiteral("IMPRIME_CANHOTO_PENDENTE_FAT")) == 1 &&
      r.Numero(QStringLiteral("CANHOTO_PENDENTE_DIAS")) < 0) {
    r.RecusaErro(
        QStringLiteral("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual "
                       "a zero. Por favor verifique."));
  }
}

void CotaFaturamento(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("COTA_FATURAMENTO_ATE")) != 1) return;
  const QString dias = r.Texto(QStringLiteral("COTA_QUANTIDADE_DIAS")).trimmed();
  // The quota needs at least some positive number of days: empty, 0 and -5 all fall through to the
  // warning.
  if (!dias.isEmpty() && r.Numero(QStringLiteral("COTA_QUANTIDADE_DIAS")) > 0) return;
  Messages().Warning(
      QStringLiteral("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento "
                     "deverá ser maior que zero. Por favor verifique."));
  // The field is a line of a vertical grid, so the tab is opened and the grid line focused by
  // hand. Abort has to stay last, as it is what stops the save.
  r.MostraAba(QStringLiteral("PageControl1"), 3);
  FocaLinhaGrade(r, QStringLiteral("DBVerticalGrid_Faturamento"),
                 QStringLiteral("DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"));
  erp::db::Abort();
}

void HoraSaidaFaturamentoManual(const RegistroEmGravacao& r) {
  // The billing method is looked up just when manual departure time is switched on; otherwise the
  // || ends at the first test and the database function is not called.
  if (r.Numero(QStringLiteral("HORA_SAIDA_FATURAMENTO")) != 1 ||
      Fn_CalculoFaturamentoMetodoM(r.Conexao())) {
    return;
  }
  Messages().Warning(
      QStringLiteral("Informar manualmente o horário de saída é permitido somente "
                     "quando o método de faturamente for \"M\""));
  r.MostraAba(QStringLiteral("PageControl1"), 3);
  FocaLinhaGrade(r, QStringLiteral("DBVerticalGrid_Faturamento"),
                 QStringLiteral("DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"));
  erp::db::Abort();
}

void TituloFundeinfra(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA")) != 1) return;
  // All four settings share one message, so the first null column in this order is enough to
  // refuse.
  for (const char* coluna : {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA",
                             "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA"}) {
    if (r.Nulo(QString::fromLatin1(coluna))) {
      r.RecusaAviso(
          QStringLiteral("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos "
                         "os campos para geração do Título a Pagar devem ser "
                         "preenchidos!! "));
    }
  }
}

void RetornoAutomaticoEstoque(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("REALIZA_RECEPCAO_AUTO")) == 1 &&
      r.Nulo(QStringLiteral("CODIGO_DESTINO"))) {
    r.RecusaAviso(
        QStringLiteral("O parâmetro \"Realiza retorno automático do estoque\" na aba "
                       "Faturamento - Cancelamento Nota, está marcado. Informe o destino "
                       "recepção!"));
  }
}

// The workstation's date; today is accepted.
void ControleDataFaturamento(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO")) != 1) return;
  // The date must be known to be filled before it is compared below.
  if (r.Vazio(QStringLiteral("DATA_INICIO_CONTROLE_FAT"))) {
    r.RecusaErro(
        QStringLiteral("Precisa ser informado data \"Validar Notas A Partir de\" no botão "
                       "Ativar Controle Data Faturamento, Verifique!"));
  }
  // Comparing dates without their time lets any hour of today pass. On 10 March, a value of 10
  // March 18:00 is accepted and 11 March 00:00 is refused.
  if (r.Campo(QStringLiteral("DATA_INICIO_CONTROLE_FAT")).AsDateTime().date() >
      QDate::currentDate()) {
    r.RecusaErro(
        QStringLiteral("A Data informada para o Controle de Data de Faturamento é "
                       "inválida, porque é maior que a data atual!"));
  }
}

}  // namespace erp::parameters
