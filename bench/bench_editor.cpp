// The parameter editor opened on company 1: Altera from the browse screen until the editor is
// shown (the modal hook is where the user would take over), on databases of 10 to 100,000
// companies (Companies.h). Counters: "statements" and "round_trips" of one opening, "widgets" of
// the editor, "cycle_ms" the whole click (opened, closed without a change, the list read again).
// Its floor (Floor.h) is what any editor must do to show another row: the statements of the
// opening (the row read whole and its lists; on the server in one round trip, since none waits
// for another), and the editor's widgets, which exist already (built bare once, from the same
// layout data, no bindings or rules), given the row's values, shown and painted.
// BM_EditorFirstShown runs first, once, in a process that has shown no editor yet: the first
// opening after the host starts, to compare with the later ones of BM_EditorShown.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <memory>

#include "bench/support/BareWidgets.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Companies.h"
#include "bench/support/Floor.h"
#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

void BM_EditorFirstShown(benchmark::State& state) {
  erp::bench::BenchModule f;
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  // What the screen does while the user reads the list; "ERP_BENCH_NO_PREPARE" leaves it out, to
  // measure the first opening without it.
  if (qEnvironmentVariableIsEmpty("ERP_BENCH_NO_PREPARE")) screen.PreparaEditor();
  erp::ui::ModalHookScope hook([](QDialog&) {});
  for (auto _ : state) {
    screen.MainTable.First();
    screen.btnAlteraClick();
  }
}
BENCHMARK(BM_EditorFirstShown)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EditorShown(benchmark::State& state) {
  erp::bench::BenchModule& f = erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  int widgets = 0;
  QSize size;
  erp::bench::Versus versus(f.Counting());
  bool timing = false;
  std::optional<erp::bench::StatementLog> log;
  std::vector<erp::bench::StatementLog::Entry> sent;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    if (timing) versus.End();
    timing = false;
    if (log) {
      sent = log->Entries();
      log.reset();
    }
    widgets = static_cast<TF_ParametrosVendaDetalhe&>(dialog).NumeroWidgets();
    size = dialog.size();
  });
  screen.MainTable.First();
  log.emplace(c);
  screen.btnAlteraClick();
  erp::bench::ShowStatements(sent);
  std::vector<double> cycle;
  for (auto _ : state) {
    screen.MainTable.First();
    cycle.push_back(erp::bench::TimeMs([&] {
      timing = true;
      versus.Begin();
      screen.btnAlteraClick();
    }));
  }
  state.counters["widgets"] = widgets;
  state.counters["cycle_ms"] = erp::bench::Median(cycle);
  erp::bench::ReportDatabase(state, f);
  state.SetComplexityN(state.range(0));
  // The row's values as the widgets get them.
  std::vector<QString> row;
  {
    erp::db::ParamList key;
    key.Set(QStringLiteral("CODIGO_EMPRESA"), 1);
    auto cursor = c.OpenCursor(erp::parameters::ParametrosVendaLinhaSql(), key);
    std::vector<erp::db::Value> values;
    if (cursor->Next(values)) {
      for (const auto& v : values) row.push_back(v.AsString());
    }
  }
  erp::bench::RawWork raw(f.Raw(), sent);
  erp::bench::BareEditor bare(size);
  versus.Floor([&] {
    raw.Run();
    bare.Show(row);
  });
  versus.Report(state);
}
BENCHMARK(BM_EditorShown)->Apply(erp::bench::CompanySizes);

// Building the editor alone (its widgets and bindings), without a row.
void BM_EditorBuilt(benchmark::State& state) {
  for (auto _ : state) {
    TF_ParametrosVendaDetalhe editor;
    benchmark::DoNotOptimize(editor.PageControl1);
  }
}
BENCHMARK(BM_EditorBuilt)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
