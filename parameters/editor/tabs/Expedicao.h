#pragma once

// The "Expedição" tab: the expedition property grid with its dependent rows, label layouts,
// workstations and exceptions.

#include "parameters/editor/tabs/TabUnit.h"

namespace erp::ui {
class PropertyGrid;
}

namespace erp::parameters::tabs {

class Expedicao : public TabUnit {
 public:
  Expedicao(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The tracking-label row belongs to expedition type "B".
  void MostraEtiquetaRastreabilidade();
  // Dependent rows of the grid follow the switch they depend on.
  void HabilitaDesabilitaSubNiveisExpedicao();
  // The workstation buttons follow their switch.
  void HabilitaBotoesDaGrade();
  void ReabreLayoutsEtiqueta();
  void ReabreListas();
  void LeExcecoes();
  // A client label printed by product or by user needs its layout.
  void ChecaLayoutEtiquetaCliente();
  // A separation area needs its chamber.
  void ChecaCamaraSeparacao();
  void PageShown() override;

  erp::ui::PropertyGrid* cxDBVerticalGrid1 = nullptr;
};

}  // namespace erp::parameters::tabs
