// A full save of a valid parameter row that changes the time of its order-cancellation job:
// the editor's Grava from its start to its commit (the row's checks, the job renewed and its
// time propagated, the row applied). The editor is opened outside the timing. Counter:
// "statements" sent by one save.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

void BM_SaveChangingJobTime(benchmark::State& state) {
  erp::bench::BenchModule f([](erp::db::Connection& c) {
    c.Execute(
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 1, "
                       "HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25 WHERE CODIGO_EMPRESA = 1"));
  });
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  int minute = 0;
  long statements = 0;
  for (auto _ : state) {
    state.PauseTiming();
    messages.Clear();
    for (int i = 0; i < 4; ++i) messages.Then(erp::ui::Answer::Yes);
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
      minute = (minute + 1) % 60;
      editor.MainTable->FieldByName(QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED"))
          .SetValue(QStringLiteral("06:%1").arg(minute, 2, 10, QLatin1Char('0')));
      f.Db().ResetStatementCount();
      state.ResumeTiming();
      editor.Grava();
      state.PauseTiming();
      statements += f.Db().StatementCount();
      dialog.done(QDialog::Accepted);
    });
    screen.MainTable.First();
    screen.btnAlteraClick();
    for (const auto& m : messages.Texts(erp::ui::MessageKind::Error)) {
      state.SkipWithError(m.toUtf8().constData());
    }
    state.ResumeTiming();
  }
  state.counters["statements"] =
      benchmark::Counter(static_cast<double>(statements) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SaveChangingJobTime)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
