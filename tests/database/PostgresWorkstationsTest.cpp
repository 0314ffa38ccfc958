// Two workstations on one PostgreSQL server, each with its own connection: saves of different
// companies at once are both stored, and when both make a job at once each gets its own number; a
// save of the company another workstation is saving waits for it, a bounded time, then fails as
// busy, and nothing of it is written. Skipped without a server.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <set>
#include <thread>

#include "parameters/record/U_ParametrosVendaJobs.h"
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

// One workstation's save that switches a job on for its company: the module's reservation, a
// fresh job and the number kept in the company's row, all in one transaction.
double SaveWithNewJob(Connection& c, int company) {
  c.StartTransaction();
  try {
    erp::parameters::ReservaJobs(c, company);
    const double job = erp::parameters::CriaJobNotificacaoNovo(
        c, 0.5, QStringLiteral(" begin      vorta_fin.pkg_cliente.bloqueio_inatividade;  end; "));
    ParamList p;
    p.Set(QStringLiteral("job"), Value(job));
    p.Set(QStringLiteral("empresa"), Value(company));
    EXPECT_EQ(c.Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET NUMERO_JOB_INATIVIDADE = "
                                       ":job WHERE CODIGO_EMPRESA = :empresa"),
                        p),
              1);
    c.Commit();
    return job;
  } catch (...) {
    c.Rollback();
    throw;
  }
}

std::vector<double> Column(Connection& c, const QString& sql) {
  auto cursor = c.OpenCursor(sql);
  std::vector<double> values;
  std::vector<Value> row;
  while (cursor->Next(row)) values.push_back(row[0].AsFloat());
  return values;
}

TEST(PostgresWorkstations, JobsMadeAtOnceByTwoCompaniesGetDifferentNumbers) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server;
  constexpr int kRounds = 20;
  std::barrier start(2);
  std::atomic<int> failures{0};
  std::vector<double> numbers[2];
  QStringList errors[2];
  auto workstation = [&](int index) {
    auto c = server.Connect();
    for (int round = 0; round < kRounds; ++round) {
      start.arrive_and_wait();  // both saves begin together
      try {
        numbers[index].push_back(SaveWithNewJob(*c, index + 1));
      } catch (const erp::db::Error& e) {
        ++failures;
        errors[index] << e.Message();
      }
    }
  };
  std::thread a(workstation, 0);
  std::thread b(workstation, 1);
  a.join();
  b.join();
  EXPECT_EQ(failures.load(), 0) << errors[0].join(u'\n').toStdString()
                                << errors[1].join(u'\n').toStdString();
  std::set<double> distinct;
  for (const auto& list : numbers) distinct.insert(list.begin(), list.end());
  EXPECT_EQ(distinct.size(), 2u * kRounds);
  EXPECT_EQ(distinct.count(erp::parameters::kJobNotificacaoTitulos), 0u);
  // Every number handed out is a job of the queue, and each company's row holds its last one.
  auto check = server.Connect();
  const std::vector<double> queued = Column(*check, QStringLiteral("SELECT JOB FROM DBA_JOBS"));
  for (double n : distinct)
    EXPECT_NE(std::find(queued.begin(), queued.end(), n), queued.end()) << n;
  const std::vector<double> kept =
      Column(*check, QStringLiteral("SELECT NUMERO_JOB_INATIVIDADE FROM VORTA_VEN.PARAMETROS WHERE "
                                    "CODIGO_EMPRESA IN (1, 2) ORDER BY CODIGO_EMPRESA"));
  ASSERT_EQ(kept.size(), 2u);
  ASSERT_FALSE(numbers[0].empty() || numbers[1].empty());
  EXPECT_EQ(kept[0], numbers[0].back());
  EXPECT_EQ(kept[1], numbers[1].back());
}

TEST(PostgresWorkstations, TheSameCompanysSaveWaitsForTheOtherThenSeesItsJobs) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server;
  auto a = server.Connect();
  a->StartTransaction();
  erp::parameters::ReservaJobs(*a, 1);
  const double first = erp::parameters::CriaJobNotificacaoNovo(*a, 0.5, QStringLiteral("x"));
  double second = 0;
  qint64 waited = 0;
  std::thread b([&] {
    auto c = server.Connect();
    QElapsedTimer timer;
    timer.start();
    second = SaveWithNewJob(*c, 1);
    waited = timer.elapsed();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  a->Commit();
  b.join();
  EXPECT_GE(waited, 500);  // held until the first save ended, not failed
  EXPECT_GT(second, first);
}

TEST(PostgresWorkstations, TheSameCompanyHeldPastTheWaitSaysAnotherWorkstationIsSaving) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server;
  auto a = server.Connect();
  a->StartTransaction();
  erp::parameters::ReservaJobs(*a, 1);
  QString message;
  std::thread b([&] {
    auto c = server.Connect();
    c->StartTransaction();
    SetObservation(*c, 2, QStringLiteral("estação B"));  // written before the wait
    try {
      erp::parameters::ReservaJobs(*c, 1);
    } catch (const erp::db::DatabaseError& e) {
      message = e.Message();
    }
    c->Rollback();
  });
  b.join();
  a->Commit();
  EXPECT_EQ(message.toStdString(),
            "Outra estação está gravando os parâmetros da empresa 1. Aguarde o fim da gravação e "
            "tente novamente; nada foi gravado.");
  auto check = server.Connect();
  EXPECT_NE(Observation(*check, 2).toStdString(), "estação B");
}

}  // namespace
