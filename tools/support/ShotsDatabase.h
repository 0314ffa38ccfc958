#pragma once
// What the screenshot tools share: a throw-away copy of the demo database with a login of its
// own, and Global_Library connected to it on company 1 as the screens expect (nothing the tools do
// is kept).

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include "database/Database.h"
#include "globals/Global_Library.h"

namespace erp::tools {

class ShotsDatabase {
 public:
  ShotsDatabase() {
    // A role password of the right form: the embedded database does not check it.
    qputenv("ERP_VENDAS_ROLE_PASSWORD", "SH0TSR0LEPASSW0RD000000000001");
    const QString path = dir_.path() + QStringLiteral("/shots.db");
    const QString password = QStringLiteral("shots-%1").arg(QCoreApplication::applicationPid());
    erp::database::CreateDatabase(path);
    erp::database::SetPassword(path, QStringLiteral("SHOTS"), password);
    erp::db::Connection& c = library_.DBXConnection;
    c.SetDatabaseName(path);
    c.SetUserName(QStringLiteral("SHOTS"));
    c.SetPassword(password);
    c.SetParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    c.Open();
    Global_Library = &library_;
  }
  ~ShotsDatabase() { Global_Library = nullptr; }
  ShotsDatabase(const ShotsDatabase&) = delete;
  ShotsDatabase& operator=(const ShotsDatabase&) = delete;

  erp::db::Connection& Db() { return library_.DBXConnection; }

 private:
  QTemporaryDir dir_;
  TGlobal_Library library_;
};

}  // namespace erp::tools
