// What showing the editor sets each time it opens: the billing tab's inner pages, the account
// captions of the chart of accounts in use, the advance ICMS-ST group; and the DANFE text history's
// double-click.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <functional>

#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "platform/ui/DataGrid.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::test::TelaParametros;
using Editor = TF_ParametrosVendaDetalhe;

QString Pagina(Editor& e, const char* pageControl) {
  return TelaParametros::Pagina(e, QString::fromLatin1(pageControl));
}

// Pages left elsewhere by the user are brought back to "Espécie / Série Notas Fiscais" and
// "Geral" the next time the same editor opens (the screen makes a new editor for every opening,
// whose pages start there anyway: the editor is shown twice here by the calling contract).
TEST(PassosDaExibicao, TheBillingTabOpensOnItsFirstInnerPages) {
  TelaParametros tela;
  ASSERT_TRUE(tela.Linha().Locate(QStringLiteral("CODIGO_EMPRESA"), {erp::db::Value(1)}));
  Editor e;
  e.Q_ObservacaoBloqueioDevolucao = &tela.screen->Q_ObservacaoBloqueioDevolucao;
  const auto mostra = [&](const std::function<void()>& drive) {
    erp::ui::ModalHookScope hook([&](QDialog&) {
      drive();
      erp::ui::ScriptedMessages closing;
      closing.Answers({erp::ui::Answer::No});
      e.B_Sair->click();
    });
    e.AlteraRegistro(tela.Linha());
    ASSERT_EQ(hook.Count(), 1);
  };
  auto* interno = e.ControleAs<QTabWidget>(QStringLiteral("PageControl4"));
  auto* nfe = e.ControleAs<QTabWidget>(QStringLiteral("PageControl5"));
  ASSERT_NE(interno, nullptr);
  ASSERT_NE(nfe, nullptr);
  mostra([&] {
    EXPECT_EQ(Pagina(e, "PageControl4"), QStringLiteral("TabSheet18"));
    EXPECT_EQ(Pagina(e, "PageControl5"), QStringLiteral("TabSheet21"));
    interno->setCurrentIndex(interno->count() - 1);
    nfe->setCurrentIndex(nfe->count() - 1);
  });
  ASSERT_NE(Pagina(e, "PageControl4"), QStringLiteral("TabSheet18"));
  ASSERT_NE(Pagina(e, "PageControl5"), QStringLiteral("TabSheet21"));
  mostra([&] {
    EXPECT_EQ(Pagina(e, "PageControl4"), QStringLiteral("TabSheet18"));
    EXPECT_EQ(Pagina(e, "PageControl5"), QStringLiteral("TabSheet21"));
  });
}

// The unified chart of accounts names the freight and ICMS accounts "Conta Contábil"; otherwise
// they are commitments ("Empenho"). The advance ICMS-ST group shows only where the ERP uses it.
TEST(PassosDaExibicao, TheChartOfAccountsNamesTheAccountsAndTheAdvanceGroupFollowsItsSetting) {
  struct Caso {
    int unificado;
    int antecipado;
    const char* label18;
    const char* label35;
    const char* label65;
    const char* label66;
  };
  const Caso casos[] = {
      {1, 0, "Conta Contábil", "Conta Contábil", "Conta Contábil Dentro do Estado",
       "Conta Contábil Fora do Estado"},
      {0, 1, "Empenho", "Empenho", "Empenho Dentro do Estado", "Empenho Fora do Estado"},
      {1, 1, "Conta Contábil", "Conta Contábil", "Conta Contábil Dentro do Estado",
       "Conta Contábil Fora do Estado"},
      {0, 0, "Empenho", "Empenho", "Empenho Dentro do Estado", "Empenho Fora do Estado"},
  };
  TelaParametros tela;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unificado * 10 + c.antecipado);
    tela.module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = %1, "
                                    "UTILIZA_ICMS_ST_ANTECIPADO = %2")
                         .arg(c.unificado)
                         .arg(c.antecipado));
    tela.Altera(1, [&](Editor& e) {
      const auto texto = [&](const char* nome) {
        return e.ControleAs<QLabel>(QString::fromLatin1(nome))->text();
      };
      EXPECT_EQ(texto("Label18"), QString::fromUtf8(c.label18));
      EXPECT_EQ(texto("Label35"), QString::fromUtf8(c.label35));
      EXPECT_EQ(texto("Label65"), QString::fromUtf8(c.label65));
      EXPECT_EQ(texto("Label66"), QString::fromUtf8(c.label66));
      EXPECT_EQ(e.Controle(QStringLiteral("GroupBox20"))->isHidden(), c.antecipado != 1);
    });
  }
}

// A double-click on a version of the DANFE text puts it into the text and closes the history.
TEST(PassosDaExibicao, DoubleClickingAVersionReturnsIt) {
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Versão antiga'"));
  tela.module.Exec(QStringLiteral(
      "UPDATE VORTA.PARAMETRO_LOG SET DATA_ALTERACAO = '2020-01-01 00:00:00' WHERE NOME_CAMPO = "
      "'DADOS_ADICIONAIS_DANFE'"));
  tela.Grava(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Atual'"));
  tela.Altera(1, [&](Editor& e) {
    bool aberto = true;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& h = static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog);
      erp::db::Query& q = h.Q_historico;
      ASSERT_GE(q.RecordCount(), 2);
      q.First();
      q.Next();
      ASSERT_EQ(q.FieldByName(QStringLiteral("VERSAO")).AsString(),
                QStringLiteral("Versão antiga"));
      const QModelIndex celula = h.grdHistorico->Model()->index(q.RecNo() - 1, 0);
      h.grdHistorico->setCurrentIndex(celula);
      emit h.grdHistorico->doubleClicked(celula);
      aberto = h.isVisible();
    });
    TelaParametros::OlhaPara(e, QStringLiteral("b_modificaDanfe"));
    e.ControleAs<QAbstractButton>(QStringLiteral("b_modificaDanfe"))->click();
    EXPECT_EQ(hook.Count(), 1);
    EXPECT_FALSE(aberto);
    EXPECT_EQ(e.ControleAs<QPlainTextEdit>(QStringLiteral("mmDados"))->toPlainText(),
              QStringLiteral("Versão antiga"));
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).AsString(),
              QStringLiteral("Versão antiga"));
  });
}

}  // namespace
