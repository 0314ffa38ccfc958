#pragma once
// A fresh ERP database on the PostgreSQL server named by ERP_TEST_POSTGRES
// ("postgresql://[ADMIN@]HOST:PORT"; the administrator's password as erpdb reads it, from
// ERPDB_ADMIN_PASSWORD_FILE or ERPDB_ADMIN_PASSWORD), with a login; dropped at the end. Tests
// that need it are skipped when no server is given (scripts/pg.sh starts one).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <memory>

#include "database/PostgresDatabase.h"
#include "platform/db/Connection.h"

namespace erp::testing {

class PostgresTestServer {
 public:
  // Empty when the tests are not to run on PostgreSQL.
  static QString Address() { return QString::fromLocal8Bit(qgetenv("ERP_TEST_POSTGRES")); }

  PostgresTestServer() {
    static int serial = 0;
    name_ = QStringLiteral("erp_teste_%1_%2").arg(getpid()).arg(++serial);
    // Roles belong to the whole server: each database has a login of its own, so that tests
    // running at once never change each other's passwords.
    user_ = QStringLiteral("maria.%1").arg(name_);
    const QString address = Address() + u'/' + name_;
    if (!erp::database::ParsePostgresAddress(address, server_)) {
      throw std::runtime_error("ERP_TEST_POSTGRES is not a postgresql:// address");
    }
    erp::database::CreatePostgresDatabase(server_);
    password_ = QStringLiteral("Pg-%1").arg(QRandomGenerator::system()->generate64(), 0, 36);
    erp::database::SetPostgresPassword(server_, user_, password_);
  }
  ~PostgresTestServer() {
    // Every connection to the database is closed by now.
    const QString connection = QStringLiteral("erp-test-drop");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
      db.setHostName(server_.host);
      db.setPort(server_.port);
      db.setDatabaseName(QStringLiteral("postgres"));
      db.setUserName(server_.adminUser);
      db.setPassword(server_.adminPassword);
      if (db.open()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
        q.exec(QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(user_.toUpper()));
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(connection);
  }
  PostgresTestServer(const PostgresTestServer&) = delete;
  PostgresTestServer& operator=(const PostgresTestServer&) = delete;

  const erp::database::PostgresServer& Server() const { return server_; }
  const QString& User() const { return user_; }
  const QString& Password() const { return password_; }
  // The address of the database, as a user gives it ("SERVER NAME", erpdb).
  QString DatabaseAddress() const {
    return QStringLiteral("postgresql://%1:%2/%3").arg(server_.host).arg(server_.port).arg(name_);
  }

  // An open connection as the test login (or another user and password).
  std::unique_ptr<erp::db::Connection> Connect(const QString& user = {},
                                               const QString& password = {}) const {
    auto c = std::make_unique<erp::db::Connection>();
    c->SetDriverName(QStringLiteral("QPSQL"));
    c->SetHostName(server_.host);
    c->SetPort(server_.port);
    c->SetDatabaseName(name_);
    c->SetUserName(user.isEmpty() ? user_ : user);
    c->SetPassword(password.isEmpty() ? password_ : password);
    c->Open();
    return c;
  }

 private:
  erp::database::PostgresServer server_;
  QString name_;
  QString user_;
  QString password_;
};

}  // namespace erp::testing

// Skips the test when no PostgreSQL server is given.
#define ERP_REQUIRE_POSTGRES()                                                        \
  do {                                                                                \
    if (erp::testing::PostgresTestServer::Address().isEmpty())                        \
      GTEST_SKIP() << "ERP_TEST_POSTGRES not set: no PostgreSQL server for this run"; \
  } while (0)
