// The login: the module's connection opened as the screens open it (the driver's connection, the
// session's settings, the role, the formats, the session's company), closed again between
// iterations, untimed. Counters: "statements" (those the connection counts) and "round_trips".
// Its floor (Floor.h): a connection opened by the C API alone (on the server libpq, without the
// encryption request the module's driver may make first) and the statements the session needs,
// raw (on the server in one round trip). On the file ours also checks the login's password
// against its stored hash, which is slow by design; the floor does not, so read the server's
// ratio.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
#include "platform/sql/Translator.h"

namespace {

void BM_Login(benchmark::State& state) {
  erp::bench::BenchModule f;
  erp::db::Connection& c = f.Db();
  c.Close();
  const auto sent = erp::bench::Capture(c, [&] { c.Open(); });
  erp::bench::Versus versus(f.Counting());
  for (auto _ : state) {
    state.PauseTiming();
    c.Close();
    state.ResumeTiming();
    versus.Ours([&] { c.Open(); });
  }
  erp::bench::ReportDatabase(state, f);
  if (f.OnServer()) {
    erp::bench::PgAddress a{QStringLiteral("127.0.0.1"),
                            erp::bench::BenchProxy(f.admin.port).Port(), f.database,
                            f.user.toUpper(), f.password};
    // The session's statements as the server runs them, sent once each, together.
    std::vector<std::pair<QString, erp::db::ParamList>> settings{
        {QStringLiteral("SET lock_timeout = '5s'"), {}}};
    for (const auto& e : sent) {
      const auto t = erp::sql::TranslatePostgres(e.sql);
      if (t->kind == erp::sql::Translation::Kind::Statement) settings.push_back({t->sql, e.params});
      if (t->kind == erp::sql::Translation::Kind::Block) {
        for (const auto& step : t->steps) settings.push_back({step.sql, e.params});
      }
    }
    versus.Floor([&] {
      erp::bench::PgSession session(a);
      erp::bench::PgPipeline::RunOnce(session, settings);
    });
  } else {
    versus.Floor([&] {
      sqlite3* db = nullptr;
      sqlite3_open_v2(f.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
      sqlite3_close(db);
    });
  }
  versus.Report(state);
}
BENCHMARK(BM_Login)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_BENCHMARK_MAIN()
