#include "parameters/editor/tabs/Gerais.h"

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

Gerais::Gerais(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet2") {
  FIND_CONTROL(DBEdit4);
  FIND_CONTROL(PGC_Bottom);
}

void Gerais::Mostra() {
  erp::ui::ShowPage(Page());
}

void Gerais::MostraPrimeiraPaginaInferior() {
  // The two romaneio groups of the first page share its height through their layout.
  if (PGC_Bottom && PGC_Bottom->count() > 0) PGC_Bottom->setCurrentIndex(0);
}

}  // namespace erp::parameters::tabs
