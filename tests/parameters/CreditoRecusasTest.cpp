// The credit tab's refusals as its user meets them: an authority band or a band user typed without
// one of its values, a user added while there is no band, a copy of the rules that the database
// refuses, and a blank largest-accumulation hour at the save.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

#include "platform/ui/DataGrid.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::test::TelaParametros;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

void PaginaAnalise(Editor& e) {
  e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet9")));
  auto* pages = e.ControleAs<QTabWidget>(QStringLiteral("pgCreditoCobranca"));
  for (int i = 0; i < pages->count(); ++i) {
    if (pages->tabText(i) == QStringLiteral("Análise Crédito")) pages->setCurrentIndex(i);
  }
}
QAction* Item(Editor& e, const char* menu, const char* item) {
  auto* m = e.findChild<QMenu*>(QString::fromLatin1(menu));
  return m ? m->findChild<QAction*>(QString::fromLatin1(item)) : nullptr;
}
// A typed value in the current row of a list's grid, as the user types it and leaves the cell.
void DigitaNaGrade(Editor& e, const char* grid, const QString& field, const QVariant& value) {
  auto* model = e.ControleAs<erp::ui::DataGrid>(QString::fromLatin1(grid))->Model();
  const int row = std::max(0, model->CurrentRow());
  model->setData(model->index(row, model->ColumnOf(field)), value, Qt::EditRole);
}

const QString kFaixas = QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO");
const QString kUsuarios =
    QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO");

// Band 0–1000 with JOAO.SOUZA; bands in use for the company.
void UmaFaixa(TelaParametros& tela) {
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO"));
  tela.module.Exec(
      QStringLiteral("INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_"
                     "CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (1, 0, 1000)"));
  tela.module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO (ID_ALCADA_LIMITE_CREDITO_USUAR, "
      "ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO) VALUES (1, 1, 'JOAO.SOUZA', 'A')"));
  tela.Grava(1,
             QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1"));
}

// A band or a band user missing one of its values is refused when the user posts it (the menu's
// Adiciona posts a band being typed, leaving a user's cell posts the user, Grava posts both); the
// row stays as typed in the list and nothing reaches the table.
TEST(CreditoRecusas, BandsAndBandUsersNeedEveryValue) {
  struct Case {
    const char* name;
    std::function<void(Editor&)> act;
    const char* list;
    const char* message;
    const char* table;  // the count that must not change
  };
  const auto faixa = [](const char* column, double value) {
    return [=](Editor& e) {
      Item(e, "PopupMenuAlcadas", "Adiciona1")->trigger();
      e.Consulta(QStringLiteral("Qr_Alcada_Limite_Credito"))
          ->FieldByName(QString::fromLatin1(column))
          .SetValue(Value(value));
      Item(e, "PopupMenuAlcadas", "Adiciona1")->trigger();
    };
  };
  const Case cases[] = {
      {"band without initial value", faixa("VALOR_FINAL", 9000), "Qr_Alcada_Limite_Credito",
       "Atenção! É obrigatório informar o Valor Inicial da Alçada.", "F"},
      {"band without final value", faixa("VALOR_INICIAL", 5000), "Qr_Alcada_Limite_Credito",
       "Atenção! É obrigatório informar o Valor Final da Alçada.", "F"},
      {"band user without user, at Grava",
       [](Editor& e) {
         e.Consulta(QStringLiteral("Qr_Alcada_Limite_Credito_Usuario"))->Append();
         e.B_Grava->click();
       },
       "Qr_Alcada_Limite_Credito_Usuario", "Atenção! É obrigatório informar o Usuário.", "U"},
      {"band user without operation",
       [](Editor& e) {
         Query& q = *e.Consulta(QStringLiteral("Qr_Alcada_Limite_Credito_Usuario"));
         q.Append();
         q.FieldByName(QStringLiteral("OPERACAO")).SetValue(Value());
         DigitaNaGrade(e, "Grid_UsuarioAutorizados", QStringLiteral("USUARIO"),
                       QStringLiteral("MARIA.SILVA"));
       },
       "Qr_Alcada_Limite_Credito_Usuario", "Atenção! É obrigatório informar a Operação.", "U"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TelaParametros tela;
    UmaFaixa(tela);
    const QString& contagem = *c.table == 'F' ? kFaixas : kUsuarios;
    const int antes = tela.Conta(contagem);
    tela.Altera(1, [&](Editor& e) {
      PaginaAnalise(e);
      tela.messages.Clear();
      c.act(e);
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{QString::fromUtf8(c.message)});
      EXPECT_TRUE(e.isVisible());
      EXPECT_EQ(e.Consulta(QString::fromLatin1(c.list))->State(), erp::db::DataSetState::Insert);
    });
    EXPECT_EQ(tela.Conta(contagem), antes);
  }
}

// With no band at all, the users' Adiciona warns and opens no search.
TEST(CreditoRecusas, AddingABandUserNeedsABand) {
  TelaParametros tela;
  UmaFaixa(tela);
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO"));
  tela.Altera(1, [&](Editor& e) {
    PaginaAnalise(e);
    erp::ui::ModalHookScope hook([](QDialog& d) { d.reject(); });
    Item(e, "PopupMenuUsuarios", "Adiciona2")->trigger();
    EXPECT_EQ(hook.Count(), 0);
    EXPECT_EQ(
        tela.messages.Texts(MessageKind::Warning),
        std::vector<QString>{QStringLiteral("Atenção! Não existe faixa de Alçada Cadastrado.")});
    EXPECT_FALSE(e.Consulta(QStringLiteral("Qr_Alcada_Limite_Credito_Usuario"))->IsEditing());
  });
  EXPECT_EQ(tela.Conta(kUsuarios), 0);
}

// A copy the database refuses (here: the routine's record of calls takes one call only) shows the
// error under its own text, and no success.
TEST(CreditoRecusas, ACopyTheDatabaseRefusesShowsItsError) {
  TelaParametros tela;
  UmaFaixa(tela);
  const QString indice =
      QStringLiteral("CREATE UNIQUE INDEX ERPDB_CHAMADA_UNICA ON ERPDB_CHAMADA_ROTINA (ROTINA)");
  if (tela.module.postgres) {
    ASSERT_TRUE(tela.module.postgres->AdminExec(tela.module.postgres->Server().database, indice));
  } else {
    tela.module.Exec(indice);
  }
  const QString chamadas = QStringLiteral("SELECT COUNT(*) FROM ERPDB_CHAMADA_ROTINA");
  tela.Altera(1, [&](Editor& e) {
    PaginaAnalise(e);
    auto* copiar = e.ControleAs<QToolButton>(QStringLiteral("SpB_CopiarRegrasAnaliseCredito"));
    tela.messages.Answers({Answer::Yes});
    copiar->click();
    ASSERT_EQ(tela.messages.Texts(MessageKind::Information),
              std::vector<QString>{QStringLiteral("Copia realizada com sucesso")});
    tela.messages.Clear();
    tela.messages.Answers({Answer::Yes});
    copiar->click();
    const auto erros = tela.messages.Texts(MessageKind::Error);
    ASSERT_EQ(erros.size(), 1u);
    const QString prefixo = QStringLiteral("Erro ao realizar a copia.\n");
    EXPECT_TRUE(erros[0].startsWith(prefixo)) << erros[0].toStdString();
    EXPECT_GT(erros[0].size(), prefixo.size()) << "the database's error follows";
    EXPECT_EQ(tela.messages.Texts(MessageKind::Information), std::vector<QString>{});
    EXPECT_TRUE(e.isVisible());
  });
  EXPECT_EQ(tela.Conta(chamadas), 1);
}

// The save's largest-accumulation hour check cannot fire on the masked edit: a blank hour reads
// ":" there, never empty. A user who blanks the hour and saves is not asked for one; the hour
// left blank is stored as midnight (every blank position becomes 0).
TEST(CreditoRecusas, ABlankAccumulationHourIsSavedAsMidnight) {
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("PROCESSA_MAIOR_ACUMULO = 1, HR_EXECUCAO_MAIOR_ACUMULO = 0.5"));
  tela.Altera(1, [&](Editor& e) {
    TelaParametros::OlhaPara(e, QStringLiteral("edtHrExec"));
    QWidget* hora = e.Controle(QStringLiteral("edtHrExec"));
    hora->setFocus(Qt::OtherFocusReason);
    erp::ui::EditBinding::Of(hora)->SetText(QString());
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{});
  EXPECT_EQ(tela.Coluna(1, QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO")).AsFloat(), 0.0);
}

}  // namespace
