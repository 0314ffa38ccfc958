// A database file made by an older build is brought to this build's schema when it is opened, in
// one transaction, or refused with a message; a newer build's file is never touched.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <iterator>

#include "database/Database.h"
#include "globals/Global_Library.h"
#include "platform/db/Errors.h"

namespace {

// What each version added, undone: run on a file of `version` it leaves one of `version - 1`. A
// file of an older version is a fresh file with the later steps undone, newest first, so the
// test always starts from a file exactly as that build made it.
struct Undo {
  int version;
  const char* sql;
};
const Undo kUndo[] = {
    {2,
     "DROP INDEX VORTA_VEN__PARAMETROS_FLAG_JOB_1; DROP INDEX VORTA_VEN__PARAMETROS_FLAG_JOB_2;"
     "DROP INDEX VORTA_VEN__PARAMETROS_FLAG_JOB_3; DROP INDEX VORTA_VEN__PARAMETROS_FLAG_JOB_4;"
     "DROP INDEX VORTA_VEN__PARAMETROS_FLAG_JOB_5; DROP INDEX VORTA_VEN__PARAMETROS_FLAG_JOB_6;"
     "DROP INDEX VORTA_VEN__PARAMETROS_FLAG_JOB_7; DROP INDEX VORTA_VEN__PARAMETROS_NUMERO_JOB_1;"
     "DROP INDEX VORTA_VEN__PARAMETROS_NUMERO_JOB_2; DROP INDEX VORTA_VEN__PARAMETROS_NUMERO_JOB_3;"
     "DROP INDEX VORTA_VEN__PARAMETROS_NUMERO_JOB_4; DROP INDEX VORTA_VEN__PARAMETROS_NUMERO_JOB_5;"
     "DROP INDEX VORTA_VEN__PARAMETROS_NUMERO_JOB_6; DROP INDEX VORTA_FIN__CLIENTE_SAFE_TRACE;"},
    // Version 2 logged changes through one trigger over every column: a stand-in of that form.
    // The step drops whatever triggers the table has, so the per-column ones may stay.
    {3,
     "DROP TRIGGER VORTA_VEN__PARAMETROS_LOG_INS;"
     "CREATE TRIGGER VORTA_VEN__PARAMETROS_LOG_INS AFTER INSERT ON VORTA_VEN__PARAMETROS "
     "BEGIN SELECT 1; END;"
     "CREATE TRIGGER VORTA_VEN__PARAMETROS_LOG_UPD AFTER UPDATE ON VORTA_VEN__PARAMETROS "
     "BEGIN SELECT 1; END;"},
};

// The schema a fresh file of this build has, as a fingerprint of its catalogue. When the
// creation scripts change, this changes: raise kSchemaVersion, add the step that brings a file
// of the version before to the new one (database/Database.cpp), its undo above, and the new
// fingerprint here; the tests below then prove that an older file ends with the new schema.
constexpr char kSchemaFingerprint[] = "8cfa699bd72f433d";

constexpr char kUser[] = "TESTE";
constexpr char kPassword[] = "Senha-De-Teste-1";
constexpr char kRolePassword[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012";

void Exec(sqlite3* db, const QString& sql) {
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "") << " in " << sql.toStdString();
}

class Handle {
 public:
  explicit Handle(const QString& path) {
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
  }
  ~Handle() { sqlite3_close(db_); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// Every object of the file's catalogue, one line each, in a fixed order.
QStringList Catalogue(sqlite3* db) {
  QStringList lines;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT type, name, tbl_name, COALESCE(sql, '') FROM sqlite_master "
                     "ORDER BY type, name",
                     -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    QStringList cells;
    for (int i = 0; i < 4; ++i) {
      cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)))
                   .simplified();
    }
    lines << cells.join(u'|');
  }
  sqlite3_finalize(stmt);
  return lines;
}

int Count(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  const int n = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
  sqlite3_finalize(stmt);
  return n;
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SchemaUpgrade : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("ERP_VENDAS_ROLE_PASSWORD", kRolePassword);
    fresh_ = dir_.filePath(QStringLiteral("novo.db"));
    erp::database::CreateDatabase(fresh_);
  }

  // A file as the build of `version` made it, with the test's login.
  QString FileOfVersion(int version) {
    const QString path = dir_.filePath(QStringLiteral("v%1-%2.db").arg(version).arg(++serial_));
    erp::database::CreateDatabase(path);
    erp::database::SetPassword(path, QString::fromLatin1(kUser), QString::fromLatin1(kPassword));
    Handle h(path);
    for (auto undo = std::rbegin(kUndo); undo != std::rend(kUndo); ++undo) {
      if (undo->version > version) Exec(h.get(), QString::fromLatin1(undo->sql));
    }
    Exec(h.get(), QStringLiteral("PRAGMA user_version = %1").arg(version));
    return path;
  }

  QStringList FreshCatalogue() {
    Handle h(fresh_);
    return Catalogue(h.get());
  }

  QTemporaryDir dir_;
  QString fresh_;
  int serial_ = 0;
};

TEST_F(SchemaUpgrade, TheFingerprintNamesTheSchemaOfThisVersion) {
  const QByteArray fingerprint =
      QCryptographicHash::hash(FreshCatalogue().join(u'\n').toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  EXPECT_EQ(fingerprint.toStdString(), kSchemaFingerprint)
      << "The creation scripts changed the schema: raise kSchemaVersion and add its step.";
  EXPECT_EQ(std::size(kUndo), static_cast<std::size_t>(erp::database::kSchemaVersion - 1))
      << "Every step needs its undo here, so that a file of each older version can be made.";
}

TEST_F(SchemaUpgrade, AFileOfEveryOlderVersionEndsWithTheSchemaOfAFreshOneAndKeepsItsRows) {
  const QStringList expected = FreshCatalogue();
  for (int version = 1; version < erp::database::kSchemaVersion; ++version) {
    SCOPED_TRACE(version);
    const QString path = FileOfVersion(version);
    Handle h(path);
    Exec(h.get(), QStringLiteral("UPDATE VORTA_FIN__CLIENTE SET ATIVO_SAFE_TRACE = 1"));
    const int clients = Count(h.get(), "SELECT COUNT(*) FROM VORTA_FIN__CLIENTE");
    ASSERT_GT(clients, 0);
    ASSERT_NE(Catalogue(h.get()), expected);
    erp::database::UpgradeSchema(h.get(), path);
    EXPECT_EQ(erp::database::SchemaVersion(h.get()), erp::database::kSchemaVersion);
    EXPECT_EQ(Catalogue(h.get()), expected);
    EXPECT_EQ(Count(h.get(), "SELECT COUNT(*) FROM VORTA_FIN__CLIENTE WHERE ATIVO_SAFE_TRACE = 1"),
              clients);
    // Opening it again changes nothing more.
    const QByteArray upgraded = Contents(path);
    erp::database::UpgradeSchema(h.get(), path);
    EXPECT_EQ(Contents(path), upgraded);
  }
}

// A step that fails part of the way leaves nothing of itself: the file keeps its version and its
// schema, and once the cause is gone the next opening upgrades it.
TEST_F(SchemaUpgrade, AStepThatFailsLeavesTheFileAsItWas) {
  const QString path = FileOfVersion(1);
  Handle h(path);
  // A table under the name of the step's last index makes the step fail after its other indexes.
  Exec(h.get(), QStringLiteral("CREATE TABLE VORTA_FIN__CLIENTE_SAFE_TRACE (X INTEGER)"));
  const QStringList before = Catalogue(h.get());
  try {
    erp::database::UpgradeSchema(h.get(), path);
    ADD_FAILURE() << "upgraded";
  } catch (const erp::db::DatabaseError& e) {
    const QString message = QString::fromUtf8(e.what());
    EXPECT_TRUE(message.contains(QStringLiteral("da versão 1 para a %1; nada foi alterado")
                                     .arg(erp::database::kSchemaVersion)))
        << e.what();
  }
  EXPECT_EQ(erp::database::SchemaVersion(h.get()), 1);
  EXPECT_EQ(Catalogue(h.get()), before);
  EXPECT_FALSE(sqlite3_get_autocommit(h.get()) == 0) << "a transaction was left open";
  Exec(h.get(), QStringLiteral("DROP TABLE VORTA_FIN__CLIENTE_SAFE_TRACE"));
  erp::database::UpgradeSchema(h.get(), path);
  EXPECT_EQ(Catalogue(h.get()), FreshCatalogue());
}

TEST_F(SchemaUpgrade, AFileOfANewerBuildOrOfNoVersionIsRefusedUntouched) {
  struct Case {
    int version;
    const char* says;
  };
  const Case cases[] = {
      {erp::database::kSchemaVersion + 1, "é de uma versão mais nova do programa"},
      {0, "não é um banco de dados deste sistema"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const QString path = FileOfVersion(erp::database::kSchemaVersion);
    {
      Handle h(path);
      Exec(h.get(), QStringLiteral("PRAGMA user_version = %1").arg(c.version));
    }
    const QByteArray before = Contents(path);
    Handle h(path);
    try {
      erp::database::UpgradeSchema(h.get(), path);
      ADD_FAILURE() << "opened";
    } catch (const erp::db::DatabaseError& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.says))) << e.what();
    }
    EXPECT_EQ(Contents(path), before);
  }
}

// What opens a file upgrades it first: the module's connection and erpdb's routines.
TEST_F(SchemaUpgrade, TheModulesConnectionAndErpdbsRoutinesUpgradeWhatTheyOpen) {
  {
    const QString path = FileOfVersion(1);
    TGlobal_Library library;
    erp::module::ConfigureConnection(
        library.DBXConnection,
        QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=1\n")
            .arg(path, QString::fromLatin1(kUser), QString::fromLatin1(kPassword)));
    library.DBXConnection.Open();
    EXPECT_EQ(erp::database::SchemaVersion(library.DBXConnection.SqliteHandle()),
              erp::database::kSchemaVersion);
    Handle h(path);
    EXPECT_EQ(Catalogue(h.get()), FreshCatalogue());
  }
  {
    const QString path = FileOfVersion(1);
    erp::database::SetPassword(path, QStringLiteral("OUTRO"), QStringLiteral("Outra-Senha-2"));
    Handle h(path);
    EXPECT_EQ(Catalogue(h.get()), FreshCatalogue());
  }
  {
    // A newer file: the module does not connect, and says why.
    const QString path = FileOfVersion(erp::database::kSchemaVersion);
    {
      Handle h(path);
      Exec(h.get(),
           QStringLiteral("PRAGMA user_version = %1").arg(erp::database::kSchemaVersion + 1));
    }
    TGlobal_Library library;
    erp::module::ConfigureConnection(
        library.DBXConnection,
        QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
            .arg(path, QString::fromLatin1(kUser), QString::fromLatin1(kPassword)));
    try {
      library.DBXConnection.Open();
      ADD_FAILURE() << "connected";
    } catch (const erp::db::DatabaseError& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"versão mais nova")) << e.what();
    }
    EXPECT_FALSE(library.DBXConnection.Connected());
  }
}

}  // namespace
