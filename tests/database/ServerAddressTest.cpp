// Every server address goes through one grammar: the module's SERVER NAME, erphost's --server and
// erpdb's FILE read the same forms and refuse the same ones in the same words.

#include <gtest/gtest.h>

#include "database/PostgresDatabase.h"
#include "database/ServerAddress.h"
#include "platform/db/Errors.h"

namespace {

using erp::database::ParseServerAddress;
using erp::database::ServerAddress;
using Kind = ServerAddress::Kind;

TEST(ServerAddress, ReadsEveryFormInUse) {
  struct Case {
    const char* text;
    Kind kind;
    const char* driver;
    const char* database;
    const char* host;
    int port;
    const char* user;
  };
  const Case cases[] = {
      {"/var/erp/erp.db", Kind::Embedded, "QSQLITE", "/var/erp/erp.db", "", -1, ""},
      {"  /var/erp/erp.db \n", Kind::Embedded, "QSQLITE", "/var/erp/erp.db", "", -1, ""},
      {"sqlite:/var/erp/erp.db", Kind::Embedded, "QSQLITE", "/var/erp/erp.db", "", -1, ""},
      {"relativo/erp.db", Kind::Embedded, "QSQLITE", "relativo/erp.db", "", -1, ""},
      // A file: name reaches the connection as it is: the connection reads it as a path and
      // refuses options that would change the file's locking.
      {"file:/var/erp/erp.db?nolock=1", Kind::Embedded, "QSQLITE", "file:/var/erp/erp.db?nolock=1",
       "", -1, ""},
      {"postgresql://localhost/erp", Kind::Postgres, "QPSQL", "erp", "localhost", -1, ""},
      {"postgresql://db.local:6543/Erp_Vendas", Kind::Postgres, "QPSQL", "erp_vendas", "db.local",
       6543, ""},
      {"POSTGRESQL://ana@10.0.0.5:5432/erp", Kind::Postgres, "QPSQL", "erp", "10.0.0.5", 5432,
       "ana"},
      {"postgres://maria.silva@[::1]:55432/erp", Kind::Postgres, "QPSQL", "erp", "::1", 55432,
       "maria.silva"},
      // Percent-encoding: a user or database name with characters a URL reserves.
      {"postgresql://jos%C3%A9%40matriz@h/erp%2Dvendas", Kind::Postgres, "QPSQL", "erp-vendas", "h",
       -1, "josé@matriz"},
      {"oracle://erp-db:1521/ERPPROD", Kind::Oracle, "QOCI", "ERPPROD", "erp-db", 1521, ""},
      {"oracle://VORTA@erp-db/ERPPROD", Kind::Oracle, "QOCI", "ERPPROD", "erp-db", -1, "VORTA"},
      {"odbc:ERP_DSN", Kind::Odbc, "QODBC", "ERP_DSN", "", -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ServerAddress a = ParseServerAddress(QString::fromUtf8(c.text));
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.driver.toStdString(), c.driver);
    EXPECT_EQ(a.database.toStdString(), c.database);
    EXPECT_EQ(a.host.toStdString(), c.host);
    EXPECT_EQ(a.port, c.port);
    EXPECT_EQ(a.user.toStdString(), c.user);
  }
}

TEST(ServerAddress, RefusesWhatCannotBeUsedAndSaysWhy) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"postgresql:///erp", "falta o servidor"},
      {"postgresql://h", "falta o nome do banco"},
      {"postgresql://h/", "falta o nome do banco"},
      {"postgresql://h/a/b", "falta o nome do banco"},
      {"postgresql://h:0/erp", "a porta deve estar entre 1 e 65535"},
      {"postgresql://h:65536/erp", "não é um endereço bem formado"},
      {"postgresql://h:99x/erp", "não é um endereço bem formado"},
      {"postgresql://ana:segredo@h/erp", "a senha não faz parte do endereço"},
      {"postgresql://ana:@h/erp", "a senha não faz parte do endereço"},
      {"postgresql://h/erp?sslmode=disable", "opções"},
      {"postgresql://h/erp#x", "opções"},
      {"oracle://erp-db", "falta o serviço"},
      {"odbc:", "falta o nome da fonte de dados"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseServerAddress(QString::fromUtf8(c.text));
      ADD_FAILURE() << "accepted";
    } catch (const erp::db::DatabaseError& e) {
      const QString message = QString::fromUtf8(e.what());
      EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << e.what();
      // The password of a refused address is not repeated either.
      EXPECT_FALSE(message.contains(u"segredo")) << e.what();
    }
  }
}

// erpdb's administrator commands read the same grammar and paste the database name into DDL, so
// they take a plain name only; a login's connection (the module, erpdb sql) takes any name.
TEST(ServerAddress, TheAdministratorsCommandsTakeAPlainDatabaseNameOnly) {
  erp::database::PostgresServer s;
  EXPECT_FALSE(erp::database::ParsePostgresAddress(QStringLiteral("sqlite:/tmp/erp.db"), s));
  ASSERT_TRUE(erp::database::ParsePostgresAddress(QStringLiteral("postgres://[::1]/erp"), s));
  EXPECT_EQ(s.host.toStdString(), "::1");
  EXPECT_EQ(s.port, 5432);
  EXPECT_EQ(s.adminUser.toStdString(), "erpadmin");
  EXPECT_EQ(ParseServerAddress(QStringLiteral("postgresql://h/erp%3Bdrop")).database.toStdString(),
            "erp;drop");
  EXPECT_THROW(erp::database::ParsePostgresAddress(QStringLiteral("postgresql://h/erp%3Bdrop"), s),
               erp::db::DatabaseError);
}

}  // namespace
