/*
 * Adds a period of two dates to the shared reprocessing dialog and supplies the call that
 * recalculates a customer's accumulation. Each showing fills both dates with a default day; on a
 * run the base class calls ValidaDatas, then DefineDatas and Bloco. The parameter names set here
 * must match those in the statement, while the base class sets CLIENTE.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "globals/Funcoes.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"

TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(
    erp::db::Connection* connection, QWidget* parent)
    : TF_ParametrosVendaDetalheReprocessar(connection, parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorAcumulo"));
  setWindowTitle(QStringLiteral("Reprocessar Maior Acúmulo"));
  edtDataInicial = NovaData(QStringLiteral("edtDataInicial"));
  edtDataFinal = NovaData(QStringLiteral("edtDataFinal"));
  auto* periodo = new QWidget(ClientArea());
  auto* linha = new QHBoxLayout(periodo);
  linha->setContentsMargins(0, 0, 0, 0);
  edtDataInicial->setParent(periodo);
  edtDataFinal->setParent(periodo);
  linha->addWidget(edtDataInicial);
  linha->addWidget(new QLabel(QStringLiteral("até"), periodo));
  linha->addWidget(edtDataFinal);
  linha->addStretch(1);
  // The base constructor has already added the customer row, so the period is inserted at 0 to
  // stand above it.
  form_->insertRow(0, QStringLiteral("Período"), periodo);
  SetActiveControl(edtDataInicial);
  OnShow = [this] { FormShow(); };
}

int TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::DiasAntes(const QDate& hoje) {
  // Goes back two working days, counting Monday to Friday and no holidays: Sunday less 3 and
  // Monday less 4 both give Thursday, Tuesday less 4 gives Friday, Wednesday less 2 gives Monday.
  // Saturday falls under the default and gives Thursday.
  switch (hoje.dayOfWeek()) {
    case Qt::Sunday:
      return 3;
    case Qt::Monday:
    case Qt::Tuesday:
      return 4;
    default:
      return 2;
  }
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::FormShow() {
  // The defaults follow the database server's date.
  const QDate hoje = DataHoraServidor().date();
  const QDate inicio = hoje.addDays(-DiasAntes(hoje));
  MostraData(edtDataInicial, inicio);
  // Both edits get the same day, so the default period is a single day.
  MostraData(edtDataFinal, inicio);
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::ValidaDatas(const QDate& hoje) {
  // Today itself is refused, so yesterday is the latest date accepted. A text that is no date
  // throws in DataDe before any comparison with it.
  if (DataDe(edtDataInicial) >= hoje || DataDe(edtDataFinal) >= hoje) {
    erp::ui::Messages().Information(
        QStringLiteral("Não é permitido reprocessar datas igual ou superior a data de hoje. Por "
                       "favor, informe outro período e repita a operação!"));
    erp::db::Abort();
  }
}

QString TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::Bloco() const {
  // The block is left open on purpose: B_OKClick appends the COMMIT and the end.
  return QStringLiteral(
      " BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, "
      ":DATA_INICIO, :DATA_FIM);");
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::DefineDatas(
    erp::db::ParamList& params) const {
  // Both dates are bound as the start of their day, so a final date of 05/03/2024 is passed as
  // that day's first moment, not its last.
  params.Set(QStringLiteral("DATA_INICIO"), erp::db::Value(DataDe(edtDataInicial).startOfDay()));
  params.Set(QStringLiteral("DATA_FIM"), erp::db::Value(DataDe(edtDataFinal).startOfDay()));
}
