/*
 * Finds the tab's three cancellation-code edits with their search buttons, and lets each pair be
 * used only while its edit is empty.
 */
#include "parameters/editor/tabs/DevolucaoNotaSaida.h"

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

DevolucaoNotaSaida::DevolucaoNotaSaida(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet24") {
  FIND_CONTROL(DBEdit95);
  FIND_CONTROL(DBEdit96);
  FIND_CONTROL(DBEdit97);
  FIND_CONTROL(SpeedButton44);
  FIND_CONTROL(b_OcorrenciaPagar);
  FIND_CONTROL(b_EspeciedebitoComissao);
}

void DevolucaoNotaSaida::BloqueiaCamposCancelamentoAbatimento() {
  const std::pair<QLineEdit*, QToolButton*> pares[] = {
      {DBEdit95, SpeedButton44},
      {DBEdit96, b_OcorrenciaPagar},
      {DBEdit97, b_EspeciedebitoComissao},
  };
  for (const auto& [edit, botao] : pares) {
    if (!edit) continue;
    // Only the text shown in the edit decides, and it is not trimmed, so a single space already
    // counts as filled. A missing edit leaves its button untouched, while a missing button does
    // not stop the edit from being disabled.
    const bool vazio = edit->text().isEmpty();
    erp::ui::SetEnabledWithColour(edit, vazio);
    if (botao) botao->setEnabled(vazio);
  }
}

void DevolucaoNotaSaida::DBCheckBox16Click() {
  // Pending: "Utiliza Abatimento de Título".
}

}  // namespace erp::parameters::tabs
