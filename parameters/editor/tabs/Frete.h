#pragma once

// The "Frete" tab: freight bills of purchases and sales, CT-e and freight closing.

#include "parameters/editor/tabs/TabUnit.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace erp::parameters::tabs {

class Frete : public TabUnit {
 public:
  Frete(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The CT-e settings apply only where the company issues CT-e.
  void DBCheckBox57Click();
  // The inner page control starts on "Entradas - CTRC".
  void MostraEntradasCtrc();
  // With the unified chart of accounts the commitment captions name accounts.
  void LegendasEmpenho(bool contaContabil);
  // The delivery-fee expense is chosen only while the fee is calculated by sector; otherwise it
  // is read-only and, while the row is being edited, emptied.
  void ckbCalcularTaxaEntregaSetorClick();
  void HabilitaTaxaEntregaSetor(bool status);

  QCheckBox* DBCheckBox57 = nullptr;
  QWidget* GroupBox25 = nullptr;
  QLabel* Label35 = nullptr;
  QLabel* Label65 = nullptr;
  QLabel* Label66 = nullptr;
  QTabWidget* PageControl2 = nullptr;
  QCheckBox* ckbCalcularTaxaEntregaSetor = nullptr;
  QLineEdit* edtDespesaTaxaEntrega = nullptr;
  QAbstractButton* btnDespesaTaxaEntrega = nullptr;
};

}  // namespace erp::parameters::tabs
