#pragma once
// A fresh demo database in a temporary folder with a benchmark login, and Global_Library
// connected to it as the screens expect.

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "database/Database.h"
#include "globals/Global_Library.h"

namespace erp::bench {

struct BenchModule {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/bench.db");
  QString user = QStringLiteral("BENCH");
  QString password = QStringLiteral("bench-%1").arg(QCoreApplication::applicationPid());
  std::unique_ptr<TGlobal_Library> library = std::make_unique<TGlobal_Library>();

  // `prepare` runs on the new file's connection before it is handed to the screens.
  template <typename Prepare>
  explicit BenchModule(Prepare prepare) {
    qputenv("ERP_VENDAS_ROLE_PASSWORD", "BENCHR0LEPASSW0RD000000000001");
    erp::database::CreateDatabase(path);
    erp::database::SetPassword(path, user, password);
    erp::db::Connection& c = library->DBXConnection;
    c.SetDatabaseName(path);
    c.SetUserName(user);
    c.SetPassword(password);
    c.SetParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    c.Open();
    prepare(c);
    Global_Library = library.get();
  }
  BenchModule() : BenchModule([](erp::db::Connection&) {}) {}
  ~BenchModule() { Global_Library = nullptr; }
  BenchModule(const BenchModule&) = delete;
  BenchModule& operator=(const BenchModule&) = delete;

  erp::db::Connection& Db() { return library->DBXConnection; }
};

}  // namespace erp::bench
