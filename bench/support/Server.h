#pragma once
// The databases and logins a benchmark makes on a PostgreSQL server, dropped when the benchmark
// ends however it ends: by their owner's destructor, at exit, on a fatal signal, and, for a run
// that could do none of these (killed), by the next run, which drops what dead runs left (their
// names carry the process number: "erp_bench_<pid>_<n>", login "BENCH_<pid>_<n>").

#include <QString>

#include "bench/support/Pg.h"
#include "bench/support/Proxy.h"

namespace erp::bench {

// The administrator's address from ERP_BENCH_POSTGRES (database "postgres"); false without it.
bool BenchServer(PgAddress& admin);

// A new database name and login for this process.
void NewServerNames(QString& database, QString& login);

// Drops the leftovers of runs whose process is gone; once a process.
void SweepServerLeftovers(const PgAddress& admin);

// Remembers a database (and its login) to drop at the end, until Forget.
void RememberServerDatabase(const PgAddress& admin, const QString& database, const QString& login);
void ForgetServerDatabase(const QString& database);
// Drops a database (its connections ended) and its login, now.
void DropServerDatabase(const PgAddress& admin, const QString& database, const QString& login);

// The relay every connection of the benchmark goes through (ERP_BENCH_LATENCY_MS, default 0),
// made on first use.
RoundTripProxy& BenchProxy(int serverPort);

}  // namespace erp::bench
