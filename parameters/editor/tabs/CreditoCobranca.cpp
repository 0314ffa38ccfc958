#include "parameters/editor/tabs/CreditoCobranca.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

CreditoCobranca::CreditoCobranca(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet9") {
  FIND_CONTROL(pgCreditoCobranca);
  FIND_CONTROL(btn_Add_Usuario);
  FIND_CONTROL(btn_Del_Usuario);
  FIND_CONTROL(edtHrExec);
}

void CreditoCobranca::MostraBloqueioDesbloqueio() {
  if (pgCreditoCobranca && pgCreditoCobranca->count() > 0) pgCreditoCobranca->setCurrentIndex(0);
}

void CreditoCobranca::NormalizaProcessamentos() {
  for (const char* nome :
       {"chkAtivarAcumulo", "chkAtivarBloqueioPorInadimplencia", "chkAtivarBloqueioInatividade"}) {
    StoreNullAsUnchecked(editor.Controle(QString::fromLatin1(nome)));
  }
}

void CreditoCobranca::NormalizaBloqueioNaAlteracao() {
  StoreNullAsUnchecked(editor.Controle(QStringLiteral("DBCheckBox4")));
}

void CreditoCobranca::HabilitaUsuariosComentario() {
  const bool permite = Number("BO_PERMITE_OUTROS_EXCLUIR") == 1;
  if (btn_Add_Usuario) btn_Add_Usuario->setEnabled(permite);
  if (btn_Del_Usuario) btn_Del_Usuario->setEnabled(permite);
}

void CreditoCobranca::MostraValidaTitulosVencidos() {
  // Pending: "Validar Existência Títulos Vencidos" follows DESBLOQUEIO_REDE.
}

void CreditoCobranca::chkJobClick() {
  // Pending: the due-date reminder job.
}

void CreditoCobranca::HabilitaPoliticaPontualidade() {
  // Pending: the punctuality policy.
}

void CreditoCobranca::ChecaHoraMaiorAcumulo() {
  // A masked time edit keeps its separator, so only an edit without its mask reads empty.
  if (edtHrExec && edtHrExec->text().isEmpty()) {
    erp::ui::Messages().Plain(QStringLiteral("informe uma hora"));
    erp::db::Abort();
  }
}

void CreditoCobranca::PostaListas() {
  // Pending: Q_AnaliseCredito, Qr_Alcada_Limite_Credito and Qr_Alcada_Limite_Credito_Usuario are
  // posted and applied when they are being edited.
}

}  // namespace erp::parameters::tabs
