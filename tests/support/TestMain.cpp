// Entry point of every test program: one QApplication (offscreen in CI) for the widget tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/ui/QtTranslation.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
  erp::ui::InstallQtTranslation();  // as the module and the host do: Qt's own texts in Portuguese
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
