/*
 * Checks the goods-receipt parameters of the row being saved, from simple flags to codes that must
 * exist and be active in the database. The two layout checks share one helper, and the
 * return-blocking check sends its refusals through another that opens the right pages before it
 * stops the save. Missing input is tested before any lookup, so the database is asked only about
 * codes that were filled in. Abort ends the save, and the code after a refusal relies on that.
 */
#include "parameters/record/checks/RecepcaoProdutos.h"

#include "globals/Funcoes.h"
#include "parameters/record/checks/Comum.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"

using erp::db::Query;
using erp::ui::Messages;

namespace erp::parameters {

namespace {

// Refuses an inactive layout. coluna holds the layout's id, controle is the control to focus, and
// nome is the label put in the message.
void LayoutRecepcao(const RegistroEmGravacao& r, const QString& coluna, const QString& controle,
                    const QString& nome) {
  // A null column means no layout was chosen, which is accepted; a nonzero answer means the layout
  // is active.
  if (r.Nulo(coluna) || LayoutExportacaoAtivo(r.Numero(coluna)) != 0) return;
  // When the control already has the focus, the message and the focus move are skipped, but the
  // save is still aborted below.
  if (!r.TemFoco(controle)) {
    Messages().Warning(QStringLiteral("O \"%1\" (").arg(nome) + r.TextoControle(controle) +
                       QStringLiteral(") da aba \"Recepção de Produtos\" encontra-se inativo! Por "
                                      "favor, verifique! "));
    r.Foca(controle);
  }
  erp::db::Abort();
}

// Callers use no return after this call: the noreturn promise is what keeps them from reading
// fields of a row that was not found. erro selects an error message instead of a warning; here
// missing input is an error, and an invalid or inactive code a warning.
[[noreturn]] void RecusaBloqueioDevolucao(const RegistroEmGravacao& r, bool erro,
                                          const QString& texto, const QString& foco) {
  if (erro) {
    Messages().Error(texto);
  } else {
    Messages().Warning(texto);
  }
  // Both pages are shown before the focus is set, so that the user lands on a control that can be
  // seen.
  r.MostraAba(QStringLiteral("TabSheet15"));
  r.MostraAba(QStringLiteral("tabRecProdutoDevEntradaFisica"));
  r.Foca(foco);
  erp::db::Abort();
}

// The observation comes from a query, not from a column of the row. The query carried by the
// record wins over the editor's own; if there is none, or it is closed or has no rows, the result
// is empty text, which the caller refuses as missing.
QString ObservacaoBloqueioDevolucao(const RegistroEmGravacao& r) {
  Query* q = r.ObservacaoBloqueio
                 ? r.ObservacaoBloqueio
                 : r.Editor.Consulta(QStringLiteral("Q_ObservacaoBloqueioDevolucao"));
  if (q && q->Active() && !q->IsEmpty()) {
    return q->FieldByName(QStringLiteral("OBSERVACAO")).AsString();
  }
  return {};
}

}  // namespace

void ObrigaNumeroLoteRecepcao(const RegistroEmGravacao& r) {
  // A lot number cannot be mandatory when lot numbers are not used, so the dependent flag is
  // forced to 0 whatever was entered.
  if (r.Numero(QStringLiteral("UTILIZA_NUMERO_LOTE_RECEPCAO")) == 0) {
    r.Define(QStringLiteral("OBRIGA_NUMERO_LOTE_RECEPCAO"), 0);
  }
}

void ObrigaDataValidadeRecepcao(const RegistroEmGravacao& r) {
  // Same dependency as for the lot number: without expiry dates in use, requiring one is switched
  // off.
  if (r.Numero(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO")) == 0) {
    r.Define(QStringLiteral("OBRIGA_DATA_VALIDADE_RECEPCAO"), 0);
  }
}

void LayoutTesteiraRecepcao(const RegistroEmGravacao& r) {
  LayoutRecepcao(r, QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO"),
                 QStringLiteral("dbLayoutTesteira"), QStringLiteral("Layout Testeira"));
}

void LayoutTendalRecepcao(const RegistroEmGravacao& r) {
  LayoutRecepcao(r, QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO"), QStringLiteral("dbLayoutTendal"),
                 QStringLiteral("Layout Tendal"));
}

void AlmoxarifadoPadraoRecepcao(const RegistroEmGravacao& r) {
  // With the switch off nothing is checked and, unlike the two flags above, the stored warehouse
  // code is left as it is.
  if (r.Numero(QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO")) != 1) return;
  if (r.Numero(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")) == 0) {
    r.RecusaAviso(
        QStringLiteral("É Necessário Informar o Almoxarifado Padrão para a Recepção, "
                       "verifique a aba Recepção Produtos!"));
  }
  // The lookup matches code and company together. Warehouse 5 of company 2 gives no row for a
  // record of company 1 and is refused.
  if (!Existe(
          r,
          QStringLiteral("SELECT nome FROM vorta_mat.v_almoxarifado WHERE codigo_almoxarifado = "
                         ":codigo_almoxarifado AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
          {{QStringLiteral("codigo_almoxarifado"),
            r.Campo(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")).AsValue()},
           {QStringLiteral("CODIGO_EMPRESA"),
            r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()}})) {
    r.RecusaAviso(
        QStringLiteral("Almoxarifado Informado na Recepção não Pertence a esta Empresa!"));
  }
}

void BloqueioEtiquetasDevolucao(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO")) != 1) return;
  const QString setor = QStringLiteral("Edit_CodigoSetor");
  const QString motivo = QStringLiteral("Edt_CodigoMotivoBloqueio");
  const QString aba =
      QStringLiteral(" para a aba Recepção de Produtos- > Devolução Entrada Física.");
  if (r.VazioSemBrancos(QStringLiteral("ID_SETOR_INDUSTRIA"))) {
    RecusaBloqueioDevolucao(
        r, true, QStringLiteral("Atenção! Não foi informado o Setor Responsável") + aba, setor);
  }
  if (r.VazioSemBrancos(QStringLiteral("ID_MOTIVO_BLOQUEIO"))) {
    RecusaBloqueioDevolucao(
        r, true, QStringLiteral("Atenção! Não foi informado o Motivo Bloqueio") + aba, motivo);
  }
  // Trimmed, so an observation made only of blanks counts as missing.
  if (ObservacaoBloqueioDevolucao(r).trimmed().isEmpty()) {
    RecusaBloqueioDevolucao(
        r, true,
        QStringLiteral("Atenção! Não foi informado a Observação do Bloqueio Automático de "
                       "Etiquetas Recepcionadas por Devolução") +
            aba,
        QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"));
  }
  // The sector is found by its code. NVL turns a null ATIVO into 0, so a sector whose flag was
  // never filled reads as inactive.
  const LinhaConsulta s =
      Linha(r,
            QStringLiteral("SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO,0)ATIVO "
                           "FROM VORTA_PCP.SETOR_INDUSTRIA T WHERE CODIGO_SETOR = :CODIGO_SETOR"),
            {{QStringLiteral("CODIGO_SETOR"), r.Campo(QStringLiteral("CODIGO_SETOR")).AsValue()}});
  // Existence has to be settled before ATIVO and DESCRICAO are read from the result.
  if (!s.existe) {
    RecusaBloqueioDevolucao(r, false,
                            QStringLiteral("Setor Responsável inválido ou não cadastrado."), setor);
  }
  if (s.Campo(QStringLiteral("ATIVO")).AsFloat() == 0) {
    RecusaBloqueioDevolucao(r, false,
                            QStringLiteral("Setor Responsável ") +
                                s.Campo(QStringLiteral("DESCRICAO")).AsString() +
                                QStringLiteral(" inativo no sistema."),
                            setor);
  }
  const LinhaConsulta m =
      Linha(r,
            QStringLiteral("SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO,0)ATIVO FROM "
                           "VORTA_PCP.MOTIVO_BLOQUEIO T WHERE CODIGO_MOTIVO_BLOQUEIO = "
                           ":CODIGO_MOTIVO_BLOQUEIO"),
            {{QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"),
              r.Campo(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO")).AsValue()}});
  if (!m.existe) {
    RecusaBloqueioDevolucao(r, false, QStringLiteral("Motivo Bloqueio inválido ou não cadastrado."),
                            motivo);
  }
  const QString descricao = m.Campo(QStringLiteral("DESCRICAO")).AsString();
  if (m.Campo(QStringLiteral("ATIVO")).AsFloat() == 0) {
    RecusaBloqueioDevolucao(
        r, false,
        QStringLiteral("Motivo Bloqueio ") + descricao + QStringLiteral(" inativo no sistema."),
        motivo);
  }
  // Tested last, so an inactive reason of another type gets the inactive message. An active reason
  // with any TIPO but B is refused here.
  if (m.Campo(QStringLiteral("TIPO")).AsString() != QLatin1String("B")) {
    RecusaBloqueioDevolucao(r, false,
                            QStringLiteral("Motivo Bloqueio ") + descricao +
                                QStringLiteral(" não é do tipo de Bloqueio."),
                            motivo);
  }
}

}  // namespace erp::parameters
