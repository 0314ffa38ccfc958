// The look-up engine on a small form with the editor's control names, bound to a parameter row
// of a real embedded demo database: exit kinds, messages, guarded F3, the search bound to the
// row's company, the account look-up by company and the "last accepted" codes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Global_Library.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/LookupEngine.h"
#include "platform/db/Errors.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/LabelBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "tests/support/ConnectedModule.h"
#include "tests/support/TelaParametros.h"

namespace erp::parameters {
namespace {

using db::Value;
using ui::MessageKind;

// The row as the editor sees it: stored columns and the description columns the main query
// joins in.
const char kRowSql[] = R"(SELECT P.CODIGO_EMPRESA,
  P.SEQUENCIAL_TRANSPORTADORA,
  (SELECT T.RAZAO_SOCIAL FROM VORTA_VEN.TRANSPORTADORA T
    WHERE T.SEQUENCIAL_TRANSPORTADORA = P.SEQUENCIAL_TRANSPORTADORA) RAZAO_SOCIAL_TRANSPORTADORA,
  P.ALMOXARIFADO_PADRAO,
  (SELECT A.NOME FROM VORTA_MAT.V_ALMOXARIFADO A
    WHERE A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO) DESCRICAO_ALMOXARIFADO,
  P.TABELA_PRECO_ESTOQUE,
  (SELECT TP.NUMERO_TABELA FROM VORTA_VEN.TABELA_PRECO TP
    WHERE TP.SEQUENCIAL_TABELA_PRECO = P.TABELA_PRECO_ESTOQUE) NUMERO_TABELA,
  (SELECT TP.DESCRICAO FROM VORTA_VEN.TABELA_PRECO TP
    WHERE TP.SEQUENCIAL_TABELA_PRECO = P.TABELA_PRECO_ESTOQUE) DESC_TABELA_PRECO,
  P.CATEGORIA_TRANSFERENCIA,
  (SELECT C.DESCRICAO FROM VORTA_VEN.CATEGORIA_PEDIDO C
    WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_TRANSFERENCIA) DESC_CATEGORIA_TRANSF,
  (SELECT S.CODIGO_SITUACAO FROM VORTA_FIN.SITUACAO_CLIENTE S
    WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = P.SITUACAO_CLIENTE_AUTO_BLOQUEIO) CODIGO_SITUACAO,
  (SELECT S.DESCRICAO FROM VORTA_FIN.SITUACAO_CLIENTE S
    WHERE S.SEQUENCIAL_SITUACAO_CLIENTE = P.SITUACAO_CLIENTE_AUTO_BLOQUEIO) DESCRICAO_SITUACAO,
  P.ID_AUTO_TEXTO_SMS,
  (SELECT X.NOME FROM VORTA.AUTO_TEXTO X WHERE X.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_SMS)
    NOME_AUTO_TEXTO_SMS,
  P.ID_LAYOUT_TESTEIRA_RECEPCAO,
  (SELECT L.DESCRICAO FROM VORTA_VEN.LAYOUT_EXP L
    WHERE L.ID_LAYOUT_EXP = P.ID_LAYOUT_TESTEIRA_RECEPCAO) DESCRICAO_LAYOUT_TST_RECEPCAO,
  P.ID_PALLET_RECEPCAO_PRODUTO,
  (SELECT S.CODIGO_SETOR FROM VORTA_PCP.SETOR_INDUSTRIA S
    WHERE S.ID_SETOR_INDUSTRIA = P.ID_SETOR_INDUSTRIA) CODIGO_SETOR,
  (SELECT S.DESCRICAO FROM VORTA_PCP.SETOR_INDUSTRIA S
    WHERE S.ID_SETOR_INDUSTRIA = P.ID_SETOR_INDUSTRIA) DESCRICAO_SETOR,
  P.ID_SETOR_INDUSTRIA,
  (SELECT M.CODIGO_MOTIVO_BLOQUEIO FROM VORTA_PCP.MOTIVO_BLOQUEIO M
    WHERE M.ID_MOTIVO_BLOQUEIO = P.ID_MOTIVO_BLOQUEIO) CODIGO_MOTIVO_BLOQUEIO,
  (SELECT M.DESCRICAO FROM VORTA_PCP.MOTIVO_BLOQUEIO M
    WHERE M.ID_MOTIVO_BLOQUEIO = P.ID_MOTIVO_BLOQUEIO) DESCRICAO_MOTIVO,
  P.ID_MOTIVO_BLOQUEIO,
  P.CONTA_CONTABIL_ICMSST_ANT CONTA,
  (SELECT C.DESCRICAO FROM VORTA_FIS.CONTA_CONTABIL C
    WHERE C.CONTA = P.CONTA_CONTABIL_ICMSST_ANT AND C.CODIGO_EMPRESA = P.CODIGO_EMPRESA)
    NOME_CONTA_ICMS_ANT,
  P.OBJETO_CUSTO_ICMSST_ANT,
  (SELECT O.DESCRICAO FROM VORTA_GER.OBJETO_CUSTO O
    WHERE O.CODIGO_OBJETO_CUSTO = P.OBJETO_CUSTO_ICMSST_ANT) NOME_OBJETO_CST_ANT,
  (SELECT TC.CODIGO_TIPO_CLIENTE FROM VORTA_FIN.TIPO_CLIENTE TC
    WHERE TC.SEQUENCIAL_TIPO_CLIENTE = P.SEQUENCIAL_TIPO_CLIENTE) CODIGO_TIPO_CLIENTE,
  (SELECT TC.DESCRICAO FROM VORTA_FIN.TIPO_CLIENTE TC
    WHERE TC.SEQUENCIAL_TIPO_CLIENTE = P.SEQUENCIAL_TIPO_CLIENTE) DESCRICAO_TIPO_CLIENTE,
  (SELECT TC.DETALHES FROM VORTA_FIN.TIPO_CLIENTE TC
    WHERE TC.SEQUENCIAL_TIPO_CLIENTE = P.SEQUENCIAL_TIPO_CLIENTE) DETALHE_TIPO_CLIENTE,
  P.SEQUENCIAL_TIPO_CLIENTE, P.ID_CANAL_VENDAS, P.CODIGO_INSTRUCAO_COBRANCA, P.ESPECIE_FUNDEINFRA,
  (SELECT I.DESCRICAO FROM VORTA_FIN.INSTRUCAO_COBRANCA I
    WHERE I.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_COBRANCA) DESC_INSTRUCAO_COBRANCA
FROM VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA)";

// The members on the test form.
const char* const kEdits[] = {"DBEdit5",          "DBEdit9",
                              "DBEdit46",         "DBEdit57",
                              "DBEdit3",          "edtAutoTextoSMS",
                              "dbLayoutTesteira", "dbPalletRecepcaoPrd",
                              "Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio",
                              "DBEdit85",         "edtTipoCliente",
                              "edtInstCobranca",  "dbeEspecie"};

class LookupEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    F_PesquisaGlobalXE = new TF_PesquisaGlobalXE(&Global_Library->DBXConnection);

    table.SetConnection(&Global_Library->DBXConnection);
    source.SetDataSet(&table);
    auto* layout = new QVBoxLayout(&form);
    for (const char* name : kEdits) {
      const LookupMember* m = FindLookupMember(QString::fromLatin1(name));
      ASSERT_NE(m, nullptr) << name;
      auto* edit = new QLineEdit(&form);
      edit->setObjectName(m->edit.toString());
      layout->addWidget(edit);
      new ui::EditBinding(edit, &source, m->field.codeColumn.toString());
      auto* button = new QToolButton(&form);
      button->setObjectName(m->button.toString());
      layout->addWidget(button);
      // The description label, named when the design names it.
      const ControlInfo* info = FindControl(m->edit);
      if ((info && !info->labelName.isEmpty()) || !m->field.descriptionColumn.isEmpty()) {
        auto* label = new QLabel(&form);
        if (info) label->setObjectName(info->labelName.toString());
        layout->addWidget(label);
        if (!m->field.descriptionColumn.isEmpty()) {
          new ui::LabelBinding(label, &source, m->field.descriptionColumn.toString());
        }
      }
    }
    Load(1);
    engine = std::make_unique<LookupEngine>(&form, &source);
    engine->Attach();
  }

  void TearDown() override {
    engine.reset();
    ui::ReleaseBindings(&form);
    delete F_PesquisaGlobalXE;
    F_PesquisaGlobalXE = nullptr;
    table.Close();
    LookupEngine::ResetLastAccepted();
  }

  // Loads a company's row into edit state, as the editor does.
  void Load(int company) {
    table.Close();
    table.SetSQL(QString::fromLatin1(kRowSql));
    table.ParamByName("EMPRESA") = Value(company);
    table.Open();
    table.Edit();
  }

  template <typename T>
  T* Widget(const QString& name) {
    return form.findChild<T*>(name);
  }
  ui::EditBinding* Binding(const QString& edit) {
    return static_cast<ui::EditBinding*>(ui::FieldBinding::Of(Widget<QLineEdit>(edit)));
  }
  // Types the text and leaves the edit; true when leaving was allowed.
  bool TypeAndLeave(const QString& edit, const QString& text) {
    Binding(edit)->SetText(text);
    try {
      Binding(edit)->RunExit();
      return true;
    } catch (const db::SilentAbort&) {
      return false;
    }
  }
  // Replaces the text of the focused edit by typing it.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    Key(edit, Qt::Key_Delete, {});
    for (QChar c : text) Key(edit, c.toUpper().unicode(), QString(c));
  }
  static void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
  }
  Value Col(const char* name) { return table.FieldByName(name).AsValue(); }
  void PressF3(const QString& edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget<QLineEdit>(edit), &press);
  }

  test::ConnectedModule module{0};
  db::Query table;
  db::DataSource source;
  QDialog form;
  std::unique_ptr<LookupEngine> engine;
};

TEST_F(LookupEngineTest, AttachFindsTheMembersOnTheForm) {
  EXPECT_EQ(engine->AttachedCount(), static_cast<int>(std::size(kEdits)));
  const LookupMember* carrier = FindLookupMember(u"DBEdit5");
  EXPECT_EQ(engine->ButtonOf(*carrier), Widget<QToolButton>("SpeedButton1"));
  EXPECT_NE(engine->LabelOf(*carrier), nullptr);
}

// Every exit kind: what the typed code leaves in the row, what is said, whether the edit may be
// left.
TEST_F(LookupEngineTest, ExitKinds) {
  struct Case {
    const char* edit;
    const char* typed;
    const char* column;   // a column to check after the exit
    Value expected;       // its value
    const char* column2;  // another column (may be null)
    Value expected2;
    bool leaves;
    MessageKind kind;
    QString message;  // empty: no message
    QString caption;
  };
  const QString almox = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ";
  const Case cases[] = {
      // Describe, with the carrier's entity activity test.
      {"DBEdit5",
       "2",
       "RAZAO_SOCIAL_TRANSPORTADORA",
       "Expresso Frio Sul Transportes Ltda.",
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      {"DBEdit5",
       "99",
       "RAZAO_SOCIAL_TRANSPORTADORA",
       Value(),
       "SEQUENCIAL_TRANSPORTADORA",
       99,
       true,
       MessageKind::Plain,
       {},
       {}},
      {"DBEdit5",
       "4",
       "RAZAO_SOCIAL_TRANSPORTADORA",
       "Transportadora Inativa Ltda.",
       "SEQUENCIAL_TRANSPORTADORA",
       4,
       false,
       MessageKind::Error,
       "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
       "Verificar o Cadastro de Entidades! ",
       {}},
      // Describe, keep when empty: the company's own price table, and its stock reference.
      {"DBEdit46",
       "10",
       "DESC_TABELA_PRECO",
       "Tabela varejo Goiás",
       "TABELA_PRECO_ESTOQUE",
       1,
       true,
       MessageKind::Plain,
       {},
       {}},
      {"DBEdit46",
       "",
       "DESC_TABELA_PRECO",
       Value(),
       "TABELA_PRECO_ESTOQUE",
       Value(),
       true,
       MessageKind::Plain,
       {},
       {}},
      {"DBEdit46",
       "1",
       "DESC_TABELA_PRECO",
       Value(),
       "TABELA_PRECO_ESTOQUE",
       Value(),
       true,
       MessageKind::Plain,
       {},
       {}},
      {"DBEdit57",
       "",
       "DESC_CATEGORIA_TRANSF",
       "Transferência entre filiais",
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      {"DBEdit57",
       "6",
       "DESC_CATEGORIA_TRANSF",
       Value(),
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      // Describe, clear when empty.
      {"DBEdit3", "", "DESCRICAO_SITUACAO", Value(), nullptr, {}, true, MessageKind::Plain, {}, {}},
      {"DBEdit3",
       "04",
       "DESCRICAO_SITUACAO",
       "Inativo",
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      // Reject missing, clears the code.
      {"DBEdit9",
       "6",
       "ALMOXARIFADO_PADRAO",
       Value(),
       "DESCRICAO_ALMOXARIFADO",
       Value(),
       false,
       MessageKind::Error,
       almox,
       {}},
      {"DBEdit9",
       "2",
       "DESCRICAO_ALMOXARIFADO",
       "Almoxarifado de devoluções",
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      // Reject missing, the code stays.
      {"edtAutoTextoSMS",
       "1",
       "ID_AUTO_TEXTO_SMS",
       1,
       "NOME_AUTO_TEXTO_SMS",
       Value(),
       false,
       MessageKind::Warning,
       "Auto Texto não localizado. Por favor verifique.",
       {}},
      {"edtAutoTextoSMS",
       "7",
       "NOME_AUTO_TEXTO_SMS",
       "Liberação de preço",
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      // Reject missing or inactive.
      {"dbLayoutTesteira",
       "99",
       "ID_LAYOUT_TESTEIRA_RECEPCAO",
       99,
       "DESCRICAO_LAYOUT_TST_RECEPCAO",
       Value(),
       false,
       MessageKind::Error,
       "Layout (99) inexistente! Por favor, verifique!",
       {}},
      {"dbLayoutTesteira",
       "8",
       "ID_LAYOUT_TESTEIRA_RECEPCAO",
       8,
       "DESCRICAO_LAYOUT_TST_RECEPCAO",
       Value(),
       false,
       MessageKind::Error,
       "O Layout (8) encontra-se inativo! Por favor, verifique! ",
       {}},
      {"dbLayoutTesteira",
       "2",
       "DESCRICAO_LAYOUT_TST_RECEPCAO",
       "Etiqueta de testeira",
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      // Warn only: the user may leave, nothing is cleared.
      {"dbPalletRecepcaoPrd",
       "50",
       "ID_PALLET_RECEPCAO_PRODUTO",
       50,
       nullptr,
       {},
       true,
       MessageKind::Warning,
       "Pallet informado \"50\" não encontrado!",
       ".:: Advertência ::."},
      {"dbPalletRecepcaoPrd",
       "3",
       "ID_PALLET_RECEPCAO_PRODUTO",
       3,
       nullptr,
       {},
       true,
       MessageKind::Plain,
       {},
       {}},
      // Staged row checks: not found, inactive, wrong type, accepted with further columns.
      {"Edit_CodigoSetor",
       "XX",
       "DESCRICAO_SETOR",
       Value(),
       "ID_SETOR_INDUSTRIA",
       Value(),
       false,
       MessageKind::Warning,
       "Setor Responsável inválido ou não cadastrado.",
       {}},
      {"Edit_CodigoSetor",
       "99",
       "DESCRICAO_SETOR",
       Value(),
       "ID_SETOR_INDUSTRIA",
       Value(),
       false,
       MessageKind::Warning,
       "Setor Responsável Setor desativado inativo no sistema.",
       {}},
      {"Edit_CodigoSetor",
       "02",
       "DESCRICAO_SETOR",
       "Desossa",
       "ID_SETOR_INDUSTRIA",
       2,
       true,
       MessageKind::Plain,
       {},
       {}},
      {"Edt_CodigoMotivoBloqueio",
       "04",
       "DESCRICAO_MOTIVO",
       Value(),
       "ID_MOTIVO_BLOQUEIO",
       Value(),
       false,
       MessageKind::Warning,
       "Motivo Bloqueio Liberação de qualidade não é do tipo de Bloqueio.",
       {}},
      {"Edt_CodigoMotivoBloqueio",
       "03",
       "DESCRICAO_MOTIVO",
       "Temperatura fora do padrão",
       "ID_MOTIVO_BLOQUEIO",
       3,
       true,
       MessageKind::Plain,
       {},
       {}},
      {"Edit_CodigoSetor",
       "",
       "DESCRICAO_SETOR",
       Value(),
       "ID_SETOR_INDUSTRIA",
       Value(),
       true,
       MessageKind::Plain,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " <- '" + c.typed + "'");
    ui::ScriptedMessages messages;
    const bool left = TypeAndLeave(c.edit, c.typed);
    EXPECT_EQ(left, c.leaves);
    EXPECT_EQ(Col(c.column), c.expected) << Col(c.column).AsString().toStdString();
    if (c.column2) {
      EXPECT_EQ(Col(c.column2), c.expected2) << Col(c.column2).AsString().toStdString();
    }
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.Shown().empty());
    } else {
      ASSERT_EQ(messages.Shown().size(), 1u);
      EXPECT_EQ(messages.Shown()[0].text, c.message);
      EXPECT_EQ(messages.Shown()[0].kind, c.kind);
      EXPECT_EQ(messages.Shown()[0].caption, c.caption);
    }
  }
}

TEST_F(LookupEngineTest, DescriptionLabelFollowsTheCode) {
  ui::ScriptedMessages messages;
  ASSERT_TRUE(TypeAndLeave("DBEdit5", "1"));
  QLabel* label = engine->LabelOf(*FindLookupMember(u"DBEdit5"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Transportes Rodoviários Cerrado Ltda.");
  ASSERT_TRUE(TypeAndLeave("DBEdit5", "77"));
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(Col("SEQUENCIAL_TRANSPORTADORA"), Value(77));
}

// Leaving the edit for real: a refused code keeps the focus, an accepted one lets it go, a
// warned one gets it back.
TEST_F(LookupEngineTest, FocusAfterLeavingTheEdit) {
  ui::ScriptedMessages messages;
  form.show();
  form.activateWindow();
  for (int i = 0; i < 50 && QApplication::activeWindow() != &form; ++i) {
    QCoreApplication::processEvents();
  }
  ASSERT_EQ(QApplication::activeWindow(), &form);
  auto* edit = Widget<QLineEdit>("DBEdit9");
  auto* other = Widget<QLineEdit>("DBEdit5");
  edit->setFocus();
  Type(edit, "77");
  other->setFocus();
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(Col("ALMOXARIFADO_PADRAO"), Value());
  EXPECT_EQ(messages.Texts(MessageKind::Error),
            std::vector<QString>{"Atenção! Almoxarifado não cadastrado ou inativo no sistema! "});
  Type(edit, "3");
  other->setFocus();
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(Col("DESCRICAO_ALMOXARIFADO"), "Almoxarifado de armazenagem de terceiros");

  // Warn and refocus: the exit is allowed, then the focus is put back into the edit.
  messages.Clear();
  auto* instruction = Widget<QLineEdit>("edtInstCobranca");
  instruction->setFocus();
  Type(instruction, "2");
  other->setFocus();
  EXPECT_TRUE(other->hasFocus());
  EXPECT_EQ(Col("DESC_INSTRUCAO_COBRANCA"), "Cancelamento de título");
  instruction->setFocus();
  Type(instruction, "1");  // not an instruction of the 'D' field
  other->setFocus();
  EXPECT_TRUE(instruction->hasFocus());
  EXPECT_EQ(Col("CODIGO_INSTRUCAO_COBRANCA"), Value(1));
  EXPECT_EQ(Col("DESC_INSTRUCAO_COBRANCA"), Value());
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>{"Instrução de Cobrança inválida ou não cadastrada."});
  // The refocus refuses nothing: a save still runs past it.
  EXPECT_NO_THROW(ui::RunFocusedExitCheck(&form));
}

// A member without a description column shows the description in its label only.
TEST_F(LookupEngineTest, LabelOnlyMemberWritesItsLabel) {
  ui::ScriptedMessages messages;
  auto* label = Widget<QLabel>("lblDescricaoEspecie");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(TypeAndLeave("dbeEspecie", "1"));
  EXPECT_EQ(label->text(), "DP - Duplicata");
  EXPECT_FALSE(TypeAndLeave("dbeEspecie", "99"));
  EXPECT_EQ(label->text(), "");
  EXPECT_EQ(Col("ESPECIE_FUNDEINFRA"), "99");
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>{"Espécie não encontrada, por favor, verifique!"});
}

TEST_F(LookupEngineTest, F3SearchesUnlessTheGuardedButtonIsDisabled) {
  int shown = 0;
  ui::ModalHookScope hook([&](QDialog&) { ++shown; });  // the list is cancelled
  Widget<QToolButton>("btnAutoTextoSMS")->setEnabled(false);
  PressF3("edtAutoTextoSMS");  // guarded
  EXPECT_EQ(shown, 0);
  Widget<QToolButton>("btnAutoTextoSMS")->setEnabled(true);
  PressF3("edtAutoTextoSMS");
  EXPECT_EQ(shown, 1);
  Widget<QToolButton>("SpeedButton1")->setEnabled(false);
  PressF3("DBEdit5");  // not guarded: F3 searches even with the button disabled
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Col("RAZAO_SOCIAL_TRANSPORTADORA"), "Transportes Rodoviários Cerrado Ltda.");
}

TEST_F(LookupEngineTest, SearchBindsTheRowsCompanyAndChecksThePick) {
  Load(3);  // Vale Verde: warehouse 5 only
  int rows = 0;
  ui::ModalHookScope hook([&](QDialog&) {
    rows = F_PesquisaGlobalXE->cdsMain.RecordCount();
    ASSERT_TRUE(F_PesquisaGlobalXE->cdsMain.Locate("Código", {Value(5)}));
    F_PesquisaGlobalXE->Aceita();
  });
  ui::ScriptedMessages messages;
  Widget<QToolButton>("b_almoxarifado")->click();
  EXPECT_EQ(hook.Count(), 1);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(Col("ALMOXARIFADO_PADRAO"), Value(5));
  EXPECT_EQ(Col("DESCRICAO_ALMOXARIFADO"), "Almoxarifado Vale Verde");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(LookupEngineTest, CancelledSearchChangesNothing) {
  const Value code = Col("ALMOXARIFADO_PADRAO");
  const Value description = Col("DESCRICAO_ALMOXARIFADO");
  ui::ModalHookScope hook([&](QDialog&) { F_PesquisaGlobalXE->reject(); });
  Widget<QToolButton>("b_almoxarifado")->click();
  EXPECT_EQ(hook.Count(), 1);
  EXPECT_EQ(Col("ALMOXARIFADO_PADRAO"), code);
  EXPECT_EQ(Col("DESCRICAO_ALMOXARIFADO"), description);
}

// Two companies use account number 2106; the head office's is inactive, Vale Verde's is active.
TEST_F(LookupEngineTest, AccountsAreLookedUpInTheRowsCompanyFirst) {
  Global_Library->DBXConnection.Execute(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, "
      "CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) "
      "VALUES (300, 2106, 'Adiantamentos Vale Verde', 3, 1, 1, 0)");
  ui::ScriptedMessages messages;
  Load(3);
  EXPECT_TRUE(TypeAndLeave("DBEdit85", "2106"));
  EXPECT_EQ(Col("NOME_CONTA_ICMS_ANT"), "Adiantamentos Vale Verde");
  EXPECT_TRUE(messages.Shown().empty());

  Load(2);  // a branch of the head office uses the head office's account
  EXPECT_FALSE(TypeAndLeave("DBEdit85", "2106"));
  EXPECT_EQ(Col("NOME_CONTA_ICMS_ANT"), "Conta desativada");
  EXPECT_EQ(messages.Texts(), std::vector<QString>{"Conta Desativada!!"});

  messages.Clear();
  Load(3);  // no account of that number of its own: the account of another company
  EXPECT_TRUE(TypeAndLeave("DBEdit85", "2105"));
  EXPECT_EQ(Col("NOME_CONTA_ICMS_ANT"), "Contribuição Fundeinfra a recolher");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(LookupEngineTest, LastAcceptedCodeIsForgottenWhenARowIsLoaded) {
  ui::ScriptedMessages messages;
  ASSERT_TRUE(TypeAndLeave("edtTipoCliente", "2"));
  EXPECT_EQ(Col("SEQUENCIAL_TIPO_CLIENTE"), Value(2));
  EXPECT_EQ(Col("DESCRICAO_TIPO_CLIENTE"), "Açougue");

  // Another row without a reset: the same code is taken as already accepted.
  Load(3);
  table.FieldByName("SEQUENCIAL_TIPO_CLIENTE").Clear();
  ASSERT_TRUE(TypeAndLeave("edtTipoCliente", "2"));
  EXPECT_EQ(Col("SEQUENCIAL_TIPO_CLIENTE"), Value());

  EXPECT_TRUE(messages.Shown().empty());
}

// The editor forgets the codes accepted on the row it showed before: a code accepted on one
// company is looked up again, and stored, on the next company the editor shows.
TEST(LookupEngineOnTheEditor, LastAcceptedCodeIsForgottenWhenTheEditorShowsARow) {
  ui::ScriptedMessages messages;
  erp::test::TelaParametros tela;
  const auto typeAndLeave = [](TF_ParametrosVendaDetalhe& e, const char* text) {
    erp::test::TelaParametros::Digita(e, QStringLiteral("edtTipoCliente"),
                                      QString::fromLatin1(text));
    ui::EditBinding::Of(e.Controle(QStringLiteral("edtTipoCliente")))->RunExit();
  };
  ASSERT_EQ(tela.Altera(
                1,
                [&](TF_ParametrosVendaDetalhe& e) {
                  typeAndLeave(e, "2");
                  EXPECT_EQ(
                      e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).AsValue(),
                      Value(2));
                }),
            1);
  ASSERT_EQ(
      tela.Altera(
          3,
          [&](TF_ParametrosVendaDetalhe& e) {
            e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).Clear();
            typeAndLeave(e, "2");
            EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).AsValue(),
                      Value(2));
            EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("DETALHE_TIPO_CLIENTE")).AsString(),
                      QStringLiteral("Casas de carnes"));
          }),
      1);
  EXPECT_TRUE(messages.Shown().empty());
}

// Every look-up member of the billing tab, through the real editor: F3 in its code edit (where
// the member has it) and its button open the search list; a typed code that does not exist never
// stands silently beside the description of the code that was there before.
TEST(LookupEngineOnTheEditor, EveryBillingMemberSearchesAndDescribesWhatIsTyped) {
  erp::test::TelaParametros tela;
  ui::ScriptedMessages& messages = tela.messages;
  auto* search = new TF_PesquisaGlobalXE(&Global_Library->DBXConnection);
  F_PesquisaGlobalXE = search;
  const auto release = qScopeGuard([] {
    delete F_PesquisaGlobalXE;
    F_PesquisaGlobalXE = nullptr;
  });
  int checked = 0;
  tela.Altera(1, [&](TF_ParametrosVendaDetalhe& e) {
    QWidget* billing = e.Controle(QStringLiteral("TabSheet5"));
    ASSERT_NE(billing, nullptr);
    // The freight retention's CFOP is typed only while the retention is on.
    e.MainTable->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE"))
        .SetValue(Value(QStringLiteral("1")));
    for (const LookupMember& m : LookupMembers()) {
      auto* edit = qobject_cast<QLineEdit*>(e.Controle(m.edit.toString()));
      if (!edit || !billing->isAncestorOf(edit)) continue;
      SCOPED_TRACE(m.edit.toString().toStdString());
      ++checked;
      auto* button = qobject_cast<QAbstractButton*>(e.Controle(m.button.toString()));
      ASSERT_NE(button, nullptr);
      e.MostraControle(m.edit.toString());
      // The rules of the tab may have disabled the pair; the user is looking at it enabled.
      edit->setEnabled(true);
      button->setEnabled(true);
      int searches = 0;
      ui::ModalHookScope hook([&](QDialog& d) {
        if (&d == search) ++searches;
        d.reject();
      });
      QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
      QCoreApplication::sendEvent(edit, &f3);
      // A few members are declared without F3 (their button only); the rest search with it.
      EXPECT_EQ(searches, m.field.f3 ? 1 : 0) << "F3";
      const int beforeButton = searches;
      button->click();
      EXPECT_EQ(searches, beforeButton + 1) << "button";

      const QString description = m.field.descriptionColumn.toString();
      if (description.isEmpty()) continue;
      db::Field& shown = e.MainTable->FieldByName(description);
      shown.SetValue(Value(QStringLiteral("descrição anterior")));
      erp::test::TelaParametros::Digita(e, m.edit.toString(), QStringLiteral("987654"));
      const std::size_t told = messages.Shown().size();
      bool left = true;
      try {
        ui::EditBinding::Of(edit)->RunExit();
      } catch (const db::SilentAbort&) {
        left = false;
      }
      // Either the user may not leave with the unknown code (and is told why), or the description
      // is no longer the one of the code before.
      if (left) {
        EXPECT_NE(shown.AsString(), QStringLiteral("descrição anterior"));
      } else {
        EXPECT_GT(messages.Shown().size(), told);
      }
    }
  });
  EXPECT_GE(checked, 5);
  EXPECT_EQ(messages.Unanswered(), 0);
}

// "Tipo Baixa" of the invoice cancellation is described from the write-off types of type 'N', as
// its search list offers them: a code of another type is not one of them.
TEST(LookupEngineOnTheEditor, CancellationWriteOffTypeIsDescribedFromItsList) {
  erp::test::TelaParametros tela;
  ui::ScriptedMessages& messages = tela.messages;
  tela.Altera(1, [&](TF_ParametrosVendaDetalhe& e) {
    const auto typeAndLeave = [&](const char* text) {
      erp::test::TelaParametros::Digita(e, QStringLiteral("DBEdit37"), QString::fromLatin1(text));
      ui::EditBinding::Of(e.Controle(QStringLiteral("DBEdit37")))->RunExit();
      return e.MainTable->FieldByName(QStringLiteral("DESC_BAIXA_CANCELAMENTO_NOTA")).AsString();
    };
    // F3 searches as the button does; the pick is described at once.
    auto* search = new TF_PesquisaGlobalXE(&Global_Library->DBXConnection);
    F_PesquisaGlobalXE = search;
    {
      ui::ModalHookScope hook([&](QDialog&) {
        ASSERT_TRUE(search->cdsMain.Locate("Código", {Value(2)}));
        search->Aceita();
      });
      e.MostraControle(QStringLiteral("DBEdit37"));
      QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
      QCoreApplication::sendEvent(e.Controle(QStringLiteral("DBEdit37")), &f3);
      EXPECT_EQ(hook.Count(), 1);
    }
    delete F_PesquisaGlobalXE;
    F_PesquisaGlobalXE = nullptr;
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("DESC_BAIXA_CANCELAMENTO_NOTA")).AsString(),
              QStringLiteral("Baixa por devolução"));
    EXPECT_EQ(typeAndLeave("1"), QStringLiteral("Baixa normal"));
    EXPECT_EQ(typeAndLeave("4"), QString());  // a compensation type, not offered here
    EXPECT_EQ(typeAndLeave("3"), QStringLiteral("Cancelamento de nota"));
    EXPECT_EQ(
        e.MainTable->FieldByName(QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA")).AsInteger(), 3);
  });
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(LookupEngineTest, EveryHookNamesAMemberWithANote) {
  for (const NamedLookupHook& hook : NamedLookupHooks()) {
    const LookupMember* m = FindLookupMember(hook.edit);
    ASSERT_NE(m, nullptr) << hook.edit.toString().toStdString();
    EXPECT_FALSE(m->note.isEmpty()) << hook.edit.toString().toStdString();
  }
}

}  // namespace
}  // namespace erp::parameters
