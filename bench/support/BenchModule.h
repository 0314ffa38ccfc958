#pragma once
// A fresh demo database with a benchmark login, and Global_Library connected to it as the screens
// expect. On the embedded file by default, in a temporary folder; with ERP_BENCH_POSTGRES
// ("postgresql://[ADMIN@]HOST:PORT", the administrator's password as erpdb reads it) on that
// PostgreSQL server, as a database and login of its own that are dropped at the end, however the
// benchmark ends (Server.h). On the server every connection of the benchmark, the module's and
// the floor's, goes through the round-trip relay (Proxy.h, ERP_BENCH_LATENCY_MS).

#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

#include "bench/support/Floor.h"
#include "bench/support/Pg.h"
#include "bench/support/Server.h"
#include "database/Database.h"
#include "database/PostgresDatabase.h"
#include "globals/Global_Library.h"

namespace erp::bench {

// Where a benchmark's own data goes before the module connects: on the file the connection's
// own handle (the database's services, which its triggers use, are installed there), on the
// server an administrator's session on the new database.
struct DataTarget {
  sqlite3* sqlite = nullptr;
  PgSession* pg = nullptr;
  QString user;  // the benchmark's login as the rights tables keep it

  bool Server() const { return pg != nullptr; }
  // "SCHEMA.TABLE" as the database names it.
  QString Table(const QString& name) const {
    return pg ? name : QString(name).replace(u'.', QStringLiteral("__"));
  }
  // `sql` may hold several statements.
  void Exec(const QString& sql) const {
    if (pg) {
      pg->Exec(sql);
      return;
    }
    char* error = nullptr;
    if (sqlite3_exec(sqlite, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : sqlite3_errmsg(sqlite);
      sqlite3_free(error);
      throw std::runtime_error(message);
    }
  }
  // The integers first..last as a row source "N(C)" for INSERT ... SELECT, as a prefix.
  QString Numbers(qint64 first, qint64 last) const {
    if (pg) return {};
    return QStringLiteral(
               "WITH RECURSIVE N(C) AS (SELECT %1 UNION ALL SELECT C + 1 FROM N WHERE C < %2) ")
        .arg(first)
        .arg(last);
  }
  QString NumbersFrom(qint64 first, qint64 last) const {
    return pg ? QStringLiteral("generate_series(%1, %2) AS N(C)").arg(first).arg(last)
              : QStringLiteral("N");
  }
  // The column names of a table, in order.
  QStringList Columns(const QString& table) const {
    QStringList columns;
    if (pg) {
      const int dot = static_cast<int>(table.indexOf(u'.'));
      for (const auto& row :
           pg->Rows(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE "
                                   "table_schema = lower('%1') AND table_name = lower('%2') "
                                   "ORDER BY ordinal_position")
                        .arg(table.left(dot), table.mid(dot + 1)))) {
        columns << row[0].toUpper();
      }
      return columns;
    }
    sqlite3_stmt* info = nullptr;
    const QByteArray sql =
        QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(Table(table)).toUtf8();
    sqlite3_prepare_v2(sqlite, sql.constData(), -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
      columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
    }
    sqlite3_finalize(info);
    return columns;
  }
};

struct BenchModule {
  using Data = std::function<void(const DataTarget&)>;
  using Prepare = std::function<void(erp::db::Connection&)>;

  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/bench.db");
  QString user = QStringLiteral("BENCH");
  QString password = QStringLiteral("bench-%1").arg(QCoreApplication::applicationPid());
  std::unique_ptr<TGlobal_Library> library = std::make_unique<TGlobal_Library>();
  // The server's database and the floor's session on it, when there is a server.
  PgAddress admin;
  QString database;
  std::unique_ptr<PgSession> floorSession;

  // `data` fills the new database before the screens connect; `prepare` runs on the module's
  // connection once it is open.
  explicit BenchModule(const Data& data = {}, const Prepare& prepare = {}) {
    qputenv("ERP_VENDAS_ROLE_PASSWORD", "BENCHR0LEPASSW0RD000000000001");
    erp::db::Connection& c = library->DBXConnection;
    std::vector<StatementLog::Entry> session;
    if (BenchServer(admin)) {
      SweepServerLeftovers(admin);
      NewServerNames(database, user);
      RememberServerDatabase(admin, database, user);
      erp::database::PostgresServer server;
      server.host = admin.host;
      server.port = admin.port;
      server.database = database;
      server.adminUser = admin.user;
      server.adminPassword = admin.password;
      erp::database::CreatePostgresDatabase(server);
      erp::database::SetPostgresPassword(server, user, password);
      {
        PgAddress a = admin;
        a.database = database;
        PgSession s(a);
        if (data) data(DataTarget{nullptr, &s, user.toUpper()});
        s.Exec(QStringLiteral("ANALYZE"));
      }
      const int port = BenchProxy(admin.port).Port();
      erp::module::ConfigureConnection(
          c, QStringLiteral("SERVER NAME=postgresql://127.0.0.1:%1/%2\nUSER NAME=%3\nPASSWORD=%4\n"
                            "DEFAULT COMPANY=1")
                 .arg(port)
                 .arg(database, user, password));
      session = Capture(c, [&] { c.Open(); });
      floorSession = std::make_unique<PgSession>(
          PgAddress{QStringLiteral("127.0.0.1"), port, database, user.toUpper(), password});
      // The floor's session is set up as the module's is (its company, its settings).
      for (const auto& e : session) RawStatement(Raw(), e.sql, e.params).Run();
    } else {
      erp::database::CreateDatabase(path);
      erp::database::SetPassword(path, user, password);
      c.SetDatabaseName(path);
      c.SetUserName(user);
      c.SetPassword(password);
      c.SetParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
      c.Open();
      if (data) data(DataTarget{c.SqliteHandle(), nullptr, user});
    }
    if (prepare) prepare(c);
    Global_Library = library.get();
  }
  ~BenchModule() {
    if (Global_Library == library.get()) Global_Library = nullptr;
    if (database.isEmpty()) return;
    floorSession.reset();
    library.reset();
    try {
      DropServerDatabase(admin, database, user);
    } catch (...) {
      // left to the exit handler and the next run's sweep
    }
  }
  BenchModule(const BenchModule&) = delete;
  BenchModule& operator=(const BenchModule&) = delete;

  // More data once the module is connected (on the server as the administrator, then analysed).
  void AddData(const Data& data) {
    if (!OnServer()) {
      data(DataTarget{Db().SqliteHandle(), nullptr, user});
      return;
    }
    PgAddress a = admin;
    a.database = database;
    PgSession s(a);
    data(DataTarget{nullptr, &s, user.toUpper()});
    s.Exec(QStringLiteral("ANALYZE"));
  }

  erp::db::Connection& Db() { return library->DBXConnection; }
  bool OnServer() const { return !database.isEmpty(); }
  // Where the floors run their statements.
  RawDb Raw() {
    return OnServer() ? RawDb{nullptr, floorSession.get()} : RawDb{Db().SqliteHandle(), nullptr};
  }
  // The statements and round trips of the module's connection, for Versus.
  Meter Counting() {
    Meter m;
    erp::db::Connection* c = &Db();
    m.statements = [c] { return static_cast<long>(c->StatementCount()); };
    if (OnServer()) {
      RoundTripProxy* proxy = &BenchProxy(admin.port);
      m.roundTrips = [proxy] { return proxy->RoundTrips(); };
    }
    return m;
  }
};

// Counters every benchmark of a database reports: the server's latency when there is one.
inline void ReportDatabase(benchmark::State& state, BenchModule& m) {
  if (m.OnServer()) state.counters["latency_ms"] = BenchProxy(m.admin.port).LatencyMs();
}

}  // namespace erp::bench
