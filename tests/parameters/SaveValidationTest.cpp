// The checks a parameter row passes before it is stored, run on a real embedded database with the
// row read by the browse screen's query and a small editor made of named widgets.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <memory>

#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/record/EditorAccess.h"
#include "parameters/record/U_ParametrosVendaGravacao.h"
#include "parameters/record/U_ParametrosVendaJobs.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::ui::MessageKind;

// The editor as the checks see it: a dialog with the named page controls, tab sheets and edits
// that the messages move to, and the editor's queries.
class EditorDeTeste : public EditorAccess {
 public:
  explicit EditorDeTeste(erp::db::Connection& c) : conexao(c) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* paginas = Paginas(&dialog, "PageControl1");
    layout->addWidget(paginas);
    QWidget* geral = Aba(paginas, "TabSheet1");
    for (const char* nome : {"DBEdit58", "DBEdit57", "DBEdit23", "edtEmitente", "dbLayoutTesteira",
                             "dbLayoutTendal", "edtDespesaDescarga", "edtDespesaTaxaEntrega",
                             "DBEdittipocadastro", "edtRotinaInadimplencia"}) {
      Edit(geral, nome);
    }
    auto* memo = new QPlainTextEdit(geral);
    memo->setObjectName(QStringLiteral("mmDados"));
    geral->layout()->addWidget(memo);
    Aba(paginas, "TabSheet2");
    Aba(paginas, "TabSheet3");
    QWidget* faturamento = Aba(paginas, "TabSheet4");
    Edit(faturamento, "DBVerticalGrid_Faturamento");
    QWidget* frete = Aba(paginas, "TabSheet6");
    auto* paginasFrete = Paginas(frete, "PageControl10");
    Aba(paginasFrete, "tabOutraFrete");
    Edit(Aba(paginasFrete, "tabFechamentoFreteVenda"), "edtAutoTextoEmail");
    QWidget* recepcao = Aba(paginas, "TabSheet15");
    auto* paginasRecepcao = Paginas(recepcao, "PageControl7");
    Aba(paginasRecepcao, "tabOutraRecepcao");
    QWidget* devolucao = Aba(paginasRecepcao, "tabRecProdutoDevEntradaFisica");
    Edit(devolucao, "Edit_CodigoSetor");
    Edit(devolucao, "Edt_CodigoMotivoBloqueio");
    Edit(devolucao, "Memo_ObservacaoBloqueioEtiquetas");
    dialog.show();
  }

  QWidget* Controle(const QString& name) const override { return dialog.findChild<QWidget*>(name); }
  void MostraControle(const QString& name) override { mostrados.push_back(name); }
  Query* Consulta(const QString& name) override {
    auto it = consultas.find(name);
    return it == consultas.end() ? nullptr : it->second;
  }
  int PlanoContasUnificado() const override { return plano; }
  void verifica_conta_contabil(double codigoEmpenho) override { empenhoVerificado = codigoEmpenho; }
  bool ExisteInconsistenciaNumeroTabela(bool descentralizada, double empresa) override {
    return erp::parameters::ExisteInconsistenciaNumeroTabela(conexao, descentralizada, empresa);
  }

  // The name of the page showing in the page control, and of the focused control.
  QString PaginaAtual(const char* paginas) const {
    auto* p = dialog.findChild<QTabWidget*>(QString::fromLatin1(paginas));
    return p->currentWidget()->objectName();
  }
  QString Focado() const {
    QWidget* w = dialog.focusWidget();
    return w ? w->objectName() : QString();
  }
  void Texto(const char* controle, const QString& texto) {
    QWidget* w = Controle(QString::fromLatin1(controle));
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(texto);
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(texto);
  }

  erp::db::Connection& conexao;
  QDialog dialog;
  std::map<QString, Query*> consultas;
  std::vector<QString> mostrados;
  int plano = 0;
  double empenhoVerificado = -1;

 private:
  static QTabWidget* Paginas(QWidget* pai, const char* nome) {
    auto* p = new QTabWidget(pai);
    p->setObjectName(QString::fromLatin1(nome));
    if (pai->layout()) pai->layout()->addWidget(p);
    return p;
  }
  static QWidget* Aba(QTabWidget* paginas, const char* nome) {
    auto* aba = new QWidget;
    aba->setObjectName(QString::fromLatin1(nome));
    new QVBoxLayout(aba);
    paginas->addTab(aba, QString::fromLatin1(nome));
    return aba;
  }
  static void Edit(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    pai->layout()->addWidget(e);
  }
};

// A company's parameter row opened by the browse screen's query and put into edit state, with the
// editor around it; Grava runs the save as the editor's save does.
class SaveValidationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    erp::db::Connection& c = Db();
    editor = std::make_unique<EditorDeTeste>(c);
    observacao = std::make_unique<Query>(&c);
    observacao->SetSQL(erp::parameters::ObservacaoBloqueioDevolucaoSql());
    mainTable = std::make_unique<Query>(&c);
    mainTable->SetSQL(erp::parameters::ParametrosVendaSql());
    mainTable->SetCachedUpdates(true);
    mainTable->SetUpdateTableName(QStringLiteral("vorta_ven.parametros"));
    mainTable->BeforePost = [this](Query& q) {
      erp::parameters::ValidaParametros(q, *editor, observacao.get());
    };
    mainTable->AfterPost = [this](Query& q) {
      erp::parameters::GravaDadosAdicionaisDanfe(
          q, erp::parameters::TextoDadosAdicionaisDanfe(q, editor.get()));
      erp::parameters::AplicaParametros(q);
    };
    Abre(1);
  }
  void TearDown() override { mainTable.reset(); }

  erp::db::Connection& Db() { return module.Db(); }

  void Abre(int empresa) {
    mainTable->Close();
    mainTable->Open();
    erp::db::SetFlagKey(*mainTable, QStringLiteral("CODIGO_EMPRESA"));
    erp::db::SetFlagField(*mainTable, erp::parameters::ParametrosVendaNeverWritten(), 0);
    ASSERT_TRUE(mainTable->Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(empresa)}));
    observacao->Close();
    observacao->ParamByName(QStringLiteral("CODIGO_EMPRESA")) = Value(empresa);
    observacao->Open();
    mainTable->Edit();
  }

  void Define(const char* coluna, const Value& valor) {
    mainTable->FieldByName(QString::fromLatin1(coluna)).SetValue(valor);
  }
  Value Coluna(const char* coluna) {
    return mainTable->FieldByName(QString::fromLatin1(coluna)).AsValue();
  }
  void Executa(const QString& sql) { Db().Execute(sql); }
  // The column as stored in the table, as text.
  QString Gravado(int empresa, const char* coluna) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("C"), Value(empresa));
    auto cursor = Db().OpenCursor(
        QStringLiteral("SELECT %1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :C")
            .arg(QString::fromLatin1(coluna)),
        p);
    std::vector<Value> linha;
    return cursor->Next(linha) ? linha[0].AsString() : QStringLiteral("<sem linha>");
  }

  // The editor's save: a transaction around the post; a refusal or an error rolls it back.
  bool Grava() {
    Db().StartTransaction();
    try {
      mainTable->Post();
      Db().Commit();
      mainTable->CommitUpdates();
      return true;
    } catch (const erp::db::SilentAbort&) {
      Db().Rollback();
      return false;
    }
  }

  erp::test::ConnectedModule module;
  erp::test::TempDatabase& database = module.database;
  erp::ui::ScriptedMessages messages;
  std::unique_ptr<EditorDeTeste> editor;
  std::unique_ptr<Query> observacao;
  std::unique_ptr<Query> mainTable;
};

TEST_F(SaveValidationTest, TheDemoRowsAreAccepted) {
  for (int empresa : {1, 2}) {
    Abre(empresa);
    EXPECT_TRUE(Grava()) << empresa;
    for (const auto& m : messages.Shown()) ADD_FAILURE() << m.text.toStdString();
    messages.Clear();
  }
}

QDateTime Hoje(int dias = 0) {
  return QDateTime(QDate::currentDate().addDays(dias), QTime(0, 0));
}
QDateTime Hora(int h, int m) {
  return QDateTime(QDate(1899, 12, 30), QTime(h, m));
}

// One refusal per rule: what the row holds, the message and its kind, and where the editor moves.
class Refusals;
struct Recusa {
  const char* regra;
  std::function<void(Refusals&)> prepara;
  QString mensagem;
  MessageKind tipo;
  QString foco = {};        // the control focused afterwards
  QString aba = {};         // the page showing in PageControl1 afterwards
  QString subAba = {};      // and in the page control inside it (PageControl7 or PageControl10)
  QString linhaGrade = {};  // the property-grid row moved to
};

class Refusals : public SaveValidationTest {
 public:
  using SaveValidationTest::Define;
  using SaveValidationTest::Executa;
  EditorDeTeste& Editor() { return *editor; }
  Query& Observacao() { return *observacao; }
  // An account query of the editor (Q_ContaContabil, Q_ContaContabilAnt) holding one row.
  void ContaDoEditor(const char* nome, const QString& selectDaLinha) {
    auto q = std::make_unique<Query>(&Db());
    q->SetSQL(selectDaLinha);
    q->Open();
    editor->consultas[QString::fromLatin1(nome)] = q.get();
    contas.push_back(std::move(q));
  }
  void Rode(const Recusa& r);
  std::vector<std::unique_ptr<Query>> contas;
};

void Refusals::Rode(const Recusa& r) {
  SCOPED_TRACE(r.regra);
  Abre(1);
  messages.Clear();
  editor->mostrados.clear();
  r.prepara(*this);
  const QString antes = database.Dump();
  EXPECT_FALSE(Grava());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, r.mensagem);
  EXPECT_EQ(messages.Shown()[0].kind, r.tipo);
  if (!r.foco.isEmpty()) {
    EXPECT_EQ(editor->Focado(), r.foco);
  }
  if (!r.aba.isEmpty()) {
    EXPECT_EQ(editor->PaginaAtual("PageControl1"), r.aba);
  }
  if (!r.subAba.isEmpty()) {
    const char* interno = r.aba == QLatin1String("TabSheet6") ? "PageControl10" : "PageControl7";
    EXPECT_EQ(editor->PaginaAtual(interno), r.subAba);
  }
  if (!r.linhaGrade.isEmpty()) {
    EXPECT_EQ(editor->mostrados, std::vector<QString>{r.linhaGrade});
  }
  // The row stays in edit state and nothing reached the database.
  EXPECT_EQ(mainTable->State(), erp::db::DataSetState::Edit);
  EXPECT_EQ(database.Dump(), antes);
  // Back to the first page and no focus for the next case.
  editor->dialog.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
  if (QWidget* w = editor->dialog.focusWidget()) w->clearFocus();
  editor->dialog.setFocus();
  for (const char* c : {"mmDados", "DBEdittipocadastro", "dbLayoutTendal", "dbLayoutTesteira"}) {
    editor->Texto(c, {});
  }
  editor->plano = 0;
  editor->consultas.clear();
}

const auto kErro = MessageKind::Error;
const auto kAviso = MessageKind::Warning;

TEST_F(Refusals, EachRuleRefusesTheRowWithItsMessage) {
  const QString icmsSt = QStringLiteral(
      "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado "
      "estiver preenchido, os demais também deverão conter valores! ");
  const QString credito =
      QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");
  const QString horarioPedidos =
      QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o ");
  const QString devolucao =
      QStringLiteral(" para a aba Recepção de Produtos- > Devolução Entrada Física.");
  const auto bloqueioDevolucao = [](Refusals& t) {
    t.Define("ATIVA_BLOQUEIO_DEVOLUCAO", 1);
    t.Define("ID_SETOR_INDUSTRIA", 1);
    t.Define("CODIGO_SETOR", "01");
    t.Define("ID_MOTIVO_BLOQUEIO", 1);
    t.Define("CODIGO_MOTIVO_BLOQUEIO", "01");
  };
  const Recusa casos[] = {
      {"1 dias do romaneio zerados",
       [](auto& t) {
         t.Define("LIMITA_DATA_ROMANEIO", 1);
         t.Define("DIAS_DATA_ROMANEIO", 0);
       },
       "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0",
       kErro},
      {"1 dias do romaneio vazios",
       [](auto& t) {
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
         t.Define("PROCESSA_BLOQUEIO_INATIVIDADE", 1);
         t.Define("QUANTIDADE_DIAS_DESBLOQUEADO", Value());
         t.Define("ULTIMA_COMPRA_REALIZADA", Value());
       },
       "Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio "
       "Cliente",
       kErro},
      {"7 inatividade sem última compra",
       [](auto& t) {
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
       [](auto& t) { t.Editor().Texto("mmDados", "a <inicio_trecho_consumidor_final> b"); },
       "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor "
       "final.\r\nA variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da "
       "variável <final_trecho_consumidor_final> ",
       kAviso},
      {"11 marcadores invertidos",
       [](auto& t) {
         t.Editor().Texto("mmDados",
                          "<final_trecho_consumidor_final> x <inicio_trecho_consumidor_final>");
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
         t.Define("ABATIMENTO_TITULO_DEVOLUCAO", 1);
         t.Define("CODIGO_BAIXA_DEVOLUCAO", Value());
       },
       "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!",
       kErro, "DBEdit23"},
      {"21 só a empresa da guia", [](auto& t) { t.Define("EMPRESA_LOCAL_ICMSST_ANT", 1); }, icmsSt,
       kErro},
      {"21 sem objeto de custo fora do plano unificado",
       [](auto& t) {
         t.Define("EMPRESA_LOCAL_ICMSST_ANT", 1);
         t.Define("CONTA", 2103);
         t.Define("CODIGO_ESPECIE_ANT", "IST");
         t.Define("OBJETO_CUSTO_ICMSST_ANT", Value());
       },
       icmsSt, kErro},
      {"21 plano unificado: conta com centro de custo sem objeto",
       [](auto& t) {
         t.Editor().plano = 1;
         t.ContaDoEditor("Q_ContaContabilAnt",
                         "SELECT 1 possui_centro_custo, 0 possui_objeto_custo, 113 "
                         "codigo_conta_contabil FROM DUAL");
         t.Define("EMPRESA_LOCAL_ICMSST_ANT", 1);
         t.Define("CONTA", 2103);
         t.Define("CODIGO_ESPECIE_ANT", "IST");
         t.Define("OBJETO_CUSTO_ICMSST_ANT", Value());
       },
       "É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de "
       "ICMS-ST Antecipado! ",
       kErro},
      {"21 plano unificado: objeto de custo fora do rateio da conta",
       [](auto& t) {
         t.Editor().plano = 1;
         t.ContaDoEditor("Q_ContaContabilAnt",
                         "SELECT 0 possui_centro_custo, 1 possui_objeto_custo, 113 "
                         "codigo_conta_contabil FROM DUAL");
         t.Define("EMPRESA_LOCAL_ICMSST_ANT", 1);
         t.Define("CONTA", 2103);
         t.Define("CODIGO_ESPECIE_ANT", "IST");
         t.Define("OBJETO_CUSTO_ICMSST_ANT", 2);
       },
       "Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não "
       "permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
       kErro},
      {"23 categoria de transferência que não é transferência",
       [](auto& t) { t.Define("CATEGORIA_TRANSFERENCIA", 1); },
       "Categoria de Saída de Transferência inválida! ", kErro},
      {"24 categoria de entrada desativada (plano unificado)",
       [](auto& t) {
         t.Editor().plano = 1;
         t.Define("CATEGORIA_ENTRADA", 6);
       },
       "Categoria de Entrada não está ativa! ", kErro},
      {"24 conta de frete desativada (plano unificado)",
       [](auto& t) {
         t.Editor().plano = 1;
         t.Define("EMPENHO_FRETE", 5);
       },
       "Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário "
       "configurá-la no cadastro de Plano de Contas! ",
       kErro},
      {"24 objeto de custo fora do rateio da conta do ICMS (plano unificado)",
       [](auto& t) {
         t.Editor().plano = 1;
         t.ContaDoEditor("Q_ContaContabil",
                         "SELECT 1 possui_objeto_custo, 112 codigo_conta_contabil FROM DUAL");
         t.Define("EMPENHO_ICMS", 1);
         t.Define("OBJETO_CUSTO_ICMS", 3);
       },
       "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
       kErro},
      {"26 remessa armazenagem sem tipo",
       [](auto& t) {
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
         t.Define("ID_LAYOUT_TESTEIRA_RECEPCAO", 8);
         t.Editor().Texto("dbLayoutTesteira", "8");
       },
       "O \"Layout Testeira\" (8) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, "
       "verifique! ",
       kAviso, "dbLayoutTesteira"},
      {"32 layout de tendal desativado",
       [](auto& t) {
         t.Define("ID_LAYOUT_TENDAL_RECEPCAO", 8);
         t.Editor().Texto("dbLayoutTendal", "8");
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
         t.Define("UTILIZA_ALMOX_PADRAO_RECEPCAO", 1);
         t.Define("ALMOXARIFADO_PADRAO_RECEPCAO", 4);
       },
       "Almoxarifado Informado na Recepção não Pertence a esta Empresa!", kAviso},
      {"39 cliente repetido no desconto por condição",
       [](auto& t) {
         t.Define("CONDICAO_DESCONTO", "C");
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
         t.Define("NOTIFICAR_TITULO_VENCENDO", 1);
         t.Define("DESC_HORA_NOTIF_LEMBRETE_TIT", "07:00");
         t.Define("ID_AUTO_TEXTO", 0);
       },
       "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.", kAviso},
      {"42 cancelamento às 00:00",
       [](auto& t) {
         t.Define("CANCELAR_AUT_PEDIDOS", 1);
         t.Define("DESC_HR_EXECUCAO_CANCEL_PED", "00:00");
       },
       "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.",
       kAviso},
      {"43 Safe Trace incompleto",
       [](auto& t) {
         t.Define("INTEGRA_SAFE_TRACE", 1);
         t.Define("HOST_SAFE_TRACE", Value());
       },
       "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário "
       "preencher todos os campos referênte a Integração e adicionar os clientes que ativos na "
       "integração. ",
       kAviso},
      {"46 rotina de inadimplência com código",
       [](auto& t) {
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
         t.Define("PROCESSA_MAIOR_EXPOSICAO", 1);
         t.Define("DESC_HR_EXECUCAO_MEC", Value());
         t.Define("HR_EXECUCAO_MAIOR_EXPOSICAO", Value());
       },
       "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba "
       "\"Maior Acúmulo (CISP) / Maior Exposição Cliente\".",
       kAviso},
      {"49 espécie de cobrança padrão",
       [](auto& t) {
         t.Define("BUSCA_ESPECIE_COBRANCA_VENDA", 1);
         t.Define("ID_ESPECIE_COBRANCA_PADRAO", Value());
       },
       "Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, "
       "portando é necessário preencher o campo Espécie Cobrança Padrão. ",
       kAviso},
      {"50 pedágio de débito",
       [](auto& t) {
         t.Define("LAYOUT_EXPORTACAO_DADOS", 3);
         t.Define("CODIGO_DESPESA_PEDAGIO", "003");
       },
       credito, kAviso},
      {"51 cota sem dias",
       [](auto& t) {
         t.Define("COTA_FATURAMENTO_ATE", 1);
         t.Define("COTA_QUANTIDADE_DIAS", 0);
       },
       "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. "
       "Por "
       "favor verifique.",
       kAviso,
       {},
       "TabSheet4",
       {},
       "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"},
      {"52 horário de saída manual fora do método M",
       [](auto& t) { t.Define("HORA_SAIDA_FATURAMENTO", 1); },
       "Informar manualmente o horário de saída é permitido somente quando o método de faturamente "
       "for \"M\"",
       kAviso,
       {},
       "TabSheet4",
       {},
       "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"},
      {"53 pré-cadastro incompleto",
       [](auto& t) {
         t.Define("OBRIG_INF_ADIC_PRE_CADASTRO", 1);
         t.Define("ID_CLIENTE_TAMANHO", Value());
       },
       "Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos "
       "os "
       "campos da aba integração pré cadastro devem ser preenchidos!! ",
       kErro},
      {"54 Fundeinfra incompleto", [](auto& t) { t.Define("GERAR_CONTRIBUICAO_FUNDEINFRA", 1); },
       "Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do "
       "Título a Pagar devem ser preenchidos!! ",
       kAviso},
      {"55 tipo de cadastro inexistente",
       [](auto& t) { t.Editor().Texto("DBEdittipocadastro", "XX"); },
       "Tipo Cadastro não encontrado!", MessageKind::Plain, "DBEdittipocadastro"},
      {"56 horário inicial vazio",
       [](auto& t) {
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
         t.Define("ATIVA_HORARIO_PEDIDOS", 1);
         t.Define("HORA_INICIAL", Hora(18, 0));
         t.Define("HORA_FINAL", Hora(8, 0));
       },
       "Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique.", kErro},
      {"56 horários iguais",
       [](auto& t) {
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
         t.Observacao().Edit();
         t.Observacao().FieldByName("OBSERVACAO").SetValue(Value("   "));
       },
       "Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas "
       "por Devolução" +
           devolucao,
       kErro, "Memo_ObservacaoBloqueioEtiquetas", "TabSheet15", "tabRecProdutoDevEntradaFisica"},
      {"61 setor inativo",
       [=](auto& t) {
         bloqueioDevolucao(t);
         t.Define("CODIGO_SETOR", "99");
       },
       "Setor Responsável Setor desativado inativo no sistema.", kAviso, "Edit_CodigoSetor",
       "TabSheet15", "tabRecProdutoDevEntradaFisica"},
      {"61 motivo que não é de bloqueio",
       [=](auto& t) {
         bloqueioDevolucao(t);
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
      {"63 Multi CT-e sem filial",
       [](auto& t) {
         t.Define("ATIVAR_INTEGRACAO_MULTI_CTE", 1);
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 0);
       },
       "Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor "
       "verifique",
       kAviso},
      {"63 Multi CT-e sem API",
       [](auto& t) {
         t.Define("ATIVAR_INTEGRACAO_MULTI_CTE", 1);
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 1);
         t.Define("ID_INTEGRACAO_API_MULTI_CTE", Value());
       },
       "Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique", kAviso},
      {"63 Multi CT-e com API inexistente",
       [](auto& t) {
         t.Define("ATIVAR_INTEGRACAO_MULTI_CTE", 1);
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 1);
         t.Define("ID_INTEGRACAO_API_MULTI_CTE", 99);
       },
       "API Integração Multi CTe não localizada. Por favor verifique.", kAviso},
  };
  for (const Recusa& r : casos) Rode(r);
}

// Steps that only adjust columns: after a save that passes, the table holds the adjusted value.
struct Ajuste {
  const char* regra;
  std::function<void(Refusals&)> prepara;
  const char* coluna;
  QString gravado;  // as text; empty for null
};

TEST_F(Refusals, StepsThatOnlyAdjustColumnsStoreTheirValue) {
  const Ajuste casos[] = {
      {"2", [](auto& t) { t.Define("HR_EXECUCAO_MAIOR_ACUMULO", Value()); },
       "HR_EXECUCAO_MAIOR_ACUMULO", "0"},
      {"3", [](auto& t) { t.Define("HORA_BLOQUEIO_INATIVIDADE", Value()); },
       "HORA_BLOQUEIO_INATIVIDADE", "0"},
      {"4",
       [](auto& t) {
         t.Define("PROCESSA_BLOQUEIO_AUTOMATICO", 1);
         t.Define("DESC_HR_EXECUCAO_INADIMPLE", "06:00");
         t.Define("ROTINA_BLOQUEIO_INADIMPLENCIA", Value());
       },
       "ROTINA_BLOQUEIO_INADIMPLENCIA", "VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"},
      {"10", [](auto& t) { t.Define("VALIDA_LINHA_PROD_PEDIDO_WEB", Value()); },
       "VALIDA_LINHA_PROD_PEDIDO_WEB", "0"},
      {"12",
       [](auto& t) {
         t.Define("UTILIZA_NUMERO_LOTE_RECEPCAO", 0);
         t.Define("OBRIGA_NUMERO_LOTE_RECEPCAO", 1);
       },
       "OBRIGA_NUMERO_LOTE_RECEPCAO", "0"},
      {"13",
       [](auto& t) {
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
         t.Define("EMITENTE_ID_ENTIDADE", 1);
         t.Define("CODIGO_EMITENTE", Value());
       },
       "EMITENTE_ID_ENTIDADE", ""},
      {"37",
       [](auto& t) {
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
         t.Define("LAYOUT_EXPORTACAO_DADOS", 1);
         t.Define("ID_TIPO_DESPESA_PEDAGIO", 1);
       },
       "ID_TIPO_DESPESA_PEDAGIO", ""},
      {"55 tipo limpo",
       [](auto& t) {
         t.Define("ID_TIPO_CADASTRO", 2);
         t.Editor().Texto("DBEdittipocadastro", "  ");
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
         t.Define("CONTA_CORRENTE_FLEX_UTILIZA", 0);
         t.Define("CONTA_CORRENTE_FLEX_INICIO", Hoje());
       },
       "CONTA_CORRENTE_FLEX_INICIO", ""},
      {"63",
       [](auto& t) {
         t.Define("ATIVAR_INTEGRACAO_MULTI_CTE", 0);
         t.Define("CODIGO_FILIAL_INTEG_MULTI_CTE", 5);
       },
       "CODIGO_FILIAL_INTEG_MULTI_CTE", ""},
  };
  for (const Ajuste& a : casos) {
    SCOPED_TRACE(a.regra);
    Abre(1);
    messages.Clear();
    a.prepara(*this);
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(Gravado(1, a.coluna), a.gravado);
    editor->Texto("DBEdittipocadastro", {});
  }
}

// Values at the edge of a rule that must pass.
TEST_F(Refusals, EdgeValuesPass) {
  const std::pair<const char*, std::function<void(Refusals&)>> casos[] = {
      {"série 920 e 969",
       [](auto& t) {
         t.Define("SERIE_NFE_ENT_PRODUTOR_RURAL", "920");
         t.Define("SERIE_NFE_SAI_PRODUTOR_RURAL", "969");
       }},
      {"séries vazias",
       [](auto& t) {
         t.Define("SERIE_NFE_ENT_PRODUTOR_RURAL", Value());
         t.Define("SERIE_NFE_SAI_PRODUTOR_RURAL", Value());
       }},
      {"romaneio com 1 dia",
       [](auto& t) {
         t.Define("LIMITA_DATA_ROMANEIO", 1);
         t.Define("DIAS_DATA_ROMANEIO", 1);
       }},
      {"só o marcador final",
       [](auto& t) { t.Editor().Texto("mmDados", "x <final_trecho_consumidor_final>"); }},
      {"marcadores na ordem",
       [](auto& t) {
         t.Editor().Texto("mmDados",
                          "<inicio_trecho_consumidor_final> x <final_trecho_consumidor_final>");
       }},
      {"canhoto com 0 dias",
       [](auto& t) {
         t.Define("IMPRIME_CANHOTO_PENDENTE_FAT", 1);
         t.Define("CANHOTO_PENDENTE_DIAS", 0);
       }},
      {"controle de faturamento a partir de hoje",
       [](auto& t) {
         t.Define("ATIVAR_CONTROLE_DT_FATURAMENTO", 1);
         t.Define("DATA_INICIO_CONTROLE_FAT", Hoje());
       }},
      {"contas fora do plano unificado não são verificadas",
       [](auto& t) {
         t.Define("CATEGORIA_ENTRADA", 6);
         t.Define("EMPENHO_FRETE", 5);
       }},
      {"transportadora 0 não é verificada",
       [](auto& t) { t.Define("SEQUENCIAL_TRANSPORTADORA", 0); }},
  };
  for (const auto& [regra, prepara] : casos) {
    SCOPED_TRACE(regra);
    Abre(1);
    messages.Clear();
    prepara(*this);
    EXPECT_TRUE(Grava());
    for (const auto& m : messages.Shown()) ADD_FAILURE() << m.text.toStdString();
    editor->Texto("mmDados", {});
  }
}

TEST_F(Refusals, TheBillingMethodMAllowsTheManualExitTime) {
  Executa(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_M'"));
  Abre(1);
  Define("HORA_SAIDA_FATURAMENTO", 1);
  EXPECT_TRUE(Grava());
  EXPECT_EQ(Gravado(1, "HORA_SAIDA_FATURAMENTO"), "1");
}

TEST_F(Refusals, DuplicatePriceTableNumbersAreListedInOneWarning) {
  Abre(1);
  Define("TABELA_PRECO_DESCENTRALIZADA", 0);
  EXPECT_FALSE(Grava());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption, ".:: Advertência ::.");
  EXPECT_EQ(messages.Shown()[0].text,
            "As Tabelas à seguir estão com número idênticos:\r-> 10 - Tabela varejo Goiás\r-> 10 "
            "- Tabela varejo Triângulo Mineiro\r\rVocê não pode ter \"Tabelas de Preço\" com "
            "mesmo número desmarcando a opção \"Filtrar Tabela de Preço por Empresa\".");
}

TEST_F(Refusals, AnUnchangedInactiveTransferCategoryIsNotCheckedAgain) {
  Executa(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET CATEGORIA_TRANSFERENCIA = 3"));
  Executa(QStringLiteral(
      "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 3"));
  Abre(1);
  EXPECT_TRUE(Grava());
  for (const auto& m : messages.Shown()) ADD_FAILURE() << m.text.toStdString();
}

TEST_F(Refusals, ChangingTheRegistrationTypeWithoutTheRightKeepsThePreviousType) {
  Abre(1);
  Define("ID_TIPO_CADASTRO", 1);
  editor->Texto("DBEdittipocadastro", "PJ");
  EXPECT_TRUE(Grava());
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>{"Você não possui Permissão para Alterar o Tipo Cadastro!"});
  EXPECT_EQ(Gravado(1, "ID_TIPO_CADASTRO"), "1");

  // With the right, the type changes.
  Executa(QStringLiteral("INSERT INTO VORTA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) "
                         "VALUES (2, '%1')")
              .arg(database.User()));
  messages.Clear();
  Abre(1);
  editor->Texto("DBEdittipocadastro", "PJ");
  EXPECT_TRUE(Grava());
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(Gravado(1, "ID_TIPO_CADASTRO"), "2");
}

// The advance ICMS-ST account is this company's (or its head office's) account of that number,
// even when another company's account with the same number comes first.
TEST_F(Refusals, TheAdvanceIcmsAccountIsTheCompanysOwn) {
  for (const auto& [empresa, esperada] : {std::pair{3, "201"}, std::pair{2, "114"}}) {
    SCOPED_TRACE(empresa);
    Abre(empresa);
    Define("CATEGORIA_TRANSFERENCIA", 3);
    Define("EMPRESA_LOCAL_ICMSST_ANT", empresa);
    Define("CONTA", 2104);
    Define("CODIGO_ESPECIE_ANT", "IST");
    Define("OBJETO_CUSTO_ICMSST_ANT", 1);
    EXPECT_TRUE(Grava());
    for (const auto& m : messages.Shown()) ADD_FAILURE() << m.text.toStdString();
    messages.Clear();
    EXPECT_EQ(Gravado(empresa, "CONTA_CONTABIL_ICMSST_ANT"), esperada);
    EXPECT_EQ(Gravado(empresa, "ESPECIE_TITULO_ICMSST_ANT"), "3");
  }
}

// A check whose own edit has the focus stops the save without a message (the edit's exit check
// reports it); a control on a tab that is not showing keeps the focus where it was.
TEST_F(Refusals, FocusDecidesWhetherTheMessageIsShownAndWhereTheCursorGoes) {
  Abre(1);
  editor->dialog.activateWindow();
  QWidget* emitente = editor->Controle(QStringLiteral("edtEmitente"));
  emitente->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(emitente->hasFocus());
  Define("CODIGO_EMITENTE", 1002);
  EXPECT_FALSE(Grava());
  EXPECT_TRUE(messages.Shown().empty());

  Abre(1);
  editor->dialog.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
  Define("ABATIMENTO_TITULO_DEVOLUCAO", 1);
  Define("CODIGO_BAIXA_DEVOLUCAO", Value());
  EXPECT_FALSE(Grava());
  EXPECT_EQ(messages.Texts(), std::vector<QString>{"Se utiliza Abatimento de Título na Devolução, "
                                                   "é necessário informar o Tipo de Baixa!"});
  EXPECT_NE(editor->Focado(), "DBEdit23");
  EXPECT_EQ(editor->PaginaAtual("PageControl1"), "TabSheet2");
}

// A refused save leaves the values that earlier steps wrote into the row.
TEST_F(Refusals, ValuesWrittenBeforeTheRefusalStayInTheRow) {
  Abre(1);
  Define("CODIGO_SITUACAO", "02");
  Define("CODIGO_DESPESA_DESCARGA", "002");
  Define("SEQUENCIAL_TIPO_DESPESA_DESCAR", 1);
  EXPECT_FALSE(Grava());
  EXPECT_EQ(Coluna("SITUACAO_CLIENTE_AUTO_BLOQUEIO").AsString(), "2");
  EXPECT_TRUE(Coluna("SEQUENCIAL_TIPO_DESPESA_DESCAR").IsNull());
}

}  // namespace
