// The global data module and the helper routines on a real embedded database.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <QFile>

#include <QDir>
#include <limits>

#include "globals/Funcoes.h"
#include "globals/Global_Library.h"
#include "module/screen/ExibeTela.h"
#include "platform/db/Errors.h"
#include "platform/sql/EmbeddedServices.h"
#include "platform/ui/MessageService.h"
#include "tests/support/TempDatabase.h"

using erp::db::Value;

namespace {

// 29 characters: the 26 capital letters and 012.
// ARolePasswordOfTheWrongFormIsRefusedWithoutShowingIt reuses that length with a blank or
// lower-case letters, so what fails there is the form and not the length.
const char kRolePassword[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012";

// Gives each test its own temporary database and owns the global Global_Library on its behalf. A
// test calls Connect() first, because routines such as RetornaEmpresa() take no connection and
// work on that global. TearDown() runs before the member db is destroyed, so the connection is
// gone before its database is.
class ModuleTest : public ::testing::Test {
 protected:
  // The variable belongs to the whole process, so it is set again before each test; the last bad
  // password tried by the role password test would otherwise reach the next one.
  void SetUp() override { qputenv("ERP_VENDAS_ROLE_PASSWORD", kRolePassword); }
  void TearDown() override {
    // Deleting null does nothing, so a test may delete the module itself as long as it also sets
    // the pointer to null; without that this would be a second delete.
    delete Global_Library;
    Global_Library = nullptr;
  }

  // Connects Global_Library as DBSyncXE does, with the given extra settings lines.
  void Connect(const QString& extra = {}) {
    // The global is assigned before anything can throw. When the settings or the login are
    // refused, the object is still reachable for the caller to inspect and delete. Delete the
    // previous one before calling Connect() again, since this line overwrites the pointer.
    Global_Library = new TGlobal_Library();
    // One arg() call with four texts fills all the places in one pass, so a percent sign in a path
    // or password is not taken for another place. The extra lines come last, and an empty extra
    // adds nothing.
    const QString settings = QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n%4")
                                 .arg(db.Path(), db.User(), db.Password(), extra);
    erp::module::ConfigureConnection(Global_Library->DBXConnection, settings);
    Global_Library->DBXConnection.Open();
  }

  erp::test::TempDatabase db;
};

// The connections here are configured and never opened, so none of the servers or files named has
// to exist.
TEST(ConfigureConnectionTest, ServerNameSelectsTheDriver) {
  struct Case {
    QString server, driver, database, host;
    int port;
  };
  // The prefix picks the driver and is dropped from the database name: sqlite:/var/erp/erp.db
  // gives QSQLITE and /var/erp/erp.db, while a bare path gives QSQLITE too and stays as it is.
  const Case cases[] = {
      {"/tmp/erp.db", "QSQLITE", "/tmp/erp.db", "", -1},
      {"sqlite:/var/erp/erp.db", "QSQLITE", "/var/erp/erp.db", "", -1},
      {"oracle://erp-db:1521/ERPPROD", "QOCI", "ERPPROD", "erp-db", 1521},
      {"postgresql://localhost/erp", "QPSQL", "erp", "localhost", -1},
      {"odbc:ERP_DSN", "QODBC", "ERP_DSN", "", -1},
  };
  for (const auto& c : cases) {
    erp::db::Connection conn;
    // The names are written in three different mixes of case on purpose: a setting is found
    // whatever the case of its name.
    erp::module::ConfigureConnection(conn,
                                     "server name=" + c.server + "\nUser Name=ana\nPASSWORD=x=y\n");
    EXPECT_EQ(conn.DriverName(), c.driver) << c.server.toStdString();
    EXPECT_EQ(conn.DatabaseName(), c.database) << c.server.toStdString();
    EXPECT_EQ(conn.UserName(), "ana");
    EXPECT_EQ(conn.Param("DEFAULT COMPANY"), "");  // a missing name reads as empty text
  }
  // Only the first equals sign ends the name, so the value keeps its own: PASSWORD=x=y reads as
  // x=y. The line end, here a carriage return and a line feed, is not part of the value.
  EXPECT_EQ(erp::module::SettingValue("PASSWORD=x=y\r\n", "password"), "x=y");
}

// SERVER NAME reads the one address grammar: a user in a server address stands for USER NAME, and
// two different users are refused rather than one silently chosen; an address that cannot be
// used is refused, never taken as the name of a file.
TEST(ConfigureConnectionTest, AUserInTheAddressStandsForUserNameAndMustAgreeWithIt) {
  struct Case {
    QString settings, user;
  };
  // In the second row ana and ANA differ in case only, which counts as agreement, and the spelling
  // of USER NAME is the one kept.
  const Case cases[] = {
      {"SERVER NAME=postgresql://ana@db:5433/erp\n", "ana"},
      {"SERVER NAME=postgresql://ana@db/erp\nUSER NAME=ANA\n", "ANA"},
      {"SERVER NAME=oracle://VORTA@erp-db/ERP\n", "VORTA"},
      {"SERVER NAME=postgresql://db/erp\nUSER NAME=bia\n", "bia"},
  };
  for (const Case& c : cases) {
    erp::db::Connection conn;
    erp::module::ConfigureConnection(conn, c.settings);
    EXPECT_EQ(conn.UserName(), c.user) << c.settings.toStdString();
  }
  // One reason for refusal each: two different users, a port that is no number (99x), and a
  // password written inside the address.
  for (const char* refused :
       {"SERVER NAME=postgresql://ana@db/erp\nUSER NAME=bia\n",
        "SERVER NAME=postgresql://db:99x/erp\n", "SERVER NAME=postgresql://ana:segredo@db/erp\n"}) {
    erp::db::Connection conn;
    try {
      erp::module::ConfigureConnection(conn, QString::fromLatin1(refused));
      ADD_FAILURE() << "accepted: " << refused;
    } catch (const erp::db::DatabaseError& e) {
      // The message may end up on a screen or in a log, so it must not repeat the password from
      // the refused address.
      EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos) << e.what();
    }
  }
}

TEST_F(ModuleTest, DefaultCompanySetsTheConnectionsCompany) {
  struct Case {
    QString line;
    qint64 company;
  };
  // The first case has no DEFAULT COMPANY line at all. That, an empty value and a text such as abc
  // connect as company 0; blanks around a number and zeros before it are ignored, and 2147483647
  // is the highest code.
  for (const Case& c :
       {Case{"", 0}, Case{"DEFAULT COMPANY=", 0}, Case{"DEFAULT COMPANY=abc", 0},
        Case{"DEFAULT COMPANY=2", 2}, Case{"DEFAULT COMPANY= 3 ", 3},
        Case{"DEFAULT COMPANY=0002", 2}, Case{"DEFAULT COMPANY=2147483647", 2147483647}}) {
    Connect(c.line);
    EXPECT_EQ(RetornaEmpresa(), c.company) << c.line.toStdString();
    delete Global_Library;
    Global_Library = nullptr;
  }
}

// A company code is written plainly or not at all: whatever spells a number some other way, or
// one beyond the range, fails the connection with a message and never becomes company 0.
TEST_F(ModuleTest, DefaultCompanyOutOfRangeOrOddlySpelledIsRefused) {
  // 2147483648 is the first code past the range, and the last entry is a single digit three of
  // another script, since only 0 to 9 count as digits. Unlike abc, which connects as company 0,
  // 12abc, inf and nan are refused.
  const QString refused[] = {"1e400",      "1e300",
                             "1e2",        QString(300, u'9'),
                             "2147483648", "99999999999999999999",
                             "-1",         "+1",
                             "2,5",        "1.000",
                             "0x10",       "inf",
                             "nan",        "3 4",
                             "12abc",      "\u0663"};
  for (const QString& text : refused) {
    SCOPED_TRACE(text.left(20).toStdString());
    try {
      Connect(QStringLiteral("DEFAULT COMPANY=") + text);
      ADD_FAILURE() << "connected as company " << RetornaEmpresa();
    } catch (const erp::db::DatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("Código de empresa inválido"), std::string::npos)
          << e.what();
    }
    // Connect() had already stored the new object when it threw, so each refused round has one to
    // delete.
    delete Global_Library;
    Global_Library = nullptr;
  }
}

// Tests the parser alone. An empty or blank text is no code here, although an empty DEFAULT
// COMPANY connects as company 0. The range is judged by value and not by length: the long row of
// zeros ending in 42 is 42.
TEST(CompanyCodeText, DigitsOnlyWithinRange) {
  struct Case {
    QString text;
    bool ok;
    qint64 code;
  };
  const Case cases[] = {
      {"0", true, 0},
      {" 17\t", true, 17},
      {"2147483647", true, 2147483647},
      {"00000000000000000042", true, 42},
      {"2147483648", false, 0},
      {QString(300, u'9'), false, 0},
      {"1e3", false, 0},
      {"-0", false, 0},
      {"1.0", false, 0},
      {"", false, 0},
      {"  ", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.left(20).toStdString());
    // Starts at a value that no row expects, so a parser that reports success without writing the
    // code fails even the row for 0. After a refusal the content is not checked.
    qint64 code = -1;
    EXPECT_EQ(erp::sql::ParseCompanyCode(c.text, &code), c.ok);
    if (c.ok) {
      EXPECT_EQ(code, c.code);
    }
  }
}

// A configuration file that others may change is not trusted with the role password: the
// connection is refused and the message says why and what to do.
TEST(RolePasswordFile, AFileOthersMayChangeIsRefused) {
  QTemporaryDir home;
  const QByteArray savedHome = qgetenv("XDG_CONFIG_HOME");
  const QByteArray savedEnv = qgetenv("ERP_VENDAS_ROLE_PASSWORD");
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  // With the variable set, the password need not come from the file; it is removed so that
  // RolePassword() has to read the one written below.
  qunsetenv("ERP_VENDAS_ROLE_PASSWORD");
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("erp-vendas")));
  // The path is asked for after XDG_CONFIG_HOME has changed, so it lies in the temporary directory
  // and not in the configuration of whoever runs the test.
  QFile conf(erp::module::ConfigFilePath());
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("ROLE_PASSWORD=ABCDEFGHIJKLMNOPQRSTUVWXYZ012\n");
  // Closing writes out the buffered line; RolePassword() opens the file for itself and could
  // otherwise find it empty.
  conf.close();
  const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  ASSERT_TRUE(conf.setPermissions(owner));
  // Read and write for the owner alone is accepted. This also proves that the file is found and
  // well formed, so the refusals below can only come from the added permission.
  EXPECT_EQ(erp::module::RolePassword(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012"));
  // Each permission is added alone to the owner's, so write access for the group or for others is
  // enough by itself to refuse the file.
  for (auto extra : {QFileDevice::WriteGroup, QFileDevice::WriteOther}) {
    ASSERT_TRUE(conf.setPermissions(owner | extra));
    try {
      erp::module::RolePassword();
      ADD_FAILURE() << "read from a file others may change";
    } catch (const erp::db::DatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("chmod go-w"), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find("ABCDEFGHIJKLMNOPQRSTUVWXYZ012"), std::string::npos);
    }
  }
  qputenv("XDG_CONFIG_HOME", savedHome);
  // An empty text stands for a variable that was unset or empty, and both are restored as unset.
  if (savedEnv.isEmpty()) {
    qunsetenv("ERP_VENDAS_ROLE_PASSWORD");
  } else {
    qputenv("ERP_VENDAS_ROLE_PASSWORD", savedEnv);
  }
}

// The database's own company routine takes whole company codes only, whoever calls it.
TEST_F(ModuleTest, TheSessionCompanyRoutineRefusesWhatIsNoCompanyCode) {
  Connect(QStringLiteral("DEFAULT COMPANY=1"));
  auto& c = Global_Library->DBXConnection;
  // As numbers: a fraction, a negative, one far beyond the range and infinity.
  for (double company : {1.5, -2.0, 1e300, std::numeric_limits<double>::infinity()}) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("e"), company);
    EXPECT_THROW(c.Execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:e); END;"), p),
                 erp::db::DatabaseError)
        << company;
  }
  // A text is read as strictly as "DEFAULT COMPANY".
  for (const char* company : {"1e400", "1e2", "2,5", " 2147483648", "-1"}) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("e"), QString::fromLatin1(company));
    EXPECT_THROW(c.Execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:e); END;"), p),
                 erp::db::DatabaseError)
        << company;
  }
  {
    erp::db::ParamList p;
    // The accepted forms: the text 2 sets company 2, then the whole number 1.0 under the same
    // parameter name replaces it and sets company 1. RetornaEmpresa() is read after each, so a
    // call that changed nothing would show.
    p.Set(QStringLiteral("e"), QStringLiteral("2"));
    c.Execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:e); END;"), p);
    EXPECT_EQ(RetornaEmpresa(), 2);
    p.Set(QStringLiteral("e"), 1.0);
    c.Execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:e); END;"), p);
  }
  EXPECT_EQ(RetornaEmpresa(), 1);
  delete Global_Library;
  Global_Library = nullptr;
}

TEST_F(ModuleTest, ARolePasswordOfTheWrongFormIsRefusedWithoutShowingIt) {
  for (const char* bad : {"ABC' OR 1=1 --XXXXXXXXXXXXXXX", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01 ",
                          "abcdefghijklmnopqrstuvwxyz012", "SHORT"}) {
    qputenv("ERP_VENDAS_ROLE_PASSWORD", bad);
    try {
      Connect();
      FAIL() << "connected with role password " << bad;
    } catch (const erp::db::DatabaseError& e) {
      // The text is trimmed before the search, so a message that shows the password without its
      // final blank is caught as well.
      EXPECT_FALSE(e.Message().contains(QString::fromLatin1(bad).trimmed())) << bad;
      // Global_Library is not null here, because Connect() stores it before the refusal. The
      // refusal must leave no open connection behind.
      EXPECT_FALSE(Global_Library->DBXConnection.Connected());
    }
    delete Global_Library;
    Global_Library = nullptr;
  }
}

// The arguments are the table, the field wanted, the key field, an extra condition and the key
// value. Company 999 has no row, which gives null. The third call asks for key 1 under the
// condition CODIGO_EMPRESA = 2; no row meets both, so the condition narrows the key and does not
// replace it.
TEST_F(ModuleTest, RetornaCampoGivesTextOrNull) {
  Connect();
  EXPECT_EQ(RetornaCampo("VORTA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA", "", Value(1))
                .AsString(),
            "1");
  EXPECT_TRUE(
      RetornaCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Value(999)).IsNull());
  EXPECT_TRUE(RetornaCampo("VORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                           "CODIGO_EMPRESA = 2", Value(1))
                  .IsNull());
  // Identifier texts are the program's own: anything else never reaches SQL.
  EXPECT_THROW(RetornaCampo("VORTA_FIS.EMPRESA; DROP TABLE X", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                            Value(1)),
               erp::db::Error);
}

TEST_F(ModuleTest, ProximaSequenciaTrimsAndNamesTheSequence) {
  Connect();
  const double first = ProximaSequencia("  VORTA_VEN.SQ_USUARIO_EXCECAO_HORARIO ");
  // The name with blanks and the one without must reach the same sequence, so the second call
  // gives exactly one more than the first.
  EXPECT_EQ(ProximaSequencia("VORTA_VEN.SQ_USUARIO_EXCECAO_HORARIO"), first + 1);
  // A name that is no identifier gets the same message as a sequence that does not exist, with the
  // name trimmed.
  for (const char* name : {"  VORTA_VEN.SQ_NAO_EXISTE ", "x; DROP TABLE y"}) {
    try {
      ProximaSequencia(name);
      FAIL() << name;
    } catch (const erp::db::DatabaseError& e) {
      EXPECT_EQ(e.Message(), "Sequence " + QString(name).trimmed() + " não existe!");
    }
  }
}

TEST_F(ModuleTest, ServerClockAndUser) {
  Connect();
  // The two clocks are read one after the other, so a difference of less than five seconds is
  // allowed in either direction.
  EXPECT_LT(std::abs(DataHoraServidor().secsTo(QDateTime::currentDateTime())), 5);
  EXPECT_EQ(RetornaUsuario(), db.User());
}

TEST_F(ModuleTest, CategoriaPedidoAtiva) {
  Connect();
  // Must exist before the first call that may show a message; it records what is shown, in order,
  // for the checks at the end.
  erp::ui::ScriptedMessages messages;
  auto& conn = Global_Library->DBXConnection;
  // Connecting sends statements of its own, so the count starts again here. Category 0 must then
  // be answered true with no statement and no message.
  conn.ResetStatementCount();
  EXPECT_TRUE(CategoriaPedidoAtiva(0));
  EXPECT_EQ(conn.StatementCount(), 0);
  EXPECT_TRUE(messages.Shown().empty());

  // Deactivates the category with the lowest number. The query below finds the same one again by
  // the same MIN, so the test needs no fixed number.
  conn.Execute(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = "
      "(SELECT MIN(SEQUENCIAL_CATEGORIA_PEDIDO) FROM VORTA_VEN.CATEGORIA_PEDIDO)");
  erp::db::Query q(&conn);
  q.SetSQL("SELECT MIN(SEQUENCIAL_CATEGORIA_PEDIDO) C FROM VORTA_VEN.CATEGORIA_PEDIDO");
  q.Open();
  EXPECT_FALSE(CategoriaPedidoAtiva(q.FieldAt(0).AsFloat()));
  EXPECT_FALSE(CategoriaPedidoAtiva(987654));
  // Stops the test if the count is wrong, since the lines below index both entries. The inactive
  // category comes first as an error, the unknown 987654 second as a warning.
  ASSERT_EQ(messages.Shown().size(), 2u);
  EXPECT_EQ(messages.Shown()[0].text, "Atenção! Esta categoria está desativada!");
  EXPECT_EQ(messages.Shown()[0].kind, erp::ui::MessageKind::Error);
  EXPECT_EQ(messages.Shown()[1].text, "Categoria não cadastrada!");
  EXPECT_EQ(messages.Shown()[1].kind, erp::ui::MessageKind::Warning);
  EXPECT_EQ(messages.Shown()[1].caption, "Atenção");
}

TEST(TextRoutinesTest, SubstituiTexto) {
  struct Case {
    QString text, from, to, expected;
  };
  // In aaa the first two letters become b and the single a left over no longer matches, giving ba.
  // An empty search text returns the text unchanged.
  const Case cases[] = {
      {"aaa", "aa", "b", "ba"},         // replacements do not overlap
      {"a-b-c", "-", "--", "a--b--c"},  // nor are they rescanned
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SubstituiTexto(c.text, c.from, c.to), c.expected);
}

// Both names are passed in, so no terminal session is needed. The client's name is used unless it
// is too short, is one of the fixed names Console and MS Sans Serif, or holds a character such as
// the question mark. The fallback maquina-local-longa is cut to 15 characters and put in upper
// case.
TEST(TextRoutinesTest, NomeTerminal) {
  struct Case {
    QString clientName, expected;
  };
  const Case cases[] = {
      {"abc", "MAQUINA-LOCAL-L"},  // shorter than 4: the computer's name, 15 characters
      {"caixa", "CAIXA"},          // 5 characters, upper case
      {"", "MAQUINA-LOCAL-L"},
      {"Console", "MAQUINA-LOCAL-L"},
      {"MS Sans Serif", "MAQUINA-LOCAL-L"},
      {"pc?01", "MAQUINA-LOCAL-L"},
      {" term01 ", " TERM01 "},  // not trimmed when used
      {"balcão", "BALCãO"},      // only a-z change
  };
  for (const auto& c : cases) {
    EXPECT_EQ(erp::module::NomeTerminalDe(c.clientName, "maquina-local-longa"), c.expected)
        << c.clientName.toStdString();
  }
}

TEST(ClockTest, ThreeHoursApartStillPasses) {
  const QDateTime local(QDate(2026, 12, 15), QTime(12, 0));
  struct Case {
    qint64 offsetSecs;
    bool ok;
  };
  // The limit itself is included, in both directions: 10800 seconds pass and 10801 do not,
  // whichever clock is ahead.
  for (const Case& c : {Case{0, true}, Case{3 * 3600, true}, Case{-3 * 3600, true},
                        Case{3 * 3600 + 1, false}, Case{-3 * 3600 - 1, false}}) {
    EXPECT_EQ(erp::module::RelogiosCompativeis(local.addSecs(c.offsetSecs), local), c.ok)
        << c.offsetSecs;
  }
}

}  // namespace
