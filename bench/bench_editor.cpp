// The parameter editor opened on a company of the demo database: AlterRegistro from the browse
// screen until the editor is shown and ready (the modal hook returns at once, the editor closes
// without a change). Counters: "statements" sent per opening, "widgets" of the editor. Its floor
// (Floor.h) is the same widgets built bare from the same layout data (no bindings, no rules) in a
// dialog of the editor's size, shown and destroyed, plus the raw execution of the statements one
// opening sends.
// BM_EditorFirstShown runs first, once, in a process that has shown no editor yet: the first
// opening after the host starts, to compare with the later ones of BM_EditorShown.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <memory>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
#include "globals/Global_Library.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/EditorBuilder.h"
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

// The editor's widgets without their bindings and rules, shown once and destroyed.
void BareEditor(QSize size) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  erp::parameters::EditorBuilder builder(&dialog, nullptr);
  builder.Build(&dialog);  // into the dialog's layout
  dialog.resize(size);
  dialog.show();
  QCoreApplication::processEvents();
}

void BM_EditorShown(benchmark::State& state) {
  Fixture f;
  erp::db::Connection& c = f.library->DBXConnection;
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  int widgets = 0;
  QSize size;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    widgets = static_cast<TF_ParametrosVendaDetalhe&>(dialog).NumeroWidgets();
    size = dialog.size();
  });
  const auto sent = erp::bench::Capture(c, [&] {
    screen.MainTable.First();
    screen.btnAlteraClick();
  });
  erp::bench::RawWork raw(c.SqliteHandle(), sent);
  erp::bench::Versus versus;
  c.ResetStatementCount();
  for (auto _ : state) {
    versus.Ours([&] {
      screen.MainTable.First();
      screen.btnAlteraClick();
    });
  }
  state.counters["statements"] = benchmark::Counter(static_cast<double>(c.StatementCount()) /
                                                    static_cast<double>(state.iterations()));
  state.counters["widgets"] = widgets;
  versus.Floor([&] {
    BareEditor(size);
    raw.Run();
  });
  versus.Report(state);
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
