/*
 * Loads Qt's qtbase catalogue for a fixed Brazilian locale, either to report its path or to
 * install it, and marks the installed translator with an object name that later calls look for.
 */
#include "platform/ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace erp::ui {

namespace {

constexpr char kTranslatorName[] = "erpQtTranslation";

const QLocale& Brazil() {
  static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
  return locale;
}

}  // namespace

QString QtTranslationFile() {
  QTranslator probe;
  // The locale overload also tries less specific names, so the path returned can be that of a
  // plain Portuguese catalogue.
  if (!probe.load(Brazil(), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return {};
  }
  return probe.filePath();
}

bool InstallQtTranslation() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  // The translator lives and dies with the application (a module may make a new one later).
  if (app->findChild<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    return true;
  }
  auto* translator = new QTranslator(app);
  translator->setObjectName(QLatin1String(kTranslatorName));
  if (!translator->load(Brazil(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // Without this, the named but unused child would make the next call return true.
    delete translator;
    return false;
  }
  return true;
}

}  // namespace erp::ui
