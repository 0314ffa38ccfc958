// A locked look-up field through the real editor on a copy of the demo database: while its code
// edit is read-only or disabled, its search button is off and neither the button, nor F3, nor a
// search asked for by a routine opens the list or changes the row; unlocked, the search is back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Global_Library.h"
#include "parameters/editor/LookupEngine.h"
#include "parameters/editor/LookupMembers.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Modal.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Value;
using erp::parameters::LookupMember;
using erp::parameters::LookupMembers;
using Editor = TF_ParametrosVendaDetalhe;

class LookupLockTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  LookupLockTest() { F_PesquisaGlobalXE = new TF_PesquisaGlobalXE(&Global_Library->DBXConnection); }
  ~LookupLockTest() override {
    delete F_PesquisaGlobalXE;
    F_PesquisaGlobalXE = nullptr;
  }

  static void F3(QLineEdit* edit) {
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &f3);
  }
};

// "Gerar Retenção ICMS Frete sobre operações Interestaduais" unticked leaves the CFOP read-only,
// and its search with it: the button, F3 and the engine's search open no list (the one offered row
// would be taken if one opened), and closing the untouched row asks nothing. Ticked, the search is
// back and stores the pick; unticked again, it is locked again.
TEST_F(LookupLockTest, TheFreightRetentionCfopCannotBeSearchedWhileLocked) {
  Grava(1, QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO = '1', RETENCAO_ICMS_FRETE = '0', "
                          "RETENCAO_ICMS_FRETE_CFOP = NULL"));
  // Saved once through the editor, the row holds what its show would fill in.
  Altera(1, [&](Editor& e) { e.B_Grava->click(); });
  const LookupMember* cfop = erp::parameters::FindLookupMember(u"edtCFOPICMSFrete");
  ASSERT_NE(cfop, nullptr);
  // Every list shown is counted, and its first row taken.
  int listas = 0;
  const auto escolhe = [&listas](QDialog& d) {
    ++listas;
    if (auto* pesquisa = dynamic_cast<TF_PesquisaGlobalXE*>(&d)) {
      pesquisa->cdsMain.First();
      pesquisa->Aceita();
    }
  };
  const auto cfopDe = [](Editor& e) {
    return e.MainTable->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP")).AsValue();
  };

  Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope hook(escolhe);
    auto* edit = e.ControleAs<QLineEdit>(QStringLiteral("edtCFOPICMSFrete"));
    auto* botao = e.ControleAs<QToolButton>(QStringLiteral("btnCFOPICMSFrete"));
    ASSERT_TRUE(edit && botao);
    OlhaPara(e, QStringLiteral("edtCFOPICMSFrete"));
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(botao->isEnabled());
    botao->click();
    F3(edit);
    e.Lookups().Search(*cfop);
    EXPECT_EQ(listas, 0);
    EXPECT_TRUE(cfopDe(e).IsNull());
    e.B_Sair->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();
  EXPECT_TRUE(Coluna(1, QStringLiteral("RETENCAO_ICMS_FRETE_CFOP")).IsNull());

  Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope hook(escolhe);
    auto* edit = e.ControleAs<QLineEdit>(QStringLiteral("edtCFOPICMSFrete"));
    auto* botao = e.ControleAs<QToolButton>(QStringLiteral("btnCFOPICMSFrete"));
    auto* retencao = e.ControleAs<QAbstractButton>(QStringLiteral("chkRetencaoICMSFrete"));
    OlhaPara(e, QStringLiteral("edtCFOPICMSFrete"));
    retencao->click();  // ticked
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(botao->isEnabled());
    F3(edit);
    EXPECT_EQ(listas, 1);
    EXPECT_FALSE(cfopDe(e).IsNull());
    retencao->click();  // unticked: the CFOP is emptied and locked
    EXPECT_TRUE(cfopDe(e).IsNull());
    EXPECT_FALSE(botao->isEnabled());
    botao->click();
    F3(edit);
    EXPECT_EQ(listas, 1);
    EXPECT_TRUE(cfopDe(e).IsNull());
  });
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();
}

// Every look-up member on the editor, whatever rule locks it and however: a read-only or disabled
// code edit turns its button off, and no search opens or writes from the button, F3 or the
// engine; the button comes back with the edit.
TEST_F(LookupLockTest, EveryLookUpMemberFollowsItsEdit) {
  int listas = 0;
  int verificados = 0;
  Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope conta([&](QDialog& d) {
      ++listas;
      d.reject();
    });
    for (const LookupMember& m : LookupMembers()) {
      auto* edit = qobject_cast<QLineEdit*>(e.Controle(m.edit.toString()));
      if (!edit) continue;
      SCOPED_TRACE(m.edit.toString().toStdString());
      ++verificados;
      auto* botao = qobject_cast<QToolButton*>(e.Controle(m.button.toString()));
      // The user is looking at the pair open, whatever the row's rules say of it.
      erp::ui::SetReadOnlyWithColour(edit, false);
      erp::ui::SetEnabledWithColour(edit, true);
      if (botao) botao->setEnabled(true);
      if (!edit->isEnabled()) continue;  // its whole group is closed by the row's rules
      struct Trava {
        const char* nome;
        void (*aplica)(QWidget*, bool locked);
      };
      const Trava travas[] = {
          {"read-only", [](QWidget* w, bool on) { erp::ui::SetReadOnlyWithColour(w, on); }},
          {"disabled", [](QWidget* w, bool on) { erp::ui::SetEnabledWithColour(w, !on); }},
      };
      for (const Trava& t : travas) {
        SCOPED_TRACE(t.nome);
        const bool editando = e.MainTable->IsEditing();
        t.aplica(edit, true);
        if (botao) {
          EXPECT_FALSE(botao->isEnabled());
          botao->click();
        }
        F3(edit);
        e.Lookups().Search(m);
        EXPECT_EQ(listas, 0);
        EXPECT_EQ(e.MainTable->IsEditing(), editando);
        t.aplica(edit, false);
        if (botao) {
          EXPECT_TRUE(botao->isEnabled());
        }
      }
    }
  });
  EXPECT_GE(verificados, static_cast<int>(LookupMembers().size()) / 2);
  EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();
}

}  // namespace
