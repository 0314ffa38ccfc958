// The module as a host sees it: loaded at run time and driven through its exports only.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QLibrary>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "tests/support/TempDatabase.h"

namespace {

// Loads the module at run time and calls it through function pointers, as a host process would.
// The tests follow a host's order of calls: DBSyncXE connects, SetEmpresa and Ex_F_ParametrosVenda
// need that connection, and LibExit ends the session. Results are read as 0 or -1, with the text
// from ErpUltimoErro, while ScreenOpen looks at the windows themselves.
class ModuleLibrary {
 public:
  ModuleLibrary() : lib_(QStringLiteral(ERP_MODULE_PATH)) {
    loaded = lib_.load();
    if (!loaded) return;
    DBSyncXE = reinterpret_cast<int (*)(void*, void*, const char*)>(lib_.resolve("DBSyncXE"));
    SetEmpresa = reinterpret_cast<int (*)(double)>(lib_.resolve("SetEmpresa"));
    Ex_F_ParametrosVenda =
        reinterpret_cast<int (*)(void*, int)>(lib_.resolve("Ex_F_ParametrosVenda"));
    LibExit = reinterpret_cast<int (*)()>(lib_.resolve("LibExit"));
    ErpUltimoErro = reinterpret_cast<const char* (*)()>(lib_.resolve("ErpUltimoErro"));
  }
  ~ModuleLibrary() { lib_.unload(); }

  bool loaded = false;
  int (*DBSyncXE)(void*, void*, const char*) = nullptr;
  int (*SetEmpresa)(double) = nullptr;
  int (*Ex_F_ParametrosVenda)(void*, int) = nullptr;
  int (*LibExit)() = nullptr;
  const char* (*ErpUltimoErro)() = nullptr;

 private:
  QLibrary lib_;
};

QByteArray Settings(const erp::test::TempDatabase& db, const QString& password) {
  return QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=1\n")
      .arg(db.Path(), db.User(), password)
      .toUtf8();
}

// Searches the application's top-level widgets by title, which works because the module's windows
// live in the same QApplication as the test. Hidden windows don't count, so a screen that was
// closed but not yet deleted is reported as not open.
bool ScreenOpen() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowTitle() == QStringLiteral("Parâmetros Módulo de Vendas")) {
      return true;
    }
  }
  return false;
}

class ModuleExportsTest : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("ERP_VENDAS_ROLE_PASSWORD", "ABCDEFGHIJKLMNOPQRSTUVWXYZ012"); }
  erp::test::TempDatabase db;
};

TEST_F(ModuleExportsTest, ConnectsShowsTheScreenWithoutWaitingAndReleasesEverything) {
  ModuleLibrary module;
  ASSERT_TRUE(module.loaded);
  // An export that could not be resolved is a null pointer, so this stops the test before a call
  // through it.
  ASSERT_TRUE(module.DBSyncXE && module.SetEmpresa && module.Ex_F_ParametrosVenda &&
              module.LibExit && module.ErpUltimoErro);
  const QByteArray settings = Settings(db, db.Password());
  ASSERT_EQ(module.DBSyncXE(nullptr, nullptr, settings.constData()), 0) << module.ErpUltimoErro();
  EXPECT_EQ(module.SetEmpresa(2), 0) << module.ErpUltimoErro();
  ASSERT_EQ(module.Ex_F_ParametrosVenda(nullptr, 0), 0) << module.ErpUltimoErro();
  EXPECT_TRUE(ScreenOpen());  // returned at once, with the screen still open
  EXPECT_EQ(module.LibExit(), 0) << module.ErpUltimoErro();
  EXPECT_FALSE(ScreenOpen());  // closed before the connection went away
}

TEST_F(ModuleExportsTest, FailuresReachTheHostWithTheirMessageAndNoSecret) {
  ModuleLibrary module;
  ASSERT_TRUE(module.loaded);
  EXPECT_EQ(module.Ex_F_ParametrosVenda(nullptr, 1), -1);  // not connected yet
  EXPECT_NE(QString::fromUtf8(module.ErpUltimoErro()), "");

  // The marker text in front makes the rejected password easy to recognise, and the check below
  // looks for it as a whole.
  const QString wrong = QStringLiteral("senha-errada-%1").arg(db.Password());
  const QByteArray settings = Settings(db, wrong);
  EXPECT_EQ(module.DBSyncXE(nullptr, nullptr, settings.constData()), -1);
  const QString message = QString::fromUtf8(module.ErpUltimoErro());
  EXPECT_FALSE(message.isEmpty());
  EXPECT_FALSE(message.contains(wrong));
  EXPECT_EQ(module.DBSyncXE(nullptr, nullptr, nullptr), -1);  // a null text is empty text
  // LibExit succeeds even though no connection was ever made.
  EXPECT_EQ(module.LibExit(), 0);
}

// The message of a failure lasts until the next call: after a call that succeeds it is empty, so a
// host never reads an old failure as the reason for a new one.
TEST_F(ModuleExportsTest, TheLastErrorIsEmptyAfterACallThatSucceeds) {
  ModuleLibrary module;
  ASSERT_TRUE(module.loaded);
  const QByteArray settings = Settings(db, db.Password());
  struct Case {
    const char* name;
    std::function<int()> fails;
    std::function<int()> succeeds;
  };
  // The order of the cases matters. The first needs a module that is not connected yet, since that
  // is why SetEmpresa fails; its second step then connects.
  const Case cases[] = {
      {"SetEmpresa, then DBSyncXE", [&] { return module.SetEmpresa(2); },
       [&] { return module.DBSyncXE(nullptr, nullptr, settings.constData()); }},
      {"DBSyncXE, then SetEmpresa",
       [&] { return module.DBSyncXE(nullptr, nullptr, "SERVER NAME=/nao/existe/erp.db\n"); },
       [&] {
         // The failed DBSyncXE before this leaves no connection to rely on, so the module is
         // connected again first. The message checked afterwards is the one left by SetEmpresa,
         // the last call.
         module.DBSyncXE(nullptr, nullptr, settings.constData());
         return module.SetEmpresa(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.fails(), -1);
    // Reading the message must come before the next export call, which replaces it.
    EXPECT_STRNE(module.ErpUltimoErro(), "");
    ASSERT_EQ(c.succeeds(), 0) << module.ErpUltimoErro();
    EXPECT_STREQ(module.ErpUltimoErro(), "");
  }
  EXPECT_EQ(module.LibExit(), 0);
}

// A host with a window layer of its own whose timer calls the module while the modal screen is
// open: another export is refused with a message and changes nothing; LibExit closes the screen,
// and the release waits until the modal call has returned (0, with no message left over).
TEST_F(ModuleExportsTest, CallsFromInsideTheModalScreenLeaveTheModuleWhole) {
  ModuleLibrary module;
  ASSERT_TRUE(module.loaded);
  const QByteArray settings = Settings(db, db.Password());
  ASSERT_EQ(module.DBSyncXE(nullptr, nullptr, settings.constData()), 0) << module.ErpUltimoErro();
  bool openInside = false;
  int setEmpresaInside = 0;
  QString messageInside;
  int libExitInside = -2;
  QTimer::singleShot(200, [&] {
    openInside = ScreenOpen();
    setEmpresaInside = module.SetEmpresa(2);
    messageInside = QString::fromUtf8(module.ErpUltimoErro());
    libExitInside = module.LibExit();
  });
  // A LibExit that leaves the screen open would leave the test waiting: the screen is closed here
  // then, and the screen still open is reported.
  bool leftOpen = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      leftOpen = true;
      modal->close();
    }
  });
  watchdog.start(10000);
  EXPECT_EQ(module.Ex_F_ParametrosVenda(nullptr, 1), 0);
  EXPECT_FALSE(leftOpen) << "LibExit left the modal screen open";
  EXPECT_STREQ(module.ErpUltimoErro(), "");
  EXPECT_TRUE(openInside);
  EXPECT_EQ(setEmpresaInside, -1);
  EXPECT_TRUE(messageInside.contains(QStringLiteral("SetEmpresa"))) << messageInside.toStdString();
  EXPECT_EQ(libExitInside, 0);
  EXPECT_FALSE(ScreenOpen());
  // Released when the modal call returned: the connection is gone.
  EXPECT_EQ(module.SetEmpresa(1), -1);
  EXPECT_EQ(module.LibExit(), 0);
}

// A host with a window layer of its own that showed the screen without waiting, whose timer calls
// LibExit while the screen's own form or message box is open (the editor opened by Altera, the
// question of Exclui): no export is running then, but the screen's code that opened the form is on
// the stack. The form closes, the release waits until that code has returned, and nothing the
// form answered by closing is done (the row is still there).
TEST_F(ModuleExportsTest, LibExitWhileAScreenShownWithoutWaitingHasAFormOpen) {
  for (const char* botao : {"btnAltera", "btnExclui"}) {
    SCOPED_TRACE(botao);
    ModuleLibrary module;
    ASSERT_TRUE(module.loaded);
    const QByteArray settings = Settings(db, db.Password());
    ASSERT_EQ(module.DBSyncXE(nullptr, nullptr, settings.constData()), 0) << module.ErpUltimoErro();
    ASSERT_EQ(module.Ex_F_ParametrosVenda(nullptr, 0), 0) << module.ErpUltimoErro();
    QTimer::singleShot(100, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* b = w->findChild<QToolButton*>(QString::fromLatin1(botao))) {
          b->click();  // runs the form's loop until LibExit closes it
          return;
        }
      }
    });
    bool formOpen = false;
    int libExitInside = -2;
    QTimer::singleShot(600, [&] {
      formOpen = QApplication::activeModalWidget() != nullptr;
      libExitInside = module.LibExit();
    });
    QEventLoop host;
    QTimer::singleShot(1500, &host, &QEventLoop::quit);
    host.exec();
    EXPECT_TRUE(formOpen);
    EXPECT_EQ(libExitInside, 0) << module.ErpUltimoErro();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(ScreenOpen());
    // Released once the form's loop had returned: the connection is gone.
    EXPECT_EQ(module.SetEmpresa(1), -1);
    ASSERT_EQ(module.DBSyncXE(nullptr, nullptr, settings.constData()), 0) << module.ErpUltimoErro();
    EXPECT_EQ(module.LibExit(), 0);
  }
  auto c = db.Connect();
  auto rows = c->OpenCursor(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS"));
  std::vector<erp::db::Value> row;
  ASSERT_TRUE(rows->Next(row));
  EXPECT_EQ(row[0].AsInteger(), 3);
}

}  // namespace
