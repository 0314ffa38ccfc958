#include "database/Database.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <string>

#include "platform/db/Errors.h"
#include "platform/sql/EmbeddedServices.h"
#include "platform/sql/EmbeddedStatement.h"
#include "platform/sql/LoginPasswords.h"

// The resources of a static library must be pulled in by name.
static void InitDatabaseResources() {
  Q_INIT_RESOURCE(database);
}

namespace erp::database {

namespace {

using erp::db::DatabaseError;

// An open handle that closes itself.
class Handle {
 public:
  Handle(const QString& path, int flags) {
    // Always a path, never read as a URI ("file:x?nolock=1"): the absolute form cannot be one.
    const QByteArray utf8 = QFileInfo(path).absoluteFilePath().toUtf8();
    if (sqlite3_open_v2(utf8.constData(), &db_, flags, nullptr) != SQLITE_OK) {
      const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
      sqlite3_close(db_);
      db_ = nullptr;
      throw DatabaseError(
          QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(path, message));
    }
    sqlite3_extended_result_codes(db_, 1);
    erp::sql::SetBusyWait(db_);
  }
  ~Handle() { sqlite3_close(db_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

void Exec(sqlite3* db, const QByteArray& sql, const QString& what) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
    sqlite3_free(error);
    throw DatabaseError(QStringLiteral("%1: %2").arg(what, message));
  }
}

QByteArray ReadScript(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) {
    throw DatabaseError(
        QStringLiteral("Script do banco de dados não encontrado: %1").arg(resource));
  }
  return file.readAll();
}

}  // namespace

QStringList CreationScripts() {
  InitDatabaseResources();
  // The change-log triggers come after the demo data, so that the demo rows start with an empty
  // history.
  return {
      QStringLiteral(":/erpdb/sql/10_schema.sql"),
      QStringLiteral(":/erpdb/sql/15_sequences.sql"),
      QStringLiteral(":/erpdb/sql/20_parametros.sql"),
      QStringLiteral(":/erpdb/sql/30_demo.sql"),
      QStringLiteral(":/erpdb/sql/40_parametros_log.sql"),
  };
}

void CreateDatabase(const QString& path) {
  if (path.trimmed().isEmpty()) {
    throw DatabaseError(QStringLiteral("Informe o caminho do arquivo do banco de dados."));
  }
  if (QFile::exists(path)) {
    throw DatabaseError(QStringLiteral("O arquivo %1 já existe.").arg(path));
  }
  const QStringList scripts = CreationScripts();
  // The file holds the logins' password hashes: only its owner may read it, from the start.
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
      throw DatabaseError(
          QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(path, file.errorString()));
    }
  }
  try {
    Handle handle(path, SQLITE_OPEN_READWRITE);
    sqlite3* db = handle.get();
    try {
      erp::sql::EmbeddedServices::InstallWithoutLogin(db, QStringLiteral("ERPDB"));
    } catch (const erp::sql::ServiceError& e) {
      throw DatabaseError(QString::fromUtf8(e.what()));
    }
    Exec(db, "BEGIN", path);
    for (const QString& script : scripts) Exec(db, ReadScript(script), script);
    Exec(db, QByteArray("PRAGMA user_version = ") + QByteArray::number(kSchemaVersion), path);
    Exec(db, "COMMIT", path);
  } catch (...) {
    QFile::remove(path);
    throw;
  }
}

void SetPassword(sqlite3* db, const QString& user, const QString& password) {
  try {
    erp::sql::SetLoginPassword(db, user, password);
  } catch (const erp::sql::ServiceError& e) {
    throw DatabaseError(QString::fromUtf8(e.what()));
  }
}

void SetPassword(const QString& path, const QString& user, const QString& password) {
  if (!QFile::exists(path)) {
    throw DatabaseError(QStringLiteral("Banco de dados não encontrado: %1").arg(path));
  }
  Handle handle(path, SQLITE_OPEN_READWRITE);
  SetPassword(handle.get(), user, password);
}

}  // namespace erp::database
