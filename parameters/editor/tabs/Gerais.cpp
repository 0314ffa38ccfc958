/*
 * Brings its editor page to the front, resets the lower tab control and lets LIMITA_DATA_ROMANEIO
 * govern one day-limit field, through a rule the constructor registers after looking the controls
 * up.
 */
#include "parameters/editor/tabs/Gerais.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"

namespace erp::parameters::tabs {

Gerais::Gerais(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet2") {
  FIND_CONTROL(DBEdit4);
  FIND_CONTROL(PGC_Bottom);
  FIND_CONTROL(DBCHK_LimitarDias);
  FIND_CONTROL(DBEDT_DiasLimiteRomaneio);
  Follow("DBCHK_LimitarDiasClick", {"LIMITA_DATA_ROMANEIO"}, [this] { DBCHK_LimitarDiasClick(); });
}

void Gerais::Mostra() {
  erp::ui::ShowPage(Page());
}

void Gerais::MostraPrimeiraPaginaInferior() {
  // The two permission groups of "Permissões" share that page's height through its layout.
  if (PGC_Bottom && PGC_Bottom->count() > 0) PGC_Bottom->setCurrentIndex(0);
}

void Gerais::DBCHK_LimitarDiasClick() {
  if (DBEDT_DiasLimiteRomaneio) {
    // Reads the column, not the check box: 1 opens the field for typing, while 0 or another number
    // closes it.
    erp::ui::SetEnabledWithColour(DBEDT_DiasLimiteRomaneio, Number("LIMITA_DATA_ROMANEIO") == 1);
  }
}

}  // namespace erp::parameters::tabs
