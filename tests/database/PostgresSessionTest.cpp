// The connection's own PostgreSQL session: values travel as bound parameters and never appear in
// a statement's text (neither in what the server shows of a running statement nor in its log of a
// failed one); each distinct statement is prepared once and run again by name, one exchange with
// the server each; errors are told apart by the server's codes; the connection ended by the server
// while a statement runs is a lost connection; values keep their types both ways; and a cursor
// streams its rows, keeps them when another statement runs meanwhile, and closes early without
// harm to the transaction it was read in. Skipped without a server (ERP_TEST_POSTGRES).

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "tests/support/PostgresTestServer.h"

namespace {

using erp::db::Connection;
using erp::db::DatabaseError;
using erp::db::DatabaseFailure;
using erp::db::FieldType;
using erp::db::ParamList;
using erp::db::Value;
using erp::testing::PostgresTestServer;

const QString kLost = QStringLiteral("A conexão com o banco de dados foi perdida");

std::vector<std::vector<Value>> Rows(Connection& c, const QString& sql, const ParamList& p = {}) {
  std::vector<std::vector<Value>> rows;
  auto cursor = c.OpenCursor(sql, p);
  std::vector<Value> row;
  while (cursor->Next(row)) rows.push_back(row);
  return rows;
}

Value One(Connection& c, const QString& sql, const ParamList& p = {}) {
  const auto rows = Rows(c, sql, p);
  return rows.empty() || rows[0].empty() ? Value() : rows[0][0];
}

QString Secret() {
  return QStringLiteral("Segredo-%1").arg(QRandomGenerator::system()->generate64(), 0, 36);
}

// Waits until `ready` holds, a bounded time.
bool WaitFor(const std::function<bool()>& ready) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 20000) {
    if (ready()) return true;
    QThread::msleep(20);
  }
  return false;
}

// The text of the statement another connection of the test login is running, when it runs one
// that holds `marker`.
QString RunningStatement(Connection& watcher, const QString& marker) {
  ParamList p;
  p.Set(QStringLiteral("MARCA"), Value(QLatin1Char('%') + marker + QLatin1Char('%')));
  const Value text = One(watcher,
                         QStringLiteral("SELECT query FROM pg_stat_activity WHERE datname = "
                                        "current_database() AND pid <> pg_backend_pid() AND "
                                        "state = 'active' AND query LIKE :MARCA"),
                         p);
  return text.AsString();
}

// A statement that runs while another connection looks: what the server shows of it holds its
// parameters, not their values.
TEST(PostgresSession, ARunningStatementShowsNoValue) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto c = server.Connect();
  auto watcher = server.Connect();
  const QString secret = Secret();
  std::optional<Value> length;
  QString failed;
  std::thread running([&] {
    ParamList p;
    p.Set(QStringLiteral("SEGREDO"), Value(secret));
    try {
      length = One(*c,
                   QStringLiteral("SELECT LENGTH(:SEGREDO) /* erp-em-execucao */, "
                                  "pg_sleep(1) FROM DUAL"),
                   p);
    } catch (const DatabaseError& e) {
      failed = e.Message();
    }
  });
  QString seen;
  const bool found = WaitFor([&] {
    seen = RunningStatement(*watcher, QStringLiteral("erp-em-execucao"));
    return !seen.isEmpty();
  });
  running.join();
  ASSERT_TRUE(found) << "the statement was never seen running";
  EXPECT_FALSE(seen.contains(secret)) << seen.toStdString();
  EXPECT_TRUE(seen.contains(QLatin1String("$1"))) << seen.toStdString();
  ASSERT_TRUE(length.has_value()) << failed.toStdString();
  EXPECT_EQ(length->AsInteger(), secret.size());
}

// The server's log of a failed statement, with the statement logged as a default server logs it:
// the text is there, its values are not.
TEST(PostgresSession, AFailedStatementLogsNoValue) {
  ERP_REQUIRE_POSTGRES();
  const QString passwordFile = QString::fromLocal8Bit(qgetenv("ERPDB_ADMIN_PASSWORD_FILE"));
  const QString log = QFileInfo(passwordFile).dir().filePath(QStringLiteral("server.log"));
  if (passwordFile.isEmpty() || !QFileInfo(log).isReadable()) {
    GTEST_SKIP() << "the server's log is not at hand (a server of scripts/pg.sh, named through "
                    "ERPDB_ADMIN_PASSWORD_FILE, keeps it beside the password)";
  }
  PostgresTestServer server;
  ASSERT_TRUE(server.AdminExec(server.Server().database,
                               QStringLiteral("ALTER DATABASE %1 SET log_min_error_statement = "
                                              "'error'")
                                   .arg(server.Server().database)));
  auto c = server.Connect();
  const QString secret = Secret();
  const QString marker = QStringLiteral("erp_falha_%1").arg(QRandomGenerator::global()->generate());
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  file.seek(file.size());
  ParamList p;
  p.Set(QStringLiteral("SEGREDO"), Value(secret));
  EXPECT_THROW(c->Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :SEGREDO "
                                         "WHERE CODIGO_EMPRESA = 1 / (0 * LENGTH('%1'))")
                              .arg(marker),
                          p),
               DatabaseError);
  QByteArray written;
  // The server writes its log line before it answers; a moment more for a slow file system.
  WaitFor([&] {
    written += file.readAll();
    return written.contains(marker.toUtf8());
  });
  ASSERT_TRUE(written.contains(marker.toUtf8()))
      << "the failed statement never reached the server's log, so the check proves nothing";
  EXPECT_FALSE(written.contains(secret.toUtf8())) << written.toStdString();
}

// One exchange with the server a statement; a text is prepared on the server the first time it
// runs and reused by name after, blocks and transactions included (a transaction's BEGIN goes in
// the exchange of its first statement).
TEST(PostgresSession, EachStatementIsOneExchangeAndAPreparedTextIsReused) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  ASSERT_TRUE(server.AdminExec(server.Server().database,
                               QStringLiteral("CREATE TABLE ERP_CACHE (N INTEGER, T VARCHAR(20)); "
                                              "GRANT SELECT, INSERT, UPDATE ON ERP_CACHE TO \"%1\"")
                                   .arg(server.User().toUpper())));
  auto c = server.Connect();
  const QString select = QStringLiteral("SELECT :N + 1 FROM DUAL");
  const QString insert = QStringLiteral("INSERT INTO ERP_CACHE (N, T) VALUES (:N, :T)");
  const QString block = QStringLiteral(
      "BEGIN UPDATE ERP_CACHE SET T = :T WHERE N = :N; INSERT INTO ERP_CACHE (N) VALUES (:N); "
      "END;");
  const QString every = QStringLiteral("SELECT * FROM ERP_CACHE WHERE N = 1");
  const QString failing = QStringLiteral(
      "BEGIN INSERT INTO ERP_CACHE (N) VALUES (:N); UPDATE ERP_CACHE SET N = 1 / 0; END;");
  struct Case {
    const char* what;
    std::function<void()> run;
    int roundTrips, prepared, reused;
  };
  auto param = [](int n) {
    ParamList p;
    p.Set(QStringLiteral("N"), Value(n));
    p.Set(QStringLiteral("T"), Value(QStringLiteral("t%1").arg(n)));
    return p;
  };
  const Case cases[] = {
      {"a new query", [&] { EXPECT_EQ(One(*c, select, param(1)).AsInteger(), 2); }, 1, 1, 0},
      {"the same query, another value",
       [&] { EXPECT_EQ(One(*c, select, param(41)).AsInteger(), 42); }, 1, 0, 1},
      {"a new statement", [&] { EXPECT_EQ(c->Execute(insert, param(1)), 1); }, 1, 1, 0},
      {"the same statement", [&] { EXPECT_EQ(c->Execute(insert, param(2)), 1); }, 1, 0, 1},
      {"a new block on its own", [&] { EXPECT_EQ(c->Execute(block, param(2)), 2); }, 1, 2, 0},
      // BEGIN waits for the transaction's first statement and travels in its exchange.
      {"a transaction's start", [&] { c->StartTransaction(); }, 0, 0, 0},
      {"the block in the transaction", [&] { EXPECT_EQ(c->Execute(block, param(3)), 1); }, 1, 0, 2},
      {"a lock to the end of the transaction",
       [&] { c->LockUntilEnd(QStringLiteral("erp-cache")); }, 1, 1, 0},
      // The failed block's savepoint is rolled back in one exchange more.
      {"a failing block in the transaction",
       [&] { EXPECT_THROW(c->Execute(failing, param(9)), DatabaseError); }, 2, 1, 1},
      {"the commit", [&] { c->Commit(); }, 1, 0, 0},
      // A text the server refuses is not kept: it is prepared again, and refused again.
      {"a refused text",
       [&] { EXPECT_THROW(One(*c, "SELECT NAO_EXISTE FROM DUAL"), DatabaseError); }, 1, 0, 0},
      {"the refused text again",
       [&] { EXPECT_THROW(One(*c, "SELECT NAO_EXISTE FROM DUAL"), DatabaseError); }, 1, 0, 0},
      {"a query of every column", [&] { EXPECT_EQ(c->OpenCursor(every)->Columns().size(), 2u); }, 1,
       1, 0},
      // The server refuses the statement prepared before its table changed: it is prepared again
      // and run, in one exchange more.
      {"the same query once the table has a column more",
       [&] {
         ASSERT_TRUE(
             server.AdminExec(server.Server().database,
                              QStringLiteral("ALTER TABLE ERP_CACHE ADD COLUMN X INTEGER")));
         EXPECT_EQ(c->OpenCursor(every)->Columns().size(), 3u);
       },
       2, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c->ResetStatementCount();
    k.run();
    EXPECT_EQ(c->RoundTripCount(), k.roundTrips);
    EXPECT_EQ(c->PreparedStatementCount(), k.prepared);
    EXPECT_EQ(c->PreparedStatementReuseCount(), k.reused);
  }
  // What the transaction kept: the block's work, not the failed block's.
  EXPECT_EQ(One(*c, QStringLiteral("SELECT COUNT(*) FROM ERP_CACHE")).AsInteger(), 4);
  EXPECT_EQ(One(*c, QStringLiteral("SELECT COUNT(*) FROM ERP_CACHE WHERE N = 9")).AsInteger(), 0);
  // The server holds each kept statement once, with its parameters in place of values.
  const auto held = Rows(*c, QStringLiteral("SELECT statement FROM pg_prepared_statements WHERE "
                                            "statement LIKE 'INSERT INTO ERP_CACHE (N, T)%'"));
  ASSERT_EQ(held.size(), 1u);
  EXPECT_TRUE(held[0][0].AsString().contains(QLatin1String("VALUES ($1, $2)")))
      << held[0][0].AsString().toStdString();
  // Texts built with their values in them do not pile up on the server: beyond what the session
  // keeps, the least recently used are given back, and one given back is prepared again.
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(One(*c, QStringLiteral("SELECT %1 FROM DUAL").arg(i)).AsInteger(), i);
  }
  const QString kept = QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements");
  One(*c, kept);
  EXPECT_LE(One(*c, kept).AsInteger(), 200);
  EXPECT_EQ(One(*c, QStringLiteral("SELECT 0 FROM DUAL")).AsInteger(), 0);
}

// The kind of a refusal comes from the server's code, whatever its words say: a routine that
// raises each code with words of another kind.
TEST(PostgresSession, RefusalsAreToldApartByTheServersCode) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  ASSERT_TRUE(server.AdminExec(
      server.Server().database,
      QStringLiteral(
          "CREATE FUNCTION ERP_RECUSA(codigo TEXT, texto TEXT) RETURNS INTEGER LANGUAGE plpgsql "
          "AS $$ BEGIN RAISE EXCEPTION '%', texto USING ERRCODE = codigo; END $$; "
          "GRANT EXECUTE ON FUNCTION ERP_RECUSA(TEXT, TEXT) TO \"%1\"; "
          "CREATE TABLE ERP_CHAVE (A INTEGER, B VARCHAR(10), CONSTRAINT ERP_CHAVE_AB UNIQUE (A, "
          "B)); GRANT SELECT, INSERT ON ERP_CHAVE TO \"%1\"")
          .arg(server.User().toUpper())));
  auto c = server.Connect();
  struct Case {
    const char* code;
    const char* words;
    DatabaseFailure kind;
  };
  const Case cases[] = {
      {"23505", "the row was refused", DatabaseFailure::Duplicate},
      {"23503", "duplicate key value violates unique constraint", DatabaseFailure::ForeignKey},
      {"55P03", "violates foreign key constraint", DatabaseFailure::Busy},
      {"40P01", "division by zero", DatabaseFailure::Busy},
      {"22012", "duplicate key value violates unique constraint", DatabaseFailure::Other},
      {"P0001", "could not obtain lock on row", DatabaseFailure::Other},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    ParamList p;
    p.Set(QStringLiteral("CODIGO"), Value(QString::fromLatin1(k.code)));
    p.Set(QStringLiteral("TEXTO"), Value(QString::fromLatin1(k.words)));
    try {
      One(*c, QStringLiteral("SELECT ERP_RECUSA(:CODIGO, :TEXTO) FROM DUAL"), p);
      ADD_FAILURE() << "not refused";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.Failure(), k.kind) << e.Message().toStdString();
      EXPECT_TRUE(e.FromDatabase());
      EXPECT_TRUE(e.Message().contains(QString::fromLatin1(k.words))) << e.Message().toStdString();
    }
  }
  // A real duplicate names the table the statement writes and the key's columns.
  ParamList row;
  row.Set(QStringLiteral("A"), Value(1));
  row.Set(QStringLiteral("B"), Value(QStringLiteral("x")));
  const QString insert = QStringLiteral("INSERT INTO ERP_CHAVE (A, B) VALUES (:A, :B)");
  c->Execute(insert, row);
  try {
    c->Execute(insert, row);
    ADD_FAILURE() << "a duplicate was stored";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.Failure(), DatabaseFailure::Duplicate);
    EXPECT_EQ(e.Table().toStdString(), "ERP_CHAVE");
    EXPECT_EQ(e.Columns(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  }
  // The connection goes on after each refusal.
  EXPECT_EQ(One(*c, QStringLiteral("SELECT COUNT(*) FROM ERP_CHAVE")).AsInteger(), 1);
}

// The server ends the session while a statement of it runs or while a cursor still reads: the
// statement fails as a lost connection, in the user's words, and the next one connects again.
TEST(PostgresSession, ASessionEndedMidStatementIsALostConnection) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto watcher = server.Connect();
  auto end = [&](const QString& marker) {
    EXPECT_TRUE(WaitFor([&] { return !RunningStatement(*watcher, marker).isEmpty(); }));
    EXPECT_TRUE(server.AdminExec(
        server.Server().database,
        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = "
                       "current_database() AND query LIKE '%%1%' AND pid <> pg_backend_pid()")
            .arg(marker)));
  };
  struct Case {
    const char* what;
    bool inTransaction;
    // Runs the statement on `c` and ends its session from outside while it runs.
    std::function<void(Connection& c)> run;
  };
  const Case cases[] = {
      {"a statement", false,
       [&](Connection& c) {
         std::optional<DatabaseError> error;
         std::thread running([&] {
           try {
             c.Execute(QStringLiteral("SELECT pg_sleep(30) /* erp-fim-comando */ FROM DUAL"));
           } catch (const DatabaseError& e) {
             error = e;
           }
         });
         end(QStringLiteral("erp-fim-comando"));
         running.join();
         if (error) throw *error;
       }},
      {"a statement in a transaction", true,
       [&](Connection& c) {
         std::optional<DatabaseError> error;
         std::thread running([&] {
           try {
             One(c, QStringLiteral("SELECT pg_sleep(30) /* erp-fim-transacao */ FROM DUAL"));
           } catch (const DatabaseError& e) {
             error = e;
           }
         });
         end(QStringLiteral("erp-fim-transacao"));
         running.join();
         if (error) throw *error;
       }},
      {"a cursor still reading", false,
       [&](Connection& c) {
         auto cursor = c.OpenCursor(
             QStringLiteral("SELECT generate_series(1, 100000000) /* erp-fim-cursor */ FROM DUAL"));
         std::vector<Value> row;
         ASSERT_TRUE(cursor->Next(row));
         end(QStringLiteral("erp-fim-cursor"));
         while (cursor->Next(row)) {
         }
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = server.Connect();
    if (k.inTransaction) c->StartTransaction();
    try {
      k.run(*c);
      ADD_FAILURE() << "the statement ran to its end on an ended session";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.Failure(), DatabaseFailure::ConnectionLost) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().startsWith(kLost)) << e.Message().toStdString();
      EXPECT_FALSE(e.DatabaseText().isEmpty());
    }
    EXPECT_TRUE(c->ConnectionLost());
    if (k.inTransaction) {
      EXPECT_THROW(c->Commit(), DatabaseError);
      c->Rollback();
    }
    EXPECT_EQ(One(*c, QStringLiteral("SELECT 7 FROM DUAL")).AsInteger(), 7);
    EXPECT_FALSE(c->ConnectionLost());
  }
}

// Values keep their kind on the way in and out: numbers (whole ones stored as such in a text
// column), texts (empty ones as null), dates and times, binary data, truth values read as 1 or 0,
// nulls; a parameter named twice is one value, and a name inside a literal or a comment is none.
TEST(PostgresSession, ValuesKeepTheirKindBothWays) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  ASSERT_TRUE(server.AdminExec(
      server.Server().database,
      QStringLiteral("CREATE TABLE ERP_TIPOS (ID INTEGER, N NUMERIC(15, 4), F DOUBLE PRECISION, "
                     "T VARCHAR(12), D TIMESTAMP(0), B BYTEA, L BOOLEAN); "
                     "GRANT SELECT, INSERT ON ERP_TIPOS TO \"%1\"")
          .arg(server.User().toUpper())));
  auto c = server.Connect();
  const QDateTime when(QDate(2026, 2, 28), QTime(23, 59, 58));
  const QByteArray bytes("\x00\x01\xfe\xff 'x'\\", 9);
  struct Case {
    const char* what;
    Value n, f, t, d, b;
    const char* l;  // SQL truth value
    // As read back: numbers, the text, the time, the bytes, the truth value.
    Value readN, readF, readT, readD, readB, readL;
  };
  const Case cases[] = {
      {"whole numbers, a text", Value(12), Value(-3), Value(QStringLiteral("ação")), Value(when),
       Value(bytes), "TRUE", Value(12), Value(-3), Value(QStringLiteral("ação")), Value(when),
       Value(bytes), Value(1)},
      {"fractions, a number as text", Value(1234.5678), Value(0.1), Value(42), Value(),
       Value(QByteArray()), "FALSE", Value(1234.5678), Value(0.1), Value(QStringLiteral("42")),
       Value(), Value(QByteArray()), Value(0)},
      {"nulls, empty text", Value(), Value(), Value(QStringLiteral("")), Value(), Value(), "NULL",
       Value(), Value(), Value(), Value(), Value(), Value()},
  };
  int id = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ParamList p;
    p.Set(QStringLiteral("ID"), Value(++id));
    p.Set(QStringLiteral("N"), k.n);
    p.Set(QStringLiteral("F"), k.f);
    p.Set(QStringLiteral("T"), k.t);
    p.Set(QStringLiteral("D"), k.d);
    p.Set(QStringLiteral("B"), k.b);
    c->Execute(QStringLiteral("INSERT INTO ERP_TIPOS (ID, N, F, T, D, B, L) VALUES (:ID, :N, :F, "
                              ":T, :D, :B, %1)")
                   .arg(QString::fromLatin1(k.l)),
               p);
    ParamList key;
    key.Set(QStringLiteral("ID"), Value(id));
    auto cursor =
        c->OpenCursor(QStringLiteral("SELECT N, F, T, D, B, L FROM ERP_TIPOS WHERE ID = :ID"), key);
    std::vector<Value> row;
    ASSERT_TRUE(cursor->Next(row));
    const std::vector<Value> expected{k.readN, k.readF, k.readT, k.readD, k.readB, k.readL};
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE(cursor->Columns()[i].name.toStdString());
      EXPECT_EQ(row[i], expected[i]) << row[i].AsString().toStdString();
    }
    const auto& columns = cursor->Columns();
    EXPECT_EQ(columns[0].type, FieldType::Number);
    EXPECT_EQ(columns[2].type, FieldType::Text);
    EXPECT_EQ(columns[2].size, 12);
    EXPECT_EQ(columns[3].type, FieldType::DateTime);
    EXPECT_EQ(columns[4].type, FieldType::Blob);
    EXPECT_EQ(columns[5].type, FieldType::Number);
  }
  ParamList p;
  p.Set(QStringLiteral("x"), Value(5));
  const auto row =
      Rows(*c, QStringLiteral("SELECT 5 * :X + :x \":X\", ':X' /* :Y */ FROM DUAL -- :Z"), p);
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][0].AsInteger(), 30);
  EXPECT_EQ(row[0][1].AsString(), QStringLiteral(":X"));
}

// A cursor hands its rows out as they are asked for. Another statement run meanwhile leaves it
// its rows; closed before its end it stops the server, or, inside a transaction (where a stop
// would fail the transaction), reads the rest away: the transaction goes on.
TEST(PostgresSession, ACursorStreamsAndClosesEarlyWithoutHarm) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  ASSERT_TRUE(server.AdminExec(
      server.Server().database,
      QStringLiteral("CREATE TABLE ERP_LINHAS (N INTEGER); GRANT SELECT, INSERT ON ERP_LINHAS TO "
                     "\"%1\"")
          .arg(server.User().toUpper())));
  auto c = server.Connect();
  const QString count = QStringLiteral("SELECT COUNT(*) FROM ERP_LINHAS");

  // Another statement while the cursor is half read: every row still comes, in order.
  {
    auto cursor = c->OpenCursor(QStringLiteral("SELECT generate_series(1, 5000) FROM DUAL"));
    std::vector<Value> row;
    for (int i = 1; i <= 10; ++i) {
      ASSERT_TRUE(cursor->Next(row));
      EXPECT_EQ(row[0].AsInteger(), i);
    }
    EXPECT_EQ(One(*c, count).AsInteger(), 0);
    int next = 11;
    while (cursor->Next(row)) EXPECT_EQ(row[0].AsInteger(), next++);
    EXPECT_EQ(next, 5001);
  }

  struct Case {
    const char* what;
    bool inTransaction;
    int rows;
    int exchanges;  // of opening, reading one row and closing
  };
  const Case cases[] = {
      // The whole of a short result has arrived with its first row: nothing to stop.
      {"a short result", false, 3, 1},
      // The server is asked to stop: one exchange more.
      {"a long result", false, 100000000, 2},
      // No stop inside a transaction: the rest is read and dropped.
      {"a long result in a transaction", true, 200000, 1},
  };
  int inserted = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (k.inTransaction) c->StartTransaction();
    ParamList n;
    n.Set(QStringLiteral("N"), Value(++inserted));
    c->Execute(QStringLiteral("INSERT INTO ERP_LINHAS (N) VALUES (:N)"), n);
    c->ResetStatementCount();
    {
      ParamList last;
      last.Set(QStringLiteral("ULTIMO"), Value(k.rows));
      auto cursor =
          c->OpenCursor(QStringLiteral("SELECT generate_series(1, :ULTIMO) FROM DUAL"), last);
      std::vector<Value> row;
      ASSERT_TRUE(cursor->Next(row));
      EXPECT_EQ(row[0].AsInteger(), 1);
    }
    EXPECT_EQ(c->RoundTripCount(), k.exchanges);
    // The connection answers the next statement, inside the transaction too.
    n.Set(QStringLiteral("N"), Value(++inserted));
    c->Execute(QStringLiteral("INSERT INTO ERP_LINHAS (N) VALUES (:N)"), n);
    if (k.inTransaction) c->Commit();
    EXPECT_EQ(One(*c, count).AsInteger(), inserted);
  }
}

}  // namespace
