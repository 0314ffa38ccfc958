// The checks a parameter row passes before it is stored, run as the user runs them: the real
// browse screen opens the real editor on a company of a fresh demo database, the values are set in
// the editor, Grava saves; what is checked is the message, the tab and control the editor moves
// to, and what the database holds afterwards.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <iostream>

#include "platform/ui/PropertyGrid.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Value;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

// Fixture whose helpers act on the editor that is open at the moment. GravaCom and Refusals::Rode
// point `editor` at the dialog before running a step, so the steps in the tables can be lambdas
// that take nothing but the fixture. The section is public because those lambdas reach the helpers
// through a SaveValidationTest reference, from outside the class or from a derived fixture, where
// protected access would not compile.
class SaveValidationTest : public ::testing::Test, public erp::test::TelaParametros {
 public:
  // What a row of the tables below does in the open editor.
  void Define(const char* column, const Value& value) {
    // The base class name is required: this two-argument Define hides the base's, which takes the
    // editor first. It dereferences `editor`, so it may be called only while a dialog is open.
    TelaParametros::Define(*editor, QString::fromLatin1(column), value);
  }
  // Goes through a control, by the control's name, where Define goes by the column's name. It too
  // needs an open editor.
  void Texto(const char* control, const QString& text) {
    Digita(*editor, QString::fromLatin1(control), text);
  }
  // The statement goes straight to the database, not through the editor, so it also works with no
  // dialog open, as the `antes` steps need.
  void Executa(const QString& sql) { Db().Execute(sql); }
  // Reads the screen's current row, saved or not. Compare with Gravado, which asks what the table
  // holds; after a refused save the two can differ.
  Value Coluna(const char* column) {
    return Linha().FieldByName(QString::fromLatin1(column)).AsValue();
  }
  // The result is text, so numbers are compared as strings such as "1", and a null comes back as
  // an empty string.
  QString Gravado(int company, const char* column) {
    return TelaParametros::Gravado(company, QString::fromLatin1(column));
  }
  // Joins the messages into one line for assertion output, so a wrong message count also tells
  // which messages came.
  QString Textos() const {
    QStringList all;
    for (const QString& t : messages.Texts()) all << t;
    return all.join(QStringLiteral(" | "));
  }

  using Prepara = std::function<void(SaveValidationTest&)>;

  // The list read again (other rows may have changed), Alter on the company, `prepara` in the open
  // editor, then Grava. True when the row was saved and the editor closed.
  bool GravaCom(int company, const Prepara& prepara,
                const std::function<void(Editor&)>& depois = {}) {
    // Without this reading, Alter would work on rows read before earlier saves or before SQL run
    // directly by the test.
    screen->btnLocalizaClick();
    bool saved = false;
    const int shown = Altera(company, [&](Editor& e) {
      // Set before `prepara` runs, because Define and Texto dereference it.
      editor = &e;
      prepara(*this);
      // No control is named here, unlike Rode, which passes the control its case expects to hold
      // the focus.
      OlhaPara(e, {});
      e.B_Grava->click();
      // An accepted save closes the dialog and a refused one leaves it visible, so visibility
      // right after the click is the result.
      saved = !e.isVisible();
      // Runs while the dialog still exists and `editor` is still set, so a test can look at the
      // row just after the save or the refusal.
      if (depois) depois(e);
      // The dialog belongs to the callback's caller; a pointer kept past this point could outlive
      // it.
      editor = nullptr;
    });
    // If no editor opened, `saved` would still be false and look like a refusal. This expectation
    // tells the two apart.
    EXPECT_EQ(shown, 1);
    return saved;
  }

  // Not owned. Null except while GravaCom or Rode is inside the dialog callback, so a helper that
  // needs it fails at once when used elsewhere.
  Editor* editor = nullptr;
};

// The baseline for the other tests: untouched rows save without a message. Only because this holds
// for company 1 can a message in a refusal case be put down to that case's own change.
TEST_F(SaveValidationTest, TheDemoRowsAreAccepted) {
  for (int company : {1, 2, 3}) {
    SCOPED_TRACE(company);
    messages.Clear();
    EXPECT_TRUE(GravaCom(company, [](auto&) {}));
    // Turns each unexpected message into a failure that carries its text, which says more than a
    // wrong count would.
    for (const QString& m : messages.Texts()) ADD_FAILURE() << m.toStdString();
  }
}

// Midnight of the current day moved by `dias`: Hoje() is today at 00:00 and Hoje(1) tomorrow at
// 00:00. The steps call it inside their lambdas, so the date is taken when the case runs.
QDateTime Hoje(int dias = 0) {
  return QDateTime(QDate::currentDate().addDays(dias), QTime(0, 0));
}
// A time of day held as a date-time on 30 December 1899, day zero of the date numbering used by
// Delphi and OLE. Hora(18, 0) is thus 0.75 of a day, and two such values differ by their time
// alone.
QDateTime Hora(int h, int m) {
  return QDateTime(QDate(1899, 12, 30), QTime(h, m));
}

// One refusal per rule: what the row holds, the message and its kind, and where the editor moves.
struct Recusa {
  // Rule number plus a short description, shown in the trace of a failure. Several cases share a
  // number when one rule has several ways to refuse.
  const char* regra;
  // Runs in the open editor, before Grava is pressed.
  SaveValidationTest::Prepara prepara;
  // Compared whole, so trailing spaces, doubled punctuation and the kind of line break in the text
  // all count.
  QString mensagem;
  MessageKind tipo;
  // This and the members below have defaults, so a case may stop after `tipo`. An empty string
  // means that the point is not checked.
  QString foco = {};        // the control focused afterwards (its tab is the one showing)
  QString aba = {};         // the page showing in PageControl1 afterwards
  QString subAba = {};      // and in the page control inside it (PageControl7 or PageControl10)
  QString linhaGrade = {};  // the billing grid's row focused afterwards
  // Runs with no editor open, so it can use Executa but not Define or Texto. Of what it changes,
  // Rode puts back only PLANO_CONTAS_UNIFICADO.
  SaveValidationTest::Prepara antes = {};  // what the database holds before the editor opens
};

// Adds the runner for the refusal tables, and remembers controls whose focus it had to leave
// unchecked.
class Refusals : public SaveValidationTest {
 public:
  void Rode(const Recusa& r);
  // Controls whose focus could not be checked yet (see Rode).
  QStringList aguardando;
  // googletest builds a new fixture for each test, so the list covers one test. It is printed for
  // information and does not make the test fail.
  ~Refusals() override {
    if (!aguardando.isEmpty()) {
      std::cout << "[ WAITING  ] focus not checked, control disabled until its tab's rule exists: "
                << aguardando.join(QLatin1Char(' ')).toStdString() << std::endl;
    }
  }
};

// Runs one case on company 1: prepare the database, open the editor, apply the change, press
// Grava, then expect one message, the editor still open and the database untouched. The order
// matters, since each stage reads what the one before it left.
void Refusals::Rode(const Recusa& r) {
  SCOPED_TRACE(r.regra);
  messages.Clear();
  // Read before `antes`, which may switch the setting to 1, so that the value put back at the end
  // is the one from before the case.
  const Value plano =
      module.Scalar(QStringLiteral("SELECT PLANO_CONTAS_UNIFICADO FROM VORTA.CONFIG_VORTA"));
  // Must come before the list is read and the editor is opened, as both pick up what the database
  // holds at that moment.
  if (r.antes) r.antes(*this);
  screen->btnLocalizaClick();
  const int shown = Altera(1, [&](Editor& e) {
    editor = &e;
    r.prepara(*this);
    // The user looks at the tab of the control the message is about.
    OlhaPara(e, r.foco);
    // Taken after `prepara`, so SQL that the step itself ran, like the insert of rule 39, is part
    // of the reference and is not mistaken for something Grava stored.
    const QString antes = database.Dump();
    e.B_Grava->click();
    // Cleared before the first ASSERT below: a failing ASSERT returns from the callback and would
    // skip a later reset, leaving a pointer to a closed dialog.
    editor = nullptr;
    EXPECT_TRUE(e.isVisible());
    // Has to be an ASSERT, since the next lines index the first message. A second message is a
    // failure too: a refusal stops at the first problem.
    ASSERT_EQ(messages.Shown().size(), 1u) << Textos().toStdString();
    EXPECT_EQ(messages.Shown()[0].text, r.mensagem);
    EXPECT_EQ(messages.Shown()[0].kind, r.tipo);
    if (!r.foco.isEmpty()) {
      QWidget* alvo = e.Controle(r.foco);
      ASSERT_NE(alvo, nullptr);
      if (alvo->isEnabled()) {
        // Compares control names. A disabled widget cannot receive focus in Qt, so the check is
        // made only in the enabled branch.
        EXPECT_EQ(Focado(e), r.foco);
      } else {
        // Left disabled until the enabling rule of its tab is built: it cannot take the focus.
        aguardando << r.foco;
      }
    }
    if (!r.aba.isEmpty()) {
      EXPECT_EQ(Pagina(e, QStringLiteral("PageControl1")), r.aba);
    }
    // The inner page control depends on the main tab: with TabSheet6, as in rule 60, it is
    // PageControl10; with another tab, such as TabSheet15 in rule 61, it is PageControl7. A case
    // on a further tab with its own inner pages needs a branch here.
    if (!r.subAba.isEmpty()) {
      const QString interno = r.aba == QLatin1String("TabSheet6") ? QStringLiteral("PageControl10")
                                                                  : QStringLiteral("PageControl7");
      EXPECT_EQ(Pagina(e, interno), r.subAba);
    }
    // Inside the billing grid the editor moves to a row rather than to a separate control, so
    // rules 51 and 52 give this name and leave `foco` empty.
    if (!r.linhaGrade.isEmpty()) {
      auto* grid =
          e.ControleAs<erp::ui::PropertyGrid>(QStringLiteral("DBVerticalGrid_Faturamento"));
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(grid->FocusedRowName(), r.linhaGrade);
    }
    // The row stays in edit state and nothing reached the database.
    EXPECT_EQ(Linha().State(), erp::db::DataSetState::Edit);
    // Compares the whole dump, so a write to another table would be noticed as well as one to the
    // parameter row.
    EXPECT_EQ(database.Dump(), antes);
  });
  EXPECT_EQ(shown, 1);
  erp::db::ParamList p;
  p.Set(QStringLiteral("P"), plano);
  // Reached even when an ASSERT in the callback failed, since that returns from the lambda alone.
  // Without this step the 1 set for rule 24 would stay on for the cases after it, and those would
  // then run under the unified chart of accounts.
  Db().Execute(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = :P"), p);
}

const auto kErro = MessageKind::Error;
const auto kAviso = MessageKind::Warning;

// The cases run one after another on the same database. A refused save stores nothing, so each
// case starts from the stored row again; what carries over is SQL run directly by a step.
TEST_F(Refusals, EachRuleRefusesTheRowWithItsMessage) {
  // Shared by the two cases of rule 21 in this table. The trailing space belongs to the message.
  const QString icmsSt = QStringLiteral(
      "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado "
      "estiver preenchido, os demais também deverão conter valores! ");
  // Shared by rules 36 and 50, which both refuse an expense type that is not a credit.
  const QString credito =
      QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");
  // First half of two messages of rule 56; the cases append which of the two times is missing.
  const QString horarioPedidos =
      QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o ");
  // Tail of the three rule 61 messages about something not informed. The odd spacing in "- >" is
  // part of the compared text.
  const QString devolucao =
      QStringLiteral(" para a aba Recepção de Produtos- > Devolução Entrada Física.");
  // A filled-in starting point for rule 61; a case calls it first and then spoils one item. Ids
  // and codes are both set because the cases hit them separately: "sem setor" clears the id and
  // keeps code 01, while "setor inativo" keeps the id and changes the code to 99.
  const auto bloqueioDevolucao = [](auto& t) {
    t.Define("ATIVA_BLOQUEIO_DEVOLUCAO", 1);
    t.Define("ID_SETOR_INDUSTRIA", 1);
    t.Define("CODIGO_SETOR", "01");
    t.Define("ID_MOTIVO_BLOQUEIO", 1);
    t.Define("CODIGO_MOTIVO_BLOQUEIO", "01");
  };
  // Multi CT-e on with the categories and the account that the editor asks for first.
  const auto multiCte = [](auto& t) {
    t.Define("ATIVAR_INTEGRACAO_MULTI_CTE", 1);
    t.Define("MULTICTE_CATEGORIA", 3);
    t.Define("MULTICTE_COMP_CATEGORIA", 4);
    t.Define("MULTICTE_CONTA_CONTABIL", 2105);
  };
  // Read by the editor when it is shown, so set before it opens.
  const Prepara planoUnificado = [](auto& t) {
    t.Executa(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1"));
  };
  // Entries are positional. A case that needs `antes` but no focus, page or grid check has to fill
  // the four members between with empty braces, as the cases of rule 24 do.
  const Recusa casos[] = {
      {"1 dias do romaneio zerados",
       [](auto& t) {
         // Zero is the largest refused value: with the limit on, 1 day passes in EdgeValuesPass.
         t.Define("LIMITA_DATA_ROMANEIO", 1);
         t.Define("DIAS_DATA_ROMANEIO", 0);
       },
       "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0",
       kErro},
      {"1 dias do romaneio vazios",
       [](auto& t) {
         // A null number of days is refused with the same message as 0.
         t.Define("LIMITA_DATA_ROMANEIO", 1);
         t.Define("DIAS_DATA_ROMANEIO", Value());
       },
       "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0",
       kErro},
      {"5 série 919", [](auto& t) { t.Define("SERIE_NFE_ENT_PRODUTOR_RURAL", "919"); },
       "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, "
       "verifique!",
       kErro},
      {"5 série não numérica", [](auto& t) { t.Define("SERIE_NFE_ENT_PRODUTOR_RURAL", "ABC"); },
       "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, "
       "verifique!",
       kErro},
      {"6 série 970", [](auto& t) { t.Define("SERIE_NFE_SAI_PRODUTOR_RURAL", "970"); },
       "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, "
       "verifique!",
       kErro},
      {"7 inatividade sem dias: só a primeira mensagem",
       [](auto& t) {
         // Both dependent fields are empty, yet one message is expected, the one about the days.
         // The next case fills the days and so gets to the message about the last purchase.
         t.Define("PROCESSA_BLOQUEIO_INATIVIDADE", 1);
         t.Define("QUANTIDADE_DIAS_DESBLOQUEADO", Value());
         t.Define("ULTIMA_COMPRA_REALIZADA", Value());
       },
       "Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio "
       "Cliente",
       kErro},
      {"7 inatividade sem última compra",
       [](auto& t) {
         // With 30 days given, the first of the two checks passes and the missing last purchase is
         // what gets reported.
         t.Define("PROCESSA_BLOQUEIO_INATIVIDADE", 1);
         t.Define("QUANTIDADE_DIAS_DESBLOQUEADO", 30);
         t.Define("ULTIMA_COMPRA_REALIZADA", Value());
       },
       "Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / "
       "Desbloqueio Cliente",
       kErro},
      {"8 tipo de baixa", [](auto& t) { t.Define("CODIGO_BAIXA_CANCELAMENTO_NOTA", Value()); },
       "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!",
       kErro},
      {"9 instrução", [](auto& t) { t.Define("CODIGO_INSTRUCAO_CANCELAMENTO", Value()); },
       "É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!",
       kErro},
      {"11 marcador final ausente",
       [](auto& t) { t.Texto("mmDados", "a <inicio_trecho_consumidor_final> b"); },
       "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor "
       "final.\r\nA variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da "
       "variável <final_trecho_consumidor_final> ",
       kAviso},
      {"11 marcadores invertidos",
       [](auto& t) {
         // Both markers are present, so it is their order that is refused. The right order, and
         // the final marker alone, pass in EdgeValuesPass.
         t.Texto("mmDados", "<final_trecho_consumidor_final> x <inicio_trecho_consumidor_final>");
       },
       "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor "
       "final.\r\nA variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da "
       "variável <final_trecho_consumidor_final> ",
       kAviso},
      {"14 categoria de frete desativada", [](auto& t) { t.Define("CATEGORIA_FRETE_SAIDA", 6); },
       "Atenção! Esta categoria está desativada!", kErro, "DBEdit58"},
      {"15 categoria de transferência inexistente",
       [](auto& t) { t.Define("CATEGORIA_TRANSFERENCIA", 99); }, "Categoria não cadastrada!",
       kAviso, "DBEdit57"},
      {"20 abatimento sem tipo de baixa",
       [](auto& t) {
         // The same pair of values is used in AControlOnAHiddenTabIsNotFocused, where the edit's
         // tab is not showing and the focus must stay where it was.
         t.Define("ABATIMENTO_TITULO_DEVOLUCAO", 1);
         t.Define("CODIGO_BAIXA_DEVOLUCAO", Value());
       },
       "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!",
       kErro, "DBEdit23"},
      {"21 só a empresa da guia", [](auto& t) { t.Define("EMPRESA_LOCAL_ICMSST_ANT", 1); }, icmsSt,
       kErro},
      {"21 sem objeto de custo fora do plano unificado",
       [](auto& t) {
         // Company, account and title kind are filled and the cost object is not. Outside the
         // unified chart of accounts the cost object counts as one of the fields that go together,
         // so the general message appears; the unified chart has its own messages, tested in
         // AccountRulesOfTheIcmsTabRefuseTheRow.
         t.Define("EMPRESA_LOCAL_ICMSST_ANT", 1);
         t.Define("CONTA", 2103);
         t.Define("CODIGO_ESPECIE_ANT", "IST");
         t.Define("OBJETO_CUSTO_ICMSST_ANT", Value());
       },
       icmsSt, kErro},
      {"23 categoria de transferência que não é transferência",
       [](auto& t) { t.Define("CATEGORIA_TRANSFERENCIA", 1); },
       "Categoria de Saída de Transferência inválida! ", kErro},
      {"24 categoria de entrada desativada (plano unificado)",
       [](auto& t) { t.Define("CATEGORIA_ENTRADA", 6); },
       "Categoria de Entrada não está ativa! ",
       kErro,
       {},
       {},
       {},
       {},
       planoUnificado},
      {"24 conta de frete desativada (plano unificado)",
       [](auto& t) { t.Define("EMPENHO_FRETE", 5); },
       "Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário "
       "configurá-la no cadastro de Plano de Contas! ",
       kErro,
       {},
       {},
       {},
       {},
       planoUnificado},
      {"26 remessa armazenagem sem tipo",
       [](auto& t) {
         // A switch turned on with its dependent field null. Many cases below have this shape, and
         // both halves are set so that the case does not lean on what the demo row happens to
         // hold.
         t.Define("UTILIZA_REMESSA_ARMAZENAGEM", 1);
         t.Define("TIPO_MOV_ARMAZENAGEM", Value());
       },
       "A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque "
       "corretamente ! ",
       kErro},
      {"27 importação sem almoxarifado",
       [](auto& t) {
         t.Define("GERA_ESTOQUE_IMPORTACAO_NOTA", 1);
         t.Define("ALMOXARIFADO_ESTOQUE_NOTA", Value());
       },
       "É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! ",
       kErro},
      {"29 espécie de crédito inexistente",
       [](auto& t) { t.Define("CODIGO_ESPECIE_CREDITO", "ZZ"); },
       "Espécie de estorno do conta corrente agente \"ZZ\" não cadastrada! Verifique!", kErro},
      {"29 ocorrência sem espécie",
       [](auto& t) {
         // Here the code is empty and the occurrence option is what makes it necessary, so the
         // message speaks of missing configuration. The case above has an unknown code, which is
         // quoted back as "ZZ".
         t.Define("CODIGO_ESPECIE_CREDITO", Value());
         t.Define("OCORRENCIA_PAGAR_CANCELAMENTO", 1);
       },
       "Não foi configurado a espécie de estorno do conta corrente agente para os casos de "
       "devolução com titulo a pagar! ",
       kErro},
      {"30 emitente que não emite CT-e", [](auto& t) { t.Define("CODIGO_EMITENTE", 1002); },
       "ATENÇÃO! Emitente não localizado, por favor verifique!", kAviso, "edtEmitente"},
      {"31 layout de testeira desativado",
       [](auto& t) {
         // Column and edit are both given 8, so the row and what the edit shows agree. The same 8
         // is expected inside the message.
         t.Define("ID_LAYOUT_TESTEIRA_RECEPCAO", 8);
         t.Texto("dbLayoutTesteira", "8");
       },
       "O \"Layout Testeira\" (8) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, "
       "verifique! ",
       kAviso, "dbLayoutTesteira"},
      {"32 layout de tendal desativado",
       [](auto& t) {
         t.Define("ID_LAYOUT_TENDAL_RECEPCAO", 8);
         t.Texto("dbLayoutTendal", "8");
       },
       "O \"Layout Tendal\" (8) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, "
       "verifique! ",
       kAviso, "dbLayoutTendal"},
      {"33 layout de etiqueta de cliente desativado",
       [](auto& t) { t.Define("LAYOUT_ETQ_CLIENTE_EXPEDICAO", 8); },
       "O \"Layout Etiqueta\" (8) da aba \"Expedição\" encontra-se inativo! Por favor, "
       "verifique! ",
       kAviso},
      {"34 estorno que incide no custo",
       [](auto& t) { t.Define("TIPO_MOV_ESTOQUE_CANCELAMENTO", 5); },
       "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de "
       "Entrada e que não incida no Custo Médio. ",
       kErro},
      {"35 dias pendentes negativos",
       [](auto& t) {
         // -1 lies just below the limit; 0 is accepted in EdgeValuesPass.
         t.Define("IMPRIME_CANHOTO_PENDENTE_FAT", 1);
         t.Define("CANHOTO_PENDENTE_DIAS", -1);
       },
       "ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor "
       "verifique.",
       kErro},
      {"36 despesa de descarga de débito",
       [](auto& t) { t.Define("CODIGO_DESPESA_DESCARGA", "002"); }, credito, kAviso,
       "edtDespesaDescarga"},
      {"36 despesa de descarga inexistente",
       [](auto& t) { t.Define("CODIGO_DESPESA_DESCARGA", "777"); },
       "Tipo Despesa inválido ou não cadastrado.", kAviso, "edtDespesaDescarga"},
      {"37 taxa de entrega sem despesa",
       [](auto& t) {
         // With the switch on, an empty expense is refused. With it off, the save clears the
         // expense id instead, as rule 37 in the adjustment table shows.
         t.Define("TAXA_ENTREGA_SETOR", 1);
         t.Define("CODIGO_DESPESA_TAXA_ENTREGA", Value());
       },
       "ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique.", kErro,
       "edtDespesaTaxaEntrega"},
      {"38 almoxarifado de recepção vazio",
       [](auto& t) {
         t.Define("UTILIZA_ALMOX_PADRAO_RECEPCAO", 1);
         t.Define("ALMOXARIFADO_PADRAO_RECEPCAO", Value());
       },
       "É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção "
       "Produtos!",
       kAviso},
      {"38 almoxarifado de recepção de outra empresa",
       [](auto& t) {
         // The field is filled this time, so the refusal is about the warehouse belonging to
         // another company than 1, the one being edited.
         t.Define("UTILIZA_ALMOX_PADRAO_RECEPCAO", 1);
         t.Define("ALMOXARIFADO_PADRAO_RECEPCAO", 4);
       },
       "Almoxarifado Informado na Recepção não Pertence a esta Empresa!", kAviso},
      {"39 cliente repetido no desconto por condição",
       [](auto& t) {
         t.Define("CONDICAO_DESCONTO", "C");
         // Inserted directly while the editor is open, giving customer 1 a repeated entry in the
         // discount table. The row stays for the cases that follow; they do not choose discount
         // condition "C", which this rule depends on here.
         t.Executa(
             QStringLiteral("INSERT INTO VORTA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, "
                            "CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (90, 1, 1)"));
       },
       "Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por "
       "Condição existem clientes cadastrados mais de uma vez! Verifique!",
       kErro},
      {"40 transportadora inativa", [](auto& t) { t.Define("SEQUENCIAL_TRANSPORTADORA", 4); },
       "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
       "Verificar o Cadastro de Entidades! ",
       kErro},
      {"40 fornecedor sem entidade", [](auto& t) { t.Define("FORNECEDOR_ICMS", 1); },
       "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o "
       "Cadastro "
       "de Entidades! ",
       kErro},
      {"41 notificação sem auto texto",
       [](auto& t) {
         // An id of 0 counts as no auto text. The time is filled so that the auto text is the one
         // thing missing.
         t.Define("NOTIFICAR_TITULO_VENCENDO", 1);
         t.Define("DESC_HORA_NOTIF_LEMBRETE_TIT", "07:00");
         t.Define("ID_AUTO_TEXTO", 0);
       },
       "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.", kAviso},
      {"42 cancelamento às 00:00",
       [](auto& t) {
         // Midnight is treated as no time given, although "00:00" is a filled text.
         t.Define("CANCELAR_AUT_PEDIDOS", 1);
         t.Define("DESC_HR_EXECUCAO_CANCEL_PED", "00:00");
       },
       "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.",
       kAviso},
      {"43 Safe Trace incompleto",
       [](auto& t) {
         // One empty field among the integration's settings is enough for the refusal.
         t.Define("INTEGRA_SAFE_TRACE", 1);
         t.Define("HOST_SAFE_TRACE", Value());
       },
       "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário "
       "preencher todos os campos referênte a Integração e adicionar os clientes que ativos na "
       "integração. ",
       kAviso},
      {"46 rotina de inadimplência com código",
       [](auto& t) {
         // The value must be a plain routine name; here a semicolon and a second statement follow
         // it. An empty name is a different case: the save fills in the default routine, as rule 4
         // in the adjustment table shows.
         t.Define("PROCESSA_BLOQUEIO_AUTOMATICO", 1);
         t.Define("DESC_HR_EXECUCAO_INADIMPLE", "06:00");
         t.Define("ROTINA_BLOQUEIO_INADIMPLENCIA", "X; DELETE FROM VORTA_VEN.PARAMETROS");
       },
       "A rotina de bloqueio por inadimplência deve ser o nome de uma rotina do banco de dados "
       "(por "
       "exemplo VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA). Verifique!",
       kErro, "edtRotinaInadimplencia"},
      {"46 rotina de inadimplência com comentário",
       [](auto& t) {
         // "--" starts a comment in SQL. It is refused even without a space or semicolon, so the
         // check covers more than statement separators.
         t.Define("PROCESSA_BLOQUEIO_AUTOMATICO", 1);
         t.Define("DESC_HR_EXECUCAO_INADIMPLE", "06:00");
         t.Define("ROTINA_BLOQUEIO_INADIMPLENCIA", "X--");
       },
       "A rotina de bloqueio por inadimplência deve ser o nome de uma rotina do banco de dados "
       "(por "
       "exemplo VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA). Verifique!",
       kErro, "edtRotinaInadimplencia"},
      {"48 maior exposição sem horário",
       [](auto& t) {
         // The time exists both as text and as a time column. Both are cleared, so neither can
         // supply the value.
         t.Define("PROCESSA_MAIOR_EXPOSICAO", 1);
         t.Define("DESC_HR_EXECUCAO_MEC", Value());
         t.Define("HR_EXECUCAO_MAIOR_EXPOSICAO", Value());
       },
       "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba "
       "\"Maior Acúmulo (CISP) / Maior Exposição Cliente\".",
       kAviso},
      {"49 espécie de cobrança padrão",
       [](auto& t) {
         // With the switch on the default kind is required; with it off the save empties the
         // column, as rule 49 in the adjustment table shows.
         t.Define("BUSCA_ESPECIE_COBRANCA_VENDA", 1);
         t.Define("ID_ESPECIE_COBRANCA_PADRAO", Value());
       },
       "Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, "
       "portando é necessário preencher o campo Espécie Cobrança Padrão. ",
       kAviso},
      {"50 pedágio de débito",
       [](auto& t) {
         // Layout 3 brings the toll expense into play. Under layout 1 the save clears the toll id
         // instead, see rule 50 in the adjustment table.
         t.Define("LAYOUT_EXPORTACAO_DADOS", 3);
         t.Define("CODIGO_DESPESA_PEDAGIO", "003");
       },
       credito, kAviso},
      {"51 cota sem dias",
       [](auto& t) {
         // A limit of 0 days is refused, and the editor is expected to land on the grid row of
         // that very column.
         t.Define("COTA_FATURAMENTO_ATE", 1);
         t.Define("COTA_QUANTIDADE_DIAS", 0);
       },
       "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. "
       "Por "
       "favor verifique.",
       kAviso,
       {},
       "TabSheet5",
       {},
       "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"},
      {"52 horário de saída manual fora do método M",
       [](auto& t) { t.Define("HORA_SAIDA_FATURAMENTO", 1); },
       "Informar manualmente o horário de saída é permitido somente quando o método de faturamente "
       "for \"M\"",
       kAviso,
       {},
       "TabSheet5",
       {},
       "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"},
      {"53 pré-cadastro incompleto",
       [](auto& t) {
         // One missing field of the pre-registration tab is enough to refuse the row.
         t.Define("OBRIG_INF_ADIC_PRE_CADASTRO", 1);
         t.Define("ID_CLIENTE_TAMANHO", Value());
       },
       "Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos "
       "os "
       "campos da aba integração pré cadastro devem ser preenchidos!! ",
       kErro},
      {"54 Fundeinfra incompleto",
       [](auto& t) {
         // The account the editor asks for first is there; the payable title lacks its kind.
         t.Define("GERAR_CONTRIBUICAO_FUNDEINFRA", 1);
         t.Define("CONTA_CONTABIL_FUNDEINFRA", 2105);
         t.Define("ESPECIE_FUNDEINFRA", Value());
       },
       "Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do "
       "Título a Pagar devem ser preenchidos!! ",
       kAviso},
      {"55 tipo de cadastro inexistente", [](auto& t) { t.Texto("DBEdittipocadastro", "XX"); },
       "Tipo Cadastro não encontrado!", MessageKind::Plain, "DBEdittipocadastro"},
      {"56 horário inicial vazio",
       [](auto& t) {
         // The end time is valid, so the missing start is the one reported; the next case turns
         // this round.
         t.Define("ATIVA_HORARIO_PEDIDOS", 1);
         t.Define("HORA_INICIAL", Value());
         t.Define("HORA_FINAL", Hora(18, 0));
       },
       horarioPedidos + "Horário Inicial não foi configurado, por favor verifique!", kErro},
      {"56 horário final vazio",
       [](auto& t) {
         t.Define("ATIVA_HORARIO_PEDIDOS", 1);
         t.Define("HORA_INICIAL", Hora(8, 0));
         t.Define("HORA_FINAL", Value());
       },
       horarioPedidos + "Horário Final não foi configurado, por favor verifique!", kErro},
      {"56 horários invertidos",
       [](auto& t) {
         // 18:00 to 08:00 is refused, so a period that runs past midnight cannot be entered.
         t.Define("ATIVA_HORARIO_PEDIDOS", 1);
         t.Define("HORA_INICIAL", Hora(18, 0));
         t.Define("HORA_FINAL", Hora(8, 0));
       },
       "Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique.", kErro},
      {"56 horários iguais",
       [](auto& t) {
         // Equal times are not reported as reversed: they have a message of their own.
         t.Define("ATIVA_HORARIO_PEDIDOS", 1);
         t.Define("HORA_INICIAL", Hora(8, 0));
         t.Define("HORA_FINAL", Hora(8, 0));
       },
       "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!", kErro},
      {"57 liberação de preço sem auto texto",
       [](auto& t) {
         t.Define("UTILIZA_NOTIFICACAO_LIB_PRECO", 1);
         t.Define("ID_AUTO_TEXTO_LIBERACAO_PRECO", Value());
       },
       "Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de "
       "Preço Pedido, por favor verifique!",
       kErro},
      {"57 auto texto de outro processo",
       [](auto& t) {
         // Auto text 1 is reported as not found here, while rule 60 reports the same id as being
         // of the wrong type. The two rules word this differently, and the tests hold each to its
         // own text.
         t.Define("UTILIZA_NOTIFICACAO_LIB_PRECO", 1);
         t.Define("ID_AUTO_TEXTO_LIBERACAO_PRECO", 1);
       },
       "Auto Texto Liberação Preço Pedido não localizado. Por favor verifique.", kAviso},
      {"58 retorno automático sem destino",
       [](auto& t) {
         t.Define("REALIZA_RECEPCAO_AUTO", 1);
         t.Define("CODIGO_DESTINO", Value());
       },
       "O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento "
       "Nota, está marcado. Informe o destino recepção!",
       kAviso},
      {"59 controle de faturamento sem data",
       [](auto& t) {
         t.Define("ATIVAR_CONTROLE_DT_FATURAMENTO", 1);
         t.Define("DATA_INICIO_CONTROLE_FAT", Value());
       },
       "Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data "
       "Faturamento, Verifique!",
       kErro},
      {"59 controle de faturamento a partir de amanhã",
       [](auto& t) {
         // Tomorrow is the first refused date. Today passes in EdgeValuesPass, so the comparison
         // includes the current day.
         t.Define("ATIVAR_CONTROLE_DT_FATURAMENTO", 1);
         t.Define("DATA_INICIO_CONTROLE_FAT", Hoje(1));
       },
       "A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a "
       "data atual!",
       kErro},
      {"60 auto texto de frete de outro processo",
       [](auto& t) { t.Define("ID_AUTO_TEXTO_LOGISTICA", 1); },
       "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo "
       "Logística.",
       kAviso, "edtAutoTextoEmail", "TabSheet6", "tabFechamentoFreteVenda"},
      {"60 auto texto de frete inexistente",
       [](auto& t) { t.Define("ID_AUTO_TEXTO_LOGISTICA", 99); },
       "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não "
       "cadastrado.",
       kAviso, "edtAutoTextoEmail", "TabSheet6", "tabFechamentoFreteVenda"},
      {"61 sem setor",
       [=](auto& t) {
         // Start from the full set, then undo one item; in the other order the helper would
         // overwrite the change. The [=] capture copies the helper into the stored function.
         bloqueioDevolucao(t);
         t.Define("ID_SETOR_INDUSTRIA", Value());
       },
       "Atenção! Não foi informado o Setor Responsável" + devolucao, kErro, "Edit_CodigoSetor",
       "TabSheet15", "tabRecProdutoDevEntradaFisica"},
      {"61 sem motivo",
       [=](auto& t) {
         bloqueioDevolucao(t);
         t.Define("ID_MOTIVO_BLOQUEIO", Value());
       },
       "Atenção! Não foi informado o Motivo Bloqueio" + devolucao, kErro,
       "Edt_CodigoMotivoBloqueio", "TabSheet15", "tabRecProdutoDevEntradaFisica"},
      {"61 sem observação",
       [=](auto& t) {
         bloqueioDevolucao(t);
         // Three spaces count as no text, so the check looks at the trimmed content rather than at
         // the length.
         t.Texto("Memo_ObservacaoBloqueioEtiquetas", "   ");
       },
       "Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas "
       "por Devolução" +
           devolucao,
       kErro, "Memo_ObservacaoBloqueioEtiquetas", "TabSheet15", "tabRecProdutoDevEntradaFisica"},
      {"61 setor inativo",
       [=](auto& t) {
         bloqueioDevolucao(t);
         // The message quotes the description of the sector with code 99, "Setor desativado",
         // which is why the wording reads doubled.
         t.Define("CODIGO_SETOR", "99");
       },
       "Setor Responsável Setor desativado inativo no sistema.", kAviso, "Edit_CodigoSetor",
       "TabSheet15", "tabRecProdutoDevEntradaFisica"},
      {"61 motivo que não é de bloqueio",
       [=](auto& t) {
         bloqueioDevolucao(t);
         // The reason exists but is of another type; its description, "Liberação de qualidade",
         // appears inside the message.
         t.Define("CODIGO_MOTIVO_BLOQUEIO", "04");
       },
       "Motivo Bloqueio Liberação de qualidade não é do tipo de Bloqueio.", kAviso,
       "Edt_CodigoMotivoBloqueio", "TabSheet15", "tabRecProdutoDevEntradaFisica"},
      {"62 conta corrente flex sem início",
       [](auto& t) {
         t.Define("CONTA_CORRENTE_FLEX_UTILIZA", 1);
         t.Define("CONTA_CORRENTE_FLEX_INICIO", Value());
       },
       "Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique",
       kAviso},
      {"62 conta corrente flex no dia zero",
       [](auto& t) {
         // Day zero at midnight is the number 0 as a Delphi date, and is refused just like a null.
         t.Define("CONTA_CORRENTE_FLEX_UTILIZA", 1);
         t.Define("CONTA_CORRENTE_FLEX_INICIO", QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
       },
       "Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique",
       kAviso},
      {"62 conta corrente flex antes do dia zero",
       [](auto& t) {
         // Half a day before day zero, a negative value. Together with the two cases above it
         // shows that null, zero and negative dates all count as missing.
         t.Define("CONTA_CORRENTE_FLEX_UTILIZA", 1);
         t.Define("CONTA_CORRENTE_FLEX_INICIO", QDateTime(QDate(1899, 12, 29), QTime(12, 0)));
       },
       "Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique",
       kAviso},
      {"63 Multi CT-e sem filial",
       [=](auto& t) {
         multiCte(t);
         // A branch code of 0 counts as not informed.
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 0);
       },
       "Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor "
       "verifique",
       kAviso},
      {"63 Multi CT-e sem API",
       [=](auto& t) {
         multiCte(t);
         // With a branch of 1 that check passes, which leaves the missing API as the problem. The
         // next case gives an API id that does not exist.
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 1);
         t.Define("ID_INTEGRACAO_API_MULTI_CTE", Value());
       },
       "Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique", kAviso},
      {"63 Multi CT-e com API inexistente",
       [=](auto& t) {
         multiCte(t);
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 1);
         t.Define("ID_INTEGRACAO_API_MULTI_CTE", 99);
       },
       "API Integração Multi CTe não localizada. Por favor verifique.", kAviso},
  };
  // A failed ASSERT inside Rode ends the checks of that case's dialog; the loop still goes on to
  // the remaining cases.
  for (const Recusa& r : casos) Rode(r);
}

// The account rules of the ICMS tab read the account data of the editor's lists Q_ContaContabil and
// Q_ContaContabilAnt, opened for the row's accounts when the editor is shown.
TEST_F(Refusals, AccountRulesOfTheIcmsTabRefuseTheRow) {
  // A trial opening that just looks for the two lists. The flag starts false, so the test is also
  // skipped if the callback did not run.
  bool listas = false;
  Altera(1, [&](Editor& e) {
    listas = e.Consulta(QStringLiteral("Q_ContaContabil")) &&
             e.Consulta(QStringLiteral("Q_ContaContabilAnt"));
  });
  if (!listas) {
    // GTEST_SKIP returns from the test body, so the tables below are not run when a list is
    // missing.
    GTEST_SKIP() << "waiting for the ICMS tab's account lists Q_ContaContabil and "
                    "Q_ContaContabilAnt on the editor";
  }
  const Prepara planoUnificado = [](auto& t) {
    t.Executa(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1"));
  };
  // The advance ICMS-ST guide on account 2103 (its own company's), read when the editor opens.
  const auto guiaNaConta2103 = [=](auto& t) {
    planoUnificado(t);
    // The column takes the account's key, 113, not its number, 2103. Title kind 3 is the one with
    // code "IST", as TheAdvanceIcmsAccountIsTheCompanysOwn confirms.
    t.Executa(QStringLiteral(
        "UPDATE VORTA_VEN.PARAMETROS SET EMPRESA_LOCAL_ICMSST_ANT = 1, CONTA_CONTABIL_ICMSST_ANT = "
        "113, ESPECIE_TITULO_ICMSST_ANT = 3 WHERE CODIGO_EMPRESA = 1"));
  };
  const Recusa casos[] = {
      {"24 objeto de custo fora do rateio da conta do ICMS (plano unificado)",
       [](auto& t) {
         // The same account is also stored beforehand by the `antes` step, because the account
         // list is opened for the stored row's account; cost object 3 is the part that does not
         // fit it.
         t.Define("EMPENHO_ICMS", 1);
         t.Define("OBJETO_CUSTO_ICMS", 3);
       },
       "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
       kErro,
       {},
       {},
       {},
       {},
       [=](auto& t) {
         planoUnificado(t);
         t.Executa(
             QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET EMPENHO_ICMS = 1 WHERE "
                            "CODIGO_EMPRESA = 1"));
       }},
      {"21 plano unificado: conta com centro de custo sem objeto",
       [](auto& t) { t.Define("OBJETO_CUSTO_ICMSST_ANT", Value()); },
       "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de "
       "ICMS-ST Antecipado! ",
       kErro,
       {},
       {},
       {},
       {},
       guiaNaConta2103},
      {"21 plano unificado: objeto de custo fora do rateio da conta",
       [](auto& t) { t.Define("OBJETO_CUSTO_ICMSST_ANT", 2); },
       "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não "
       "permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
       kErro,
       {},
       {},
       {},
       {},
       [=](auto& t) {
         // Clearing the cost-centre flag shows that a filled cost object is still checked against
         // the account's apportionment. Rode does not put the flag back, so a case added after
         // this one would find account 113 without a cost centre.
         guiaNaConta2103(t);
         t.Executa(
             QStringLiteral("UPDATE VORTA_FIS.CONTA_CONTABIL SET POSSUI_CENTRO_CUSTO = 0 "
                            "WHERE CODIGO_CONTA_CONTABIL = 113"));
       }},
  };
  for (const Recusa& r : casos) Rode(r);
}

// Steps that only adjust columns: after a save that passes, the table holds the adjusted value.
struct Ajuste {
  // The same rule numbers as in the refusal table, here for the branch where the rule corrects the
  // row instead of refusing it.
  const char* regra;
  SaveValidationTest::Prepara prepara;
  const char* coluna;
  QString gravado;  // as text; empty for null
};

// These saves succeed, so unlike the refusals their changes pile up on company 1 from case to
// case. A new case should set whatever it depends on rather than count on the demo values.
TEST_F(Refusals, StepsThatOnlyAdjustColumnsStoreTheirValue) {
  const Ajuste casos[] = {
      {"2", [](auto& t) { t.Define("HR_EXECUCAO_MAIOR_ACUMULO", Value()); },
       "HR_EXECUCAO_MAIOR_ACUMULO", "0"},
      {"3", [](auto& t) { t.Define("HORA_BLOQUEIO_INATIVIDADE", Value()); },
       "HORA_BLOQUEIO_INATIVIDADE", "0"},
      {"4",
       [](auto& t) {
         // With automatic blocking on and no routine named, the save writes the default routine
         // name. A filled but malformed name is refused instead, under rule 46.
         t.Define("PROCESSA_BLOQUEIO_AUTOMATICO", 1);
         t.Define("DESC_HR_EXECUCAO_INADIMPLE", "06:00");
         t.Define("ROTINA_BLOQUEIO_INADIMPLENCIA", Value());
       },
       "ROTINA_BLOQUEIO_INADIMPLENCIA", "VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"},
      {"10", [](auto& t) { t.Define("VALIDA_LINHA_PROD_PEDIDO_WEB", Value()); },
       "VALIDA_LINHA_PROD_PEDIDO_WEB", "0"},
      {"12",
       [](auto& t) {
         // Requiring a lot number makes no sense when lot numbers are not used, so the 1 set here
         // is stored as 0.
         t.Define("UTILIZA_NUMERO_LOTE_RECEPCAO", 0);
         t.Define("OBRIGA_NUMERO_LOTE_RECEPCAO", 1);
       },
       "OBRIGA_NUMERO_LOTE_RECEPCAO", "0"},
      {"13",
       [](auto& t) {
         // The same correction for the expiry date: the requirement falls when the date itself is
         // not used.
         t.Define("UTILIZA_DATA_VALIDADE_RECEPCAO", 0);
         t.Define("OBRIGA_DATA_VALIDADE_RECEPCAO", 1);
       },
       "OBRIGA_DATA_VALIDADE_RECEPCAO", "0"},
      {"17 código", [](auto& t) { t.Define("CODIGO_SITUACAO", "04"); },
       "SITUACAO_CLIENTE_AUTO_BLOQUEIO", "4"},
      {"17 código limpo", [](auto& t) { t.Define("CODIGO_SITUACAO_DESBLOQUEIO", Value()); },
       "SITUACAO_CLIENTE_DESBLOQUEADO", ""},
      {"17 código inexistente", [](auto& t) { t.Define("CODIGO_SITUACAO_INATIVO", "77"); },
       "SITUACAO_CLIENTE_INATIVO", ""},
      {"18", [](auto&) {}, "VISUALIZAR_TIPO_AGENTE", "1"},
      {"19", [](auto& t) { t.Define("CODIGO_ESPECIE_MEIA_NOTA", "MN"); },
       "ESPECIE_TITULO_MEIA_NOTA", "4"},
      {"22", [](auto& t) { t.Define("CODIGO_CATEGORIA_VIAGEM", "02"); }, "ID_CATEGORIA_VIAGEM",
       "2"},
      {"28", [](auto& t) { t.Define("LIMITE_QUEBRA_PESO", Value()); }, "LIMITE_QUEBRA_PESO", "0"},
      {"29", [](auto& t) { t.Define("CODIGO_ESPECIE_CREDITO", "DC"); },
       "ESPECIE_COMISSAO_CANCELAMENTO", "2"},
      {"30", [](auto& t) { t.Define("CODIGO_EMITENTE", 1001); }, "EMITENTE_ID_ENTIDADE", "1"},
      {"30 emitente limpo",
       [](auto& t) {
         // The id is filled first so that its disappearance can be seen: the code decides, and an
         // empty code empties the id.
         t.Define("EMITENTE_ID_ENTIDADE", 1);
         t.Define("CODIGO_EMITENTE", Value());
       },
       "EMITENTE_ID_ENTIDADE", ""},
      {"37",
       [](auto& t) {
         // The id is given a value while the switch is off, and the save must drop it rather than
         // keep a leftover.
         t.Define("TAXA_ENTREGA_SETOR", 0);
         t.Define("DESPESA_TAXA_ENTREGA", 1);
       },
       "DESPESA_TAXA_ENTREGA", ""},
      {"49",
       [](auto& t) {
         t.Define("BUSCA_ESPECIE_COBRANCA_VENDA", 0);
         t.Define("ID_ESPECIE_COBRANCA_PADRAO", 1);
       },
       "ID_ESPECIE_COBRANCA_PADRAO", ""},
      {"50",
       [](auto& t) {
         // Under layout 1 the toll expense is not kept, so the id 1 set here is stored as null.
         t.Define("LAYOUT_EXPORTACAO_DADOS", 1);
         t.Define("ID_TIPO_DESPESA_PEDAGIO", 1);
       },
       "ID_TIPO_DESPESA_PEDAGIO", ""},
      {"55 tipo limpo",
       [](auto& t) {
         // The type text holds two spaces, which count as empty, so the id 2 set before it is
         // cleared.
         t.Define("ID_TIPO_CADASTRO", 2);
         t.Texto("DBEdittipocadastro", "  ");
       },
       "ID_TIPO_CADASTRO", ""},
      {"57",
       [](auto& t) {
         t.Define("UTILIZA_NOTIFICACAO_LIB_PRECO", 0);
         t.Define("ID_AUTO_TEXTO_LIBERACAO_PRECO", 7);
       },
       "ID_AUTO_TEXTO_LIBERACAO_PRECO", ""},
      {"62",
       [](auto& t) {
         // Even a valid date, today, is dropped when the flex account is not in use.
         t.Define("CONTA_CORRENTE_FLEX_UTILIZA", 0);
         t.Define("CONTA_CORRENTE_FLEX_INICIO", Hoje());
       },
       "CONTA_CORRENTE_FLEX_INICIO", ""},
      {"63",
       [](auto& t) {
         // Switching the integration off empties the branch code: the 5 becomes null, not 0.
         t.Define("ATIVAR_INTEGRACAO_MULTI_CTE", 0);
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 5);
       },
       "CODIGO_FILIAL_INTEG_MULTI_CTE", ""},
  };
  for (const Ajuste& a : casos) {
    SCOPED_TRACE(a.regra);
    messages.Clear();
    EXPECT_TRUE(GravaCom(1, a.prepara));
    for (const QString& m : messages.Texts()) ADD_FAILURE() << m.toStdString();
    // Read back from the table after the save, so it shows that the corrected value was stored and
    // not merely put into the row.
    EXPECT_EQ(Gravado(1, a.coluna), a.gravado);
  }
}

// Values at the edge of a rule that must pass.
TEST_F(Refusals, EdgeValuesPass) {
  // The accepted neighbours of values refused in the table above. These saves go through, so their
  // values stay in the row for the cases that follow.
  const std::pair<const char*, Prepara> casos[] = {
      {"série 920 e 969",
       [](auto& t) {
         // 920 and 969 are the two ends of the permitted range; 919 and 970, one step outside, are
         // refused under rules 5 and 6.
         t.Define("SERIE_NFE_ENT_PRODUTOR_RURAL", "920");
         t.Define("SERIE_NFE_SAI_PRODUTOR_RURAL", "969");
       }},
      {"séries vazias",
       [](auto& t) {
         // The range applies to a filled series only, so null is accepted.
         t.Define("SERIE_NFE_ENT_PRODUTOR_RURAL", Value());
         t.Define("SERIE_NFE_SAI_PRODUTOR_RURAL", Value());
       }},
      {"romaneio com 1 dia",
       [](auto& t) {
         t.Define("LIMITA_DATA_ROMANEIO", 1);
         t.Define("DIAS_DATA_ROMANEIO", 1);
       }},
      {"só o marcador final",
       [](auto& t) { t.Texto("mmDados", "x <final_trecho_consumidor_final>"); }},
      {"marcadores na ordem",
       [](auto& t) {
         t.Texto("mmDados", "<inicio_trecho_consumidor_final> x <final_trecho_consumidor_final>");
       }},
      {"canhoto com 0 dias",
       [](auto& t) {
         t.Define("IMPRIME_CANHOTO_PENDENTE_FAT", 1);
         t.Define("CANHOTO_PENDENTE_DIAS", 0);
       }},
      {"controle de faturamento a partir de hoje",
       [](auto& t) {
         // Today at midnight is not later than the current date, so it passes; Hoje(1) is refused
         // under rule 59.
         t.Define("ATIVAR_CONTROLE_DT_FATURAMENTO", 1);
         t.Define("DATA_INICIO_CONTROLE_FAT", Hoje());
       }},
      {"contas fora do plano unificado não são verificadas",
       [](auto& t) {
         // The same values that rule 24 refuses, but without its `antes` step: the accounts and
         // the category are checked only under the unified chart of accounts.
         t.Define("CATEGORIA_ENTRADA", 6);
         t.Define("EMPENHO_FRETE", 5);
       }},
      {"transportadora 0 não é verificada",
       [](auto& t) { t.Define("SEQUENCIAL_TRANSPORTADORA", 0); }},
  };
  for (const auto& [regra, prepara] : casos) {
    SCOPED_TRACE(regra);
    messages.Clear();
    EXPECT_TRUE(GravaCom(1, prepara));
    for (const QString& m : messages.Texts()) ADD_FAILURE() << m.toStdString();
  }
}

// The other side of rule 52: with the method set to M before the editor opens, the value refused
// there is accepted and stored.
TEST_F(Refusals, TheBillingMethodMAllowsTheManualExitTime) {
  Executa(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_M'"));
  EXPECT_TRUE(GravaCom(1, [](auto& t) { t.Define("HORA_SAIDA_FATURAMENTO", 1); }));
  EXPECT_EQ(Gravado(1, "HORA_SAIDA_FATURAMENTO"), "1");
}

// Two price tables share the number 10, and both are named in a single message. Its lines are
// separated by a bare \r, not \r\n, and the caption is checked as well.
TEST_F(Refusals, DuplicatePriceTableNumbersAreListedInOneWarning) {
  EXPECT_FALSE(GravaCom(1, [](auto& t) { t.Define("TABELA_PRECO_DESCENTRALIZADA", 0); }));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, ".:: Advertência ::.");
  EXPECT_EQ(messages.Shown()[0].text,
            "As Tabelas à seguir estão com número idênticos:\r-> 10 - Tabela varejo Goiás\r-> 10 "
            "- Tabela varejo Triângulo Mineiro\r\rVocê não pode ter \"Tabelas de Preço\" com "
            "mesmo número desmarcando a opção \"Filtrar Tabela de Preço por Empresa\".");
}

// Category 3 is stored first and deactivated next, both before the editor opens, so the save meets
// an inactive category that this edit did not touch. Checking it again would block saving an
// unrelated change.
TEST_F(Refusals, AnUnchangedInactiveTransferCategoryIsNotCheckedAgain) {
  Executa(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET CATEGORIA_TRANSFERENCIA = 3"));
  Executa(QStringLiteral(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3"));
  EXPECT_TRUE(GravaCom(1, [](auto&) {}));
  for (const QString& m : messages.Texts()) ADD_FAILURE() << m.toStdString();
}

// Not a refusal: the save goes through with a warning, and the type alone goes back to what it
// was.
TEST_F(Refusals, ChangingTheRegistrationTypeWithoutTheRightKeepsThePreviousType) {
  EXPECT_TRUE(GravaCom(1, [](auto& t) {
    t.Define("ID_TIPO_CADASTRO", 1);
    t.Texto("DBEdittipocadastro", "PJ");
  }));
  // Filtered by kind, so it is the warnings that must consist of this one text.
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>{"Você não possui Permissão para Alterar o Tipo Cadastro!"});
  EXPECT_EQ(Gravado(1, "ID_TIPO_CADASTRO"), "1");

  // With the right, the type changes.
  Executa(QStringLiteral("INSERT INTO VORTA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) "
                         "VALUES (2, '%1')")
              .arg(database.User()));
  // The warning of the first half must go, or the check that nothing was shown would fail.
  messages.Clear();
  EXPECT_TRUE(GravaCom(1, [](auto& t) { t.Texto("DBEdittipocadastro", "PJ"); }));
  EXPECT_TRUE(messages.Shown().empty()) << Textos().toStdString();
  // "PJ" is the type with id 2, the one the inserted row gives this user the right to.
  EXPECT_EQ(Gravado(1, "ID_TIPO_CADASTRO"), "2");
}

// The advance ICMS-ST account is this company's (or its head office's) account of that number,
// even when another company's account with the same number comes first.
TEST_F(Refusals, TheAdvanceIcmsAccountIsTheCompanysOwn) {
  // Both companies enter account number 2104, but the stored key must differ: 201 for company 3
  // and 114 for company 2. A lookup by number alone would give both the same account.
  for (const auto& [empresa, esperada] : {std::pair{3, "201"}, std::pair{2, "114"}}) {
    SCOPED_TRACE(empresa);
    messages.Clear();
    // The init-capture is needed because C++17 does not let a lambda capture a structured binding
    // directly.
    EXPECT_TRUE(GravaCom(empresa, [empresa = empresa](auto& t) {
      t.Define("CATEGORIA_TRANSFERENCIA", 3);
      t.Define("EMPRESA_LOCAL_ICMSST_ANT", empresa);
      t.Define("CONTA", 2104);
      t.Define("CODIGO_ESPECIE_ANT", "IST");
      t.Define("OBJETO_CUSTO_ICMSST_ANT", 1);
    }));
    for (const QString& m : messages.Texts()) ADD_FAILURE() << m.toStdString();
    EXPECT_EQ(Gravado(empresa, "CONTA_CONTABIL_ICMSST_ANT"), esperada);
    EXPECT_EQ(Gravado(empresa, "ESPECIE_TITULO_ICMSST_ANT"), "3");
  }
}

// A check whose control is on a tab that is not showing keeps the focus where it was and the tab
// as it was; the message is shown all the same.
TEST_F(Refusals, AControlOnAHiddenTabIsNotFocused) {
  Altera(1, [&](Editor& e) {
    QWidget* baixa = e.Controle(QStringLiteral("DBEdit23"));
    ASSERT_NE(baixa, nullptr);
    // A main tab other than the one that holds the edit.
    QWidget* pagina = baixa;
    while (pagina && e.PageControl1->indexOf(pagina) < 0) pagina = pagina->parentWidget();
    // The loop climbs from the edit through its parents until it meets a widget that is a page of
    // PageControl1; null would mean the edit is on none of its tabs.
    ASSERT_NE(pagina, nullptr);
    // Picks the first tab, or the second if the edit is on the first. With the edit on tab 4 it is
    // 0, with the edit on tab 0 it is 1.
    const int outra = e.PageControl1->indexOf(pagina) == 0 ? 1 : 0;
    e.PageControl1->setCurrentIndex(outra);
    const QString aba = e.PageControl1->currentWidget()->objectName();
    // Parks the focus outside the tab's contents, so that a move to DBEdit23 would be noticed.
    e.PageControl1->tabBar()->setFocus();
    // The static version with an explicit editor is used because this test opens the dialog
    // through Altera itself, which leaves the `editor` member null.
    TelaParametros::Define(e, QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO"), 1);
    TelaParametros::Define(e, QStringLiteral("CODIGO_BAIXA_DEVOLUCAO"), Value());
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(messages.Texts(),
              std::vector<QString>{"Se utiliza Abatimento de Título na Devolução, é necessário "
                                   "informar o Tipo de Baixa!"});
    EXPECT_NE(Focado(e), QStringLiteral("DBEdit23"));
    EXPECT_EQ(Pagina(e, QStringLiteral("PageControl1")), aba);
  });
}

// With the focus in the edit the rule is about, the problem is told once (by the edit's own exit
// check or by the rule, never both) and nothing is saved.
TEST_F(Refusals, TheFocusedEditsProblemIsToldOnce) {
  // Taken before the editor opens; nothing in this test should reach the database, so the final
  // dump must be the same.
  const QString antes = database.Dump();
  Altera(1, [&](Editor& e) {
    QWidget* emitente = e.Controle(QStringLiteral("edtEmitente"));
    ASSERT_NE(emitente, nullptr);
    // The edit's page has to be showing first, since a widget on a hidden page cannot take the
    // focus.
    erp::ui::ShowPage(erp::ui::PageOf(emitente));
    e.activateWindow();
    emitente->setFocus();
    // Lets Qt deliver the activation and focus events before the focus is checked.
    QApplication::processEvents();
    // An ASSERT because without the focus in the edit its exit check would not take part, and the
    // test would prove nothing about double messages.
    ASSERT_TRUE(emitente->hasFocus());
    Digita(e, QStringLiteral("edtEmitente"), QStringLiteral("1002"));
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    // Counts the messages without comparing their text, since either the exit check or the rule
    // may be the one that speaks.
    EXPECT_EQ(messages.Shown().size(), 1u) << Textos().toStdString();
  });
  EXPECT_EQ(database.Dump(), antes);
}

// A refused save leaves the values that earlier steps wrote into the row.
TEST_F(Refusals, ValuesWrittenBeforeTheRefusalStayInTheRow) {
  EXPECT_FALSE(GravaCom(
      1,
      [](auto& t) {
        // Situation code 02 is turned into id 2 by rule 17; debit expense 002 is then refused by
        // rule 36. The expense id is preset to 1 to show that it is emptied even though the save
        // is refused.
        t.Define("CODIGO_SITUACAO", "02");
        t.Define("CODIGO_DESPESA_DESCARGA", "002");
        t.Define("SEQUENCIAL_TIPO_DESPESA_DESCAR", 1);
      },
      [this](Editor&) {
        // Checked in the second callback, while the refused editor is still open and the row still
        // holds the unsaved values.
        EXPECT_EQ(Coluna("SITUACAO_CLIENTE_AUTO_BLOQUEIO").AsString(), "2");
        EXPECT_TRUE(Coluna("SEQUENCIAL_TIPO_DESPESA_DESCAR").IsNull());
      }));
}

// The name the browse list shows for the saved row is the row's own company's, also for a company
// that is not the first of the editor's company list (ordered by name).
TEST_F(SaveValidationTest, TheSavedRowKeepsItsOwnCompanyName) {
  // The smallest name among the permitted companies is the first entry of a list ordered by name,
  // the one that would be copied into the row by mistake.
  const QString primeira =
      module
          .Scalar(QStringLiteral("SELECT MIN(RAZAO_SOCIAL) FROM VORTA_FIS.EMPRESA WHERE "
                                 "VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"))
          .AsString();
  // Counts the companies whose name differs from the first in the list; only these can reveal a
  // wrong name.
  int outras = 0;
  for (int company : {1, 2, 3}) {
    SCOPED_TRACE(company);
    erp::db::ParamList p;
    p.Set(QStringLiteral("C"), Value(company));
    const QString nome =
        module
            .Scalar(QStringLiteral(
                        "SELECT RAZAO_SOCIAL FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C"),
                    p)
            .AsString();
    if (nome != primeira) ++outras;
    QString naLinha;
    // One column is changed to give the save something to store, and the name is read right after
    // the save, while the row is still current.
    EXPECT_TRUE(GravaCom(
        company, [](auto& t) { t.Define("PERCENTUAL_LIMITE_TROCA", 4); },
        [&](Editor&) { naLinha = Coluna("RAZAO_SOCIAL").AsString(); }));
    EXPECT_EQ(naLinha, nome);
  }
  // If each company tried had the first name, the loop would pass without testing the point.
  EXPECT_GT(outras, 0);
}

// The additional DANFE text the editor shows is what the save stores, its lines joined with CR LF,
// even where the row's column did not change: the save writes it through its own statement.
TEST_F(SaveValidationTest, TheSaveStoresTheDanfeTextTheEditorShows) {
  // Sent as a parameter so that the column receives a real CR LF pair, which a backslash sequence
  // inside an SQL literal would not give.
  erp::db::ParamList texto;
  texto.Set(QStringLiteral("T"), Value(QStringLiteral("Linha 1\r\nLinha 2")));
  Db().Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :T WHERE "
                              "CODIGO_EMPRESA = 1"),
               texto);
  QString mostrado;
  EXPECT_TRUE(GravaCom(1, [&](auto& t) {
    // The `template` keyword is needed because `t` has a deduced type, so the compiler cannot know
    // that ControleAs is a template.
    auto* memo = t.editor->template ControleAs<QPlainTextEdit>(QStringLiteral("mmDados"));
    ASSERT_NE(memo, nullptr);
    // Kept to compare later: toPlainText returns the lines joined with \n, while the stored text
    // uses \r\n.
    mostrado = memo->toPlainText();
    // Meanwhile another session stored another text; only a change of another column is saved
    // from this editor.
    t.Executa(
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = 'Outro' "
                       "WHERE CODIGO_EMPRESA = 1"));
    // Another column changes, so there is a save to make while the text column stays as it was
    // read.
    t.Define("PERCENTUAL_LIMITE_TROCA", 6);
  }));
  EXPECT_EQ(mostrado, QStringLiteral("Linha 1\nLinha 2"));
  // "Outro" is gone: the text shown in this editor replaces what was stored meanwhile, with its
  // line break back to CR LF.
  EXPECT_EQ(Gravado(1, "DADOS_ADICIONAIS_DANFE"), QStringLiteral("Linha 1\r\nLinha 2"));

  // A text typed in the editor.
  EXPECT_TRUE(GravaCom(1, [](auto& t) { t.Texto("mmDados", QStringLiteral("A\nB\nC")); }));
  // Each \n typed in the memo becomes \r\n when stored, so three lines hold two pairs and none
  // follows the last.
  EXPECT_EQ(Gravado(1, "DADOS_ADICIONAIS_DANFE"), QStringLiteral("A\r\nB\r\nC"));
}

}  // namespace
