// Applying 1,000 cached row changes in one transaction, on the file or the server (BenchModule),
// beside its floor: the same updates prepared once and run through the C API in one transaction
// (on the server in one round trip). BM_RawSqlite, on the file, is the older sibling figure.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench/support/BenchMain.h"
#include "bench/support/BenchModule.h"
#include "bench/support/Floor.h"
#include "platform/db/Query.h"

namespace {

// Two benchmarks write a new VALOR into the same 1,000-row table, one through the query's cached
// updates and one through the SQLite C API. Both take the table from one lazily built fixture, so
// it is created once and keeps the values the previous run left. In the first, editing the rows is
// kept off the clock and only the transaction that stores them is timed.
constexpr int kRows = 1000;

struct Fixture {
  erp::bench::BenchModule module;
  // Bound to the module, so it must stay declared after it: members are initialised in declaration
  // order.
  erp::db::Connection& conn = module.Db();

  Fixture() {
    module.AddData([](const erp::bench::DataTarget& d) {
      d.Exec(
          QStringLiteral("CREATE TABLE ITEM_BENCH (ID NUMERIC PRIMARY KEY, NOME VARCHAR(40), "
                         "VALOR NUMERIC)"));
      d.Exec(d.Numbers(1, kRows) +
             QStringLiteral("INSERT INTO ITEM_BENCH SELECT N.C, 'x', 0 FROM ") +
             d.NumbersFrom(1, kRows));
      if (d.Server()) {
        d.Exec(QStringLiteral("GRANT SELECT, UPDATE ON ITEM_BENCH TO \"%1\"").arg(d.user));
      }
    });
  }
};

// Released while the application still exists (its connection needs it).
Fixture& Shared() {
  // Built on the first call only; the library may call a benchmark function several times, and all
  // those calls share this table.
  static auto* f = [] {
    auto* made = new Fixture;
    qAddPostRoutine([] { delete &Shared(); });
    return made;
  }();
  return *f;
}

void BM_ApplyUpdates(benchmark::State& state) {
  Fixture& f = Shared();
  erp::bench::Versus versus(f.module.Counting());
  erp::db::Query q(&f.conn);
  q.SetSQL(QStringLiteral("SELECT ID, NOME, VALOR FROM ITEM_BENCH ORDER BY ID"));
  q.SetCachedUpdates(true);
  q.SetUpdateTableName(QStringLiteral("ITEM_BENCH"));
  q.Open();
  erp::db::SetFlagKey(q, QStringLiteral("ID"));
  double value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A rising value gives every row a real change in each iteration: the first writes 1, the
    // second 2.
    value += 1;
    for (q.First(); !q.Eof(); q.Next()) {
      q.Edit();
      q.FieldByName(QStringLiteral("VALOR")).SetValue(value);
      q.Post();
    }
    state.ResumeTiming();
    versus.Ours([&] {
      f.conn.StartTransaction();
      if (q.ApplyUpdates() != 0) state.SkipWithError("apply failed");
      f.conn.Commit();
      q.CommitUpdates();
    });
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  erp::bench::ReportDatabase(state, f.module);
  std::vector<erp::bench::StatementLog::Entry> updates;
  // Built after the loop, so value is the last one applied: after 3 iterations the rows hold 3 and
  // these updates write 4.
  for (int i = 1; i <= kRows; ++i) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("V"), value + 1);
    p.Set(QStringLiteral("ID"), i);
    updates.push_back(
        {QStringLiteral("UPDATE ITEM_BENCH SET VALOR = :V WHERE ID = :ID"), std::move(p)});
  }
  erp::bench::RawWork raw(f.module.Raw(), updates, erp::bench::RawWork::End::Commit);
  versus.Floor([&] { raw.Run(); });
  versus.Report(state);
}
BENCHMARK(BM_ApplyUpdates)->Unit(benchmark::kMillisecond);

void BM_RawSqlite(benchmark::State& state) {
  Fixture& f = Shared();
  sqlite3* db = f.conn.SqliteHandle();
  if (!db) {
    state.SkipWithError("the embedded file only");
    // After the error is set this loop runs no iterations, so its body stays empty.
    for (auto _ : state) {
    }
    return;
  }
  double value = 0;
  for (auto _ : state) {
    value += 1;
    // Takes the write lock at the start; without a transaction each of the 1,000 updates would
    // commit on its own.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "UPDATE ITEM_BENCH SET VALOR = ?1 WHERE ID = ?2", -1, &stmt, nullptr);
    for (int i = 1; i <= kRows; ++i) {
      sqlite3_bind_double(stmt, 1, value);
      sqlite3_bind_int64(stmt, 2, i);
      if (sqlite3_step(stmt) != SQLITE_DONE) state.SkipWithError("step failed");
      // A stepped statement must be reset before the next row's values can be bound.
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
