// "Verificar Empresas" and the clicks of the browse screen's two buttons for many companies
// (the demo's three with parameter rows and companies 5 and up, each a copy of company 1's row
// with master data of its own, so every company is accepted).
//
// BM_VerificaEmpresas/N: the click until every company has been checked and the dialog closes.
// Its floor is the same checks without the dialog: one hidden editor kept, each stored row of the
// list made current and run through the save's checks without storing (the editor shown on the
// row, its own checks, then the save's, rolled back), with no dialog, list or progress bar.
//
// BM_AlteraVariasClick/N: "Alterar Várias" until its dialog is shown and painted.
// BM_VerificaEmpresasClick/N: "Verificar Empresas" until the first company's progress is painted
// (the check starts as soon as the dialog is on screen). Both report "ours_ms" (median).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QToolButton>
#include <QTreeWidget>
#include <chrono>
#include <optional>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Companies.h"
#include "bench/support/Floor.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheAlteraVarias.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheVerificaEmpresas.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

using Clock = std::chrono::steady_clock;
using VerificaDialog = TF_ParametrosVendaDetalheVerificaEmpresas;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void ReportWarnings(benchmark::State& state, const erp::ui::ScriptedMessages& messages) {
  for (const auto& m : messages.Texts(erp::ui::MessageKind::Warning)) {
    state.SkipWithError(m.toUtf8().constData());
    return;
  }
  for (const auto& m : messages.Texts(erp::ui::MessageKind::Error)) {
    state.SkipWithError(m.toUtf8().constData());
    return;
  }
}

void BM_VerificaEmpresas(benchmark::State& state) {
  const int companies = static_cast<int>(state.range(0));
  erp::bench::BenchModule& f = erp::bench::SharedCompanies(companies);
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::bench::Versus versus(f.Counting());
  int checked = 0;
  int refused = 0;
  for (auto _ : state) {
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto* d = qobject_cast<VerificaDialog*>(&dialog);
      if (!d) return;
      // The check starts from the event loop once the dialog is shown; when the show's events
      // have not started it yet, it starts here, as the next turn of the loop would.
      d->Executa();
      checked = d->Verificadas();
      refused = d->grdRecusas->topLevelItemCount();
      if (refused > 0) {
        state.SkipWithError(d->grdRecusas->topLevelItem(0)->text(4).toUtf8().constData());
      }
    });
    versus.Ours([&] { screen.btnVerificaEmpresas->click(); });
  }
  state.counters["checked"] = checked;
  state.counters["refused"] = refused;

  // The floor: one hidden editor kept; each stored row made current and checked as its save
  // would check it, nothing stored.
  TF_ParametrosVendaDetalhe editor(&screen);
  editor.Q_ObservacaoBloqueioDevolucao = &screen.Q_ObservacaoBloqueioDevolucao;
  erp::db::Query& rows = screen.MainTable;
  int floorRefused = 0;
  versus.Floor([&] { floorRefused = 0; },
               [&] {
                 for (rows.First(); !rows.Eof(); rows.Next()) {
                   editor.MainTable = &rows;
                   editor.NO_Insert = editor.NO_Update = editor.NO_Delete = true;
                   rows.Edit();
                   const erp::parameters::RecusaSemGravar r = erp::parameters::ValidaSemGravar(
                       rows, editor, &screen.Q_ObservacaoBloqueioDevolucao, [&] {
                         editor.FormShow();
                         editor.ChecagensDeGravacao();
                       });
                   if (rows.IsEditing()) rows.Cancel();
                   editor.FormClose();
                   editor.dsMainTable.SetDataSet(nullptr);
                   if (r.recusada) ++floorRefused;
                 }
               });
  state.counters["floor_refused"] = floorRefused;
  ReportWarnings(state, messages);
  versus.Report(state);
}
BENCHMARK(BM_VerificaEmpresas)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Delivers events until `painted` holds (at most 5 s).
template <typename P>
void DeliverUntil(P&& painted) {
  QElapsedTimer t;
  t.start();
  while (!painted() && t.elapsed() < 5000) QCoreApplication::processEvents();
}

void BM_AlteraVariasClick(benchmark::State& state) {
  erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  std::vector<double> times;
  for (auto _ : state) {
    bool painted = false;
    bool paused = false;
    erp::bench::EventWatch() = [&](QObject* receiver, QEvent::Type type, double) {
      if (type == QEvent::Paint && qobject_cast<TF_ParametrosVendaDetalheAlteraVarias*>(receiver)) {
        painted = true;
      }
    };
    Clock::time_point start;
    double ms = -1;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      if (!qobject_cast<TF_ParametrosVendaDetalheAlteraVarias*>(&dialog)) return;
      // The show's events were delivered before the hook; a paint still pending is waited for.
      DeliverUntil([&] { return painted; });
      ms = MsSince(start);
      state.PauseTiming();
      paused = true;
    });
    start = Clock::now();
    screen.btnAlteraVarias->click();
    if (paused) state.ResumeTiming();
    erp::bench::EventWatch() = nullptr;
    if (ms < 0) {
      state.SkipWithError("the dialog was not shown");
      break;
    }
    times.push_back(ms);
  }
  ReportWarnings(state, messages);
  state.counters["ours_ms"] = erp::bench::Median(times);
}
BENCHMARK(BM_AlteraVariasClick)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_VerificaEmpresasClick(benchmark::State& state) {
  erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  std::vector<double> times;
  for (auto _ : state) {
    Clock::time_point start;
    double ms = -1;
    VerificaDialog* watched = nullptr;
    bool paused = false;
    erp::bench::EventWatch() = [&](QObject* receiver, QEvent::Type type, double) {
      if (ms >= 0) return;
      if (!watched) {
        auto* d = qobject_cast<VerificaDialog*>(receiver);
        if (!d || !d->Verifica) return;
        watched = d;
        // Once the first company's progress is painted the rest is not measured: the later
        // companies are passed without their check, so each run stays short.
        d->Verifica = [check = d->Verifica, &ms](int empresa) -> std::optional<RecusaDaEmpresa> {
          if (ms >= 0) return std::nullopt;
          return check(empresa);
        };
        return;
      }
      if (type == QEvent::Paint && receiver == watched->pbProgresso &&
          watched->Verificadas() >= 1) {
        ms = MsSince(start);
      }
    };
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto* d = qobject_cast<VerificaDialog*>(&dialog);
      if (!d) return;
      state.PauseTiming();
      paused = true;
      d->Executa();
      DeliverUntil([&] { return ms >= 0; });
    });
    start = Clock::now();
    screen.btnVerificaEmpresas->click();
    if (paused) state.ResumeTiming();
    erp::bench::EventWatch() = nullptr;
    if (ms < 0) {
      state.SkipWithError("the first company's progress was not painted");
      break;
    }
    times.push_back(ms);
  }
  ReportWarnings(state, messages);
  state.counters["ours_ms"] = erp::bench::Median(times);
}
BENCHMARK(BM_VerificaEmpresasClick)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
