// Two writers on one embedded database file, each in its own thread and connection, each
// committing small transactions (one parameter row updated) as fast as it can for a fixed time.
// The counters tell how the write lock is shared: commits of each writer and the transactions
// that failed because the database stayed busy past the bounded wait. Measured figures, before
// and after writers began queueing for the lock: bench/README.md.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "bench/support/BenchMain.h"
#include "database/Database.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"

namespace {

struct Tally {
  std::atomic<long> commits{0};
  std::atomic<long> busy{0};
};

void Writer(const QString& path, const QString& user, const QString& password, int company,
            std::chrono::steady_clock::time_point until, Tally& tally, bool block) {
  erp::db::Connection c;
  c.SetDatabaseName(path);
  c.SetUserName(user);
  c.SetPassword(password);
  c.Open();
  erp::db::ParamList p;
  p.Set(QStringLiteral("E"), company);
  int n = 0;
  while (std::chrono::steady_clock::now() < until) {
    p.Set(QStringLiteral("V"), ++n % 50);
    try {
      if (block) {
        // A block outside a transaction is a transaction of its own.
        c.Execute(QStringLiteral("BEGIN UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = "
                                 ":V WHERE CODIGO_EMPRESA = :E; END;"),
                  p);
      } else {
        c.StartTransaction();
        c.Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = :V "
                                 "WHERE CODIGO_EMPRESA = :E"),
                  p);
        c.Commit();
      }
      ++tally.commits;
    } catch (const erp::db::Error&) {
      ++tally.busy;
      if (c.InTransaction()) c.Rollback();
    }
  }
  c.Close();
}

void BM_TwoWriters(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("writers.db"));
  const QString user = QStringLiteral("BENCH");
  const QString password = QStringLiteral("bench-writers");
  erp::database::CreateDatabase(path);
  erp::database::SetPassword(path, user, password);
  const bool block = state.range(0) == 1;
  Tally a, b;
  for (auto _ : state) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::thread first(Writer, path, user, password, 1, until, std::ref(a), block);
    std::thread second(Writer, path, user, password, 2, until, std::ref(b), block);
    first.join();
    second.join();
  }
  state.counters["commits_a"] = static_cast<double>(a.commits);
  state.counters["commits_b"] = static_cast<double>(b.commits);
  state.counters["busy_a"] = static_cast<double>(a.busy);
  state.counters["busy_b"] = static_cast<double>(b.busy);
}
BENCHMARK(BM_TwoWriters)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

ERP_BENCHMARK_MAIN()
