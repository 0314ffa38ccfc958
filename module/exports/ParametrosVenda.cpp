// The four exports of the module and what happens when it is loaded and released. No exception
// leaves an export: each returns 0 or -1 and keeps the failure's message for ErpUltimoErro.

#include "module/exports/ParametrosVenda.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "globals/Global_Library.h"
#include "module/screen/ExibeTela.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "platform/ui/EventLoopGuard.h"

#define ERP_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string lastError;
// The window layer the module started itself, when the host has none.
std::unique_ptr<QApplication> ownApplication;
int applicationArgc = 1;
char applicationName[] = "ParametrosVenda";
char* applicationArgv[] = {applicationName, nullptr};
// Screens shown without waiting: they stay open until LibExit.
std::vector<QPointer<TF_ParametrosVenda>> openScreens;

// A host that ends (or unloads the module) without LibExit: what the module made is released while
// the window layer and Qt's process-wide objects still exist. Handlers of the end of the process
// run last-registered first, and Qt makes some of its process-wide objects (the database
// connections' registry among them) only while the module works; so the handler is registered
// again at the end of every export, and the last one, registered after everything the module's
// work made, releases; the earlier ones find nothing left. A host whose own window layer is
// already gone leaves the module's objects to the end of the process: releasing widgets without
// it would crash, and the database keeps what was committed either way.
void ReleaseAtExit() {
  if (Global_Library == nullptr && !ownApplication) return;
  if (QCoreApplication::instance() == nullptr) {
    openScreens.clear();
    F_PesquisaGlobalXE = nullptr;
    Global_Library = nullptr;
    return;
  }
  LibExit();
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

template <typename F>
int ExportBody(F&& body) {
  lastError.clear();
  try {
    body();
    return 0;
  } catch (const erp::db::SilentAbort&) {
    return 0;  // the check that stopped has already told the user
  } catch (const std::exception& e) {
    lastError = erp::ui::ErrorText(e).toStdString();
  } catch (...) {
    lastError = "Erro desconhecido.";
  }
  return -1;
}

template <typename F>
int Export(F&& body) {
  const int result = ExportBody(std::forward<F>(body));
  RegisterReleaseAtExit();
  return result;
}

// Load: the global data module with its connection closed, and the process-wide date format
// dd/mm/yyyy (the pt-BR locale's short format). No database work happens at load.
__attribute__((constructor)) void ModuleLoad() {
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  Global_Library = new TGlobal_Library();
}

}  // namespace

ERP_EXPORT int DBSyncXE(void* /*reservado1*/, void* /*reservado2*/, const char* configuracao) {
  return Export([&] {
    EnsureWindowLayer();
    const QString settings = configuracao ? QString::fromUtf8(configuracao) : QString();
    auto& connection = Global_Library->DBXConnection;
    connection.Close();  // a second call connects again with the new settings
    erp::module::ConfigureConnection(connection, settings);
    connection.Open();
  });
}

ERP_EXPORT int SetEmpresa(double empresa) {
  return Export([&] {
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
  return Export([&] {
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
  return Export([] {
    // Screens still open go first: their data sets use the connection released below.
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
    ownApplication.reset();
  });
}

ERP_EXPORT const char* ErpUltimoErro(void) {
  return lastError.c_str();
}
