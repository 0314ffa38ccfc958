// Two workstations on one PostgreSQL server, each with its own connection: saves of different
// companies at once are both stored; a save of the company another workstation is saving waits a
// bounded time, then fails as busy, and nothing of it is written. Skipped without a server.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "tests/support/PostgresTestServer.h"

namespace {

using erp::db::Connection;
using erp::db::ParamList;
using erp::db::Value;

void SetObservation(Connection& c, int company, const QString& text) {
  ParamList p;
  p.Set(QStringLiteral("obs"), Value(text));
  p.Set(QStringLiteral("empresa"), Value(company));
  EXPECT_EQ(c.Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :obs WHERE "
                                     "CODIGO_EMPRESA = :empresa"),
                      p),
            1);
}

QString Observation(Connection& c, int company) {
  ParamList p;
  p.Set(QStringLiteral("empresa"), Value(company));
  auto cursor = c.OpenCursor(
      QStringLiteral("SELECT OBSERVACAO FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"),
      p);
  std::vector<Value> row;
  return cursor->Next(row) ? row[0].AsString() : QString();
}

TEST(PostgresWorkstations, DifferentCompaniesSavedAtOnceAreBothStored) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server;
  auto a = server.Connect();
  auto b = server.Connect();
  a->StartTransaction();
  SetObservation(*a, 1, QStringLiteral("estação A"));
  b->StartTransaction();
  SetObservation(*b, 2, QStringLiteral("estação B"));  // not held up by A's row
  a->Commit();
  b->Commit();
  auto check = server.Connect();
  EXPECT_EQ(Observation(*check, 1).toStdString(), "estação A");
  EXPECT_EQ(Observation(*check, 2).toStdString(), "estação B");
}

TEST(PostgresWorkstations, TheSameCompanyWaitsThenFailsAsBusyLosingNothing) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server;
  auto a = server.Connect();
  auto b = server.Connect();
  a->StartTransaction();
  SetObservation(*a, 1, QStringLiteral("estação A"));
  b->StartTransaction();
  QElapsedTimer waited;
  waited.start();
  try {
    SetObservation(*b, 1, QStringLiteral("estação B"));
    ADD_FAILURE() << "the second save was not held up";
  } catch (const erp::db::DatabaseError& e) {
    EXPECT_EQ(e.Failure(), erp::db::DatabaseFailure::Busy) << e.Message().toStdString();
  }
  EXPECT_GE(waited.elapsed(), 4000);
  EXPECT_LT(waited.elapsed(), 15000);
  b->Rollback();
  a->Commit();
  auto check = server.Connect();
  EXPECT_EQ(Observation(*check, 1).toStdString(), "estação A");
  // The change log holds A's change alone.
  auto cursor = check->OpenCursor(
      QStringLiteral("SELECT COUNT(*) FROM VORTA.PARAMETRO_LOG WHERE NOME_CAMPO = 'OBSERVACAO'"));
  std::vector<Value> row;
  ASSERT_TRUE(cursor->Next(row));
  EXPECT_EQ(row[0].AsInteger(), 1);
}

}  // namespace
