// Writes the user makes through the editor's lists and checks, read back from the database: the
// agent exceptions of order cancellation, the users of collection comments, the toll expense's
// stored reference, the group marks of the note import, a credit-limit user still being edited
// when the editor closes, and the values a new row starts with.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabWidget>

#include "platform/db/Errors.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::test::TelaParametros;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

void Clica(Editor& e, const char* nome) {
  TelaParametros::OlhaPara(e, QString::fromLatin1(nome));
  auto* b = e.ControleAs<QAbstractButton>(QString::fromLatin1(nome));
  ASSERT_NE(b, nullptr) << nome;
  ASSERT_TRUE(b->isEnabled()) << nome;
  b->click();
}

// An agent picked in the search becomes an exception of the company at once, with its name in the
// list and no days; an agent already there (or without an entity) is not offered. Exclui asks and
// removes it at once.
TEST(Escritas, AgentExceptionsAreAddedBySearchAndDeleted) {
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("CANCELAR_AUT_PEDIDOS = 1"));
  const QString agente2 = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN WHERE CODIGO_EMPRESA = 1 AND "
      "CODIGO_REPRESENTANTE = 2 AND DIAS_CANCELAMENTO = 0");
  tela.Altera(1, [&](Editor& e) {
    Query& lista = *e.Consulta(QStringLiteral("Q_ExcecaoPorAgenteVendas"));
    const QStringList oferecidos = TelaParametros::EscolheNaPesquisa(
        [&] { Clica(e, "btnAdicionarExcecaoAgente"); }, QStringLiteral("Código"), Value(2));
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("2")});
    EXPECT_EQ(tela.Conta(agente2), 1);
    ASSERT_TRUE(lista.Locate(QStringLiteral("CODIGO_REPRESENTANTE"), {Value(2)}));
    EXPECT_EQ(lista.FieldByName(QStringLiteral("NOME_FANTASIA")).AsString(),
              QStringLiteral("Araguaia"));

    tela.messages.Clear();
    tela.messages.Answers({Answer::Yes});
    Clica(e, "btnExcluirExcecaoAgente");
    EXPECT_EQ(tela.messages.Texts(MessageKind::Question),
              std::vector<QString>{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(tela.Conta(agente2), 0);
    EXPECT_FALSE(lista.Locate(QStringLiteral("CODIGO_REPRESENTANTE"), {Value(2)}));
  });
  EXPECT_EQ(
      tela.Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN "
                                "WHERE CODIGO_EMPRESA = 1 AND CODIGO_REPRESENTANTE = 1")),
      1);
}

// A user picked for the collection comments is stored at once for the company; removing asks
// "Você tem certeza...", and No keeps the user.
TEST(Escritas, CollectionCommentUsersAreAddedAndDeleted) {
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR = 1"));
  const QString joao = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = 1 AND "
      "USUARIO = 'JOAO.SOUZA'");
  tela.Altera(1, [&](Editor& e) {
    Query& lista = *e.Consulta(QStringLiteral("QParametroUsuarioCobranca"));
    const QStringList oferecidos = TelaParametros::EscolheNaPesquisa(
        [&] { Clica(e, "btn_Add_Usuario"); }, QStringLiteral("Usuário"),
        Value(QStringLiteral("JOAO.SOUZA")));
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("JOAO.SOUZA")));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("MARIA.SILVA")));
    EXPECT_EQ(tela.Conta(joao), 1);

    for (Answer resposta : {Answer::No, Answer::Yes}) {
      SCOPED_TRACE(resposta == Answer::Yes);
      ASSERT_TRUE(lista.Locate(QStringLiteral("USUARIO"), {Value(QStringLiteral("JOAO.SOUZA"))}));
      tela.messages.Clear();
      tela.messages.Answers({resposta});
      Clica(e, "btn_Del_Usuario");
      EXPECT_EQ(
          tela.messages.Texts(MessageKind::Question),
          std::vector<QString>{QStringLiteral("Você tem certeza que deseja excluir o registro?")});
      EXPECT_EQ(tela.Conta(joao), resposta == Answer::Yes ? 0 : 1);
    }
  });
  EXPECT_EQ(tela.Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_USUARIO_COBRANCA "
                                      "WHERE CODIGO_EMPRESA = 1 AND USUARIO = 'MARIA.SILVA'")),
            1);
}

// The toll expense keeps the expense type's key with its code, and only a credit type is
// accepted; the save stores the key.
TEST(Escritas, TheTollExpenseStoresTheExpenseTypesKey) {
  struct Caso {
    const char* codigo;
    const char* mensagem;  // null: accepted
    const char* id;
    const char* descricao;
  };
  const Caso casos[] = {
      {"002", "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.", "", ""},
      {"999", "Tipo Despesa inválido ou não cadastrado.", "", ""},
      {"004", nullptr, "4", "Taxa de entrega"},
  };
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("LAYOUT_EXPORTACAO_DADOS = 3"));
  tela.Altera(1, [&](Editor& e) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.codigo);
      tela.messages.Clear();
      EXPECT_EQ(TelaParametros::DigitaESai(e, "edtDespesaPedagio", c.codigo),
                c.mensagem == nullptr);
      if (c.mensagem) {
        EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                  std::vector<QString>{QString::fromUtf8(c.mensagem)});
      } else {
        EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{});
      }
      EXPECT_EQ(TelaParametros::Coluna(e, "CODIGO_DESPESA_PEDAGIO"), QString::fromLatin1(c.codigo));
      EXPECT_EQ(TelaParametros::Coluna(e, "ID_TIPO_DESPESA_PEDAGIO"), QString::fromLatin1(c.id));
      EXPECT_EQ(TelaParametros::Coluna(e, "DESCRICAO_DESPESA_PEDAGIO"),
                QString::fromUtf8(c.descricao));
    }
    tela.messages.Clear();
    e.B_Grava->click();
    for (const QString& m : tela.messages.Texts()) ADD_FAILURE() << m.toStdString();
  });
  EXPECT_EQ(tela.Gravado(1, QStringLiteral("ID_TIPO_DESPESA_PEDAGIO")), QStringLiteral("4"));
}

// "Desmarcar todas" takes the mark off every group of the note import, in the database at once.
TEST(Escritas, UnmarkAllClearsEveryGroupMark) {
  TelaParametros tela;
  tela.module.Exec(QStringLiteral("UPDATE VORTA_MAT.GRUPO SET BAIXA_ESTOQUE_IMPORTACAO_NOTA = 1"));
  tela.Grava(1, QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA = '1'"));
  const QString marcados = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_MAT.GRUPO WHERE BAIXA_ESTOQUE_IMPORTACAO_NOTA = 1");
  ASSERT_GT(tela.Conta(marcados), 1);
  tela.Altera(1, [&](Editor& e) {
    e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet5")));
    e.ControleAs<QTabWidget>(QStringLiteral("PageControl4"))
        ->setCurrentWidget(e.Controle(QStringLiteral("TabSheet23")));
    Clica(e, "b_DesmarcarTodosEtqOv");
    EXPECT_EQ(tela.Conta(marcados), 0);
  });
  EXPECT_EQ(tela.Conta(marcados), 0);
}

// A credit-limit user changed in its list and not yet posted is stored when the editor closes.
TEST(Escritas, ClosingTheEditorPostsACreditUserBeingEdited) {
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO = 1"));
  const QString aprova = QStringLiteral(
      "SELECT APROVAR_CREDITO FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = 1 "
      "AND USUARIO = 'MARIA.SILVA'");
  ASSERT_EQ(tela.Conta(aprova), 1);
  // Saved once through the editor, the row opens unchanged: closing asks nothing.
  tela.Altera(1, [&](Editor& e) { e.B_Grava->click(); });
  tela.Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_AnaliseCredito"));
    ASSERT_TRUE(q.Locate(QStringLiteral("USUARIO"), {Value(QStringLiteral("MARIA.SILVA"))}));
    q.Edit();
    q.FieldByName(QStringLiteral("APROVAR_CREDITO")).SetValue(Value(0));
    ASSERT_TRUE(q.IsEditing());
    tela.messages.Answers({Answer::No});
    e.B_Sair->click();
    EXPECT_FALSE(e.isVisible());
    for (const QString& m : tela.messages.Texts()) ADD_FAILURE() << m.toStdString();
  });
  EXPECT_EQ(tela.Conta(aprova), 0);
}

// A new row starts with "Filtrar Tabelas de Preço por Empresa" ticked, and with "Recolhimento"
// periodic when the Fundeinfra page is opened.
TEST(Escritas, ANewRowStartsFilteringPriceTablesAndPayingFundeinfraPeriodically) {
  TelaParametros tela;
  ASSERT_EQ(tela.Novo([&](Editor& e) {
    ASSERT_EQ(e.MainTable->State(), erp::db::DataSetState::Insert);
    EXPECT_EQ(TelaParametros::Coluna(e, "TABELA_PRECO_DESCENTRALIZADA"), QStringLiteral("1"));
    EXPECT_TRUE(
        e.ControleAs<QCheckBox>(QStringLiteral("chkTabelaPrecoDescentralizada"))->isChecked());
    e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet5")));
    e.ControleAs<QTabWidget>(QStringLiteral("PageControl4"))
        ->setCurrentWidget(e.Controle(QStringLiteral("tbsFundeinfra")));
    EXPECT_EQ(TelaParametros::Coluna(e, "RECOLHIMENTO_FUNDEINFRA"), QStringLiteral("A"));
  }),
            1);
}

}  // namespace
