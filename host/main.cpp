// erphost: stands in for the ERP's host application. Loads the module library at run time, hands
// it the connection settings, names the company, shows the screen and releases the module.

#include <sys/prctl.h>
#include <sys/resource.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>

#include "host/HostSettings.h"
#include "platform/ui/QtTranslation.h"

namespace {

using DBSyncXE_t = int (*)(void*, void*, const char*);
using SetEmpresa_t = int (*)(double);
using Ex_F_ParametrosVenda_t = int (*)(void*, int);
using LibExit_t = int (*)();
using ErpUltimoErro_t = const char* (*)();

void ShowFailure(const QString& text) {
  std::fprintf(stderr, "erphost: %s\n", text.toLocal8Bit().constData());
  if (QApplication::instance() != nullptr &&
      QApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox::critical(nullptr, QStringLiteral("erphost"), text);
  }
}

QString FindBeside(const QString& name, const QString& buildDir) {
  const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
  if (QFileInfo::exists(beside)) return beside;
  const QString built = buildDir + QLatin1Char('/') + name;
  if (QFileInfo::exists(built)) return built;
  const QString inPath = QStandardPaths::findExecutable(name);
  return inPath.isEmpty() ? beside : inPath;
}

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
  // --help must work without a display.
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
      std::fputs(HostHelp().toLocal8Bit().constData(), stdout);
      return 0;
    }
  }
  if (!HasDisplay()) {
    std::fputs(
        "erphost: não há tela gráfica (DISPLAY vazio). Rode o erphost numa sessão gráfica, ou\n"
        "numa tela virtual: xvfb-run -a erphost (pacote xvfb), ou sem janela nenhuma com\n"
        "QT_QPA_PLATFORM=offscreen.\n",
        stderr);
    return 2;
  }
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("erphost"));
  erp::ui::InstallQtTranslation();  // Qt's own buttons and menus in Portuguese too

  HostSettings settings;
  if (auto error = ParseHostSettings(app.arguments(), settings)) {
    ShowFailure(*error);
    return 2;
  }
  if (settings.server.isEmpty()) {
    if (auto error = PrepareDemoDatabase(
            settings, FindBeside(QStringLiteral("erpdb"), QStringLiteral(ERPHOST_ERPDB_DIR)))) {
      ShowFailure(*error);
      return 1;
    }
  }

  const QString modulePath =
      settings.modulePath.isEmpty()
          ? FindBeside(QStringLiteral("libParametrosVenda.so"), QStringLiteral(ERPHOST_MODULE_DIR))
          : settings.modulePath;
  QLibrary module(modulePath);
  if (!module.load()) {
    ShowFailure(QStringLiteral("Não foi possível carregar o módulo %1: %2")
                    .arg(modulePath, module.errorString()));
    return 1;
  }
  auto dbSync = reinterpret_cast<DBSyncXE_t>(module.resolve("DBSyncXE"));
  auto setEmpresa = reinterpret_cast<SetEmpresa_t>(module.resolve("SetEmpresa"));
  auto show = reinterpret_cast<Ex_F_ParametrosVenda_t>(module.resolve("Ex_F_ParametrosVenda"));
  auto libExit = reinterpret_cast<LibExit_t>(module.resolve("LibExit"));
  auto lastError = reinterpret_cast<ErpUltimoErro_t>(module.resolve("ErpUltimoErro"));
  if (!dbSync || !setEmpresa || !show || !libExit || !lastError) {
    ShowFailure(QStringLiteral("O módulo %1 não tem as funções esperadas.").arg(modulePath));
    return 1;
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
    status = 1;
  } else {
    bool ok = true;
    if (!settings.company.isEmpty()) {
      bool numeric = false;
      const double company = settings.company.toDouble(&numeric);
      if (numeric && setEmpresa(company) != 0) {
        failure(QStringLiteral("Falha ao definir a empresa"));
        ok = false;
        status = 1;
      }
    }
    if (ok) {
      if (show(nullptr, settings.modal ? 1 : 0) != 0) {
        failure(QStringLiteral("Falha ao mostrar a tela"));
        status = 1;
      } else if (!settings.modal) {
        app.exec();
      }
    }
  }
  if (libExit() != 0) {
    failure(QStringLiteral("Falha ao liberar o módulo"));
    status = 1;
  }
  module.unload();
  return status;
}
