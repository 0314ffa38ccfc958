/*
 * Gives a SQLite connection the functions and procedures that the ERP's SQL calls, and runs
 * translated blocks on it. Installing registers the SQL functions and ties them to one session per
 * connection, which holds the user and the current company. RunBlock finds that session again and
 * so needs an installation first; it executes the steps in order, and a SET_EMPRESA step changes
 * the company that the SQL functions then report. Errors travel as ServiceError in C++ code, while
 * the SQL functions report them through their SQLite context.
 */
#include "platform/sql/EmbeddedServices.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <string>
#include <vector>

#include "platform/sql/EmbeddedSession.h"
#include "platform/sql/EmbeddedStatement.h"
#include "platform/sql/LoginPasswords.h"
#include "platform/sql/OracleFunctions.h"

namespace erp::sql {

namespace {

// ---------------------------------------------------------------------------------------------
// Small SQLite helpers

std::string Utf8(const QString& s) {
  return s.toStdString();
}

// The length is passed along, so a text is read to its full size even across a NUL character.
// SQLite converts a number to its text here.
QString ValueText(sqlite3_value* v) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                           sqlite3_value_bytes(v));
}

// An empty text counts as null, as it does in Oracle, so `''` takes the same path as NULL in the
// functions that ask here.
bool IsNull(sqlite3_value* v) {
  const int type = sqlite3_value_type(v);
  return type == SQLITE_NULL || (type == SQLITE_TEXT && sqlite3_value_bytes(v) == 0);
}

void ResultText(sqlite3_context* ctx, const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  // SQLITE_TRANSIENT makes SQLite take its own copy at once; the buffer is gone when this function
  // returns.
  sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

void ResultError(sqlite3_context* ctx, const QString& message) {
  const QByteArray utf8 = message.toUtf8();
  sqlite3_result_error(ctx, utf8.constData(), static_cast<int>(utf8.size()));
}

// Whatever is neither null, double nor text is returned as a whole number; a company that is not
// set is an invalid variant and becomes NULL.
void ResultVariant(sqlite3_context* ctx, const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    sqlite3_result_null(ctx);
  } else if (v.typeId() == QMetaType::Double) {
    sqlite3_result_double(ctx, v.toDouble());
  } else if (v.typeId() == QMetaType::QString) {
    ResultText(ctx, v.toString());
  } else {
    sqlite3_result_int64(ctx, v.toLongLong());
  }
}

// The pointer is the one given to Register, so only functions registered with a session may call
// this.
EmbeddedSession& SessionOf(sqlite3_context* ctx) {
  return *static_cast<EmbeddedSession*>(sqlite3_user_data(ctx));
}

// Runs a one-value query inside a function; a failure becomes the function's error.
bool QueryValue(sqlite3_context* ctx, const char* sql, const QVariant& a, const QVariant& b,
                QVariant& out) {
  // The query runs on the connection that called the function, and so sees its uncommitted changes
  // too.
  sqlite3* db = sqlite3_context_db_handle(ctx);
  try {
    Stmt q(db, QString::fromUtf8(sql));
    q.Bind(1, a);
    q.Bind(2, b);
    // No row leaves `out` invalid, which callers tell apart from a failure: that is the false
    // result, with the error already set in the context, after which they must not set another
    // result.
    out = q.Step() ? q.Column(0) : QVariant();
    return true;
  } catch (const ServiceError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Session and rights functions

void OraUser(sqlite3_context* ctx, int, sqlite3_value**) {
  // Without a user the answer is NULL and not an empty text.
  const QString& user = SessionOf(ctx).user;
  if (user.isEmpty()) {
    sqlite3_result_null(ctx);
  } else {
    ResultText(ctx, user);
  }
}

void GetEmpresa(sqlite3_context* ctx, int, sqlite3_value**) {
  ResultVariant(ctx, SessionOf(ctx).company);
}

template <int Right>
void GetNoRight(sqlite3_context* ctx, int, sqlite3_value**) {
  // The template argument indexes this table, so its order must match the registrations: 0 for
  // insert, 1 for update, 2 for delete. A user without a row gets NULL.
  static constexpr const char* kSql[] = {
      "SELECT NO_INSERT FROM ERPDB_USUARIO WHERE USUARIO = ?1",
      "SELECT NO_UPDATE FROM ERPDB_USUARIO WHERE USUARIO = ?1",
      "SELECT NO_DELETE FROM ERPDB_USUARIO WHERE USUARIO = ?1",
  };
  QVariant value;
  if (QueryValue(ctx, kSql[Right], SessionOf(ctx).user, QVariant(), value)) {
    ResultVariant(ctx, value);
  }
}

// Answers 1 when the session's user has a row for the company and 0 otherwise; a null company is
// answered with 0 without a query.
void PermissaoEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (IsNull(argv[0])) {
    sqlite3_result_int(ctx, 0);
    return;
  }
  QVariant value;
  if (QueryValue(ctx,
                 "SELECT 1 FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2",
                 SessionOf(ctx).user, QVariant(sqlite3_value_double(argv[0])), value)) {
    sqlite3_result_int(ctx, value.isValid() ? 1 : 0);
  }
}

// One child account is enough for the answer 1, so the query stops at the first; a null account
// has none.
void PossuiFilhos(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (IsNull(argv[0])) {
    sqlite3_result_int(ctx, 0);
    return;
  }
  QVariant value;
  if (QueryValue(ctx,
                 "SELECT 1 FROM VORTA_FIS__CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL_PAI = ?1 "
                 "LIMIT 1",
                 QVariant(sqlite3_value_double(argv[0])), QVariant(), value)) {
    sqlite3_result_int(ctx, value.isValid() ? 1 : 0);
  }
}

// ---------------------------------------------------------------------------------------------
// Formatting functions

// A time of day as a fraction of a day, as hours and minutes ("HH:MI"). Seconds are dropped, as
// Oracle's 'HH24:MI' format drops them (a microsecond of slack absorbs the binary error of
// fractions such as 12:15); a value of a day or more keeps counting hours.
void ConverteNumeroEmHoras(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (IsNull(argv[0])) {
    sqlite3_result_null(ctx);
    return;
  }
  const double fraction = sqlite3_value_double(argv[0]);
  // Beyond a trillion days the hours no longer fit a whole number.
  if (!std::isfinite(fraction) || std::fabs(fraction) > 1e12) {
    sqlite3_result_error(ctx, "CONVERTE_NUMERO_EM_HORAS: valor fora do intervalo", -1);
    return;
  }
  // The absolute value is taken before rounding down, so negative times lose their seconds towards
  // zero as well. 1.25 gives 108000 seconds, then 1800 minutes, and prints as `30:00`.
  const auto seconds = static_cast<qint64>(std::floor(std::fabs(fraction) * 86400.0 + 1e-6));
  const qint64 minutes = seconds / 60;
  // The sign depends on the whole minutes: -0.25 prints `-06:00`, while a negative time of less
  // than a minute prints `00:00` without a minus.
  const QString text = QStringLiteral("%1%2:%3")
                           .arg(fraction < 0 && minutes > 0 ? QStringLiteral("-") : QString())
                           .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                           .arg(minutes % 60, 2, 10, QLatin1Char('0'));
  ResultText(ctx, text);
}

// The digits of a CPF or CNPJ (numbers lose their leading zeros, so they are padded back), put
// into the mask; anything that is not such a number is returned as it came.
template <int Digits>
void FormataDocumento(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (IsNull(argv[0])) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString input = ValueText(argv[0]).trimmed();
  QString digits;
  // Only the mask's own punctuation and blanks are skipped. The first other character ends the
  // work and returns the trimmed input.
  for (const QChar c : input) {
    if (c.isDigit()) {
      digits += c;
    } else if (c != u'.' && c != u'-' && c != u'/' && c != u' ') {
      ResultText(ctx, input);
      return;
    }
  }
  // Without digits, or with more than the mask holds, there is nothing sensible to pad.
  if (digits.isEmpty() || digits.size() > Digits) {
    ResultText(ctx, input);
    return;
  }
  // The text `1234567890` becomes `01234567890` and, with the 11-digit mask, `012.345.678-90`.
  digits = digits.rightJustified(Digits, u'0');
  if constexpr (Digits == 11) {
    ResultText(ctx,
               QStringLiteral("%1.%2.%3-%4")
                   .arg(digits.mid(0, 3), digits.mid(3, 3), digits.mid(6, 3), digits.mid(9, 2)));
  } else {
    // The 14-digit mask takes groups of 2, 3, 3, 4 and 2: `12345678000190` becomes
    // `12.345.678/0001-90`.
    ResultText(ctx, QStringLiteral("%1.%2.%3/%4-%5")
                        .arg(digits.mid(0, 2), digits.mid(2, 3), digits.mid(5, 3), digits.mid(8, 4),
                             digits.mid(12, 2)));
  }
}

// ---------------------------------------------------------------------------------------------
// Sequences

void NextVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // The name is trimmed and put in upper case before the search, so the rows of ERPDB_SEQUENCIA
  // are found only by names stored that way.
  const QString name = IsNull(argv[0]) ? QString() : ValueText(argv[0]).trimmed().toUpper();
  QVariant value;
  // Raising and reading the counter are one statement, so no other writer can come between them.
  // With a last value of 41 and an increment of 1, it stores 42 and returns 42. The step belongs
  // to the surrounding transaction and is undone with it.
  if (!QueryValue(ctx,
                  "UPDATE ERPDB_SEQUENCIA SET ULTIMO_VALOR = ULTIMO_VALOR + INCREMENTO "
                  "WHERE NOME = ?1 RETURNING ULTIMO_VALOR",
                  name, QVariant(), value)) {
    return;
  }
  // No row came back, so the update matched no sequence.
  if (!value.isValid()) {
    ResultError(ctx, QStringLiteral("ORA-02289: a sequência %1 não existe").arg(name));
    return;
  }
  ResultVariant(ctx, value);
}

// ---------------------------------------------------------------------------------------------
// Registration

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

// The session becomes the function's user data. A `destroy` given here is run by SQLite when the
// function is replaced or the connection closes, so no more than one registration may carry it for
// the same session.
void Register(sqlite3* db, const char* name, int args, int flags, SqlFunction fn,
              EmbeddedSession* session, void (*destroy)(void*) = nullptr) {
  if (sqlite3_create_function_v2(db, name, args, SQLITE_UTF8 | flags, session, fn, nullptr, nullptr,
                                 destroy) != SQLITE_OK) {
    throw ServiceError(std::string("Não foi possível registrar a função ") + name + ": " +
                       sqlite3_errmsg(db));
  }
}

// May run again on the same handle: AcquireSession then reports an existing session, ORA_USER is
// left alone, and the other functions are registered anew with the same pointer.
EmbeddedSession* RegisterFunctions(sqlite3* db) {
  try {
    RegisterOracleFunctions(db);
  } catch (const std::runtime_error& e) {
    // Callers of this class then have a single exception type to handle.
    throw ServiceError(e.what());
  }
  bool created = false;
  EmbeddedSession* session = AcquireSession(db, created);
  if (created) {
    // ORA_USER owns the session: SQLite frees it with the handle. It is registered once per
    // handle, since registering it again would free the session still in use.
    Register(db, "ORA_USER", 0, SQLITE_INNOCUOUS, OraUser, session, ReleaseSession);
  }
  // Deterministic is promised only for functions whose result depends on nothing but their
  // arguments. Those that read the session or a table must not carry it, since SQLite may reuse an
  // earlier result.
  constexpr int kPure = SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  Register(db, "VORTA_PKG_VORTA_GET_EMPRESA", 0, SQLITE_INNOCUOUS, GetEmpresa, session);
  Register(db, "VORTA_PKG_VORTA_GET_NO_INSERT", 0, 0, GetNoRight<0>, session);
  Register(db, "VORTA_PKG_VORTA_GET_NO_UPDATE", 0, 0, GetNoRight<1>, session);
  Register(db, "VORTA_PKG_VORTA_GET_NO_DELETE", 0, 0, GetNoRight<2>, session);
  Register(db, "VORTA_PERMISSAO_EMPRESA", 1, 0, PermissaoEmpresa, session);
  Register(db, "VORTA_CONVERTE_NUMERO_EM_HORAS", 1, kPure, ConverteNumeroEmHoras, session);
  Register(db, "VORTA_FORMATA_CPF", 1, kPure, FormataDocumento<11>, session);
  Register(db, "VORTA_FORMATA_CNPJ", 1, kPure, FormataDocumento<14>, session);
  Register(db, "VORTA_FIS_PKG_CONTA_CONTABIL_POSSUI_FILHOS", 1, 0, PossuiFilhos, session);
  // NEXTVAL writes, so SQLITE_DIRECTONLY keeps it out of triggers, views and other schema
  // expressions; only SQL run directly can call it.
  Register(db, "NEXTVAL", 1, SQLITE_DIRECTONLY, NextVal, session);
  return session;
}

// ---------------------------------------------------------------------------------------------
// Procedures of the anonymous blocks

struct Call {
  // One procedure call with its evaluated arguments. All of it is borrowed from RunBlock and valid
  // only while the call lasts, so a handler must not keep it.
  sqlite3* db;
  EmbeddedSession& session;
  const QString& name;
  const std::vector<QVariant>& args;
};

// Handlers call this before they touch `args`, since the indexes they use are not checked again.
void ExpectArguments(const Call& call, std::size_t count) {
  if (call.args.size() != count) {
    throw ServiceError(
        Utf8(QStringLiteral("PLS-00306: número ou tipos de argumentos incorretos na chamada de %1")
                 .arg(call.name)));
  }
}

// Fifteen significant digits print a job number held as a double in full, 1234567 as `1234567`.
QString JobText(const QVariant& job) {
  return job.typeId() == QMetaType::Double ? QString::number(job.toDouble(), 'g', 15)
                                           : job.toString();
}

// The arguments are, in order, the job number, its next date, its interval and the text to run.
void CreateJob(const Call& call) {
  ExpectArguments(call, 4);
  const QVariant& job = call.args[0];
  if (job.isNull() || !job.isValid()) {
    throw ServiceError("ORA-06550: o número do job não pode ser nulo.");
  }
  {
    // Looking first gives an error that names the job. The inner scope ends the life of this
    // statement before the insert starts.
    Stmt exists(call.db, QStringLiteral("SELECT 1 FROM DBA_JOBS WHERE JOB = ?1"));
    exists.Bind(1, job);
    if (exists.Step()) {
      throw ServiceError(
          Utf8(QStringLiteral("ORA-00001: o job %1 já existe na fila de jobs.").arg(JobText(job))));
    }
  }
  // ?2 fills the three user columns with the session's user, and a null next date becomes the
  // current time.
  Stmt insert(
      call.db,
      QStringLiteral("INSERT INTO DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, "
                     "INTERVAL, WHAT, BROKEN, FAILURES, TOTAL_TIME) VALUES (?1, ?2, ?2, ?2, "
                     "COALESCE(?3, SYSDATE()), ?4, ?5, 'N', 0, 0)"));
  insert.Bind(1, job);
  insert.Bind(2, call.session.user);
  insert.Bind(3, call.args[1]);
  insert.Bind(4, call.args[2]);
  insert.Bind(5, call.args[3]);
  insert.Run();
}

void DropJob(const Call& call) {
  ExpectArguments(call, 1);
  Stmt remove(call.db, QStringLiteral("DELETE FROM DBA_JOBS WHERE JOB = ?1"));
  remove.Bind(1, call.args[0]);
  remove.Run();
  // The count is that of the last completed change, so it must be read right after Run. A null job
  // number equals no row and ends here as well.
  if (sqlite3_changes(call.db) == 0) {
    throw ServiceError(Utf8(QStringLiteral("ORA-23421: o job %1 não é um job da fila de jobs.")
                                .arg(JobText(call.args[0]))));
  }
}

// The work of these routines belongs to other areas of the ERP; the embedded database records
// the call, so that it can be seen (and tested) that the module asked for it.
void RecordCall(const Call& call, std::size_t count) {
  // `count` may be at most 4, the number of argument columns. A routine with fewer leaves the
  // remaining parameters unbound, which SQLite stores as NULL.
  ExpectArguments(call, count);
  Stmt insert(call.db,
              QStringLiteral("INSERT INTO ERPDB_CHAMADA_ROTINA (ROTINA, USUARIO, CODIGO_EMPRESA, "
                             "DATA_CHAMADA, ARGUMENTO_1, ARGUMENTO_2, ARGUMENTO_3, ARGUMENTO_4) "
                             "VALUES (?1, ?2, ?3, SYSDATE(), ?4, ?5, ?6, ?7)"));
  insert.Bind(1, call.name);
  insert.Bind(2, call.session.user);
  insert.Bind(3, call.session.company);
  for (std::size_t i = 0; i < count; ++i) {
    const QVariant& v = call.args[i];
    // Argument 0 goes to ?4, after the routine, the user and the company. Doubles are stored as
    // text, so 12.5 is recorded as `12.5`.
    insert.Bind(static_cast<int>(4 + i), v.typeId() == QMetaType::Double
                                             ? QVariant(QString::number(v.toDouble(), 'g', 15))
                                             : v);
  }
  insert.Run();
}

}  // namespace

// Accepts whole numbers from 0 to the largest signed 32-bit integer, so a later cast to an integer
// is exact; 12.5, -1 and NaN are refused.
bool IsCompanyCode(double value) {
  return std::isfinite(value) && value >= 0 && value <= 2147483647.0 && value == std::floor(value);
}

// Takes ASCII digits only, with blanks allowed around them: ` 12 ` gives 12, while `+12`, `12.0`
// and an empty text are refused. `*code` is written only on success.
bool ParseCompanyCode(const QString& text, qint64* code) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  qint64 n = 0;
  for (const QChar c : t) {
    if (c < u'0' || c > u'9') return false;
    n = n * 10 + (c.unicode() - u'0');
    if (n > 2147483647) return false;  // stops before any overflow, however many digits follow
  }
  *code = n;
  return true;
}

namespace {

// Names are compared exactly and in upper case, which RunBlock sees to. A procedure added here
// also needs its entry in kBlockProcedures, or the parser refuses it before it gets this far.
void CallProcedure(const Call& call) {
  const QString& n = call.name;
  if (n == u"VORTA.PKG_VORTA.SET_EMPRESA") {
    ExpectArguments(call, 1);
    const QVariant& v = call.args[0];
    // Null is a valid argument and clears the company, so that GET_EMPRESA returns NULL again.
    if (v.isNull()) {
      call.session.company = v;
    } else {
      // A text is read as strictly as everywhere else a company code is written.
      qint64 code = 0;
      bool ok = false;
      if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        ok = ParseCompanyCode(v.toString(), &code);
      } else {
        const double d = v.toDouble(&ok);
        ok = ok && IsCompanyCode(d);
        // The cast waits for the range check, because converting a double that does not fit is
        // undefined.
        code = ok ? static_cast<qint64>(d) : 0;
      }
      // Refused before the session is touched, so a bad code leaves the previous company in place.
      if (!ok) throw ServiceError("SET_EMPRESA: código de empresa inválido");
      call.session.company = QVariant(code);
    }
  } else if (n == u"VORTA.SET_NLS_PARAMETERS") {
    // Language, number and date settings are fixed by the embedded database; nothing to set.
    ExpectArguments(call, 0);
  } else if (n == u"VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO" ||
             n == u"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO") {
    CreateJob(call);
  } else if (n == u"VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO" ||
             n == u"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO") {
    DropJob(call);
  } else if (n == u"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE") {
    // The number passed to RecordCall is how many arguments the routine takes; another count is an
    // error.
    RecordCall(call, 3);
  } else if (n == u"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO") {
    RecordCall(call, 2);
  } else if (n == u"VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO") {
    RecordCall(call, 4);
  } else {
    throw ServiceError(
        Utf8(QStringLiteral("PLS-00201: o identificador '%1' deve ser declarado").arg(n)));
  }
}

// Lets SQLite compute an argument by selecting it, so it may use functions and the block's named
// parameters. A result without a row becomes an invalid variant.
QVariant Evaluate(sqlite3* db, const QString& expression, const ParameterReader& parameters) {
  Stmt select(db, QStringLiteral("SELECT ") + expression);
  select.BindNamed(parameters);
  return select.Step() ? select.Column(0) : QVariant();
}

}  // namespace

void EmbeddedServices::Install(sqlite3* db, const QString& user, const QString& password) {
  EmbeddedSession* session = RegisterFunctions(db);
  // The previous user and company are cleared before the login is checked, so a refused login on a
  // reused connection does not leave the earlier user in the session. The new user is set only
  // once CheckLogin has returned.
  session->user.clear();
  session->company = QVariant();
  CheckLogin(db, user, password);
  session->user = NormalizeLogin(user);
}

// Registers the same functions but takes the user as given, without a password. The company starts
// unset here too.
void EmbeddedServices::InstallWithoutLogin(sqlite3* db, const QString& user) {
  EmbeddedSession* session = RegisterFunctions(db);
  session->user = NormalizeLogin(user);
  session->company = QVariant();
}

// Returns the rows changed by the block's DML statements together: an update of 3 rows and a
// delete of 2 give 5. Rows written by procedure steps are not added.
int EmbeddedServices::RunBlock(sqlite3* db, const Translation& block,
                               const ParameterReader& parameters) {
  EmbeddedSession* session = FindSession(db);
  if (session == nullptr) {
    throw ServiceError("Os serviços do banco de dados não foram instalados nesta conexão.");
  }
  // A block succeeds or fails as a whole, as an Oracle call does. Outside a transaction it is a
  // transaction of its own that takes the write lock when it begins, so that two writers queue
  // for the lock instead of one failing when it would upgrade a read lock.
  const bool own = sqlite3_get_autocommit(db) != 0;
  // Inside an open transaction a savepoint takes its place, so a failing block undoes its own
  // database changes and leaves the caller's earlier ones.
  Exec(db, own ? "BEGIN IMMEDIATE" : "SAVEPOINT ERPDB_BLOCK");
  int changed = 0;
  try {
    for (const BlockStep& step : block.steps) {
      if (step.kind == BlockStep::Kind::Statement) {
        if (step.sql.trimmed().isEmpty()) continue;
        Stmt statement(db, step.sql);
        statement.BindNamed(parameters);
        statement.Run();
        // The statement's own rows; rows its triggers write (the change log) are not counted.
        changed += sqlite3_changes(db);
        continue;
      }
      // Arguments are evaluated just before their own call and not up front, so they see what
      // earlier steps did, such as a company set by SET_EMPRESA.
      std::vector<QVariant> args;
      args.reserve(static_cast<std::size_t>(step.arguments.size()));
      for (const QString& argument : step.arguments) {
        args.push_back(Evaluate(db, argument, parameters));
      }
      const QString name = step.procedure.toUpper();
      CallProcedure(Call{db, *session, name, args});
    }
    // Ending the transaction is inside the try, so a commit that fails is rolled back as well.
    Exec(db, own ? "COMMIT" : "RELEASE ERPDB_BLOCK");
  } catch (...) {
    // The result is ignored on purpose, so that trouble while undoing does not replace the
    // original exception. ROLLBACK TO undoes the changes but keeps the savepoint open, hence the
    // RELEASE after it.
    sqlite3_exec(db, own ? "ROLLBACK" : "ROLLBACK TO ERPDB_BLOCK; RELEASE ERPDB_BLOCK", nullptr,
                 nullptr, nullptr);
    throw;
  }
  return changed;
}

}  // namespace erp::sql
