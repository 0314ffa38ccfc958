/*
 * Keeps the freight tab's controls in step with the record and with choices made by the editor.
 * The constructor looks up the controls and ties one handler to a column and another to a click;
 * the remaining methods are called from outside with the state to show. Controls may be null, so
 * they are tested before use.
 */
#include "parameters/editor/tabs/Frete.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

Frete::Frete(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet6") {
  FIND_CONTROL(DBCheckBox57);
  FIND_CONTROL(GroupBox25);
  FIND_CONTROL(Label35);
  FIND_CONTROL(Label65);
  FIND_CONTROL(Label66);
  FIND_CONTROL(PageControl2);
  FIND_CONTROL(ckbCalcularTaxaEntregaSetor);
  FIND_CONTROL(edtDespesaTaxaEntrega);
  FIND_CONTROL(btnDespesaTaxaEntrega);
  Follow("DBCheckBox57Click", {"UTILIZA_CTE"}, [this] { DBCheckBox57Click(); });
  // The check box is also the connection's context object, so the connection ends with it; the
  // slot itself uses this tab, which must still exist when a click arrives.
  if (ckbCalcularTaxaEntregaSetor) {
    // After the box's own binding has written the new state.
    QObject::connect(ckbCalcularTaxaEntregaSetor, &QCheckBox::clicked, ckbCalcularTaxaEntregaSetor,
                     erp::ui::GuardedSlot([this] { ckbCalcularTaxaEntregaSetorClick(); }));
  }
}

void Frete::DBCheckBox57Click() {
  if (GroupBox25) erp::ui::SetChildrenEnabled(GroupBox25, Number("UTILIZA_CTE") == 1);
}

void Frete::MostraEntradasCtrc() {
  if (PageControl2 && PageControl2->count() > 0) PageControl2->setCurrentIndex(0);
}

void Frete::LegendasEmpenho(bool contaContabil) {
  if (Label35)
    Label35->setText(contaContabil ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
  if (Label65) {
    Label65->setText(contaContabil ? QStringLiteral("Conta Contábil Dentro do Estado")
                                   : QStringLiteral("Empenho Dentro do Estado"));
  }
  if (Label66) {
    Label66->setText(contaContabil ? QStringLiteral("Conta Contábil Fora do Estado")
                                   : QStringLiteral("Empenho Fora do Estado"));
  }
}

void Frete::ckbCalcularTaxaEntregaSetorClick() {
  // Reads the box, not the column; a missing box counts as off.
  HabilitaTaxaEntregaSetor(ckbCalcularTaxaEntregaSetor && ckbCalcularTaxaEntregaSetor->isChecked());
}

void Frete::HabilitaTaxaEntregaSetor(bool status) {
  if (edtDespesaTaxaEntrega) erp::ui::SetReadOnlyWithColour(edtDespesaTaxaEntrega, !status);
  if (btnDespesaTaxaEntrega) btnDespesaTaxaEntrega->setEnabled(status);
  // Switching on leaves the expense as it is. Switching off clears description, identifier and
  // code together, so no part of an old expense remains.
  if (status) return;
  ClearWhileEditing("DESCRICAO_DESPESA_TAXA_ENTREGA");
  ClearWhileEditing("DESPESA_TAXA_ENTREGA");
  ClearWhileEditing("CODIGO_DESPESA_TAXA_ENTREGA");
}

}  // namespace erp::parameters::tabs
