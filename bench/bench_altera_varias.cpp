// "Alterar Várias" of one setting over a database of N companies (the demo's three with
// parameter rows and companies 5 and up, each a copy of company 1's row with master data of its
// own): the days of the delivery-list limit given a new value in every company, from "Aplicar"
// until the last company is listed. Each company is stored by the editor's whole save. Its floor
// is the same number of one-row saves through the real editor: one editor, Altera on each
// company, the value set in the row and Grava, as a user would do it company after company
// without the dialog. "ratio" is ours / floor; "stored" the companies stored per run (all).

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <stdexcept>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Companies.h"
#include "bench/support/Floor.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheAlteraVarias.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

const QString kDias = QStringLiteral("DIAS_DATA_ROMANEIO");

void BM_AlteraVarias(benchmark::State& state) {
  const int companies = static_cast<int>(state.range(0));
  erp::bench::BenchModule f(
      [&](const erp::bench::DataTarget& d) { erp::bench::AddCompanies(d, companies); },
      [](erp::db::Connection& c) {
        c.Execute(QStringLiteral(
            "UPDATE VORTA_VEN.PARAMETROS SET LIMITA_DATA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = 1"));
      });
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  int valor = 10;
  int stored = 0;
  erp::bench::Versus versus;
  for (auto _ : state) {
    state.PauseTiming();
    ++valor;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto* d = qobject_cast<TF_ParametrosVendaDetalheAlteraVarias*>(&dialog);
      if (!d) return;
      d->edtProcura->setText(kDias);
      d->B_Adicionar->click();
      auto* edit = d->pnlValores->findChild<QLineEdit*>(QStringLiteral("DBEDT_DiasLimiteRomaneio"));
      if (!edit) {
        state.SkipWithError("no control for the days");
        return;
      }
      erp::ui::EditBinding::Of(edit)->SetText(QString::number(valor));
      d->MarcaTodas(true);
      state.ResumeTiming();
      versus.Ours([&] { d->B_Aplicar->click(); });
      state.PauseTiming();
      stored = 0;
      for (int i = 0; i < d->grdResultado->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = d->grdResultado->topLevelItem(i);
        if (item->text(1) == QStringLiteral("Gravada")) {
          ++stored;
        } else if (stored == i) {
          state.SkipWithError(item->text(3).toUtf8().constData());
        }
      }
    });
    screen.btnAlteraVarias->click();
    state.ResumeTiming();
  }
  state.counters["stored"] = stored;

  // The floor: one editor, each company opened, given the value and stored by Grava.
  TF_ParametrosVendaDetalhe editor;
  editor.Q_ObservacaoBloqueioDevolucao = &screen.Q_ObservacaoBloqueioDevolucao;
  screen.F_ParametrosVendaDetalhe = &editor;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    auto& e = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
    e.MainTable->FieldByName(kDias).SetValue(erp::db::Value(valor));
    e.Grava();
    dialog.done(QDialog::Accepted);
  });
  versus.Floor([&] { ++valor; },
               [&] {
                 for (screen.MainTable.First(); !screen.MainTable.Eof(); screen.MainTable.Next()) {
                   editor.AlteraRegistro(screen.MainTable);
                 }
               });
  screen.F_ParametrosVendaDetalhe = nullptr;
  for (const auto& m : messages.Texts(erp::ui::MessageKind::Warning)) {
    state.SkipWithError(m.toUtf8().constData());
    break;
  }
  versus.Report(state);
}
BENCHMARK(BM_AlteraVarias)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
