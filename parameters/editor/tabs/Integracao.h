#pragma once

// The "Integração" tab: routing and trip monitoring, Safe Trace, JCOM, client pre-registration and
// Multi CT-e.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QLineEdit;

namespace erp::parameters::tabs {

class Integracao : public TabUnit {
 public:
  Integracao(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  void ReabrePermissaoUsuario();
  // A new row starts with the first routing layout.
  void LayoutPadrao();
  void cbxLayoutIntegracaoCloseUp();
  void HabilitaSafeTrace(bool status);
  void HabilitaMultiCte(bool status);
  // Multi CT-e needs its two categories, its account and, for an account with cost centres, a
  // cost object.
  void ChecaCategoriasMultiCte();
  void ChecaContaMultiCte();

  QCheckBox* ckbAtivarIntegracaoMultiCTe = nullptr;
  QLineEdit* dbeContaContabilMultiCteDistribuicaoFinanceira = nullptr;
  QLineEdit* dbeObjetoCustoMultiCteDistribuicaoFinanceira = nullptr;
};

}  // namespace erp::parameters::tabs
