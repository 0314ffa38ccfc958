// The child lists of a new parameter row and its company, on the real editor opened by the real
// browse screen: Novo preselects the connection's company, the user picks another one in
// "Empresa", and every list, search and dialog then works for the company picked; once a list
// holds something of a new row's company the company stays; an add before any company is chosen
// is refused.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <vector>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "tests/parameters/NovaLinhaAceitavel.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::parameters::ListaFilha;
using erp::parameters::ListaFilhaDecl;
using erp::parameters::ListasDoEditor;
using erp::test::TelaParametros;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

// The demo's company without a parameter row, as its combo item reads.
constexpr int kNova = 4;
const QString kNomeNova = QStringLiteral("Comercial Paineiras");
const QString kSemEmpresa =
    QStringLiteral("Informe a empresa antes de incluir registros nesta lista.");

// Picks the company in "Empresa" as the user does (the combo's list, then its close-up).
void EscolheEmpresa(Editor& e, const QString& nome) {
  QComboBox* combo = e.DBLookupComboBox1;
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isEnabled());
  const int item = combo->findText(nome, Qt::MatchContains);
  ASSERT_GE(item, 0) << nome.toStdString();
  emit combo->activated(item);
}

Value Empresa(Editor& e) {
  return e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue();
}

// Clicks a button whose action shows the search dialog and accepts the row whose `column` holds
// `value`. Returns what the search offered in that column.
QStringList Pesquisa(QAbstractButton* button, const QString& column, const Value& value) {
  return TelaParametros::EscolheNaPesquisa([button] { button->click(); }, column, value);
}

// How many rows of the list's table hold `value` in `column` for the company.
int Linhas(TelaParametros& tela, const ListaFilhaDecl& d, const QString& column, const Value& value,
           int company) {
  erp::db::ParamList p;
  p.Set(QStringLiteral("V"), value);
  p.Set(QStringLiteral("C"), Value(company));
  return static_cast<int>(
      tela.module
          .Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :V AND CODIGO_EMPRESA = :C")
                      .arg(d.tabela.toString(), column),
                  p)
          .AsInteger());
}

// Every list of one company the editor has open shows the company's rows only.
void ListasDa(Editor& e, const Value& company) {
  for (const auto& l : e.Listas().Todas()) {
    if (!l->PorEmpresa() || !l->Consulta().Active()) continue;
    SCOPED_TRACE(l->Nome().toStdString());
    EXPECT_EQ(l->EmpresaAberta(), company);
    Query& q = l->Consulta();
    for (q.First(); !q.Eof(); q.Next()) {
      EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue(), company);
    }
  }
}

// Novo preselects company 1; the user picks company 4 before adding anything. Every list adding
// through a search then searches for company 4 (a pick that company 1's list already holds is
// offered) and stores its row for company 4, at once, whichever way the list writes otherwise;
// company 1's lists are untouched. The hour-exception dialog, which stores the new row first,
// offers company 4's employees and stores the exception for it; the row stored, its company
// cannot change any more.
TEST(NewRowLists, EveryListWritesForTheCompanyChosenInEmpresa) {
  struct Case {
    const char* lista;
    const char* coluna;  // the search's column of the pick
    Value escolha;       // already in company 1's list
    const char* liga;    // the switch whose rule enables the add button, when there is one
  };
  const Case cases[] = {
      {"Q_CancelamentoRomaneio", "Usuário", Value("MARIA.SILVA"), nullptr},
      {"Q_RemocaoPedido", "Usuário", Value("JOAO.SOUZA"), nullptr},
      {"Q_ExcecaoPorAgenteVendas", "Código", Value(1), "CANCELAR_AUT_PEDIDOS"},
      {"Q_ExcecoesUsuarioDataEntrega", "Usuário", Value("MARIA.SILVA"), nullptr},
      {"Q_UsuarioFormaExpedicao", "Usuário", Value("MARIA.SILVA"), "BLOQUEIA_FORMA_EXPEDICAO"},
      {"Q_Autorizacao_Download_XML", "ID Entidade", Value(4), nullptr},
      {"Q_PermissoesControleVida", "Usuário", Value("JOAO.SOUZA"), nullptr},
      {"Q_AnaliseCredito", "Usuário", Value("MARIA.SILVA"), "ATIVAR_CONTROLE_ANALI_CREDITO"},
      {"QParametroUsuarioCobranca", "Usuário", Value("MARIA.SILVA"), "BO_PERMITE_OUTROS_EXCLUIR"},
  };
  TelaParametros tela;
  tela.module.Exec(
      QStringLiteral("INSERT INTO VORTA_RH.FUNCIONARIO (MATRICULA, USERNAME, NOME, CODIGO_EMPRESA, "
                     "VISUALIZAR_REGIOES) VALUES (90, 'PAULA.LIMA', 'Paula Lima', 4, 0)"));
  const QString excecao = QStringLiteral(
      "SELECT %1 FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO WHERE USUARIO = 'PAULA.LIMA'");
  ASSERT_EQ(tela.Novo([&](Editor& e) {
    ASSERT_EQ(Empresa(e), Value(1));
    ASSERT_EQ(e.Consulta(QStringLiteral("Q_CancelamentoRomaneio"))->RecordCount(), 1);
    EscolheEmpresa(e, kNomeNova);
    ASSERT_EQ(Empresa(e), Value(kNova));
    ListasDa(e, Value(kNova));
    EXPECT_EQ(e.Consulta(QStringLiteral("Q_CancelamentoRomaneio"))->RecordCount(), 0);

    for (const Case& c : cases) {
      SCOPED_TRACE(c.lista);
      ListaFilha* lista = e.Listas().Lista(QString::fromLatin1(c.lista));
      ASSERT_NE(lista, nullptr);
      const ListaFilhaDecl& d = lista->Decl();
      const QString coluna = d.colunaEscolha.toString();
      ASSERT_EQ(Linhas(tela, d, coluna, c.escolha, 1), 1);
      // The switch goes back afterwards: the save would want what it asks for.
      const QString liga = QString::fromLatin1(c.liga ? c.liga : "");
      const Value antes = c.liga ? e.MainTable->FieldByName(liga).AsValue() : Value();
      if (c.liga) TelaParametros::Define(e, liga, Value(1));
      const QStringList oferecidos =
          Pesquisa(lista->BotaoAdiciona(), QString::fromUtf8(c.coluna), c.escolha);
      if (c.liga) TelaParametros::Define(e, liga, antes);
      EXPECT_TRUE(oferecidos.contains(c.escolha.AsString())) << oferecidos.join(u',').toStdString();
      EXPECT_EQ(Linhas(tela, d, coluna, c.escolha, kNova), 1);
      EXPECT_EQ(Linhas(tela, d, coluna, c.escolha, 1), 1);
    }
    for (const QString& t : tela.messages.Texts()) ADD_FAILURE() << t.toStdString();
    // Rows are stored for company 4: the new row keeps it.
    EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
    EXPECT_EQ(e.DBLookupComboBox1->toolTip(), ListasDoEditor::EmpresaPresaText());

    // The hour exceptions: the new row is stored first, then the dialog searches company 4's
    // employees without an exception.
    erp::test::AjustaLinhaNova(*e.MainTable);
    TelaParametros::Define(e, QStringLiteral("ATIVA_HORARIO_PEDIDOS"), Value(1));
    TelaParametros::Define(e, QStringLiteral("HORA_INICIAL"),
                           Value(QDateTime(QDate(1899, 12, 30), QTime(7, 0))));
    TelaParametros::Define(e, QStringLiteral("HORA_FINAL"),
                           Value(QDateTime(QDate(1899, 12, 30), QTime(19, 0))));
    QStringList oferecidos;
    erp::ui::ModalHookScope dialogo([&](QDialog& dialog) {
      auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(dialog);
      oferecidos = Pesquisa(d.btnUsuario, QStringLiteral("Usuário"), Value("PAULA.LIMA"));
      erp::ui::EditBinding::Of(d.cxdbHoraInicial)->SetText(QStringLiteral("08:00"));
      erp::ui::EditBinding::Of(d.cxdbHoraFinal)->SetText(QStringLiteral("17:30"));
      d.B_Grava->click();
      EXPECT_FALSE(d.isVisible());
    });
    e.ControleAs<QToolButton>(QStringLiteral("btnAdicionarHorarioPedido"))->click();
    EXPECT_EQ(dialogo.Count(), 1);
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("PAULA.LIMA")});
    EXPECT_EQ(tela.Gravado(kNova, QStringLiteral("CODIGO_EMPRESA")), QStringLiteral("4"));
    EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
    EXPECT_TRUE(e.DBLookupComboBox1->toolTip().isEmpty());
    ListasDa(e, Value(kNova));
    for (const QString& t : tela.messages.Texts()) ADD_FAILURE() << t.toStdString();
  }),
            1);
  EXPECT_EQ(tela.module.Scalar(excecao.arg(QStringLiteral("CODIGO_EMPRESA"))).AsFloat(), kNova);
  EXPECT_EQ(tela.Conta(QStringLiteral(
                "SELECT COUNT(*) FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO WHERE CODIGO_EMPRESA = 1")),
            1);
}

// A list that writes with Grava: the range typed on the new row waits for the save and is
// stored with the row, for the company chosen. While it is being typed the company stays (the
// combo is off, and setting the column from code is undone and refused); cancelling the typed
// row frees the company again.
TEST(NewRowLists, RangeTypedOnANewRowIsStoredWithItForTheCompanyChosen) {
  TelaParametros tela;
  const QString faixas = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE CODIGO_EMPRESA = %1");
  ASSERT_EQ(tela.Conta(faixas.arg(1)), 2);
  tela.Novo([&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_NFE_Contingencia"));
    auto* mais = e.ControleAs<QToolButton>(QStringLiteral("SpeedButton41"));
    auto* menos = e.ControleAs<QToolButton>(QStringLiteral("SpeedButton39"));
    ASSERT_EQ(q.RecordCount(), 2);  // the preselected company's

    // Typed for company 1, then given up: company 4 can still be chosen.
    mais->click();
    ASSERT_EQ(q.State(), erp::db::DataSetState::Insert);
    EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
    menos->click();
    EXPECT_EQ(q.State(), erp::db::DataSetState::Browse);
    EscolheEmpresa(e, kNomeNova);
    EXPECT_EQ(q.RecordCount(), 0);

    mais->click();
    ASSERT_EQ(q.State(), erp::db::DataSetState::Insert);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue(), Value(kNova));
    EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
    EXPECT_THROW(TelaParametros::Define(e, QStringLiteral("CODIGO_EMPRESA"), Value(2)),
                 erp::db::SilentAbort);
    EXPECT_EQ(Empresa(e), Value(kNova));
    EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
              std::vector<QString>{ListasDoEditor::EmpresaPresaText()});
    EXPECT_EQ(q.State(), erp::db::DataSetState::Insert);
    q.FieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).SetValue(Value(QStringLiteral("4444")));
    q.FieldByName(QStringLiteral("DATA_INICIO"))
        .SetValue(Value(QDateTime(QDate(2026, 3, 2), QTime(0, 0))));
    q.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(Value(1));
    q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(Value(40));
    EXPECT_EQ(tela.Conta(faixas.arg(kNova)), 0);

    tela.messages.Clear();
    erp::test::AjustaLinhaNova(*e.MainTable);
    e.B_Grava->click();
    for (const QString& t : tela.messages.Texts()) ADD_FAILURE() << t.toStdString();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(tela.Gravado(kNova, QStringLiteral("CODIGO_EMPRESA")), QStringLiteral("4"));
  EXPECT_EQ(tela.Conta(faixas.arg(kNova)), 1);
  EXPECT_EQ(tela.Conta(faixas.arg(1)), 2);
  EXPECT_EQ(
      tela.Conta(QStringLiteral("SELECT QUANTIDADE FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
                                "WHERE NUMERO_AUTORIZACAO = '4444' AND CODIGO_EMPRESA = 4")),
      40);
}

// With a connection company that the user may not choose, the new row starts with no company:
// every list of one company refuses its add with one message, before any search or dialog
// opens, and nothing is stored; once a company is chosen, the add works.
TEST(NewRowLists, AnAddBeforeACompanyIsChosenIsRefused) {
  TelaParametros tela(9);
  tela.Novo([&](Editor& e) {
    ASSERT_TRUE(Empresa(e).IsNull());
    const QString semEmpresa =
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_EMPRESA IS NULL");
    // The delivery-date rules are written when their box is ticked: the tick is refused.
    auto* datas = e.ControleAs<QCheckBox>(QStringLiteral("ckbValidarDataEntregaPedido"));
    ASSERT_FALSE(datas->isChecked());
    datas->click();
    EXPECT_FALSE(datas->isChecked());
    EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{kSemEmpresa});
    EXPECT_EQ(tela.Conta(semEmpresa.arg(QStringLiteral("VORTA_VEN.PARAMETROS_DT_ENTREGA_PED"))), 0);
    // Every other add button enabled, as its rule enables it.
    for (const char* liga :
         {"ATIVA_HORARIO_PEDIDOS", "BLOQUEIA_FORMA_EXPEDICAO", "BO_PERMITE_OUTROS_EXCLUIR",
          "CANCELAR_AUT_PEDIDOS", "ATIVAR_CONTROLE_ANALI_CREDITO"}) {
      TelaParametros::Define(e, QString::fromLatin1(liga), Value(1));
    }
    QStringList desligados;
    for (const auto& l : e.Listas().Todas()) {
      if (!l->PorEmpresa() || !l->BotaoAdiciona()) continue;
      SCOPED_TRACE(l->Nome().toStdString());
      if (!l->BotaoAdiciona()->isEnabled()) {
        desligados << l->Nome();
        continue;
      }
      tela.messages.Clear();
      erp::ui::ModalHookScope nenhum([](QDialog& dialog) { dialog.reject(); });
      l->BotaoAdiciona()->click();
      EXPECT_EQ(nenhum.Count(), 0);
      EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{kSemEmpresa});
      EXPECT_FALSE(l->Consulta().Active() && l->Consulta().IsEditing());
      EXPECT_EQ(tela.Conta(semEmpresa.arg(l->Decl().tabela.toString())), 0);
    }
    EXPECT_EQ(desligados, QStringList{QStringLiteral("Q_TabelaHorariosDataEntrega")});

    EscolheEmpresa(e, kNomeNova);
    ListaFilha* romaneio = e.Listas().Lista(u"Q_CancelamentoRomaneio");
    tela.messages.Clear();
    Pesquisa(romaneio->BotaoAdiciona(), QStringLiteral("Usuário"), Value("MARIA.SILVA"));
    EXPECT_TRUE(tela.messages.Texts().empty());
    EXPECT_EQ(
        Linhas(tela, romaneio->Decl(), QStringLiteral("USUARIO"), Value("MARIA.SILVA"), kNova), 1);
  });
}

}  // namespace
