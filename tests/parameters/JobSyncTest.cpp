// The scheduled jobs kept in step with the parameter rows, the Safe Trace release and the storing
// of the row, driven as the user drives them: the real browse screen opens the real editor on a
// company of a fresh demo database and Grava saves. Checked: what the job queue and the other
// companies' rows hold after each save, and that a save failing at any statement leaves the
// database as it was.

#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <utility>
#include <vector>

#include "parameters/record/U_ParametrosVendaJobs.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "tests/parameters/NovaLinhaAceitavel.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Value;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;
using Valores = std::vector<std::pair<const char*, Value>>;

enum class Resultado { Gravou, Recusou, Falhou };

class JobSyncTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  // Alter on the company, the values set in the editor, Grava. Gravou: the editor closed; Falhou:
  // the save ended in an error box (kept in `erro`); Recusou: a check refused it.
  Resultado Grava(int empresa, const Valores& valores) {
    screen->btnLocalizaClick();
    Resultado r = Resultado::Recusou;
    Altera(empresa, [&](Editor& e) {
      for (const auto& [coluna, valor] : valores) Define(e, QString::fromLatin1(coluna), valor);
      r = Pressiona(e);
    });
    return r;
  }
  Resultado Pressiona(Editor& e) {
    const std::size_t antes = messages.Shown().size();
    e.B_Grava->click();
    if (!e.isVisible()) return Resultado::Gravou;
    if (messages.Shown().size() > antes && messages.Shown().back().kind == MessageKind::Error) {
      erro = messages.Shown().back().text;
      return Resultado::Falhou;
    }
    return Resultado::Recusou;
  }
  Resultado GravaCancelamento(int empresa, bool ativo, const char* hora) {
    return Grava(empresa,
                 {{"CANCELAR_AUT_PEDIDOS", ativo ? 1 : 0}, {"DESC_HR_EXECUCAO_CANCEL_PED", hora}});
  }

  QString Valor(const QString& sql) {
    auto cursor = Db().OpenCursor(sql);
    std::vector<Value> linha;
    return cursor->Next(linha) ? linha[0].AsString() : QStringLiteral("<sem linha>");
  }
  QString Gravado(int empresa, const char* coluna) {
    return TelaParametros::Gravado(empresa, QString::fromLatin1(coluna));
  }
  // "JOB INTERVAL" of every job in the queue.
  QStringList Jobs() {
    auto cursor =
        Db().OpenCursor(QStringLiteral("SELECT JOB, INTERVAL FROM DBA_JOBS ORDER BY JOB"));
    QStringList jobs;
    std::vector<Value> linha;
    while (cursor->Next(linha))
      jobs << linha[0].AsString() + QLatin1Char(' ') + linha[1].AsString();
    return jobs;
  }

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

// The five kinds whose one job is shared by every company that uses it, all at one time.
struct TipoCompartilhado {
  const char* nome;
  const char* flag;
  const char* texto;   // the time as the editor edits it
  const char* hora;    // the stored time
  const char* numero;  // the job's number
  QString rotina;      // what the job runs; empty: the body does not set the company
  QString pergunta;    // the end of the question when another company runs it at another time
  Valores extras;      // what the kind needs besides its flag and time
};

QString Corpo(const TipoCompartilhado& t, int empresa) {
  if (t.rotina.isEmpty()) {
    return QStringLiteral(
        " begin      VORTA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;  "
        "           ");
  }
  return QStringLiteral(" begin      vorta.pkg_vorta.Set_Empresa(%1 ) ;  ").arg(empresa) +
         t.rotina + QStringLiteral("    COMMIT;       ") + QStringLiteral(" end;             ");
}

const QString kDeseja = QStringLiteral("  , deseja realmente alterar o horário do JOB?");

const std::vector<TipoCompartilhado>& TiposCompartilhados() {
  static const std::vector<TipoCompartilhado> tipos = {
      {"cancelamento de pedidos",
       "CANCELAR_AUT_PEDIDOS",
       "DESC_HR_EXECUCAO_CANCEL_PED",
       "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
       "NUMERO_JOB_CANCEL_PEDIDO",
       {},
       QStringLiteral("  , desejá realmente alterar o horário do JOB?"),
       {}},
      {"pontualidade",
       "ATIVA_POLITICA_PONTUALIDADE",
       "DESC_HR_EXECUCAO_PONTUALIDADE",
       "HR_EXECUCAO_JOB_PONTUALIDADE",
       "NUMERO_JOB_PONTUALIDADE",
       QStringLiteral("    vorta_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; "),
       kDeseja,
       {}},
      {"inatividade",
       "PROCESSA_BLOQUEIO_INATIVIDADE",
       "DESC_HR_EXECUCAO_INATIVIDADE",
       "HORA_BLOQUEIO_INATIVIDADE",
       "NUMERO_JOB_INATIVIDADE",
       QStringLiteral("    vorta_fin.pkg_cliente.bloqueio_inatividade; "),
       kDeseja,
       {{"QUANTIDADE_DIAS_DESBLOQUEADO", 30}, {"ULTIMA_COMPRA_REALIZADA", 90}}},
      {"inadimplência",
       "PROCESSA_BLOQUEIO_AUTOMATICO",
       "DESC_HR_EXECUCAO_INADIMPLE",
       "HORA_BLOQUEIO_INADIMPLENCIA",
       "NUMERO_JOB_INADIMPLENCIA",
       QStringLiteral("VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;"),
       kDeseja,
       {{"ROTINA_BLOQUEIO_INADIMPLENCIA", Value()}}},
      {"maior acúmulo",
       "PROCESSA_MAIOR_ACUMULO",
       "DESC_HR_EXECUCAO_MAC",
       "HR_EXECUCAO_MAIOR_ACUMULO",
       "NUMERO_JOB_MAIOR_ACUMULO",
       QStringLiteral("    VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, "
                      "SYSDATE-1, SYSDATE-1); "),
       kDeseja,
       {}},
  };
  return tipos;
}

// The life of each shared job: created by the first company; renewed at the new time when the
// only company using it changes its time; adopted by a second company at the same time; a time
// change by one of two companies asks, renews the job and gives both rows its time and number;
// released only when the last company turns the kind off.
TEST_F(JobSyncTest, EachSharedJobFollowsTheCompaniesThatUseIt) {
  for (const TipoCompartilhado& t : TiposCompartilhados()) {
    SCOPED_TRACE(t.nome);
    messages.Clear();
    const auto grava = [&](int empresa, bool ativo, const char* hora) {
      Valores v = t.extras;
      v.emplace_back(t.flag, ativo ? 1 : 0);
      v.emplace_back(t.texto, hora);
      return Grava(empresa, v);
    };
    const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));

    ASSERT_EQ(grava(1, true, "06:00"), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(Jobs().size(), 1);
    const QString primeiro = Jobs()[0].section(' ', 0, 0);
    EXPECT_EQ(Jobs()[0], primeiro + " trunc(SYSDATE) + 1 +  0.25");
    EXPECT_EQ(Gravado(1, t.numero), primeiro);
    EXPECT_EQ(Valor(QStringLiteral("SELECT WHAT FROM DBA_JOBS")), Corpo(t, 1));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NEXT_DATE FROM DBA_JOBS")), amanha + " 06:00:00");

    // Alone on the job, a new time renews it.
    ASSERT_EQ(grava(1, true, "07:00"), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(Jobs().size(), 1);
    EXPECT_TRUE(Jobs()[0].endsWith(" trunc(SYSDATE) + 1 +  0.291666666666667"))
        << Jobs()[0].toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT NEXT_DATE FROM DBA_JOBS")), amanha + " 07:00:00");
    EXPECT_EQ(Gravado(1, t.numero), Jobs()[0].section(' ', 0, 0));
    EXPECT_NEAR(Gravado(1, t.hora).toDouble(), 7 / 24.0, 1e-9);

    // A second company at the same time adopts the job: no question, no new job.
    ASSERT_EQ(grava(2, true, "07:00"), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(Jobs().size(), 1);
    EXPECT_EQ(Gravado(2, t.numero), Jobs()[0].section(' ', 0, 0));

    // Another time asks first; No leaves everything as it was.
    const QString antes = database.Dump();
    messages.Answers({Answer::No});
    EXPECT_EQ(grava(2, true, "08:00"), Resultado::Recusou);
    EXPECT_EQ(messages.Texts(MessageKind::Question),
              std::vector<QString>{"Atenção! Já existe um outro JOB cadastrado no horário: 07:00" +
                                   t.pergunta});
    EXPECT_EQ(database.Dump(), antes);

    // Yes: one job, at the new time, and both rows hold its number and time.
    messages.Answers({Answer::Yes});
    ASSERT_EQ(grava(2, true, "08:00"), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(Jobs().size(), 1);
    EXPECT_TRUE(Jobs()[0].endsWith(" trunc(SYSDATE) + 1 +  0.333333333333333"))
        << Jobs()[0].toStdString();
    for (int empresa : {1, 2}) {
      EXPECT_EQ(Gravado(empresa, t.numero), Jobs()[0].section(' ', 0, 0)) << empresa;
      EXPECT_NEAR(Gravado(empresa, t.hora).toDouble(), 8 / 24.0, 1e-9) << empresa;
    }

    // Off in one company: the job stays for the other. Off in the last: it is released.
    ASSERT_EQ(grava(1, false, "08:00"), Resultado::Gravou) << erro.toStdString();
    EXPECT_EQ(Jobs().size(), 1);
    EXPECT_EQ(Gravado(1, t.numero), "");
    ASSERT_EQ(grava(2, false, "08:00"), Resultado::Gravou) << erro.toStdString();
    EXPECT_TRUE(Jobs().isEmpty());
    EXPECT_EQ(Gravado(2, t.numero), "");
    EXPECT_EQ(messages.Texts(MessageKind::Warning), std::vector<QString>{});
  }
}

// Two companies share a kind's job, but the job is gone from the queue (dropped outside the
// program): the next save makes it anew, and every company that uses the kind gets its number,
// not only the company saved.
TEST_F(JobSyncTest, AJobMadeAnewIsGivenToEveryCompanyThatUsesIt) {
  for (const TipoCompartilhado& t : TiposCompartilhados()) {
    SCOPED_TRACE(t.nome);
    messages.Clear();
    const auto grava = [&](int empresa) {
      Valores v = t.extras;
      v.emplace_back(t.flag, 1);
      v.emplace_back(t.texto, "06:00");
      return Grava(empresa, v);
    };
    ASSERT_EQ(grava(1), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(grava(2), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(Jobs().size(), 1);
    // The rows name job 777, which the queue does not hold.
    Db().Execute(QStringLiteral("DELETE FROM DBA_JOBS"));
    Db().Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 = 777 WHERE %1 IS NOT NULL")
                     .arg(QString::fromLatin1(t.numero)));

    ASSERT_EQ(grava(1), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(Jobs().size(), 1);
    const QString novo = Jobs()[0].section(' ', 0, 0);
    EXPECT_NE(novo, QStringLiteral("777"));
    EXPECT_EQ(Gravado(1, t.numero), novo);
    EXPECT_EQ(Gravado(2, t.numero), novo);
    EXPECT_EQ(messages.Texts(MessageKind::Question), std::vector<QString>{});

    for (int empresa : {1, 2}) {
      Valores v = t.extras;
      v.emplace_back(t.flag, 0);
      ASSERT_EQ(Grava(empresa, v), Resultado::Gravou) << erro.toStdString();
    }
    ASSERT_TRUE(Jobs().isEmpty());
  }
}

// A company the user may not open (on the shared server the login cannot even read its row) still
// follows the jobs it shares: a new time reaches it with the job's new number, the job stays while
// it uses it, and its Safe Trace clients stay active while it integrates.
TEST_F(JobSyncTest, ACompanyTheUserMayNotOpenStillFollowsTheJobsItShares) {
  const auto permite3 = [&](bool sim) {
    Db().Execute(sim ? QStringLiteral("INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                                      "SELECT USER, 3 FROM DUAL")
                     : QStringLiteral("DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = USER AND "
                                      "CODIGO_EMPRESA = 3"));
  };
  const QString ativos =
      QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1");
  ASSERT_EQ(Valor(ativos), "2");
  Db().Execute(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1 WHERE CODIGO_EMPRESA = 3"));
  permite3(false);
  ASSERT_EQ(Grava(1, {}), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Valor(ativos), "2");
  permite3(true);
  Db().Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0"));

  for (const TipoCompartilhado& t : TiposCompartilhados()) {
    SCOPED_TRACE(t.nome);
    messages.Clear();
    const auto grava = [&](int empresa, bool ativo, const char* hora) {
      Valores v = t.extras;
      v.emplace_back(t.flag, ativo ? 1 : 0);
      v.emplace_back(t.texto, hora);
      return Grava(empresa, v);
    };
    ASSERT_EQ(grava(3, true, "06:00"), Resultado::Gravou) << erro.toStdString();
    permite3(false);

    messages.Answers({Answer::Yes});
    ASSERT_EQ(grava(1, true, "07:00"), Resultado::Gravou) << erro.toStdString();
    ASSERT_EQ(Jobs().size(), 1);
    const QString novo = Jobs()[0].section(' ', 0, 0);
    EXPECT_TRUE(Jobs()[0].endsWith(" trunc(SYSDATE) + 1 +  0.291666666666667"))
        << Jobs()[0].toStdString();
    EXPECT_EQ(messages.Texts(MessageKind::Question),
              std::vector<QString>{"Atenção! Já existe um outro JOB cadastrado no horário: 06:00" +
                                   t.pergunta});
    // Off in the company saved: the job stays for company 3.
    ASSERT_EQ(grava(1, false, "07:00"), Resultado::Gravou) << erro.toStdString();
    EXPECT_EQ(Jobs().size(), 1);

    permite3(true);
    EXPECT_EQ(Gravado(3, t.numero), novo);
    EXPECT_NEAR(Gravado(3, t.hora).toDouble(), 7 / 24.0, 1e-9);
    ASSERT_EQ(grava(3, false, "07:00"), Resultado::Gravou) << erro.toStdString();
    ASSERT_TRUE(Jobs().isEmpty());
  }
}

// The title notification always runs as job 200001, shared by every company that notifies.
TEST_F(JobSyncTest, TheNotificationJobIs200001) {
  const auto notifica = [this](int empresa, bool ativo, const char* hora) {
    return Grava(empresa, {{"NOTIFICAR_TITULO_VENCENDO", ativo ? 1 : 0},
                           {"ID_AUTO_TEXTO", 1},
                           {"DESC_HORA_NOTIF_LEMBRETE_TIT", hora}});
  };
  ASSERT_EQ(notifica(1, true, "07:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"200001 trunc(SYSDATE) + 1 +  0.291666666666667"});
  EXPECT_EQ(Valor("SELECT WHAT FROM DBA_JOBS WHERE JOB = 200001"),
            " begin      VORTA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        "
            "end;             ");

  // Alone, a new time renews the job at it.
  ASSERT_EQ(notifica(1, true, "07:30"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"200001 trunc(SYSDATE) + 1 +  0.3125"});

  // Another company at another time: both rows take the time and the job runs at it.
  ASSERT_EQ(notifica(2, true, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"200001 trunc(SYSDATE) + 1 +  0.333333333333333"});
  EXPECT_NEAR(Gravado(1, "HORA_NOTIFICACAO_LEMBRETE_TIT").toDouble(), 8 / 24.0, 1e-9);

  ASSERT_EQ(notifica(1, false, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs().size(), 1);
  ASSERT_EQ(notifica(2, false, "08:00"), Resultado::Gravou) << erro.toStdString();
  EXPECT_TRUE(Jobs().isEmpty());
}

// The save's list marks the steps that may store or touch a job: with every job kind switched on,
// the other steps only read (the row is checked as it would be saved, nothing is written), while
// the marked ones do write, so the mark is what tells them apart.
TEST_F(JobSyncTest, OnlyTheStepsMarkedJobsWriteOrTouchAJob) {
  using erp::parameters::EfeitoDoPasso;
  Valores v = {{"NOTIFICAR_TITULO_VENCENDO", 1},
               {"ID_AUTO_TEXTO", 1},
               {"DESC_HORA_NOTIF_LEMBRETE_TIT", "07:00"},
               {"PROCESSA_MAIOR_EXPOSICAO", 1},
               {"DESC_HR_EXECUCAO_MEC", "02:00"}};
  for (const TipoCompartilhado& t : TiposCompartilhados()) {
    v.insert(v.end(), t.extras.begin(), t.extras.end());
    v.emplace_back(t.flag, 1);
    v.emplace_back(t.texto, "06:00");
  }
  const QStringList jobsAntes = Jobs();
  const auto escrita = [](const QString& sql) {
    const QString s = sql.trimmed();
    return !s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) &&
           !s.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive);
  };
  Altera(1, [&](Editor& e) {
    for (const auto& [coluna, valor] : v) Define(e, QString::fromLatin1(coluna), valor);
    const erp::parameters::RegistroEmGravacao r(*e.MainTable, e, nullptr);
    erp::db::ScopedTransaction transacao(Db());
    for (EfeitoDoPasso efeito : {EfeitoDoPasso::Linha, EfeitoDoPasso::Jobs}) {
      QStringList escritas;
      Db().OnStatement = [&](const QString& sql, const erp::db::ParamList&) {
        if (escrita(sql)) escritas << sql;
      };
      for (const erp::parameters::PassoDaGravacao& passo : erp::parameters::PassosDaGravacao()) {
        if (passo.efeito == efeito) passo.executa(r);
      }
      Db().OnStatement = nullptr;
      if (efeito == EfeitoDoPasso::Linha) {
        EXPECT_EQ(escritas, QStringList{});
        EXPECT_EQ(Jobs(), jobsAntes);
      } else {
        EXPECT_FALSE(escritas.isEmpty());
        EXPECT_NE(Jobs(), jobsAntes);
      }
    }
    transacao.Rollback();
    e.MainTable->Cancel();
  });
  EXPECT_EQ(Jobs(), jobsAntes);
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
  ASSERT_EQ(
      Grava(2, {{"PROCESSA_BLOQUEIO_AUTOMATICO", 1},
                {"DESC_HR_EXECUCAO_INADIMPLE", "05:30"},
                {"ROTINA_BLOQUEIO_INADIMPLENCIA", "VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"}}),
      Resultado::Gravou)
      << erro.toStdString();
  EXPECT_EQ(Valor("SELECT WHAT FROM DBA_JOBS"),
            " begin      vorta.pkg_vorta.Set_Empresa(2 ) ;  "
            "VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;    COMMIT;        end;             ");
  EXPECT_EQ(Gravado(2, "NUMERO_JOB_INADIMPLENCIA"), "1");
}

// The largest-exposure job belongs to one company: every save with the flag on drops and creates
// it again under the same number; turning the flag off releases it.
TEST_F(JobSyncTest, TheLargestExposureJobIsRenewedOnEverySave) {
  QString proxima;
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    Define(e, QStringLiteral("PROCESSA_MAIOR_EXPOSICAO"), 1);
    Define(e, QStringLiteral("DESC_HR_EXECUCAO_MEC"), QStringLiteral("02:00"));
    ASSERT_EQ(Pressiona(e), Resultado::Gravou) << erro.toStdString();
    proxima = Linha().FieldByName(QStringLiteral("DESC_PROXIMA_EXEC_MEC")).AsString();
  });
  EXPECT_EQ(Jobs(), QStringList{"1 trunc(SYSDATE) + 1 +  0.0833333333333333"});
  EXPECT_EQ(Valor("SELECT WHAT FROM DBA_JOBS"),
            " begin         vorta.set_nls_parameters;     vorta.pkg_vorta.Set_Empresa(1 ) ;  "
            "    vorta_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1);     "
            "COMMIT;  end;      ");
  EXPECT_EQ(proxima, QDate::currentDate().addDays(1).toString("dd/MM/yyyy") + " 02:00:00");

  ASSERT_EQ(Grava(1, {{"DESC_HR_EXECUCAO_MEC", "03:00"}}), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Jobs(), QStringList{"1 trunc(SYSDATE) + 1 +  0.125"});

  ASSERT_EQ(Grava(1, {{"PROCESSA_MAIOR_EXPOSICAO", 0}}), Resultado::Gravou) << erro.toStdString();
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
  ASSERT_EQ(Grava(1, {{"HOST_SAFE_TRACE", "host"}}), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Valor(ativos), "2");
  EXPECT_EQ(Gravado(1, "HOST_SAFE_TRACE"), "");

  Db().Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 0"));
  ASSERT_EQ(Grava(1, {}), Resultado::Gravou) << erro.toStdString();
  EXPECT_EQ(Valor(ativos), "0");
}

// A company that integrates saves when its settings are complete and the editor's list of active
// clients is not empty.
TEST_F(JobSyncTest, AnIntegratingCompanyNeedsItsSettingsAndClients) {
  bool lista = false;
  Altera(1, [&](Editor& e) { lista = e.Consulta(QStringLiteral("Q_ClientesSafeTrace")); });
  if (!lista) {
    GTEST_SKIP() << "waiting for the integration tab's list Q_ClientesSafeTrace on the editor";
  }
  Valores v = {{"INTEGRA_SAFE_TRACE", 1}, {"ID_AUTO_TEXTO_SAFE_TRACE", 7}};
  for (const char* c : {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE",
                        "SENHA_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE"}) {
    v.emplace_back(c, "x");
  }
  EXPECT_EQ(Grava(1, v), Resultado::Gravou) << erro.toStdString();
  EXPECT_TRUE(messages.Shown().empty());
}

// A save that renews a shared job, propagates its time and writes the DANFE text, failing at each
// of its statements in turn, retried in the same editor: every time, the database is exactly as
// before; then the save goes through.
TEST_F(JobSyncTest, ASaveFailingAtAnyStatementLeavesNothingBehind) {
  ASSERT_EQ(GravaCancelamento(2, true, "06:00"), Resultado::Gravou) << erro.toStdString();
  Db().Execute(QStringLiteral("UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1"));
  screen->btnLocalizaClick();
  const QString antes = database.Dump();
  int falhas = 0;
  Altera(1, [&](Editor& e) {
    for (const auto& [coluna, valor] : Valores{{"CANCELAR_AUT_PEDIDOS", 1},
                                               {"DESC_HR_EXECUCAO_CANCEL_PED", "09:30"},
                                               {"PROCESSA_MAIOR_EXPOSICAO", 1},
                                               {"DESC_HR_EXECUCAO_MEC", "02:00"}}) {
      Define(e, QString::fromLatin1(coluna), valor);
    }
    Digita(e, QStringLiteral("mmDados"), QStringLiteral("Texto novo"));
    for (int n = 1; n < 500; ++n) {
      SCOPED_TRACE(n);
      if (messages.PendingAnswers() == 0) messages.Answers({Answer::Yes});
      Db().FailStatement(n);
      const Resultado r = Pressiona(e);
      Db().FailStatement(0);
      if (r == Resultado::Gravou) break;
      ASSERT_EQ(r, Resultado::Falhou) << messages.Texts().back().toStdString();
      ASSERT_TRUE(erro.startsWith(QStringLiteral("Falha simulada"))) << erro.toStdString();
      ++falhas;
      ASSERT_EQ(database.Dump(), antes);
    }
  });
  // Every statement of the save was made to fail once, then the save went through.
  EXPECT_GT(falhas, 10);
  RecordProperty("statements_failed_in_turn", falhas);
  EXPECT_EQ(Gravado(1, "DADOS_ADICIONAIS_DANFE"), "Texto novo");
  EXPECT_NEAR(Gravado(2, "HR_EXECUCAO_JOB_CANCEL_PEDIDO").toDouble(), 9.5 / 24, 1e-9);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM VORTA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1"), "0");
}

// Another workstation in the middle of saving company 1 (its locks held) on the shared server:
// Grava waits the bounded time, then says so in Portuguese, and nothing of the save is kept; once
// the other save ends, the same Grava goes through.
TEST_F(JobSyncTest, AnotherWorkstationSavingTheCompanyIsWaitedForThenSaidInPortuguese) {
  if (!module.postgres)
    GTEST_SKIP() << "the module is on the embedded file, whose write lock serialises";
  auto outra = module.postgres->Connect();
  outra->StartTransaction();
  erp::parameters::ReservaJobs(*outra, 1);
  const QStringList jobs = Jobs();
  const QString hora = Gravado(1, "HR_EXECUCAO_JOB_CANCEL_PEDIDO");
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    Define(e, QStringLiteral("CANCELAR_AUT_PEDIDOS"), 1);
    Define(e, QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED"), QStringLiteral("09:30"));
    messages.Answers({Answer::Yes});
    const std::size_t antes = messages.Shown().size();
    ASSERT_EQ(Pressiona(e), Resultado::Falhou);
    EXPECT_EQ(messages.Shown().size(), antes + 1);  // one box, the save's error
    EXPECT_EQ(erro.toStdString(),
              "Outra estação está gravando os parâmetros da empresa 1. Aguarde o fim da gravação "
              "e tente novamente; nada foi gravado.");
    EXPECT_EQ(Jobs(), jobs);
    EXPECT_EQ(Gravado(1, "HR_EXECUCAO_JOB_CANCEL_PEDIDO"), hora);
    outra->Rollback();
    if (messages.PendingAnswers() == 0) messages.Answers({Answer::Yes});
    EXPECT_EQ(Pressiona(e), Resultado::Gravou) << erro.toStdString();
  });
  EXPECT_NEAR(Gravado(1, "HR_EXECUCAO_JOB_CANCEL_PEDIDO").toDouble(), 9.5 / 24, 1e-9);
}

// A new row for a company that already has one is refused by the database: an error of the save
// said in the screen's words (the database's text kept as details), the editor still open on the
// row as typed, nothing committed, not even the DANFE text written before the row.
TEST_F(JobSyncTest, ARowTheDatabaseRefusesFailsTheSave) {
  const QString antes = database.Dump();
  Resultado r = Resultado::Gravou;
  bool aberto = false;
  bool emEdicao = false;
  Novo([&](Editor& e) {
    erp::test::AjustaLinhaNova(*e.MainTable);
    Define(e, QStringLiteral("CODIGO_EMPRESA"), 1);
    Digita(e, QStringLiteral("mmDados"), QStringLiteral("Texto da nova linha"));
    r = Pressiona(e);
    aberto = e.isVisible();
    // Back in edit, still the new row (its insert rolled back with the rest).
    emEdicao = e.MainTable->IsEditing() &&
               e.MainTable->CurrentUpdateStatus() == erp::db::UpdateStatus::Inserted;
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
  });
  EXPECT_EQ(r, Resultado::Falhou);
  EXPECT_EQ(erro, QStringLiteral("Já existem parâmetros para a empresa 1."));
  // The database's own words under "Detalhes" (each database says it its way).
  EXPECT_TRUE(
      messages.Shown().back().details.contains(QLatin1String("unique"), Qt::CaseInsensitive))
      << messages.Shown().back().details.toStdString();
  EXPECT_TRUE(aberto);
  EXPECT_TRUE(emEdicao);
  EXPECT_EQ(database.Dump(), antes);
}

}  // namespace
