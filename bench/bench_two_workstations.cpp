// Two workstations on one PostgreSQL server (ERP_TEST_POSTGRES, as for the tests, or
// ERP_BENCH_POSTGRES; skipped without either), each in its own thread and connection, saving at the
// same moment for a number of rounds: range(0) 0 = two companies each switching a job on (a new job
// number each), 1 = the same company renewing its job (the job in use removed, a new one made);
// range(1) 0 = the save as it was (the number read as the highest plus 1 with no lock, a taken
// number retried only on Oracle's wording), 1 = the module's save (ReservaJobs first). The counter
// is the saves that failed. Measured figures: bench/README.md.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <atomic>
#include <barrier>
#include <thread>

#include "bench/support/BenchMain.h"
#include "parameters/record/U_ParametrosVendaJobs.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "tests/support/PostgresTestServer.h"

namespace {

using erp::db::Connection;
using erp::db::ParamList;
using erp::db::Value;

constexpr int kRounds = 200;
const QString kBody =
    QStringLiteral(" begin      vorta_fin.pkg_cliente.bloqueio_inatividade;  end; ");

double Scalar(Connection& c, const QString& sql, const ParamList& p = {}) {
  auto cursor = c.OpenCursor(sql, p);
  std::vector<Value> row;
  return cursor->Next(row) && !row[0].IsNull() ? row[0].AsFloat() : 0;
}

void CreateJob(Connection& c, double job) {
  ParamList p;
  p.Set(QStringLiteral("JOB"), Value(job));
  p.Set(QStringLiteral("PROXIMA"), Value(QDateTime::currentDateTime()));
  p.Set(QStringLiteral("INTERVALO"), Value(erp::parameters::IntervaloJob(0.5)));
  p.Set(QStringLiteral("CORPO"), Value(kBody));
  c.Execute(QStringLiteral("BEGIN VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:JOB, :PROXIMA, "
                           ":INTERVALO, :CORPO); END;"),
            p);
}

// The allocation as it was: the highest plus 1, retried once when the text named Oracle's error.
double OldNewJob(Connection& c) {
  for (int attempt = 0;; ++attempt) {
    double job = Scalar(c, QStringLiteral("SELECT max(JOB) FROM DBA_JOBS")) + 1;
    if (job == erp::parameters::kJobNotificacaoTitulos) ++job;
    try {
      CreateJob(c, job);
      return job;
    } catch (const erp::db::DatabaseError& e) {
      if (attempt > 0 || !e.Message().contains(QLatin1String("ORA-00001"))) throw;
    }
  }
}

void Save(Connection& c, int company, bool renew, bool module) {
  ParamList e;
  e.Set(QStringLiteral("E"), Value(company));
  c.StartTransaction();
  try {
    if (module) erp::parameters::ReservaJobs(c, company);
    if (renew) {
      const double inUse = Scalar(
          c,
          QStringLiteral("SELECT J.JOB FROM DBA_JOBS J, VORTA_VEN.PARAMETROS P WHERE J.JOB = "
                         "P.NUMERO_JOB_INATIVIDADE AND P.CODIGO_EMPRESA = :E"),
          e);
      if (inUse != 0) {
        ParamList j;
        j.Set(QStringLiteral("JOB"), Value(inUse));
        c.Execute(QStringLiteral("BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); END;"),
                  j);
      }
    }
    const double job =
        module ? erp::parameters::CriaJobNotificacaoNovo(c, 0.5, kBody) : OldNewJob(c);
    e.Set(QStringLiteral("J"), Value(job));
    c.Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET NUMERO_JOB_INATIVIDADE = :J WHERE "
                             "CODIGO_EMPRESA = :E"),
              e);
    c.Commit();
  } catch (...) {
    c.Rollback();
    throw;
  }
}

void BM_TwoWorkstations(benchmark::State& state) {
  // The benchmarks' server serves here too.
  if (qEnvironmentVariableIsEmpty("ERP_TEST_POSTGRES") &&
      !qEnvironmentVariableIsEmpty("ERP_BENCH_POSTGRES")) {
    qputenv("ERP_TEST_POSTGRES", qgetenv("ERP_BENCH_POSTGRES"));
  }
  if (erp::testing::PostgresTestServer::Address().isEmpty()) {
    state.SkipWithError("ERP_TEST_POSTGRES not set");
    for (auto _ : state) {
    }
    return;
  }
  const bool sameCompany = state.range(0) == 1;
  const bool module = state.range(1) == 1;
  erp::testing::PostgresTestServer server;
  std::atomic<long> failures{0};
  for (auto _ : state) {
    std::barrier start(2);
    auto workstation = [&](int company) {
      auto c = server.Connect();
      for (int round = 0; round < kRounds; ++round) {
        start.arrive_and_wait();
        try {
          Save(*c, company, sameCompany, module);
        } catch (const erp::db::Error&) {
          ++failures;
        }
      }
    };
    std::thread a(workstation, 1);
    std::thread b(workstation, sameCompany ? 1 : 2);
    a.join();
    b.join();
  }
  state.counters["saves"] = 2.0 * kRounds;
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_TwoWorkstations)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"same_company", "module"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

ERP_BENCHMARK_MAIN()
