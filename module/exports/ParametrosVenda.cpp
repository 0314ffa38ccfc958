// The four exports of the module and what happens when it is loaded and released. No exception
// leaves an export: each returns 0 or -1 and keeps the failure's message for ErpUltimoErro.

#include "module/exports/ParametrosVenda.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "globals/Global_Library.h"
#include "module/screen/ExibeTela.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "platform/db/PtBr.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QtTranslation.h"

#define ERP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Each export called and its result ("erp.module.debug=true" in QT_LOGGING_RULES); the failure's
// message is the one ErpUltimoErro gives, which never holds a password. The settings text of
// DBSyncXE is not logged: it holds the password.
Q_LOGGING_CATEGORY(moduleLog, "erp.module", QtWarningMsg)

std::string lastError;

int Logged(const char* name, int result) {
  if (result == 0) {
    qCDebug(moduleLog, "%s -> 0", name);
  } else {
    qCDebug(moduleLog, "%s -> %d: %s", name, result, lastError.c_str());
  }
  return result;
}
// The window layer the module started itself, when the host has none.
std::unique_ptr<QApplication> ownApplication;
int applicationArgc = 1;
char applicationName[] = "ParametrosVenda";
char* applicationArgv[] = {applicationName, nullptr};
// Screens shown without waiting: they stay open until LibExit.
std::vector<QPointer<TF_ParametrosVenda>> openScreens;
// Exports do not nest. A host whose own loop goes on inside the module's modal screen (its timers,
// its requests) can call an export while another is still running: LibExit then closes the
// module's modal windows and leaves the release to the moment the outer export returns, when no
// window, data set or loop of the module is on the stack any more; any other export is refused.
bool exportRunning = false;
bool releaseWhenDone = false;
// LibExit came while a loop of a screen shown without waiting was on the stack: the release waits
// for the loops to return (ReleaseAfterModalLoops).
bool releasePending = false;

// Screens first (their data sets use the connection released after them), then the search dialog
// and the global data module.
void ReleaseModule() {
  for (auto& screen : openScreens) delete screen.data();
  openScreens.clear();
  if (auto* search = F_PesquisaGlobalXE) {
    F_PesquisaGlobalXE = nullptr;
    delete search;
  }
  if (auto* library = Global_Library) {
    Global_Library = nullptr;
    delete library;
  }
}

// All of the above, then the window layer the module started.
void Release() {
  ReleaseModule();
  ownApplication.reset();
}

// Ends the loops of every modal window open (the modal screen and anything it opened above it):
// each loop returns once the call that runs in it has returned.
void CloseModalWindows() {
  if (QApplication::instance() == nullptr) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog && dialog->isVisible() && dialog->isModal()) dialog->done(QDialog::Rejected);
  }
  for (auto& screen : openScreens) {
    if (screen) screen->hide();
  }
}

template <typename F>
int ExportBody(F&& body);

// A host that ends (or unloads the module) without LibExit: what the module made is released while
// the window layer and Qt's process-wide objects still exist. Handlers of the end of the process
// run last-registered first, and Qt makes some of its process-wide objects (the database
// connections' registry among them) only while the module works; so the handler is registered
// again at the end of every export, and the last one, registered after everything the module's
// work made, releases; the earlier ones find nothing left. A host whose own window layer is
// already gone leaves the module's objects to the end of the process: releasing widgets without
// it would crash, and the database keeps what was committed either way. A host that ends from
// inside an export (its timer calls exit() in the modal screen) leaves them too: the loops on the
// stack never return to find their windows gone.
void ReleaseAtExit() {
  if (exportRunning || erp::ui::ModalLoopsRunning() > 0) return;
  if (Global_Library == nullptr && !ownApplication) return;
  if (QCoreApplication::instance() == nullptr) {
    openScreens.clear();
    F_PesquisaGlobalXE = nullptr;
    Global_Library = nullptr;
    return;
  }
  ExportBody(ReleaseModule);
  // The window layer the module started stays: the host's own loop may have had Qt make
  // process-wide objects after the last export (fonts, the platform's services), whose end
  // handlers, registered after this one, have already run; the application object's own end
  // would call into them. The process ends either way.
  (void)ownApplication.release();
}

void RegisterReleaseAtExit() {
  std::atexit(ReleaseAtExit);
}

// The window layer and the shared search dialog need a QApplication, which may not exist while
// the library is being loaded; both are made ready by the first export that runs.
void EnsureWindowLayer() {
  // A host may load the library again after LibExit without the system having unloaded it (a
  // library that uses Qt usually stays mapped): the load-time objects are then made again here.
  if (Global_Library == nullptr) Global_Library = new TGlobal_Library();
  if (QApplication::instance() == nullptr) {
    ownApplication =
        std::make_unique<erp::ui::GuardedApplication>(applicationArgc, applicationArgv);
    erp::ui::InstallQtTranslation();  // Qt's own buttons and menus in Portuguese too
  }
  if (F_PesquisaGlobalXE == nullptr) {
    F_PesquisaGlobalXE = new TF_PesquisaGlobalXE(&Global_Library->DBXConnection);
  }
}

void RequireConnected() {
  if (Global_Library == nullptr || !Global_Library->DBXConnection.Connected()) {
    throw erp::db::DatabaseError(QStringLiteral("O módulo não está conectado ao banco de dados."));
  }
}

// The message is set by the call that ends: one that succeeds leaves it empty even when a call
// refused inside it (from the host's loop) set one meanwhile.
template <typename F>
int ExportBody(F&& body) {
  lastError.clear();
  try {
    body();
    lastError.clear();
    return 0;
  } catch (const erp::db::SilentAbort&) {
    lastError.clear();
    return 0;  // the check that stopped has already told the user
  } catch (const std::exception& e) {
    lastError = erp::ui::ErrorText(e).toStdString();
  } catch (...) {
    lastError = "Erro desconhecido.";
  }
  return -1;
}

// LibExit called from the host's loop while a form or message of a screen shown without waiting
// runs its own loop (no export is on the stack, but the screen's code that opened it is): the
// windows close, no other form or message opens meanwhile, and the module is released once those
// loops and the code that ran them have returned to the host's loop. The window layer the module
// started stays (its own loop is delivering this): the next export uses it again.
void ReleasePending() {
  if (!releasePending) return;
  releasePending = false;
  erp::ui::RefuseModalLoops(false);
  ExportBody(ReleaseModule);
}

void ReleaseAfterModalLoops(int delayMs = 0) {
  releasePending = true;
  erp::ui::RefuseModalLoops(true);
  QTimer::singleShot(delayMs, QCoreApplication::instance(), [] {
    if (!releasePending) return;  // an export released it first
    // A loop still returning: look again shortly, without keeping the host's loop busy.
    if (exportRunning || erp::ui::ModalLoopsRunning() > 0) {
      ReleaseAfterModalLoops(10);
      return;
    }
    ReleasePending();
  });
}

template <typename F>
int Export(const char* name, F&& body) {
  if (exportRunning) {
    lastError = QStringLiteral(
                    "%1 não pode ser chamada enquanto a tela \"Parâmetros Módulo de "
                    "Vendas\" está aberta em modo modal; feche-a antes (LibExit a fecha).")
                    .arg(QLatin1String(name))
                    .toStdString();
    return Logged(name, -1);
  }
  if (releasePending) {
    if (erp::ui::ModalLoopsRunning() > 0) {
      lastError = QStringLiteral(
                      "%1 não pode ser chamada enquanto o módulo fecha as suas janelas "
                      "depois de LibExit; tente novamente em seguida.")
                      .arg(QLatin1String(name))
                      .toStdString();
      return Logged(name, -1);
    }
    ReleasePending();
  }
  exportRunning = true;
  const int result = ExportBody(std::forward<F>(body));
  exportRunning = false;
  if (releaseWhenDone) {
    releaseWhenDone = false;
    const std::string message = lastError;
    ExportBody(Release);
    if (result != 0) lastError = message;
  }
  RegisterReleaseAtExit();
  return Logged(name, result);
}

// Load: the global data module with its connection closed, and the process-wide date format
// dd/mm/yyyy (the pt-BR locale's short format). No database work happens at load.
__attribute__((constructor)) void ModuleLoad() {
  QLocale::setDefault(erp::ptbr::Locale());
  Global_Library = new TGlobal_Library();
}

}  // namespace

ERP_EXPORT int DBSyncXE(void* /*reservado1*/, void* /*reservado2*/, const char* configuracao) {
  return Export("DBSyncXE", [&] {
    EnsureWindowLayer();
    const QString settings = configuracao ? QString::fromUtf8(configuracao) : QString();
    auto& connection = Global_Library->DBXConnection;
    connection.Close();  // a second call connects again with the new settings
    erp::module::ConfigureConnection(connection, settings);
    connection.Open();
  });
}

ERP_EXPORT int SetEmpresa(double empresa) {
  return Export("SetEmpresa", [&] {
    EnsureWindowLayer();
    RequireConnected();
    if (!erp::module::CodigoEmpresaValido(empresa)) {
      throw erp::db::DatabaseError(
          erp::module::MensagemCodigoEmpresaInvalido(QString::number(empresa, 'g', 17)));
    }
    erp::db::ParamList params;
    params.Set(QStringLiteral("empresa"), empresa);
    Global_Library->DBXConnection.Execute(
        QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;"), params);
  });
}

ERP_EXPORT int Ex_F_ParametrosVenda(void* /*reservado*/, int modal) {
  return Export("Ex_F_ParametrosVenda", [&] {
    EnsureWindowLayer();
    RequireConnected();
    auto* screen = new TF_ParametrosVenda(&Global_Library->DBXConnection);
    if (modal) {
      std::unique_ptr<TF_ParametrosVenda> owned(screen);
      erp::module::ExibeTelaParametros(*screen, true);
    } else {
      openScreens.emplace_back(screen);
      try {
        erp::module::ExibeTelaParametros(*screen, false);
      } catch (...) {
        delete screen;
        throw;
      }
    }
  });
}

ERP_EXPORT int LibExit(void) {
  if (exportRunning) {
    // Inside the modal screen: its loop, and the export that runs it, must return before anything
    // they use is released.
    CloseModalWindows();
    releaseWhenDone = true;
    lastError.clear();
    return Logged("LibExit (a tela modal fecha; a liberação vem ao fim dela)", 0);
  }
  if (erp::ui::ModalLoopsRunning() > 0) {
    CloseModalWindows();
    ReleaseAfterModalLoops();
    lastError.clear();
    return Logged("LibExit (as janelas fecham; a liberação vem ao fim delas)", 0);
  }
  return Export("LibExit", Release);
}

ERP_EXPORT const char* ErpUltimoErro(void) {
  return lastError.c_str();
}
