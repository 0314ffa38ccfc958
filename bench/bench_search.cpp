// The search dialog over a list of 1,000,000 rows: Open until the dialog is ready to use, and one
// locate (a word found in one row only, which scans the whole list; and a word found in many rows).
// The rows are read as the grid asks for them, so neither figure depends on the list's size except
// the full scan of the one-hit locate. The peak resident memory the dialog adds is reported as the
// counter peak_rss_growth_MB.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "bench/support/BenchMain.h"
#include "database/Database.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "platform/db/Connection.h"
#include "platform/ui/Modal.h"

namespace {

constexpr int kRows = 1000000;
const QString kList = QStringLiteral(
    "SELECT ID \"Código\", NOME \"Descrição\", CIDADE \"Cidade\" FROM CLIENTE_BENCH");

// Peak and current resident set of this process, in MB (from /proc/self/status).
double StatusMB(const char* key) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith(key)) {
      return line.mid(static_cast<int>(qstrlen(key))).trimmed().split(' ').front().toDouble() /
             1024.0;
    }
  }
  return 0;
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
    sqlite3_exec(db,
                 "CREATE TABLE CLIENTE_BENCH (ID NUMBER PRIMARY KEY, NOME VARCHAR2(60), "
                 "CIDADE VARCHAR2(40));"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000)"
                 " INSERT INTO CLIENTE_BENCH SELECT i, 'Cliente ' || i, "
                 " CASE i % 3 WHEN 0 THEN 'Goiânia' WHEN 1 THEN 'Anápolis' ELSE 'Jataí' END "
                 " FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    conn.SetDatabaseName(path);
    conn.SetUserName(QStringLiteral("BENCH"));
    conn.SetPassword(password);
    conn.Open();
    rssBefore = StatusMB("VmRSS:");
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void ReportMemory(benchmark::State& state) {
  state.counters["peak_rss_growth_MB"] = StatusMB("VmHWM:") - Shared().rssBefore;
}

// Open, shown and ready (the hook returns at once, which closes it).
void BM_SearchOpen(benchmark::State& state) {
  Fixture& f = Shared();
  TF_PesquisaGlobalXE dialog(&f.conn);
  erp::ui::ModalHookScope hook([](QDialog&) {});
  for (auto _ : state) {
    benchmark::DoNotOptimize(dialog.Open(kList, 1, 2, 3, pgWordSearch));
  }
  state.counters["rows"] = kRows;
  ReportMemory(state);
}
BENCHMARK(BM_SearchOpen)->Unit(benchmark::kMillisecond);

// One locate, in the shown dialog: "Contendo" on the upper-cased name.
void Locate(benchmark::State& state, const QString& word, int expectedRows, bool upper = true) {
  Fixture& f = Shared();
  TF_PesquisaGlobalXE dialog(&f.conn);
  erp::ui::ModalHookScope hook([&](QDialog&) {
    (upper ? dialog.RadioMaiuscula : dialog.RadioIdentico)->setChecked(true);
    dialog.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
    dialog.Word_Search->setText(word);
    for (auto _ : state) {
      const auto result = dialog.Localiza();
      benchmark::DoNotOptimize(result);
      const bool ok = expectedRows == 1 ? result == TF_PesquisaGlobalXE::LocateResult::Accepted
                                        : result == TF_PesquisaGlobalXE::LocateResult::SeveralRows;
      if (!ok) state.SkipWithError("unexpected locate result");
    }
  });
  dialog.Open(kList, 1, 2, 3, pgWordSearch);
  ReportMemory(state);
}

void BM_SearchLocateOneHit(benchmark::State& state) {
  Locate(state, "Cliente 999999", 1);
}
BENCHMARK(BM_SearchLocateOneHit)->Unit(benchmark::kMillisecond);

// The same scan without the case conversion of the column (Idêntico): what the scan itself costs.
void BM_SearchLocateOneHitIdentico(benchmark::State& state) {
  Locate(state, "Cliente 999999", 1, false);
}
BENCHMARK(BM_SearchLocateOneHitIdentico)->Unit(benchmark::kMillisecond);

void BM_SearchLocateManyHits(benchmark::State& state) {
  Locate(state, "Cliente 12", 2);
}
BENCHMARK(BM_SearchLocateManyHits)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
