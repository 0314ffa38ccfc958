// The parameter editor opened on a company of the demo database: AlterRegistro from the browse
// screen until the editor is shown and ready (the modal hook returns at once, the editor closes
// without a change). Counters: "statements" sent per opening, "widgets" of the editor.
// BM_EditorFirstShown runs first, once, in a process that has shown no editor yet: the first
// opening after the host starts, to compare with the later ones of BM_EditorShown.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "globals/Global_Library.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

using Fixture = erp::bench::BenchModule;

void BM_EditorFirstShown(benchmark::State& state) {
  Fixture f;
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
  Fixture f;
  erp::db::Connection& c = f.library->DBXConnection;
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  int widgets = 0;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    widgets = static_cast<TF_ParametrosVendaDetalhe&>(dialog).NumeroWidgets();
  });
  c.ResetStatementCount();
  for (auto _ : state) {
    screen.MainTable.First();
    screen.btnAlteraClick();
  }
  state.counters["statements"] = benchmark::Counter(static_cast<double>(c.StatementCount()) /
                                                    static_cast<double>(state.iterations()));
  state.counters["widgets"] = widgets;
}
BENCHMARK(BM_EditorShown)->Unit(benchmark::kMillisecond);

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
