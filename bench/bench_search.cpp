// The search dialog over lists of 10^4, 10^5 and 10^6 rows: Open until the dialog is ready to use,
// and one locate ("Contendo": a word found in one row only, which scans the whole list; and a word
// found in many rows). The rows are read as the grid asks for them, so only the one-hit locate's
// full scan depends on the list's size. Each benchmark reports its floor (Floor.h): the raw
// execution of the statement the dialog sends, stepped as far as the dialog reads it (the first
// page, or the whole scan when fewer rows than a page match); for the opening also a bare dialog
// of the same widgets showing the same first page, shown. The peak resident memory the
// dialog adds is reported as peak_rss_growth_MB. The argument is the number of rows.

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
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <vector>

#include "bench/support/BenchMain.h"
#include "bench/support/Floor.h"
#include "database/Database.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "platform/db/Connection.h"
#include "platform/ui/Modal.h"

namespace {

// The dialog reads this many rows at a time (the first page).
constexpr int kPage = 64;

QString Table(int rows) {
  return QStringLiteral("CLIENTE_BENCH_%1").arg(rows);
}

QString List(int rows) {
  return QStringLiteral("SELECT ID \"Código\", NOME \"Descrição\", CIDADE \"Cidade\" FROM ") +
         Table(rows);
}

struct Fixture {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/bench.db");
  QString password = QStringLiteral("bench-%1").arg(QCoreApplication::applicationPid());
  erp::db::Connection conn;
  double rssBefore = 0;

  Fixture() {
    erp::database::CreateDatabase(path);
    erp::database::SetPassword(path, QStringLiteral("BENCH"), password);
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    for (int rows : {10000, 100000, 1000000}) {
      const QByteArray sql =
          QStringLiteral(
              "CREATE TABLE %1 (ID NUMBER PRIMARY KEY, NOME VARCHAR2(60), CIDADE VARCHAR2(40));"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2)"
              " INSERT INTO %1 SELECT i, 'Cliente ' || i, "
              " CASE i % 3 WHEN 0 THEN 'Goiânia' WHEN 1 THEN 'Anápolis' ELSE 'Jataí' END "
              " FROM n;")
              .arg(Table(rows))
              .arg(rows)
              .toUtf8();
      sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    conn.SetDatabaseName(path);
    conn.SetUserName(QStringLiteral("BENCH"));
    conn.SetPassword(password);
    conn.Open();
    rssBefore = erp::bench::StatusMB("VmRSS:");
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void ReportMemory(benchmark::State& state) {
  state.counters["peak_rss_growth_MB"] = erp::bench::StatusMB("VmHWM:") - Shared().rssBefore;
  state.counters["rows"] = static_cast<double>(state.range(0));
  state.SetComplexityN(state.range(0));
}

// The search dialog's widgets without a data set: the search bar, the case choice, the grid
// showing the texts of the first page of rows (`rows`, each row's cells) and the buttons, shown
// once and destroyed.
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
    buttons->addWidget(new QToolButton(&dialog));
    static_cast<QToolButton*>(buttons->itemAt(buttons->count() - 1)->widget())
        ->setText(QString::fromUtf8(text));
  }
  layout->addLayout(buttons);
  dialog.resize(size);
  dialog.show();
  QCoreApplication::processEvents();
}

// Open, shown and ready (the hook returns at once, which closes it).
void BM_SearchOpen(benchmark::State& state) {
  Fixture& f = Shared();
  const QString list = List(static_cast<int>(state.range(0)));
  TF_PesquisaGlobalXE dialog(&f.conn);
  erp::ui::ModalHookScope hook([](QDialog&) {});
  const auto sent = erp::bench::Capture(f.conn, [&] { dialog.Open(list, 1, 2, 3, pgWordSearch); });
  erp::bench::Versus versus;
  for (auto _ : state) {
    versus.Ours([&] { benchmark::DoNotOptimize(dialog.Open(list, 1, 2, 3, pgWordSearch)); });
  }
  ReportMemory(state);
  // A dialog of the same widgets, bare, shown once, and what the dialog reads of its list: the
  // first page.
  erp::bench::RawStatement raw(f.conn.SqliteHandle(), sent.back().sql, sent.back().params);
  const QSize size = dialog.size();
  std::vector<QStringList> page;
  {
    auto cursor = f.conn.OpenCursor(sent.back().sql, sent.back().params);
    std::vector<erp::db::Value> row;
    while (static_cast<int>(page.size()) < kPage && cursor->Next(row)) {
      QStringList cells;
      for (const erp::db::Value& v : row) cells << v.AsString();
      page.push_back(cells);
    }
  }
  versus.Floor([&] {
    BareDialog(size, page);
    raw.Run(kPage);
  });
  versus.Report(state);
}

// One locate, in the shown dialog: "Contendo", upper-cased (or Idêntico).
void Locate(benchmark::State& state, const QString& word, int expectedRows, bool upper = true) {
  Fixture& f = Shared();
  TF_PesquisaGlobalXE dialog(&f.conn);
  erp::bench::Versus versus;
  std::vector<erp::bench::StatementLog::Entry> sent;
  erp::ui::ModalHookScope hook([&](QDialog&) {
    (upper ? dialog.RadioMaiuscula : dialog.RadioIdentico)->setChecked(true);
    dialog.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
    dialog.Word_Search->setText(word);
    sent = erp::bench::Capture(f.conn, [&] { dialog.Localiza(); });
    for (auto _ : state) {
      TF_PesquisaGlobalXE::LocateResult result{};
      versus.Ours([&] { result = dialog.Localiza(); });
      const bool ok = expectedRows == 1 ? result == TF_PesquisaGlobalXE::LocateResult::Accepted
                                        : result == TF_PesquisaGlobalXE::LocateResult::SeveralRows;
      if (!ok) state.SkipWithError("unexpected locate result");
    }
  });
  dialog.Open(List(static_cast<int>(state.range(0))), 1, 2, 3, pgWordSearch);
  ReportMemory(state);
  // The locate reads a page of matches; one match is only known to be alone at the end of the
  // scan.
  erp::bench::RawStatement raw(f.conn.SqliteHandle(), sent.back().sql, sent.back().params);
  versus.Floor([&] { raw.Run(kPage + 1); });
  versus.Report(state);
}

// A word in one row only: "Cliente N-1" (no longer number starts with it).
QString OneHit(benchmark::State& state) {
  return QStringLiteral("Cliente %1").arg(state.range(0) - 1);
}

void BM_SearchLocateOneHit(benchmark::State& state) {
  Locate(state, OneHit(state), 1);
}

// The same scan without the case conversion of the column (Idêntico): what the scan itself costs.
void BM_SearchLocateOneHitIdentico(benchmark::State& state) {
  Locate(state, OneHit(state), 1, false);
}

void BM_SearchLocateManyHits(benchmark::State& state) {
  Locate(state, QStringLiteral("Cliente 12"), 2);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : {10000, 100000, 1000000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_SearchOpen)->Apply(Sizes);
BENCHMARK(BM_SearchLocateOneHit)->Apply(Sizes);
BENCHMARK(BM_SearchLocateOneHitIdentico)->Apply(Sizes);
BENCHMARK(BM_SearchLocateManyHits)->Apply(Sizes);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
