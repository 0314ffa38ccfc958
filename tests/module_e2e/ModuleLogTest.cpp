// The module's log, as a host switches it on: erp.module names each export called and its result
// (a failure with the message ErpUltimoErro gives), erp.sql the statements; neither ever holds
// the password handed to DBSyncXE.

#include <gtest/gtest.h>

#include <QLibrary>
#include <QLoggingCategory>
#include <QStringList>

#include "tests/support/TempDatabase.h"

namespace {

// Qt's message handler is a plain function and can carry no state, so the list it fills is reached
// through this pointer; while it is null, messages are dropped.
QStringList* captured = nullptr;

// Puts the category before the text, as in "erp.module: LibExit -> 0", the form the expected lines
// below are written in.
void Capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (captured != nullptr && context.category != nullptr) {
    captured->append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
  }
}

TEST(ModuleLog, NamesEachExportAndItsResultAndNoPassword) {
  qputenv("ERP_VENDAS_ROLE_PASSWORD", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
  erp::test::TempDatabase db;
  QStringList lines;
  captured = &lines;
  // The handler is one for the whole process, so the previous one is kept and put back after the
  // calls.
  const QtMessageHandler previous = qInstallMessageHandler(Capture);
  QLoggingCategory::setFilterRules(QStringLiteral("erp.module.debug=true\nerp.sql.debug=true"));

  QLibrary lib(QStringLiteral(ERP_MODULE_PATH));
  ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
  auto dbSync = reinterpret_cast<int (*)(void*, void*, const char*)>(lib.resolve("DBSyncXE"));
  auto setEmpresa = reinterpret_cast<int (*)(double)>(lib.resolve("SetEmpresa"));
  auto libExit = reinterpret_cast<int (*)()>(lib.resolve("LibExit"));
  ASSERT_TRUE(dbSync && setEmpresa && libExit);
  const QString wrong = QStringLiteral("Senha-Errada-Que-Nao-Aparece");
  const auto settings = [&](const QString& password) {
    return QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
        .arg(db.Path(), db.User(), password)
        .toUtf8();
  };
  // The temporary QByteArray lives until the end of the full expression, so the pointer stays
  // valid for the whole call. The wrong password goes first, so both a failed and a successful
  // connection are logged.
  EXPECT_EQ(dbSync(nullptr, nullptr, settings(wrong).constData()), -1);
  EXPECT_EQ(dbSync(nullptr, nullptr, settings(db.Password()).constData()), 0);
  // A company code with a fraction is refused, which gives the log a failure that has nothing to
  // do with connecting.
  EXPECT_EQ(setEmpresa(1.5), -1);
  EXPECT_EQ(libExit(), 0);

  QLoggingCategory::setFilterRules(QString());
  qInstallMessageHandler(previous);
  captured = nullptr;
  const QString all = lines.join(u'\n');
  // Each text is searched for anywhere in the joined log, so order is not checked; "DBSyncXE ->
  // -1: " leaves the message's wording open.
  for (const char* expected :
       {"erp.module: DBSyncXE -> -1: ", "erp.module: DBSyncXE -> 0",
        "erp.module: SetEmpresa -> -1: Código de empresa inválido", "erp.module: LibExit -> 0",
        "erp.sql: BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END; [parâmetros: :empresa]"}) {
    EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << all.toStdString();
  }
  // The role password from the environment is looked for too, not only the two handed to DBSyncXE.
  for (const QString& secret :
       {wrong, db.Password(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012")}) {
    EXPECT_FALSE(all.contains(secret)) << secret.toStdString();
  }
}

}  // namespace
