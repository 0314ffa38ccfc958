#include "database/Database.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <iterator>
#include <string>

#include "platform/db/Errors.h"
#include "platform/sql/EmbeddedServices.h"
#include "platform/sql/EmbeddedStatement.h"
#include "platform/sql/LoginPasswords.h"

// The resources of a static library must be pulled in by name.
static void InitDatabaseResources() {
  // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays at global scope.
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
    // SQLite allocated this text, so it is released with sqlite3_free once copied.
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

int ReadVersion(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr) != SQLITE_OK) {
    throw DatabaseError(QStringLiteral("Não foi possível ler a versão do banco de dados: %1")
                            .arg(QString::fromUtf8(sqlite3_errmsg(db))));
  }
  const int rc = sqlite3_step(stmt);
  const int version = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  const QString message = QString::fromUtf8(sqlite3_errmsg(db));
  sqlite3_finalize(stmt);
  if (version < 0) {
    throw DatabaseError(
        QStringLiteral("Não foi possível ler a versão do banco de dados: %1").arg(message));
  }
  return version;
}

// The steps of the schema, one per version: `run` brings a file of version `to - 1` to `to`. A
// step is kept as it was written once files of its version exist: a later change of the creation
// scripts gets a step of its own, written so that it runs on a file exactly as the step before
// it left it. The transaction and the new user_version are the caller's.
struct Migration {
  int to;
  void (*run)(sqlite3*);
};

// Version 2: the save finds the companies that use a job by its switch and its number, and
// whether another company integrates with Safe Trace, by indexes rather than a scan of every row.
void IndexJobsAndSafeTrace(sqlite3* db) {
  Exec(db,
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_FLAG_JOB_1 ON VORTA_VEN__PARAMETROS "
       "(NOTIFICAR_TITULO_VENCENDO, CODIGO_EMPRESA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_FLAG_JOB_2 ON VORTA_VEN__PARAMETROS "
       "(CANCELAR_AUT_PEDIDOS, CODIGO_EMPRESA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_FLAG_JOB_3 ON VORTA_VEN__PARAMETROS "
       "(ATIVA_POLITICA_PONTUALIDADE, CODIGO_EMPRESA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_FLAG_JOB_4 ON VORTA_VEN__PARAMETROS "
       "(PROCESSA_BLOQUEIO_INATIVIDADE, CODIGO_EMPRESA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_FLAG_JOB_5 ON VORTA_VEN__PARAMETROS "
       "(PROCESSA_BLOQUEIO_AUTOMATICO, CODIGO_EMPRESA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_FLAG_JOB_6 ON VORTA_VEN__PARAMETROS "
       "(PROCESSA_MAIOR_ACUMULO, CODIGO_EMPRESA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_FLAG_JOB_7 ON VORTA_VEN__PARAMETROS "
       "(INTEGRA_SAFE_TRACE, CODIGO_EMPRESA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_NUMERO_JOB_1 ON VORTA_VEN__PARAMETROS "
       "(NUMERO_JOB_CANCEL_PEDIDO);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_NUMERO_JOB_2 ON VORTA_VEN__PARAMETROS "
       "(NUMERO_JOB_PONTUALIDADE);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_NUMERO_JOB_3 ON VORTA_VEN__PARAMETROS "
       "(NUMERO_JOB_INATIVIDADE);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_NUMERO_JOB_4 ON VORTA_VEN__PARAMETROS "
       "(NUMERO_JOB_INADIMPLENCIA);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_NUMERO_JOB_5 ON VORTA_VEN__PARAMETROS "
       "(NUMERO_JOB_MAIOR_ACUMULO);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_VEN__PARAMETROS_NUMERO_JOB_6 ON VORTA_VEN__PARAMETROS "
       "(NUMERO_JOB_MAIOR_EXPOSICAO);\n"
       "CREATE INDEX IF NOT EXISTS VORTA_FIN__CLIENTE_SAFE_TRACE ON VORTA_FIN__CLIENTE "
       "(ATIVO_SAFE_TRACE);",
       QStringLiteral("índices dos jobs e do Safe Trace"));
}

// Version 3: the change log is written by a trigger per column, so that an update costs what it
// changes, instead of one trigger over every column: the parameter table's triggers are replaced
// by this build's (the same rows are logged).
void ChangeLogPerColumn(sqlite3* db) {
  QList<QByteArray> triggers;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT name FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = "
                         "'VORTA_VEN__PARAMETROS'",
                         -1, &stmt, nullptr) != SQLITE_OK) {
    throw DatabaseError(QStringLiteral("Não foi possível ler os gatilhos do banco de dados: %1")
                            .arg(QString::fromUtf8(sqlite3_errmsg(db))));
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    triggers << QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  const QString what = QStringLiteral("gatilhos do histórico de parâmetros");
  for (const QByteArray& name : triggers) Exec(db, "DROP TRIGGER \"" + name + "\"", what);
  Exec(db, ReadScript(QStringLiteral(":/erpdb/sql/40_parametros_log.sql")), what);
}

constexpr Migration kMigrations[] = {
    {2, IndexJobsAndSafeTrace},
    {3, ChangeLogPerColumn},
};
static_assert(std::size(kMigrations) == kSchemaVersion - 1, "one step for every version after 1");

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
    // NewOnly refuses a file that appeared since the check above. That failure throws before the
    // try block, so the other file is not removed.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
      throw DatabaseError(
          QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(path, file.errorString()));
    }
  }
  try {
    // SQLite accepts the empty file as a new database. Declared inside the try, the handle closes
    // before the catch deletes the file.
    Handle handle(path, SQLITE_OPEN_READWRITE);
    sqlite3* db = handle.get();
    try {
      erp::sql::EmbeddedServices::InstallWithoutLogin(db, QStringLiteral("ERPDB"));
    } catch (const erp::sql::ServiceError& e) {
      throw DatabaseError(QString::fromUtf8(e.what()));
    }
    // The scripts must not begin a transaction themselves, as SQLite rejects a nested BEGIN.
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
  UpgradeSchema(handle.get(), path);
  SetPassword(handle.get(), user, password);
}

int SchemaVersion(sqlite3* db) {
  return ReadVersion(db);
}

void UpgradeSchema(sqlite3* db, const QString& name) {
  const auto refuseIfNotOlder = [&](int version) {
    if (version == 0) {
      throw DatabaseError(QStringLiteral("O arquivo %1 não é um banco de dados deste sistema (não "
                                         "traz a versão do esquema).")
                              .arg(name));
    }
    if (version > kSchemaVersion) {
      throw DatabaseError(
          QStringLiteral("O banco de dados %1 é de uma versão mais nova do programa (esquema %2; "
                         "esta versão conhece até o %3) e não é aberto por esta, para que nada "
                         "se perca. Use a versão mais nova do programa.")
              .arg(name)
              .arg(version)
              .arg(kSchemaVersion));
    }
  };
  int version = ReadVersion(db);
  refuseIfNotOlder(version);
  if (version == kSchemaVersion) return;
  // Another workstation may be upgrading the same file: the write lock is taken first and the
  // version read again under it.
  Exec(db, "BEGIN IMMEDIATE", name);
  try {
    version = ReadVersion(db);
    refuseIfNotOlder(version);
    const int from = version;
    for (const Migration& step : kMigrations) {
      if (step.to <= version) continue;
      try {
        step.run(db);
      } catch (const DatabaseError& e) {
        throw DatabaseError(
            QStringLiteral("Não foi possível atualizar o banco de dados %1 da versão %2 para a "
                           "%3; nada foi alterado. %4")
                .arg(name)
                .arg(from)
                .arg(kSchemaVersion)
                .arg(e.Message()));
      }
      version = step.to;
    }
    Exec(db, QByteArray("PRAGMA user_version = ") + QByteArray::number(version), name);
    Exec(db, "COMMIT", name);
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace erp::database
