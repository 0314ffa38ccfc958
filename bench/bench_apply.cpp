// Applying 1,000 cached row changes in one transaction, beside the same statements prepared once
// and run through the SQLite C API in the same process.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/support/BenchMain.h"
#include "database/Database.h"
#include "platform/db/Query.h"

namespace {

// Times two ways of writing a new VALOR to the same rows of one SQLite table. The first edits rows
// held by an open query and sends the cached edits with ApplyUpdates; the second runs one prepared
// UPDATE per row on the connection's raw handle. Both use a single fixture, so they share the
// connection, the table and whatever values the earlier run left.
constexpr int kRows = 1000;

struct Fixture {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/bench.db");
  QString password = QStringLiteral("bench-%1").arg(QCoreApplication::applicationPid());
  erp::db::Connection conn;

  Fixture() {
    erp::database::CreateDatabase(path);
    erp::database::SetPassword(path, QStringLiteral("BENCH"), password);
    conn.SetDatabaseName(path);
    conn.SetUserName(QStringLiteral("BENCH"));
    conn.SetPassword(password);
    conn.Open();
    conn.Execute(QStringLiteral(
        "CREATE TABLE ITEM_BENCH (ID NUMBER PRIMARY KEY, NOME VARCHAR2(40), VALOR NUMBER)"));
    // One transaction around the inserts spares a separate commit for each row.
    conn.StartTransaction();
    erp::db::ParamList p;
    for (int i = 1; i <= kRows; ++i) {
      p.Set(QStringLiteral("ID"), i);
      conn.Execute(QStringLiteral("INSERT INTO ITEM_BENCH (ID, NOME, VALOR) VALUES (:ID, 'x', 0)"),
                   p);
    }
    conn.Commit();
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_ApplyUpdates(benchmark::State& state) {
  Fixture& f = Shared();
  erp::db::Query q(&f.conn);
  q.SetSQL(QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM_BENCH ORDER BY ID"));
  q.SetCachedUpdates(true);
  q.SetUpdateTableName(QStringLiteral("ITEM_BENCH"));
  q.Open();
  erp::db::SetFlagKey(q, QStringLiteral("ID"));
  double value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Rises by one each pass, so from the second pass on every Post changes the value its row
    // holds: 1, then 2, then 3.
    value += 1;
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      q.FieldByName(QStringLiteral("VALOR")).SetValue(value);
      q.Post();
    }
    state.ResumeTiming();
    // Timing covers the transaction, the apply and the cache's own commit, but not the edits
    // above.
    f.conn.StartTransaction();
    if (q.ApplyUpdates() != 0) state.SkipWithError("apply failed");
    f.conn.Commit();
    q.CommitUpdates();
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ApplyUpdates)->Unit(benchmark::kMillisecond);

void BM_RawSqlite(benchmark::State& state) {
  Fixture& f = Shared();
  sqlite3* db = f.conn.SqliteHandle();
  double value = 0;
  for (auto _ : state) {
    value += 1;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "UPDATE ITEM_BENCH SET VALOR = ?1 WHERE ID = ?2", -1, &stmt, nullptr);
    for (int i = 1; i <= kRows; ++i) {
      sqlite3_bind_double(stmt, 1, value);
      sqlite3_bind_int64(stmt, 2, i);
      if (sqlite3_step(stmt) != SQLITE_DONE) state.SkipWithError("step failed");
      // A stepped statement must be reset before it can be bound again for the next ID.
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

ERP_BENCHMARK_MAIN()
