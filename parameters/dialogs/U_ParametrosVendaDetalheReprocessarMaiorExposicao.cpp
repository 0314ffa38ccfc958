/*
 * Adds to the shared reprocessing dialog what depends on a base date: one edit, its check, the
 * database call and the bound value. The constructor makes the edit, showing the form fills it
 * with the server's date, and the check and the parameter each read its current text.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"

#include <QFormLayout>
#include <QLineEdit>

#include "globals/Funcoes.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"

TF_ParametrosVendaDetalheReprocessarMaiorExposicao::
    TF_ParametrosVendaDetalheReprocessarMaiorExposicao(erp::db::Connection* connection,
                                                       QWidget* parent)
    : TF_ParametrosVendaDetalheReprocessar(connection, parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorExposicao"));
  setWindowTitle(QStringLiteral("Reprocessar Maior Exposição Cliente"));
  edtDataBase = NovaData(QStringLiteral("edtDataBase"));
  // Row 0 puts the date above the rows the form already has.
  form_->insertRow(0, QStringLiteral("Data Base"), edtDataBase);
  SetActiveControl(edtDataBase);
  OnShow = [this] { FormShow(); };
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::FormShow() {
  MostraData(edtDataBase, DataHoraServidor().date());
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::ValidaDatas(const QDate& hoje) {
  // Today itself is accepted: if today is the 10th, the 10th passes and the 11th is refused.
  if (DataDe(edtDataBase) > hoje) {
    erp::ui::Messages().Information(
        QStringLiteral("Atenção! Não é permitido reprocessar informando uma Data maior que a data "
                       "do sistema."));
    erp::db::Abort();
  }
}

QString TF_ParametrosVendaDetalheReprocessarMaiorExposicao::Bloco() const {
  return QStringLiteral(
      " BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, :DATA_BASE);");
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::DefineDatas(
    erp::db::ParamList& params) const {
  // The name must match :DATA_BASE in Bloco; the value is the start of that day.
  params.Set(QStringLiteral("DATA_BASE"), erp::db::Value(DataDe(edtDataBase).startOfDay()));
}
