#pragma once

// The "Faturamento" tab: the billing property grid, invoice species and series, cancellation, NF-e,
// Fundeinfra, invoice import, DANFE text, volumes and freight modalities.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace erp::ui {
class PropertyGrid;
}

namespace erp::parameters::tabs {

class Faturamento : public TabUnit {
 public:
  Faturamento(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The NF-e settings apply only where the company issues electronic invoices.
  void DBCheckBox47Click();
  // The default account species of billing quotas applies only to quota billing.
  void HabilitaContaEspecieCota();
  // The start date of the billing-date control applies only while the control is on.
  void HabilitaDataInicioControleFaturamento();
  // The quota days and pending-stub days rows; off empties their column while editing.
  void HabilitaCotaFaturamentoDias(bool status);
  void habilitaQuantidadeDiasPendentes(bool status);
  // The automatic stock return needs a destination.
  void cxRetornoAutomaticoClick();

  void VerificaTipoNF();
  // The grid's typed look-ups are checked again from the first change on.
  void ReiniciaValidacaoDaGrade();
  // The inner pages start on "Espécie / Série Notas Fiscais" and the NF-e "Geral".
  void MostraPaginasIniciais();
  // The environment and issuer of NF-e are fixed once production and own issue are set.
  void FixaAmbienteEmissor();
  // Stock output on invoice import: its almoxarifado, movement type and products.
  void HabilitaSaidaEstoqueImportacao();
  // The freight modality lists.
  void ReabreModalidades();
  // Shown once for a row being altered: the days rows follow their switches.
  void HabilitaDiasDaGrade();
  // The Fundeinfra title of a new row starts with these values.
  void ValoresIniciaisFundeinfra();
  void RecolhimentoFundeinfraPadrao();
  // A title for the Fundeinfra payment needs its account and, for an account with cost
  // centres, a cost object.
  void ChecaContaFundeinfra();
  void PageShown() override;

  QCheckBox* DBCheckBox47 = nullptr;
  QCheckBox* cxRetornoAutomatico = nullptr;
  QCheckBox* cbkGerarFundeinfra = nullptr;
  QWidget* GroupBox17 = nullptr;
  QTabWidget* PageControl4 = nullptr;
  QLineEdit* edtDestinoRecep = nullptr;
  QToolButton* btnDestino = nullptr;
  QLineEdit* dbeContaContabil = nullptr;
  QLineEdit* dbeObjetoCusto = nullptr;
  erp::ui::PropertyGrid* DBVerticalGrid_Faturamento = nullptr;
};

}  // namespace erp::parameters::tabs
