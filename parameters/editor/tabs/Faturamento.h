#pragma once

// The "Faturamento" tab: the billing property grid, invoice species and series, cancellation, NF-e,
// Fundeinfra, invoice import, DANFE text, volumes and freight modalities.

#include <QString>
#include <memory>

#include "platform/db/Value.h"

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QAbstractButton;
class TF_ParametrosVendaDetalheHistoricoDadosAdicionais;

namespace erp::ui {
class PropertyGrid;
class DataGrid;
}  // namespace erp::ui
namespace erp::parameters {
class ListaFilha;
}

namespace erp::parameters::tabs {

class Faturamento : public TabUnit {
 public:
  Faturamento(TF_ParametrosVendaDetalhe& editor, DataRules& rules);
  ~Faturamento() override;

  // --- The property grid ---
  // The default account species of billing quotas applies only to quota billing.
  void HabilitaContaEspecieCota();
  // The start date of the billing-date control applies only while the control is on.
  void HabilitaDataInicioControleFaturamento();
  // The quota days and pending-stub days rows; off empties their column while editing.
  void HabilitaCotaFaturamentoDias(bool status);
  void habilitaQuantidadeDiasPendentes(bool status);
  // Shown once for a row being altered: the days rows follow their switches.
  void HabilitaDiasDaGrade();
  // The user's switches of the grid.
  void ImprimeCanhotoPendenteAlterado();
  void AtivarControleDataAlterado();
  void UtilizaFaturamentoCotaAlterado();
  void CotaFaturamentoAteAlterado();
  void HoraSaidaFaturamentoAlterado();
  // The grid's three look-up rows: the search (button or F3) and the typed text.
  void PesquisaTermoCompromisso();
  void PesquisaEspecieTitulo();
  void PesquisaEspecieCobranca();
  void ValidaTermoCompromisso();
  void ValidaEspecieTitulo();
  void ValidaEspecieCobranca();
  // The grid's typed look-ups are checked again from the first change on.
  void ReiniciaValidacaoDaGrade();
  // "N": typed text is checked; "S": a check has just failed, the same text is not checked again.
  QString ValidaBuscaGridFaturamento = QStringLiteral("N");

  // --- Inner pages ---
  // The inner pages start on "Espécie / Série Notas Fiscais" and the NF-e "Geral".
  void MostraPaginasIniciais();
  void PageControl4Change();
  // The grid's two look-up lists are read while the tab is in front and closed on leaving it.
  void PageShown() override;
  void FechaListasDaGrade();

  // --- Species and series, cancellation ---
  // A blank series of outbound invoices becomes "-".
  void DBEdit11Exit();
  // Physical reception and automatic return to stock exclude each other; the automatic return
  // needs a destination.
  void HabilitaRetornoEstoque();
  void chkExigeRecpFisRetEstCancelamentoClick();
  void cxRetornoAutomaticoClick();
  // A row that never set the automatic return shows it, and stores it, as off.
  void NormalizaRetornoAutomatico();

  // --- NF-e ---
  // The NF-e settings apply only where the company issues electronic invoices.
  void DBCheckBox47Click();
  // Service invoices on paper only for NF-e in production.
  void VerificaTipoNF();
  // The environment and issuer of NF-e are fixed once production and own issue are set.
  void FixaAmbienteEmissor();
  void cxDBRadioGroup4Click();
  void SpeedButton35Click();

  // --- Fundeinfra ---
  void cbkGerarFundeinfraClick();
  void HabilitaFundeinfra(bool status, bool limpa);
  void tbsFundeinfraShow();
  // The Fundeinfra title of a new row starts with these values.
  void ValoresIniciaisFundeinfra();
  void RecolhimentoFundeinfraPadrao();
  // A title for the Fundeinfra payment needs its account and, for an account with cost
  // centres, a cost object.
  void ChecaContaFundeinfra();

  // --- Invoice import, DANFE text, volumes ---
  // Stock output on invoice import: its almoxarifado, movement type and groups.
  void HabilitaSaidaEstoqueImportacao();
  enum class Marcacao { Todas, Nenhuma, Inverte };
  void MarcaGrupos(Marcacao como);
  void bAdicionaVariavelDadosClick();
  void b_modificaDanfeClick();
  TF_ParametrosVendaDetalheHistoricoDadosAdicionais* Historico() const { return historico_.get(); }

  // --- Freight ---
  // The freight modality lists.
  void ReabreModalidades();
  // Freight closing at billing governs automatic calculation and the ICMS retention.
  void DBCheckBox37Click();
  void HabilitaFechamentoFrete();
  // The retention's rate and CFOP are typed only while the retention is on.
  void chkRetencaoICMSFreteClick();
  void HabilitaRetencaoIcmsFrete();
  // Shown, a row without the retention keeps no rate and no CFOP.
  void MostraRetencaoIcmsFrete();

  QCheckBox* DBCheckBox47 = nullptr;
  QCheckBox* DBCheckBox12 = nullptr;
  QCheckBox* CB_Imprime_NSServicoFormulario = nullptr;
  QGroupBox* cxDBRadioGroup1 = nullptr;
  QGroupBox* cxDBRadioGroup4 = nullptr;
  QLineEdit* DBEdit69 = nullptr;
  QAbstractButton* SpeedButton35 = nullptr;
  QCheckBox* chkExigeRecpFisRetEstCancelamento = nullptr;
  QCheckBox* cxRetornoAutomatico = nullptr;
  QCheckBox* cbkGerarFundeinfra = nullptr;
  QWidget* GroupBox17 = nullptr;
  QTabWidget* PageControl4 = nullptr;
  QTabWidget* PageControl5 = nullptr;
  QTabWidget* PageControl9 = nullptr;
  QLineEdit* DBEdit11 = nullptr;
  QLineEdit* edtDestinoRecep = nullptr;
  QAbstractButton* btnDestino = nullptr;
  QLineEdit* dbeContaContabil = nullptr;
  QLineEdit* dbeObjetoCusto = nullptr;
  QCheckBox* DBCheckBox63 = nullptr;
  QLineEdit* DBEdit93 = nullptr;
  QLineEdit* DBEdit94 = nullptr;
  QAbstractButton* SpeedButton42 = nullptr;
  QAbstractButton* SpeedButton43 = nullptr;
  QWidget* pnlEtqOV = nullptr;
  erp::ui::DataGrid* cxGrid1 = nullptr;
  QAbstractButton* b_SelecionarTodosEtqOV = nullptr;
  QAbstractButton* b_DesmarcarTodosEtqOv = nullptr;
  QAbstractButton* b_InverterSelecaoEtqOV = nullptr;
  QPlainTextEdit* mmDados = nullptr;
  QAbstractButton* bAdicionaVariavelDados = nullptr;
  QAbstractButton* b_modificaDanfe = nullptr;
  QCheckBox* DBCheckBox37 = nullptr;
  QCheckBox* DBCheckBox52 = nullptr;
  QCheckBox* chkRetencaoICMSFrete = nullptr;
  QLineEdit* edtAliquotaICMSFrete = nullptr;
  QLineEdit* edtCFOPICMSFrete = nullptr;
  erp::ui::PropertyGrid* DBVerticalGrid_Faturamento = nullptr;

 private:
  void LigaGrade();
  void LigaListas();
  void LigaContingencia(erp::parameters::ListaFilha& lista);
  void LigaControles();
  // A Fundeinfra code edit emptied by the user takes its description with it.
  void CodigoFundeinfraAlterado(int indice);
  void MostraDescricaoImposto();
  bool Fixo(QWidget* grupo) const;
  erp::parameters::ListaFilha* Lista(const char* nome) const;
  // Sets a column of the parameter row (the row enters edit state when it is not editing).
  void Define(const char* coluna, const erp::db::Value& valor) const;

  bool ambienteFixo_ = false;
  bool emissorFixo_ = false;
  std::unique_ptr<TF_ParametrosVendaDetalheHistoricoDadosAdicionais> historico_;
};

}  // namespace erp::parameters::tabs
