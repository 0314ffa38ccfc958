#include "platform/db/PostgresSession.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <optional>

#include "platform/sql/Tokenizer.h"
#include "platform/sql/Translator.h"

namespace erp::db {

namespace {

// Type identifiers of the server's built-in types (fixed by the server; its catalogue header is
// not among libpq's).
constexpr Oid kBool = 16;
constexpr Oid kBytea = 17;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kOid = 26;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kBpchar = 1042;
constexpr Oid kVarchar = 1043;
constexpr Oid kDate = 1082;
constexpr Oid kTimestamp = 1114;
constexpr Oid kTimestamptz = 1184;
constexpr Oid kNumeric = 1700;

// Statements a session keeps prepared. The screens send a few hundred distinct texts at most; a
// text built with its values in it (a tool's) would otherwise grow the server's memory for ever.
constexpr int kKeptStatements = 200;

// The protocol's limit of bound values in one statement.
constexpr qsizetype kMaxParameters = 65535;

constexpr char kSavepoint[] = "SAVEPOINT ERPDB_BLOCO";
constexpr char kReleaseSavepoint[] = "RELEASE SAVEPOINT ERPDB_BLOCO";
constexpr char kRollbackToSavepoint[] = "ROLLBACK TO SAVEPOINT ERPDB_BLOCO";

FieldType TypeOf(Oid type) {
  switch (type) {
    case kBool:
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric:
      return FieldType::Number;
    case kDate:
    case kTimestamp:
    case kTimestamptz:
      return FieldType::DateTime;
    case kBytea:
      return FieldType::Blob;
    default:
      return FieldType::Text;
  }
}

// The declared width of a text column (what an edit may hold), the precision of a number.
int SizeOf(const PGresult* r, int column, Oid type) {
  const int mod = PQfmod(r, column);
  if (mod < 4) return 0;
  switch (type) {
    case kVarchar:
    case kBpchar:
      return mod - 4;
    case kNumeric:
      return ((mod - 4) >> 16) & 0xffff;
    default:
      return 0;
  }
}

// PostgreSQL folds unquoted names to lower case where Oracle folds them to upper case: a name
// all in lower case is such a name, and is reported as Oracle would ("Data" stays as written).
QString OracleColumnName(const char* name) {
  const QString n = QString::fromUtf8(name);
  return n == n.toLower() ? n.toUpper() : n;
}

std::vector<ColumnDesc> Describe(const PGresult* r, std::vector<Oid>& types) {
  const int n = PQnfields(r);
  std::vector<ColumnDesc> columns(static_cast<std::size_t>(n));
  types.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const Oid type = PQftype(r, i);
    auto& c = columns[static_cast<std::size_t>(i)];
    c.name = OracleColumnName(PQfname(r, i));
    c.type = TypeOf(type);
    c.size = SizeOf(r, i, type);
    types[static_cast<std::size_t>(i)] = type;
  }
  return columns;
}

// Reads the digits of s[*at..end) as a number; false when there are none.
bool Digits(const char* s, int end, int* at, int* value) {
  const int from = *at;
  int v = 0;
  while (*at < end && s[*at] >= '0' && s[*at] <= '9') v = v * 10 + (s[(*at)++] - '0');
  *value = v;
  return *at > from;
}

// The server's ISO form: "YYYY-MM-DD[ HH:MM:SS[.ffffff]][+HH[:MM[:SS]]]"; a time with a zone
// becomes local time. Infinite and BC dates have no QDateTime: null.
Value DateTimeValue(const char* s, int n, bool zoned) {
  int at = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0, ms = 0;
  if (!Digits(s, n, &at, &y) || at >= n || s[at++] != '-' || !Digits(s, n, &at, &mo) || at >= n ||
      s[at++] != '-' || !Digits(s, n, &at, &d)) {
    return {};
  }
  if (at < n && s[at] == ' ' && at + 1 < n && s[at + 1] >= '0' && s[at + 1] <= '9') {
    ++at;
    if (!Digits(s, n, &at, &h) || at >= n || s[at++] != ':' || !Digits(s, n, &at, &mi) || at >= n ||
        s[at++] != ':' || !Digits(s, n, &at, &sec)) {
      return {};
    }
    if (at < n && s[at] == '.') {
      ++at;
      int scale = 100;
      while (at < n && s[at] >= '0' && s[at] <= '9') {
        ms += (s[at++] - '0') * scale;
        scale /= 10;
      }
    }
  }
  int offset = 0;
  bool hasOffset = false;
  if (at < n && (s[at] == '+' || s[at] == '-')) {
    const int sign = s[at++] == '-' ? -1 : 1;
    int oh = 0, om = 0, os = 0;
    if (!Digits(s, n, &at, &oh)) return {};
    if (at < n && s[at] == ':') {
      ++at;
      Digits(s, n, &at, &om);
    }
    if (at < n && s[at] == ':') {
      ++at;
      Digits(s, n, &at, &os);
    }
    offset = sign * (oh * 3600 + om * 60 + os);
    hasOffset = true;
  }
  if (at != n) return {};  // " BC", or a form this reader does not know
  const QDate date(y, mo, d);
  const QTime time(h, mi, sec, ms);
  if (!date.isValid() || !time.isValid()) return {};
  if (zoned && hasOffset) return Value(QDateTime(date, time, QTimeZone(offset)).toLocalTime());
  return Value(QDateTime(date, time));
}

Value CellValue(const PGresult* r, int row, int column, Oid type) {
  if (PQgetisnull(r, row, column)) return {};
  const char* s = PQgetvalue(r, row, column);
  const int n = PQgetlength(r, row, column);
  switch (type) {
    case kBool:
      return Value(n > 0 && s[0] == 't');
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
    case kFloat4:
    case kFloat8:
    case kNumeric: {
      double d = 0;
      const auto [end, ec] = std::from_chars(s, s + n, d);
      if (ec == std::errc() && end == s + n) return Value(d);
      return Value(QString::fromUtf8(s, n));
    }
    case kDate:
    case kTimestamp:
    case kTimestamptz:
      return DateTimeValue(s, n, type == kTimestamptz);
    case kBytea: {
      std::size_t length = 0;
      unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &length);
      if (bytes == nullptr) return {};
      Value v(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length)));
      PQfreemem(bytes);
      return v;
    }
    default:
      // The ERP's database stores empty text as null.
      return n == 0 ? Value() : Value(QString::fromUtf8(s, n));
  }
}

void ReadRow(const PGresult* r, int row, const std::vector<Oid>& types, std::vector<Value>& out) {
  out.resize(types.size());
  for (std::size_t i = 0; i < types.size(); ++i) {
    out[i] = CellValue(r, row, static_cast<int>(i), types[i]);
  }
}

// A bound value in the server's text form, typed by the statement (every parameter is sent as of
// unknown type, so the server gives it the type its place in the statement asks for, as the
// translated text expects). False for SQL NULL.
bool ParamText(const Value& v, QByteArray* out) {
  if (v.IsNull()) return false;
  if (v.IsNumber()) {
    const double d = v.AsFloat();
    // Integral numbers go as integers, so that a text column stores "12", not "12.0".
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
      *out = QByteArray::number(static_cast<qint64>(d));
    } else {
      *out = QString::number(d, 'g', QLocale::FloatingPointShortest).toLatin1();
    }
    return true;
  }
  if (v.IsDateTime()) {
    *out = ToIsoText(v.AsDateTime()).toUtf8();
    return !out->isEmpty();
  }
  if (v.IsBytes()) {
    *out = QByteArrayLiteral("\\x") + v.AsBytes().toHex();
    return true;
  }
  *out = v.AsString().toUtf8();
  return !out->isEmpty();  // the ERP's database stores empty text as null
}

// The text with its named parameters as the protocol's positional ones ($1, $2, ...), and the
// names in their order; a name used twice is one parameter. Literals, quoted names and comments
// are copied as written, and a cast written "::type" is no parameter.
QByteArray Positional(const QString& sql, QStringList* names) {
  std::vector<erp::sql::Token> tokens;
  try {
    tokens = erp::sql::Tokenize(sql);
  } catch (const erp::sql::TranslationError& e) {
    throw DatabaseError(QString::fromUtf8(e.what()));
  }
  QString out;
  out.reserve(sql.size() + 16);
  int copied = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const auto& t = tokens[i];
    if (t.kind != erp::sql::TokenKind::Parameter) continue;
    if (i > 0 && tokens[i - 1].kind == erp::sql::TokenKind::Punct &&
        tokens[i - 1].pos + tokens[i - 1].len == t.pos && sql[t.pos - 1] == u':') {
      continue;
    }
    const QString name = sql.mid(t.pos + 1, t.len - 1);
    qsizetype index = -1;
    for (qsizetype k = 0; k < names->size(); ++k) {
      if (names->at(k).compare(name, Qt::CaseInsensitive) == 0) {
        index = k;
        break;
      }
    }
    if (index < 0) {
      names->append(name);
      index = names->size() - 1;
    }
    out += QStringView(sql).mid(copied, t.pos - copied);
    out += u'$' + QString::number(index + 1);
    copied = t.pos + t.len;
  }
  out += QStringView(sql).mid(copied);
  return out.toUtf8();
}

bool Succeeded(const PGresult* r) {
  const ExecStatusType s = PQresultStatus(r);
  return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_SINGLE_TUPLE;
}

QString SqlState(const PGresult* r) {
  const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  return state ? QString::fromLatin1(state) : QString();
}

int ChangedRows(const PGresult* r) {
  return std::atoi(PQcmdTuples(const_cast<PGresult*>(r)));
}

// Whether input from the server waits to be read, without waiting for it.
bool InputWaiting(PGconn* conn) {
  pollfd p{PQsocket(conn), POLLIN, 0};
  return p.fd >= 0 && ::poll(&p, 1, 0) > 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct PostgresSession::Statement {
  QByteArray name;  // of the prepared statement on the server
  QByteArray text;  // with positional parameters
  QStringList params;
  bool prepared = false;  // its prepare has been sent (and, once answered, succeeded)
  qint64 lastUse = 0;
  // The result's columns, described once: a wide row has hundreds.
  std::shared_ptr<const std::vector<ColumnDesc>> columns;
  std::vector<Oid> types;
};

// The result of a read sent ahead, for the first OpenCursor of its text with the same values.
struct PostgresSession::Kept {
  QString sql;
  QByteArray values;  // the bound values as sent (BoundValues)
  std::shared_ptr<const std::vector<ColumnDesc>> columns;
  std::vector<Oid> types;
  std::deque<std::vector<Value>> rows;
};

namespace {

// The values a statement's parameters are bound with, as the server receives them, in one text:
// two reads with the same text and the same bound values get the same answer.
QByteArray BoundValues(const QStringList& names, const ParamList& params) {
  QByteArray key;
  QByteArray text;
  for (const QString& name : names) {
    const Param* p = params.Find(name);
    if (p == nullptr || !ParamText(p->value, &text)) {
      key += '-';
      continue;
    }
    key += '+' + QByteArray::number(text.size()) + ':' + text;
  }
  return key;
}

}  // namespace

class PostgresSession::StreamCursor : public Cursor {
 public:
  StreamCursor(PostgresSession* session, std::shared_ptr<const std::vector<ColumnDesc>> columns,
               std::vector<Oid> types, bool cancelable)
      : session_(session),
        columns_(std::move(columns)),
        types_(std::move(types)),
        cancelable_(cancelable) {}
  ~StreamCursor() override {
    if (session_ != nullptr) session_->CloseStream(this);
  }

  const std::vector<ColumnDesc>& Columns() const override { return *columns_; }

  bool Next(std::vector<Value>& row) override {
    if (!ahead_.empty()) {
      row = std::move(ahead_.front());
      ahead_.pop_front();
      return true;
    }
    if (error_) {
      const DatabaseError e = *error_;
      error_.reset();
      throw e;
    }
    if (session_ == nullptr) return false;
    return session_->StreamRow(row);
  }

 private:
  friend class PostgresSession;
  PostgresSession* session_;  // while its rows stream from the server
  std::shared_ptr<const std::vector<ColumnDesc>> columns_;
  std::vector<Oid> types_;
  bool cancelable_;  // sent outside a transaction: a cancel undoes nothing of the caller's
  std::deque<std::vector<Value>> ahead_;  // rows read before they were asked for
  std::optional<DatabaseError> error_;    // the stream's failure, after the rows read ahead
};

// ---------------------------------------------------------------------------------------------

PostgresSession::PostgresSession(const Login& login, ServerCounters& counters)
    : counters_(counters) {
  // Every value goes as its own parameter: nothing of the login becomes part of a connection
  // string, and a database name is never read as one (expand_dbname = 0).
  const QByteArray host = login.host.toUtf8();
  const QByteArray port = login.port > 0 ? QByteArray::number(login.port) : QByteArray();
  const QByteArray database = login.database.toUtf8();
  const QByteArray user = login.user.toUtf8();
  const QByteArray password = login.password.toUtf8();
  std::vector<const char*> keys, values;
  auto add = [&](const char* key, const QByteArray& value) {
    if (value.isEmpty()) return;
    keys.push_back(key);
    values.push_back(value.constData());
  };
  add("host", host);
  add("port", port);
  add("dbname", database);
  add("user", user);
  add("password", password);
  static const QByteArray application("ParametrosVenda");
  static const QByteArray encoding("UTF8");
  static const QByteArray timeout("15");
  // Another workstation's lock on a row is waited for as long as on the embedded file, then the
  // statement fails as busy, never hangs; dates are read in the ISO form.
  static const QByteArray options("-c lock_timeout=5s -c DateStyle=ISO");
  add("application_name", application);
  add("client_encoding", encoding);
  add("connect_timeout", timeout);
  add("options", options);
  keys.push_back(nullptr);
  values.push_back(nullptr);
  conn_ = PQconnectdbParams(keys.data(), values.data(), 0);
  if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) {
    const QString reason =
        conn_ ? QString::fromUtf8(PQerrorMessage(conn_)).trimmed() : QStringLiteral("sem memória");
    PQfinish(conn_);
    conn_ = nullptr;
    throw DatabaseError(
        QStringLiteral("Não foi possível conectar ao banco de dados: %1").arg(reason));
  }
  // The server's notices are no message of this system, and the host's error output is not ours.
  PQsetNoticeProcessor(
      conn_, [](void*, const char*) {}, nullptr);
  if (PQenterPipelineMode(conn_) != 1) {
    const QString reason = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    PQfinish(conn_);
    conn_ = nullptr;
    throw DatabaseError(
        QStringLiteral("Não foi possível conectar ao banco de dados: %1").arg(reason));
  }
  LoadHiddenKeys();
}

PostgresSession::~PostgresSession() {
  if (stream_ != nullptr) {
    stream_->session_ = nullptr;
    stream_ = nullptr;
  }
  PQfinish(conn_);
}

bool PostgresSession::Broken() const {
  return conn_ == nullptr || PQstatus(conn_) == CONNECTION_BAD;
}

// ---------------------------------------------------------------------------------------------
// Errors

// The kind of refusal from the server's code (SQLSTATE), never from its words. A duplicate names
// the table the failed statement writes and the key's columns, from the server's detail; on a table
// under row-level security the detail is withheld (it would show values the login may not read),
// and the key's columns are those of the index it names, read from the catalogue at connection.
DatabaseError PostgresSession::Failure(const PGresult* r, const QString& sql) const {
  QString text = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(conn_)).trimmed();
  if (text.isEmpty() && conn_ != nullptr) text = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
  const QString code = SqlState(r);
  DatabaseFailure failure = DatabaseFailure::Other;
  // The connection is gone: libpq's own failures (no code), the connection exceptions (class 08)
  // and the server ending the session (57P01 an administrator's command or a fast shutdown, 57P02
  // a crash of another backend, 57P03 a server not accepting connections yet).
  if (Broken() || code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") ||
      code == QLatin1String("57P02") || code == QLatin1String("57P03")) {
    failure = DatabaseFailure::ConnectionLost;
  } else if (code == QLatin1String("23505")) {
    failure = DatabaseFailure::Duplicate;
  } else if (code == QLatin1String("23503")) {
    failure = DatabaseFailure::ForeignKey;
  } else if (code == QLatin1String("55P03") || code == QLatin1String("40P01") ||
             code == QLatin1String("40001")) {
    // A lock held past the wait, a deadlock with another connection, a conflicting write.
    failure = DatabaseFailure::Busy;
  }
  if (failure != DatabaseFailure::Duplicate) return DatabaseError::FromDatabase(failure, text);

  static const QRegularExpression target(
      QStringLiteral("^\\s*(?:INSERT\\s+INTO|UPDATE)\\s+([A-Za-z0-9_$#.]+)"),
      QRegularExpression::CaseInsensitiveOption);
  // "Key (A, B)=(1, 2) already exists.", in the server's language: the first word may differ.
  static const QRegularExpression key(QStringLiteral("^[^(]*\\((.*?)\\)=\\("));
  QString table;
  if (const auto t = target.match(sql); t.hasMatch()) {
    table = t.captured(1).toUpper();
  } else if (const char* name = PQresultErrorField(r, PG_DIAG_TABLE_NAME)) {
    const QString schema = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SCHEMA_NAME));
    table = QString::fromUtf8(name).toUpper();
    if (!schema.isEmpty() && schema != QLatin1String("public")) {
      table = schema.toUpper() + u'.' + table;
    }
  }
  QStringList columns;
  const QString detail = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL));
  if (const auto k = key.match(detail); k.hasMatch()) {
    for (QString c : k.captured(1).split(QLatin1Char(','))) {
      c = c.trimmed();
      if (c.size() >= 2 && c.startsWith(u'"') && c.endsWith(u'"')) c = c.mid(1, c.size() - 2);
      columns << c.toUpper();
    }
  } else if (const char* index = PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME)) {
    columns = hiddenUniqueKeys_.value(QString::fromUtf8(index).toLower());
  }
  if (table.isEmpty() || columns.isEmpty()) return DatabaseError::FromDatabase(failure, text);
  return DatabaseError::FromDatabase(failure, text, table, columns);
}

DatabaseError PostgresSession::Lost(const DatabaseError& e) {
  if (e.Failure() != DatabaseFailure::ConnectionLost || !OnLost) return e;
  return OnLost(e);
}

void PostgresSession::Throw(const PGresult* r, const QString& sql) {
  throw Lost(Failure(r, sql));
}

// ---------------------------------------------------------------------------------------------
// Exchanges

PostgresSession::Statement& PostgresSession::Lookup(const QString& sql) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    if (statements_.size() >= kKeptStatements) {
      // The least recently used goes back to the server with the next exchange.
      auto oldest = statements_.begin();
      for (auto e = statements_.begin(); e != statements_.end(); ++e) {
        if (e.value()->lastUse < oldest.value()->lastUse) oldest = e;
      }
      if (oldest.value()->prepared) deallocate_.push_back(oldest.value()->name);
      statements_.erase(oldest);
    }
    auto s = std::make_shared<Statement>();
    s->name = "erp_" + QByteArray::number(++serial_);
    s->text = Positional(sql, &s->params);
    if (s->params.size() > kMaxParameters) {
      throw DatabaseError(QStringLiteral("A instrução tem parâmetros demais (%1; o limite é %2).")
                              .arg(s->params.size())
                              .arg(kMaxParameters));
    }
    it = statements_.insert(sql, std::move(s));
  }
  it.value()->lastUse = ++uses_;
  return *it.value();
}

void PostgresSession::SendStatement(Statement& s, const ParamList& params,
                                    std::vector<QByteArray>& values) {
  if (!s.prepared) {
    // Every parameter of unknown type: the server types each by its place in the statement.
    if (!PQsendPrepare(conn_, s.name.constData(), s.text.constData(), 0, nullptr)) {
      Throw(nullptr, QString());
    }
    s.prepared = true;
  } else {
    ++counters_.reused;
  }
  values.assign(static_cast<std::size_t>(s.params.size()), QByteArray());
  std::vector<const char*> pointers(values.size(), nullptr);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Param* p = params.Find(s.params[static_cast<qsizetype>(i)]);
    if (p != nullptr && ParamText(p->value, &values[i])) pointers[i] = values[i].constData();
  }
  if (!PQsendQueryPrepared(conn_, s.name.constData(), static_cast<int>(values.size()),
                           pointers.data(), nullptr, nullptr, 0)) {
    Throw(nullptr, QString());
  }
}

void PostgresSession::SendDeallocations() {
  deallocating_.clear();
  for (const QByteArray& name : deallocate_) {
    const QByteArray command = "DEALLOCATE " + name;
    if (!PQsendQueryParams(conn_, command.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
      Throw(nullptr, QString());
    }
    deallocating_.push_back(name);
  }
  deallocate_.clear();
}

void PostgresSession::Sync() {
  SendDeallocations();
  if (!PQpipelineSync(conn_)) Throw(nullptr, QString());
  ++counters_.roundTrips;
}

PGresult* PostgresSession::Next() {
  return PQgetResult(conn_);
}

// Reads the rest of one statement's answers, up to its end.
static void EndQuery(PGconn* conn) {
  while (PGresult* r = PQgetResult(conn)) PQclear(r);
}

void PostgresSession::ReadDeallocations() {
  for (const QByteArray& name : std::exchange(deallocating_, {})) {
    if (Broken()) return;
    PGresult* r = Next();
    // One the server no longer holds (26000) is gone already; one skipped goes with the next.
    if (r != nullptr && !Succeeded(r) && SqlState(r) != QLatin1String("26000")) {
      deallocate_.push_back(name);
    }
    PQclear(r);
    if (r != nullptr) EndQuery(conn_);
  }
}

void PostgresSession::ReadToSync() {
  ReadDeallocations();
  // Each statement's answers end with one empty result: two in a row mean nothing is left.
  bool empty = false;
  while (!Broken()) {
    PGresult* r = Next();
    if (r == nullptr) {
      if (empty) return;
      empty = true;
      continue;
    }
    empty = false;
    const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
    PQclear(r);
    if (sync) return;
  }
}

void PostgresSession::ReadPrepare(Statement& s) {
  PGresult* r = Next();
  if (r != nullptr && Succeeded(r)) {
    ++counters_.prepared;
    PQclear(r);
    EndQuery(conn_);
    return;
  }
  // Refused (a syntax error, a missing table): the statement it ran is skipped by the server.
  const DatabaseError e = Failure(r, QString::fromUtf8(s.text));
  PQclear(r);
  s.prepared = false;
  if (!Broken()) {
    EndQuery(conn_);
    EndQuery(conn_);
    ReadToSync();
  }
  for (auto it = statements_.begin(); it != statements_.end(); ++it) {
    if (it.value().get() == &s) {
      statements_.erase(it);
      break;
    }
  }
  throw Lost(e);
}

// The server answers 0A000 when a table's columns changed since the statement was prepared, and
// 26000 when it holds the statement no more (a reset of the session): outside a transaction the
// statement is prepared again and run once more; inside one the transaction has failed with it.
template <typename Exchange>
auto PostgresSession::Retrying(const QString& sql, Exchange&& exchange) -> decltype(exchange()) {
  const bool idle = !beginPending_ && PQtransactionStatus(conn_) == PQTRANS_IDLE;
  lastCode_.clear();
  try {
    return exchange();
  } catch (const DatabaseError&) {
    const QString code = std::exchange(lastCode_, {});
    const bool changed = code == QLatin1String("0A000");
    if (!changed && code != QLatin1String("26000")) throw;
    if (auto it = statements_.find(sql); it != statements_.end()) {
      if (changed) deallocate_.push_back(it.value()->name);
      statements_.erase(it);
    }
    if (!idle || Broken()) throw;
  }
  return exchange();
}

int PostgresSession::Execute(const QString& sql, const ParamList& params) {
  FinishStream();
  DiscardReadAhead();
  return Retrying(sql, [&] {
    Statement& s = Lookup(sql);
    const bool preparing = !s.prepared;
    std::vector<QByteArray> values;
    SendPendingBegin();
    SendStatement(s, params, values);
    Sync();
    ReadBegin();
    if (preparing) ReadPrepare(s);
    PGresult* r = Next();
    if (r != nullptr && Succeeded(r)) {
      const int changed = ChangedRows(r);
      PQclear(r);
      EndQuery(conn_);
      ReadToSync();
      return changed;
    }
    const DatabaseError e = Failure(r, sql);
    if (!preparing) lastCode_ = SqlState(r);
    PQclear(r);
    if (!Broken()) {
      EndQuery(conn_);
      ReadToSync();
    }
    throw Lost(e);
  });
}

std::unique_ptr<Cursor> PostgresSession::OpenCursor(const QString& sql, const ParamList& params) {
  if (auto kept = TakeKept(sql, params)) return kept;
  FinishStream();
  return Retrying(sql, [&]() -> std::unique_ptr<Cursor> {
    const bool cancelable = !beginPending_ && PQtransactionStatus(conn_) == PQTRANS_IDLE;
    Statement& s = Lookup(sql);
    const bool preparing = !s.prepared;
    std::vector<QByteArray> values;
    SendPendingBegin();
    SendStatement(s, params, values);
    Sync();
    ReadBegin();
    if (preparing) ReadPrepare(s);
    PQsetSingleRowMode(conn_);
    PGresult* r = Next();
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (r == nullptr || !Succeeded(r)) {
      const DatabaseError e = Failure(r, sql);
      if (!preparing) lastCode_ = SqlState(r);
      PQclear(r);
      if (!Broken()) {
        EndQuery(conn_);
        ReadToSync();
      }
      throw Lost(e);
    }
    if (!s.columns || static_cast<int>(s.types.size()) != PQnfields(r)) {
      std::vector<Oid> types;
      s.columns = std::make_shared<const std::vector<ColumnDesc>>(Describe(r, types));
      s.types = std::move(types);
    }
    auto cursor = std::make_unique<StreamCursor>(this, s.columns, s.types, cancelable);
    if (status == PGRES_SINGLE_TUPLE) {
      cursor->ahead_.emplace_back();
      ReadRow(r, 0, cursor->types_, cursor->ahead_.back());
      PQclear(r);
      stream_ = cursor.get();
    } else {
      // No rows, or a statement that returns none.
      PQclear(r);
      EndQuery(conn_);
      ReadToSync();
      cursor->session_ = nullptr;
    }
    return cursor;
  });
}

// The last result of an exchange (taken): on success the exchange is read to its end; a failure is
// thrown once the rest of the exchange has been read, unless the connection is gone.
void PostgresSession::EndExchange(PGresult* r, const QString& what) {
  if (r != nullptr && Succeeded(r)) {
    PQclear(r);
    EndQuery(conn_);
    ReadToSync();
    return;
  }
  const DatabaseError e = Failure(r, what);
  PQclear(r);
  if (!Broken()) {
    EndQuery(conn_);
    ReadToSync();
  }
  throw Lost(e);
}

bool PostgresSession::StreamRow(std::vector<Value>& row) {
  StreamCursor* cursor = stream_;
  PGresult* r = Next();
  if (r != nullptr && PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
    ReadRow(r, 0, cursor->types_, row);
    PQclear(r);
    return true;
  }
  stream_ = nullptr;
  cursor->session_ = nullptr;
  EndExchange(r, QString());
  return false;
}

// Another statement needs the connection: the streaming cursor's remaining rows are read into its
// memory, and a failure among them waits there for its reader.
void PostgresSession::FinishStream() {
  if (stream_ == nullptr) return;
  StreamCursor* cursor = stream_;
  try {
    std::vector<Value> row;
    while (stream_ != nullptr && StreamRow(row)) cursor->ahead_.push_back(std::move(row));
  } catch (const DatabaseError& e) {
    cursor->error_ = e;
  }
}

// A cursor closed before its end. What has already arrived is read without waiting: a short
// result is usually whole by now. Otherwise, outside a transaction, the server is asked to stop
// (a cancel request) and only what was on its way is read; inside one a cancel would fail the
// caller's transaction, so the rest is read and dropped, a row at a time.
void PostgresSession::CloseStream(StreamCursor* cursor) {
  if (stream_ != cursor) return;
  std::vector<Value> row;
  auto drop = [&] {
    while (stream_ != nullptr && StreamRow(row)) {
    }
  };
  try {
    // A few reads at most: a server still sending a long result would keep input waiting.
    for (int reads = 0;; ++reads) {
      while (stream_ != nullptr && !PQisBusy(conn_)) StreamRow(row);
      if (stream_ == nullptr || reads == 2 || !InputWaiting(conn_)) break;
      if (!PQconsumeInput(conn_)) break;
    }
    if (stream_ == nullptr) return;
    if (cursor->cancelable_ && !Broken()) {
      if (PGcancel* cancel = PQgetCancel(conn_)) {
        char reason[256];
        PQcancel(cancel, reason, sizeof reason);
        PQfreeCancel(cancel);
        ++counters_.roundTrips;
      }
    }
    drop();
  } catch (const DatabaseError&) {
    // The stop itself (57014), or a failure nobody reads any more.
  }
  if (stream_ == cursor) {
    stream_ = nullptr;
    cursor->session_ = nullptr;
  }
}

int PostgresSession::RunSteps(const std::vector<QString>& steps, const ParamList& params,
                              bool inTransaction) {
  FinishStream();
  DiscardReadAhead();
  std::vector<std::shared_ptr<Statement>> statements;
  for (const QString& step : steps) {
    Lookup(step);
    statements.push_back(statements_.value(step));
  }
  auto command = [this](const char* sql) {
    if (!PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0)) {
      Throw(nullptr, QString());
    }
  };
  // Sent as one exchange. Outside a transaction the steps form the implicit transaction of the
  // exchange, which the server commits at its end or undoes when one fails.
  std::vector<bool> preparing;
  std::vector<QByteArray> values;
  SendPendingBegin();
  if (inTransaction) command(kSavepoint);
  for (auto& s : statements) {
    preparing.push_back(!s->prepared);
    SendStatement(*s, params, values);
  }
  if (inTransaction) command(kReleaseSavepoint);
  Sync();
  ReadBegin();

  std::optional<DatabaseError> failure;
  int changed = 0;
  // One statement's answer; `step` counts its changed rows.
  auto read = [&](const QString& sql, bool step, Statement* prepare) {
    if (Broken()) {
      if (!failure) failure = Failure(nullptr, sql);
      return;
    }
    PGresult* r = Next();
    if (r != nullptr && Succeeded(r)) {
      if (prepare != nullptr) ++counters_.prepared;
      if (step && qstrncmp(PQcmdStatus(r), "SELECT", 6) != 0) changed += ChangedRows(r);
    } else {
      if (prepare != nullptr) prepare->prepared = false;
      if (!failure && (r == nullptr || PQresultStatus(r) != PGRES_PIPELINE_ABORTED)) {
        failure = Failure(r, sql);
      }
    }
    PQclear(r);
    if (r != nullptr) EndQuery(conn_);
  };
  if (inTransaction) read(QString::fromLatin1(kSavepoint), false, nullptr);
  for (std::size_t i = 0; i < statements.size(); ++i) {
    if (preparing[i]) read(steps[i], false, statements[i].get());
    read(steps[i], true, nullptr);
  }
  if (inTransaction) read(QString::fromLatin1(kReleaseSavepoint), false, nullptr);
  if (!Broken()) ReadToSync();
  if (!failure) return changed;
  if (inTransaction && !Broken()) {
    // The caller's transaction goes on without the block's work.
    try {
      command(kRollbackToSavepoint);
      command(kReleaseSavepoint);
      Sync();
      EndQuery(conn_);
      EndQuery(conn_);
      ReadToSync();
    } catch (const DatabaseError&) {
    }
  }
  throw Lost(*failure);
}

void PostgresSession::Command(const char* sql) {
  FinishStream();
  DiscardReadAhead();
  if (std::exchange(beginPending_, false)) {
    // The transaction never reached the server: there is nothing to commit or roll back.
    if (qstrcmp(sql, "COMMIT") == 0 || qstrcmp(sql, "ROLLBACK") == 0) return;
    beginPending_ = true;
    SendPendingBegin();
  }
  if (!PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0)) {
    Throw(nullptr, QString());
  }
  Sync();
  ReadBegin();
  EndExchange(Next(), QString::fromLatin1(sql));
}

// ---------------------------------------------------------------------------------------------
// Transactions

void PostgresSession::Begin() {
  DiscardReadAhead();
  beginPending_ = true;
}

void PostgresSession::SendPendingBegin() {
  if (!beginPending_) return;
  if (!PQsendQueryParams(conn_, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0)) {
    Throw(nullptr, QString());
  }
  beginPending_ = false;
  beginSent_ = true;
}

void PostgresSession::ReadBegin() {
  if (!std::exchange(beginSent_, false)) return;
  PGresult* r = Next();
  if (r != nullptr && Succeeded(r)) {
    PQclear(r);
    EndQuery(conn_);
    return;
  }
  // The rest of the exchange was skipped by the server, prepares included: every statement is
  // prepared again when next used (those the server holds are given back; one it does not hold
  // is passed over).
  const DatabaseError e = Failure(r, QStringLiteral("BEGIN"));
  PQclear(r);
  for (const auto& statement : statements_) {
    if (statement->prepared) deallocate_.push_back(statement->name);
  }
  statements_.clear();
  if (!Broken()) {
    EndQuery(conn_);
    ReadToSync();
  }
  throw Lost(e);
}

// ---------------------------------------------------------------------------------------------
// Reads sent ahead

void PostgresSession::DiscardReadAhead() {
  counters_.aheadDiscarded += static_cast<int>(kept_.size());
  kept_.clear();
}

std::unique_ptr<Cursor> PostgresSession::TakeKept(const QString& sql, const ParamList& params) {
  for (auto it = kept_.begin(); it != kept_.end(); ++it) {
    if (it->sql != sql) continue;
    const auto statement = statements_.constFind(sql);
    if (statement == statements_.cend()) break;
    if (it->values != BoundValues(statement.value()->params, params)) continue;
    auto cursor = std::make_unique<StreamCursor>(this, it->columns, it->types, false);
    cursor->session_ = nullptr;
    cursor->ahead_ = std::move(it->rows);
    kept_.erase(it);
    ++counters_.aheadServed;
    return cursor;
  }
  return nullptr;
}

// One exchange: each read is prepared (when new) and run by name, with one synchronisation at the
// end, and every answer is read at once. The server runs the exchange's reads in one implicit
// transaction and skips the rest after a refusal: the refused read and those after it are simply
// not kept, and each fails or runs on its own when the screen asks for it.
void PostgresSession::ReadAhead(const std::vector<std::pair<QString, const ParamList*>>& reads) {
  FinishStream();
  DiscardReadAhead();
  if (reads.empty()) return;
  struct Sent {
    std::shared_ptr<Statement> statement;
    QString sql;
    QByteArray values;
    bool preparing;
  };
  std::vector<Sent> sent;
  std::vector<QByteArray> values;
  for (const auto& [sql, params] : reads) {
    std::shared_ptr<Statement> statement;
    try {
      Lookup(sql);
      statement = statements_.value(sql);
    } catch (const DatabaseError&) {
      continue;  // too many parameters: the screen's own read says so
    }
    sent.push_back({statement, sql, BoundValues(statement->params, *params), !statement->prepared});
    SendStatement(*statement, *params, values);
  }
  Sync();
  // A statement found gone or changed is prepared again when the screen runs it.
  auto forget = [this](const Sent& x, const QString& code) {
    const bool changed = code == QLatin1String("0A000");
    if (!changed && code != QLatin1String("26000")) return;
    if (auto it = statements_.find(x.sql); it != statements_.end() && it.value() == x.statement) {
      if (changed) deallocate_.push_back(x.statement->name);
      statements_.erase(it);
    }
  };
  for (const Sent& x : sent) {
    if (Broken()) break;
    if (x.preparing) {
      PGresult* r = Next();
      if (r != nullptr && Succeeded(r)) {
        ++counters_.prepared;
      } else {
        x.statement->prepared = false;
        // Refused (not merely skipped): prepared again, and refused in its words, when it runs.
        if (r != nullptr && PQresultStatus(r) != PGRES_PIPELINE_ABORTED) {
          if (auto it = statements_.find(x.sql);
              it != statements_.end() && it.value() == x.statement) {
            statements_.erase(it);
          }
        }
      }
      PQclear(r);
      if (r != nullptr) EndQuery(conn_);
      if (Broken()) break;
    }
    PGresult* r = Next();
    if (r != nullptr && PQresultStatus(r) == PGRES_TUPLES_OK) {
      Statement& s = *x.statement;
      if (!s.columns || static_cast<int>(s.types.size()) != PQnfields(r)) {
        std::vector<Oid> types;
        s.columns = std::make_shared<const std::vector<ColumnDesc>>(Describe(r, types));
        s.types = std::move(types);
      }
      Kept k{x.sql, x.values, s.columns, s.types, {}};
      const int n = PQntuples(r);
      for (int row = 0; row < n; ++row) {
        k.rows.emplace_back();
        ReadRow(r, row, k.types, k.rows.back());
      }
      kept_.push_back(std::move(k));
    } else if (r != nullptr && PQresultStatus(r) == PGRES_FATAL_ERROR) {
      forget(x, SqlState(r));
    }
    PQclear(r);
    if (r != nullptr) EndQuery(conn_);
  }
  if (!Broken()) ReadToSync();
  if (Broken()) {
    kept_.clear();
    Throw(nullptr, QString());
  }
}

void PostgresSession::LoadHiddenKeys() {
  static const char kSql[] =
      "SELECT i.relname, array_to_string(ARRAY(SELECT a.attname FROM "
      "unnest(x.indkey::int2[]) WITH ORDINALITY k(num, ord) JOIN pg_attribute a ON "
      "a.attrelid = x.indrelid AND a.attnum = k.num ORDER BY k.ord), ',') FROM pg_index x "
      "JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid "
      "WHERE x.indisunique AND t.relrowsecurity";
  if (!PQsendQueryParams(conn_, kSql, 0, nullptr, nullptr, nullptr, nullptr, 0)) {
    Throw(nullptr, QString());
  }
  Sync();
  PGresult* r = Next();
  if (r != nullptr && PQresultStatus(r) == PGRES_TUPLES_OK) {
    for (int i = 0; i < PQntuples(r); ++i) {
      hiddenUniqueKeys_.insert(QString::fromUtf8(PQgetvalue(r, i, 0)).toLower(),
                               QString::fromUtf8(PQgetvalue(r, i, 1)).toUpper().split(u','));
    }
  }
  PQclear(r);
  if (r != nullptr) EndQuery(conn_);
  ReadToSync();
}

}  // namespace erp::db
