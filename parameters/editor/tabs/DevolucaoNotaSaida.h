#pragma once

// The "Devolução Nota de Saída" tab: title rebates on returns and the cancellation codes.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace erp::parameters::tabs {

class DevolucaoNotaSaida : public TabUnit {
 public:
  DevolucaoNotaSaida(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The cancellation codes are entered once and then only displayed: a filled code and its
  // search button are disabled.
  void BloqueiaCamposCancelamentoAbatimento();
  // "Utiliza Abatimento de Título": the settlement type is shown only while it is used (hidden,
  // its stored code stays).
  void DBCheckBox16Click();

  QCheckBox* DBCheckBox16 = nullptr;
  QLabel* lblTipoBaixa = nullptr;
  QLineEdit* DBEdit23 = nullptr;
  QToolButton* b_BaixaDev = nullptr;
  QLabel* DBText14 = nullptr;
  QLineEdit* DBEdit95 = nullptr;
  QLineEdit* DBEdit96 = nullptr;
  QLineEdit* DBEdit97 = nullptr;
  QToolButton* SpeedButton44 = nullptr;
  QToolButton* b_OcorrenciaPagar = nullptr;
  QToolButton* b_EspeciedebitoComissao = nullptr;
};

}  // namespace erp::parameters::tabs
