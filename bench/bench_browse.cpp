// The browse screen on databases of 10, 100, 1,000 and 10,000 companies, each with a full
// parameter row (every look-up key set, its own warehouse, unit and Multi CT-e account): reading
// the list, reading it again on an open screen, and building and showing the screen until it is
// painted. Each benchmark reports its floor, the raw execution of the statements the same work
// sends (Floor.h), and their ratio; "statements" is the number of statements sent per iteration,
// "rss_growth_MB" what the process's resident memory grew by while it ran. The argument is the
// number of companies; the fitted growth is printed after each family.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <stdexcept>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
#include "database/Database.h"
#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/browse/U_ParametrosVenda.h"

namespace {

void Exec(sqlite3* db, const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "sqlite error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

// Companies 5 and up join the demo's three companies that have parameter rows; each copies the
// parameter row of company 1 (all its look-ups filled) and gets master data of its own.
// Runs on the connection's own handle, where the database's services (used by its triggers) are
// installed; the new companies are permitted to the bench user.
void AddCompanies(sqlite3* db, const QString& user, int companies) {
  const int last = 4 + (companies - 3);
  const QString numbers =
      QStringLiteral(
          "WITH RECURSIVE N(C) AS (SELECT 5 UNION ALL SELECT C + 1 FROM N WHERE C < %1) ")
          .arg(last);
  QStringList columns;
  sqlite3_stmt* info = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('VORTA_VEN__PARAMETROS')", -1, &info,
                     nullptr);
  while (sqlite3_step(info) == SQLITE_ROW) {
    const QString name =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
    if (name != QLatin1String("CODIGO_EMPRESA")) columns << name;
  }
  sqlite3_finalize(info);
  Exec(db, QStringLiteral("BEGIN"));
  Exec(db, numbers + QStringLiteral(
                         "INSERT INTO VORTA_FIS__EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, "
                         "NOME_FANTASIA, CGC, PARTICIPA_CREDITO_COBRANCA) SELECT C, 'Empresa "
                         "de Carnes ' || C || ' Ltda.', 'Empresa ' || C, printf('%014d', C), 0 "
                         "FROM N"));
  Exec(db, numbers + QStringLiteral("INSERT INTO VORTA__UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, "
                                    "DESCRICAO, DBLINK) SELECT 1000 + C, C, 'Unidade ' || C, "
                                    "'DBL_' || C FROM N"));
  Exec(db, numbers + QStringLiteral("INSERT INTO VORTA_MAT__ALMOXARIFADO (CODIGO_ALMOXARIFADO, "
                                    "NOME, CODIGO_EMPRESA, ATIVO) SELECT 100000 + C, "
                                    "'Almoxarifado ' || C, C, 1 FROM N"));
  Exec(db, numbers + QStringLiteral(
                         "INSERT INTO VORTA_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, "
                         "DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, "
                         "POSSUI_CENTRO_CUSTO) SELECT 100000 + C, 2104, 'Fretes a pagar', C, 1, "
                         "1, 1 FROM N"));
  Exec(db, numbers + QStringLiteral("INSERT INTO VORTA_VEN__PARAMETROS (CODIGO_EMPRESA, %1) "
                                    "SELECT N.C, %2 FROM N, VORTA_VEN__PARAMETROS P WHERE "
                                    "P.CODIGO_EMPRESA = 1")
                         .arg(columns.join(QStringLiteral(", ")),
                              QStringLiteral("P.") + columns.join(QStringLiteral(", P."))));
  QStringList warehouses;
  for (int i = 1; i <= 10; ++i) {
    warehouses << QStringLiteral("ALMOXARIFADO_PRODUTO_%1 = 100000 + CODIGO_EMPRESA").arg(i);
  }
  Exec(db, QStringLiteral("UPDATE VORTA_VEN__PARAMETROS SET ALMOXARIFADO_PADRAO = 100000 + "
                          "CODIGO_EMPRESA, MULTICTE_CONTA_CONTABIL = 2104, %1 WHERE "
                          "CODIGO_EMPRESA >= 5")
               .arg(warehouses.join(QStringLiteral(", "))));
  Exec(db, numbers + QStringLiteral("INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                                    "SELECT '%1', C FROM N")
                         .arg(user));
  Exec(db, QStringLiteral("COMMIT"));
}

struct Fixture : erp::bench::BenchModule {
  explicit Fixture(int companies)
      : BenchModule([this, companies](erp::db::Connection& c) {
          AddCompanies(c.SqliteHandle(), user, companies);
        }) {}
};

// One database per size, made on first use and kept; the screens use the one of the running
// benchmark.
std::map<int, std::unique_ptr<Fixture>>& Fixtures() {
  static std::map<int, std::unique_ptr<Fixture>> all;
  return all;
}

Fixture& Shared(int companies) {
  std::unique_ptr<Fixture>& f = Fixtures()[companies];
  if (!f) {
    // Released while the application still exists: their connections and forms need it.
    if (Fixtures().size() == 1) qAddPostRoutine([] { Fixtures().clear(); });
    f = std::make_unique<Fixture>(companies);
  }
  Global_Library = f->library.get();
  return *f;
}

void Report(benchmark::State& state, int statements, int rows, double rssBefore) {
  state.counters["statements"] =
      benchmark::Counter(static_cast<double>(statements) / static_cast<double>(state.iterations()));
  state.counters["rows"] = rows;
  state.counters["rss_growth_MB"] = erp::bench::StatusMB("VmRSS:") - rssBefore;
  state.SetComplexityN(state.range(0));
}

// The list's query alone, as the screen sets it: open (every row of the list, the first row
// whole) and close.
void BM_BrowseQuery(benchmark::State& state) {
  Fixture& f = Shared(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  erp::db::Query q(&c);
  q.SetSQL(erp::parameters::ParametrosVendaListaSql());
  q.SetRowSQL(erp::parameters::ParametrosVendaLinhaSql(), QStringLiteral("CODIGO_EMPRESA"));
  const auto sent = erp::bench::Capture(c, [&] { q.Open(); });
  const int rows = q.RecordCount();
  q.Close();
  erp::bench::RawWork floor(c.SqliteHandle(), sent);
  erp::bench::Versus versus;
  const double rss = erp::bench::StatusMB("VmRSS:");
  c.ResetStatementCount();
  for (auto _ : state) {
    versus.Ours([&] {
      q.Open();
      benchmark::DoNotOptimize(q.FetchedCount());
      q.Close();
    });
  }
  Report(state, c.StatementCount(), rows, rss);
  versus.Floor([&] { floor.Run(); });
  versus.Report(state);
}

// Locate on an open screen: the query and the after-open step (write marks, formats, grid).
void BM_Locate(benchmark::State& state) {
  Fixture& f = Shared(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  TF_ParametrosVenda screen;
  screen.show();
  QCoreApplication::processEvents();
  const auto sent = erp::bench::Capture(c, [&] { screen.btnLocalizaClick(); });
  erp::bench::RawWork floor(c.SqliteHandle(), sent);
  erp::bench::Versus versus;
  const double rss = erp::bench::StatusMB("VmRSS:");
  c.ResetStatementCount();
  for (auto _ : state) {
    versus.Ours([&] {
      screen.btnLocalizaClick();
      QCoreApplication::processEvents();
    });
  }
  Report(state, c.StatementCount(), screen.MainTable.FetchedCount(), rss);
  screen.close();
  versus.Floor([&] { floor.Run(); });
  versus.Report(state);
}

// Shown and painted: the posted events (layout, the list's first read) and one paint. The editor
// the screen builds afterwards while the user reads the list is idle-time work, not part of it.
void ShowAndPaint(TF_ParametrosVenda& screen) {
  screen.show();
  QCoreApplication::sendPostedEvents();
  screen.repaint();
}

// From nothing to a painted screen: create it, show it (which reads the list) and paint it.
void BM_ScreenReady(benchmark::State& state) {
  Fixture& f = Shared(static_cast<int>(state.range(0)));
  erp::db::Connection& c = f.Db();
  std::vector<erp::bench::StatementLog::Entry> sent;
  {
    TF_ParametrosVenda screen;
    sent = erp::bench::Capture(c, [&] { ShowAndPaint(screen); });
  }
  erp::bench::RawWork floor(c.SqliteHandle(), sent);
  erp::bench::Versus versus;
  const double rss = erp::bench::StatusMB("VmRSS:");
  c.ResetStatementCount();
  int rows = 0;
  for (auto _ : state) {
    std::unique_ptr<TF_ParametrosVenda> screen;
    versus.Ours([&] {
      screen = std::make_unique<TF_ParametrosVenda>();
      ShowAndPaint(*screen);
    });
    rows = screen->MainTable.FetchedCount();
    state.PauseTiming();
    screen.reset();
    state.ResumeTiming();
  }
  Report(state, c.StatementCount(), rows, rss);
  versus.Floor([&] { floor.Run(); });
  versus.Report(state);
}

// The sizes, and the fit of the time to the size (linear or better is the goal).
void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : {10, 100, 1000, 10000}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_BrowseQuery)->Apply(Sizes);
BENCHMARK(BM_Locate)->Apply(Sizes);
BENCHMARK(BM_ScreenReady)->Apply(Sizes);

}  // namespace

ERP_WIDGET_BENCHMARK_MAIN()
