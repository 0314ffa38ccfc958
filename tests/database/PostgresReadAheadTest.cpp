// Reads sent ahead on a PostgreSQL server: the reads a screen announces travel in one exchange and
// each result is handed to the first read of the same text with the same values, once; a write on
// the connection, a transaction, another announcement or the end of the screen's action gives up
// what was kept, so nothing stale is ever served; what a read returns (rows, columns, errors) is
// the same with and without the announcement. A transaction's BEGIN travels with its first
// statement. And the editor's show: its reads arrive in a few exchanges, every one it announces is
// read. Skipped without a server (ERP_TEST_POSTGRES).

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "tests/support/PostgresTestServer.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::AnnouncedRead;
using erp::db::Connection;
using erp::db::DatabaseError;
using erp::db::ParamList;
using erp::db::Value;
using erp::testing::PostgresTestServer;

ParamList With(const char* name, const Value& value) {
  ParamList p;
  p.Set(QString::fromLatin1(name), value);
  return p;
}

// Every row of a read, and its columns, as the screen's data sets receive them.
struct Result {
  std::vector<erp::db::ColumnDesc> columns;
  std::vector<std::vector<Value>> rows;
  QString error;  // the read's refusal, when it was refused
};

Result Read(Connection& c, const QString& sql, const ParamList& p = {}) {
  Result r;
  try {
    auto cursor = c.OpenCursor(sql, p);
    r.columns = cursor->Columns();
    std::vector<Value> row;
    while (cursor->Next(row)) r.rows.push_back(row);
  } catch (const DatabaseError& e) {
    r.error = e.Message();
  }
  return r;
}

QString Text(Connection& c, int n) {
  const Result r =
      Read(c, QStringLiteral("SELECT T FROM ERP_ADIANTE WHERE N = :N"), With("N", Value(n)));
  return r.rows.empty() ? QStringLiteral("<sem linha>") : r.rows[0][0].AsString();
}

class PostgresReadAhead : public ::testing::Test {
 protected:
  void SetUp() override {
    if (PostgresTestServer::Address().isEmpty()) {
      GTEST_SKIP() << "ERP_TEST_POSTGRES not set: no PostgreSQL server for this run";
    }
    server_ = std::make_unique<PostgresTestServer>();
    ASSERT_TRUE(server_->AdminExec(
        server_->Server().database,
        QStringLiteral("CREATE TABLE ERP_ADIANTE (N INTEGER, T VARCHAR(20), D TIMESTAMP(0), "
                       "V NUMERIC(15, 4), B BYTEA); INSERT INTO ERP_ADIANTE (N, T) VALUES (1, "
                       "'um'), (2, 'dois'); GRANT SELECT, INSERT, UPDATE ON ERP_ADIANTE TO \"%1\"")
            .arg(server_->User().toUpper())));
    c_ = server_->Connect();
  }

  std::unique_ptr<PostgresTestServer> server_;
  std::unique_ptr<Connection> c_;
};

const QString kPorNumero = QStringLiteral("SELECT T FROM ERP_ADIANTE WHERE N = :N");

// The screens' module on the server for one test, and back as it was afterwards.
class ModuleOnTheServer {
 public:
  ModuleOnTheServer() : before_(qgetenv("ERP_TEST_MODULE_ON_POSTGRES")) {
    qputenv("ERP_TEST_MODULE_ON_POSTGRES", "1");
  }
  ~ModuleOnTheServer() { qputenv("ERP_TEST_MODULE_ON_POSTGRES", before_); }
  ModuleOnTheServer(const ModuleOnTheServer&) = delete;
  ModuleOnTheServer& operator=(const ModuleOnTheServer&) = delete;

 private:
  QByteArray before_;
};

// A kept result is taken by the first read of its text and values only, and costs no exchange;
// the same read again, or with other values, goes to the server.
TEST_F(PostgresReadAhead, AResultKeptIsReadOnceAndOnlyWithItsValues) {
  Connection& c = *c_;
  c.ResetStatementCount();
  c.ReadAhead({{kPorNumero, With("N", Value(1))},
               {kPorNumero, With("N", Value(2))},
               {QStringLiteral("SELECT COUNT(*) FROM ERP_ADIANTE"), {}}});
  EXPECT_EQ(c.RoundTripCount(), 1);
  // Another workstation changes the row meanwhile: the first read takes what was sent ahead
  // (read together with the others), the second asks the server.
  auto other = server_->Connect();
  other->Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'outro' WHERE N = 1"));
  EXPECT_EQ(Text(c, 1).toStdString(), "um");
  EXPECT_EQ(c.RoundTripCount(), 1);
  EXPECT_EQ(Text(c, 1).toStdString(), "outro");
  EXPECT_EQ(c.RoundTripCount(), 2);
  // A value bound as another kind that the server receives alike is the same read.
  const Result two = Read(c, kPorNumero, With("N", Value(QStringLiteral("2"))));
  ASSERT_EQ(two.rows.size(), 1u);
  EXPECT_EQ(two.rows[0][0].AsString().toStdString(), "dois");
  EXPECT_EQ(c.ReadAheadServedCount(), 2);
  EXPECT_EQ(c.RoundTripCount(), 2);
  // A value not announced goes to the server.
  EXPECT_EQ(Text(c, 3).toStdString(), "<sem linha>");
  EXPECT_EQ(c.RoundTripCount(), 3);
  c.DiscardReadAhead();
  EXPECT_EQ(c.ReadAheadDiscardedCount(), 1);  // the count was never read
}

// Whatever writes on the connection, starts or ends a transaction, announces other reads or ends
// the screen's action gives up what was kept: the read that follows asks the server and sees the
// change.
TEST_F(PostgresReadAhead, AResultKeptIsNeverServedAfterAWrite) {
  Connection& c = *c_;
  struct Case {
    const char* what;
    std::function<void()> between;  // runs between the announcement and the read
    const char* seen;               // what the read sees afterwards
    bool inTransaction;             // the read runs inside a transaction the case left open
  };
  const Case cases[] = {
      {"an update",
       [&] { c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'a' WHERE N = 1")); }, "a",
       false},
      {"a block",
       [&] { c.Execute(QStringLiteral("BEGIN UPDATE ERP_ADIANTE SET T = 'b' WHERE N = 1; END;")); },
       "b", false},
      {"a committed transaction",
       [&] {
         c.StartTransaction();
         c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'c' WHERE N = 1"));
         c.Commit();
       },
       "c", false},
      {"a transaction's own change, read inside it",
       [&] {
         c.StartTransaction();
         c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'd' WHERE N = 1"));
       },
       "d", true},
      // Nothing written by this connection: the change is another workstation's, which a read
      // inside the transaction sees, and the result read before the transaction is not used.
      {"a transaction's start",
       [&] {
         server_->Connect()->Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'e' WHERE N = 1"));
         c.StartTransaction();
       },
       "e", true},
      {"another announcement",
       [&] {
         server_->Connect()->Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'f' WHERE N = 1"));
         c.ReadAhead({{kPorNumero, With("N", Value(2))}});
       },
       "f", false},
      {"the end of the screen's action",
       [&] {
         server_->Connect()->Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'g' WHERE N = 1"));
         c.DiscardReadAhead();
       },
       "g", false},
      {"a write the server refused",
       [&] {
         server_->Connect()->Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'h' WHERE N = 1"));
         EXPECT_THROW(c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET N = 1 / (N - N)")),
                      DatabaseError);
       },
       "h", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.ResetStatementCount();
    c.ReadAhead({{kPorNumero, With("N", Value(1))}});
    k.between();
    EXPECT_EQ(Text(c, 1).toStdString(), k.seen);
    EXPECT_EQ(c.ReadAheadServedCount(), 0);
    if (k.inTransaction) {
      // Nothing is sent ahead inside a transaction either.
      const int before = c.RoundTripCount();
      c.ReadAhead({{kPorNumero, With("N", Value(2))}});
      EXPECT_EQ(c.RoundTripCount(), before);
      c.Commit();
    }
  }
}

// What a read gives, rows and columns, and what a refused read says, are the same whether it was
// announced or not. A refused read in the announcement costs the reads after it nothing but
// their own exchange, and is refused in its own words when it runs.
TEST_F(PostgresReadAhead, AReadGivesTheSameWithAndWithoutTheAnnouncement) {
  ParamList row;
  row.Set(QStringLiteral("D"), Value(QDateTime(QDate(2026, 3, 1), QTime(7, 30))));
  row.Set(QStringLiteral("V"), Value(1234.5678));
  row.Set(QStringLiteral("B"), Value(QByteArray("\x00\xff'x", 4)));
  c_->Execute(QStringLiteral("UPDATE ERP_ADIANTE SET D = :D, V = :V, B = :B WHERE N = 2"), row);
  struct Case {
    const char* what;
    QString sql;
    ParamList params;
  };
  const Case reads[] = {
      {"rows of every kind",
       QStringLiteral("SELECT N, T, D, V, B FROM ERP_ADIANTE ORDER BY N"),
       {}},
      {"no row", kPorNumero, With("N", Value(9))},
      {"a null bound", kPorNumero, With("N", Value())},
      {"a refused read", QStringLiteral("SELECT 1 / (N - N) FROM ERP_ADIANTE"), {}},
      {"a text the server cannot prepare",
       QStringLiteral("SELECT NAO_EXISTE FROM ERP_ADIANTE"),
       {}},
      {"a read after the refusals", kPorNumero, With("N", Value(1))},
      {"a fixed list",
       QStringLiteral("SELECT 1 CODIGO, 'a' DESCRICAO FROM DUAL UNION ALL SELECT "
                      "2, 'b' FROM DUAL"),
       {}},
  };
  auto plain = server_->Connect();
  std::vector<AnnouncedRead> announced;
  for (const Case& k : reads) announced.push_back({k.sql, k.params});
  c_->ResetStatementCount();
  c_->ReadAhead(announced);
  for (const Case& k : reads) {
    SCOPED_TRACE(k.what);
    const Result expected = Read(*plain, k.sql, k.params);
    const Result got = Read(*c_, k.sql, k.params);
    EXPECT_EQ(got.error.toStdString(), expected.error.toStdString());
    ASSERT_EQ(got.columns.size(), expected.columns.size());
    for (std::size_t i = 0; i < got.columns.size(); ++i) {
      EXPECT_EQ(got.columns[i].name, expected.columns[i].name);
      EXPECT_EQ(got.columns[i].type, expected.columns[i].type);
      EXPECT_EQ(got.columns[i].size, expected.columns[i].size);
    }
    EXPECT_EQ(got.rows, expected.rows);
  }
  // Those before the first refusal were kept; the server skipped the rest, which ran on their own.
  EXPECT_EQ(c_->ReadAheadServedCount(), 3);
  EXPECT_EQ(c_->RoundTripCount(), 1 + 4);
  // The refused text is not kept prepared: it is refused again, by the server.
  EXPECT_FALSE(Read(*c_, reads[4].sql).error.isEmpty());
}

// BEGIN goes in the exchange of the transaction's first statement: a transaction that sends
// nothing costs nothing; what it writes is undone by its rollback; a first statement that fails
// leaves the transaction to be rolled back; a cursor opened first in a transaction and closed
// early is read to its end instead of stopped (a stop would fail the transaction).
TEST_F(PostgresReadAhead, ATransactionsBeginTravelsWithItsFirstStatement) {
  Connection& c = *c_;
  struct Case {
    const char* what;
    std::function<void()> inside;  // inside the transaction
    bool commit;
    int exchanges;  // of the whole transaction
    const char* textOf1;
  };
  const Case cases[] = {
      {"nothing sent, committed", [] {}, true, 0, "um"},
      {"nothing sent, rolled back", [] {}, false, 0, "um"},
      {"a change rolled back",
       [&] { c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'x' WHERE N = 1")); }, false, 2,
       "um"},
      {"a change committed",
       [&] { c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'y' WHERE N = 1")); }, true, 2,
       "y"},
      {"a first statement refused",
       [&] {
         EXPECT_THROW(c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET N = 1 / (N - N)")),
                      DatabaseError);
         EXPECT_THROW(c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'z' WHERE N = 1")),
                      DatabaseError);
       },
       false, 3, "y"},
      {"a long cursor closed early, then a change",
       [&] {
         {
           auto cursor =
               c.OpenCursor(QStringLiteral("SELECT generate_series(1, 200000) FROM DUAL"));
           std::vector<Value> first;
           ASSERT_TRUE(cursor->Next(first));
         }
         c.Execute(QStringLiteral("UPDATE ERP_ADIANTE SET T = 'w' WHERE N = 1"));
       },
       true, 3, "w"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.ResetStatementCount();
    c.StartTransaction();
    k.inside();
    if (k.commit) {
      c.Commit();
    } else {
      c.Rollback();
    }
    EXPECT_EQ(c.RoundTripCount(), k.exchanges);
    EXPECT_EQ(Text(c, 1).toStdString(), k.textOf1);
  }
}

// The editor shown on the server: the user's rights are read before the show, the show's
// independent reads arrive in one exchange, and the two settings of the ERP that its tabs read
// one by one take one each. The show takes every read it announced (a read announced and not
// run would be work for nothing; one run and not announced, an exchange more).
TEST(PostgresEditorShow, ItsReadsArriveInFewExchangesAndEveryOneAnnouncedIsRead) {
  ERP_REQUIRE_POSTGRES();
  constexpr int kWhatTheShowNeeds = 4;
  ModuleOnTheServer onServer;
  erp::test::TelaParametros t(1);
  ASSERT_TRUE(t.module.postgres);
  Connection& c = t.Db();
  for (int company : {1, 2, 1}) {
    SCOPED_TRACE(company);
    c.ResetStatementCount();
    int exchanges = -1, statements = -1, served = -1, discarded = -1;
    ASSERT_EQ(t.Altera(company,
                       [&](TF_ParametrosVendaDetalhe&) {
                         exchanges = c.RoundTripCount();
                         statements = c.StatementCount();
                         served = c.ReadAheadServedCount();
                         discarded = c.ReadAheadDiscardedCount();
                       }),
              1);
    EXPECT_LE(exchanges, kWhatTheShowNeeds + 2) << statements << " statements";
    EXPECT_GT(served, statements / 2);
    EXPECT_EQ(discarded, 0) << "the show announced reads it does not run";
  }
}

// The combos' lists of fixed items are read once per editor; the lists that can change while it
// is open (the companies permitted, the freight modalities its own dialog changes) at every show.
// On the file and on the server.
TEST(EditorShowReads, FixedListsAreReadOncePerEditorTheOthersAtEveryShow) {
  erp::test::TelaParametros t(1);
  ASSERT_EQ(t.Altera(1,
                     [&](TF_ParametrosVendaDetalhe& e) {
                       QStringList sent;
                       t.Db().OnStatement = [&](const QString& sql, const ParamList&) {
                         sent << sql;
                       };
                       e.FormShow();  // the row shown again (as after "Novo" in the editor)
                       t.Db().OnStatement = nullptr;
                       struct Case {
                         const char* what;
                         erp::db::Query& list;
                         bool readAgain;
                       };
                       const Case cases[] = {
                           {"routing layouts", e.Q_LayoutIntegracao, false},
                           {"monitoring kinds", e.Q_TipoMonitoramento, false},
                           {"monitoring layouts", e.Q_LayoutIntegracaoMonitoramento, false},
                           {"companies", e.Q_Empresa, true},
                           {"freight modalities", e.Q_ModalidadePadrao, true},
                       };
                       for (const Case& k : cases) {
                         SCOPED_TRACE(k.what);
                         EXPECT_EQ(sent.contains(k.list.SQLText()), k.readAgain);
                         EXPECT_TRUE(k.list.Active());
                         EXPECT_GT(k.list.RecordCount(), 0);
                       }
                     }),
            1);
}

}  // namespace
