// A connection that cannot log in says why when the reason is the database, not the user: a
// database held by another connection, or a file that is no database of this system. A wrong
// user and a wrong password still read the same.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/sql/LoginPasswords.h"
#include "tests/support/TempDatabase.h"

namespace {

QString OpenError(const QString& path, const QString& user, const QString& password) {
  erp::db::Connection c;
  c.SetDatabaseName(path);
  c.SetUserName(user);
  c.SetPassword(password);
  try {
    c.Open();
  } catch (const erp::db::DatabaseError& e) {
    return QString::fromUtf8(e.what());
  }
  return QStringLiteral("<aberta>");
}

TEST(ConnectionErrors, SayWhetherTheDatabaseOrTheLoginFailed) {
  erp::test::TempDatabase db;
  QTemporaryDir dir;
  const QString empty = dir.filePath(QStringLiteral("vazio.db"));
  const QString text = dir.filePath(QStringLiteral("texto.db"));
  {
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  const QString notOurs = QString::fromUtf8(erp::sql::kNotOurDatabaseMessage);
  const QString invalid = QString::fromUtf8(erp::sql::kInvalidLoginMessage);
  struct Case {
    QString path, user, password, says;
  };
  const Case cases[] = {
      {empty, db.User(), db.Password(), notOurs},
      {text, db.User(), db.Password(), notOurs},
      {db.Path(), db.User(), QStringLiteral("errada"), invalid},
      {db.Path(), QStringLiteral("NINGUEM"), db.Password(), invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString() + " " + c.user.toStdString());
    EXPECT_TRUE(OpenError(c.path, c.user, c.password).contains(c.says))
        << OpenError(c.path, c.user, c.password).toStdString();
  }
  // An empty file stays empty: opening never makes a database, whatever a URI asks for.
  EXPECT_EQ(QFile(empty).size(), 0);
  const QString missing = dir.filePath(QStringLiteral("nao_existe.db"));
  for (const QString& name :
       {QStringLiteral("file:%1?mode=rwc").arg(missing), QStringLiteral("file:%1").arg(missing),
        QStringLiteral("file:%1?mode=rwc").arg(db.Path()), QStringLiteral("file::memory:"),
        QStringLiteral("file:%1?mode=memory").arg(missing), QString(), missing}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_NE(OpenError(name, db.User(), db.Password()), QStringLiteral("<aberta>"));
    EXPECT_FALSE(QFile::exists(missing));
  }
  // A file: name is a path; any option of a URI (which could turn off the file's locks or change
  // how it is written) is refused, on an existing file too, and the file is left untouched.
  EXPECT_EQ(OpenError(QStringLiteral("file:%1").arg(db.Path()), db.User(), db.Password()),
            QStringLiteral("<aberta>"));
  EXPECT_EQ(
      OpenError(QStringLiteral("file://localhost%1").arg(db.Path()), db.User(), db.Password()),
      QStringLiteral("<aberta>"));
  const QByteArray before = [&] {
    QFile f(db.Path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  for (const char* options :
       {"?nolock=1", "?vfs=unix-none", "?immutable=1", "?mode=rw", "?mode=ro", "?mode=memory",
        "?cache=shared", "?psow=0", "?modeof=/etc/passwd", "?", "#x", "?nolock=0&mode=rw"}) {
    SCOPED_TRACE(options);
    for (const QString& prefix : {QStringLiteral("file:"), QStringLiteral("FILE://")}) {
      const QString name = prefix + db.Path() + QString::fromLatin1(options);
      EXPECT_TRUE(OpenError(name, db.User(), db.Password()).contains(u"opções de abertura"))
          << OpenError(name, db.User(), db.Password()).toStdString();
    }
  }
  {
    QFile f(db.Path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
  }
  // A plain path is never read as a URI: a file named like one is just that file.
  const QString literal = dir.filePath(QStringLiteral("x.db?nolock=1"));
  ASSERT_TRUE(QFile::copy(db.Path(), literal));
  EXPECT_EQ(OpenError(literal, db.User(), db.Password()), QStringLiteral("<aberta>"));
  // A huge name comes back by its beginning only.
  const QString huge(1'000'000, u'x');
  EXPECT_LT(OpenError(huge, db.User(), db.Password()).size(), 1000);

  // Another connection holds the database for writing: the login waits its bounded time, then
  // says the database is busy.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(db.Path().toUtf8().constData(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const QString busy = OpenError(db.Path(), db.User(), db.Password());
  EXPECT_TRUE(busy.contains(QString::fromUtf8(erp::sql::kDatabaseBusyMessage)))
      << busy.toStdString();
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(OpenError(db.Path(), db.User(), db.Password()), QStringLiteral("<aberta>"));
}

}  // namespace
