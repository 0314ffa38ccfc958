#pragma once

// The "Recepção de Produtos" tab: reception settings, physical returns and the reception permission
// list.

#include "parameters/editor/tabs/TabUnit.h"

namespace erp::parameters::tabs {

class RecepcaoProdutos : public TabUnit {
 public:
  RecepcaoProdutos(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // Pallet and default almoxarifado of reception, the pallet return form, returned-label blocking.
  void HabilitaPalletAutomatico();
  void HabilitaAlmoxarifadoPadraoRecepcao();
  void HabilitaFormaDevolucaoPallet();
  void HabilitaBloqueioDevolucao(bool flag);
};

}  // namespace erp::parameters::tabs
