/*
 * Checks the dispatch settings: the stock movement required by storage shipments and the customer
 * label layout, which must be active. The layout check depends on where the user is in the
 * property grid, which decides whether the message is shown, but not whether the save stops.
 */
#include "parameters/record/checks/Expedicao.h"

#include "globals/Funcoes.h"
#include "parameters/record/checks/Comum.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

using erp::ui::Messages;

namespace erp::parameters {

namespace {

bool GradeNaLinha(const RegistroEmGravacao& r, const QString& grade, const QString& linha) {
  const QWidget* w = r.Editor.Controle(grade);
  if (!w) return false;
  // Focus on the grid itself is enough, whichever row is current. Otherwise the grid's remembered
  // row must be the named one, and a control that is missing or of another type counts as not
  // there.
  if (w->hasFocus()) return true;
  const auto* g = qobject_cast<const erp::ui::PropertyGrid*>(w);
  return g && g->FocusedRowName() == linha;
}

}  // namespace

void RemessaArmazenagem(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("UTILIZA_REMESSA_ARMAZENAGEM")) == 1 &&
      r.Nulo(QStringLiteral("TIPO_MOV_ARMAZENAGEM"))) {
    r.RecusaErro(
        QStringLiteral("A opção Utiliza Remessa Armazenagem está preenchida! Informe o "
                       "campo Tipo Mov. Estoque corretamente ! "));
  }
}

void LayoutEtiquetaClienteExpedicao(const RegistroEmGravacao& r) {
  const QString coluna = QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO");
  // No layout is allowed, and 0 from the look-up means inactive. The value is tested even when
  // unchanged, so a layout deactivated later blocks the next save.
  if (r.Nulo(coluna) || LayoutExportacaoAtivo(r.Numero(coluna)) != 0) return;
  const QString grade = QStringLiteral("cxDBVerticalGrid1");
  const QString linha = QStringLiteral("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO");
  if (!GradeNaLinha(r, grade, linha)) {
    Messages().Warning(QStringLiteral("O \"Layout Etiqueta\" (") + r.Texto(coluna) +
                       QStringLiteral(") da aba \"Expedição\" encontra-se inativo! Por favor, "
                                      "verifique! "));
    FocaLinhaGrade(r, grade, linha);
  }
  // Outside the condition on purpose of the rule: an inactive layout stops the save even when the
  // user is already on the row and sees no new message.
  erp::db::Abort();
}

}  // namespace erp::parameters
