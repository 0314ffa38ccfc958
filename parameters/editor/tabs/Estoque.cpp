#include "parameters/editor/tabs/Estoque.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

Estoque::Estoque(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "tabEstoqueCentralizado") {
  FIND_CONTROL(ckbUtilizaEstoqueReservado);
  FIND_CONTROL(DBCheckBoxEstoqueNegativo);
  Follow("ckbUtilizaEstoqueReservadoClick", {"UTILIZA_ESTOQUE_RESERVADO"},
         [this] { ckbUtilizaEstoqueReservadoClick(); });
}

void Estoque::ckbUtilizaEstoqueReservadoClick() {
  if (DBCheckBoxEstoqueNegativo && ckbUtilizaEstoqueReservado) {
    DBCheckBoxEstoqueNegativo->setEnabled(ckbUtilizaEstoqueReservado->isChecked());
  }
}

}  // namespace erp::parameters::tabs
