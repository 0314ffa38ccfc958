#include "parameters/editor/tabs/Pedido.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

Pedido::Pedido(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet7") {
  FIND_CONTROL(chkTabelaPrecoDescentralizada);
  FIND_CONTROL(pgPedidos);
}

void Pedido::FiltraTabelasPorEmpresa() {
  if (auto* b = qobject_cast<erp::ui::CheckBoxBinding*>(
          erp::ui::FieldBinding::Of(chkTabelaPrecoDescentralizada))) {
    b->SetChecked(true);
  } else if (erp::db::Field* f = Column("TABELA_PRECO_DESCENTRALIZADA")) {
    f->SetValue(erp::db::Value(1));
  }
}

void Pedido::MostraPedidoWeb() {
  if (pgPedidos && pgPedidos->count() > 0) pgPedidos->setCurrentIndex(0);
}

}  // namespace erp::parameters::tabs
