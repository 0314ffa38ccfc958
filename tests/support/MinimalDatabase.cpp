/*
 * Builds a small SQLite file in a temporary directory through plain sqlite3 calls, since the login
 * needs its tables before a Connection can open. The constructor closes its own handle, and Open
 * then hands the path and login to the caller's connection. The directory is removed with the
 * object, which should therefore outlive those connections.
 */
#include "tests/support/MinimalDatabase.h"

#include <sqlite3.h>

#include <QUuid>
#include <stdexcept>

#include "platform/sql/LoginPasswords.h"

namespace erp::test {

namespace {
// On failure this closes `db` before throwing, so the caller must not touch the handle again. The
// message is copied before sqlite3_free releases it.
void Exec(sqlite3* db, const QString& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "sqlite3_exec failed";
    sqlite3_free(error);
    sqlite3_close(db);
    throw std::runtime_error(message);
  }
}
}  // namespace

MinimalDatabase::MinimalDatabase(const QString& fileName)
    : path_(dir_.filePath(fileName)),
      password_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path_.toUtf8().constData(), &db) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
    sqlite3_close(db);
    throw std::runtime_error("could not create the test database");
  }
  Exec(db, QStringLiteral(
               "CREATE TABLE ERPDB_USUARIO (USUARIO TEXT PRIMARY KEY, SALT TEXT, HASH TEXT, "
               "ITERACOES INTEGER, NO_INSERT NUMBER(1), NO_UPDATE NUMBER(1), NO_DELETE NUMBER(1), "
               "DATA_ALTERACAO TEXT)"));
  Exec(db, QStringLiteral("CREATE TABLE DUAL (DUMMY VARCHAR2(1) NOT NULL); "
                          "INSERT INTO DUAL VALUES ('X')"));
  // The row stores the same iteration count, 1, that is used here.
  const auto h = erp::sql::HashPassword(password_, 1);
  Exec(db, QStringLiteral("INSERT INTO ERPDB_USUARIO (USUARIO, SALT, HASH, ITERACOES) "
                          "VALUES ('TESTE', '%1', '%2', 1)")
               .arg(QString::fromLatin1(h.salt.toHex()), QString::fromLatin1(h.hash.toHex())));
  sqlite3_close(db);
}

void MinimalDatabase::Open(erp::db::Connection& connection) const {
  connection.SetDatabaseName(path_);
  connection.SetUserName(QStringLiteral("TESTE"));
  connection.SetPassword(password_);
  connection.Open();
}

}  // namespace erp::test
