// A host that ends without calling LibExit, with the module connected and its screen open, still
// ends cleanly: the module releases what it made before the window layer it started goes away.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "tests/support/TempDatabase.h"

namespace {

TEST(ModuleExit, HostExitingWithoutLibExitEndsCleanly) {
  erp::test::TempDatabase db;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ERP_VENDAS_ROLE_PASSWORD"),
             QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ERP_TEST_SETTINGS"),
             QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=1\n")
                 .arg(db.Path(), db.User(), db.Password()));
  QProcess host;
  host.setProcessEnvironment(env);
  host.start(QStringLiteral(ERP_EXIT_HOST_PATH), {QStringLiteral(ERP_MODULE_PATH)});
  ASSERT_TRUE(host.waitForFinished(60000));
  EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << "the host crashed";
  EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
}

}  // namespace
