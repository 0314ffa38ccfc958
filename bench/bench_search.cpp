// The search dialog over lists of 10^4 to 10^7 rows (up to ERP_BENCH_MAX_ROWS, default 10^6, so
// that a default run stays within minutes): Open until the dialog is ready to use; one locate
// ("Contendo": a word found in one row only, which scans the whole list, and a word found in many
// rows); a click on a column's title (the list ordered by it); and scrolling to the end of the
// list. Each benchmark reports its floor (Floor.h), the least any dialog must do for the same
// picture: the first page of the list (64 rows; with the order, the database's own top-N), the
// unindexed scan for a case-insensitive word with the database's own operators (SQLite's LIKE on
// a plain connection, PostgreSQL's UPPER and LIKE), the whole list stepped through for its end, and
// a bare dialog of the same widgets showing a page. "heap_growth_MB" is the memory the dialog holds
// after the action over what the process held before it opened (median), "peak_rss_MB" the
// process's peak resident memory so far, "statements" and "round_trips" per action. The argument is
// the number of rows.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <set>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "platform/db/Connection.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Modal.h"

namespace {

using erp::bench::RawStatement;

// The dialog reads this many rows at a time (the first page).
constexpr int kPage = 64;

QString Table(qint64 rows) {
  return QStringLiteral("CLIENTE_BENCH_%1").arg(rows);
}

QString List(qint64 rows) {
  return QStringLiteral("SELECT ID \"Código\", NOME \"Descrição\", CIDADE \"Cidade\" FROM ") +
         Table(rows);
}

// The module on a demo database, and the lists made as they are asked for.
struct Fixture {
  erp::bench::BenchModule module;
  std::set<qint64> made;
  sqlite3* plain = nullptr;  // the file opened by SQLite alone, for the floors' own LIKE

  ~Fixture() { sqlite3_close(plain); }

  erp::db::Connection& Db() { return module.Db(); }

  void Make(qint64 rows) {
    if (!made.insert(rows).second) return;
    module.AddData([&](const erp::bench::DataTarget& d) {
      d.Exec(QStringLiteral("CREATE TABLE %1 (ID NUMERIC PRIMARY KEY, NOME VARCHAR(60), CIDADE "
                            "VARCHAR(40))")
                 .arg(Table(rows)));
      d.Exec(d.Numbers(1, rows) +
             QStringLiteral("INSERT INTO %1 SELECT N.C, 'Cliente ' || N.C, CASE N.C % 3 WHEN 0 "
                            "THEN 'Goiânia' WHEN 1 THEN 'Anápolis' ELSE 'Jataí' END FROM %2")
                 .arg(Table(rows), d.NumbersFrom(1, rows)));
      if (d.Server()) {
        d.Exec(QStringLiteral("GRANT SELECT ON %1 TO \"%2\"").arg(Table(rows), d.user));
      }
    });
  }

  // Where the floors run: on the file a plain SQLite connection (its LIKE is SQLite's own).
  erp::bench::RawDb Raw() {
    if (module.OnServer()) return module.Raw();
    if (!plain) {
      sqlite3_open_v2(module.path.toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr);
    }
    return {plain, nullptr};
  }
};

Fixture& Shared() {
  static auto* f = [] {
    auto* made = new Fixture;
    qAddPostRoutine([] { delete &Shared(); });
    return made;
  }();
  return *f;
}

// Memory held now over `before` (Floor.h's HeapMB), and the benchmark's counters of size and
// database.
struct Memory {
  std::vector<double> growth;
  void Sample(double before) { growth.push_back(erp::bench::HeapMB() - before); }
};

void Report(benchmark::State& state, const Memory& memory) {
  state.counters["heap_growth_MB"] = erp::bench::Median(memory.growth);
  state.counters["peak_rss_MB"] = erp::bench::StatusMB("VmHWM:");
  state.counters["rows"] = static_cast<double>(state.range(0));
  erp::bench::ReportDatabase(state, Shared().module);
  state.SetComplexityN(state.range(0));
}

// The search dialog's widgets without a data set: the search bar, the case choice, a grid with
// the texts of a page of rows and the buttons, shown once and destroyed.
void BareDialog(QSize size, const std::vector<QStringList>& rows) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* bar = new QHBoxLayout;
  bar->addWidget(new QComboBox(&dialog));
  bar->addWidget(new QComboBox(&dialog));
  bar->addWidget(new QLineEdit(&dialog));
  layout->addLayout(bar);
  auto* cases = new QHBoxLayout;
  for (const char* text : {"Maiúsculas", "Minúsculas", "Idêntico"}) {
    cases->addWidget(new QRadioButton(QString::fromUtf8(text), &dialog));
  }
  layout->addLayout(cases);
  auto* grid = new QTableView(&dialog);
  auto* model = new QStandardItemModel(0, 3, grid);
  for (const QStringList& cells : rows) {
    QList<QStandardItem*> items;
    for (const QString& text : cells) items << new QStandardItem(text);
    model->appendRow(items);
  }
  grid->setModel(model);
  layout->addWidget(grid);
  auto* buttons = new QHBoxLayout;
  for (const char* text : {"Localizar", "OK", "Cancelar"}) {
    auto* b = new QToolButton(&dialog);
    b->setText(QString::fromUtf8(text));
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  dialog.resize(size);
  dialog.show();
  QCoreApplication::processEvents();
}

// The first page of a statement's rows, as texts.
std::vector<QStringList> Page(erp::db::Connection& c, const QString& sql,
                              const erp::db::ParamList& params = {}) {
  std::vector<QStringList> page;
  auto cursor = c.OpenCursor(sql, params);
  std::vector<erp::db::Value> row;
  while (static_cast<int>(page.size()) < kPage && cursor->Next(row)) {
    QStringList cells;
    for (const erp::db::Value& v : row) cells << v.AsString();
    page.push_back(cells);
  }
  return page;
}

QString NativeList(qint64 rows) {
  return QStringLiteral("SELECT ID, NOME, CIDADE FROM %1").arg(Table(rows));
}

// Open, shown and ready (the hook returns at once, which closes it).
void BM_SearchOpen(benchmark::State& state) {
  Fixture& f = Shared();
  f.Make(state.range(0));
  const QString list = List(state.range(0));
  TF_PesquisaGlobalXE dialog(&f.Db());
  Memory memory;
  double before = 0;
  erp::ui::ModalHookScope hook([&](QDialog&) { memory.Sample(before); });
  dialog.Open(list, 1, 2, 3, pgWordSearch);
  memory.growth.clear();
  erp::bench::Versus versus(f.module.Counting());
  for (auto _ : state) {
    before = erp::bench::HeapMB();
    versus.Ours([&] { benchmark::DoNotOptimize(dialog.Open(list, 1, 2, 3, pgWordSearch)); });
  }
  Report(state, memory);
  RawStatement raw(f.Raw(), NativeList(state.range(0)), {}, kPage, RawStatement::Text::Native);
  const QSize size = dialog.size();
  const std::vector<QStringList> page = Page(f.Db(), list);
  versus.Floor([&] {
    BareDialog(size, page);
    raw.Run();
  });
  versus.Report(state);
}

// Runs `action` in the shown dialog, `state`'s iterations of it; `setup` before each, untimed.
template <typename Setup, typename Action>
void InDialog(benchmark::State& state, Fixture& f, erp::bench::Versus& versus, Memory& memory,
              Setup setup, Action action) {
  TF_PesquisaGlobalXE dialog(&f.Db());
  double before = 0;
  erp::ui::ModalHookScope hook([&](QDialog&) {
    for (auto _ : state) {
      state.PauseTiming();
      setup(dialog);
      state.ResumeTiming();
      versus.Ours([&] { action(dialog); });
      memory.Sample(before);
    }
  });
  before = erp::bench::HeapMB();
  dialog.Open(List(state.range(0)), 1, 2, 3, pgWordSearch);
}

// One locate, in the shown dialog: "Contendo", upper-cased (or Idêntico).
void Locate(benchmark::State& state, const QString& word, int expectedRows, bool upper = true) {
  Fixture& f = Shared();
  f.Make(state.range(0));
  erp::bench::Versus versus(f.module.Counting());
  Memory memory;
  InDialog(
      state, f, versus, memory,
      [&](TF_PesquisaGlobalXE& dialog) {
        (upper ? dialog.RadioMaiuscula : dialog.RadioIdentico)->setChecked(true);
        dialog.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        dialog.Word_Search->setText(word);
      },
      [&](TF_PesquisaGlobalXE& dialog) {
        const auto result = dialog.Localiza();
        const bool ok = expectedRows == 1
                            ? result == TF_PesquisaGlobalXE::LocateResult::Accepted
                            : result == TF_PesquisaGlobalXE::LocateResult::SeveralRows;
        if (!ok) state.SkipWithError("unexpected locate result");
      });
  Report(state, memory);
  // The scan any dialog must make: the word in the column, case ignored by the database's own
  // operator (Idêntico: compared as typed, SQLite's GLOB on the file), read as far as the dialog
  // reads (a page of matches and one more; a single match is only known to be alone at the end
  // of the scan).
  const bool server = f.module.OnServer();
  const bool glob = !upper && !server;
  erp::db::ParamList p;
  p.Set(QStringLiteral("W"), glob ? u'*' + word + u'*' : u'%' + word + u'%');
  // On the server UPPER and LIKE scan faster than ILIKE; on the file SQLite's LIKE ignores case.
  const QString test = glob              ? QStringLiteral("NOME GLOB :W")
                       : upper && server ? QStringLiteral("UPPER(NOME) LIKE :W")
                                         : QStringLiteral("NOME LIKE :W");
  const QString sql = NativeList(state.range(0)) + QStringLiteral(" WHERE ") + test;
  RawStatement raw(f.Raw(), sql, p, kPage + 1, RawStatement::Text::Native);
  versus.Floor([&] { raw.Run(); });
  versus.Report(state);
}

// A word in one row only: "Cliente N-1" (no longer number starts with it).
QString OneHit(benchmark::State& state) {
  return QStringLiteral("Cliente %1").arg(state.range(0) - 1);
}

void BM_SearchLocateOneHit(benchmark::State& state) {
  Locate(state, OneHit(state).toUpper(), 1);
}

// The same scan without the case conversion of the column (Idêntico): what the scan itself costs.
void BM_SearchLocateOneHitIdentico(benchmark::State& state) {
  Locate(state, OneHit(state), 1, false);
}

void BM_SearchLocateManyHits(benchmark::State& state) {
  Locate(state, QStringLiteral("CLIENTE 12"), 2);
}

// A click on the title "Descrição": the list ordered by it, its first page shown.
void BM_SearchTitleClick(benchmark::State& state) {
  Fixture& f = Shared();
  f.Make(state.range(0));
  erp::bench::Versus versus(f.module.Counting());
  Memory memory;
  QSize size;
  InDialog(
      state, f, versus, memory, [&](TF_PesquisaGlobalXE& dialog) { size = dialog.size(); },
      [&](TF_PesquisaGlobalXE& dialog) {
        dialog.OrdenaPor(QStringLiteral("Descrição"));
        QCoreApplication::processEvents();
      });
  Report(state, memory);
  const QString sql = NativeList(state.range(0)) + QStringLiteral(" ORDER BY NOME");
  RawStatement raw(f.Raw(), sql, {}, kPage, RawStatement::Text::Native);
  const std::vector<QStringList> page =
      Page(f.Db(), List(state.range(0)) + QStringLiteral(" ORDER BY NOME"));
  versus.Floor([&] {
    raw.Run();
    BareDialog(size, page);
  });
  versus.Report(state);
}

// To the end of the list: the last row made current (what Ctrl+End does) and shown.
void BM_SearchScrollToEnd(benchmark::State& state) {
  Fixture& f = Shared();
  f.Make(state.range(0));
  erp::bench::Versus versus(f.module.Counting());
  Memory memory;
  QSize size;
  InDialog(
      state, f, versus, memory,
      [&](TF_PesquisaGlobalXE& dialog) {
        size = dialog.size();
        dialog.cdsMain.Close();
        dialog.cdsMain.Open();
        QCoreApplication::processEvents();
      },
      [&](TF_PesquisaGlobalXE& dialog) {
        dialog.cdsMain.Last();
        dialog.DBGrid1->scrollToBottom();
        QCoreApplication::processEvents();
      });
  Report(state, memory);
  // The whole list stepped through once (its end is only known there) and a page shown.
  RawStatement raw(f.Raw(), NativeList(state.range(0)), {}, -1, RawStatement::Text::Native);
  const std::vector<QStringList> page = Page(f.Db(), List(state.range(0)));
  versus.Floor([&] {
    raw.Run();
    BareDialog(size, page);
  });
  versus.Report(state);
}

qint64 MaxRows() {
  const qint64 max = qEnvironmentVariableIntValue("ERP_BENCH_MAX_ROWS");
  return max > 0 ? max : 1000000;
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (qint64 n : {10000LL, 100000LL, 1000000LL, 10000000LL}) {
    if (n <= MaxRows()) b->Arg(n);
  }
  b->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_SearchOpen)->Apply(Sizes);
BENCHMARK(BM_SearchLocateOneHit)->Apply(Sizes);
BENCHMARK(BM_SearchLocateOneHitIdentico)->Apply(Sizes);
BENCHMARK(BM_SearchLocateManyHits)->Apply(Sizes);
BENCHMARK(BM_SearchTitleClick)->Apply(Sizes);
BENCHMARK(BM_SearchScrollToEnd)->Apply(Sizes);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
