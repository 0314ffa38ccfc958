#pragma once

// The "Integração" tab: routing and trip monitoring, Safe Trace, JCOM, client pre-registration and
// Multi CT-e.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace erp::parameters::tabs {

class Integracao : public TabUnit {
 public:
  Integracao(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The current database user's employee row, read again for each row shown: whether the user
  // sees every region of an agent.
  void ReabrePermissaoUsuario();
  bool VisualizaTodasRegioes() const { return visualizaTodasRegioes_; }
  // A new row starts with the first routing layout.
  void LayoutPadrao();
  // The panels of the chosen routing layout and the page of the chosen monitoring layout.
  void cbxLayoutIntegracaoCloseUp();
  void HabilitaSafeTrace(bool status);
  void HabilitaMultiCte(bool status);
  // The sales channel of the row's client type for its service type.
  void RegraCanalVendas();
  // Multi CT-e needs its two categories, its account and, for an account with cost centres, a
  // cost object.
  void ChecaCategoriasMultiCte();
  void ChecaContaMultiCte();

  QCheckBox* ckbRealizaIntegracaoSafeTrace = nullptr;
  QLineEdit* edtHostSafeTrace = nullptr;
  QLineEdit* edtUrlSafeTrace = nullptr;
  QLineEdit* edtUsuarioSafeTrace = nullptr;
  QLineEdit* edtSenhaSafeTrace = nullptr;
  QLineEdit* edtDestinatarioSafeTrace = nullptr;
  QLineEdit* edtAutoTextoSafeTrace = nullptr;
  QToolButton* btnAutoTextoSafeTrace = nullptr;

  QCheckBox* ckbAtivarIntegracaoMultiCTe = nullptr;
  QLineEdit* edtAPIIntegracaoMultiCTe = nullptr;
  QToolButton* btnAPIIntegracaoMultiCTe = nullptr;
  QLineEdit* edtCodigoFilialIntegracaoMultiCTe = nullptr;
  QLineEdit* dbeCategoriaCTe = nullptr;
  QToolButton* btnCategoriaCTe = nullptr;
  QLineEdit* dbeCategoriaCTeComplementar = nullptr;
  QToolButton* btnCategoriaCTeComplementar = nullptr;
  QLineEdit* dbeContaContabilMultiCteDistribuicaoFinanceira = nullptr;
  QLineEdit* dbeObjetoCustoMultiCteDistribuicaoFinanceira = nullptr;
  QToolButton* sbContaContabilMultiCteDistribuicaoFinanceira = nullptr;
  QToolButton* sbObjetoCustoMultiCteDistribuicaoFinanceira = nullptr;

  QComboBox* cbxLayoutIntegracao = nullptr;
  QTabWidget* PageControl8 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QTabWidget* pgcLayoutIntegracao = nullptr;
  QWidget* tbsRavex = nullptr;
  QWidget* tbsPathFind = nullptr;
  QWidget* tbsTrafegus = nullptr;
  QWidget* tbsRavex2 = nullptr;
  QWidget* pnlRotaPedido = nullptr;
  QWidget* pnlWebservice = nullptr;
  QWidget* pnlDespesaPedagio = nullptr;
  QWidget* pnlApiRavex = nullptr;
  QWidget* pnlExportacao = nullptr;
  QWidget* pnlAtualizaCoordenadasCliente = nullptr;
  QWidget* pnlRoteirizacaoCrossdocking = nullptr;
  QWidget* pnlCaminhoImportacao = nullptr;

 private:
  bool visualizaTodasRegioes_ = false;
};

}  // namespace erp::parameters::tabs
