#pragma once

// The "ICMS" tab: ICMS accounts, the advance ICMS-ST guide and the suppliers by state.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace erp::ui {
class PropertyGrid;
}

namespace erp::parameters::tabs {

class Icms : public TabUnit {
 public:
  Icms(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // With the unified chart of accounts the commitment captions name accounts.
  void LegendasEmpenho(bool contaContabil);
  // The advance ICMS-ST group appears only where the ERP uses it.
  void MostraIcmsStAntecipado();
  // The account checks of a row being altered under the unified chart of accounts.
  void VerificaContasContabeis();
  // The separate receivable title and its due days.
  void HabilitaTituloSeparado();

  QLabel* Label18 = nullptr;
  QWidget* GroupBox20 = nullptr;
};

}  // namespace erp::parameters::tabs
