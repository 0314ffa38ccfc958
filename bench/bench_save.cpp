// Saves of a valid parameter row. BM_SaveChangingJobTime changes the time of its
// order-cancellation job: the editor's Grava from its start to its commit (the row's checks, the
// job renewed and its time propagated, the row applied), on databases of 10 to 100,000 companies
// (Companies.h). The editor is opened outside the timing. Counters: "statements" and "round_trips"
// of one save. Its floor (Floor.h) is what any save must do for the same result, through the raw C
// API: in one transaction, the job dropped and made again at the new time (the queue's own
// routines) and the one changed column of the row updated (which fires the change-log trigger),
// committed. No other company shares the job here, so nothing else changes; on the server that is
// one round trip. BM_SaveOneColumn changes one plain column; its floor is that column written and
// committed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <optional>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Companies.h"
#include "bench/support/Floor.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

using erp::bench::StatementLog;

double Scalar(erp::db::Connection& c, const QString& sql) {
  auto cursor = c.OpenCursor(sql);
  std::vector<erp::db::Value> row;
  return cursor->Next(row) && !row[0].IsNull() ? row[0].AsFloat() : 0;
}

// The statements of the floor, for the job and the time the row has now: `made` is the captured
// save's call that made its job (its time, interval and body).
std::vector<StatementLog::Entry> FloorStatements(erp::db::Connection& c,
                                                 const StatementLog::Entry& made) {
  const double job = Scalar(c, QStringLiteral("SELECT NUMERO_JOB_CANCEL_PEDIDO FROM "
                                              "VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
  const double time = Scalar(c, QStringLiteral("SELECT HR_EXECUCAO_JOB_CANCEL_PEDIDO FROM "
                                               "VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
  erp::db::ParamList drop;
  drop.Set(QStringLiteral("JOB"), job);
  erp::db::ParamList create = made.params;
  create.Set(QStringLiteral("JOB"), job);
  // A new time, as the save writes one (an unchanged value would log nothing).
  erp::db::ParamList row;
  row.Set(QStringLiteral("H"), time == 0.25 ? 0.3 : 0.25);
  row.Set(QStringLiteral("E"), 1);
  return {
      {QStringLiteral("BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); END;"), drop},
      {made.sql, create},
      {QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET HR_EXECUCAO_JOB_CANCEL_PEDIDO = :H WHERE "
                      "CODIGO_EMPRESA = :E"),
       row},
  };
}

// One save per iteration in an editor opened on company 1: `change` edits the row (the n-th
// save), `floorStatements` gives the floor's statements for the database as it is then, from the
// first save's statements.
template <typename Change, typename FloorOf>
void Save(benchmark::State& state, Change change, FloorOf floorStatements) {
  erp::bench::BenchModule& f = erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  f.Db().Execute(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 1, "
                     "HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25 WHERE CODIGO_EMPRESA = 1"));
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  int saves = 0;
  std::vector<StatementLog::Entry> first;  // the first save's statements
  erp::bench::Versus versus(f.Counting());
  for (auto _ : state) {
    state.PauseTiming();
    messages.Clear();
    for (int i = 0; i < 4; ++i) messages.Then(erp::ui::Answer::Yes);
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
      change(editor, ++saves);
      std::optional<StatementLog> log;
      if (saves == 1) log.emplace(f.Db());
      state.ResumeTiming();
      versus.Ours([&] { editor.Grava(); });
      state.PauseTiming();
      if (log) {
        first = log->Entries();
        erp::bench::ShowStatements(first);
      }
      dialog.done(QDialog::Accepted);
    });
    screen.MainTable.First();
    screen.btnAlteraClick();
    for (const auto& m : messages.Texts(erp::ui::MessageKind::Error)) {
      state.SkipWithError(m.toUtf8().constData());
    }
    state.ResumeTiming();
  }
  erp::bench::ReportDatabase(state, f);
  state.SetComplexityN(state.range(0));
  // Run while an editor is open, as the save's own statements are: the same statements take
  // about three times as long on the file when no editor is open.
  std::unique_ptr<erp::bench::RawWork> raw;
  erp::ui::ModalHookScope hook([&](QDialog&) {
    versus.Floor(
        [&] {
          raw = std::make_unique<erp::bench::RawWork>(f.Raw(), floorStatements(f.Db(), first),
                                                      erp::bench::RawWork::End::Commit);
        },
        [&] { raw->Run(); });
    raw.reset();
  });
  screen.MainTable.First();
  screen.btnAlteraClick();
  versus.Report(state);
}

void BM_SaveChangingJobTime(benchmark::State& state) {
  Save(
      state,
      [](TF_ParametrosVendaDetalhe& editor, int n) {
        editor.MainTable->FieldByName(QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED"))
            .SetValue(QStringLiteral("06:%1").arg(n % 60, 2, 10, QLatin1Char('0')));
      },
      [&state](erp::db::Connection& c, const std::vector<StatementLog::Entry>& first) {
        for (const auto& e : first) {
          if (e.sql.contains(QLatin1String("CRIAR_JOB_NOTIFICACAO"))) return FloorStatements(c, e);
        }
        throw std::runtime_error("the save made no job");
      });
}
BENCHMARK(BM_SaveChangingJobTime)->Apply(erp::bench::CompanySizes);

// A save that changes one plain column (the exchange limit). Its floor: that column written and
// committed.
void BM_SaveOneColumn(benchmark::State& state) {
  Save(
      state,
      [](TF_ParametrosVendaDetalhe& editor, int n) {
        editor.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA"))
            .SetValue(5 + n % 2);
      },
      [](erp::db::Connection& c, const std::vector<StatementLog::Entry>&) {
        const double now =
            Scalar(c, QStringLiteral("SELECT PERCENTUAL_LIMITE_TROCA FROM "
                                     "VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
        erp::db::ParamList p;
        p.Set(QStringLiteral("V"), now == 5 ? 6 : 5);
        p.Set(QStringLiteral("E"), 1);
        return std::vector<StatementLog::Entry>{
            {QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = :V WHERE "
                            "CODIGO_EMPRESA = :E"),
             p}};
      });
}
BENCHMARK(BM_SaveOneColumn)->Apply(erp::bench::CompanySizes);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
