#pragma once
// A fresh demo database in a temporary folder with a benchmark login, and Global_Library
// connected to it as the screens expect. With ERP_BENCH_POSTGRES ("postgresql://[ADMIN@]HOST:PORT",
// the administrator's password as erpdb reads it) the database is made on that PostgreSQL server
// instead, and dropped at the end.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "database/Database.h"
#include "database/PostgresDatabase.h"
#include "globals/Global_Library.h"

namespace erp::bench {

struct BenchModule {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/bench.db");
  QString user = QStringLiteral("BENCH");
  QString password = QStringLiteral("bench-%1").arg(QCoreApplication::applicationPid());
  std::unique_ptr<TGlobal_Library> library = std::make_unique<TGlobal_Library>();
  erp::database::PostgresServer postgres;  // the server's database, when there is one

  // `prepare` runs on the new file's connection before it is handed to the screens.
  template <typename Prepare>
  explicit BenchModule(Prepare prepare) {
    qputenv("ERP_VENDAS_ROLE_PASSWORD", "BENCHR0LEPASSW0RD000000000001");
    erp::db::Connection& c = library->DBXConnection;
    const QString server = QString::fromLocal8Bit(qgetenv("ERP_BENCH_POSTGRES"));
    if (!server.isEmpty()) {
      const QString name = QStringLiteral("erp_bench_%1").arg(QCoreApplication::applicationPid());
      erp::database::ParsePostgresAddress(server + u'/' + name, postgres);
      erp::database::CreatePostgresDatabase(postgres);
      user = QStringLiteral("BENCH_%1").arg(QCoreApplication::applicationPid());
      erp::database::SetPostgresPassword(postgres, user, password);
      c.SetDriverName(QStringLiteral("QPSQL"));
      c.SetHostName(postgres.host);
      c.SetPort(postgres.port);
      c.SetDatabaseName(postgres.database);
    } else {
      erp::database::CreateDatabase(path);
      erp::database::SetPassword(path, user, password);
      c.SetDatabaseName(path);
    }
    c.SetUserName(user);
    c.SetPassword(password);
    c.SetParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    c.Open();
    prepare(c);
    Global_Library = library.get();
  }
  BenchModule() : BenchModule([](erp::db::Connection&) {}) {}
  ~BenchModule() {
    Global_Library = nullptr;
    if (postgres.database.isEmpty()) return;
    library.reset();
    erp::database::DropPostgresDatabase(postgres, user);
  }
  BenchModule(const BenchModule&) = delete;
  BenchModule& operator=(const BenchModule&) = delete;

  erp::db::Connection& Db() { return library->DBXConnection; }
};

}  // namespace erp::bench
