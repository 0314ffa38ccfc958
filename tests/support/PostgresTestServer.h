#pragma once
// A fresh ERP database on the PostgreSQL server named by ERP_TEST_POSTGRES
// ("postgresql://[ADMIN@]HOST:PORT"; the administrator's password as erpdb reads it, from
// ERPDB_ADMIN_PASSWORD_FILE or ERPDB_ADMIN_PASSWORD), with a login; dropped at the end. Tests
// that need it are skipped when no server is given (scripts/pg.sh starts one).

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QThread>
#include <memory>

#include "database/PostgresDatabase.h"
#include "platform/db/Connection.h"

namespace erp::testing {

class PostgresTestServer {
 public:
  // Empty when the tests are not to run on PostgreSQL.
  static QString Address() { return QString::fromLocal8Bit(qgetenv("ERP_TEST_POSTGRES")); }

  // `loginAdministersRights`: the test login may also change the rights tables and read the
  // recorded routine calls, as a test may on the embedded file it owns (a fixture that sets a
  // user's rights through the module's connection), and write the rows a test sets up (other
  // areas' rows, change-log and job rows). The tables under row-level security stay as every login
  // has them, so the module's own writes there pass the server's rules as they are.
  // `sharedLogin`: the login to use, the same in every database of the run (a fixture whose
  // tests name their user); its password is derived from the administrator's, so that tests
  // running at once give it the same one, and it is kept at the end. Without it each database
  // has a login of its own, dropped with it.
  explicit PostgresTestServer(bool loginAdministersRights = false,
                              const QString& sharedLogin = {}) {
    static int serial = 0;
    name_ = QStringLiteral("erp_teste_%1_%2").arg(getpid()).arg(++serial);
    const QString address = Address() + u'/' + name_;
    if (!erp::database::ParsePostgresAddress(address, server_)) {
      throw std::runtime_error("ERP_TEST_POSTGRES is not a postgresql:// address");
    }
    erp::database::CreatePostgresDatabase(server_);
    if (sharedLogin.isEmpty()) {
      user_ = QStringLiteral("maria.%1").arg(name_);
      password_ = QStringLiteral("Pg-%1").arg(QRandomGenerator::system()->generate64(), 0, 36);
    } else {
      user_ = sharedLogin;
      shared_ = true;
      password_ = QStringLiteral("Pg-") +
                  QString::fromLatin1(QCryptographicHash::hash(
                                          (server_.adminPassword + u'|' + sharedLogin).toUtf8(),
                                          QCryptographicHash::Sha256)
                                          .toHex()
                                          .left(32));
    }
    // Two runs defining one shared role at the same moment can collide: the later one tries again.
    // A database whose login cannot be made is not left behind.
    for (int attempt = 1;; ++attempt) {
      try {
        erp::database::SetPostgresPassword(server_, user_, password_);
        break;
      } catch (const std::exception&) {
        if (attempt == 20) {
          erp::database::DropPostgresDatabase(server_, shared_ ? QString() : user_);
          throw;
        }
        QThread::msleep(20 + QRandomGenerator::global()->bounded(180));
      }
    }
    if (loginAdministersRights) {
      AdminExec(name_, QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ERPDB_USUARIO, "
                                      "ERPDB_USUARIO_EMPRESA, ERPDB_CHAMADA_ROTINA TO \"%1\"")
                           .arg(user_.toUpper()));
      AdminExec(name_,
                QStringLiteral("DO $$ DECLARE t RECORD; BEGIN FOR t IN SELECT c.oid::regclass AS n "
                               "FROM pg_class c JOIN pg_namespace s ON s.oid = c.relnamespace "
                               "WHERE c.relkind = 'r' AND NOT c.relrowsecurity AND (s.nspname LIKE "
                               "'vorta%' OR c.relname = 'dba_jobs') LOOP EXECUTE format('GRANT "
                               "INSERT, UPDATE, DELETE ON %s TO %I', t.n, '%1'); END LOOP; END $$")
                    .arg(user_.toUpper()));
      // The change log is read under row-level security; the test login writes it as it likes.
      AdminExec(name_, QStringLiteral("GRANT INSERT, UPDATE, DELETE ON VORTA.PARAMETRO_LOG TO "
                                      "\"%1\"; CREATE POLICY erpdb_teste ON VORTA.PARAMETRO_LOG "
                                      "TO \"%1\" USING (TRUE) WITH CHECK (TRUE)")
                           .arg(user_.toUpper()));
    }
  }
  ~PostgresTestServer() {
    // Every connection to the database is closed by now.
    erp::database::DropPostgresDatabase(server_, shared_ ? QString() : user_);
  }
  PostgresTestServer(const PostgresTestServer&) = delete;
  PostgresTestServer& operator=(const PostgresTestServer&) = delete;

  // Runs statements as the administrator on a database of the server; true when they ran.
  bool AdminExec(const QString& database, const QString& sql) const {
    const QString connection = QStringLiteral("erp-test-admin");
    bool ran = false;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
      db.setHostName(server_.host);
      db.setPort(server_.port);
      db.setDatabaseName(database);
      db.setUserName(server_.adminUser);
      db.setPassword(server_.adminPassword);
      if (db.open()) {
        QSqlQuery q(db);
        ran = q.exec(sql);
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ran;
  }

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
  bool shared_ = false;
};

}  // namespace erp::testing

// Skips the test when no PostgreSQL server is given.
#define ERP_REQUIRE_POSTGRES()                                                        \
  do {                                                                                \
    if (erp::testing::PostgresTestServer::Address().isEmpty())                        \
      GTEST_SKIP() << "ERP_TEST_POSTGRES not set: no PostgreSQL server for this run"; \
  } while (0)
