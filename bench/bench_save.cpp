// A full save of a valid parameter row that changes the time of its order-cancellation job:
// the editor's Grava from its start to its commit (the row's checks, the job renewed and its
// time propagated, the row applied). The editor is opened outside the timing. Counter:
// "statements" sent by one save. Its floor (Floor.h) is the raw execution of the statements one
// save sends, captured from the connection, in one transaction.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <optional>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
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
  int saves = 0;
  long statements = 0;
  std::vector<erp::bench::StatementLog::Entry> sent;
  std::unique_ptr<erp::bench::Snapshot> before;  // the database as the captured save found it
  erp::bench::Versus versus;
  for (auto _ : state) {
    state.PauseTiming();
    messages.Clear();
    for (int i = 0; i < 4; ++i) messages.Then(erp::ui::Answer::Yes);
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
      minute = (minute + 1) % 60;
      editor.MainTable->FieldByName(QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED"))
          .SetValue(QStringLiteral("06:%1").arg(minute, 2, 10, QLatin1Char('0')));
      // The first saves also prepare their statements and write the values read through NVL; the
      // fifth is a save as every later one, and its statements are the floor's.
      const bool capture = ++saves == 5;
      if (capture) before = std::make_unique<erp::bench::Snapshot>(f.Db().SqliteHandle());
      f.Db().ResetStatementCount();
      state.ResumeTiming();
      {
        std::optional<erp::bench::StatementLog> log;
        if (capture) log.emplace(f.Db());
        versus.Ours([&] { editor.Grava(); });
        if (capture) sent = log->Entries();
      }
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
  // The save numbers its jobs, so its statements cannot run twice on their own result: they run
  // on the database as the captured save found it, in a transaction that is rolled back, and the
  // durable part of a save, a commit that writes the row, is a one-column update committed beside
  // it. They run while an editor is open, as the save's own do: the same statements take about
  // three times as long on this database when no editor is open.
  if (before) before->Restore();
  erp::bench::RawWork raw(f.Db().SqliteHandle(), sent, erp::bench::RawWork::End::Rollback);
  erp::bench::RawWork commit(
      f.Db().SqliteHandle(),
      {{QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET HR_EXECUCAO_JOB_CANCEL_PEDIDO = "
                       "HR_EXECUCAO_JOB_CANCEL_PEDIDO WHERE CODIGO_EMPRESA = 1"),
        {}}},
      erp::bench::RawWork::End::Commit);
  erp::ui::ModalHookScope hook([&](QDialog&) {
    versus.Floor([&] {
      raw.Run();
      commit.Run();
    });
  });
  screen.MainTable.First();
  screen.btnAlteraClick();
  versus.Report(state);
}
BENCHMARK(BM_SaveChangingJobTime)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
