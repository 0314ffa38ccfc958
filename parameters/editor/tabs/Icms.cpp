#include "parameters/editor/tabs/Icms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "globals/Funcoes.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

Icms::Icms(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet8") {
  FIND_CONTROL(Label18);
  FIND_CONTROL(GroupBox20);
}

void Icms::LegendasEmpenho(bool contaContabil) {
  if (Label18) {
    Label18->setText(contaContabil ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
  }
}

void Icms::MostraIcmsStAntecipado() {
  if (GroupBox20) {
    GroupBox20->setVisible(
        RetornaConfiguracao(QStringLiteral("utiliza_icms_st_antecipado")).AsInteger() == 1);
  }
}

void Icms::VerificaContasContabeis() {
  // Pending: verifica_conta_contabil and verifica_conta_contabil_st_antecipado for a row being
  // altered under the unified chart of accounts.
}

void Icms::HabilitaTituloSeparado() {
  // Pending: DBCheckBox68 and the due days of the separate title.
}

}  // namespace erp::parameters::tabs
