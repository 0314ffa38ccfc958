#include "parameters/editor/tabs/Integracao.h"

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
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

Integracao::Integracao(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "tabRoteirizacao") {
  FIND_CONTROL(ckbAtivarIntegracaoMultiCTe);
  FIND_CONTROL(dbeContaContabilMultiCteDistribuicaoFinanceira);
  FIND_CONTROL(dbeObjetoCustoMultiCteDistribuicaoFinanceira);
}

void Integracao::ReabrePermissaoUsuario() {
  // Pending: Q_PermissaoUsuario, the HR employee row of the database user.
}

void Integracao::LayoutPadrao() {
  if (auto* b = qobject_cast<erp::ui::LookupComboBinding*>(
          erp::ui::FieldBinding::Of(editor.Controle(QStringLiteral("cbxLayoutIntegracao"))))) {
    b->SetCurrentKey(erp::db::Value(1));
  }
}

void Integracao::cbxLayoutIntegracaoCloseUp() {
  // Pending: the routing layout's settings.
}

void Integracao::HabilitaSafeTrace(bool /*status*/) {
  // Pending: the Safe Trace settings.
}

void Integracao::HabilitaMultiCte(bool /*status*/) {
  // Pending: the Multi CT-e settings.
}

void Integracao::ChecaCategoriasMultiCte() {
  if (!ckbAtivarIntegracaoMultiCTe || !ckbAtivarIntegracaoMultiCTe->isChecked()) return;
  const bool semCategoria = Number("MULTICTE_CATEGORIA") <= 0;
  if (!semCategoria && Number("MULTICTE_COMP_CATEGORIA") > 0) return;
  erp::ui::Messages().Warning(QStringLiteral(
      "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
      "\"Categoria CTe\" e \"Categoria CTe Complementar\"."));
  if (semCategoria) {
    editor.MostraControle(QStringLiteral("dbeCategoriaCTe"));
  } else if (Number("MULTICTE_COMP_CATEGORIA") < 1) {
    editor.MostraControle(QStringLiteral("dbeCategoriaCTeComplementar"));
  }
  erp::db::Abort();
}

void Integracao::ChecaContaMultiCte() {
  if (!ckbAtivarIntegracaoMultiCTe || !ckbAtivarIntegracaoMultiCTe->isChecked()) return;
  const auto vazio = [](const QLineEdit* e) { return !e || e->text().trimmed().isEmpty(); };
  if (Number("MULTICTE_CONTA_CONTABIL") == 0 ||
      vazio(dbeContaContabilMultiCteDistribuicaoFinanceira)) {
    editor.Refuse(
        QStringLiteral("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório "
                       "informar o campo \"Conta Contábil\"."));
  }
  if (editor.ContaPossuiCentroCusto(QStringLiteral("MULTICTE_CONTA_CONTABIL")) &&
      (Number("MULTICTE_OBJETO_CUSTO") == 0 ||
       vazio(dbeObjetoCustoMultiCteDistribuicaoFinanceira))) {
    editor.Refuse(
        QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                       "informada na aba \"Integração -> Multi CTe\"."));
  }
}

}  // namespace erp::parameters::tabs
