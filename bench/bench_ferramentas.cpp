// Finding a setting and comparing two companies, on the demo database through the real screens.
// BM_LocalizaParametro: one keystroke in "Localizar parâmetro" of the editor open on company 1,
// until the list is filled and painted; the argument picks what is typed: 0 a word typed letter
// by letter ("peso minimo"), 1 a single letter that matches most settings. Its floor is the same
// list made bare: the captions folded once beforehand, each keystroke one scan of them and the
// same rows put into a plain tree of the same size, painted.
// BM_ComparaEmpresas: one comparison of companies 1 and 2 in "Comparar parâmetros" until the list
// is filled and painted. Its floor is the raw execution of the statements the comparison sends
// plus the same rows put into a plain tree, painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
#include "globals/Global_Library.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheComparaEmpresas.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"
#include "parameters/editor/FerramentasParametros.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

namespace {

using Fixture = erp::bench::BenchModule;

QStringList Digitacao(int kind) {
  // The text changes on every keystroke (the case does not count in the search).
  if (kind == 1) return {QStringLiteral("a"), QStringLiteral("A")};
  QStringList prefixos;
  const QString palavra = QStringLiteral("peso minimo");
  for (int i = 1; i <= palavra.size(); ++i) prefixos << palavra.left(i);
  return prefixos;
}

// The same rows in a plain tree of the dialog's size, shown and painted.
void PreencheBare(QTreeWidget& tree, const std::vector<QStringList>& rows) {
  tree.clear();
  QList<QTreeWidgetItem*> items;
  for (const QStringList& r : rows) items.append(new QTreeWidgetItem(r));
  tree.addTopLevelItems(items);
  tree.repaint();
}

void BM_LocalizaParametro(benchmark::State& state) {
  Fixture f;
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  const QStringList digitacao = Digitacao(static_cast<int>(state.range(0)));
  erp::bench::Versus versus;
  double achados = 0;
  std::vector<std::vector<QStringList>> linhas(static_cast<std::size_t>(digitacao.size()));
  QSize tamanho;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    auto* editor = qobject_cast<TF_ParametrosVendaDetalhe*>(&dialog);
    if (!editor) {
      auto& d = static_cast<TF_ParametrosVendaDetalheLocalizaParametro&>(dialog);
      tamanho = d.grdParametros->size();
      int i = 0;
      for (auto _ : state) {
        const QString texto = digitacao[i % digitacao.size()];
        versus.Ours([&] {
          d.edtProcura->setText(texto);
          d.grdParametros->repaint();
        });
        achados += d.grdParametros->topLevelItemCount();
        auto& rows = linhas[static_cast<std::size_t>(i % digitacao.size())];
        if (rows.empty()) {
          for (int r = 0; r < d.grdParametros->topLevelItemCount(); ++r) {
            const QTreeWidgetItem* it = d.grdParametros->topLevelItem(r);
            rows.push_back({it->text(0), it->text(1), it->text(2), it->text(3)});
          }
        }
        ++i;
      }
      d.reject();
      return;
    }
    editor->Ferramentas().LocalizaParametro1->trigger();
  });
  screen.MainTable.First();
  screen.btnAlteraClick();
  state.counters["matches"] = achados / static_cast<double>(state.iterations());

  // The floor: captions folded once, one scan per keystroke, the rows into a plain tree.
  QStringList chaves;
  for (const auto& p : erp::parameters::IndiceParametros::Editor().Todos()) chaves << p.chave;
  QTreeWidget tree;
  tree.setColumnCount(4);
  tree.resize(tamanho);
  tree.show();
  int i = 0;
  versus.Floor([&] {
    const QString texto = erp::parameters::Dobra(digitacao[i % digitacao.size()]);
    int n = 0;
    for (const QString& k : chaves) n += k.contains(texto) ? 1 : 0;
    benchmark::DoNotOptimize(n);
    PreencheBare(tree, linhas[static_cast<std::size_t>(i % digitacao.size())]);
    ++i;
  });
  versus.Report(state);
}
BENCHMARK(BM_LocalizaParametro)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ComparaEmpresas(benchmark::State& state) {
  Fixture f;
  erp::db::Connection& c = f.library->DBXConnection;
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::bench::Versus versus;
  std::vector<erp::bench::StatementLog::Entry> sent;
  std::vector<QStringList> rows;
  QSize tamanho;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    auto& d = static_cast<TF_ParametrosVendaDetalheComparaEmpresas&>(dialog);
    d.cbxEmpresaA->setCurrentIndex(d.cbxEmpresaA->findData(1));
    d.cbxEmpresaB->setCurrentIndex(d.cbxEmpresaB->findData(2));
    tamanho = d.grdDiferencas->size();
    sent = erp::bench::Capture(c, [&] { d.Atualiza(); });
    for (int t = 0; t < d.grdDiferencas->topLevelItemCount(); ++t) {
      const QTreeWidgetItem* aba = d.grdDiferencas->topLevelItem(t);
      rows.push_back({aba->text(0)});
      for (int k = 0; k < aba->childCount(); ++k) {
        const QTreeWidgetItem* it = aba->child(k);
        rows.push_back({it->text(0), it->text(1), it->text(2), it->text(3)});
      }
    }
    for (auto _ : state) {
      versus.Ours([&] {
        d.Atualiza();
        d.grdDiferencas->repaint();
      });
    }
    state.counters["differences"] = static_cast<double>(
        rows.size() - static_cast<std::size_t>(d.grdDiferencas->topLevelItemCount()));
    d.accept();
  });
  screen.btnCompara->click();

  erp::bench::RawWork raw(c.SqliteHandle(), sent);
  QTreeWidget tree;
  tree.setColumnCount(4);
  tree.resize(tamanho);
  tree.show();
  versus.Floor([&] {
    raw.Run();
    PreencheBare(tree, rows);
  });
  state.counters["statements"] = static_cast<double>(sent.size());
  versus.Report(state);
}
BENCHMARK(BM_ComparaEmpresas)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
