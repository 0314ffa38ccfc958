// Hosts that do what a host should not, or should not need to: end without LibExit, call LibExit
// or another export while the module's modal screen is open. Each is a small program of its own
// that loads the module with dlopen, so a crash is seen as the host's crash and nothing else.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "tests/support/TempDatabase.h"

namespace {

struct HostRun {
  QProcess::ExitStatus status;
  int code;
  std::string output;
};

HostRun RunHost(const QString& program, const QStringList& arguments) {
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
  host.start(program, arguments);
  if (!host.waitForFinished(60000)) {
    host.kill();
    host.waitForFinished();
    return {QProcess::CrashExit, -1, "the host did not end"};
  }
  return {host.exitStatus(), host.exitCode(), host.readAllStandardError().toStdString()};
}

TEST(ModuleExit, HostExitingWithoutLibExitEndsCleanly) {
  const HostRun run =
      RunHost(QStringLiteral(ERP_EXIT_HOST_PATH), {QStringLiteral(ERP_MODULE_PATH)});
  EXPECT_EQ(run.status, QProcess::NormalExit) << "the host crashed\n" << run.output;
  EXPECT_EQ(run.code, 0) << run.output;
}

// A host with an event loop of its own (not Qt's) around the module's screens:
//  - ends without LibExit after its loop delivered the screen's events;
//  - calls LibExit from a timer while the modal screen is open: the screen closes, the modal call
//    returns 0 and the module is released then, ready to be connected again;
//  - calls the other exports from a timer while the modal screen is open: each is refused with a
//    message, and the modal call still returns 0 with no message left.
TEST(ModuleExit, HostWithItsOwnLoopCannotCrashTheModule) {
  for (const char* scenario : {"loop-then-exit", "libexit-in-modal", "export-in-modal"}) {
    SCOPED_TRACE(scenario);
    const HostRun run = RunHost(QStringLiteral(ERP_LOOP_HOST_PATH),
                                {QStringLiteral(ERP_MODULE_PATH), QString::fromUtf8(scenario)});
    EXPECT_EQ(run.status, QProcess::NormalExit) << "the host crashed\n" << run.output;
    EXPECT_EQ(run.code, 0) << run.output;
  }
}

}  // namespace
