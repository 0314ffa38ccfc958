// Qt's own texts in the editor speak Portuguese, as the module's application, the host and every
// test program load Qt's catalogue: the context menu of a setting's edit and the file dialogs of
// the folder buttons, Exportar and Importar.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <memory>

#include "parameters/editor/ControlMakers.h"
#include "parameters/editor/FerramentasParametros.h"
#include "platform/ui/QtTranslation.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;

// A text as the user reads it: no accelerator mark, no shortcut after the tab.
QString Lido(QString text) {
  text = text.section(u'\t', 0, 0);
  text.remove(u'&');
  return text;
}

class TextosDoQt : public ::testing::Test {
 protected:
  void SetUp() override {
    if (erp::ui::QtTranslationFile().isEmpty()) {
      GTEST_SKIP() << "Qt's Portuguese catalogue qtbase_pt_BR.qm is not in "
                   << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString()
                   << ": install the Debian package qt6-translations-l10n (scripts/setup.sh does)";
    }
    ASSERT_TRUE(erp::ui::InstallQtTranslation());
  }
};

TEST_F(TextosDoQt, ASettingsEditHasItsContextMenuInPortuguese) {
  erp::test::TelaParametros tela;
  ASSERT_EQ(tela.Altera(1,
                        [&](Editor& e) {
                          std::unique_ptr<QMenu> menu(e.Ferramentas().MenuDoParametro(
                              e.Controle(QStringLiteral("DBEdit4")), {}));
                          ASSERT_NE(menu, nullptr);
                          QStringList lidos;
                          for (QAction* a : menu->actions()) {
                            if (!a->isSeparator()) lidos << Lido(a->text());
                          }
                          const QStringList doQt{"Desfazer", "Refazer", "Recortar",       "Copiar",
                                                 "Colar",    "Excluir", "Selecionar tudo"};
                          EXPECT_EQ(lidos.mid(0, doQt.size()), doQt);
                          EXPECT_EQ(lidos.value(doQt.size()),
                                    QString::fromUtf8("Histórico do Parâmetro..."));
                        }),
            1);
}

// The folder buttons' dialog as the editor opens it, and the dialogs of Exportar and Importar
// (the system's own one where the desktop has it; Qt's, as here, elsewhere).
TEST_F(TextosDoQt, FileDialogsHaveTheirButtonsAndCaptionsInPortuguese) {
  struct Case {
    const char* name;
    QFileDialog::AcceptMode mode;
    QFileDialog::FileMode files;
    const char* accept;
    const char* nameCaption;
  };
  const Case cases[] = {
      {"Exportar", QFileDialog::AcceptSave, QFileDialog::AnyFile, "Salvar", "Nome do arquivo:"},
      {"Importar", QFileDialog::AcceptOpen, QFileDialog::ExistingFile, "Abrir", "Nome do arquivo:"},
      {"a folder button", QFileDialog::AcceptOpen, QFileDialog::Directory, "Escolher", "Pasta:"},
  };
  const auto check = [](QFileDialog& dialog, const Case& c) {
    QStringList buttons;
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
      if (!b->text().isEmpty() && b->isVisibleTo(&dialog)) buttons << Lido(b->text());
    }
    QStringList expected{QStringLiteral("Cancelar"), QString::fromUtf8(c.accept)};
    buttons.sort();
    expected.sort();
    EXPECT_EQ(buttons, expected);
    QStringList captions;
    for (QLabel* l : dialog.findChildren<QLabel*>()) captions << Lido(l->text());
    EXPECT_TRUE(captions.contains(QStringLiteral("Procurar em:")))
        << captions.join(u'|').toStdString();
    EXPECT_TRUE(captions.contains(QString::fromUtf8(c.nameCaption)))
        << captions.join(u'|').toStdString();
    auto* up = dialog.findChild<QAbstractButton*>(QStringLiteral("toParentButton"));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->toolTip(), QStringLiteral("Pasta superior"));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.files == QFileDialog::Directory) {
      int shown = 0;
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        auto* dialog = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(dialog, nullptr);
        ++shown;
        check(*dialog, c);
      });
      EXPECT_TRUE(
          erp::parameters::EscolhePasta(nullptr, QStringLiteral("Caminho"), QDir::tempPath())
              .isEmpty());
      EXPECT_EQ(shown, 1);
    } else {
      QFileDialog dialog(nullptr, QString::fromUtf8(c.name));
      dialog.setOption(QFileDialog::DontUseNativeDialog, true);
      dialog.setAcceptMode(c.mode);
      dialog.setFileMode(c.files);
      check(dialog, c);
    }
  }
}

}  // namespace
