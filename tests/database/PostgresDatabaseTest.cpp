// The ERP database on a PostgreSQL server, through the module's own connection: the same
// objects and demo data as the embedded file, Oracle's answers to the module's SQL, blocks all or
// nothing, the change log, and logins as roles with their rights. Skipped without a server
// (ERP_TEST_POSTGRES); the conversion of the scripts is checked without one.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QStringList>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "database/Database.h"
#include "database/PostgresDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "tests/support/PostgresTestServer.h"

namespace {

using erp::db::Connection;
using erp::db::ParamList;
using erp::db::Value;
using erp::testing::PostgresTestServer;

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

// The first column of every row of a query on an SQLite handle, as text.
QStringList LiteColumn(sqlite3* db, const QString& sql) {
  QStringList out;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db);
    return out;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  return out;
}

QString Text(const Value& v) {
  return v.IsNull() ? QStringLiteral("<null>") : v.AsString();
}

TEST(PostgresScript, EmbeddedScriptsBecomeThoseOfTheServer) {
  const QString embedded = QStringLiteral(
      "CREATE TABLE VORTA_VEN__X (A NUMBER(10) NOT NULL, B VARCHAR2(20), C DATE, D CLOB,\n"
      "  LAST_DATE DATE);\n"
      "CREATE INDEX VORTA_VEN__X_B ON VORTA_VEN__X (B);\n"
      "CREATE TRIGGER VORTA_VEN__X_LOG AFTER UPDATE ON VORTA_VEN__X FOR EACH ROW BEGIN\n"
      "  INSERT INTO VORTA__LOG (U, D) SELECT ORA_USER(), SYSDATE() WHERE OLD.B IS NOT NEW.B;\n"
      "END;\n"
      "INSERT INTO VORTA_VEN__X (A, B) VALUES (1, 'VORTA_VEN.X');\n");
  EXPECT_EQ(erp::database::PostgresScript(embedded).toStdString(),
            "CREATE TABLE VORTA_VEN.X (A NUMERIC(10) NOT NULL, B VARCHAR(20), C TIMESTAMP(0), D "
            "TEXT,\n  LAST_DATE TIMESTAMP(0));\n"
            "CREATE INDEX VORTA_VEN_X_B ON VORTA_VEN.X (B);\n"
            "CREATE FUNCTION VORTA_VEN.X_LOG() RETURNS TRIGGER LANGUAGE plpgsql AS $body$\n"
            "BEGIN\n"
            "  INSERT INTO VORTA.LOG (U, D) SELECT UPPER(SESSION_USER), LOCALTIMESTAMP(0) WHERE "
            "OLD.B IS DISTINCT FROM NEW.B;\n"
            "  RETURN NULL;\nEND $body$;\n"
            "CREATE TRIGGER X_LOG AFTER UPDATE ON VORTA_VEN.X FOR EACH ROW EXECUTE FUNCTION "
            "VORTA_VEN.X_LOG();\n"
            "INSERT INTO VORTA_VEN.X (A, B) VALUES (1, 'VORTA_VEN.X');\n");
}

TEST(PostgresAddress, ParsedOrRefusedClearly) {
  erp::database::PostgresServer s;
  EXPECT_FALSE(erp::database::ParsePostgresAddress(QStringLiteral("/tmp/erp.db"), s));
  ASSERT_TRUE(erp::database::ParsePostgresAddress(
      QStringLiteral("postgresql://dono@db.local:6543/Erp_Vendas"), s));
  EXPECT_EQ(s.adminUser.toStdString(), "dono");
  EXPECT_EQ(s.host.toStdString(), "db.local");
  EXPECT_EQ(s.port, 6543);
  EXPECT_EQ(s.database.toStdString(), "erp_vendas");
  // A database name is pasted into CREATE DATABASE: anything but a plain name is refused.
  for (const char* bad : {"postgresql://h/x;drop", "postgresql://h/\"x\"", "postgresql://h:99x/d",
                          "postgresql:///d"}) {
    EXPECT_THROW(erp::database::ParsePostgresAddress(QString::fromLatin1(bad), s),
                 erp::db::DatabaseError)
        << bad;
  }
}

// The same tables and views, with the same rows, as the embedded file.
TEST(PostgresDatabase, HoldsTheObjectsAndDemoDataOfTheEmbeddedFile) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto pg = server.Connect();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("erp.db"));
  erp::database::CreateDatabase(path);
  sqlite3* lite = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &lite, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  const QStringList objects =
      LiteColumn(lite, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                      "name LIKE 'VORTA%' ORDER BY name"));
  ASSERT_GT(objects.size(), 80);
  for (const QString& flat : objects) {
    SCOPED_TRACE(flat.toStdString());
    const QStringList count =
        LiteColumn(lite, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(flat));
    QString oracleName = flat;
    oracleName.replace(oracleName.indexOf(QStringLiteral("__")), 2, u'.');
    EXPECT_EQ(One(*pg, QStringLiteral("SELECT COUNT(*) FROM %1").arg(oracleName)).AsInteger(),
              count.value(0).toLongLong());
  }
  sqlite3_close(lite);
  // A parameter row reads the same typed values.
  EXPECT_EQ(Text(One(*pg, "SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2"))
                .toStdString(),
            "Frigorífico Serra Azul Ltda. - Filial Uberlândia");
}

struct Semantics {
  const char* rule;
  const char* oracle;
  const char* expected;
};

// Oracle's answers to the constructs whose meaning differs on PostgreSQL.
const Semantics kSemantics[] = {
    {"|| skips nulls", "SELECT 'a' || NULL || 'b' FROM DUAL", "ab"},
    {"|| of nulls only is null", "SELECT NULL || NULL FROM DUAL", "<null>"},
    {"|| of a number", "SELECT 'n' || 2.5 FROM DUAL", "n2.5"},
    {"'' is null", "SELECT CASE WHEN '' IS NULL THEN 'sim' ELSE 'não' END FROM DUAL", "sim"},
    {"NVL", "SELECT NVL(NULL, 7) FROM DUAL", "7"},
    {"DECODE matches null with null", "SELECT DECODE(NULL, NULL, 'nulo', 'outro') FROM DUAL",
     "nulo"},
    {"DECODE default", "SELECT DECODE(3, 1, 'um', 2, 'dois', 'outro') FROM DUAL", "outro"},
    {"LIKE is case-sensitive", "SELECT COUNT(*) FROM DUAL WHERE 'Ação' LIKE 'aç%'", "0"},
    {"UPPER of accented letters", "SELECT UPPER('ação é ü') FROM DUAL", "AÇÃO É Ü"},
    {"TO_CHAR '09' keeps the sign's place", "SELECT '(' || TO_CHAR(5, '09') || ')' FROM DUAL",
     "( 05)"},
    {"hours of a fraction of a day", "SELECT VORTA.CONVERTE_NUMERO_EM_HORAS(0.25) FROM DUAL",
     "06:00"},
    {"CNPJ mask", "SELECT VORTA.FORMATA_CNPJ('12345678000195') FROM DUAL", "12.345.678/0001-95"},
    {"nulls last ascending",
     "SELECT MIN(X) FROM (SELECT ROW_NUMBER() OVER (ORDER BY V) R, V X FROM (SELECT NULL V FROM "
     "DUAL UNION ALL SELECT 1 FROM DUAL)) WHERE R = 1",
     "1"},
    {"nulls first descending",
     "SELECT COUNT(*) FROM (SELECT ROW_NUMBER() OVER (ORDER BY V DESC) R, V FROM (SELECT NULL V "
     "FROM DUAL UNION ALL SELECT 1 FROM DUAL)) WHERE R = 1 AND V IS NULL",
     "1"},
    {"a wrapped subquery without alias",
     "SELECT COUNT(*) FROM (SELECT CODIGO_EMPRESA FROM VORTA_FIS.EMPRESA) WHERE CODIGO_EMPRESA > "
     "2",
     "2"},
    {"permitted companies of the login",
     "SELECT COUNT(*) FROM VORTA.EMPRESAS_PERMITIDAS WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) "
     "= 1",
     "4"},
    {"rights: null counts as 0", "SELECT NVL(vorta.pkg_vorta.get_NO_UPDATE,0) FROM DUAL", "0"},
    {"a null company is not permitted, also negated",
     "SELECT COUNT(*) FROM DUAL WHERE NOT VORTA.PERMISSAO_EMPRESA(NULL) = 1", "1"},
    {"permitted companies as values",
     "SELECT VORTA.PERMISSAO_EMPRESA(NULL) + VORTA.PERMISSAO_EMPRESA(1) + "
     "VORTA.PERMISSAO_EMPRESA(99) FROM DUAL",
     "1"},
};

// PostgreSQL's CONCAT takes at most 100 arguments: a longer || chain still runs, whole.
TEST(PostgresDatabase, LongConcatenationChainsRun) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto c = server.Connect();
  for (int n : {100, 101, 150, 10001}) {
    SCOPED_TRACE(n);
    QStringList operands;
    QString expected;
    for (int k = 0; k < n; ++k) {
      if (k % 7 == 3) {
        operands << QStringLiteral("NULL");
      } else {
        operands << QStringLiteral("'%1'").arg(k % 10);
        expected += QString::number(k % 10);
      }
    }
    EXPECT_EQ(Text(One(*c, QStringLiteral("SELECT ") + operands.join(QStringLiteral(" || ")) +
                               QStringLiteral(" FROM DUAL"))),
              expected);
  }
  QStringList nulls;
  for (int k = 0; k < 150; ++k) nulls << QStringLiteral("NULL");
  EXPECT_TRUE(One(*c, QStringLiteral("SELECT ") + nulls.join(QStringLiteral(" || ")) +
                          QStringLiteral(" FROM DUAL"))
                  .IsNull());
}

TEST(PostgresDatabase, GivesOracleAnswersToTheModulesSql) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto c = server.Connect();
  for (const Semantics& row : kSemantics) {
    SCOPED_TRACE(row.rule);
    EXPECT_EQ(Text(One(*c, QString::fromUtf8(row.oracle))).toStdString(),
              std::string(row.expected));
  }
  EXPECT_EQ(Text(One(*c, "SELECT USER FROM DUAL")), server.User().toUpper());
  // Bound values: a number compared with text, empty text bound as null.
  ParamList p;
  p.Set(QStringLiteral("codigo"), Value(QStringLiteral("2")));
  p.Set(QStringLiteral("vazio"), Value(QString()));
  EXPECT_EQ(Text(One(*c,
                     "SELECT COUNT(*) FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo AND "
                     ":vazio IS NULL",
                     p))
                .toStdString(),
            "1");
  // The search dialog's wrapper: a typed text against a numeric column, LIKE on UPPER.
  ParamList search;
  search.Set(QStringLiteral("VALOR"), Value(QStringLiteral("3")));
  EXPECT_EQ(Text(One(*c,
                     "SELECT * FROM (SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão "
                     "Social\" FROM VORTA_FIS.EMPRESA E ORDER BY E.RAZAO_SOCIAL)\n/* Clausula "
                     "WHERE */\nWHERE \"Código\" < :VALOR\n/* Clausula ORDER BY */\nORDER BY "
                     "\"Código\" DESC",
                     search))
                .toStdString(),
            "2");
  search.Set(QStringLiteral("VALOR"), Value(QStringLiteral("%UBERLÂNDIA%")));
  EXPECT_EQ(Text(One(*c,
                     "SELECT COUNT(*) FROM (SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA) WHERE "
                     "UPPER(RAZAO_SOCIAL) LIKE :VALOR",
                     search))
                .toStdString(),
            "1");
  // Sequences hand out increasing numbers; an unknown one fails.
  const auto first = One(*c, "SELECT VORTA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO.NEXTVAL FROM DUAL");
  EXPECT_GT(first.AsInteger(), 1000);
  EXPECT_EQ(One(*c, "SELECT VORTA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO.NEXTVAL FROM DUAL").AsInteger(),
            first.AsInteger() + 1);
  EXPECT_THROW(One(*c, "SELECT VORTA_VEN.SQ_NAO_EXISTE.NEXTVAL FROM DUAL"), erp::db::DatabaseError);
  // SYSDATE is the local time, to the second.
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime server_now = One(*c, "SELECT SYSDATE FROM DUAL").AsDateTime();
  EXPECT_LE(std::abs(server_now.secsTo(now)), 5);
  // The session's company.
  ParamList company;
  company.Set(QStringLiteral("empresa"), Value(3));
  c->Execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;"), company);
  EXPECT_EQ(One(*c, "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual").AsInteger(), 3);
  // Columns are named as Oracle names them.
  auto cursor = c->OpenCursor(QStringLiteral("SELECT dummy, 1 \"Um\" FROM DUAL"));
  EXPECT_EQ(cursor->Columns()[0].name.toStdString(), "DUMMY");
  EXPECT_EQ(cursor->Columns()[1].name.toStdString(), "Um");
}

TEST(PostgresDatabase, BlocksAreAllOrNothing) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto c = server.Connect();
  const QString block = QStringLiteral(
      "BEGIN UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = 'bloco' WHERE CODIGO_EMPRESA = 1; "
      "VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(999999); COMMIT; END;");
  const QString observation = QStringLiteral(
      "SELECT NVL(OBSERVACAO, '-') FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  const QString before = Text(One(*c, observation));
  // On its own, and inside the caller's transaction (which stays usable).
  EXPECT_THROW(c->Execute(block), erp::db::DatabaseError);
  EXPECT_EQ(Text(One(*c, observation)), before);
  c->StartTransaction();
  EXPECT_THROW(c->Execute(block), erp::db::DatabaseError);
  c->Execute(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = 'depois' WHERE CODIGO_EMPRESA = 2"));
  c->Commit();
  EXPECT_EQ(Text(One(*c, observation)), before);
  // A job created and removed through the routines; a second creation is a duplicate.
  ParamList job;
  job.Set(QStringLiteral("hora"), Value(QStringLiteral("0.25")));
  job.Set(QStringLiteral("what"), Value(QStringLiteral("VORTA.PKG_NOTIFICACAO.X;")));
  const QString create = QStringLiteral(
      "BEGIN vorta.pkg_notificacao.criar_job_notificacao(200001, SYSDATE, 'trunc(SYSDATE) + 1 + ' "
      "|| :hora, :what); END;");
  c->Execute(create, job);
  EXPECT_EQ(Text(One(*c, "SELECT INTERVAL FROM DBA_JOBS WHERE JOB = 200001")).toStdString(),
            "trunc(SYSDATE) + 1 + 0.25");
  EXPECT_THROW(c->Execute(create, job), erp::db::DatabaseError);
  c->Execute(QStringLiteral("BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001); END;"));
  EXPECT_EQ(One(*c, "SELECT COUNT(*) FROM DBA_JOBS").AsInteger(), 0);
  // The fault hook fails a statement of a transaction; the rollback leaves nothing behind.
  c->StartTransaction();
  c->Execute(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = 'falha' WHERE CODIGO_EMPRESA = 1"));
  c->FailStatement(1);
  EXPECT_THROW(c->Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = 'x'")),
               erp::db::DatabaseError);
  c->Rollback();
  EXPECT_EQ(Text(One(*c, observation)), before);
}

// An empty text reaches the server as null, as the ERP's database stores it, on every path a
// value is bound: a query, a statement and each step of a block. A text that is empty but not a
// null string is the case that matters: the driver already sends a null string as null.
TEST(PostgresDatabase, AnEmptyTextIsBoundAsNull) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto c = server.Connect();
  ParamList vazio;
  vazio.Set(QStringLiteral("VAZIO"), Value(QStringLiteral("")));
  ASSERT_FALSE(vazio.Find(QStringLiteral("VAZIO"))->value.IsNull());
  EXPECT_EQ(Text(One(*c, "SELECT CASE WHEN :VAZIO IS NULL THEN 'nulo' ELSE 'texto' END FROM DUAL",
                     vazio)),
            QStringLiteral("nulo"));
  struct Case {
    const char* path;
    const char* sql;
    int empresa;
  };
  const Case cases[] = {
      {"statement", "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :VAZIO WHERE CODIGO_EMPRESA = 1",
       1},
      {"block step",
       "BEGIN UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :VAZIO WHERE CODIGO_EMPRESA = 2; END;",
       2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.path);
    c->Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = 'antes' WHERE "
                              "CODIGO_EMPRESA = %1")
                   .arg(k.empresa));
    c->Execute(QString::fromLatin1(k.sql), vazio);
    EXPECT_EQ(One(*c, QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS WHERE "
                                     "CODIGO_EMPRESA = %1 AND OBSERVACAO IS NULL")
                          .arg(k.empresa))
                  .AsInteger(),
              1);
  }
}

TEST(PostgresDatabase, ChangeLogRecordsChangedColumnsAndHidesPasswords) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto c = server.Connect();
  EXPECT_EQ(One(*c, "SELECT COUNT(*) FROM VORTA.PARAMETRO_LOG").AsInteger(), 0);
  ParamList p;
  p.Set(QStringLiteral("obs"), Value(QStringLiteral("Nova observação")));
  p.Set(QStringLiteral("senha"), Value(QStringLiteral("s3nh@")));
  EXPECT_EQ(c->Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :obs, "
                                      "SENHA_SAFE_TRACE = :senha WHERE CODIGO_EMPRESA = 1"),
                       p),
            1);
  const auto rows =
      Rows(*c, QStringLiteral("SELECT NOME_CAMPO, VALOR_ATUAL, USUARIO, CHAVE_TABELA FROM "
                              "VORTA.PARAMETRO_LOG ORDER BY NOME_CAMPO"));
  QStringList got;
  for (const auto& r : rows) {
    got << QStringLiteral("%1=%2 by %3 at %4").arg(Text(r[0]), Text(r[1]), Text(r[2]), Text(r[3]));
  }
  EXPECT_EQ(got.join(u'\n').toStdString(),
            QStringLiteral("OBSERVACAO=Nova observação by %1 at CODIGO_EMPRESA: 1\n"
                           "SENHA_SAFE_TRACE=******** by %1 at CODIGO_EMPRESA: 1")
                .arg(server.User().toUpper())
                .toStdString());
}

TEST(PostgresDatabase, LoginsAreRolesWithTheirRights) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  // A wrong password and an unknown user read the same, and neither logs in.
  EXPECT_THROW(server.Connect(server.User(), QStringLiteral("errada")), erp::db::DatabaseError);
  EXPECT_THROW(server.Connect(QStringLiteral("ninguem"), QStringLiteral("x")),
               erp::db::DatabaseError);
  // The login is case-insensitive, as the ERP's are.
  auto c = server.Connect(server.User().toLower());
  // The rights tables are read only through the routines.
  EXPECT_THROW(One(*c, "SELECT COUNT(*) FROM ERPDB_USUARIO"), erp::db::DatabaseError);
  // The administrator restricts the user: the routines follow.
  {
    auto admin = std::make_unique<Connection>();
    admin->SetDriverName(QStringLiteral("QPSQL"));
    admin->SetHostName(server.Server().host);
    admin->SetPort(server.Server().port);
    admin->SetDatabaseName(server.Server().database);
    admin->SetUserName(server.Server().adminUser);
    admin->SetPassword(server.Server().adminPassword);
    // The administrator's role is lower case: the connection asks for the upper-case login.
    EXPECT_THROW(admin->Open(), erp::db::DatabaseError);
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("adm"));
  {
    db.setHostName(server.Server().host);
    db.setPort(server.Server().port);
    db.setDatabaseName(server.Server().database);
    db.setUserName(server.Server().adminUser);
    db.setPassword(server.Server().adminPassword);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(
        q.exec(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = '%1'; "
                              "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = '%1' AND "
                              "CODIGO_EMPRESA = 3")
                   .arg(server.User().toUpper())));
    db.close();
  }
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("adm"));
  EXPECT_EQ(One(*c, "SELECT NVL(vorta.pkg_vorta.get_NO_UPDATE,0) FROM DUAL").AsInteger(), 1);
  EXPECT_EQ(One(*c, "SELECT VORTA.PERMISSAO_EMPRESA(3) FROM DUAL").AsInteger(), 0);
  EXPECT_EQ(One(*c, "SELECT COUNT(*) FROM VORTA.EMPRESAS_PERMITIDAS").AsInteger(), 3);
  // Nor can the user give itself back the right or the company.
  EXPECT_THROW(c->Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 0")),
               erp::db::DatabaseError);
  EXPECT_THROW(c->Execute(QStringLiteral("INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, "
                                         "CODIGO_EMPRESA) VALUES (USER, 3)")),
               erp::db::DatabaseError);
}

}  // namespace

namespace {

// A duplicate key names its table and columns, so that the screen can say it in its own words.
TEST(PostgresDatabase, ADuplicateNamesItsTableAndColumns) {
  ERP_REQUIRE_POSTGRES();
  PostgresTestServer server;
  auto c = server.Connect();
  try {
    c->Execute(QStringLiteral("INSERT INTO vorta_ven.parametros (codigo_empresa) VALUES (1)"));
    ADD_FAILURE() << "a second row for company 1 was stored";
  } catch (const erp::db::DatabaseError& e) {
    EXPECT_EQ(e.Failure(), erp::db::DatabaseFailure::Duplicate);
    EXPECT_EQ(e.Table().toStdString(), "VORTA_VEN.PARAMETROS");
    EXPECT_EQ(e.Columns(), QStringList{QStringLiteral("CODIGO_EMPRESA")});
  }
}

}  // namespace
