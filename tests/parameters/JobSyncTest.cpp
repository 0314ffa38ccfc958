// The scheduled jobs kept in step with the parameter rows, the Safe Trace release and the storing
// of the row, on a real embedded database: what the job queue and the other companies' rows hold
// after each save, and that a save failing at any statement leaves the database as it was.

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/record/EditorAccess.h"
#include "parameters/record/U_ParametrosVendaGravacao.h"
#include "parameters/record/U_ParametrosVendaJobs.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::ui::Answer;

// An editor without controls: the checks read the row's columns and the queries given here.
class EditorSemControles : public EditorAccess {
 public:
  QWidget* Controle(const QString&) const override { return nullptr; }
  void MostraControle(const QString&) override {}
  Query* Consulta(const QString& name) override {
    return name == QLatin1String("Q_ClientesSafeTrace") ? clientesSafeTrace : nullptr;
  }
  int PlanoContasUnificado() const override { return 0; }
  void verifica_conta_contabil(double) override {}
  bool ExisteInconsistenciaNumeroTabela(bool, double) override { return false; }
  Query* clientesSafeTrace = nullptr;
};

enum class Resultado { Gravou, Recusou, Falhou };

class JobSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    erp::db::Connection& c = Db();
    mainTable = std::make_unique<Query>(&c);
    mainTable->SetSQL(erp::parameters::ParametrosVendaSql());
    mainTable->SetCachedUpdates(true);
    mainTable->SetUpdateTableName(QStringLiteral("vorta_ven.parametros"));
    mainTable->BeforePost = [this](Query& q) {
      erp::parameters::ValidaParametros(q, editor, nullptr);
    };
    mainTable->AfterPost = [this](Query& q) {
      erp::parameters::GravaDadosAdicionaisDanfe(
          q, erp::parameters::TextoDadosAdicionaisDanfe(q, &editor));
      erp::parameters::AplicaParametros(q);
    };
  }
  void TearDown() override { mainTable.reset(); }

  erp::db::Connection& Db() { return module.Db(); }

  void Abre(int empresa) {
    mainTable->Close();
    mainTable->Open();
    erp::db::SetFlagKey(*mainTable, QStringLiteral("CODIGO_EMPRESA"));
    erp::db::SetFlagField(*mainTable, erp::parameters::ParametrosVendaNeverWritten(), 0);
    ASSERT_TRUE(mainTable->Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(empresa)}));
    mainTable->Edit();
  }
  void Define(const char* coluna, const Value& valor) {
    mainTable->FieldByName(QString::fromLatin1(coluna)).SetValue(valor);
  }

  // The editor's save: one transaction around the post; a refusal or an error rolls it back.
  Resultado Grava() {
    try {
      Db().StartTransaction();
      mainTable->Post();
      Db().Commit();
      mainTable->CommitUpdates();
      return Resultado::Gravou;
    } catch (const erp::db::SilentAbort&) {
      Db().Rollback();
      return Resultado::Recusou;
    } catch (const erp::db::Error& e) {
      erro = e.Message();
      if (Db().InTransaction()) Db().Rollback();
      return Resultado::Falhou;
    }
  }

  // Opens the company's row, sets a job kind on or off with a time, and saves.
  Resultado GravaCancelamento(int empresa, bool ativo, const char* hora) {
    Abre(empresa);
    Define("CANCELAR_AUT_PEDIDOS", ativo ? 1 : 0);
    Define("DESC_HR_EXECUCAO_CANCEL_PED", hora);
    return Grava();
  }

  QString Valor(const QString& sql) {
    auto cursor = Db().OpenCursor(sql);
    std::vector<Value> linha;
    return cursor->Next(linha) ? linha[0].AsString() : QStringLiteral("<sem linha>");
  }
  QString Gravado(int empresa, const char* coluna) {
    return Valor(QStringLiteral("SELECT %1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %2")
                     .arg(QString::fromLatin1(coluna))
                     .arg(empresa));
  }
  QStringList Jobs() {
    auto cursor =
        Db().OpenCursor(QStringLiteral("SELECT JOB, INTERVAL FROM DBA_JOBS ORDER BY JOB"));
    QStringList jobs;
    std::vector<Value> linha;
    while (cursor->Next(linha))
      jobs << linha[0].AsString() + QLatin1Char(' ') + linha[1].AsString();
    return jobs;
  }

  erp::test::ConnectedModule module;
  erp::test::TempDatabase& database = module.database;
  erp::ui::ScriptedMessages messages;
  EditorSemControles editor;
  std::unique_ptr<Query> mainTable;
  QString erro;
};

TEST(JobTextTest, TimesIntervalsAndRoutineNames) {
  EXPECT_DOUBLE_EQ(erp::parameters::ConverteTextoHora("06:00"), 0.25);
  EXPECT_DOUBLE_EQ(erp::parameters::ConverteTextoHora("23:59"), 23 / 24.0 + 59 / 1440.0);
  for (const char* invalido : {"", "  :  ", "__:__", "ab:cd"}) {
    EXPECT_EQ(erp::parameters::ConverteTextoHora(invalido), 0) << invalido;
  }
  EXPECT_EQ(erp::parameters::IntervaloJob(0.25), "trunc(SYSDATE) + 1 +  0.25");
  EXPECT_EQ(erp::parameters::IntervaloJob(0.3125), "trunc(SYSDATE) + 1 +  0.3125");
  for (const char* aceita :
       {"VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA", "SCHEMA.PKG.PROC", "PROC", "A$B#C_1.X"}) {
    EXPECT_TRUE(erp::parameters::RotinaQualificada(aceita)) << aceita;
  }
  for (const char* recusa :
       {"X; DELETE FROM T", "X--", "A.B.C.D", "1ABC", "PKG.PROC(1)", "PKG .PROC", ""}) {
    EXPECT_FALSE(erp::parameters::RotinaQualificada(recusa)) << recusa;
  }
}

// Two companies sharing order cancellation: the second adopts the job; a time change asks,
// renews the one job and gives both rows the new time and number; turning the kind off in both
// releases it.
TEST_F(JobSyncTest, TwoCompaniesShareOneCancellationJob) {
  ASSERT_EQ(GravaCancelamento(1, true, "06:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"1 trunc(SYSDATE) + 1 +  0.25"});
  EXPECT_EQ(Gravado(1, "NUMERO_JOB_CANCEL_PEDIDO"), "1");
  EXPECT_EQ(Valor("SELECT WHAT FROM DBA_JOBS"),
            " begin      VORTA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;  "
            "           ");
  EXPECT_EQ(Valor("SELECT NEXT_DATE FROM DBA_JOBS"),
            QDate::currentDate().addDays(1).toString("yyyy-MM-dd") + " 06:00:00");

  // The second company, at the same time, adopts the job: no question, no new job.
  ASSERT_EQ(GravaCancelamento(2, true, "06:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(messages.Shown().size(), 0u);
  EXPECT_EQ(Jobs(), QStringList{"1 trunc(SYSDATE) + 1 +  0.25"});
  EXPECT_EQ(Gravado(2, "NUMERO_JOB_CANCEL_PEDIDO"), "1");

  // A different time asks first; No leaves everything as it was.
  const QString antes = database.Dump();
  messages.Answers({Answer::No});
  EXPECT_EQ(GravaCancelamento(1, true, "08:00"), Resultado::Recusou);
  EXPECT_EQ(messages.Texts(),
            std::vector<QString>{"Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , "
                                 "desejá realmente alterar o horário do JOB?"});
  EXPECT_EQ(database.Dump(), antes);

  // Yes: one job of the kind, at the new time, and both rows hold its number and time.
  messages.Clear();
  messages.Answers({Answer::Yes});
  ASSERT_EQ(GravaCancelamento(1, true, "08:00"), Resultado::Gravou) << erro.toStdString();
  const QStringList jobs = Jobs();
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_TRUE(jobs[0].endsWith(" trunc(SYSDATE) + 1 +  0.333333333333333"))
      << jobs[0].toStdString();
  const QString numero = jobs[0].section(' ', 0, 0);
  for (int empresa : {1, 2}) {
    EXPECT_EQ(Gravado(empresa, "NUMERO_JOB_CANCEL_PEDIDO"), numero) << empresa;
    EXPECT_NEAR(Gravado(empresa, "HR_EXECUCAO_JOB_CANCEL_PEDIDO").toDouble(), 8 / 24.0, 1e-9);
  }

  // Off in one company: the job stays for the other. Off in the last: it is released.
  messages.Clear();
  ASSERT_EQ(GravaCancelamento(1, false, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs().size(), 1);
  EXPECT_EQ(Gravado(1, "NUMERO_JOB_CANCEL_PEDIDO"), "");
  ASSERT_EQ(GravaCancelamento(2, false, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_TRUE(Jobs().isEmpty());
  EXPECT_EQ(Gravado(2, "NUMERO_JOB_CANCEL_PEDIDO"), "");
  EXPECT_TRUE(messages.Shown().empty());
}

// The title notification always runs as job 200001, shared by every company that notifies.
TEST_F(JobSyncTest, TheNotificationJobIs200001) {
  const auto notifica = [this](int empresa, bool ativo, const char* hora) {
    Abre(empresa);
    Define("NOTIFICAR_TITULO_VENCENDO", ativo ? 1 : 0);
    Define("ID_AUTO_TEXTO", 1);
    Define("DESC_HORA_NOTIF_LEMBRETE_TIT", hora);
    return Grava();
  };
  ASSERT_EQ(notifica(1, true, "07:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"200001 trunc(SYSDATE) + 1 +  0.291666666666667"});
  EXPECT_EQ(Valor("SELECT WHAT FROM DBA_JOBS WHERE JOB = 200001"),
            " begin      VORTA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        "
            "end;             ");

  // Another company at another time: both rows take the time and the job runs at it.
  ASSERT_EQ(notifica(2, true, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"200001 trunc(SYSDATE) + 1 +  0.333333333333333"});
  EXPECT_NEAR(Gravado(1, "HORA_NOTIFICACAO_LEMBRETE_TIT").toDouble(), 8 / 24.0, 1e-9);

  ASSERT_EQ(notifica(1, false, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs().size(), 1);
  ASSERT_EQ(notifica(2, false, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_TRUE(Jobs().isEmpty());
}

// New job numbers go past the notification job's number, never onto it.
TEST_F(JobSyncTest, ANewJobNeverTakes200001) {
  Db().Execute(
      QStringLiteral("BEGIN VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(200000, NULL, "
                     "'trunc(SYSDATE) + 1', 'begin null; end;'); END;"));
  ASSERT_EQ(GravaCancelamento(1, true, "06:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Gravado(1, "NUMERO_JOB_CANCEL_PEDIDO"), "200002");
  EXPECT_THROW(erp::parameters::NovoNumeroJob(Db()), erp::db::Error);  // outside a save
}

TEST_F(JobSyncTest, TheDelinquencyJobCallsTheQualifiedRoutineForTheCompany) {
  Abre(2);
  Define("PROCESSA_BLOQUEIO_AUTOMATICO", 1);
  Define("DESC_HR_EXECUCAO_INADIMPLE", "05:30");
  Define("ROTINA_BLOQUEIO_INADIMPLENCIA", "VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
  ASSERT_EQ(Grava(), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Valor("SELECT WHAT FROM DBA_JOBS"),
            " begin      vorta.pkg_vorta.Set_Empresa(2 ) ;  "
            "VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;    COMMIT;        end;             ");
  EXPECT_EQ(Gravado(2, "NUMERO_JOB_INADIMPLENCIA"), "1");
}

// The largest-exposure job belongs to one company: every save with the flag on drops and creates
// it again under the same number; turning the flag off releases it.
TEST_F(JobSyncTest, TheLargestExposureJobIsRenewedOnEverySave) {
  Abre(1);
  Define("PROCESSA_MAIOR_EXPOSICAO", 1);
  Define("DESC_HR_EXECUCAO_MEC", "02:00");
  ASSERT_EQ(Grava(), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"1 trunc(SYSDATE) + 1 +  0.0833333333333333"});
  EXPECT_EQ(Valor("SELECT WHAT FROM DBA_JOBS"),
            " begin         vorta.set_nls_parameters;     vorta.pkg_vorta.Set_Empresa(1 ) ;  "
            "    vorta_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1);     "
            "COMMIT;  end;      ");
  EXPECT_EQ(mainTable->FieldByName("DESC_PROXIMA_EXEC_MEC").AsString(),
            QDate::currentDate().addDays(1).toString("dd/MM/yyyy") + " 02:00:00");

  Abre(1);
  Define("DESC_HR_EXECUCAO_MEC", "03:00");
  ASSERT_EQ(Grava(), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"1 trunc(SYSDATE) + 1 +  0.125"});

  Abre(1);
  Define("PROCESSA_MAIOR_EXPOSICAO", 0);
  ASSERT_EQ(Grava(), Resultado::Gravou) << erro.toStdString();
  EXPECT_TRUE(Jobs().isEmpty());
  EXPECT_EQ(Gravado(1, "NUMERO_JOB_MAIOR_EXPOSICAO"), "");
  EXPECT_EQ(Gravado(1, "HR_EXECUCAO_MAIOR_EXPOSICAO"), "");
}

// With the integration off everywhere, no client stays active in it; while another company
// integrates, the clients keep their flag.
TEST_F(JobSyncTest, SafeTraceClientsAreReleasedWhenNoCompanyIntegrates) {
  const QString ativos =
      QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1");
  ASSERT_EQ(Valor(ativos), "2");
  Db().Execute(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 2"));
  Abre(1);
  Define("HOST_SAFE_TRACE", "host");
  ASSERT_EQ(Grava(), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Valor(ativos), "2");
  EXPECT_EQ(Gravado(1, "HOST_SAFE_TRACE"), "");

  Db().Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0"));
  Abre(1);
  ASSERT_EQ(Grava(), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Valor(ativos), "0");
}

TEST_F(JobSyncTest, AnIntegratingCompanyNeedsItsSettingsAndClients) {
  Query clientes(&Db());
  clientes.SetSQL(
      QStringLiteral("SELECT cl.codigo_cliente FROM vorta_fin.cliente cl WHERE "
                     "cl.ativo_safe_trace = 1"));
  clientes.Open();
  editor.clientesSafeTrace = &clientes;
  Abre(1);
  Define("INTEGRA_SAFE_TRACE", 1);
  for (const char* c : {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE",
                        "SENHA_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE"}) {
    Define(c, "x");
  }
  Define("ID_AUTO_TEXTO_SAFE_TRACE", 2);
  EXPECT_EQ(Grava(), Resultado::Gravou) << erro.toStdString();
  EXPECT_TRUE(messages.Shown().empty());
}

// A save that renews a shared job, propagates its time and writes the DANFE text, failing at each
// of its statements in turn: every time, the database is exactly as before.
TEST_F(JobSyncTest, ASaveFailingAtAnyStatementLeavesNothingBehind) {
  ASSERT_EQ(GravaCancelamento(2, true, "06:00"), Resultado::Gravou) << erro.toStdString();
  Db().Execute(QStringLiteral("UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1"));
  const QString antes = database.Dump();
  int falhas = 0;
  for (int n = 1; n < 500; ++n) {
    SCOPED_TRACE(n);
    messages.Answers({Answer::Yes});
    Abre(1);
    Define("CANCELAR_AUT_PEDIDOS", 1);
    Define("DESC_HR_EXECUCAO_CANCEL_PED", "09:30");
    Define("PROCESSA_MAIOR_EXPOSICAO", 1);
    Define("DESC_HR_EXECUCAO_MEC", "02:00");
    Define("DADOS_ADICIONAIS_DANFE", "Texto novo");
    Db().FailStatement(n);
    const Resultado r = Grava();
    Db().FailStatement(0);
    if (r == Resultado::Gravou) break;
    ASSERT_EQ(r, Resultado::Falhou);
    ++falhas;
    ASSERT_EQ(database.Dump(), antes);
  }
  // Every statement of the save was made to fail once, then the save went through.
  EXPECT_GT(falhas, 10);
  RecordProperty("statements_failed_in_turn", falhas);
  EXPECT_EQ(Gravado(1, "DADOS_ADICIONAIS_DANFE"), "Texto novo");
  EXPECT_NEAR(Gravado(2, "HR_EXECUCAO_JOB_CANCEL_PEDIDO").toDouble(), 9.5 / 24, 1e-9);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1"), "0");
}

// A row the database refuses is an error of the save: nothing is committed, not even the DANFE
// text written before the row.
TEST_F(JobSyncTest, ARowTheDatabaseRefusesFailsTheSave) {
  const QString antes = database.Dump();
  Abre(1);
  mainTable->Cancel();
  mainTable->Append();
  for (const auto& [coluna, valor] : {std::pair<const char*, Value>{"CODIGO_EMPRESA", 1},
                                      {"CODIGO_BAIXA_CANCELAMENTO_NOTA", 3},
                                      {"CODIGO_INSTRUCAO_CANCELAMENTO", 2},
                                      {"DADOS_ADICIONAIS_DANFE", "Texto da nova linha"}}) {
    Define(coluna, valor);
  }
  EXPECT_EQ(Grava(), Resultado::Falhou);
  EXPECT_TRUE(erro.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive)) << erro.toStdString();
  EXPECT_EQ(database.Dump(), antes);
}

}  // namespace
