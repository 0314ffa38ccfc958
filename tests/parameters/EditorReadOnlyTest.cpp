// The parameter editor for a user whom the ERP denies changes: opened by the real browse screen on
// a real demo database, it shows the row but nothing can be saved, and closing asks nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>

#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Value;
using Editor = TF_ParametrosVendaDetalhe;

class EditorReadOnlyTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  void Direitos(int noInsert, int noUpdate) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("I"), noInsert);
    p.Set(QStringLiteral("U"), noUpdate);
    p.Set(QStringLiteral("USUARIO"), database.User());
    Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_INSERT = :I, NO_UPDATE = :U WHERE "
                                "USUARIO = :USUARIO"),
                 p);
  }
  // Lets the editor become the active window, so that its activation handler has run.
  static void Ativa(Editor& e) {
    e.activateWindow();
    for (int i = 0; i < 20 && QApplication::activeWindow() != &e; ++i) {
      QApplication::processEvents();
    }
    QApplication::processEvents();
  }
};

// Without the update right: Grava and Novo (buttons and menu entries) are disabled, Sair is not; a
// value typed is not saved, and closing neither asks "Dados alterados…" nor keeps the editor open.
TEST_F(EditorReadOnlyTest, WithoutTheUpdateRightNothingIsSavedAndClosingAsksNothing) {
  Direitos(0, 1);
  const QString antes = database.Dump();
  const Value limite = Coluna(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
  Altera(1, [&](Editor& e) {
    Ativa(e);
    EXPECT_FALSE(e.B_Grava->isEnabled());
    EXPECT_FALSE(e.B_Novo->isEnabled());
    EXPECT_TRUE(e.B_Sair->isEnabled());
    EXPECT_FALSE(e.Grava1->isEnabled());
    EXPECT_FALSE(e.Novo1->isEnabled());
    EXPECT_TRUE(e.Sair1->isEnabled());
    // Edits stay editable.
    auto* limiteTroca = erp::ui::EditBinding::Of(e.Controle(QStringLiteral("DBEdit4")));
    ASSERT_NE(limiteTroca, nullptr);
    limiteTroca->SetText(QStringLiteral("42"));
    e.Grava1->trigger();
    e.B_Grava->click();
    e.B_Sair->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();
  EXPECT_EQ(Coluna(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), limite);
  EXPECT_EQ(database.Dump(), antes);
  EXPECT_FALSE(Linha().IsEditing());

  // With the right back, the next editor saves again.
  Direitos(0, 0);
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    Ativa(e);
    EXPECT_TRUE(e.B_Grava->isEnabled());
    EXPECT_TRUE(e.B_Novo->isEnabled());
    erp::ui::EditBinding::Of(e.Controle(QStringLiteral("DBEdit4")))->SetText(QStringLiteral("42"));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(Coluna(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 42);
}

}  // namespace
