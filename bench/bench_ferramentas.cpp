// Finding a setting, comparing two companies and starting a new row from another company's
// settings, on the demo database (or 10 to 100,000 companies, Companies.h) through the real
// screens.
// BM_LocalizaParametro: one keystroke in "Localizar parâmetro" of the editor open on company 1,
// until the list is filled and painted; the argument picks what is typed: 0 a word typed letter
// by letter ("peso minimo"), 1 a single letter that matches most settings. Its floor is the same
// list made bare: the captions folded once beforehand, each keystroke one scan of them and the
// same rows put into a plain tree of the same size, painted.
// BM_ComparaEmpresas: one comparison of companies 1 and 2 in "Comparar parâmetros" until the list
// is filled and painted. Its floor is the raw execution of the statements the comparison sends
// (the two rows read whole) plus the same rows put into a plain tree, painted.
// BM_ComparaClick/N: the browse screen's "Compara" until the dialog is shown with its first
// comparison. Its floor: the statements it sends (the companies, the two rows), raw, and a bare
// dialog with two company choices that do not measure every name and the rows in a plain tree,
// shown and painted.
// BM_CopiaDeEmpresa/N: on a new row, "Copiar de..." until company 1's settings are in the row.
// Its floor: the statements it sends (the companies, the row to copy), raw, a bare dialog with a
// company choice that does not measure every name, shown, and the editor's widgets, which exist
// already, given the copied values and painted (BareWidgets.h).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <vector>

#include "bench/support/BareWidgets.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Companies.h"
#include "bench/support/Floor.h"
#include "globals/Global_Library.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheComparaEmpresas.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheCopiaEmpresa.h"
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

void BM_LocalizaParametro(benchmark::State& state) {
  Fixture f;
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  const QStringList digitacao = Digitacao(static_cast<int>(state.range(0)));
  erp::bench::Versus versus(f.Counting());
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
  erp::bench::ReportDatabase(state, f);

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
    erp::bench::FillTree(tree, linhas[static_cast<std::size_t>(i % digitacao.size())]);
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
  erp::bench::Versus versus(f.Counting());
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

  erp::bench::RawWork raw(f.Raw(), sent);
  QTreeWidget tree;
  tree.setColumnCount(4);
  tree.resize(tamanho);
  tree.show();
  versus.Floor([&] {
    raw.Run();
    erp::bench::FillTree(tree, rows);
  });
  erp::bench::ReportDatabase(state, f);
  versus.Report(state);
}
BENCHMARK(BM_ComparaEmpresas)->Unit(benchmark::kMillisecond);

// The rows of a comparison as the dialog lists them: a tab's row, then its settings.
std::vector<QStringList> Rows(const QTreeWidget& tree) {
  std::vector<QStringList> rows;
  for (int t = 0; t < tree.topLevelItemCount(); ++t) {
    const QTreeWidgetItem* aba = tree.topLevelItem(t);
    rows.push_back({aba->text(0)});
    for (int k = 0; k < aba->childCount(); ++k) {
      const QTreeWidgetItem* it = aba->child(k);
      rows.push_back({it->text(0), it->text(1), it->text(2), it->text(3)});
    }
  }
  return rows;
}

QStringList Names(const QComboBox& combo) {
  QStringList names;
  for (int i = 0; i < combo.count(); ++i) names << combo.itemText(i);
  return names;
}

void BM_ComparaClick(benchmark::State& state) {
  erp::bench::BenchModule& f = erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  screen.MainTable.First();
  erp::bench::Versus versus(f.Counting());
  bool timing = false;
  std::vector<QStringList> rows;
  QStringList names;
  QSize size;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    if (timing) versus.End();
    timing = false;
    auto& d = static_cast<TF_ParametrosVendaDetalheComparaEmpresas&>(dialog);
    if (rows.empty()) {
      rows = Rows(*d.grdDiferencas);
      names = Names(*d.cbxEmpresaA);
      size = d.size();
    }
    d.accept();
  });
  const auto sent = erp::bench::Capture(c, [&] { screen.btnCompara->click(); });
  for (auto _ : state) {
    timing = true;
    versus.Begin();
    screen.btnCompara->click();
  }
  erp::bench::ReportDatabase(state, f);
  state.SetComplexityN(state.range(0));
  erp::bench::RawWork raw(f.Raw(), sent);
  versus.Floor([&] {
    raw.Run();
    QDialog bare;
    auto* layout = new QVBoxLayout(&bare);
    layout->addWidget(erp::bench::BareCombo(&bare, names));
    layout->addWidget(erp::bench::BareCombo(&bare, names));
    auto* tree = new QTreeWidget(&bare);
    tree->setColumnCount(4);
    layout->addWidget(tree);
    bare.resize(size);
    bare.show();
    QCoreApplication::processEvents();
    erp::bench::FillTree(*tree, rows);
  });
  versus.Report(state);
}
BENCHMARK(BM_ComparaClick)->Apply(erp::bench::CompanySizes);

void BM_CopiaDeEmpresa(benchmark::State& state) {
  erp::bench::BenchModule& f = erp::bench::SharedCompanies(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  erp::ui::ScriptedMessages messages;
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::bench::Versus versus(f.Counting());
  std::vector<erp::bench::StatementLog::Entry> sent;
  QStringList names;
  QSize size, editorSize;
  std::vector<QString> copied;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    if (auto* copia = qobject_cast<TF_ParametrosVendaDetalheCopiaEmpresa*>(&dialog)) {
      if (names.isEmpty()) {
        names = Names(*copia->cbxEmpresa);
        size = copia->size();
      }
      copia->cbxEmpresa->setCurrentIndex(copia->cbxEmpresa->findData(1));
      copia->Copia();
      return;
    }
    auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
    editorSize = editor.size();
    QToolButton* copiar = editor.Ferramentas().B_CopiaEmpresa;
    sent = erp::bench::Capture(c, [&] { copiar->click(); });
    for (const auto& field : editor.MainTable->Fields()) copied.push_back(field->AsString());
    for (auto _ : state) {
      state.PauseTiming();
      editor.MainTable->Cancel();
      editor.MainTable->Append();
      state.ResumeTiming();
      versus.Ours([&] {
        copiar->click();
        QCoreApplication::processEvents();
      });
    }
  });
  screen.btnNovoClick();
  for (const auto& m : messages.Texts(erp::ui::MessageKind::Error)) {
    state.SkipWithError(m.toUtf8().constData());
  }
  erp::bench::ReportDatabase(state, f);
  state.SetComplexityN(state.range(0));
  erp::bench::RawWork raw(f.Raw(), sent);
  erp::bench::BareEditor editor(editorSize);
  versus.Floor([&] {
    raw.Run();
    {
      QDialog bare;
      auto* layout = new QVBoxLayout(&bare);
      layout->addWidget(erp::bench::BareCombo(&bare, names));
      bare.resize(size);
      bare.show();
      QCoreApplication::processEvents();
    }
    editor.Show(copied);
  });
  versus.Report(state);
}
BENCHMARK(BM_CopiaDeEmpresa)->Apply(erp::bench::CompanySizes);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
