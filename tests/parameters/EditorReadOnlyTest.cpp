// The parameter editor for a user whom the ERP denies changes: opened by the real browse screen on
// a real demo database, it shows the row but nothing can be saved, and closing asks nothing.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

#include "framework/C_Global_FormXE.h"
#include "parameters/editor/DataRules.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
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

// Without the update right every write entry of the editor is off once it is shown: flat buttons,
// menu items (the grids' menus among them, and with them their keys) and grid cells; and it stays
// off whatever the row's rules do afterwards: every switch of the row ticked and cleared (which
// runs the rules that follow them), every rule run again, and the user ticking "Ativar
// Processamento do Maior Acúmulo", whose rule enables "Empresas" and "Reprocessar".
TEST_F(EditorReadOnlyTest, WithoutTheUpdateRightNoRuleTurnsAWriteEntryOn) {
  Grava(1, QStringLiteral("PROCESSA_MAIOR_ACUMULO = 0, PROCESSA_MAIOR_EXPOSICAO = 0, "
                          "ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1"));
  Direitos(0, 1);
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    // The page of the bands is open, so that their lists are read and their grids filled.
    OlhaPara(e, QStringLiteral("Grid_Alcadas"));
    Ativa(e);
    // What is left on: the entries that would write.
    const auto ligadas = [&e] {
      QStringList on;
      for (QObject* o : e.findChildren<QObject*>()) {
        const QString cls = DesignClassOf(o);
        const QString nome = o->objectName();
        if (cls == QLatin1String("TSpeedButton") && nome != QLatin1String("B_Sair")) {
          if (static_cast<QWidget*>(o)->isEnabled()) on << nome;
        } else if (cls == QLatin1String("TMenuItem") && nome != QLatin1String("Sair1")) {
          if (static_cast<QAction*>(o)->isEnabled()) on << nome;
        } else if (cls == QLatin1String("TDBGrid")) {
          if (auto* g = qobject_cast<erp::ui::DataGrid*>(o); g && !g->ReadOnly()) on << nome;
        }
      }
      return on;
    };
    EXPECT_EQ(ligadas(), QStringList());
    // The bands' and their users' menus are among the menu items that were turned off.
    for (const char* menu : {"PopupMenuAlcadas", "PopupMenuUsuarios"}) {
      auto* m = e.findChild<QMenu*>(QString::fromLatin1(menu));
      ASSERT_NE(m, nullptr) << menu;
      for (QAction* a : m->actions()) {
        if (a->isVisible()) {
          EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        }
      }
    }

    for (bool marcado : {true, false}) {
      SCOPED_TRACE(marcado ? "every switch ticked" : "every switch cleared");
      for (const erp::parameters::ColumnInfo& c : erp::parameters::AllColumns()) {
        erp::db::Field* f = e.MainTable->FindField(c.name.toString());
        if (!c.IsFlag() || !f) continue;
        const QString valor = (marcado ? c.checkedValue : c.uncheckedValue).toString();
        erp::ui::Guarded([&] {
          f->SetValue(c.valueType == erp::parameters::ValueType::Number ? Value(valor.toDouble())
                                                                        : Value(valor));
        });
      }
      erp::ui::Guarded([&] { e.Regras().RunAll(); });
      EXPECT_EQ(ligadas(), QStringList());
    }

    auto* acumulo = e.ControleAs<QCheckBox>(QStringLiteral("chkAtivarAcumulo"));
    ASSERT_NE(acumulo, nullptr);
    OlhaPara(e, QStringLiteral("chkAtivarAcumulo"));
    acumulo->click();
    EXPECT_TRUE(acumulo->isChecked());
    for (const char* botao : {"btn_Empresas", "btn_Reprocessar"}) {
      EXPECT_FALSE(e.Controle(QString::fromLatin1(botao))->isEnabled()) << botao;
    }
    EXPECT_EQ(ligadas(), QStringList());
  });
}

}  // namespace
