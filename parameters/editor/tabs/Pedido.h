#pragma once

// The "Pedido" tab: web orders, price tables, order cancellation, delivery dates, campaigns,
// order-entry hours, order closing and expedition forms.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QTabWidget;

namespace erp::parameters::tabs {

class Pedido : public TabUnit {
 public:
  Pedido(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // A new row filters price tables by company.
  void FiltraTabelasPorEmpresa();
  // The inner page control starts on "Pedido WEB".
  void MostraPedidoWeb();

  QCheckBox* chkTabelaPrecoDescentralizada = nullptr;
  QTabWidget* pgPedidos = nullptr;
};

}  // namespace erp::parameters::tabs
