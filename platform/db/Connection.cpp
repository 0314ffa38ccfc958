#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <cmath>

#include "platform/db/Logging.h"
#include "platform/db/PostgresSession.h"
#include "platform/sql/EmbeddedServices.h"
#include "platform/sql/EmbeddedStatement.h"
#include "platform/sql/Translator.h"

namespace erp::db {

// ---------------------------------------------------------------------------------------------
// Parameters

Param& ParamList::ByName(const QString& name) {
  // A linear search that ignores case, so ":Empresa" and ":empresa" share one entry and a second
  // Set overwrites the first.
  for (auto& p : items_) {
    if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p;
  }
  // A new entry starts with a default Value. The reference returned points into the vector, so
  // adding another parameter may invalidate it.
  items_.push_back(Param{name, Value()});
  return items_.back();
}

// Unlike ByName this adds nothing: a missing name gives null. The pointer is good only until the
// list grows or is cleared.
const Param* ParamList::Find(const QString& name) const {
  for (const auto& p : items_) {
    if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Types of the embedded database, read from the declared column types (Oracle type names).

namespace {

// Matches parts of the upper-cased type name, so VARCHAR2, NCHAR and CHAR all become Text. The
// size is the first number in the brackets: "NUMBER(10,2)" is cut to "10,2)", then to "10", giving
// 10; without brackets it stays 0.
FieldType TypeFromDeclared(const char* decl, int* size) {
  *size = 0;
  // SQLite reports no declared type for an expression such as COUNT(*); Unknown tells the cursor
  // to look at the first row instead.
  if (decl == nullptr) return FieldType::Unknown;
  const QString d = QString::fromUtf8(decl).toUpper();
  const int open = d.indexOf(QLatin1Char('('));
  if (open >= 0) *size = d.mid(open + 1).section(QLatin1Char(','), 0, 0).remove(')').toInt();
  if (d.contains(QLatin1String("CLOB"))) return FieldType::Memo;
  if (d.contains(QLatin1String("BLOB"))) return FieldType::Blob;
  if (d.contains(QLatin1String("CHAR")) || d.contains(QLatin1String("TEXT"))) {
    return FieldType::Text;
  }
  if (d.startsWith(QLatin1String("DATE")) || d.contains(QLatin1String("TIMESTAMP"))) {
    return FieldType::DateTime;
  }
  if (d.contains(QLatin1String("NUM")) || d.contains(QLatin1String("INT")) ||
      d.contains(QLatin1String("REAL")) || d.contains(QLatin1String("FLOA")) ||
      d.contains(QLatin1String("DOUB")) || d.contains(QLatin1String("DEC"))) {
    return FieldType::Number;
  }
  return FieldType::Unknown;
}

// The fallback for columns without a recognised declared type. The caller leaves out SQLITE_NULL,
// which would otherwise come out as Text.
FieldType TypeFromStorage(int sqliteType) {
  switch (sqliteType) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return FieldType::Number;
    case SQLITE_BLOB:
      return FieldType::Blob;
    default:
      return FieldType::Text;
  }
}

// Goes by how this very value is stored, not by the column's type, because SQLite lets rows of one
// column hold different storage classes. The type matters only for telling dates from plain text.
Value ReadColumn(sqlite3_stmt* stmt, int i, FieldType type) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      // Numbers travel as double, so integers are exact only up to 2^53.
      return Value(static_cast<double>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
      return Value(sqlite3_column_double(stmt, i));
    case SQLITE_BLOB: {
      const auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
      // The bytes are copied here because SQLite's pointer is good only until the statement steps
      // again or is reset.
      return Value(QByteArray(data, sqlite3_column_bytes(stmt, i)));
    }
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      QString s = QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
      // Empty text reads as null, the counterpart of BindValue, which writes empty text as null.
      if (s.isEmpty()) return {};
      if (type == FieldType::DateTime) {
        // Dates are stored as ISO text. Text in a date column that doesn't parse is kept and
        // returned as a string rather than lost.
        const QDateTime dt = FromIsoText(s);
        if (dt.isValid()) return Value(dt);
      }
      return Value(s);
    }
  }
}

void BindValue(sqlite3_stmt* stmt, int i, const Value& v) {
  if (v.IsNull()) {
    sqlite3_bind_null(stmt, i);
  } else if (v.IsNumber()) {
    // 12.0 equals its floor and is bound as the integer 12, while 12.5 stays a double. The 9.0e15
    // limit lies just below 2^53, so the cast can neither overflow nor change the value.
    const double d = v.AsFloat();
    // Integral numbers go in as integers so that a text column stores "12", not "12.0".
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
      sqlite3_bind_int64(stmt, i, static_cast<sqlite3_int64>(d));
    } else {
      sqlite3_bind_double(stmt, i, d);
    }
  } else if (v.IsDateTime()) {
    const QByteArray t = ToIsoText(v.AsDateTime()).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the data during the call; the local byte array is gone
    // before the statement runs.
    sqlite3_bind_text(stmt, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
  } else if (v.IsBytes()) {
    const QByteArray b = v.AsBytes();
    sqlite3_bind_blob(stmt, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
  } else {
    const QByteArray t = v.AsString().toUtf8();
    if (t.isEmpty()) {
      sqlite3_bind_null(stmt, i);  // the ERP's database stores empty text as null
    } else {
      sqlite3_bind_text(stmt, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
  }
}

// Walks the placeholders of the statement, not the list, so surplus parameters are ignored and a
// placeholder with no matching parameter is bound as null without an error. SQLite numbers
// placeholders from 1 and gives a repeated name a single number.
void BindAll(sqlite3_stmt* stmt, const ParamList& params) {
  const int n = sqlite3_bind_parameter_count(stmt);
  for (int i = 1; i <= n; ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt, i);
    // The reported name includes its prefix character, so ":empresa" is looked up as "empresa". An
    // unnamed placeholder has a null name and gets null.
    const Param* p = raw ? params.Find(QString::fromUtf8(raw + 1)) : nullptr;
    BindValue(stmt, i, p ? p->value : Value());
  }
}

QString SqliteError(sqlite3* db) {
  return QString::fromUtf8(sqlite3_errmsg(db));
}

// Whether an error of a Qt SQL driver (Oracle's, ODBC's) says that the server's connection is gone:
// a PostgreSQL server behind ODBC reports its connection exceptions (class 08) and the server
// ending the session (57P01-57P03), Oracle its lost-connection codes, and either may report only
// a text.
bool IsConnectionLoss(const QString& text, const QString& code) {
  if (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
      code == QLatin1String("57P02") || code == QLatin1String("57P03")) {
    return true;
  }
  static const char* const texts[] = {
      "server closed the connection unexpectedly",
      "no connection to the server",
      "terminating connection due to administrator command",
      "could not receive data from server",
      "could not send data to server",
      "connection to server was lost",
      "ORA-03113",
      "ORA-03114",
      "ORA-03135",
  };
  for (const char* t : texts) {
    if (text.contains(QLatin1String(t), Qt::CaseInsensitive)) return true;
  }
  return false;
}

// An error reported by a database, with the kind of refusal its code or text tells. SQLite names
// the table and columns of a violated unique key ("UNIQUE constraint failed: T.A, T.B"); Oracle
// and PostgreSQL name only the constraint, so their duplicates come without columns.
DatabaseError ReportedError(const QString& text, const QString& code = {},
                            int sqliteCode = SQLITE_OK) {
  const int primary = sqliteCode & 0xff;
  const auto has = [&](const char* s) {
    return text.contains(QLatin1String(s), Qt::CaseInsensitive);
  };
  DatabaseFailure failure = DatabaseFailure::Other;
  if (sqliteCode == SQLITE_CONSTRAINT_UNIQUE || sqliteCode == SQLITE_CONSTRAINT_PRIMARYKEY ||
      has("UNIQUE constraint failed") || has("ORA-00001") || code == QLatin1String("23505")) {
    failure = DatabaseFailure::Duplicate;
  } else if (sqliteCode == SQLITE_CONSTRAINT_FOREIGNKEY || has("FOREIGN KEY constraint failed") ||
             has("ORA-02291") || has("ORA-02292") || code == QLatin1String("23503")) {
    failure = DatabaseFailure::ForeignKey;
  } else if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || has("database is locked") ||
             has("ORA-00054") || code == QLatin1String("55P03")) {
    failure = DatabaseFailure::Busy;
  } else if (IsConnectionLoss(text, code)) {
    failure = DatabaseFailure::ConnectionLost;
  }
  QString table;
  QStringList columns;
  static const QLatin1String unique("UNIQUE constraint failed: ");
  if (const qsizetype at = text.indexOf(unique); failure == DatabaseFailure::Duplicate && at >= 0) {
    for (const QString& part : text.mid(at + unique.size()).split(QLatin1Char(','))) {
      const QString qualified = part.trimmed();
      const qsizetype dot = qualified.lastIndexOf(QLatin1Char('.'));
      if (dot <= 0) continue;
      table = qualified.left(dot);
      columns << qualified.mid(dot + 1);
    }
  }
  return DatabaseError::FromDatabase(failure, text, table, columns);
}

// SQLite keeps the message and code of the latest call on the handle only, so build this error
// before resetting or releasing the failed statement.
DatabaseError SqliteFailure(sqlite3* db) {
  return ReportedError(SqliteError(db), {}, sqlite3_extended_errcode(db));
}

DatabaseError QtFailure(const QSqlError& error) {
  if (error.type() == QSqlError::ConnectionError) {
    return DatabaseError::FromDatabase(DatabaseFailure::ConnectionLost, error.text());
  }
  return ReportedError(error.text(), error.nativeErrorCode());
}

// A name quoted in a message: long ones by their beginning only.
QString Quoted(const QString& text) {
  return text.size() > 200 ? text.left(200) + QStringLiteral("…") : text;
}

// The file an embedded database name opens: a plain path, or a "file:" name written as a path
// ("file:/var/erp/erp.db", "file:///var/erp/erp.db", percent-encoded). The file is always opened
// as a plain path, never as a URI: a URI's options (nolock, vfs, immutable, mode, cache, psow,
// ...) change how the file is locked and written, and two workstations writing one file without
// its locks corrupt it. So a "file:" name with any option is refused, whatever the option; empty
// text with the reason when the name is refused.
QString EmbeddedFilePath(const QString& name, QString* problem) {
  if (!name.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return name;
  if (name.contains(u'?') || name.contains(u'#')) {
    *problem = QStringLiteral(
                   "O nome do banco de dados \"%1\" traz opções de abertura, que não são "
                   "aceitas: elas podem desligar as travas ou mudar a forma de gravar o "
                   "arquivo. Informe só o caminho do arquivo.")
                   .arg(Quoted(name));
    return {};
  }
  QString path = QUrl::fromPercentEncoding(name.mid(5).toUtf8());
  if (path.startsWith(QLatin1String("//"))) {
    const qsizetype slash = path.indexOf(u'/', 2);
    const QString host = path.mid(2, slash < 0 ? -1 : slash - 2);
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) {
      *problem = QStringLiteral("Banco de dados não encontrado: %1").arg(Quoted(name));
      return {};
    }
    path = slash < 0 ? QString() : path.mid(slash);
  }
  if (path == QLatin1String(":memory:") || path.isEmpty()) {
    *problem =
        QStringLiteral("Banco de dados não encontrado: %1. A conexão nunca cria um banco de dados.")
            .arg(Quoted(name));
    return {};
  }
  return path;
}

// Why an embedded database name cannot be opened, or empty text when it can; *path is then the
// file to open. The file must exist: opening a connection never makes a database.
QString EmbeddedFileProblem(const QString& name, QString* path) {
  QString problem;
  const QString file = EmbeddedFilePath(name, &problem);
  if (!problem.isEmpty()) return problem;
  if (file.isEmpty() || !QFile::exists(file)) {
    return QStringLiteral("Banco de dados não encontrado: %1").arg(Quoted(name));
  }
  // Absolute, so that no name the driver is handed can read as a URI ("file:..." or ":memory:").
  *path = QFileInfo(file).absoluteFilePath();
  return {};
}

}  // namespace

// Prepared statements of the embedded database, kept by their text: the same statements run
// again and again (every save writes the same shapes), and preparing is most of their cost.
namespace {

// The columns of a prepared statement, named and typed as their declarations say (computed
// columns stay Unknown until a row tells).
std::vector<ColumnDesc> DeclaredColumns(sqlite3_stmt* stmt) {
  const int n = sqlite3_column_count(stmt);
  std::vector<ColumnDesc> columns(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    auto& c = columns[static_cast<std::size_t>(i)];
    c.name = QString::fromUtf8(sqlite3_column_name(stmt, i));
    c.type = TypeFromDeclared(sqlite3_column_decltype(stmt, i), &c.size);
  }
  return columns;
}

}  // namespace

class Connection::SqliteStatementCache {
 public:
  explicit SqliteStatementCache(sqlite3* db) : db_(db) {}
  // Must run while the database handle is still open, which is why Close drops the cache before
  // closing the database.
  ~SqliteStatementCache() {
    for (auto& e : entries_) sqlite3_finalize(e.stmt);
  }

  // A statement ready to bind; Release gives it back.
  sqlite3_stmt* Acquire(const QString& sql) {
    auto it = index_.find(sql);
    if (it != index_.end() && !entries_[*it].inUse) {
      entries_[*it].inUse = true;
      return entries_[*it].stmt;
    }
    sqlite3_stmt* stmt = nullptr;
    const std::string error = erp::sql::PrepareOne(db_, sql.toUtf8(), &stmt);
    if (!error.empty()) throw DatabaseError(QString::fromStdString(error));
    if (stmt == nullptr) throw DatabaseError(QStringLiteral("Instrução SQL vazia."));
    if (it == index_.end()) {
      index_.insert(sql, static_cast<int>(entries_.size()));
      entries_.push_back({stmt, true, nullptr, 0});
    } else {
      extra_.push_back(stmt);  // the cached one is busy (an open cursor); use a private copy
    }
    return stmt;
  }

  // The statement's declared columns; a cached statement describes them once (a wide row has
  // hundreds, and every open of it would describe them again), and again after SQLite prepared it
  // anew for a changed schema.
  std::vector<ColumnDesc> Columns(sqlite3_stmt* stmt) {
    for (auto& e : entries_) {
      if (e.stmt != stmt) continue;
      const int reprepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
      if (!e.columns || e.reprepared != reprepared) {
        e.columns = std::make_shared<std::vector<ColumnDesc>>(DeclaredColumns(stmt));
        e.reprepared = reprepared;
      }
      return *e.columns;
    }
    return DeclaredColumns(stmt);
  }

  void Release(sqlite3_stmt* stmt) {
    // The reset ends the read and lets go of its locks; clearing the bindings frees the copied
    // values and keeps them out of the next use. A cached statement then becomes idle, a private
    // copy is destroyed.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (auto& e : entries_) {
      if (e.stmt == stmt) {
        e.inUse = false;
        return;
      }
    }
    for (auto it = extra_.begin(); it != extra_.end(); ++it) {
      if (*it == stmt) {
        sqlite3_finalize(stmt);
        extra_.erase(it);
        return;
      }
    }
  }

 private:
  struct Entry {
    sqlite3_stmt* stmt;
    bool inUse;
    std::shared_ptr<const std::vector<ColumnDesc>> columns;
    int reprepared = 0;
  };
  sqlite3* db_;
  QHash<QString, int> index_;
  std::vector<Entry> entries_;
  std::vector<sqlite3_stmt*> extra_;
};

namespace {

class SqliteCursor : public Cursor {
 public:
  using Releaser = std::function<void(sqlite3_stmt*)>;
  // `declared`: the statement's columns as DeclaredColumns describes them.
  SqliteCursor(sqlite3* db, sqlite3_stmt* stmt, std::vector<ColumnDesc> declared, Releaser release)
      : db_(db), stmt_(stmt), release_(std::move(release)), columns_(std::move(declared)) {
    const int n = static_cast<int>(columns_.size());
    Step();  // the first row tells the types of computed columns
    if (hasRow_) {
      for (int i = 0; i < n; ++i) {
        auto& c = columns_[static_cast<std::size_t>(i)];
        if (c.type == FieldType::Unknown && sqlite3_column_type(stmt_, i) != SQLITE_NULL) {
          c.type = TypeFromStorage(sqlite3_column_type(stmt_, i));
        }
      }
    }
    for (auto& c : columns_) {
      if (c.type == FieldType::Unknown) c.type = FieldType::Text;
    }
  }
  ~SqliteCursor() override { Finish(); }

  const std::vector<ColumnDesc>& Columns() const override { return columns_; }

  // Copies the current row out before stepping, because stepping invalidates SQLite's column data.
  // An error on the following row therefore surfaces in this call, not in the next one.
  bool Next(std::vector<Value>& row) override {
    if (!hasRow_) return false;
    row.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      row[i] = ReadColumn(stmt_, static_cast<int>(i), columns_[i].type);
    }
    Step();
    return true;
  }

 private:
  void Step() {
    const int rc = sqlite3_step(stmt_);
    hasRow_ = rc == SQLITE_ROW;
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      // The error is captured before Finish, since releasing the statement makes further calls on
      // the same handle.
      DatabaseError error = SqliteFailure(db_);
      Finish();
      throw error;
    }
    // The statement goes back to the cache as soon as the last row has been passed, without
    // waiting for the cursor to be destroyed.
    if (!hasRow_) Finish();
  }
  // May run more than once: the null statement marks that it was already given back, so the
  // destructor can call it after a finished read.
  void Finish() {
    if (stmt_ != nullptr) {
      release_(stmt_);
      stmt_ = nullptr;
    }
    hasRow_ = false;
  }

  sqlite3* db_;
  sqlite3_stmt* stmt_;
  Releaser release_;
  std::vector<ColumnDesc> columns_;
  bool hasRow_ = false;
};

// Wraps a query that has already been executed. It doesn't read ahead; column types come from the
// driver's metadata, and whatever is not a date, text or bytes counts as Number.
class QtCursor : public Cursor {
 public:
  explicit QtCursor(QSqlQuery&& q) : q_(std::move(q)) {
    const QSqlRecord rec = q_.record();
    for (int i = 0; i < rec.count(); ++i) {
      ColumnDesc c;
      c.name = rec.fieldName(i);
      const auto t = rec.field(i).metaType().id();
      if (t == QMetaType::QDateTime || t == QMetaType::QDate) {
        c.type = FieldType::DateTime;
      } else if (t == QMetaType::QString) {
        c.type = FieldType::Text;
      } else if (t == QMetaType::QByteArray) {
        c.type = FieldType::Blob;
      } else {
        c.type = FieldType::Number;
      }
      c.size = rec.field(i).length();
      columns_.push_back(c);
    }
  }
  const std::vector<ColumnDesc>& Columns() const override { return columns_; }
  bool Next(std::vector<Value>& row) override {
    if (!q_.next()) return false;
    row.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      row[i] = Value::FromVariant(q_.value(static_cast<int>(i)));
    }
    return true;
  }

 private:
  QSqlQuery q_;
  std::vector<ColumnDesc> columns_;
};

// Qt registers connections globally by name, and adding a name again replaces the old connection.
// The serial gives each Connection object its own name.
QAtomicInteger<int> connectionSerial;

}  // namespace

static QString LostMessage() {
  return QStringLiteral(
      "A conexão com o banco de dados foi perdida (o servidor foi reiniciado ou encerrou a "
      "sessão). A ação não foi concluída e nada dela foi gravado; a próxima ação conecta "
      "novamente ao banco de dados.");
}

// ---------------------------------------------------------------------------------------------

Connection::Connection()
    : connectionName_(
          QStringLiteral("erp-connection-%1").arg(connectionSerial.fetchAndAddRelaxed(1))) {}

// Close may roll back an open transaction, so the rollback listeners still registered run during
// destruction.
Connection::~Connection() {
  try {
    Close();
  } catch (...) {
    // closing never throws out of a destructor
  }
}

void Connection::SetParam(const QString& name, const QString& value) {
  params_.insert(name.toUpper(), value);
}

QString Connection::Param(const QString& name) const {
  return params_.value(name.toUpper());
}

void Connection::Open() {
  if (open_) return;
  if (IsPostgres()) {
    // The ERP's logins are upper case, as Oracle's; the PostgreSQL roles are named so.
    pg_ = std::make_unique<PostgresSession>(
        PostgresSession::Login{host_, port_, database_, user_.trimmed().toUpper(), password_},
        pgCounters_);
    pg_->OnLost = [this](const DatabaseError& e) {
      lost_ = true;
      return DatabaseError::Lost(LostMessage(), e.Message());
    };
    open_ = true;
    try {
      if (AfterConnect) AfterConnect(*this);
    } catch (...) {
      Close();
      throw;
    }
    return;
  }
  db_ = QSqlDatabase::addDatabase(driver_, connectionName_);
  db_.setDatabaseName(database_);
  if (!IsEmbedded()) {
    db_.setUserName(user_);
    db_.setPassword(password_);
    if (!host_.isEmpty()) db_.setHostName(host_);
    if (port_ > 0) db_.setPort(port_);
  } else {
    // The file must exist (opening a connection never makes a database) and is opened as a
    // plain path with SQLite's own locking; see EmbeddedFilePath.
    QString path;
    const QString problem = EmbeddedFileProblem(database_, &path);
    db_.setDatabaseName(path);
    if (!problem.isEmpty()) {
      db_ = QSqlDatabase();
      QSqlDatabase::removeDatabase(connectionName_);
      throw DatabaseError(problem);
    }
  }
  if (!db_.open()) {
    const QString message = db_.lastError().text();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
    throw DatabaseError(
        QStringLiteral("Não foi possível conectar ao banco de dados: %1").arg(message));
  }
  if (IsEmbedded()) {
    const QVariant handle = db_.driver()->handle();
    sqlite_ = *static_cast<sqlite3* const*>(handle.data());
    erp::sql::SetBusyWait(sqlite_);
    cache_ = std::make_unique<SqliteStatementCache>(sqlite_);
  }
  open_ = true;
  try {
    if (IsEmbedded()) erp::sql::EmbeddedServices::Install(sqlite_, user_, password_);
    if (AfterConnect) AfterConnect(*this);
  } catch (const erp::sql::ServiceError& e) {
    Close();
    throw DatabaseError(QString::fromUtf8(e.what()));
  } catch (...) {
    Close();
    throw;
  }
}

void Connection::Close() {
  if (!open_) {
    lost_ = false;
    return;
  }
  if (inTransaction_) {
    try {
      Rollback();
    } catch (...) {
    }
  }
  Drop();
  lost_ = false;
}

// Closes without a word to the server (a lost connection has nobody to hear it).
void Connection::Drop() {
  cache_.reset();
  pg_.reset();
  open_ = false;
  inTransaction_ = false;
  sqlite_ = nullptr;
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
}

template <typename Run>
auto Connection::Watching(Run&& run) -> decltype(run()) {
  try {
    return run();
  } catch (const DatabaseError& e) {
    // Qt's drivers also close themselves when their connection breaks, whatever the error said.
    const bool gone =
        (e.Failure() == DatabaseFailure::ConnectionLost && e.FromDatabase()) || !db_.isOpen();
    if (!gone) throw;
    lost_ = true;
    throw DatabaseError::Lost(LostMessage(), e.Message());
  }
}

// A lost connection is opened again before the next statement, with the session prepared again
// (AfterConnect). Inside the transaction the loss ended, nothing runs until it is rolled back:
// its first statements are gone and the rest must not be written without them.
void Connection::ReconnectIfLost() {
  if (!lost_) return;
  if (inTransaction_) throw DatabaseError::Lost(LostMessage(), {});
  if (open_) Drop();
  lost_ = false;  // the preparation's own statements run on the new connection
  try {
    Open();
  } catch (const Error& e) {
    lost_ = true;
    throw DatabaseError::Lost(
        QStringLiteral("A conexão com o banco de dados foi perdida e não pôde ser refeita: %1 "
                       "Nada foi gravado; tente novamente quando o servidor estiver disponível.")
            .arg(e.Message()),
        e.Message());
  }
}

void Connection::ResetStatementCount() {
  statements_ = 0;
  pgCounters_ = {};
}

int Connection::RoundTripCount() const {
  return pgCounters_.roundTrips;
}

int Connection::PreparedStatementCount() const {
  return pgCounters_.prepared;
}

int Connection::PreparedStatementReuseCount() const {
  return pgCounters_.reused;
}

int Connection::ReadAheadServedCount() const {
  return pgCounters_.aheadServed;
}

int Connection::ReadAheadDiscardedCount() const {
  return pgCounters_.aheadDiscarded;
}

void Connection::ReadAhead(const std::vector<AnnouncedRead>& reads) {
  if (!IsPostgres() || (!open_ && !lost_) || inTransaction_) return;
  ReconnectIfLost();
  // Each read as it will be opened: translated, and a query (the connection refuses anything
  // else as a cursor; such a text is left for the screen's own call to refuse).
  std::vector<std::pair<QString, const ParamList*>> translated;
  translated.reserve(reads.size());
  for (const AnnouncedRead& read : reads) {
    if (read.sql.contains(QChar(0))) continue;
    std::shared_ptr<const erp::sql::Translation> t;
    try {
      t = erp::sql::TranslatePostgres(read.sql);
    } catch (const erp::sql::TranslationError&) {
      continue;
    }
    if (t->kind != erp::sql::Translation::Kind::Statement ||
        !t->sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
      continue;
    }
    translated.emplace_back(t->sql, &read.params);
  }
  pg_->ReadAhead(translated);
}

void Connection::DiscardReadAhead() {
  if (pg_) pg_->DiscardReadAhead();
}

ReadAheadScope::ReadAheadScope(Connection* connection, const std::vector<AnnouncedRead>& reads)
    : connection_(connection) {
  if (connection_) connection_->ReadAhead(reads);
}

ReadAheadScope::~ReadAheadScope() {
  if (connection_) connection_->DiscardReadAhead();
}

void Connection::CountStatement(bool mayFail) {
  ++statements_;
  // After FailStatement(2) the first call takes the counter from 2 to 1 and the second to 0, which
  // throws; at 0 it is off again. If a rollback is the one that reaches 0, the planned failure is
  // used up without throwing.
  if (failAt_ > 0 && --failAt_ == 0 && mayFail) {
    throw DatabaseError(QStringLiteral("Falha simulada na instrução %1.").arg(statements_));
  }
}

// Drivers stop reading a statement at a NUL byte and run what came before it: such a text is
// refused whatever the driver.
static void RefuseNul(const QString& sql) {
  if (sql.contains(QChar(0))) {
    throw DatabaseError(QStringLiteral("A instrução SQL contém um caractere nulo."));
  }
}

std::unique_ptr<Cursor> Connection::OpenCursor(const QString& sql, const ParamList& params) {
  if (!open_ && !lost_)
    throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
  RefuseNul(sql);
  ReconnectIfLost();
  CountStatement();
  LogStatement(sql, params);
  if (OnStatement) OnStatement(sql, params);
  if (IsEmbedded()) return OpenSqliteCursor(sql, params);
  if (IsPostgres()) return OpenPostgresCursor(sql, params);
  return Watching([&] { return OpenQtCursor(sql, params); });
}

int Connection::Execute(const QString& sql, const ParamList& params) {
  if (!open_ && !lost_)
    throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
  RefuseNul(sql);
  ReconnectIfLost();
  CountStatement();
  LogStatement(sql, params);
  if (OnStatement) OnStatement(sql, params);
  if (IsEmbedded()) return ExecuteSqlite(sql, params);
  if (IsPostgres()) return ExecutePostgres(sql, params);
  return Watching([&] { return ExecuteQt(sql, params); });
}

static std::shared_ptr<const erp::sql::Translation> Translate(const QString& sql) {
  try {
    return erp::sql::TranslateForSqlite(sql);
  } catch (const erp::sql::TranslationError& e) {
    // Turned into a DatabaseError so that callers handle one kind of error whether the translation
    // or the database refused the statement.
    throw DatabaseError(QString::fromUtf8(e.what()));
  }
}

std::unique_ptr<Cursor> Connection::OpenSqliteCursor(const QString& sql, const ParamList& params) {
  const auto t = Translate(sql);
  if (t->kind != erp::sql::Translation::Kind::Statement) {
    throw DatabaseError(QStringLiteral("A instrução não devolve linhas."));
  }
  sqlite3_stmt* stmt = cache_->Acquire(t->sql);
  BindAll(stmt, params);
  SqliteStatementCache* cache = cache_.get();
  return std::make_unique<SqliteCursor>(sqlite_, stmt, cache->Columns(stmt),
                                        [cache](sqlite3_stmt* s) { cache->Release(s); });
}

int Connection::ExecuteSqlite(const QString& sql, const ParamList& params) {
  const auto t = Translate(sql);
  switch (t->kind) {
    case erp::sql::Translation::Kind::NoOp:
      return 0;
    case erp::sql::Translation::Kind::Block: {
      try {
        // The block asks for its parameters by name as it needs them; a name not in the list gives
        // an invalid QVariant.
        return erp::sql::EmbeddedServices::RunBlock(sqlite_, *t, [&params](const QString& name) {
          const auto* p = params.Find(name);
          return p ? p->value.ToVariant() : QVariant();
        });
      } catch (const erp::sql::ServiceError& e) {
        throw ReportedError(QString::fromUtf8(e.what()));
      }
    }
    case erp::sql::Translation::Kind::Statement:
      break;
  }
  sqlite3_stmt* stmt = cache_->Acquire(t->sql);
  BindAll(stmt, params);
  int rc;
  // Steps past any rows the statement returns, because its work is complete only at SQLITE_DONE.
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    DatabaseError error = SqliteFailure(sqlite_);
    cache_->Release(stmt);
    throw error;
  }
  cache_->Release(stmt);
  // Counts only the rows the statement changed directly, not those changed by triggers or foreign
  // key actions.
  return sqlite3_changes(sqlite_);
}

// Binds the parameters by their names.
static void PrepareQt(QSqlQuery& q, const QString& sql, const ParamList& params) {
  if (!q.prepare(sql)) throw QtFailure(q.lastError());
  for (std::size_t i = 0; i < params.Count(); ++i) {
    const auto& p = params.At(i);
    QVariant v = p.value.ToVariant();
    // Empty text is sent as null here too, so both driver paths store it the same way.
    if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) v = QVariant();
    q.bindValue(QLatin1Char(':') + p.name, v);
  }
}

static std::shared_ptr<const erp::sql::Translation> TranslatePg(const QString& sql) {
  try {
    return erp::sql::TranslatePostgres(sql);
  } catch (const erp::sql::TranslationError& e) {
    throw DatabaseError(QString::fromUtf8(e.what()));
  }
}

std::unique_ptr<Cursor> Connection::OpenPostgresCursor(const QString& sql,
                                                       const ParamList& params) {
  const auto t = TranslatePg(sql);
  if (t->kind != erp::sql::Translation::Kind::Statement) {
    throw DatabaseError(QStringLiteral("A instrução não devolve linhas."));
  }
  return pg_->OpenCursor(t->sql, params);
}

int Connection::ExecutePostgres(const QString& sql, const ParamList& params) {
  const auto t = TranslatePg(sql);
  switch (t->kind) {
    case erp::sql::Translation::Kind::NoOp:
      return 0;
    case erp::sql::Translation::Kind::Block: {
      // A block succeeds or fails as a whole, as an Oracle call does.
      std::vector<QString> steps;
      for (const auto& step : t->steps) steps.push_back(step.sql);
      return pg_->RunSteps(steps, params, inTransaction_);
    }
    case erp::sql::Translation::Kind::Statement:
      break;
  }
  return pg_->Execute(t->sql, params);
}

std::unique_ptr<Cursor> Connection::OpenQtCursor(const QString& sql, const ParamList& params) {
  QSqlQuery q(db_);
  q.setForwardOnly(true);
  q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
  PrepareQt(q, sql, params);
  if (!q.exec()) throw QtFailure(q.lastError());
  return std::make_unique<QtCursor>(std::move(q));
}

int Connection::ExecuteQt(const QString& sql, const ParamList& params) {
  QSqlQuery q(db_);
  PrepareQt(q, sql, params);
  if (!q.exec()) throw QtFailure(q.lastError());
  // Qt gives -1 when the driver can't tell the number of rows.
  return q.numRowsAffected();
}

// Used for transaction commands on the embedded database; it bypasses translation and the cache.
// SQLite allocates the error text, so it is copied first and then freed with sqlite3_free.
void Connection::RunCommand(const char* command) {
  char* error = nullptr;
  if (sqlite3_exec(sqlite_, command, nullptr, nullptr, &error) != SQLITE_OK) {
    const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(sqlite_));
    sqlite3_free(error);
    throw ReportedError(message, {}, sqlite3_extended_errcode(sqlite_));
  }
}

void Connection::StartTransaction() {
  if (!open_ && !lost_)
    throw DatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
  if (inTransaction_) throw StateError(QStringLiteral("Já existe uma transação aberta."));
  ReconnectIfLost();
  CountStatement();
  if (IsEmbedded()) {
    RunCommand("BEGIN IMMEDIATE");
  } else if (IsPostgres()) {
    // BEGIN travels with the transaction's first statement.
    pg_->Begin();
  } else {
    Watching([&] {
      if (!db_.transaction()) throw QtFailure(db_.lastError());
    });
  }
  inTransaction_ = true;
}

void Connection::LockUntilEnd(const QString& name) {
  if (!inTransaction_) throw StateError(QStringLiteral("Não há transação aberta."));
  if (!IsPostgres()) return;
  CountStatement();
  if (lost_) throw DatabaseError::Lost(LostMessage(), {});
  // The name is bound, never part of the text; the key is the server's hash of it.
  ParamList p;
  p.Set(QStringLiteral("NOME"), Value(name));
  pg_->Execute(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(:NOME))"), p);
}

void Connection::Commit() {
  if (!inTransaction_) throw StateError(QStringLiteral("Não há transação aberta."));
  CountStatement();
  if (lost_) throw DatabaseError::Lost(LostMessage(), {});
  if (IsEmbedded()) {
    RunCommand("COMMIT");
  } else if (IsPostgres()) {
    pg_->Command("COMMIT");
  } else {
    Watching([&] {
      if (!db_.commit()) throw QtFailure(db_.lastError());
    });
  }
  inTransaction_ = false;
  rollbackListeners_.clear();
}

void Connection::OnRollback(const void* owner, std::function<void()> undo) {
  // Each owner has at most one listener; registering again replaces the old one and moves it to
  // the end. The owner pointer is only compared, not followed.
  ForgetRollbackListener(owner);
  rollbackListeners_.emplace_back(owner, std::move(undo));
}

void Connection::ForgetRollbackListener(const void* owner) {
  std::erase_if(rollbackListeners_, [owner](const auto& l) { return l.first == owner; });
}

void Connection::Rollback() {
  if (!inTransaction_) throw StateError(QStringLiteral("Não há transação aberta."));
  CountStatement(false);
  inTransaction_ = false;
  const auto listeners = std::exchange(rollbackListeners_, {});
  for (const auto& l : listeners) l.second();
  // The server ended the transaction with the connection.
  if (lost_) return;
  if (IsEmbedded()) {
    if (sqlite3_get_autocommit(sqlite_) == 0) RunCommand("ROLLBACK");
  } else if (IsPostgres()) {
    pg_->Command("ROLLBACK");
  } else if (!db_.rollback()) {
    throw QtFailure(db_.lastError());
  }
}

}  // namespace erp::db
