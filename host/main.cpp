// erphost: stands in for the ERP's host application. Loads the module library at run time, hands
// it the connection settings, names the company, shows the screen and releases the module.

#include <sys/prctl.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMessageBox>
#include <cstdio>

#include "host/HostSettings.h"
#include "platform/ui/QtTranslation.h"

namespace {

Q_LOGGING_CATEGORY(moduleLog, "erp.module", QtWarningMsg)

using DBSyncXE_t = int (*)(void*, void*, const char*);
using SetEmpresa_t = int (*)(double);
using Ex_F_ParametrosVenda_t = int (*)(void*, int);
using LibExit_t = int (*)();
using ErpUltimoErro_t = const char* (*)();

// The message always reaches standard error. The box is skipped before a QApplication exists, and
// on the offscreen platform, where nobody could close it and the program would wait forever.
void ShowFailure(const QString& text) {
  std::fprintf(stderr, "erphost: %s\n", text.toLocal8Bit().constData());
  if (QApplication::instance() != nullptr &&
      QApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox::critical(nullptr, QStringLiteral("erphost"), text);
  }
}

// The module erphost loads: the one installed beside it (the library folder next to its bin
// folder); run from the build tree, the one built with it. An installed erphost never looks
// into a build folder.
QString ModulePath() {
  const QString dir = QCoreApplication::applicationDirPath();
  const QString installed = QDir::cleanPath(dir + QStringLiteral("/" ERPHOST_MODULE_RELDIR "/") +
                                            QStringLiteral(ERPHOST_MODULE_FILE));
  if (QFileInfo::exists(installed)) return installed;
  const QString buildDir = QFileInfo(QStringLiteral(ERPHOST_BUILD_DIR)).canonicalFilePath();
  if (!buildDir.isEmpty() && QFileInfo(dir).canonicalFilePath() == buildDir) {
    return QStringLiteral(ERPHOST_BUILT_MODULE);
  }
  return installed;  // missing: the message names where it belongs
}

// Checked beforehand because QApplication ends the process itself when it cannot reach a display.
// A chosen Qt platform counts too, since offscreen needs no display.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  // A crash leaves no core file: the memory holds the database password, the role password and
  // the rows shown. The program sets it for itself; the module never changes process-wide
  // settings of the host that loads it.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);

  // The options first: --help, --version and a wrong command line need no display.
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  HostSettings settings;
  if (auto error = ParseHostSettings(args, settings)) {
    std::fprintf(stderr, "erphost: %s\n", error->toLocal8Bit().constData());
    return kHostExitUsage;
  }
  if (settings.help) {
    std::fputs(HostHelp().toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (settings.version) {
    std::fputs("erphost " ERP_VERSION "\n", stdout);
    return 0;
  }
  if (!HasDisplay()) {
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    std::fprintf(stderr,
                 "erphost: não há tela gráfica (DISPLAY e WAYLAND_DISPLAY vazios). Rode o "
                 "erphost numa\n"
                 "sessão gráfica (ou por ssh -X). Só para conferir que ele abre, numa tela "
                 "virtual que\n"
                 "ninguém vê: xvfb-run -a %s (pacote xvfb); sem janela nenhuma:\n"
                 "QT_QPA_PLATFORM=offscreen.\n",
                 (self.isEmpty() ? QStringLiteral("erphost") : self).toLocal8Bit().constData());
    return kHostExitUsage;
  }
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("erphost"));
  app.setApplicationVersion(QStringLiteral(ERP_VERSION));
  app.setDesktopFileName(QStringLiteral("erp-vendas-parametros"));
  erp::ui::InstallQtTranslation();  // Qt's own buttons and menus in Portuguese too

  if (settings.server.isEmpty()) {
    if (auto error = PrepareDemoDatabase(settings)) {
      ShowFailure(*error);
      return kHostExitFailure;
    }
  }

  const QString modulePath = settings.modulePath.isEmpty() ? ModulePath() : settings.modulePath;
  qCDebug(moduleLog).noquote() << "módulo:" << modulePath;
  QLibrary module(modulePath);
  if (!module.load()) {
    ShowFailure(QStringLiteral("Não foi possível carregar o módulo %1: %2")
                    .arg(modulePath, module.errorString()));
    return kHostExitFailure;
  }
  auto dbSync = reinterpret_cast<DBSyncXE_t>(module.resolve("DBSyncXE"));
  auto setEmpresa = reinterpret_cast<SetEmpresa_t>(module.resolve("SetEmpresa"));
  auto show = reinterpret_cast<Ex_F_ParametrosVenda_t>(module.resolve("Ex_F_ParametrosVenda"));
  auto libExit = reinterpret_cast<LibExit_t>(module.resolve("LibExit"));
  auto lastError = reinterpret_cast<ErpUltimoErro_t>(module.resolve("ErpUltimoErro"));
  if (!dbSync || !setEmpresa || !show || !libExit || !lastError) {
    ShowFailure(QStringLiteral("O módulo %1 não tem as funções esperadas.").arg(modulePath));
    return kHostExitFailure;
  }
  const auto failure = [&](const QString& step) {
    ShowFailure(step + QStringLiteral(": ") + QString::fromUtf8(lastError()));
  };

  int status = 0;
  QByteArray text = settings.SettingsText();
  const int connected = dbSync(nullptr, nullptr, text.constData());
  text.fill('\0');  // the password does not linger in this copy
  if (connected != 0) {
    failure(QStringLiteral("Falha ao conectar"));
    status = kHostExitFailure;
  } else {
    bool ok = true;
    if (!settings.company.isEmpty()) {
      bool numeric = false;
      const double company = settings.company.toDouble(&numeric);
      if (numeric && setEmpresa(company) != 0) {
        failure(QStringLiteral("Falha ao definir a empresa"));
        ok = false;
        status = kHostExitFailure;
      }
    }
    if (ok) {
      if (show(nullptr, settings.modal ? 1 : 0) != 0) {
        failure(QStringLiteral("Falha ao mostrar a tela"));
        status = kHostExitFailure;
      } else if (!settings.modal) {
        app.exec();
      }
    }
  }
  if (libExit() != 0) {
    failure(QStringLiteral("Falha ao liberar o módulo"));
    status = kHostExitFailure;
  }
  module.unload();
  return status;
}
