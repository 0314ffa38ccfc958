// Every page of the editor at its default size, as a user sees it: nothing overlaps, nothing is cut
// off, every button says what it does, and no caption is cut short without its full text.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <cstdlib>

#include "parameters/editor/lists/ListasFilhas.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

// At the size it opens with, on a 1280x800 screen (what is left beside the window's frame and the
// desktop's panel) and at the smallest size it can be given.
TEST(EditorPagesLayout, EveryPageOfEveryTabReadsWhole) {
  struct Case {
    const char* name;
    QSize size;  // invalid: as it opens; (0, 0): its minimum
  };
  const Case cases[] = {{"as it opens", QSize()},
                        {"on a 1280x800 screen", QSize(1260, 700)},
                        {"at its minimum", {0, 0}}};
  erp::test::TelaParametros tela;
  ASSERT_EQ(tela.Altera(1,
                        [&](TF_ParametrosVendaDetalhe& e) {
                          for (const Case& c : cases) {
                            SCOPED_TRACE(c.name);
                            if (c.size.isValid()) e.resize(c.size.expandedTo(e.minimumSize()));
                            QApplication::processEvents();
                            const QStringList faults = erp::test::LayoutFaultsOfEveryPage(&e);
                            EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
                          }
                        }),
            1);
}

// Each sub-dialog, opened by its button as the user opens it, at the size it opens with: the add
// button of every list that adds through a dialog (from the lists' declarations), and the buttons
// of the dialogs the tabs open themselves.
TEST(EditorPagesLayout, EveryDialogReadsWhole) {
  QStringList buttons;
  for (const erp::parameters::ListaFilhaDecl& d : erp::parameters::ListasFilhas()) {
    if (!d.dialogo.isEmpty()) buttons << d.botaoAdiciona.toString();
  }
  ASSERT_FALSE(buttons.isEmpty());
  buttons << QStringLiteral("b_modificaDanfe");
  erp::test::TelaParametros tela;
  ASSERT_EQ(
      tela.Altera(1,
                  [&](TF_ParametrosVendaDetalhe& e) {
                    // The hour exceptions' buttons follow their switch.
                    e.MainTable->FieldByName(QStringLiteral("ATIVA_HORARIO_PEDIDOS")).SetValue(1);
                    for (const QString& button : buttons) {
                      SCOPED_TRACE(button.toStdString());
                      QStringList faults;
                      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
                        dialog.show();
                        QApplication::processEvents();
                        faults = erp::test::LayoutFaults(&dialog);
                        dialog.reject();
                      });
                      e.MostraControle(button);
                      auto* b = qobject_cast<QAbstractButton*>(e.Controle(button));
                      ASSERT_NE(b, nullptr);
                      ASSERT_TRUE(b->isEnabled());
                      b->click();
                      EXPECT_EQ(hook.Count(), 1);
                      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
                    }
                  }),
      1);
}

TEST(EditorPagesLayout, TheBrowseScreenReadsWhole) {
  erp::test::TelaParametros tela;
  QWidget& screen = *tela.screen;
  screen.show();
  QApplication::processEvents();
  const QStringList faults = erp::test::LayoutFaults(&screen);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace

namespace {

// A value with a unit reads "caption, edit, unit" on one line, and the unit shows and greys with
// its edit whatever rule hides or disables it.
TEST(EditorPagesLayout, UnitsStandAfterTheirEditAndFollowIt) {
  const struct {
    const char* edit;
    const char* unit;
  } cases[] = {{"DBEdit4", "%"},
               {"edtDiasCancelamento", "Dias da Data de Entrega/Emissão"},
               {"DBEQuebraPeso", "KG"},
               {"edtAliquotaICMSFrete", "%"},
               {"edtUltimaCompraRealizada", "Mêses"},
               {"edtQtdDiasDesbloqueado", "Dias"}};
  erp::test::TelaParametros tela;
  tela.Altera(1, [&](TF_ParametrosVendaDetalhe& e) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.edit);
      QWidget* edit = e.Controle(QString::fromLatin1(c.edit));
      ASSERT_NE(edit, nullptr);
      erp::ui::ShowPage(erp::ui::PageOf(edit));
      QLabel* unit = nullptr;
      for (QLabel* l : edit->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->text() == QString::fromUtf8(c.unit) &&
            l->geometry().left() >= edit->geometry().right() &&
            std::abs(l->geometry().center().y() - edit->geometry().center().y()) < 4) {
          unit = l;
        }
      }
      ASSERT_NE(unit, nullptr) << "no unit right of the edit";
      EXPECT_TRUE(unit->isVisible());
      const bool enabled = edit->isEnabled();
      EXPECT_EQ(unit->isEnabled(), enabled);
      edit->setEnabled(!enabled);
      EXPECT_EQ(unit->isEnabled(), !enabled);
      edit->setEnabled(enabled);
      edit->setVisible(false);
      EXPECT_FALSE(unit->isVisible());
      edit->setVisible(true);
      EXPECT_TRUE(unit->isVisible());
    }
  });
}

}  // namespace
