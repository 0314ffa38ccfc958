/*
 * Runs SQL on PostgreSQL directly through libpq, one statement per round trip or a whole batch in
 * pipeline mode. A session owns the connection and lends its handle out, so it must outlive the
 * statements built on it. Named parameters become numbered ones and their values become text in
 * the same order. In a batch everything is queued first, then a sync is sent, and the results are
 * read back in sending order.
 */
#include "bench/support/Pg.h"

#include <libpq-fe.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace erp::bench {

namespace {

[[noreturn]] void Fail(PGconn* conn, const char* what) {
  std::string message = what;
  message += ": ";
  message += conn ? PQerrorMessage(conn) : "no connection";
  throw std::runtime_error(message);
}

// A result that is freed however the caller leaves.
struct Result {
  PGresult* r;
  explicit Result(PGresult* result) : r(result) {}
  ~Result() { PQclear(r); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
};

bool Ok(PGresult* r) {
  const ExecStatusType s = PQresultStatus(r);
  return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_SINGLE_TUPLE;
}

// The value as the connection binds it: empty text is null, whole numbers have no fraction,
// date-times are ISO text.
bool TextOf(const db::Value& v, QByteArray& out) {
  if (v.IsNull()) return false;
  if (v.IsNumber()) {
    const double d = v.AsFloat();
    // Below 9.0e15 a double holds every whole number exactly, so the cast loses nothing: 1500.0
    // becomes "1500". NaN and infinity fail this test and take the other branch.
    if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
      out = QByteArray::number(static_cast<qint64>(d));
    } else {
      out = QByteArray::number(d, 'g', 17);
    }
    return true;
  }
  out = v.IsDateTime() ? db::ToIsoText(v.AsDateTime()).toUtf8() : v.AsString().toUtf8();
  return !out.isEmpty();
}

bool NameChar(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

}  // namespace

PgSession::PgSession(const PgAddress& a) {
  const QByteArray host = a.host.toUtf8(), port = QByteArray::number(a.port),
                   db = a.database.toUtf8(), user = a.user.toUtf8(), password = a.password.toUtf8();
  const char* keys[] = {"host",     "port",    "dbname",           "user",
                        "password", "sslmode", "application_name", nullptr};
  const char* values[] = {
      host.constData(),     port.constData(), db.constData(),    user.constData(),
      password.constData(), "disable",        "erp-bench-floor", nullptr};
  conn_ = PQconnectdbParams(keys, values, 0);
  if (PQstatus(conn_) != CONNECTION_OK) {
    // The message is copied before PQfinish frees it. The destructor does not run when the
    // constructor throws, so the connection has to be closed here.
    const std::string message = PQerrorMessage(conn_);
    PQfinish(conn_);
    conn_ = nullptr;
    throw std::runtime_error("libpq connection: " + message);
  }
}

PgSession::~PgSession() {
  if (conn_) PQfinish(conn_);
}

void PgSession::Exec(const QString& sql) {
  Result r(PQexec(conn_, sql.toUtf8().constData()));
  if (!Ok(r.r)) Fail(conn_, "statement");
}

std::vector<std::vector<QString>> PgSession::Rows(const QString& sql) {
  Result r(PQexec(conn_, sql.toUtf8().constData()));
  if (!Ok(r.r)) Fail(conn_, "query");
  std::vector<std::vector<QString>> rows;
  for (int i = 0; i < PQntuples(r.r); ++i) {
    std::vector<QString> row;
    for (int j = 0; j < PQnfields(r.r); ++j)
      row.push_back(QString::fromUtf8(PQgetvalue(r.r, i, j)));
    rows.push_back(std::move(row));
  }
  return rows;
}

QByteArray PgSession::NextName() {
  return "erp_floor_" + QByteArray::number(++serial_);
}

// A repeated name keeps its number: "a = :x AND b = :y AND c = :X" gives $1, $2, $1 and the names
// X, Y. Names already in the list keep their places, so a new statement needs an empty list.
QString NumberedParameters(const QString& sql, QStringList& names) {
  QString out;
  out.reserve(sql.size());
  const qsizetype n = sql.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"') {  // a literal or a quoted name, doubled quotes inside
      // j stops on the closing quote. In 'it''s' the doubled quote at 3 and 4 is skipped in one
      // step and j ends at 6. An unclosed literal is copied to the end of the text.
      qsizetype j = i + 1;
      while (j < n && !(sql[j] == c && !(j + 1 < n && sql[j + 1] == c))) j += sql[j] == c ? 2 : 1;
      out += sql.mid(i, j - i + 1);
      i = j;
    } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
      const qsizetype j = sql.indexOf(u'\n', i);
      const qsizetype end = j < 0 ? n : j;
      out += sql.mid(i, end - i);
      i = end - 1;
    } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
      const qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
      const qsizetype end = j < 0 ? n : j + 2;
      out += sql.mid(i, end - i);
      i = end - 1;
    } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
      // Both colons are taken at once; otherwise the second one in "::date" would start a
      // parameter called DATE.
      out += QStringLiteral("::");
      ++i;
    } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
      qsizetype j = i + 1;
      while (j < n && NameChar(sql[j])) ++j;
      const QString name = sql.mid(i + 1, j - i - 1).toUpper();
      qsizetype at = names.indexOf(name);
      if (at < 0) {
        names << name;
        at = names.size() - 1;
      }
      out += u'$' + QString::number(at + 1);
      i = j - 1;
    } else {
      out += c;
    }
  }
  return out;
}

PgStatement::PgStatement(PgSession& session, const QString& serverSql, const db::ParamList& params)
    : session_(session), name_(session.NextName()) {
  QStringList names;
  const QString text = NumberedParameters(serverSql, names);
  // Only the first word decides, so a text that opens with a comment or a parenthesis counts as a
  // write.
  const QString head = text.trimmed().left(6).toUpper();
  read_ = head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("WITH"));
  // Sized once here, because pointers_ keeps addresses into these arrays; changing an element of
  // values_ later could leave them dangling.
  values_.resize(static_cast<std::size_t>(names.size()));
  pointers_.resize(values_.size(), nullptr);
  for (qsizetype i = 0; i < names.size(); ++i) {
    const db::Param* p = params.Find(names[i]);
    const auto k = static_cast<std::size_t>(i);
    // A pointer left null is sent as SQL NULL, both for an empty value and for a name that params
    // does not hold.
    if (p && TextOf(p->value, values_[k])) pointers_[k] = values_[k].constData();
  }
  Result r(PQprepare(session_.Handle(), name_.constData(), text.toUtf8().constData(),
                     static_cast<int>(values_.size()), nullptr));
  if (!Ok(r.r)) {
    throw std::runtime_error(std::string("prepare: ") + PQerrorMessage(session_.Handle()) +
                             " in: " + serverSql.left(300).toStdString());
  }
}

// Reads the result without freeing it; the caller keeps ownership. The count is of returned rows,
// so an UPDATE without RETURNING gives 0.
int PgStatement::Consume(PGresult* result) {
  const int rows = PQntuples(result);
  first_.clear();
  if (rows > 0) {
    for (int j = 0; j < PQnfields(result); ++j)
      first_.push_back(QString::fromUtf8(PQgetvalue(result, 0, j)));
  }
  return rows;
}

int PgStatement::Run() {
  Result r(PQexecPrepared(session_.Handle(), name_.constData(), static_cast<int>(values_.size()),
                          pointers_.data(), nullptr, nullptr, 0));
  if (!Ok(r.r)) Fail(session_.Handle(), "execute");
  return Consume(r.r);
}

void PgStatement::Send() {
  if (!PQsendQueryPrepared(session_.Handle(), name_.constData(), static_cast<int>(values_.size()),
                           pointers_.data(), nullptr, nullptr, 0)) {
    Fail(session_.Handle(), "send");
  }
}

void PgPipeline::RunOnce(PgSession& session,
                         const std::vector<std::pair<QString, db::ParamList>>& statements) {
  PGconn* c = session.Handle();
  if (!PQenterPipelineMode(c)) Fail(c, "pipeline");
  for (const auto& [sql, params] : statements) {
    QStringList names;
    const QByteArray text = NumberedParameters(sql, names).toUtf8();
    std::vector<QByteArray> values(static_cast<std::size_t>(names.size()));
    std::vector<const char*> pointers(values.size(), nullptr);
    for (qsizetype i = 0; i < names.size(); ++i) {
      const db::Param* p = params.Find(names[i]);
      const auto k = static_cast<std::size_t>(i);
      if (p && TextOf(p->value, values[k])) pointers[k] = values[k].constData();
    }
    // libpq copies the text and values into its output buffer during the call, so the locals of
    // this turn may go before the batch is answered.
    if (!PQsendQueryParams(c, text.constData(), static_cast<int>(values.size()), nullptr,
                           pointers.data(), nullptr, nullptr, 0)) {
      Fail(c, "send");
    }
  }
  if (!PQpipelineSync(c)) Fail(c, "sync");
  std::string error;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    // A null ends the results of each statement. After a failure the server skips the rest up to
    // the sync, so the first message is the one that tells the cause.
    while (PGresult* r = PQgetResult(c)) {
      if (!Ok(r) && error.empty()) error = PQresultErrorMessage(r);
      PQclear(r);
    }
  }
  // The sync has a result of its own, and pipeline mode cannot be left while one is unread.
  if (PGresult* r = PQgetResult(c)) PQclear(r);
  if (!PQexitPipelineMode(c)) Fail(c, "pipeline end");
  if (!error.empty()) throw std::runtime_error("pipeline: " + error);
}

int PgPipeline::Run(PgSession& session, const std::vector<PgStatement*>& statements,
                    const char* begin, const char* end) {
  PGconn* c = session.Handle();
  if (!PQenterPipelineMode(c)) Fail(c, "pipeline");
  auto command = [c](const char* sql) {
    if (!PQsendQueryParams(c, sql, 0, nullptr, nullptr, nullptr, nullptr, 0)) Fail(c, "send");
  };
  if (begin) command(begin);
  for (PgStatement* s : statements) s->Send();
  if (end) command(end);
  if (!PQpipelineSync(c)) Fail(c, "sync");
  std::string error;
  int rows = 0;
  const std::size_t results = statements.size() + (begin ? 1 : 0) + (end ? 1 : 0);
  for (std::size_t i = 0; i < results; ++i) {
    PgStatement* owner = nullptr;
    // With begin, two statements and end there are 4 results: i = 1 and 2 map to statements 0 and
    // 1, and i = 3 gives k = 2, no owner. At i = 0 k wraps around, but the next test rejects it
    // before k is used.
    const std::size_t k = i - (begin ? 1 : 0);
    if ((!begin || i > 0) && k < statements.size()) owner = statements[k];
    while (PGresult* r = PQgetResult(c)) {
      if (PQresultStatus(r) == PGRES_PIPELINE_ABORTED || !Ok(r)) {
        if (error.empty()) {
          error = PQresultErrorMessage(r);
          if (error.empty()) error = "aborted";
        }
      } else if (owner) {
        rows += owner->Consume(r);
      }
      PQclear(r);
    }
  }
  // The sync's own result, then the end of the batch.
  if (PGresult* r = PQgetResult(c)) PQclear(r);
  if (!PQexitPipelineMode(c)) Fail(c, "pipeline end");
  if (!error.empty()) {
    // After an error the server skipped the queued COMMIT too, so the transaction is still open.
    // PQexec is refused in pipeline mode, hence the rollback comes after leaving it.
    if (begin) PQclear(PQexec(c, "ROLLBACK"));
    throw std::runtime_error("pipeline: " + error);
  }
  return rows;
}

}  // namespace erp::bench
