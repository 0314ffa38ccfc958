/*
 * Shows the parameter screen, with the clock comparison deciding only a modal call.
 */
#include "module/screen/ExibeTela.h"

#include "globals/Funcoes.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace erp::module {

bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& local) {
  // 0.125 day, compared in milliseconds so that exactly 3 hours is not "later".
  constexpr qint64 limite = 3LL * 60 * 60 * 1000;
  // Strict comparisons let both limits pass: with the server at 12:00, local 09:00 to 15:00 is
  // accepted, 08:59 fails the first test and 15:01 the second.
  return !(servidor.addMSecs(-limite) > local || servidor.addMSecs(limite) < local);
}

void ExibeTelaParametros(TF_ParametrosVenda& screen, bool modal) {
  const QDateTime servidor = DataHoraServidor();
  const QDateTime local = QDateTime::currentDateTime();
  if (!modal) {
    screen.show();
    return;
  }
  // A refusal returns normally, so the caller cannot tell it from a closed screen.
  if (!RelogiosCompativeis(servidor, local)) {
    erp::ui::Messages().Warning(
        QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    return;
  }
  erp::ui::ShowModal(screen);
}

}  // namespace erp::module
