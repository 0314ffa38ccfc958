// The editor's child lists declared as data, on the demo database and through the real editor
// opened by the browse screen: every declaration against the schema and the built editor, a list
// written at once and one written with the row's save, read-only mode, the freight-modality
// dialog, and the Safe Trace clients the save's checks read.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QSet>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/dialogs/DialogosDeLista.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheModalidadeFrete.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroupBinding.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::parameters::ListaFilha;
using erp::parameters::ListaFilhaDecl;
using erp::ui::Answer;
using erp::ui::MessageKind;

class ChildListsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reload(); }
  void TearDown() override { screen.reset(); }

  void Reload() {
    screen = std::make_unique<TF_ParametrosVenda>();
    screen->btnLocalizaClick();
  }

  Value Scalar(const QString& sql) { return module.Scalar(sql); }
  int Count(const QString& sql) { return static_cast<int>(Scalar(sql).AsInteger()); }

  // Opens the editor on a company (Alter) and hands it to `drive`.
  void Alter(int company, const std::function<void(TF_ParametrosVendaDetalhe&)>& drive) {
    ASSERT_TRUE(screen->MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(company)}));
    int shown = 0;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      if (++shown == 1) drive(static_cast<TF_ParametrosVendaDetalhe&>(dialog));
    });
    screen->btnAlteraClick();
    EXPECT_EQ(shown, 1);
  }

  // Clicks a button whose action shows the search dialog, and accepts the row whose `column`
  // holds `value` (nothing is accepted when it is not offered). Returns the values of `column`
  // the search offered.
  QStringList PickInSearch(QAbstractButton* button, const QString& column, const Value& value) {
    QStringList offered;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& search = static_cast<TF_PesquisaGlobalXE&>(dialog);
      Query& rows = search.cdsMain;
      rows.RecordCount();
      for (rows.First(); !rows.Eof(); rows.Next()) {
        offered << rows.FieldByName(column).AsString();
      }
      if (rows.Locate(column, {value})) search.Aceita();
    });
    button->click();
    return offered;
  }

  erp::test::ConnectedModule module;
  erp::ui::ScriptedMessages messages;
  std::unique_ptr<TF_ParametrosVenda> screen;
};

// Every declared list opens for a company on the demo database; its table, key columns, sequence,
// columns, search and flag exist; its grid and buttons are on the real editor, the grid showing
// the list, and the editor finds it by name. Every grid of the layout shows one list.
TEST_F(ChildListsTest, EveryDeclaredListMatchesTheSchemaAndTheEditor) {
  TF_ParametrosVendaDetalhe editor;
  const auto lists = erp::parameters::ListasFilhas();
  QSet<QString> grids;
  for (const auto& c : erp::parameters::EditorControls()) {
    if (c.kind == erp::parameters::ControlKind::Grid) grids.insert(c.name.toString());
  }
  QSet<QString> listed;
  for (const ListaFilhaDecl& d : lists) listed.insert(d.grade.toString());
  EXPECT_EQ(listed, grids);
  EXPECT_EQ(lists.size(), static_cast<std::size_t>(listed.size()));  // one list a grid
  for (const ListaFilhaDecl& d : lists) {
    const QString name = d.consulta.toString();
    SCOPED_TRACE(name.toStdString());
    ListaFilha list(d, nullptr);
    ASSERT_NO_THROW(list.Abre(&module.Db(), Value(1)));
    EXPECT_TRUE(list.Consulta().Active());
    for (const auto& c : d.colunas) {
      if (!c.campo.isEmpty()) {
        EXPECT_NE(list.Consulta().FindField(c.campo.toString()), nullptr);
      }
    }
    for (const auto& o : d.obrigatorias) {
      if (!o.coluna.isEmpty()) {
        EXPECT_NE(list.Consulta().FindField(o.coluna.toString()), nullptr);
      }
    }
    if (!d.colunaEscolha.isEmpty()) {
      EXPECT_NE(list.Consulta().FindField(d.colunaEscolha.toString()), nullptr);
    }
    // The table holds the key columns (and the flag a list is made of).
    QString columns = d.chave.toString().split(QLatin1Char(' ')).join(QStringLiteral(", "));
    if (!d.marca.isEmpty()) columns += QStringLiteral(", ") + d.marca.toString();
    EXPECT_NO_THROW(module.Scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(columns, d.tabela.toString())));
    if (!d.sequencia.isEmpty()) {
      EXPECT_NO_THROW(ProximaSequencia(d.sequencia.toString()));
    }
    if (!d.pesquisaSql.isEmpty()) {
      erp::db::ParamList params;
      if (d.pesquisaSql.contains(u":CODIGO_EMPRESA", Qt::CaseInsensitive)) {
        params.Set(QStringLiteral("CODIGO_EMPRESA"), Value(1));
      }
      EXPECT_NO_THROW(module.Db().OpenCursor(d.pesquisaSql.toString(), params));
    }
    // A list adds through a dialog exactly when it names one, and the name is a registered dialog.
    EXPECT_EQ(d.adicao == erp::parameters::ModoAdicao::Dialogo, !d.dialogo.isEmpty());
    if (!d.dialogo.isEmpty()) {
      EXPECT_NE(erp::parameters::DialogoDeListaPeloNome(d.dialogo), nullptr)
          << d.dialogo.toString().toStdString();
    }
    // On the real editor.
    auto* grid = editor.ControleAs<erp::ui::DataGrid>(d.grade.toString());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(editor.Consulta(name), grid->DataSet());
    for (QStringView button : {d.botaoAdiciona, d.botaoExclui}) {
      if (!button.isEmpty()) {
        EXPECT_NE(editor.Controle(button.toString()), nullptr);
      }
    }
  }
  // Every registered dialog is some list's.
  for (const erp::parameters::DialogoDeLista& r : erp::parameters::DialogosDeLista()) {
    EXPECT_TRUE(std::any_of(lists.begin(), lists.end(), [&](const ListaFilhaDecl& d) {
      return d.dialogo == r.nome;
    })) << r.nome.toString().toStdString();
  }
  EXPECT_EQ(erp::parameters::ListaFilhaDe(u"grdCancelamentoRomaneio"),
            erp::parameters::ListaFilhaDe(u"Q_CancelamentoRomaneio"));
  // The queries the save's checks read by name are the real editor's.
  for (const char* name : {"Q_Empresa", "Q_Permissao_Agente", "Q_ContaContabil",
                           "Q_ContaContabilAnt", "Q_ClientesSafeTrace"}) {
    EXPECT_NE(editor.Consulta(QString::fromLatin1(name)), nullptr) << name;
  }
}

// A list written at once: a user picked in the search is stored at once for the row's company
// and shown; a user already in the list is not offered; No to the question keeps the row, Yes
// removes it from the table. Nothing waits for the row's save.
TEST_F(ChildListsTest, UserListIsWrittenAtOnce) {
  const QString countJoao = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO "
      "WHERE CODIGO_EMPRESA = 1 AND USUARIO = 'JOAO.SOUZA'");
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    ListaFilha* list = e.Listas().Lista(u"Q_CancelamentoRomaneio");
    ASSERT_NE(list, nullptr);
    Query& q = list->Consulta();
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 1);  // MARIA.SILVA

    const QStringList offered =
        PickInSearch(list->BotaoAdiciona(), QStringLiteral("Usuário"), Value("JOAO.SOUZA"));
    EXPECT_FALSE(offered.contains(QStringLiteral("MARIA.SILVA")));
    EXPECT_TRUE(offered.contains(QStringLiteral("CARLOS.PEREIRA")));
    EXPECT_EQ(Count(countJoao), 1);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(list->Grade()->Model()->rowCount(), 2);
    EXPECT_GT(q.FieldByName(QStringLiteral("ID_PERMISSAO_CANCELAR_ROMANEIO")).AsFloat(), 1000);

    ASSERT_TRUE(q.Locate(QStringLiteral("USUARIO"), {Value("JOAO.SOUZA")}));
    messages.Answers({Answer::No});
    list->BotaoExclui()->click();
    EXPECT_EQ(Count(countJoao), 1);
    ASSERT_TRUE(q.Locate(QStringLiteral("USUARIO"), {Value("JOAO.SOUZA")}));
    messages.Answers({Answer::Yes});
    list->BotaoExclui()->click();
    EXPECT_EQ(Count(countJoao), 0);
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>(2, QStringLiteral("Deseja excluir registro?")));

    // Added again and left there: closing without saving the row keeps it (showing the row
    // normalises a few flags, so closing asks).
    PickInSearch(list->BotaoAdiciona(), QStringLiteral("Usuário"), Value("JOAO.SOUZA"));
    messages.Answers({Answer::No});
    e.B_Sair->click();
  });
  EXPECT_EQ(Count(countJoao), 1);
  EXPECT_EQ(messages.Unanswered(), 0);
}

// A list written with the row's save: a typed change waits for Grava; a save that the row's
// checks refuse writes nothing of it; the next save writes it with the row.
TEST_F(ChildListsTest, AgentExceptionIsWrittenWithTheRowsSave) {
  const QString days = QStringLiteral(
      "SELECT DIAS_CANCELAMENTO FROM VORTA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN "
      "WHERE ID_PARAMETROS_EXCECAO_AGT_CAN = 1");
  ASSERT_EQ(Scalar(days).AsInteger(), 10);
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_ExcecaoPorAgenteVendas"));
    ASSERT_TRUE(q.Active());
    ASSERT_TRUE(q.Locate(QStringLiteral("ID_PARAMETROS_EXCECAO_AGT_CAN"), {Value(1)}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME_FANTASIA")).IsNull(), false);
    q.Edit();
    q.FieldByName(QStringLiteral("DIAS_CANCELAMENTO")).SetValue(Value(15));

    // The row's own checks refuse the save (a deduction on return needs its write-off type).
    Query& row = *e.MainTable;
    row.FieldByName(QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO")).SetValue(Value(1));
    row.FieldByName(QStringLiteral("CODIGO_BAIXA_DEVOLUCAO")).SetValue(Value());
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(Scalar(days).AsInteger(), 10);
    ASSERT_FALSE(messages.Texts(MessageKind::Error).empty());

    row.FieldByName(QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO")).SetValue(Value(0));
    messages.Clear();
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  for (const QString& t : messages.Texts()) ADD_FAILURE() << t.toStdString();
  EXPECT_EQ(Scalar(days).AsInteger(), 15);
}

// A user whom the ERP denies changes sees the lists read-only: buttons disabled, grids not
// editable, and a write that gets past the buttons is refused with the denial and writes nothing.
TEST_F(ChildListsTest, ReadOnlyModeForAUserWithoutTheRightToChange) {
  module.Exec(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :U"), [&] {
    erp::db::ParamList p;
    p.Set(QStringLiteral("U"), module.database.User());
    return p;
  }());
  const int before =
      Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO"));
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    for (const auto& list : e.Listas().Todas()) {
      SCOPED_TRACE(list->Nome().toStdString());
      EXPECT_TRUE(list->EhSomenteLeitura());
      if (list->Grade()) {
        EXPECT_TRUE(list->Grade()->ReadOnly());
      }
      for (QAbstractButton* b : {list->BotaoAdiciona(), list->BotaoExclui()}) {
        if (b) {
          EXPECT_FALSE(b->isEnabled());
        }
      }
    }
    ListaFilha* credit = e.Listas().Lista(u"Q_AnaliseCredito");
    ASSERT_TRUE(credit->Consulta().Active());
    EXPECT_THROW(credit->Adiciona(), erp::db::SilentAbort);  // before the search opens
    EXPECT_THROW(credit->Exclui(), erp::db::SilentAbort);
    Query& q = credit->Consulta();
    q.Edit();
    q.FieldByName(QStringLiteral("APROVAR_CREDITO")).SetValue(Value(0));
    EXPECT_THROW(q.Post(), erp::db::SilentAbort);
    q.Cancel();
    e.B_Sair->click();
  });
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>(3, TCF_DetailGridXE::UpdateDeniedText()));
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO")),
            before);
}

// The freight-modality dialog from its button: a new modality is stored and the list shows it in
// code order; an empty transport type is refused and the dialog stays open; its delete asks and
// removes the row.
TEST_F(ChildListsTest, FreightModalityDialogRoundTrip) {
  const auto codes = [](Query& q) {
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
      out << q.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsString();
    }
    return out;
  };
  const QString count5 = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_FIS.MODALIDADE_FRETE_NFE WHERE CODIGO_MODALIDADE_FRETE = '5'");
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    Query& list = *e.Consulta(QStringLiteral("Q_ModalidadeFrete"));
    ASSERT_TRUE(list.Active());
    auto* nova = e.ControleAs<QToolButton>(QStringLiteral("btnNovaModalidadeFrete"));
    ASSERT_NE(nova, nullptr);

    struct Case {
      const char* code;
      int transport;  // radio item, -1 for none
      bool stored;
    };
    for (const Case c : {Case{"6", -1, false}, Case{"5", 1, true}}) {
      SCOPED_TRACE(c.code);
      messages.Clear();
      bool stayedOpen = false;
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto& d = static_cast<TF_ParametrosVendaDetalheModalidadeFrete&>(dialog);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Modalidade Frete"));
        erp::ui::EditBinding::Of(d.DBEdit18)->SetText(QString::fromLatin1(c.code));
        erp::ui::EditBinding::Of(d.DBEdit1)->SetText(QStringLiteral("Frete de teste"));
        if (c.transport >= 0) {
          static_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(d.cxDBRadioGroup1))
              ->Button(c.transport)
              ->click();
        }
        d.B_Grava->click();
        stayedOpen = d.isVisible();
      });
      nova->click();
      EXPECT_EQ(stayedOpen, !c.stored);
      EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIS.MODALIDADE_FRETE_NFE "
                                     "WHERE CODIGO_MODALIDADE_FRETE = '%1'")
                          .arg(QString::fromLatin1(c.code))),
                c.stored ? 1 : 0);
    }
    EXPECT_EQ(Scalar(QStringLiteral("SELECT TIPO_TRANSPORTE FROM VORTA_FIS.MODALIDADE_FRETE_NFE "
                                    "WHERE CODIGO_MODALIDADE_FRETE = '5'"))
                  .AsString(),
              QStringLiteral("T"));
    EXPECT_EQ(codes(list), QStringList({"0", "1", "2", "3", "4", "5", "9"}));

    // The delete goes through the dialog's question.
    ASSERT_TRUE(list.Locate(QStringLiteral("CODIGO_MODALIDADE_FRETE"), {Value("5")}));
    messages.Answers({Answer::No});
    e.ControleAs<QToolButton>(QStringLiteral("btnExcluirModalidadeFrete"))->click();
    EXPECT_EQ(Count(count5), 1);
    ASSERT_TRUE(list.Locate(QStringLiteral("CODIGO_MODALIDADE_FRETE"), {Value("5")}));
    messages.Answers({Answer::Yes});
    e.ControleAs<QToolButton>(QStringLiteral("btnExcluirModalidadeFrete"))->click();
    EXPECT_EQ(Count(count5), 0);
    EXPECT_EQ(codes(list), QStringList({"0", "1", "2", "3", "4", "9"}));
    messages.Answers({Answer::No});
    e.B_Sair->click();
  });
}

// The refusal of an empty transport type names the column, in an error box.
TEST_F(ChildListsTest, FreightModalityWithoutTransportTypeIsRefused) {
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& d = static_cast<TF_ParametrosVendaDetalheModalidadeFrete&>(dialog);
      erp::ui::EditBinding::Of(d.DBEdit18)->SetText(QStringLiteral("7"));
      erp::ui::EditBinding::Of(d.DBEdit1)->SetText(QStringLiteral("Sem tipo"));
      d.B_Grava->click();
      EXPECT_TRUE(d.isVisible());
    });
    e.ControleAs<QToolButton>(QStringLiteral("btnNovaModalidadeFrete"))->click();
    messages.Answers({Answer::No});
    e.B_Sair->click();
  });
  EXPECT_EQ(messages.Texts(MessageKind::Error),
            std::vector<QString>{QStringLiteral(
                "Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete.")});
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIS.MODALIDADE_FRETE_NFE "
                                 "WHERE CODIGO_MODALIDADE_FRETE = '7'")),
            0);
}

// A row with the Safe Trace integration on is saved through the real editor when clients take
// part; with none the save's check refuses it; a client added through the list's search (a flag
// of the client, written at once) lets the save pass.
TEST_F(ChildListsTest, SafeTraceRowIsSavedWhenClientsTakePart) {
  module.Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, HOST_SAFE_TRACE = 'st.example', "
      "URL_SAFE_TRACE = '/ws', USUARIO_SAFE_TRACE = 'integra', SENHA_SAFE_TRACE = 'segredo', "
      "DESTINATARIO_SAFE_TRACE = 'ti@example.com', ID_AUTO_TEXTO_SAFE_TRACE = 1 "
      "WHERE CODIGO_EMPRESA = 1"));
  Reload();
  const QString refusal = QStringLiteral(
      "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário "
      "preencher todos os campos referênte a Integração e adicionar os clientes que ativos na "
      "integração. ");
  const QString saved = QStringLiteral(
      "SELECT PERCENTUAL_LIMITE_TROCA FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");

  // Clients 1 and 3 take part in the demo.
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    Query& clients = *e.Consulta(QStringLiteral("Q_ClientesSafeTrace"));
    ASSERT_TRUE(clients.Active());
    EXPECT_EQ(clients.RecordCount(), 2);
    erp::ui::EditBinding::Of(e.Controle(QStringLiteral("DBEdit4")))->SetText(QStringLiteral("3"));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  for (const QString& t : messages.Texts()) ADD_FAILURE() << t.toStdString();
  EXPECT_EQ(Scalar(saved).AsFloat(), 3);

  module.Exec(QStringLiteral("UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0"));
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    ListaFilha* list = e.Listas().Lista(u"Q_ClientesSafeTrace");
    EXPECT_EQ(list->Consulta().RecordCount(), 0);
    erp::ui::EditBinding::Of(e.Controle(QStringLiteral("DBEdit4")))->SetText(QStringLiteral("4"));
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(messages.Texts(MessageKind::Warning), std::vector<QString>{refusal});

    // A client picked in the search takes part at once; the save passes.
    PickInSearch(list->BotaoAdiciona(), QStringLiteral("Código"), Value(2));
    EXPECT_EQ(Count(QStringLiteral(
                  "SELECT ATIVO_SAFE_TRACE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 2")),
              1);
    EXPECT_EQ(list->Consulta().RecordCount(), 1);
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(Scalar(saved).AsFloat(), 4);

  // Removing asks its own question and clears the client's flag.
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    ListaFilha* list = e.Listas().Lista(u"Q_ClientesSafeTrace");
    ASSERT_EQ(list->Consulta().RecordCount(), 1);
    messages.Clear();
    messages.Answers({Answer::Yes});
    list->BotaoExclui()->click();
    EXPECT_EQ(messages.Texts(MessageKind::Question),
              std::vector<QString>{QStringLiteral("Deseja excluir o Cliente selecionado?")});
    EXPECT_EQ(list->Consulta().RecordCount(), 0);
    messages.Answers({Answer::No});
    e.B_Sair->click();
  });
  EXPECT_EQ(
      Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIN.CLIENTE WHERE ATIVO_SAFE_TRACE = 1")),
      0);
}

// The ledger account behind the ICMS commitment decides the cost object: a single allowed object
// is filled in and locked, several leave the choice to the user, an account without cost centres
// (or no account) clears it.
TEST_F(ChildListsTest, CommitmentAccountDecidesTheIcmsCostObject) {
  struct Case {
    double empenho;
    Value objeto;  // OBJETO_CUSTO_ICMS afterwards (it starts at 1)
    bool editavel;
  };
  const Case cases[] = {
      {2, Value(3), false},  // account 114: cost centres, only "Logística"
      {1, Value(1), true},   // account 112: cost centres, two objects
      {5, Value(), false},   // account 116: no cost centres
      {99, Value(), false},  // no such commitment
  };
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    Query& row = *e.MainTable;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.empenho);
      row.FieldByName(QStringLiteral("OBJETO_CUSTO_ICMS")).SetValue(Value(1));
      e.verifica_conta_contabil(c.empenho);
      EXPECT_EQ(row.FieldByName(QStringLiteral("OBJETO_CUSTO_ICMS")).AsValue(), c.objeto);
      EXPECT_EQ(e.Controle(QStringLiteral("DBEdit15"))->isEnabled(), c.editavel);
      EXPECT_EQ(e.Controle(QStringLiteral("SpeedButton6"))->isEnabled(), c.editavel);
    }
    EXPECT_EQ(row.FieldByName(QStringLiteral("DESCRICAO_OBJETO_ICMS")).AsValue(), Value());
    e.verifica_conta_contabil(2);
    EXPECT_EQ(row.FieldByName(QStringLiteral("DESCRICAO_OBJETO_ICMS")).AsString(),
              QStringLiteral("Logística"));
    messages.Answers({Answer::No});
    e.B_Sair->click();
  });
}

// With the unified chart of accounts the save checks the ICMS cost object against the
// commitment's account through the editor's account query.
TEST_F(ChildListsTest, SaveRefusesACostObjectTheAccountDoesNotAllow) {
  module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1"));
  module.Exec(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET EMPENHO_ICMS = 1, "
                     "OBJETO_CUSTO_ICMS = 3 WHERE CODIGO_EMPRESA = 1"));
  Reload();
  const QString refusal = QStringLiteral(
      "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    const auto errors = messages.Texts(MessageKind::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), refusal), errors.end());
    // An object the account allows passes that check.
    messages.Clear();
    e.MainTable->FieldByName(QStringLiteral("OBJETO_CUSTO_ICMS")).SetValue(Value(2));
    e.B_Grava->click();
    const auto again = messages.Texts(MessageKind::Error);
    EXPECT_EQ(std::find(again.begin(), again.end(), refusal), again.end());
    if (e.isVisible()) {
      messages.Answers({Answer::No});
      e.B_Sair->click();
    }
  });
}

}  // namespace
