/*
 * Builds, drops and sets logins on a PostgreSQL copy of the ERP database, starting from the
 * scripts written for the embedded SQLite file. An address is parsed into a PostgresServer, which
 * the other entry points take to open short-lived administrator connections. Creation makes an
 * empty database from the "postgres" maintenance database, then reconnects to the new one and runs
 * the scripts there in one transaction, most of them rewritten by PostgresScript's text
 * substitutions on the way. Failures surface as DatabaseError, and a creation that fails after
 * CREATE DATABASE drops the new database before rethrowing.
 */
#include "database/PostgresDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "database/Database.h"
#include "database/ServerAddress.h"
#include "platform/db/Errors.h"
#include "platform/sql/RoutineNames.h"

// Q_INIT_RESOURCE declares its initialiser where it expands, so it has to sit outside any
// namespace; inside erp::database it would refer to a symbol that does not exist and fail to link.
static void InitPostgresResources() {
  Q_INIT_RESOURCE(database);
}

namespace erp::database {

namespace {

using erp::db::DatabaseError;

// A script that cannot be opened throws instead of coming back as empty text, so a creation stops
// there rather than going on without part of the schema.
QString ReadResource(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) {
    throw DatabaseError(
        QStringLiteral("Script do banco de dados não encontrado: %1").arg(resource));
  }
  return QString::fromUtf8(file.readAll());
}

// One connection of the builder, as the administrator, closed and removed with the object.
class AdminConnection {
 public:
  AdminConnection(const PostgresServer& server, const QString& database) {
    // Qt keeps connections in a registry by name, and adding a name already in use replaces the
    // older connection. The counter gives each object a name of its own: erpdb-postgres-1,
    // erpdb-postgres-2 and so on.
    static int serial = 0;
    name_ = QStringLiteral("erpdb-postgres-%1").arg(++serial);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    db_.setHostName(server.host);
    db_.setPort(server.port);
    db_.setDatabaseName(database);
    db_.setUserName(server.adminUser);
    db_.setPassword(server.adminPassword);
    if (!db_.open()) {
      // The message is read before Release resets db_. Release is called by hand because a
      // constructor that throws never gets its destructor run, and the name would stay registered.
      const QString message = db_.lastError().text();
      Release();
      throw DatabaseError(
          QStringLiteral("Não foi possível conectar ao servidor PostgreSQL: %1").arg(message));
    }
  }
  ~AdminConnection() { Release(); }
  AdminConnection(const AdminConnection&) = delete;
  AdminConnection& operator=(const AdminConnection&) = delete;

  // Runs the text unprepared, so a whole script of several statements can go in one call. `what`
  // is the prefix that tells the reader which script or database the server's message is about.
  void Exec(const QString& sql, const QString& what) {
    QSqlQuery q(db_);
    if (!q.exec(sql)) {
      throw DatabaseError(QStringLiteral("%1: %2").arg(what, q.lastError().text()));
    }
  }
  QSqlDatabase& Db() { return db_; }

 private:
  void Release() {
    if (db_.isValid()) db_.close();
    // The handle has to be dropped before removeDatabase, which otherwise warns that the
    // connection is still in use. For the same reason, queries on this connection must be gone
    // before the object is.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }
  QString name_;
  QSqlDatabase db_;
};

QString SchemaList() {
  QStringList names;
  for (std::string_view schema : erp::sql::kErpSchemas) {
    names << QString::fromLatin1(schema.data(), static_cast<qsizetype>(schema.size()));
  }
  return names.join(QStringLiteral(", "));
}

// The sequences of the embedded script (rows of ERPDB_SEQUENCIA) as the server's own.
QString SequencesScript(const QString& embedded) {
  // Matches value rows such as ('VORTA.SEQ_X', 100, 5): name, stored value, increment. The
  // sequence starts one step past the stored value, so this row gives CREATE SEQUENCE VORTA.SEQ_X
  // START WITH 105 INCREMENT BY 5.
  static const QRegularExpression row(
      QStringLiteral("\\('([A-Z0-9_]+\\.[A-Z0-9_]+)',\\s*(\\d+),\\s*(\\d+)\\)"));
  QString out;
  for (auto it = row.globalMatch(embedded); it.hasNext();) {
    const auto m = it.next();
    const qint64 increment = m.captured(3).toLongLong();
    out += QStringLiteral("CREATE SEQUENCE %1 START WITH %2 INCREMENT BY %3;\n")
               .arg(m.captured(1))
               .arg(m.captured(2).toLongLong() + increment)
               .arg(increment);
  }
  return out;
}

}  // namespace

// Plain text substitution in a fixed order, applied to literals and comments as well as
// statements. The names must be split first, because the index and trigger patterns below look for
// the dotted SCHEMA.OBJECT form.
QString PostgresScript(const QString& embeddedScript) {
  QString s = embeddedScript;
  // SCHEMA__OBJECT is the object of the schema.
  static const QRegularExpression flat(QStringLiteral("\\b(VORTA(?:_[A-Z]+)?)__([A-Z0-9_]+)\\b"));
  // VORTA_ABC__CLIENTE becomes VORTA_ABC.CLIENTE.
  s.replace(flat, QStringLiteral("\\1.\\2"));
  // An index takes its table's schema; its own name has none.
  static const QRegularExpression index(QStringLiteral("CREATE INDEX (\\w+)\\.(\\w+) ON"));
  // CREATE INDEX VORTA.IX_A ON becomes CREATE INDEX VORTA_IX_A ON; keeping the schema in the name
  // keeps equal index names of two schemas apart.
  s.replace(index, QStringLiteral("CREATE INDEX \\1_\\2 ON"));
  // The ERP's type names.
  static const QRegularExpression number(QStringLiteral("\\bNUMBER\\b"));
  static const QRegularExpression varchar2(QStringLiteral("\\bVARCHAR2\\b"));
  static const QRegularExpression date(QStringLiteral("\\bDATE\\b"));
  static const QRegularExpression clob(QStringLiteral("\\bCLOB\\b"));
  // The word boundaries leave longer names alone: NUMBER_X, UPDATE and SYSDATE do not match, since
  // letters and the underscore count as word characters. DATE turns into TIMESTAMP(0) because the
  // ERP's dates carry a time of day down to the second, which PostgreSQL's own DATE would cut off.
  s.replace(number, QStringLiteral("NUMERIC"));
  s.replace(varchar2, QStringLiteral("VARCHAR"));
  s.replace(date, QStringLiteral("TIMESTAMP(0)"));
  s.replace(clob, QStringLiteral("TEXT"));
  // The embedded database's session functions.
  s.replace(QStringLiteral("ORA_USER()"), QStringLiteral("UPPER(SESSION_USER)"));
  s.replace(QStringLiteral("SYSDATE()"), QStringLiteral("LOCALTIMESTAMP(0)"));
  // Row triggers: the body becomes a trigger function; "a IS NOT b" compares nulls as equal.
  static const QRegularExpression trigger(
      QStringLiteral("CREATE TRIGGER (\\w+)\\.(\\w+) AFTER (\\w+) ON (\\S+) FOR EACH ROW "
                     "BEGIN\\n(.*?)\\nEND;"),
      QRegularExpression::DotMatchesEverythingOption);
  // The groups are schema, trigger name, event, table and body. The body match is lazy, so it ends
  // at the first line starting with END; and does not swallow the next trigger. The trigger itself
  // is created without a schema because PostgreSQL puts it in its table's. RETURN NULL is there
  // because a plpgsql trigger function must return something, and the result of an AFTER row
  // trigger is ignored.
  s.replace(trigger,
            QStringLiteral("CREATE FUNCTION \\1.\\2() RETURNS TRIGGER LANGUAGE plpgsql AS $body$\n"
                           "BEGIN\n\\5\n  RETURN NULL;\nEND $body$;\n"
                           "CREATE TRIGGER \\2 AFTER \\3 ON \\4 FOR EACH ROW EXECUTE FUNCTION "
                           "\\1.\\2();"));
  // NEW. is part of the searched text so that IS NOT NULL conditions stay as they are.
  s.replace(QStringLiteral(" IS NOT NEW."), QStringLiteral(" IS DISTINCT FROM NEW."));
  return s;
}

// For another kind of address it returns false with `server` untouched. The user and port are
// copied only when the address has them, so the struct's defaults (erpadmin, 5432) stand
// otherwise; a missing port arrives as -1.
bool ParsePostgresAddress(const QString& address, PostgresServer& server) {
  if (AddressKind(address) != ServerAddress::Kind::Postgres) return false;
  const ServerAddress a = ParseServerAddress(address);
  // The administrator's commands paste the name into CREATE DATABASE and DROP DATABASE.
  if (!IsPlainDatabaseName(a.database)) {
    throw DatabaseError(QStringLiteral(
        "Endereço inválido: use postgresql://[ADMINISTRADOR@]SERVIDOR[:PORTA]/BANCO (o nome do "
        "banco com letras, dígitos e _, começando por uma letra)."));
  }
  if (!a.user.isEmpty()) server.adminUser = a.user;
  server.host = a.host;
  if (a.port > 0) server.port = a.port;
  server.database = a.database;
  const QByteArray file = qgetenv("ERPDB_ADMIN_PASSWORD_FILE");
  if (!file.isEmpty()) {
    QFile f(QString::fromLocal8Bit(file));
    if (!f.open(QIODevice::ReadOnly)) {
      throw DatabaseError(
          QStringLiteral("Não foi possível ler o arquivo de senha do administrador: %1")
              .arg(f.errorString()));
    }
    // The file takes precedence over ERPDB_ADMIN_PASSWORD. Trimming removes the line break that
    // text files usually end with, which would otherwise become part of the password; the
    // environment variable is used exactly as set.
    server.adminPassword = QString::fromUtf8(f.readAll()).trimmed();
  } else {
    server.adminPassword = QString::fromUtf8(qgetenv("ERPDB_ADMIN_PASSWORD"));
  }
  return true;
}

// Expects a database name that went through ParsePostgresAddress: it is pasted unquoted into the
// commands, and the lookup in pg_database compares it exactly, while the server stores unquoted
// names in lower case.
void CreatePostgresDatabase(const PostgresServer& server) {
  InitPostgresResources();
  const QString name = server.database;
  {
    // CREATE DATABASE is issued from the maintenance database and outside a transaction, which
    // PostgreSQL does not allow for it. The scope closes this connection before the new database
    // is opened.
    AdminConnection admin(server, QStringLiteral("postgres"));
    QSqlQuery exists(admin.Db());
    exists.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
    exists.addBindValue(name);
    // This check and CREATE DATABASE stand before the try block, so the cleanup there cannot drop
    // a database that existed already. If the lookup itself fails, CREATE DATABASE still refuses a
    // name in use.
    if (exists.exec() && exists.next()) {
      throw DatabaseError(QStringLiteral("O banco de dados %1 já existe.").arg(name));
    }
    // template0 is required to choose an encoding and locale that differ from those of the
    // server's default template.
    admin.Exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE "
                              "'C.UTF-8' LC_CTYPE 'C.UTF-8'")
                   .arg(name),
               name);
  }
  try {
    AdminConnection db(server, name);
    db.Exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS orafce"), QStringLiteral("orafce"));
    // ALTER DATABASE takes effect for later sessions only, so the SET after it gives this one the
    // same search path. The "oracle" schema holds functions of the orafce extension.
    db.Exec(QStringLiteral("ALTER DATABASE %1 SET search_path = public, oracle").arg(name), name);
    db.Exec(QStringLiteral("SET search_path = public, oracle"), name);
    db.Exec(QStringLiteral("BEGIN"), name);
    for (std::string_view schema : erp::sql::kErpSchemas) {
      db.Exec(QStringLiteral("CREATE SCHEMA ") +
                  QString::fromLatin1(schema.data(), static_cast<qsizetype>(schema.size())),
              name);
    }
    // The change-log trigger comes after the demo data, as on the embedded file.
    for (const QString& script : CreationScripts()) {
      const QString text = ReadResource(script);
      // The script itself is not run: its rows are turned into real sequences and the rest of its
      // text is dropped.
      if (script.endsWith(QLatin1String("15_sequences.sql"))) {
        db.Exec(SequencesScript(text), script);
        continue;
      }
      if (script.endsWith(QLatin1String("40_parametros_log.sql"))) {
        // The services and the rights script are already in PostgreSQL's language and skip
        // PostgresScript; here only the placeholders are filled in. They are installed right
        // before the change log. The embedded log script, already read into `text`, goes unused.
        db.Exec(ReadResource(QStringLiteral(":/erpdb/sql/postgres/50_servicos.sql"))
                    .replace(QStringLiteral("CURRENT_DATABASE_PLACEHOLDER"), name)
                    .replace(QStringLiteral("SCHEMA_LIST_PLACEHOLDER"), SchemaList()),
                QStringLiteral("50_servicos.sql"));
        // The change log has triggers of its own form here (one statement over the columns,
        // generated beside the embedded file's trigger per column).
        const QString log = QStringLiteral(":/erpdb/sql/postgres/40_parametros_log.sql");
        db.Exec(PostgresScript(ReadResource(log)), log);
        continue;
      }
      db.Exec(PostgresScript(text), script);
    }
    // What a login may do by itself, once every table, trigger and routine exists.
    db.Exec(ReadResource(QStringLiteral(":/erpdb/sql/postgres/60_direitos.sql")),
            QStringLiteral("60_direitos.sql"));
    db.Exec(QStringLiteral("COMMIT"), name);
  } catch (...) {
    try {
      // Unwinding out of the try block has already closed the connection to the new database. That
      // matters because DROP DATABASE refuses while a session is connected to it.
      AdminConnection admin(server, QStringLiteral("postgres"));
      admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name), name);
    } catch (...) {
      // the first failure is the one to report
    }
    throw;
  }
}

void DropPostgresDatabase(const PostgresServer& server, const QString& login) {
  AdminConnection admin(server, QStringLiteral("postgres"));
  // FORCE ends sessions still connected, which would otherwise make the drop fail. The database
  // goes before the login because a role cannot be dropped while objects or privileges in some
  // database still refer to it.
  admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(server.database),
             server.database);
  if (login.isEmpty()) return;
  QSqlQuery q(admin.Db());
  q.prepare(QStringLiteral("SELECT format('DROP ROLE IF EXISTS %I', CAST(? AS TEXT))"));
  q.addBindValue(login.trimmed().toUpper());
  if (q.exec() && q.next()) admin.Exec(q.value(0).toString(), login);
}

// Connects to the ERP database itself, because the function that defines logins lives in its
// public schema. User and password travel as bound values, and a refusal reports just the server's
// own text, without the driver's.
void SetPostgresPassword(const PostgresServer& server, const QString& user,
                         const QString& password) {
  AdminConnection db(server, server.database);
  QSqlQuery q(db.Db());
  if (!q.prepare(QStringLiteral("SELECT public.ERPDB_DEFINE_LOGIN(?, ?)"))) {
    throw DatabaseError(q.lastError().text());
  }
  q.addBindValue(user);
  q.addBindValue(password);
  if (!q.exec()) throw DatabaseError(q.lastError().databaseText());
}

}  // namespace erp::database
