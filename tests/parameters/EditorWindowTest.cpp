// The editor's window as a user first sees it, through the real browse screen and editor: every
// tab in sight, no maximising, and the search list centred on the editor.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <cstdlib>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Global_Library.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;

TEST(EditorWindow, AtItsDefaultSizeEveryTabIsInSightAndItCannotBeMaximised) {
  erp::test::TelaParametros tela;
  ASSERT_EQ(tela.Altera(1,
                        [&](Editor& e) {
                          EXPECT_FALSE(e.windowFlags() & Qt::WindowMaximizeButtonHint);
                          EXPECT_TRUE(e.windowFlags() & Qt::WindowMinimizeButtonHint);
                          QTabBar* strip = e.PageControl1->tabBar();
                          ASSERT_EQ(strip->count(), 12);
                          for (int i = 0; i < strip->count(); ++i) {
                            SCOPED_TRACE(strip->tabText(i).toStdString());
                            const QRect tab = strip->tabRect(i);
                            EXPECT_TRUE(strip->rect().contains(tab));
                            EXPECT_LE(strip->mapTo(&e, tab.topRight()).x(), e.width());
                          }
                          const QSize size = e.size();
                          e.showMaximized();
                          QApplication::processEvents();
                          EXPECT_FALSE(e.isMaximized());
                          EXPECT_EQ(e.size(), size);
                        }),
            1);
}

TEST(EditorWindow, TheSearchListOpensCentredOnTheEditor) {
  erp::test::TelaParametros tela;
  auto* search = new TF_PesquisaGlobalXE(&Global_Library->DBXConnection);
  F_PesquisaGlobalXE = search;
  QPoint editorCentre, searchCentre;
  QRect editorFrame, searchFrame;
  QStringList faults;
  tela.Altera(1, [&](Editor& e) {
    e.move(40, 30);
    QApplication::processEvents();
    editorCentre = e.frameGeometry().center();
    editorFrame = e.frameGeometry();
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      searchCentre = d.frameGeometry().center();
      searchFrame = d.frameGeometry();
      d.show();
      QApplication::processEvents();
      faults = erp::test::LayoutFaults(&d);
      d.reject();
    });
    e.MostraControle(QStringLiteral("DBEdit48"));
    qobject_cast<QAbstractButton*>(e.Controle(QStringLiteral("SpeedButton25")))->click();
    EXPECT_EQ(hook.Count(), 1);
  });
  delete F_PesquisaGlobalXE;
  F_PesquisaGlobalXE = nullptr;
  // Centred on the editor, and kept inside the screen (the test screen is narrower than the
  // editor, so only the height is centred exactly).
  EXPECT_LE(std::abs(searchCentre.y() - editorCentre.y()), 4);
  EXPECT_TRUE(editorFrame.contains(searchFrame));
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
