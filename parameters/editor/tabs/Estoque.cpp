#include "parameters/editor/tabs/Estoque.h"

#include <QCheckBox>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/CheckBoxBinding.h"

namespace erp::parameters::tabs {

Estoque::Estoque(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "tabEstoqueCentralizado") {
  FIND_CONTROL(ckbUtilizaEstoqueReservado);
  FIND_CONTROL(DBCheckBoxEstoqueNegativo);
  Follow("ckbUtilizaEstoqueReservadoClick", {"UTILIZA_ESTOQUE_RESERVADO"},
         [this] { ckbUtilizaEstoqueReservadoClick(); });
  // A row shown with reserved stock off keeps its stored choice (only disabled); the choice is
  // cleared when the user switches reserved stock off.
  if (auto* b = erp::ui::FieldBinding::Of(ckbUtilizaEstoqueReservado)) {
    b->OnUserChange = [this] { ReservadoDesligado(); };
  }
}

void Estoque::ckbUtilizaEstoqueReservadoClick() {
  if (DBCheckBoxEstoqueNegativo) {
    DBCheckBoxEstoqueNegativo->setEnabled(Number("UTILIZA_ESTOQUE_RESERVADO") == 1);
  }
}

void Estoque::ReservadoDesligado() {
  if (Number("UTILIZA_ESTOQUE_RESERVADO") == 1) return;
  if (auto* b = qobject_cast<erp::ui::CheckBoxBinding*>(
          erp::ui::FieldBinding::Of(DBCheckBoxEstoqueNegativo))) {
    b->SetChecked(false);
  }
}

}  // namespace erp::parameters::tabs
