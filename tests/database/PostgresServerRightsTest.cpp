// What a login may do on the server with its own tools: a plain connection as psql makes one,
// sending the server's own SQL, not the module's. The login sees and changes only the rows of its
// permitted companies (the parameter row, its lists, the change log) and only with its rights; the
// change log and the job queue are written by the trigger and the routines alone; what the save
// does across companies is done by the server's routines for a company the login may store.
// Skipped without a server (ERP_TEST_POSTGRES).

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "database/PostgresDatabase.h"
#include "tests/support/PostgresTestServer.h"

namespace {

using erp::testing::PostgresTestServer;

// A connection of the server's client library with no preparation of the module's: no company,
// no role, nothing but the login.
class PlainSession {
 public:
  PlainSession(const PostgresTestServer& server, const QString& user, const QString& password,
               const QString& name)
      : name_(name) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    db.setHostName(server.Server().host);
    db.setPort(server.Server().port);
    db.setDatabaseName(server.Server().database);
    db.setUserName(user);
    db.setPassword(password);
    opened_ = db.open();
  }
  ~PlainSession() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  PlainSession(const PlainSession&) = delete;
  PlainSession& operator=(const PlainSession&) = delete;

  bool Opened() const { return opened_; }
  // Runs the statement outside any prepared form (as psql sends it): the rows it changed, or -1
  // and the server's error code (SQLSTATE) and text.
  int Exec(const QString& sql, QString* code = nullptr, QString* error = nullptr) {
    QSqlQuery q(QSqlDatabase::database(name_, false));
    if (!q.exec(sql)) {
      if (code) *code = q.lastError().nativeErrorCode();
      if (error) *error = q.lastError().databaseText();
      return -1;
    }
    return q.isSelect() ? q.size() : q.numRowsAffected();
  }
  QVariant One(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(name_, false));
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
  }

 private:
  QString name_;
  bool opened_ = false;
};

// A second login of the test's database, dropped with its rights before the database is.
class ExtraLogin {
 public:
  ExtraLogin(const PostgresTestServer& server, const QString& user, const QString& password)
      : server_(server), user_(user.toUpper()) {
    erp::database::SetPostgresPassword(server.Server(), user_, password);
  }
  ~ExtraLogin() {
    server_.AdminExec(server_.Server().database,
                      QStringLiteral("DROP OWNED BY \"%1\"; DROP ROLE \"%1\"").arg(user_));
  }
  ExtraLogin(const ExtraLogin&) = delete;
  ExtraLogin& operator=(const ExtraLogin&) = delete;

 private:
  const PostgresTestServer& server_;
  QString user_;
};

TEST(PostgresServerRights, APlainLoginIsRefusedWhatTheModuleWouldNotDoForIt) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  const QString db = server.Server().database;
  const QString plain = server.User().toUpper();
  const QString readOnly = plain + QStringLiteral("_RO");
  const QString readOnlyPassword = QStringLiteral("Pg-so-leitura-1");
  ExtraLogin extra(server, readOnly, readOnlyPassword);
  // Both logins may work with companies 1 and 2 only; the second one may not change rows.
  ASSERT_TRUE(server.AdminExec(
      db,
      QStringLiteral("DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO IN ('%1', '%2') AND "
                     "CODIGO_EMPRESA NOT IN (1, 2);"
                     "UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = '%2';"
                     "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 7, "
                     "SENHA_SAFE_TRACE = 'Segredo-da-3' WHERE CODIGO_EMPRESA = 3;"
                     "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 8 "
                     "WHERE CODIGO_EMPRESA = 1;"
                     "INSERT INTO DBA_JOBS (JOB, LOG_USER, PRIV_USER, SCHEMA_USER, NEXT_DATE, "
                     "INTERVAL, WHAT, BROKEN, FAILURES, TOTAL_TIME) VALUES (990010, 'ADMIN', "
                     "'ADMIN', 'ADMIN', LOCALTIMESTAMP, 'SYSDATE + 1', 'BEGIN NULL; END;', 'N', "
                     "0, 0)")
          .arg(plain, readOnly)));
  const auto adminValue = [&](const QString& sql) {
    QString out;
    const QString connection = QStringLiteral("erp-rights-check");
    {
      QSqlDatabase a = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
      a.setHostName(server.Server().host);
      a.setPort(server.Server().port);
      a.setDatabaseName(db);
      a.setUserName(server.Server().adminUser);
      a.setPassword(server.Server().adminPassword);
      if (a.open()) {
        QSqlQuery q(a);
        if (q.exec(sql) && q.next()) out = q.value(0).toString();
      }
      a.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return out;
  };
  const QString logRows = adminValue(QStringLiteral("SELECT COUNT(*) FROM VORTA.PARAMETRO_LOG"));

  PlainSession login(server, plain, server.Password(), QStringLiteral("erp-plain"));
  PlainSession reader(server, readOnly, readOnlyPassword, QStringLiteral("erp-plain-ro"));
  ASSERT_TRUE(login.Opened());
  ASSERT_TRUE(reader.Opened());

  // Refused: an error of the server, or no row reached (row-level security hides the row).
  enum class Refusal { Error, NoRow };
  struct Attempt {
    const char* what;
    PlainSession* session;
    const char* sql;
    Refusal refusal;
  };
  const Attempt attempts[] = {
      {"read the row of a company not permitted", &login,
       "SELECT codigo_empresa FROM vorta_ven.parametros WHERE codigo_empresa = 3", Refusal::NoRow},
      {"read the integration password of a company not permitted", &login,
       "SELECT senha_safe_trace FROM vorta_ven.parametros WHERE senha_safe_trace IS NOT NULL",
       Refusal::NoRow},
      {"change the row of a company not permitted", &login,
       "UPDATE vorta_ven.parametros SET percentual_limite_troca = 99 WHERE codigo_empresa = 3",
       Refusal::NoRow},
      {"remove the row of a company not permitted", &login,
       "DELETE FROM vorta_ven.parametros WHERE codigo_empresa = 3", Refusal::NoRow},
      {"read the change log of a company not permitted", &login,
       "SELECT 1 FROM vorta.parametro_log WHERE chave_tabela = 'CODIGO_EMPRESA: 3'",
       Refusal::NoRow},
      {"give a shared job's time to others while saving a company not permitted", &login,
       "SELECT erpdb_job_propaga_horario('ATIVA_POLITICA_PONTUALIDADE', 3, 0.25, NULL)",
       Refusal::Error},
      {"read which companies use a job while saving a company not permitted", &login,
       "SELECT * FROM erpdb_job_outra_empresa('ATIVA_POLITICA_PONTUALIDADE', 3)", Refusal::Error},
      {"remove a job the parameter rows do not keep", &login,
       "SELECT vorta.pkg_notificacao__drop_job_notificacao(990010)", Refusal::Error},
      {"move a permitted row to a company not permitted", &login,
       "UPDATE vorta_ven.parametros_estacao_expedicao SET codigo_empresa = 3 "
       "WHERE codigo_empresa = 1",
       Refusal::Error},
      {"delete a list row of a company not permitted", &login,
       "DELETE FROM vorta_ven.permissao_analise_credito WHERE codigo_empresa = 3", Refusal::NoRow},
      {"add a list row to a company not permitted", &login,
       "INSERT INTO vorta_ven.permissao_cancelar_romaneio (id_permissao_cancelar_romaneio, "
       "codigo_empresa, usuario) VALUES (990001, 3, 'X')",
       Refusal::Error},
      {"forge a change-log row", &login,
       "INSERT INTO vorta.parametro_log (usuario, data_alteracao, nome_tabela, nome_campo, "
       "chave_tabela, valor_atual) VALUES ('ADMIN', LOCALTIMESTAMP, 'VORTA_VEN.PARAMETROS', "
       "'PERCENTUAL_LIMITE_TROCA', 'CODIGO_EMPRESA: 1', '1')",
       Refusal::Error},
      {"erase the change log", &login, "DELETE FROM vorta.parametro_log", Refusal::Error},
      {"rewrite the change log", &login, "UPDATE vorta.parametro_log SET usuario = 'ADMIN'",
       Refusal::Error},
      {"queue a job of its own making", &login,
       "INSERT INTO dba_jobs (job, log_user, priv_user, schema_user, next_date, interval, what, "
       "broken, failures, total_time) VALUES (990001, 'ADMIN', 'ADMIN', 'ADMIN', LOCALTIMESTAMP, "
       "'SYSDATE + 1', 'BEGIN NULL; END;', 'N', 0, 0)",
       Refusal::Error},
      {"change a queued job", &login, "UPDATE dba_jobs SET what = 'x'", Refusal::Error},
      {"write a table the screen never writes", &login,
       "UPDATE vorta_fin.cliente SET razao_social = 'x'", Refusal::Error},
      {"change its own company's row without the right to change", &reader,
       "UPDATE vorta_ven.parametros SET percentual_limite_troca = 99 WHERE codigo_empresa = 1",
       Refusal::NoRow},
      {"set a mark of another area without the right to change", &reader,
       "UPDATE vorta_fis.empresa SET participa_credito_cobranca = 1", Refusal::NoRow},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.what);
    QString code;
    QString error;
    const int rows = a.session->Exec(QString::fromUtf8(a.sql), &code, &error);
    if (a.refusal == Refusal::Error) {
      // insufficient_privilege: a right not granted, or a row the policies do not let in.
      EXPECT_EQ(rows, -1) << a.sql;
      EXPECT_EQ(code.toStdString(), "42501") << error.toStdString();
    } else {
      EXPECT_EQ(rows, 0) << a.sql << ": " << code.toStdString() << " " << error.toStdString();
    }
  }

  // What the screen does for them still runs: the permitted row changes, the trigger logs it under
  // the login's name; the insert right is not the change right; the job routines queue a job.
  EXPECT_EQ(login.Exec(QStringLiteral("UPDATE vorta_ven.parametros SET percentual_limite_troca = "
                                      "9 WHERE codigo_empresa = 1")),
            1);
  EXPECT_EQ(login
                .One(QStringLiteral("SELECT usuario FROM vorta.parametro_log WHERE nome_campo = "
                                    "'PERCENTUAL_LIMITE_TROCA' AND valor_atual = '9'"))
                .toString(),
            plain);
  EXPECT_EQ(login.One(QStringLiteral("SELECT COUNT(*) FROM vorta_ven.parametros")).toInt(), 2);
  EXPECT_EQ(
      reader.Exec(QStringLiteral(
          "INSERT INTO vorta_ven.permissao_cancelar_romaneio (id_permissao_cancelar_romaneio, "
          "codigo_empresa, usuario) VALUES (990002, 1, 'X')")),
      1);
  EXPECT_GE(login.Exec(QStringLiteral("SELECT vorta.pkg_notificacao__criar_job_notificacao(990003, "
                                      "NULL, 'SYSDATE + 1', 'BEGIN NULL; END;')")),
            0);
  EXPECT_EQ(
      login.One(QStringLiteral("SELECT priv_user FROM dba_jobs WHERE job = 990003")).toString(),
      plain);

  // Nothing of the refused attempts reached the tables.
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS WHERE "
                                      "CODIGO_EMPRESA = 3 AND PERCENTUAL_LIMITE_TROCA = 7 AND "
                                      "SENHA_SAFE_TRACE = 'Segredo-da-3'")),
            QStringLiteral("1"));
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO "
                                      "WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("2"));
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO "
                                      "WHERE CODIGO_EMPRESA = 3")),
            QStringLiteral("1"));
  // The log holds exactly the one change the login made, none in another's name.
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM VORTA.PARAMETRO_LOG")).toInt(),
            logRows.toInt() + 1);
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM VORTA.PARAMETRO_LOG WHERE USUARIO = "
                                      "'ADMIN'")),
            QStringLiteral("0"));
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB IN (990001)")),
            QStringLiteral("0"));
  EXPECT_EQ(adminValue(QStringLiteral(
                "SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO "
                "WHERE CODIGO_EMPRESA = 3 AND ID_PERMISSAO_CANCELAR_ROMANEIO = 990001")),
            QStringLiteral("0"));
  // A job of the queue that no parameter row keeps is still there.
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 990010")),
            QStringLiteral("1"));
  // The save gives a shared job's time and number to every company that uses the job, a company
  // the login may not open included: the server's routine does it for the company being saved.
  ASSERT_TRUE(server.AdminExec(db, QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET "
                                                  "ATIVA_POLITICA_PONTUALIDADE = 1 WHERE "
                                                  "CODIGO_EMPRESA IN (1, 3)")));
  EXPECT_EQ(login
                .One(QStringLiteral("SELECT erpdb_job_propaga_horario("
                                    "'ATIVA_POLITICA_PONTUALIDADE', 1, 0.5, 990003)"))
                .toInt(),
            1);
  EXPECT_EQ(adminValue(QStringLiteral("SELECT HR_EXECUCAO_JOB_PONTUALIDADE || ' ' || "
                                      "NUMERO_JOB_PONTUALIDADE FROM VORTA_VEN.PARAMETROS WHERE "
                                      "CODIGO_EMPRESA = 3")),
            QStringLiteral("0.5 990003"));
  EXPECT_EQ(login
                .One(QStringLiteral("SELECT desc_horario FROM erpdb_job_outra_empresa("
                                    "'ATIVA_POLITICA_PONTUALIDADE', 1)"))
                .toString(),
            QStringLiteral("12:00"));
  // Only the program's kinds of job name columns, and a job number must be in the queue.
  EXPECT_EQ(login.Exec(QStringLiteral("SELECT erpdb_job_propaga_horario('CODIGO_EMPRESA', 1, 0.5, "
                                      "990003)")),
            -1);
  EXPECT_EQ(login.Exec(QStringLiteral("SELECT erpdb_job_propaga_horario("
                                      "'ATIVA_POLITICA_PONTUALIDADE', 1, 0.5, 990099)")),
            -1);
  // The job now named by company 3's row may be removed by the save that renews it.
  EXPECT_GE(
      login.Exec(QStringLiteral("SELECT vorta.pkg_notificacao__drop_job_notificacao(990003)")), 0);
  EXPECT_EQ(adminValue(QStringLiteral("SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 990003")),
            QStringLiteral("0"));
}

}  // namespace
