#pragma once

// The "Estoque" tab: reserved stock and negative stock of orders.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;

namespace erp::parameters::tabs {

class Estoque : public TabUnit {
 public:
  Estoque(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // Negative stock on orders is a choice only where reserved stock is used.
  void ckbUtilizaEstoqueReservadoClick();
  // The user switched reserved stock off: the negative-stock choice goes off with it.
  void ReservadoDesligado();

  QCheckBox* ckbUtilizaEstoqueReservado = nullptr;
  QCheckBox* DBCheckBoxEstoqueNegativo = nullptr;
};

}  // namespace erp::parameters::tabs
