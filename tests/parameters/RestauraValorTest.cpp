// "Restaurar Valor" in "Histórico do Parâmetro", in the real editor on the demo database: the
// chosen entry's value goes into the row as typing would put it (the setting's rule applies) and
// is stored only by Grava; a value no longer valid is refused and changes nothing; the button is
// not offered for a password or to a user who may not change the row.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoParametro.h"
#include "parameters/editor/FerramentasParametros.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "tests/support/TelaParametros.h"

namespace {

using Historico = TF_ParametrosVendaDetalheHistoricoParametro;
using Editor = TF_ParametrosVendaDetalhe;
using erp::db::Value;

class RestauraValorTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  // The history of the setting opened in the editor; `drive` gets the dialog.
  static void NoHistorico(Editor& e, const QString& alvo,
                          const std::function<void(Historico&)>& drive) {
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      if (auto* h = qobject_cast<Historico*>(&d)) drive(*h);
    });
    e.Ferramentas().Historico(alvo);
    EXPECT_EQ(hook.Count(), 1);
  }
  // Restores the newest entry's value before (anterior) or after it; true when the dialog closed.
  static bool Restaura(Historico& h, bool anterior) {
    h.grdHistorico->setCurrentItem(h.grdHistorico->topLevelItem(0));
    (anterior ? h.rbValorAnterior : h.rbValorNovo)->setChecked(true);
    EXPECT_TRUE(h.B_Restaurar->isEnabled());
    h.B_Restaurar->click();
    return !h.isVisible();
  }
};

TEST_F(RestauraValorTest, ARestoredValueIsStoredByGravaAndRefusedOnceNoLongerValid) {
  const QString alvo = QStringLiteral("dbLayoutTesteira");
  const QString coluna = QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO");
  // Two changes logged: 2, then 3.
  Grava(1, QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO = 2"));
  Grava(1, QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO = 3"));

  // "Valor Anterior" of the newest change goes into the row; only Grava stores it.
  Altera(1, [&](Editor& e) {
    NoHistorico(e, alvo, [&](Historico& h) {
      ASSERT_TRUE(h.B_Restaurar->isVisible());
      EXPECT_TRUE(Restaura(h, true));
    });
    EXPECT_EQ(TelaParametros::Coluna(e, "ID_LAYOUT_TESTEIRA_RECEPCAO"), "2");
    EXPECT_EQ(Gravado(1, coluna), "3");
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(Gravado(1, coluna), "2");
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();

  // The layout of the value before is made inactive: restoring it is refused with the setting's
  // reason, and the row keeps its value.
  module.Exec(QStringLiteral("UPDATE VORTA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = 3"));
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    NoHistorico(e, alvo, [&](Historico& h) { EXPECT_FALSE(Restaura(h, true)); });
    EXPECT_EQ(TelaParametros::Coluna(e, "ID_LAYOUT_TESTEIRA_RECEPCAO"), "2");
  });
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_TRUE(messages.Shown()[0].text.startsWith(
      erp::parameters::IndiceParametros::Editor().DoAlvo(alvo)->legenda + u':'))
      << messages.Shown()[0].text.toStdString();
  EXPECT_EQ(Gravado(1, coluna), "2");
}

// Not offered for a password, nor to a user without the update right.
TEST_F(RestauraValorTest, NotOfferedForAPasswordOrWithoutTheUpdateRight) {
  QString senha;
  for (const auto& p : erp::parameters::IndiceParametros::Editor().Todos()) {
    if (p.catalogo && p.catalogo->kind == erp::parameters::ColumnKind::Password) {
      senha = p.alvo;
      break;
    }
  }
  ASSERT_FALSE(senha.isEmpty());
  const auto oferecido = [&](const QString& alvo) {
    bool visivel = true;
    Altera(1, [&](Editor& e) {
      NoHistorico(e, alvo, [&](Historico& h) { visivel = h.B_Restaurar->isVisibleTo(&h); });
    });
    return visivel;
  };
  EXPECT_TRUE(oferecido(QStringLiteral("DBEdit4")));
  EXPECT_FALSE(oferecido(senha));
  erp::db::ParamList p;
  p.Set(QStringLiteral("U"), database.User());
  Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :U"), p);
  EXPECT_FALSE(oferecido(QStringLiteral("DBEdit4")));
}

}  // namespace
