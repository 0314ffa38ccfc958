/*
 * Keeps the expedition grid's dependent rows and buttons in step with the switches of the current
 * row, and refuses two incomplete combinations. The constructor finds the grid and registers the
 * row-locking method with Follow. The display methods read columns through Number or Column and
 * only change how the grid looks. The two Checa methods warn, bring this page to the front and
 * then abort, so their caller does not go on with the incomplete row.
 */
#include "parameters/editor/tabs/Expedicao.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

Expedicao::Expedicao(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheetExp") {
  FIND_CONTROL(cxDBVerticalGrid1);
  // The list names each column the callback reads, including the one for the exceptions button. A
  // new dependent row needs its switch added both here and in the table of pairs.
  Follow("HabilitaDesabilitaSubNiveisExpedicao",
         {"TRAVA_DATA_VALIDADE_EXPEDICAO", "UTILIZA_REMESSA_ARMAZENAGEM", "UTILIZA_AREA_SEPARACAO",
          "UTILIZA_ETIQUETA_VEICULO", "TIPO_TAMANHO_CARRINHO", "TIPO_TAMANHO_ETIQUETA_LOTE",
          "CONFIRMA_PESO_EXPEDICAO_TENDAL"},
         [this] { HabilitaDesabilitaSubNiveisExpedicao(); });
}

void Expedicao::MostraEtiquetaRastreabilidade() {
  if (!cxDBVerticalGrid1) return;
  const erp::db::Field* tipo = Column("TIPO_EXPEDICAO");
  // A missing column hides the row just as a type other than "B" does.
  cxDBVerticalGrid1->SetRowVisible(QStringLiteral("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"),
                                   tipo && tipo->AsString() == QLatin1String("B"));
}

void Expedicao::HabilitaDesabilitaSubNiveisExpedicao() {
  if (!cxDBVerticalGrid1) return;
  // Each dependent row is editable while the switch it depends on is on.
  const std::pair<const char*, const char*> dependentes[] = {
      {"TRAVA_DATA_VALIDADE_EXPEDICAO", "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA"},
      {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM"},
      {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_TIPO_MOV_DEV_ARMAZEM"},
      {"UTILIZA_AREA_SEPARACAO", "VG_ID_CAMARA_SEPARACAO"},
      {"UTILIZA_ETIQUETA_VEICULO", "VG_ID_LAYOUT_ETQ_CAMINHAO"},
      {"TIPO_TAMANHO_CARRINHO", "VG_QUANTIDADE_ITENS_CARRINHO"},
      {"TIPO_TAMANHO_ETIQUETA_LOTE", "VG_QUANTIDADE_ITENS_ETQ_LOTE"},
  };
  for (const auto& [coluna, linha] : dependentes) {
    // Only 0 locks a row, so a switch holding a size type of 2 leaves its quantity row editable
    // just as 1 does. UTILIZA_REMESSA_ARMAZENAGEM appears twice in the table because it governs
    // two rows.
    cxDBVerticalGrid1->SetRowLocked(QString::fromLatin1(linha), Number(coluna) == 0);
  }
  // The exceptions row keeps its grey text; only its button follows the switch.
  cxDBVerticalGrid1->SetButtonEnabled(QStringLiteral("VG_EXCECOES"),
                                      Number("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1);
}

void Expedicao::HabilitaBotoesDaGrade() {
  // The exceptions button follows its switch with the dependent rows
  // (HabilitaDesabilitaSubNiveisExpedicao).
  if (!cxDBVerticalGrid1) return;
  const bool estacoes = Number("PERMISSAO_ESTACAO_EXPEDICAO") == 1;
  cxDBVerticalGrid1->SetButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA"), estacoes);
  cxDBVerticalGrid1->SetButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CARNE_OSSO"), estacoes);
}

void Expedicao::ReabreLayoutsEtiqueta() {
  // Pending: Q_LayoutEtiqueta and Q_LayoutEtiquetaClienteOsso.
}

void Expedicao::ReabreListas() {
  // Pending: Q_AutoTexto, Q_TipoMovimentacao, Q_Camaras and Q_Layout.
}

void Expedicao::LeExcecoes() {
  // Pending: the expedition exceptions text (Q_ExcecoesExpedicao).
}

void Expedicao::ChecaLayoutEtiquetaCliente() {
  const erp::db::Field* modo = Column("IMPRIME_ETQ_CLIENTE_EXPEDICAO");
  const erp::db::Field* layout = Column("LAYOUT_ETQ_CLIENTE_EXPEDICAO");
  if (!modo || !layout) return;
  // Mode "N" needs no layout, and a layout already chosen satisfies the other modes. What remains
  // is a printing mode with a null layout.
  if (modo->AsString() == QLatin1String("N") || !layout->IsNull()) return;
  erp::ui::Messages().Warning(
      QStringLiteral("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de "
                     "Identificação do Cliente a cada caixa Expedida\" \n"
                     "foi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado "
                     "o layout da etiqueta. Por favor verifique!"));
  erp::ui::ShowPage(Page());
  // The page is brought to the front first, because a grid on a hidden page cannot take the focus.
  // The row is focused before Abort, which ends the method.
  if (cxDBVerticalGrid1 && cxDBVerticalGrid1->CanFocusGrid()) {
    cxDBVerticalGrid1->FocusRow(QStringLiteral("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
  }
  erp::db::Abort();
}

void Expedicao::ChecaCamaraSeparacao() {
  const erp::db::Field* camara = Column("ID_CAMARA_SEPARACAO");
  // The chamber is demanded only while the switch is 1. If the column is not found, the check is
  // passed over.
  if (Number("UTILIZA_AREA_SEPARACAO") != 1 || !camara || !camara->IsNull()) return;
  erp::ui::Messages().Warning(
      QStringLiteral("Ao marcar o parâmetro \"Utiliza Área de Separação\" é "
                     "obrigatório informar o campo \"Câmara\"."));
  erp::ui::ShowPage(Page());
  erp::db::Abort();
}

void Expedicao::PageShown() {
  if (cxDBVerticalGrid1) cxDBVerticalGrid1->expandAll();
}

}  // namespace erp::parameters::tabs
