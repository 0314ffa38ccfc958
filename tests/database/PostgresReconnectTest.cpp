// A connection the server ends (a restart, an administrator's command) is reported in the user's
// words, the failed action leaves nothing behind, and the next statement connects again with the
// session prepared as the module prepares it (the current company).

#include <gtest/gtest.h>

#include "globals/Global_Library.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/ui/DatabaseMessages.h"
#include "tests/support/ConnectedModule.h"
#include "tests/support/PostgresTestServer.h"

namespace {

using erp::db::DatabaseError;
using erp::db::DatabaseFailure;

const QString kLost = QStringLiteral("A conexão com o banco de dados foi perdida");

// The module's connection (Global_Library's, with its preparation) to a database of its own.
class PostgresReconnect : public ::testing::Test {
 protected:
  void SetUp() override {
    ERP_REQUIRE_POSTGRES();
    qputenv("ERP_VENDAS_ROLE_PASSWORD", erp::test::kTestRolePassword);
    server = std::make_unique<erp::testing::PostgresTestServer>();
    ASSERT_TRUE(server->AdminExec(server->Server().database,
                                  QStringLiteral("CREATE TABLE ERP_RECONEXAO (N INTEGER); "
                                                 "GRANT SELECT, INSERT ON ERP_RECONEXAO TO \"%1\"")
                                      .arg(server->User().toUpper())));
    library = std::make_unique<TGlobal_Library>();
    erp::db::Connection& c = Db();
    c.SetDriverName(QStringLiteral("QPSQL"));
    c.SetHostName(server->Server().host);
    c.SetPort(server->Server().port);
    c.SetDatabaseName(server->Server().database);
    c.SetUserName(server->User());
    c.SetPassword(server->Password());
    c.SetParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("3"));
    c.Open();
  }
  void TearDown() override { library.reset(); }

  erp::db::Connection& Db() { return library->DBXConnection; }

  // Ends every session of the test's database, as a server restart would.
  void EndSessions() {
    ASSERT_TRUE(server->AdminExec(
        QStringLiteral("postgres"),
        QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                       "WHERE datname = '%1' AND pid <> pg_backend_pid()")
            .arg(server->Server().database)));
  }

  erp::db::Value Scalar(const QString& sql) {
    auto cursor = Db().OpenCursor(sql);
    std::vector<erp::db::Value> row;
    return cursor->Next(row) ? row[0] : erp::db::Value();
  }

  // The statement fails as a lost connection, in the user's words.
  template <typename Run>
  void ExpectLost(Run&& run) {
    try {
      run();
      ADD_FAILURE() << "the statement ran on an ended connection";
    } catch (const DatabaseError& e) {
      EXPECT_EQ(e.Failure(), DatabaseFailure::ConnectionLost) << e.Message().toStdString();
      EXPECT_TRUE(e.Message().startsWith(kLost)) << e.Message().toStdString();
      EXPECT_EQ(erp::ui::DatabaseErrorText(e), e.Message());
      details = erp::ui::DatabaseErrorDetails(e);
    }
  }

  std::unique_ptr<erp::testing::PostgresTestServer> server;
  std::unique_ptr<TGlobal_Library> library;
  QString details;  // of the last lost connection, for support
};

const QString kCompany = QStringLiteral("SELECT VORTA.PKG_VORTA.GET_EMPRESA FROM DUAL");
const QString kCount = QStringLiteral("SELECT COUNT(*) FROM ERP_RECONEXAO");

TEST_F(PostgresReconnect, AnEndedSessionIsReportedThenTheNextStatementReconnects) {
  ASSERT_EQ(Scalar(kCompany).AsInteger(), 3);
  // The session's company is changed after connecting; the preparation sets it from the settings.
  erp::db::ParamList p;
  p.Set(QStringLiteral("e"), 5);
  Db().Execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:e); END;"), p);
  EndSessions();
  ExpectLost([&] { Scalar(kCompany); });
  // The driver's text stays for support, out of the message itself.
  EXPECT_FALSE(details.trimmed().isEmpty());
  EXPECT_FALSE(details.startsWith(kLost)) << details.toStdString();
  EXPECT_TRUE(Db().ConnectionLost());
  EXPECT_EQ(Scalar(kCompany).AsInteger(), 3);
  EXPECT_FALSE(Db().ConnectionLost());
  EXPECT_EQ(Scalar(kCount).AsInteger(), 0);
}

TEST_F(PostgresReconnect, ASaveCutShortLeavesNothingAndTheNextSaveIsStored) {
  bool undone = false;
  const QString insert = QStringLiteral("INSERT INTO ERP_RECONEXAO (N) VALUES (1)");
  Db().StartTransaction();
  Db().OnRollback(this, [&] { undone = true; });
  Db().Execute(insert);
  EndSessions();
  ExpectLost([&] { Db().Execute(insert); });
  // Still inside the ended transaction nothing runs, not even on a new connection.
  ExpectLost([&] { Db().Commit(); });
  EXPECT_NO_THROW(Db().Rollback());
  EXPECT_TRUE(undone);
  EXPECT_EQ(Scalar(kCount).AsInteger(), 0);
  Db().StartTransaction();
  Db().Execute(insert);
  Db().Commit();
  EXPECT_EQ(Scalar(kCount).AsInteger(), 1);
}

TEST_F(PostgresReconnect, AReconnectThatFailsSaysWhyAndTheNextActionTriesAgain) {
  EndSessions();
  ExpectLost([&] { Scalar(kCount); });
  // The server refuses the login while it is away (here: a password changed meanwhile).
  Db().SetPassword(QStringLiteral("not-the-password"));
  try {
    Scalar(kCount);
    ADD_FAILURE() << "connected with a wrong password";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(e.Failure(), DatabaseFailure::ConnectionLost);
    EXPECT_TRUE(e.Message().startsWith(kLost + QStringLiteral(" e não pôde ser refeita: ")))
        << e.Message().toStdString();
  }
  Db().SetPassword(server->Password());
  EXPECT_EQ(Scalar(kCount).AsInteger(), 0);
  EXPECT_EQ(Scalar(kCompany).AsInteger(), 3);
}

}  // namespace
