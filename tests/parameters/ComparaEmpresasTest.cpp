// Comparing two companies from the browse screen, on the demo database: "Compara" lists every
// setting whose value differs, grouped by tab, with its caption, page and both values as the
// screen shows them, and opens the editor of either company at that setting.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "parameters/dialogs/U_ParametrosVendaDetalheComparaEmpresas.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/PropertyGrids.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;
using Compara = TF_ParametrosVendaDetalheComparaEmpresas;
using erp::test::TelaParametros;

// Company 3 takes every setting of company 1, so that the two differ only where a case says.
void CopiaEmpresa1Para3(TelaParametros& tela) {
  QStringList sets;
  for (const auto* p : erp::parameters::IndiceParametros::Editor().Comparaveis()) {
    sets << QStringLiteral(
                "%1 = (SELECT P.%1 FROM VORTA_VEN.PARAMETROS P WHERE "
                "P.CODIGO_EMPRESA = 1)")
                .arg(p->coluna);
  }
  tela.module.Exec(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 3")
                       .arg(sets.join(QStringLiteral(", "))));
}

// Each difference listed: tab, caption, page, value of A, value of B.
std::vector<QStringList> Diferencas(const Compara& d) {
  std::vector<QStringList> out;
  for (int t = 0; t < d.grdDiferencas->topLevelItemCount(); ++t) {
    const QTreeWidgetItem* aba = d.grdDiferencas->topLevelItem(t);
    for (int i = 0; i < aba->childCount(); ++i) {
      const QTreeWidgetItem* item = aba->child(i);
      out.push_back({aba->text(0), item->text(0), item->text(1), item->text(2), item->text(3)});
    }
  }
  return out;
}

// "Compara" on the browse screen; `drive` gets the dialog (and any editor it opens goes to
// `editor`).
int ComparaNaTela(TelaParametros& tela, const std::function<void(Compara&)>& drive,
                  const std::function<void(Editor&)>& editor = {}) {
  erp::ui::ModalHookScope hook([&](QDialog& d) {
    if (auto* c = qobject_cast<Compara*>(&d)) {
      drive(*c);
    } else if (auto* e = qobject_cast<Editor*>(&d)) {
      if (editor) editor(*e);
      if (e->isVisible()) {
        erp::ui::ScriptedMessages closing;
        closing.Answers({erp::ui::Answer::No});
        e->B_Sair->click();
      }
    }
  });
  tela.screen->btnCompara->click();
  return hook.Count();
}

void Escolhe(Compara& d, int a, int b) {
  d.cbxEmpresaA->setCurrentIndex(d.cbxEmpresaA->findData(a));
  d.cbxEmpresaB->setCurrentIndex(d.cbxEmpresaB->findData(b));
}

// One stored change on company 3 gives exactly one difference, as the screen shows both values;
// values that read the same on the screen (an unticked box stored empty or as 0) are no
// difference; passwords are told apart but never shown.
TEST(ComparaEmpresas, ListsWhatDiffersAsTheScreenShowsIt) {
  struct Case {
    const char* set;  // on company 3
    const char* tab;
    const char* caption;
    const char* page;
    const char* a;  // company 1 as shown
    const char* b;  // company 3 as shown
  };
  const Case cases[] = {
      {"PERCENTUAL_LIMITE_TROCA = 7.5", "Parâmetros Gerais (1)", "Limite Troca", "", "5", "7,5"},
      {"UTILIZA_CUSTO_TABELA = 1", "Parâmetros Gerais (1)", "Utiliza Custo da Tabela de Preço", "",
       "Não", "Sim"},
      {"TIPO_VALIDACAO_COTA = 'D'", "Estoque (1)", "Validar Cota", "Cota de Estoque Comercial",
       "Última Cota Informada", "Cota do Dia"},
      {"FORNECEDOR_ICMS = NULL", "ICMS (1)", "Fornecedor",
       "Parâmetros para Pagamento da Guia de ICMS", "2 - Transportes Rodoviários Cerrado Ltda.",
       ""},
      {"UTILIZA_SELO_FISCAL = 1", "Faturamento (1)", "Utiliza Selo Fiscal",
       "Parâmetros Faturamento", "Não", "Sim"},
      {"PESO_MINIMO_EXPEDICAO = 65", "Expedição (1)", "Mínimo (%)", "Peso", "60", "65"},
      {"SENHA_SAFE_TRACE = 'segredo'", "Integração (1)", "Senha",
       "Safe Trace - Garantia Procedência / Web Service", "(vazia)", "********"},
      {"UTILIZA_CUSTO_TABELA = 0", nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  TelaParametros tela;
  ASSERT_EQ(tela.Gravado(1, QStringLiteral("UTILIZA_CUSTO_TABELA")), QString());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    CopiaEmpresa1Para3(tela);
    tela.module.Exec(
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 3").arg(c.set));
    ComparaNaTela(tela, [&](Compara& d) {
      Escolhe(d, 1, 3);
      const auto listed = Diferencas(d);
      if (!c.tab) {
        EXPECT_TRUE(listed.empty());
        EXPECT_EQ(d.lblDiferencas->text(),
                  QStringLiteral("Os parâmetros das duas empresas são iguais."));
        return;
      }
      ASSERT_EQ(listed.size(), 1u);
      EXPECT_EQ(listed[0], (QStringList{QString::fromUtf8(c.tab), QString::fromUtf8(c.caption),
                                        QString::fromUtf8(c.page), QString::fromUtf8(c.a),
                                        QString::fromUtf8(c.b)}));
      EXPECT_EQ(d.lblDiferencas->text(), QStringLiteral("1 parâmetro diferente."));
    });
  }
}

// The demo companies differ in many settings, grouped by tab in the editor's order; the same
// company on both sides is refused in words; swapping the two swaps the values.
TEST(ComparaEmpresas, GroupsByTabAndFollowsTheChoice) {
  TelaParametros tela;
  ASSERT_EQ(
      ComparaNaTela(
          tela,
          [&](Compara& d) {
            // The current company of the list is the first one chosen.
            EXPECT_EQ(d.EmpresaA(), 1);
            EXPECT_NE(d.EmpresaB(), 1);
            Escolhe(d, 1, 2);
            EXPECT_EQ(erp::test::LayoutFaults(&d), QStringList());
            const auto de1para2 = Diferencas(d);
            ASSERT_GT(de1para2.size(), 3u);
            QStringList abas;
            for (int t = 0; t < d.grdDiferencas->topLevelItemCount(); ++t) {
              abas << d.grdDiferencas->topLevelItem(t)->text(0).section(QStringLiteral(" ("), 0, 0);
            }
            QStringList naOrdem;
            for (int t = 0; t < erp::parameters::kParamTabCount - 1; ++t) {
              const QString caption =
                  erp::parameters::TabCaption(static_cast<erp::parameters::ParamTab>(t)).toString();
              if (abas.contains(caption)) naOrdem << caption;
            }
            EXPECT_EQ(abas, naOrdem);
            Escolhe(d, 2, 1);
            const auto de2para1 = Diferencas(d);
            ASSERT_EQ(de2para1.size(), de1para2.size());
            for (std::size_t i = 0; i < de1para2.size(); ++i) {
              EXPECT_EQ(de2para1[i].value(3), de1para2[i].value(4));
              EXPECT_EQ(de2para1[i].value(4), de1para2[i].value(3));
            }
            Escolhe(d, 2, 2);
            EXPECT_TRUE(Diferencas(d).empty());
            EXPECT_EQ(d.lblDiferencas->text(), QStringLiteral("Escolha duas empresas diferentes."));
            EXPECT_FALSE(d.B_AbreA->isEnabled());
          }),
      1);
}

// Either company's editor opens at the setting chosen; what is saved there is compared again
// when the editor closes.
TEST(ComparaEmpresas, OpensEitherCompanyAtTheSetting) {
  struct Case {
    const char* set;
    const char* target;
    bool second;  // open company 3 (B) instead of 1 (A)
  };
  const Case cases[] = {
      {"PERCENTUAL_LIMITE_TROCA = 7.5", "DBEdit4", true},
      {"TIPO_MONITORAMENTO = 'DIS'", "cmbDistribuicao", false},
      {"PESO_MINIMO_EXPEDICAO = 65", "cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO", true},
  };
  TelaParametros tela;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    CopiaEmpresa1Para3(tela);
    tela.module.Exec(
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 3").arg(c.set));
    int shownFor = -1;
    QString focused;
    const int shown = ComparaNaTela(
        tela,
        [&](Compara& d) {
          Escolhe(d, 1, 3);
          ASSERT_EQ(Diferencas(d).size(), 1u);
          EXPECT_EQ(d.AlvoAtual(), QString::fromLatin1(c.target));
          (c.second ? d.B_AbreB : d.B_AbreA)->click();
        },
        [&](Editor& e) {
          shownFor = static_cast<int>(
              e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
          const auto* row = erp::parameters::FindGridRow(QString::fromLatin1(c.target));
          if (row) {
            focused = e.ControleAs<erp::ui::PropertyGrid>(row->grid.toString())->FocusedRowName();
          } else {
            QWidget* f = e.focusWidget();
            QWidget* w = e.Controle(QString::fromLatin1(c.target));
            if (f && (f == w || w->isAncestorOf(f))) focused = w->objectName();
          }
        });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(shownFor, c.second ? 3 : 1);
    EXPECT_EQ(focused, QString::fromLatin1(c.target));
  }

  // A change saved in the editor opened from the list is compared again when it closes.
  CopiaEmpresa1Para3(tela);
  tela.module.Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 8 WHERE CODIGO_EMPRESA = 3"));
  ComparaNaTela(
      tela,
      [&](Compara& d) {
        Escolhe(d, 1, 3);
        ASSERT_EQ(Diferencas(d).size(), 1u);
        d.B_AbreB->click();
        // (The save also stores the starting values of what company 3 left empty; those are
        // differences of their own.)
        for (const QStringList& l : Diferencas(d))
          EXPECT_NE(l.value(1), QStringLiteral("Limite Troca"));
      },
      [&](Editor& e) {
        TelaParametros::Digita(e, QStringLiteral("DBEdit4"), QStringLiteral("5"));
        e.B_Grava->click();
      });
  EXPECT_EQ(tela.Gravado(3, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("5"));
}

}  // namespace
