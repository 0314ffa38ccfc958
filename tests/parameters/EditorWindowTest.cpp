// The editor's window as a user first sees it, through the real browse screen and editor: every
// tab in sight, no maximising, and the search list centred on the editor.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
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

// A 1280x800 screen leaves about 1260x700 beside the window's frame and the desktop's panel. At its
// smallest the editor fits there: its own tabs are all in sight, no tab caption of any strip is cut
// short, and every page of a nested page control lies inside the window as soon as it is chosen,
// in no scroll area (only a page's own content scrolls, so nothing hides below a page's edge).
TEST(EditorWindow, AtItsSmallestItFitsA1280x800ScreenWithEveryPageInSight) {
  erp::test::TelaParametros tela;
  ASSERT_EQ(
      tela.Altera(
          1,
          [&](Editor& e) {
            const QSize smallest = e.minimumSize();
            EXPECT_LE(smallest.width(), 1260);
            EXPECT_LE(smallest.height(), 700);
            e.resize(smallest);
            QApplication::processEvents();
            ASSERT_EQ(e.size(), smallest);
            QTabBar* strip = e.PageControl1->tabBar();
            for (int i = 0; i < strip->count(); ++i) {
              SCOPED_TRACE(strip->tabText(i).toStdString());
              EXPECT_TRUE(strip->rect().contains(strip->tabRect(i)));
              EXPECT_LE(strip->mapTo(&e, strip->tabRect(i).topRight()).x(), e.width());
            }
            for (QTabWidget* control : e.findChildren<QTabWidget*>()) {
              for (int i = 0; i < control->count(); ++i) {
                if (!control->isTabVisible(i)) continue;
                QWidget* page = control->widget(i);
                SCOPED_TRACE(page->objectName().toStdString());
                erp::ui::ShowPage(page);
                QApplication::processEvents();
                QTabBar* bar = control->tabBar();
                QString caption = bar->tabText(i);
                caption.remove(u'&');
                EXPECT_GE(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(caption));
                const QRect shown(page->mapTo(&e, QPoint(0, 0)), page->size());
                EXPECT_TRUE(e.rect().contains(shown))
                    << "page at " << shown.y() << ".." << shown.bottom() << " of " << e.height();
                for (QWidget* p = page->parentWidget(); p && p != &e; p = p->parentWidget()) {
                  EXPECT_EQ(qobject_cast<QScrollArea*>(p), nullptr)
                      << "inside the scroll area of "
                      << p->parentWidget()->objectName().toStdString();
                }
              }
            }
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
