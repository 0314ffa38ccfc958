// The embedded ERP database: schema and demo data, logins, the change log, the session and rights
// functions, the job queue procedures and the sequences.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QStringList>

#include "DemoDatabase.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Errors.h"
#include "platform/sql/LoginPasswords.h"
#include "platform/sql/Translator.h"

using erp::sql::EmbeddedServices;
using erp::sql::ServiceError;
using erp::testing::DemoDatabase;
using erp::testing::kDemoPassword;
using erp::testing::kDemoUser;

namespace {

using DatabaseSchema = DemoDatabase;

// The expected counts come in two kinds: exact ones tied to the code (schema version, column
// count) and lower bounds for demo rows, so adding demo data does not break the test while losing
// it does.
TEST_F(DatabaseSchema, FreshDemoDatabaseHasTheObjectsAndRows) {
  // user_version is an integer SQLite keeps in the database header. Creation has to stamp it with
  // kSchemaVersion, so the two must change together.
  EXPECT_EQ(Scalar(db_, "PRAGMA user_version").toInt(), erp::database::kSchemaVersion);
  // The parameter table: the catalogued columns (the key among them) and the observation.
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM pragma_table_info('VORTA_VEN__PARAMETROS')").toInt(),
            static_cast<int>(erp::parameters::AllColumns().size()) + 1);
  // atLeast is a minimum, not an exact count. The query text is printed on failure, which tells
  // the cases apart.
  struct Case {
    const char* sql;
    int atLeast;
  };
  const Case cases[] = {
      {"SELECT COUNT(*) FROM DUAL", 1},
      {"SELECT COUNT(*) FROM VORTA_FIS__EMPRESA", 3},
      {"SELECT COUNT(*) FROM VORTA_VEN__PARAMETROS", 3},
      {"SELECT COUNT(*) FROM VORTA_FIS__FILIAL", 1},
      {"SELECT COUNT(*) FROM VORTA__CONFIG_VORTA", 1},
      {"SELECT COUNT(*) FROM ERPDB_SEQUENCIA", 17},
      {"SELECT COUNT(*) FROM VORTA_NFE__PPL_VARIAVEIS_DADOS_INFCPL "
       "WHERE CAMPO = '<trecho_observacoes_consumidor_final>'",
       1},
      {"SELECT COUNT(*) FROM VORTA_FIS__V_TIPO_CARGA WHERE \"Código\" = '03'", 1},
      {"SELECT COUNT(*) FROM VORTA_MAT__V_ALMOXARIFADO", 5},
      {"SELECT COUNT(*) FROM DBA_USERS WHERE ACCOUNT_STATUS = 'OPEN'", 1},
  };
  for (const Case& c : cases) {
    EXPECT_GE(Scalar(db_, c.sql).toInt(), c.atLeast) << c.sql;
  }
  // The demo history starts empty, and blanks are stored as null, never as ''.
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM VORTA__PARAMETRO_LOG").toInt(), 0);
  // The sweep reads the table list from the database itself, so a table added to the schema later
  // is covered without touching this test. SQLite's internal tables are left out by their name
  // prefix.
  const auto tables = Rows(db_,
                           "SELECT name FROM sqlite_master WHERE type = 'table' "
                           "AND name NOT LIKE 'sqlite%'");
  for (const auto& row : tables) {
    const QString table = row[0].toString();
    const auto columns =
        Rows(db_, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
    for (const auto& column : columns) {
      // SQLite keeps '' and null apart, and null = '' is not true, so this counts empty texts
      // alone. Table and column names are pasted in unquoted, so the schema's names must stay
      // plain identifiers.
      EXPECT_EQ(Scalar(db_, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ''")
                                .arg(table, column[0].toString()))
                    .toInt(),
                0)
          << table.toStdString() << "." << column[0].toString().toStdString();
    }
  }
}

// A code keeps its zeros only while its column stores text: with numeric affinity SQLite would
// turn '0012345' into 12345. The typeof checks pin the storage class itself, text for a code
// column and integer for the company key.
TEST_F(DatabaseSchema, CodesKeepTheirLeadingZeros) {
  EXPECT_EQ(Scalar(db_,
                   "SELECT NUMERO_CONTA FROM VORTA_FIN__CONTA_CORRENTE "
                   "WHERE SEQUENCIAL_CONTA_CORRENTE = 1"),
            QVariant(QStringLiteral("0012345")));
  EXPECT_EQ(Scalar(db_,
                   "SELECT typeof(FRETE_PADRAO) FROM VORTA_VEN__PARAMETROS "
                   "WHERE CODIGO_EMPRESA = 1"),
            QVariant(QStringLiteral("text")));
  EXPECT_EQ(Scalar(db_, "SELECT typeof(CODIGO_EMPRESA) FROM VORTA_VEN__PARAMETROS LIMIT 1"),
            QVariant(QStringLiteral("integer")));
}

// Creation must fail on a path that is already taken, whatever the file holds, and must do so
// before writing a byte.
TEST(DatabaseCreation, RefusesAnExistingFileAndLeavesItUntouched) {
  QTemporaryDir dir;
  const QString path = dir.filePath("x.db");
  {
    // The inner scope ends the QFile's life, which flushes and closes it, so the bytes are on disk
    // before CreateDatabase meets the path.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database");
  }
  EXPECT_THROW(erp::database::CreateDatabase(path), erp::db::DatabaseError);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("not a database"));
}

// A new database is readable by its owner only (it holds the password hashes), and a blank path
// is an error rather than a database that vanishes.
TEST(DatabaseCreation, NewFileIsTheOwnersAloneAndABlankPathIsRefused) {
  QTemporaryDir dir;
  const QString path = dir.filePath("novo.db");
  erp::database::CreateDatabase(path);
  // Qt reports the owner's rights twice on Unix, as Owner and as User flags. The mask drops the
  // User pair, and what remains must equal owner read and write exactly, so a single group, other
  // or execute bit fails the test.
  EXPECT_EQ(QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // SQLite takes an empty file name as a temporary database that it deletes on close. The name of
  // two spaces below is a separate case, since a plain emptiness check would let it through.
  EXPECT_THROW(erp::database::CreateDatabase(QString()), erp::db::DatabaseError);
  EXPECT_THROW(erp::database::CreateDatabase(QStringLiteral("  ")), erp::db::DatabaseError);
}

// ----------------------------------------------------------------------------------------------
// Logins

using Login = DemoDatabase;

// The name is given with outer spaces and mixed case on purpose: ' Maria.Silva ' must be trimmed
// and upper-cased to MARIA.SILVA, the spelling under which the rights and the change log look
// users up.
TEST_F(Login, RightUserAndPasswordLogsInWithTheLoginInUpperCase) {
  sqlite3* h = Open();
  EmbeddedServices::Install(h, QStringLiteral(" Maria.Silva "), QString::fromUtf8(kDemoPassword));
  EXPECT_EQ(Scalar(h, "SELECT ORA_USER()"), QVariant(QStringLiteral("MARIA.SILVA")));
}

// A wrong password, an employee without a login, an unknown name and an empty name must all give
// the same message, so the answer does not tell which part was wrong.
TEST_F(Login, WrongUserOrPasswordFailsWithAMessageThatHoldsNoSecret) {
  struct Case {
    const char* user;
    const char* password;
  };
  const Case cases[] = {
      {kDemoUser, "pa7-cerrado!2024"},  // password case matters
      {kDemoUser, ""},
      {"joao.souza", kDemoPassword},  // an employee without a login
      {"ninguem", "qualquer-coisa-1"},
      {"", kDemoPassword},
  };
  for (const Case& c : cases) {
    // Each case gets its own handle, so nothing a former attempt left behind can influence the
    // next one or the final ORA_USER check.
    sqlite3* h = Open();
    try {
      EmbeddedServices::Install(h, QString::fromUtf8(c.user), QString::fromUtf8(c.password));
      ADD_FAILURE() << "login accepted: " << c.user;
    } catch (const ServiceError& e) {
      const QString message = QString::fromUtf8(e.what());
      EXPECT_EQ(message, QString::fromUtf8(erp::sql::kInvalidLoginMessage));
      EXPECT_FALSE(message.contains(QString::fromUtf8(kDemoPassword)));
      // Every string contains the empty string, so the check would fail for the case with an empty
      // password and is skipped there.
      if (*c.password) {
        EXPECT_FALSE(message.contains(QString::fromUtf8(c.password)));
      }
    }
    // A refused login leaves no user on the handle.
    EXPECT_TRUE(Scalar(h, "SELECT ORA_USER()").isNull());
  }
}

// A second user is given the demo user's password, which makes the two rows comparable: equal
// salts or equal hashes would show that the stored value depends on the password alone.
TEST_F(Login, StoresOnlySaltedSlowHashes) {
  erp::database::SetPassword(path_, QStringLiteral("ana.costa"), QString::fromUtf8(kDemoPassword));
  const auto rows = Rows(db_,
                         "SELECT USUARIO, SALT, HASH, ITERACOES FROM ERPDB_USUARIO "
                         "ORDER BY USUARIO");
  // Fatal on purpose, because the lines below index both rows.
  ASSERT_EQ(rows.size(), 2u);
  // Same password, different salts and hashes; nothing readable of the password.
  EXPECT_NE(rows[0][1], rows[1][1]);
  // This follows from the salts differing: the same password hashed with another salt must give
  // another hash.
  EXPECT_NE(rows[0][2], rows[1][2]);
  for (const auto& row : rows) {
    // Salt and hash are stored as hex text. fromHex skips characters that are not hex digits, so a
    // damaged value decodes to fewer bytes: 16 bytes need 32 digits here, and the 32 bytes of the
    // hash need 64.
    EXPECT_EQ(QByteArray::fromHex(row[1].toString().toLatin1()).size(), 16);
    EXPECT_EQ(QByteArray::fromHex(row[2].toString().toLatin1()).size(), 32);
    // The iteration count is kept in each row, next to the salt and hash it belongs to. The
    // constant is a floor, so a higher count still passes.
    EXPECT_GE(row[3].toInt(), erp::sql::kMinimumPasswordIterations);
    EXPECT_FALSE(row[2].toString().contains(QString::fromUtf8(kDemoPassword)));
  }
  // SELECT * takes in columns this test does not name, so a column added later that held the plain
  // password would be caught too.
  const auto dump = Rows(db_, "SELECT * FROM ERPDB_USUARIO");
  for (const auto& row : dump) {
    for (const auto& v : row) EXPECT_NE(v.toString(), QString::fromUtf8(kDemoPassword));
  }
}

// SetPassword serves both new and existing users. For an existing one it must replace the password
// and leave the rights row and company list alone, so both are changed from their defaults first.
TEST_F(Login, ChangingThePasswordReplacesTheOldOneAndKeepsTheRights) {
  Exec(db_, "UPDATE ERPDB_USUARIO SET NO_DELETE = 1 WHERE USUARIO = 'MARIA.SILVA'");
  Exec(db_,
       "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'MARIA.SILVA' AND CODIGO_EMPRESA = 3");
  erp::database::SetPassword(db_, QString::fromUtf8(kDemoUser), QStringLiteral("nova-Senha-9"));
  // The old password is tried on a handle of its own, and it must stop working as soon as the new
  // one is stored.
  EXPECT_THROW(EmbeddedServices::Install(Open(), QString::fromUtf8(kDemoUser),
                                         QString::fromUtf8(kDemoPassword)),
               ServiceError);
  sqlite3* h = Open();
  EmbeddedServices::Install(h, QString::fromUtf8(kDemoUser), QStringLiteral("nova-Senha-9"));
  EXPECT_EQ(Scalar(h, "SELECT VORTA_PKG_VORTA_GET_NO_DELETE()").toInt(), 1);
  // The demo user starts with four companies. Three here means the removed one was not granted
  // again by the password change, as it would be if the user were treated as new.
  EXPECT_EQ(Scalar(h, "SELECT COUNT(*) FROM VORTA__EMPRESAS_PERMITIDAS").toInt(), 3);
}

// The company count is compared with the company table instead of a fixed number, so it holds when
// demo companies are added. The account views must list the user as well, since they are queried
// separately from the login table.
TEST_F(Login, NewUserGetsEveryCompanyAndADatabaseAccount) {
  erp::database::SetPassword(path_, QStringLiteral("novo.usuario"), QStringLiteral("x-Senha-1"));
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'NOVO.USUARIO'")
                .toInt(),
            Scalar(db_, "SELECT COUNT(*) FROM VORTA_FIS__EMPRESA").toInt());
  EXPECT_EQ(Scalar(db_, "SELECT ACCOUNT_STATUS FROM DBA_USERS WHERE USERNAME = 'NOVO.USUARIO'"),
            QVariant(QStringLiteral("OPEN")));
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM ALL_USERS WHERE USERNAME = 'NOVO.USUARIO'").toInt(),
            1);
}

// The names cover empty, blank, a leading digit, an inner space and quoted SQL. Each must be
// refused as a name, with an otherwise acceptable password, so the password cannot be the reason.
TEST_F(Login, RefusesBlankPasswordsAndOddUserNames) {
  const char* users[] = {"", "   ", "1ABC", "A B", "X'; DROP TABLE DUAL; --"};
  for (const char* user : users) {
    EXPECT_THROW(erp::database::SetPassword(db_, QString::fromUtf8(user), QStringLiteral("s-1")),
                 erp::db::DatabaseError)
        << user;
  }
  // The reverse case: the name is acceptable and the password is missing.
  EXPECT_THROW(erp::database::SetPassword(db_, QStringLiteral("VALIDO"), QString()),
               erp::db::DatabaseError);
  // The demo user is still the one login, so no refused call left a half-made row behind.
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM ERPDB_USUARIO").toInt(), 1);
}

// ----------------------------------------------------------------------------------------------
// The parameter change log

using ChangeLog = DemoDatabase;

// One UPDATE assigns three columns, but SERIE is set to itself. The log compares old and new
// values rather than listing the assigned columns, so it gains two rows.
TEST_F(ChangeLog, RecordsEachChangedColumnWithUserTimeKeyAndNewValue) {
  Exec(db_,
       "UPDATE VORTA_VEN__PARAMETROS SET DADOS_ADICIONAIS_DANFE = 'Novo texto', "
       "PERCENTUAL_LIMITE_TROCA = 7.5, SERIE = SERIE WHERE CODIGO_EMPRESA = 2");
  // Sorting by column name fixes the positions used below: DADOS_ADICIONAIS_DANFE comes first,
  // PERCENTUAL_LIMITE_TROCA second.
  const auto rows = Rows(db_,
                         "SELECT USUARIO, DATA_ALTERACAO, NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, "
                         "VALOR_ATUAL FROM VORTA__PARAMETRO_LOG ORDER BY NOME_CAMPO");
  ASSERT_EQ(rows.size(), 2u);  // SERIE did not change
  EXPECT_EQ(rows[0][0], QVariant(QStringLiteral("MARIA.SILVA")));
  // Validity is checked apart from the distance below because secsTo gives 0 for an invalid date,
  // so an unreadable stamp would otherwise look perfectly on time.
  EXPECT_TRUE(QDateTime::fromString(rows[0][1].toString(), "yyyy-MM-dd HH:mm:ss").isValid());
  // The stamp has no zone and is read as local time, so it must have been written as local time
  // too. A minute of slack covers a slow run.
  EXPECT_LE(std::abs(QDateTime::fromString(rows[0][1].toString(), "yyyy-MM-dd HH:mm:ss")
                         .secsTo(QDateTime::currentDateTime())),
            60);
  // The log holds the dotted Oracle name, not the embedded table name VORTA_VEN__PARAMETROS that
  // the UPDATE used.
  EXPECT_EQ(rows[0][2], QVariant(QStringLiteral("VORTA_VEN.PARAMETROS")));
  EXPECT_EQ(rows[0][3], QVariant(QStringLiteral("DADOS_ADICIONAIS_DANFE")));
  EXPECT_EQ(rows[0][4], QVariant(QStringLiteral("CODIGO_EMPRESA: 2")));
  EXPECT_EQ(rows[0][5], QVariant(QStringLiteral("Novo texto")));
  EXPECT_EQ(rows[1][3], QVariant(QStringLiteral("PERCENTUAL_LIMITE_TROCA")));
  // The new value is logged as text whatever the column's type, so the number 7.5 is read back as
  // '7.5'.
  EXPECT_EQ(rows[1][5], QVariant(QStringLiteral("7.5")));
}

// Going from a value to null must count as a change, which an ordinary <> would miss because a
// comparison with null is never true. A password change is logged like the others, but with a mask
// in place of the value.
TEST_F(ChangeLog, ClearingAColumnIsAChangeAndPasswordsAreNeverRepeated) {
  Exec(db_,
       "UPDATE VORTA_VEN__PARAMETROS SET SERIE = NULL, SENHA_SAFE_TRACE = 'segredo-123' "
       "WHERE CODIGO_EMPRESA = 1");
  const auto rows = Rows(db_,
                         "SELECT NOME_CAMPO, VALOR_ATUAL FROM VORTA__PARAMETRO_LOG "
                         "ORDER BY NOME_CAMPO");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], QVariant(QStringLiteral("SENHA_SAFE_TRACE")));
  EXPECT_EQ(rows[0][1], QVariant(QStringLiteral("********")));
  EXPECT_EQ(rows[1][0], QVariant(QStringLiteral("SERIE")));
  // A cleared column is logged with a null value, which keeps it distinct from a change to some
  // text.
  EXPECT_TRUE(rows[1][1].isNull());
}

// On an insert, the columns left null add no rows, so two filled columns give two rows. The key
// column counts as one of them.
TEST_F(ChangeLog, ANewRowRecordsItsFilledColumns) {
  Exec(db_,
       "INSERT INTO VORTA_VEN__PARAMETROS (CODIGO_EMPRESA, DADOS_ADICIONAIS_DANFE) "
       "VALUES (4, 'Texto inicial')");
  const auto rows = Rows(db_,
                         "SELECT NOME_CAMPO, VALOR_ATUAL FROM VORTA__PARAMETRO_LOG "
                         "WHERE CHAVE_TABELA = 'CODIGO_EMPRESA: 4' ORDER BY NOME_CAMPO");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], QVariant(QStringLiteral("CODIGO_EMPRESA")));
  EXPECT_EQ(rows[1][1], QVariant(QStringLiteral("Texto inicial")));
}

// ----------------------------------------------------------------------------------------------
// Session, rights and formatting functions

using SessionFunctions = DemoDatabase;

// The session's company belongs to the connection, not to the user or the database file: both
// handles log in as the same user on the same file and still keep different companies.
TEST_F(SessionFunctions, CompanyOfTheSessionIsPerHandle) {
  EXPECT_TRUE(Scalar(db_, "SELECT VORTA_PKG_VORTA_GET_EMPRESA()").isNull());
  // The parameter is bound as EMPRESA and written :empresa, so names match without regard to case.
  // The value arrives as the real number 2.0 and has to come back as the integer 2.
  RunBlock("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", QVariant(2.0)}});
  const QVariant company = Scalar(db_, "SELECT VORTA_PKG_VORTA_GET_EMPRESA()");
  EXPECT_EQ(company.typeId(), QMetaType::LongLong);
  EXPECT_EQ(company.toLongLong(), 2);

  sqlite3* other = Open();
  EmbeddedServices::Install(other, QString::fromUtf8(kDemoUser), QString::fromUtf8(kDemoPassword));
  EXPECT_TRUE(Scalar(other, "SELECT VORTA_PKG_VORTA_GET_EMPRESA()").isNull());
  RunBlockOn(other, "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(3); END;", {});
  // Both handles are read again after both have been set, which would reveal a shared value: the
  // second SET_EMPRESA must not have changed this one from 2 to 3.
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PKG_VORTA_GET_EMPRESA()").toInt(), 2);
  EXPECT_EQ(Scalar(other, "SELECT VORTA_PKG_VORTA_GET_EMPRESA()").toInt(), 3);
}

// A right that was not set reads as null, which is not the same answer as 0, and callers have to
// deal with both.
TEST_F(SessionFunctions, RightsFollowTheLoggedInUserAndMayBeNull) {
  const char* sql =
      "SELECT VORTA_PKG_VORTA_GET_NO_INSERT(), VORTA_PKG_VORTA_GET_NO_UPDATE(), "
      "VORTA_PKG_VORTA_GET_NO_DELETE()";
  auto row = Rows(db_, sql).at(0);
  EXPECT_TRUE(row[0].isNull() && row[1].isNull() && row[2].isNull());
  // The rights change after the login, and the next query must see them. The functions therefore
  // have to look the user up when called, not keep a copy from login time.
  Exec(db_, "UPDATE ERPDB_USUARIO SET NO_INSERT = 0, NO_UPDATE = 1 WHERE USUARIO = 'MARIA.SILVA'");
  row = Rows(db_, sql).at(0);
  EXPECT_EQ(row[0].toInt(), 0);
  EXPECT_EQ(row[1].toInt(), 1);
  EXPECT_TRUE(row[2].isNull());
  // Another user's rights are not the session's.
  erp::database::SetPassword(db_, QStringLiteral("ana.costa"), QStringLiteral("outra-Senha-2"));
  sqlite3* h = Open();
  EmbeddedServices::Install(h, QStringLiteral("ana.costa"), QStringLiteral("outra-Senha-2"));
  EXPECT_TRUE(Scalar(h, "SELECT VORTA_PKG_VORTA_GET_NO_UPDATE()").isNull());
}

// The demo user has companies 1 to 4; with company 2 taken away, the routine and the view must
// agree on 1, 3 and 4.
TEST_F(SessionFunctions, PermittedCompaniesFollowTheUser) {
  Exec(db_,
       "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'MARIA.SILVA' AND CODIGO_EMPRESA = 2");
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PERMISSAO_EMPRESA(1)").toInt(), 1);
  // A company number may arrive as a real number, so 1.0 has to match the stored integer 1.
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PERMISSAO_EMPRESA(1.0)").toInt(), 1);
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PERMISSAO_EMPRESA(2)").toInt(), 0);
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PERMISSAO_EMPRESA(99)").toInt(), 0);
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PERMISSAO_EMPRESA(NULL)").toInt(), 0);
  const auto rows = Rows(db_, "SELECT CODIGO_EMPRESA FROM VORTA__EMPRESAS_PERMITIDAS ORDER BY 1");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0].toInt(), 1);
  EXPECT_EQ(rows[1][0].toInt(), 3);
  EXPECT_EQ(rows[2][0].toInt(), 4);
  // A handle without a login sees no company.
  sqlite3* h = Open();
  // Without a login the services are still installed, so the view can be queried. It finds no user
  // to match and returns no rows instead of failing.
  EmbeddedServices::InstallWithoutLogin(h, QString());
  EXPECT_EQ(Scalar(h, "SELECT COUNT(*) FROM VORTA__EMPRESAS_PERMITIDAS").toInt(), 0);
}

// The screens' SQL calls the routine; translated, it reads the permitted companies once per
// statement and still means what the routine means wherever the call stands: a company the login
// may not see and a null company both read 0, never null.
TEST_F(SessionFunctions, ThePermissionRoutineMeansTheSameOnceTranslated) {
  Exec(db_,
       "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'MARIA.SILVA' AND CODIGO_EMPRESA = 2");
  // place describes where in the statement the call stands. It goes into the trace, so a failure
  // names the position that lost its meaning.
  struct Case {
    const char* place;
    const char* oracle;
    const char* expected;
  };
  // The negated null case shows why 0 and null differ: with 0, NOT 0 = 1 is true and the one row
  // of DUAL is counted; with null, the condition would be null and the count 0. The join gives 1,3
  // because company 4 has no parameter row in the demo data and company 2 is not permitted.
  const Case cases[] = {
      {"a condition of a company list",
       "SELECT CODIGO_EMPRESA FROM VORTA_FIS.EMPRESA WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) "
       "= 1 ORDER BY 1",
       "1,3,4"},
      {"a negated condition",
       "SELECT CODIGO_EMPRESA FROM VORTA_FIS.EMPRESA WHERE NOT "
       "VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY 1",
       "2"},
      {"a null company, negated",
       "SELECT COUNT(*) FROM DUAL WHERE NOT VORTA.PERMISSAO_EMPRESA(NULL) = 1", "1"},
      {"values of the select list",
       "SELECT VORTA.PERMISSAO_EMPRESA(1), VORTA.PERMISSAO_EMPRESA(2), "
       "VORTA.PERMISSAO_EMPRESA(NULL), VORTA.PERMISSAO_EMPRESA(99), VORTA.PERMISSAO_EMPRESA(3.0) "
       "FROM DUAL",
       "1,0,0,0,1"},
      {"a company of a joined table",
       "SELECT P.CODIGO_EMPRESA FROM VORTA_VEN.PARAMETROS P, VORTA_FIS.EMPRESA E WHERE "
       "E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND VORTA.PERMISSAO_EMPRESA(P.CODIGO_EMPRESA) = 1 "
       "ORDER BY P.CODIGO_EMPRESA",
       "1,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const auto t = erp::sql::TranslateForSqlite(QString::fromUtf8(c.oracle));
    // The call must be gone from the translated SQL. If the function were still called for each
    // row, the values below could be right while the rewrite had not taken place.
    EXPECT_FALSE(t->sql.contains(QStringLiteral("VORTA_PERMISSAO_EMPRESA")))
        << t->sql.toStdString();
    QStringList values;
    // Rows and columns are flattened in reading order, so one format serves both shapes: three
    // rows of one column give 1,3,4 and one row of five columns gives 1,0,0,0,1.
    for (const auto& row : Rows(db_, t->sql)) {
      for (const QVariant& v : row) values << v.toString();
    }
    EXPECT_EQ(values.join(u',').toStdString(), c.expected);
  }
}

TEST_F(SessionFunctions, FormattingFunctions) {
  struct Case {
    const char* sql;
    // An empty QVariant stands for an expected SQL null.
    QVariant expected;
  };
  // Hours come from a fraction of a day: 0.5104166666666666 x 1440 is 735 minutes, or 12:15. The
  // sum 23/24 + 59/1440 must reach 23:59 despite floating-point error, while 0.999999, about
  // 1439.9986 minutes, must not round up to 24:00. Numeric documents have lost their leading zeros
  // and are padded back: 1234567890 has ten digits and becomes 012.345.678-90. Text without a
  // valid number is returned as it came.
  const Case cases[] = {
      {"SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(0.25)", "06:00"},
      {"SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(0)", "00:00"},
      {"SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(0.5104166666666666)", "12:15"},
      {"SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(23.0/24 + 59.0/1440)", "23:59"},
      {"SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(0.999999)", "23:59"},  // seconds are dropped
      {"SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(NULL)", QVariant()},
      {"SELECT VORTA_FORMATA_CPF('12345678909')", "123.456.789-09"},
      {"SELECT VORTA_FORMATA_CPF(1234567890)", "012.345.678-90"},
      {"SELECT VORTA_FORMATA_CPF('abc')", "abc"},
      {"SELECT VORTA_FORMATA_CPF(NULL)", QVariant()},
      {"SELECT VORTA_FORMATA_CNPJ('12345678000195')", "12.345.678/0001-95"},
      {"SELECT VORTA_FORMATA_CNPJ('12.345.678/0001-95')", "12.345.678/0001-95"},
      {"SELECT VORTA_FORMATA_CNPJ(2345678000195)", "02.345.678/0001-95"},
      {"SELECT VORTA_FIS_PKG_CONTA_CONTABIL_POSSUI_FILHOS(110)", 1},
      {"SELECT VORTA_FIS_PKG_CONTA_CONTABIL_POSSUI_FILHOS(112)", 0},
      {"SELECT VORTA_FIS_PKG_CONTA_CONTABIL_POSSUI_FILHOS(NULL)", 0},
  };
  for (const Case& c : cases) {
    const QVariant actual = Scalar(db_, c.sql);
    // Null needs its own branch, since a null QVariant converts to the same empty string as an
    // empty text would.
    if (c.expected.isNull()) {
      EXPECT_TRUE(actual.isNull()) << c.sql;
    } else {
      // Both sides are compared as text, so the integer 1 expected from POSSUI_FILHOS and the
      // integer SQLite returns need not share a type.
      EXPECT_EQ(actual.toString(), c.expected.toString()) << c.sql;
    }
  }
}

// Hours of values no clock can show are an error, not a number wrapped around.
TEST_F(SessionFunctions, HoursOfValuesOutOfRangeAreRefused) {
  // The first two values are finite but far too large for a count of minutes. 9e999 exceeds the
  // range of a double, so SQLite reads it as infinity.
  for (const char* sql : {"SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(1e300)",
                          "SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(-1e300)",
                          "SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(9e999)"}) {
    sqlite3_stmt* stmt = nullptr;
    // Preparing must succeed: the statement is well formed, and the function raises its error when
    // the row is computed, in the step below.
    ASSERT_EQ(sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr), SQLITE_OK) << sql;
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_ERROR) << sql;
    EXPECT_NE(std::string(sqlite3_errmsg(db_)).find("fora do intervalo"), std::string::npos) << sql;
    sqlite3_finalize(stmt);
  }
  // A large value inside the range is still accepted and not reduced to a time of day: 1000000
  // days x 24 gives 24000000 hours, with the hour part growing past two digits.
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(1000000)").toString(),
            QStringLiteral("24000000:00"));
}

// ----------------------------------------------------------------------------------------------
// Job queue procedures

using JobQueue = DemoDatabase;

// Follows a job from creation to removal through bound arguments of three kinds: a number, a date
// and texts that must be stored unchanged.
TEST_F(JobQueue, CreateAndDropNotificationJob) {
  RunBlock(
      "BEGIN VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:JOB, :PROXIMA, :INTERVALO, :ROTINA); "
      "END;",
      {{"JOB", QVariant(200001.0)},
       {"PROXIMA", QVariant(QDateTime(QDate(2025, 3, 10), QTime(6, 0)))},
       {"INTERVALO", QVariant(QStringLiteral("trunc(SYSDATE) + 1 +  0.25"))},
       {"ROTINA",
        QVariant(QStringLiteral(" begin VORTA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA; "
                                "COMMIT; end; "))}});
  const auto rows = Rows(db_,
                         "SELECT JOB, NEXT_DATE, INTERVAL, WHAT, LAST_DATE, LOG_USER "
                         "FROM DBA_JOBS");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].toLongLong(), 200001);
  EXPECT_EQ(rows[0][1], QVariant(QStringLiteral("2025-03-10 06:00:00")));
  // The interval is an Oracle expression kept as text. It is neither evaluated nor tidied, down to
  // the two spaces before 0.25.
  EXPECT_EQ(rows[0][2], QVariant(QStringLiteral("trunc(SYSDATE) + 1 +  0.25")));
  EXPECT_TRUE(rows[0][3].toString().contains("NOTIFICA_TITULOS_VENCENDO_DIA"));
  // Creating a job does not run it, so there is no last run yet.
  EXPECT_TRUE(rows[0][4].isNull());
  EXPECT_EQ(rows[0][5], QVariant(QStringLiteral("MARIA.SILVA")));

  RunBlock("BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001); END;");
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM DBA_JOBS").toInt(), 0);
}

// Job numbers are unique in the queue, and both mistakes have to be reported instead of ignored.
// This pair of procedures belongs to another package than the notification ones but fills the same
// DBA_JOBS.
TEST_F(JobQueue, CreatingAnExistingJobOrDroppingAMissingOneFails) {
  const QString create =
      "BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO(:J, SYSDATE, 'x', "
      "'begin null; end;'); END;";
  RunBlock(create, {{"J", QVariant(7)}});
  try {
    RunBlock(create, {{"J", QVariant(7)}});
    ADD_FAILURE() << "second creation accepted";
  } catch (const ServiceError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("7")) << e.what();
  }
  // The refused second creation neither added a row nor removed the first job.
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM DBA_JOBS").toInt(), 1);

  RunBlock("BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(7); END;");
  try {
    RunBlock("BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(7); END;");
    ADD_FAILURE() << "dropping a missing job accepted";
  } catch (const ServiceError& e) {
    // ORA-23421 is Oracle's own error for a job number that is not in the queue. Keeping the code
    // in the message lets callers recognise the case as they would on Oracle.
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("ORA-23421")) << e.what();
  }
}

// The block updates first and fails second, because job 5 already exists. What matters is the
// scope of the undo: the block's own work goes, the transaction around it stays.
TEST_F(JobQueue, AFailingStepUndoesTheWholeBlock) {
  RunBlock("BEGIN VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(5, SYSDATE, 'x', 'y'); END;");
  Exec(db_, "BEGIN");
  EXPECT_THROW(RunBlock("BEGIN UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0; "
                        "VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(5, SYSDATE, 'x', 'y'); END;"),
               ServiceError);
  // The caller's transaction is still open and the block's update is undone.
  EXPECT_EQ(sqlite3_get_autocommit(db_), 0);
  // The UPDATE has no WHERE and would have set each client to 0, so finding both demo clients at 1
  // proves it was undone.
  EXPECT_EQ(
      Scalar(db_, "SELECT COUNT(*) FROM VORTA_FIN__CLIENTE WHERE ATIVO_SAFE_TRACE = 1").toInt(), 2);
  // Ends the transaction opened by hand above, which the failed block left to its caller.
  Exec(db_, "ROLLBACK");
}

// In the embedded database these routines leave a record of the call: one row with the routine's
// full name, the user and the arguments in their order.
TEST_F(JobQueue, RecalculationsAndRuleCopiesAreRecorded) {
  RunBlock(
      " BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, :DATA_INICIO, "
      ":DATA_FIM);\n  COMMIT; end;",
      {{"CLIENTE", QVariant(0.0)},
       {"DATA_INICIO", QVariant(QDateTime(QDate(2025, 1, 1), QTime(0, 0)))},
       {"DATA_FIM", QVariant(QDateTime(QDate(2025, 1, 31), QTime(0, 0)))}});
  RunBlock(
      "BEGIN VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,"
      ":P_ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,"
      ":P_APROVAR_DESBLOQ_INADIMPLENTE); COMMIT; END;",
      {{"P_CODIGO_EMPRESA", QVariant(1.0)},
       {"P_ALCADA_APROVAR_AVFINANCEIRA", QVariant(1.0)},
       {"P_APROVAR_DESBLOQUEIO_INATIVOS", QVariant(2.0)},
       {"P_APROVAR_DESBLOQ_INADIMPLENTE", QVariant(0.0)}});
  // ROWID order is the order of insertion here, so rows[0] is the recalculation and rows[1] the
  // copied rules. Argument n stands at index n + 1, after the routine and the user.
  const auto rows = Rows(db_,
                         "SELECT ROTINA, USUARIO, ARGUMENTO_1, ARGUMENTO_2, ARGUMENTO_3, "
                         "ARGUMENTO_4 FROM ERPDB_CHAMADA_ROTINA ORDER BY ROWID");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(
      rows[0][0],
      QVariant(QStringLiteral("VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE")));
  EXPECT_EQ(rows[0][1], QVariant(QStringLiteral("MARIA.SILVA")));
  // The argument was bound as 0.0 and is recorded as '0', without a decimal part. Dates are
  // recorded in full, with their midnight time.
  EXPECT_EQ(rows[0][2].toString(), "0");
  EXPECT_EQ(rows[0][3].toString(), "2025-01-01 00:00:00");
  EXPECT_EQ(rows[0][4].toString(), "2025-01-31 00:00:00");
  EXPECT_EQ(rows[1][2].toString(), "1");
  EXPECT_EQ(rows[1][4].toString(), "2");
  EXPECT_EQ(rows[1][5].toString(), "0");
}

// The block is put together by hand, without the translator, so the unknown name is sure to reach
// RunBlock. The error has to carry the full name, which is what someone needs to find the call.
TEST_F(JobQueue, AnUnknownProcedureIsNamedInTheError) {
  erp::sql::Translation block;
  block.kind = erp::sql::Translation::Kind::Block;
  erp::sql::BlockStep step;
  step.kind = erp::sql::BlockStep::Kind::Procedure;
  step.procedure = "VORTA.PKG_INEXISTENTE.FAZ_ALGO";
  block.steps.push_back(step);
  try {
    EmbeddedServices::RunBlock(db_, block, {});
    ADD_FAILURE() << "unknown procedure accepted";
  } catch (const ServiceError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains("VORTA.PKG_INEXISTENTE.FAZ_ALGO"));
  }
}

// ----------------------------------------------------------------------------------------------
// Sequences

using Sequences = DemoDatabase;

// Sequence names are matched after trimming and without regard to case, so both spellings draw on
// one counter: 1001, then 1002. If the spellings were told apart, the second would not continue
// from the first.
TEST_F(Sequences, NextValueCountsUpWhateverTheSpelling) {
  // The two calls are separate statements because each one advances the counter, and the order of
  // their values has to be certain.
  const QVariant first = Scalar(db_, "SELECT NEXTVAL('VORTA_VEN.SQ_parametro_estacao_expedicao')");
  const QVariant second =
      Scalar(db_, "SELECT NEXTVAL(' vorta_ven.sq_parametro_estacao_expedicao ')");
  EXPECT_EQ(first.toLongLong(), 1001);
  EXPECT_EQ(second.toLongLong(), 1002);
  // Each sequence counts on its own.
  EXPECT_EQ(Scalar(db_, "SELECT NEXTVAL('VORTA_VEN.SEQ_PARAMETROS_FORNECEDOR_UF')").toLongLong(),
            1001);
  // Through the translator, as the screens ask for it.
  const auto t = erp::sql::TranslateForSqlite(
      "SELECT vorta_ven.seq_parametros_fornecedor_uf.NEXTVAL SEQUENCIAL FROM DUAL");
  // The direct call above took 1001 from this sequence, so 1002 shows that the translated NEXTVAL
  // uses the same counter and advances it once.
  EXPECT_EQ(Scalar(db_, t->sql).toLongLong(), 1002);
}

// A misspelt sequence must fail and be named in the message, not be created on first use. A null
// name is an error as well, not a null result.
TEST_F(Sequences, AnUnknownSequenceIsAnSqlError) {
  const QString message = ErrorOf(db_, "SELECT NEXTVAL('VORTA_VEN.SQ_NAO_EXISTE')");
  EXPECT_TRUE(message.contains("VORTA_VEN.SQ_NAO_EXISTE")) << message.toStdString();
  EXPECT_FALSE(ErrorOf(db_, "SELECT NEXTVAL(NULL)").isEmpty());
}

}  // namespace
