#include "parameters/editor/tabs/Faturamento.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

namespace {
const QString kContaEspecie =
    QStringLiteral("DBVerticalGrid_FaturamentoNAO_UTILIZA_CONTA_ESPECPADRAO");
const QString kDataInicio =
    QStringLiteral("DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FAT");
const QString kCotaDias = QStringLiteral("DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS");
const QString kCanhotoDias = QStringLiteral("DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIAS");
}  // namespace

Faturamento::Faturamento(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet5") {
  FIND_CONTROL(DBCheckBox47);
  FIND_CONTROL(cxRetornoAutomatico);
  FIND_CONTROL(cbkGerarFundeinfra);
  FIND_CONTROL(GroupBox17);
  FIND_CONTROL(PageControl4);
  FIND_CONTROL(edtDestinoRecep);
  FIND_CONTROL(btnDestino);
  FIND_CONTROL(dbeContaContabil);
  FIND_CONTROL(dbeObjetoCusto);
  FIND_CONTROL(DBVerticalGrid_Faturamento);
  Follow("DBCheckBox47Click", {"UTILIZA_NFE"}, [this] { DBCheckBox47Click(); });
  Follow("HabilitaContaEspecieCota", {"UTILIZA_FATURAMENTO_COTA"},
         [this] { HabilitaContaEspecieCota(); });
  Follow("HabilitaDataInicioControleFaturamento", {"ATIVAR_CONTROLE_DT_FATURAMENTO"},
         [this] { HabilitaDataInicioControleFaturamento(); });
  Follow("cxRetornoAutomaticoClick", {"REALIZA_RECEPCAO_AUTO"},
         [this] { cxRetornoAutomaticoClick(); });
}

void Faturamento::DBCheckBox47Click() {
  if (GroupBox17) erp::ui::SetChildrenEnabled(GroupBox17, Number("UTILIZA_NFE") == 1);
}

void Faturamento::HabilitaContaEspecieCota() {
  if (DBVerticalGrid_Faturamento) {
    DBVerticalGrid_Faturamento->SetRowLocked(kContaEspecie,
                                             Number("UTILIZA_FATURAMENTO_COTA") == 0);
  }
}

void Faturamento::HabilitaDataInicioControleFaturamento() {
  if (DBVerticalGrid_Faturamento) {
    DBVerticalGrid_Faturamento->SetRowLocked(kDataInicio,
                                             Number("ATIVAR_CONTROLE_DT_FATURAMENTO") == 0);
  }
}

void Faturamento::HabilitaCotaFaturamentoDias(bool status) {
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCotaDias, !status);
  if (!status) ClearWhileEditing("COTA_QUANTIDADE_DIAS");
}

void Faturamento::habilitaQuantidadeDiasPendentes(bool status) {
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCanhotoDias, !status);
  if (!status) ClearWhileEditing("CANHOTO_PENDENTE_DIAS");
}

void Faturamento::HabilitaDiasDaGrade() {
  // A new row keeps the rows as they start; an altered row shows them as its switches say.
  if (Inserting()) return;
  habilitaQuantidadeDiasPendentes(Number("IMPRIME_CANHOTO_PENDENTE_FAT") == 1);
  HabilitaCotaFaturamentoDias(Number("COTA_FATURAMENTO_ATE") == 1);
}

void Faturamento::cxRetornoAutomaticoClick() {
  const bool on = cxRetornoAutomatico && cxRetornoAutomatico->isChecked();
  if (edtDestinoRecep) erp::ui::SetEnabledWithColour(edtDestinoRecep, on);
  if (btnDestino) btnDestino->setEnabled(on);
}

void Faturamento::VerificaTipoNF() {
  // Pending: the NF-e settings of the billing tab.
}

void Faturamento::ReiniciaValidacaoDaGrade() {
  // Pending: the typed look-ups of the billing grid.
}

void Faturamento::MostraPaginasIniciais() {
  FrontPage(editor.Controle(QStringLiteral("TabSheet18")));
  FrontPage(editor.Controle(QStringLiteral("TabSheet21")));
}

void Faturamento::FixaAmbienteEmissor() {
  // Pending: the NF-e environment and issuer radio groups.
}

void Faturamento::HabilitaSaidaEstoqueImportacao() {
  // Pending: stock output on invoice import (Q_GeraSaidaEstoque).
}

void Faturamento::ReabreModalidades() {
  editor.Q_ModalidadePadrao.Close();
  editor.Q_ModalidadePadrao.Open();
  // Q_ModalidadeFrete, Q_CancelamentoRomaneio and Q_RemocaoPedido open with the company's child
  // lists.
}

void Faturamento::ValoresIniciaisFundeinfra() {
  if (!Inserting()) return;
  const auto define = [this](const char* coluna, const erp::db::Value& valor) {
    if (erp::db::Field* f = Column(coluna)) f->SetValue(valor);
  };
  define("PREFIXO_DOCUMENTO_FUNDEINFRA", erp::db::Value(QStringLiteral("FUNDEINFRA / ")));
  define("DIAS_VENCIMENTO_FUNDEINFRA", erp::db::Value(20));
  define("VENCIMENTO_PROX_MES_FUNDEINFRA", erp::db::Value(1));
  define("RECOLHIMENTO_FUNDEINFRA", erp::db::Value(QStringLiteral("A")));
}

void Faturamento::RecolhimentoFundeinfraPadrao() {
  if (erp::db::Field* f = Column("RECOLHIMENTO_FUNDEINFRA")) {
    f->SetValue(erp::db::Value(QStringLiteral("A")));
  }
}

void Faturamento::ChecaContaFundeinfra() {
  if (!cbkGerarFundeinfra || !cbkGerarFundeinfra->isChecked()) return;
  const auto vazio = [](const QLineEdit* e) { return !e || e->text().trimmed().isEmpty(); };
  if (Number("CONTA_CONTABIL_FUNDEINFRA") == 0 || vazio(dbeContaContabil)) {
    editor.Refuse(
        QStringLiteral("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é "
                       "obrigatório informar o campo \"Conta Contábil\"."));
  }
  if (editor.ContaPossuiCentroCusto(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA")) &&
      (Number("OBJETO_CUSTO_FUNDEINFRA") == 0 || vazio(dbeObjetoCusto))) {
    editor.Refuse(
        QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                       "informada na aba \"Faturamento -> Fundeinfra\"."));
  }
}

void Faturamento::PageShown() {
  // Pending: Qr_TipoCarga and Qr_ProdutoPredominante reopened, the grid's two categories expanded.
}

}  // namespace erp::parameters::tabs
