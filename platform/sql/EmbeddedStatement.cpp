/*
 * Wraps SQLite's C interface so that SQL text goes in and Qt values come out. A Stmt compiles its
 * text through PrepareOne, takes its parameters by number or by name, and is then stepped and read
 * column by column until its destructor finalizes it. Failures of preparing and stepping are
 * thrown as ServiceError with SQLite's own message. The busy handler is separate: it is set once
 * on a handle and then serves the statements run there.
 */
#include "platform/sql/EmbeddedStatement.h"

#include <sqlite3.h>

#include <QDateTime>
#include <string>

namespace erp::sql {

void BindVariant(sqlite3_stmt* stmt, int i, const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    sqlite3_bind_null(stmt, i);
    return;
  }
  switch (v.typeId()) {
    case QMetaType::Bool:
      sqlite3_bind_int64(stmt, i, v.toBool() ? 1 : 0);
      return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      sqlite3_bind_int64(stmt, i, v.toLongLong());
      return;
    case QMetaType::Double:
    case QMetaType::Float:
      sqlite3_bind_double(stmt, i, v.toDouble());
      return;
    case QMetaType::QDateTime: {
      const QByteArray text =
          v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
      // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the buffer dies
      // at the end of this case.
      sqlite3_bind_text(stmt, i, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QDate: {
      // The zeros are literal characters in the pattern, so a plain date is stored as midnight in
      // the same layout as a QDateTime and the two compare correctly as text.
      const QByteArray text = v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
      sqlite3_bind_text(stmt, i, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QByteArray: {
      const QByteArray bytes = v.toByteArray();
      sqlite3_bind_blob(stmt, i, bytes.constData(), static_cast<int>(bytes.size()),
                        SQLITE_TRANSIENT);
      return;
    }
    default: {
      const QByteArray text = v.toString().toUtf8();
      if (text.isEmpty()) {
        sqlite3_bind_null(stmt, i);
      } else {
        sqlite3_bind_text(stmt, i, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
      }
      return;
    }
  }
}

namespace {

// The position after the blanks and comments that start at `p`.
const char* SkipBlanksAndComments(const char* p, const char* end) {
  // Blanks and comments may alternate, so the loop goes on until something else appears. A line
  // comment that runs to the end of the text counts as skipped.
  while (p < end) {
    if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') {
      ++p;
    } else if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
      while (p < end && *p != '\n') ++p;
    } else if (end - p >= 2 && p[0] == '/' && p[1] == '*') {
      const char* close = p + 2;
      while (close + 1 < end && !(close[0] == '*' && close[1] == '/')) ++close;
      if (close + 1 >= end) return p;  // an unclosed comment is not a blank
      p = close + 2;
    } else {
      return p;
    }
  }
  return p;
}

}  // namespace

std::string PrepareOne(sqlite3* db, const QByteArray& utf8, sqlite3_stmt** stmt) {
  *stmt = nullptr;
  if (utf8.contains('\0')) return "A instrução SQL contém um caractere nulo.";
  const char* begin = utf8.constData();
  const char* end = begin + utf8.size();
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, begin, static_cast<int>(utf8.size()), stmt, &tail) != SQLITE_OK) {
    // The message is copied before the finalize call, because SQLite's error text may change with
    // the next call on the handle.
    std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
    return message.empty() ? std::string("Erro ao preparar a instrução SQL.") : message;
  }
  // The tail starts just after the first statement: "SELECT 1; -- x" passes, while "SELECT 1;
  // SELECT 2" is refused and its compiled first half finalized.
  if (tail && SkipBlanksAndComments(tail, end) != end) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
    return "A instrução SQL tem texto depois do fim do comando; envie um comando por vez.";
  }
  return {};
}

namespace {

// SQLite passes the number of earlier calls for the same lock, starting at 0. After 5000 sleeps of
// a millisecond or more, returning 0 ends the waiting and the blocked call reports busy.
int BusyWait(void*, int tries) {
  // One try a millisecond until the bounded wait is spent.
  if (tries >= kBusyTimeoutMilliseconds) return 0;
  sqlite3_sleep(1);
  return 1;
}

}  // namespace

void SetBusyWait(sqlite3* db) {
  // A handle has a single busy handler, so a later sqlite3_busy_timeout on it would replace this
  // one.
  sqlite3_busy_handler(db, BusyWait, nullptr);
}

// The destructor does not run when a constructor throws. Nothing leaks, because PrepareOne leaves
// the statement null whenever it returns an error.
Stmt::Stmt(sqlite3* db, const QString& sql) : db_(db) {
  const std::string error = PrepareOne(db, sql.toUtf8(), &stmt_);
  if (!error.empty()) throw ServiceError(error);
  if (!stmt_) throw ServiceError("Instrução SQL vazia.");
}

Stmt::~Stmt() {
  sqlite3_finalize(stmt_);
}

void Stmt::BindNamed(const ParameterReader& parameters) {
  const int count = sqlite3_bind_parameter_count(stmt_);
  // Parameter numbers start at 1, and a name used several times has one number, so the reader is
  // asked once for it. A bare "?" has no name and becomes NULL; ":emp" is looked up as "EMP".
  for (int i = 1; i <= count; ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt_, i);
    if (raw == nullptr || !parameters) {
      sqlite3_bind_null(stmt_, i);
      continue;
    }
    QString name = QString::fromUtf8(raw);
    if (!name.isEmpty() && (name[0] == u':' || name[0] == u'@' || name[0] == u'$')) {
      name.remove(0, 1);
    }
    BindVariant(stmt_, i, parameters(name.toUpper()));
  }
}

bool Stmt::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw ServiceError(sqlite3_errmsg(db_));
}

QVariant Stmt::Column(int col) const {
  // Both text and bytes are copied into Qt objects, since SQLite's buffers last only until the
  // next step or the finalize. The explicit length keeps values with embedded NULs whole.
  switch (sqlite3_column_type(stmt_, col)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt_, col)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(stmt_, col));
    case SQLITE_TEXT:
      return QVariant(
          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col)),
                            sqlite3_column_bytes(stmt_, col)));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, col)),
                                 sqlite3_column_bytes(stmt_, col)));
    default:
      return QVariant();
  }
}

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The text is copied first, because sqlite3_exec allocates the message and it has to be freed
    // before the throw.
    const std::string message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw ServiceError(message);
  }
}

}  // namespace erp::sql
