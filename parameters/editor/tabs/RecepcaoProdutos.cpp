#include "parameters/editor/tabs/RecepcaoProdutos.h"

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

RecepcaoProdutos::RecepcaoProdutos(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet15") {}

void RecepcaoProdutos::HabilitaPalletAutomatico() {
  // Pending: the reception tab.
}

void RecepcaoProdutos::HabilitaAlmoxarifadoPadraoRecepcao() {
  // Pending: the reception tab.
}

void RecepcaoProdutos::HabilitaFormaDevolucaoPallet() {
  // Pending: the reception tab.
}

void RecepcaoProdutos::HabilitaBloqueioDevolucao(bool /*flag*/) {
  // Pending: the reception tab.
}

}  // namespace erp::parameters::tabs
