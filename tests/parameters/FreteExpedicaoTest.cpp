// The "Frete" and "Expedição" tabs through the real editor opened by the real browse screen on a
// copy of the demo database: the freight tab's rules and the particular exits of its look-ups;
// the expedition grid's dependent rows, value-changed rules, lists and computed texts; and the
// two dialogs its rows open (hanging-rail exceptions and workstations), checked in the database.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <vector>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoes.h"
#include "parameters/editor/tabs/Expedicao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

class FreteExpedicaoTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  // The rights the ERP gives the test's user.
  void Direitos(int noInsert, int noUpdate, int noDelete) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("I"), noInsert);
    p.Set(QStringLiteral("U"), noUpdate);
    p.Set(QStringLiteral("D"), noDelete);
    p.Set(QStringLiteral("USUARIO"), database.User());
    Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_INSERT = :I, NO_UPDATE = :U, "
                                "NO_DELETE = :D WHERE USUARIO = :USUARIO"),
                 p);
  }

  static erp::ui::PropertyGrid& Grade(Editor& e) {
    return *e.ControleAs<erp::ui::PropertyGrid>(QStringLiteral("cxDBVerticalGrid1"));
  }
  static QString Texto(Editor& e, const char* row) {
    return Grade(e).Model().DisplayText(QString::fromLatin1(row));
  }
  static bool Muda(Editor& e, const char* row, const char* text) {
    return Grade(e).Model().SetValueText(QString::fromLatin1(row), QString::fromUtf8(text));
  }
  static QString Col(Editor& e, const char* column) {
    return e.MainTable->FieldByName(QString::fromLatin1(column)).AsString();
  }
  static bool Bloqueada(Editor& e, const char* row) {
    return Grade(e).IsRowLocked(QString::fromLatin1(row));
  }
  static bool Visivel(Editor& e, const char* row) {
    return Grade(e).IsRowVisible(QString::fromLatin1(row));
  }
  static QToolButton* Botao(Editor& e, const char* row) {
    return Grade(e).ButtonOf(QString::fromLatin1(row));
  }

  // The dialog of the kind `T` opened by `open`, handed to `drive`.
  template <class T>
  static int NoDialogo(const std::function<void()>& open, const std::function<void(T&)>& drive) {
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      auto* dialogo = dynamic_cast<T*>(&d);
      ASSERT_NE(dialogo, nullptr) << d.objectName().toStdString();
      drive(*dialogo);
      dialogo->B_Sair->click();
    });
    open();
    return hook.Count();
  }
};

QStringList Valores(Query& q, const char* column) {
  QStringList out;
  for (q.First(); !q.Eof(); q.Next()) out << q.FieldByName(QString::fromLatin1(column)).AsString();
  return out;
}

// --- Freight tab ---------------------------------------------------------------------------------

// The CT-e group and the delivery-fee expense as the row is shown, and after their boxes are
// clicked; a delivery fee not calculated by sector empties its expense while the row is edited.
TEST_F(FreteExpedicaoTest, FreightRulesFollowTheRowShownAndTheirBoxes) {
  struct Caso {
    int cte;
    int taxaSetor;
  };
  for (const Caso c : {Caso{0, 0}, Caso{1, 1}}) {
    SCOPED_TRACE(c.cte);
    Grava(1, QStringLiteral("UTILIZA_CTE = %1, TAXA_ENTREGA_SETOR = %2, "
                            "DESPESA_TAXA_ENTREGA = 4")
                 .arg(c.cte)
                 .arg(c.taxaSetor));
    Altera(1, [&](Editor& e) {
      QWidget* grupo = e.Controle(QStringLiteral("DBEdit76"));
      auto* taxa = e.ControleAs<QLineEdit>(QStringLiteral("edtDespesaTaxaEntrega"));
      QWidget* botao = e.Controle(QStringLiteral("btnDespesaTaxaEntrega"));
      const auto aberta = [&](bool on) {
        EXPECT_EQ(taxa->isReadOnly(), !on);
        EXPECT_EQ(erp::ui::EditColourOf(taxa) == erp::ui::EditColour::Window, on);
        EXPECT_EQ(botao->isEnabled(), on);
      };
      EXPECT_EQ(grupo->isEnabled(), c.cte == 1);
      aberta(c.taxaSetor == 1);
      EXPECT_EQ(Col(e, "DESPESA_TAXA_ENTREGA"), c.taxaSetor == 1 ? QStringLiteral("4") : QString())
          << "an expense without its rule is emptied as the row is shown";
      e.ControleAs<QCheckBox>(QStringLiteral("DBCheckBox57"))->click();
      EXPECT_EQ(grupo->isEnabled(), c.cte == 0);
      Define(e, QStringLiteral("CODIGO_DESPESA_TAXA_ENTREGA"), Value(QStringLiteral("004")));
      Define(e, QStringLiteral("DESPESA_TAXA_ENTREGA"), Value(4));
      e.ControleAs<QCheckBox>(QStringLiteral("ckbCalcularTaxaEntregaSetor"))->click();
      aberta(c.taxaSetor == 0);
      for (const char* coluna : {"CODIGO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA",
                                 "DESCRICAO_DESPESA_TAXA_ENTREGA"}) {
        if (c.taxaSetor == 1) {
          EXPECT_TRUE(Col(e, coluna).isEmpty()) << coluna;
        }
      }
      if (c.taxaSetor == 0) {
        EXPECT_EQ(Col(e, "DESPESA_TAXA_ENTREGA"), QStringLiteral("4"));
      }
    });
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// Once the fee is calculated by sector its expense is typed and checked as any credit expense.
TEST_F(FreteExpedicaoTest, DeliveryFeeExpenseIsCheckedOnceOpen) {
  Grava(1, QStringLiteral("TAXA_ENTREGA_SETOR = 0"));
  Altera(1, [&](Editor& e) {
    OlhaPara(e, QStringLiteral("edtDespesaTaxaEntrega"));
    e.ControleAs<QCheckBox>(QStringLiteral("ckbCalcularTaxaEntregaSetor"))->click();
    EXPECT_FALSE(DigitaESai(e, "edtDespesaTaxaEntrega", "002"));
    EXPECT_TRUE(DigitaESai(e, "edtDespesaTaxaEntrega", "004"));
    EXPECT_EQ(Col(e, "DESCRICAO_DESPESA_TAXA_ENTREGA"), QStringLiteral("Taxa de entrega"));
    EXPECT_EQ(Col(e, "DESPESA_TAXA_ENTREGA"), QStringLiteral("4"));
    for (QLabel* l : e.findChildren<QLabel*>()) {
      auto* b = erp::ui::FieldBinding::Of(l);
      if (b && b->FieldName() == QLatin1String("DESCRICAO_DESPESA_TAXA_ENTREGA")) {
        EXPECT_EQ(l->text(), QStringLiteral("Taxa de entrega")) << "the description shown";
      }
    }
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(Gravado(1, QStringLiteral("DESPESA_TAXA_ENTREGA")), QStringLiteral("4"));
  EXPECT_EQ(Gravado(1, QStringLiteral("TAXA_ENTREGA_SETOR")), QStringLiteral("1"));
}

// F3 in the read-only delivery-fee expense opens no search; in the expense it may be chosen, it
// does; in the CT-e series it never does.
TEST_F(FreteExpedicaoTest, F3InTheClosedDeliveryFeeExpenseOpensNothing) {
  for (int taxaSetor : {0, 1}) {
    Grava(1, QStringLiteral("TAXA_ENTREGA_SETOR = %1").arg(taxaSetor));
    Altera(1, [&](Editor& e) {
      auto* taxa = e.ControleAs<QLineEdit>(QStringLiteral("edtDespesaTaxaEntrega"));
      OlhaPara(e, QStringLiteral("edtDespesaTaxaEntrega"));
      erp::ui::ModalHookScope hook([](QDialog& d) { d.reject(); });
      QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
      QApplication::sendEvent(taxa, &f3);
      EXPECT_EQ(hook.Count(), taxaSetor) << taxaSetor;
      // The CT-e freight series is a plain edit: F3 there opens nothing.
      auto* serie = e.ControleAs<QLineEdit>(QStringLiteral("DBEdit84"));
      QApplication::sendEvent(serie, &f3);
      EXPECT_EQ(hook.Count(), taxaSetor);
    });
  }
}

// With the unified chart of accounts the three commitment captions name accounts; the inner page
// control starts on "Entradas - CTRC" whatever page was in front.
TEST_F(FreteExpedicaoTest, CommitmentCaptionsFollowTheChartOfAccounts) {
  for (int unificado : {0, 1}) {
    module.Exec(
        QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = %1").arg(unificado));
    Altera(1, [&](Editor& e) {
      const QString prefixo =
          unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
      EXPECT_EQ(e.ControleAs<QLabel>(QStringLiteral("Label35"))->text(), prefixo);
      EXPECT_EQ(e.ControleAs<QLabel>(QStringLiteral("Label65"))->text(),
                prefixo + QStringLiteral(" Dentro do Estado"));
      EXPECT_EQ(e.ControleAs<QLabel>(QStringLiteral("Label66"))->text(),
                prefixo + QStringLiteral(" Fora do Estado"));
      EXPECT_EQ(Pagina(e, QStringLiteral("PageControl2")), QStringLiteral("tabEntradasCtrc"));
      e.ControleAs<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(3);
    });
  }
}

// The freight look-ups with exits of their own: the company-local default text, the credit-only
// expense types, the logistics auto-text, an inactive supplier, an issuer or instruction not
// found (a warning that lets the user leave).
TEST_F(FreteExpedicaoTest, FreightLookupExitsCheckWhatIsTyped) {
  // Supplier 3 belongs to an entity that is inactive.
  module.Exec(QStringLiteral("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2"));
  const QString inativo = QStringLiteral(
      "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de "
      "Entidades! ");
  const QString credito =
      QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");
  struct Caso {
    const char* edit;
    const char* texto;
    bool sai;
    MessageKind tipo;
    QString mensagem;  // empty: no message
    std::vector<std::pair<const char*, const char*>> colunas;
  };
  const Caso casos[] = {
      {"DBEdit35",
       "",
       true,
       MessageKind::Warning,
       {},
       {{"EMPRESA_LOCAL", "A Empresa Local será a mesma do título"}}},
      {"DBEdit35",
       "2",
       true,
       MessageKind::Warning,
       {},
       {{"EMPRESA_LOCAL", "Frigorífico Serra Azul Ltda. - Filial Uberlândia"}}},
      {"edtDespesaDescarga",
       "002",
       false,
       MessageKind::Warning,
       credito,
       {{"DESCRICAO_DESPESA_DESCARGA", ""}, {"SEQUENCIAL_TIPO_DESPESA_DESCAR", ""}}},
      {"edtDespesaDescarga",
       "999",
       false,
       MessageKind::Warning,
       QStringLiteral("Tipo Despesa inválido ou não cadastrado."),
       {{"DESCRICAO_DESPESA_DESCARGA", ""}}},
      {"edtDespesaDescarga",
       "001",
       true,
       MessageKind::Warning,
       {},
       {{"DESCRICAO_DESPESA_DESCARGA", "Frete"}, {"SEQUENCIAL_TIPO_DESPESA_DESCAR", "1"}}},
      {"edtAutoTextoEmail",
       "7",
       false,
       MessageKind::Warning,
       QStringLiteral("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de "
                      "Vendas não é do Tipo Logística."),
       {{"DESC_AUTO_TEXTO_EMAIL", ""}}},
      {"edtAutoTextoEmail",
       "2",
       true,
       MessageKind::Warning,
       {},
       {{"DESC_AUTO_TEXTO_EMAIL", "Aviso de expedição"}}},
      {"DBEdit32",
       "3",
       false,
       MessageKind::Error,
       inativo,
       {{"FORNECEDOR_FRETE", "3"},
        {"DESC_FORNECEDOR_FRETE", "Expresso Frio Sul Transportes Ltda."}}},
      {"edtEmitente",
       "9999",
       true,
       MessageKind::Warning,
       QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!"),
       {{"RAZAO_EMITENTE", ""}}},
      {"edtInstCobranca",
       "99",
       true,
       MessageKind::Warning,
       QStringLiteral("Instrução de Cobrança inválida ou não cadastrada."),
       {{"DESC_INSTRUCAO_COBRANCA", ""}}},
  };
  // Each in an editor of its own, as a user who opens the company, types the code and leaves.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
    Altera(1, [&](Editor& e) {
      messages.Clear();
      OlhaPara(e, QString::fromLatin1(c.edit));
      EXPECT_EQ(DigitaESai(e, c.edit, c.texto), c.sai);
      if (c.mensagem.isEmpty()) {
        EXPECT_TRUE(messages.Shown().empty()) << messages.Texts().front().toStdString();
      } else {
        EXPECT_EQ(messages.Texts(c.tipo), std::vector<QString>{c.mensagem});
      }
      for (const auto& [coluna, valor] : c.colunas) {
        EXPECT_EQ(Col(e, coluna), QString::fromUtf8(valor)) << coluna;
      }
    });
  }
}

// A refused code clears what the field filled; going back to the code accepted before in the same
// editor fills it again, rather than taking it as already checked.
TEST_F(FreteExpedicaoTest, ACodeAcceptedAgainAfterARefusalIsDescribedAgain) {
  Altera(1, [&](Editor& e) {
    OlhaPara(e, QStringLiteral("edtDespesaDescarga"));
    const struct {
      const char* texto;
      bool sai;
      const char* descricao;
    } passos[] = {{"001", true, "Frete"}, {"002", false, ""}, {"001", true, "Frete"}};
    for (const auto& p : passos) {
      SCOPED_TRACE(p.texto);
      messages.Clear();
      EXPECT_EQ(DigitaESai(e, "edtDespesaDescarga", p.texto), p.sai);
      EXPECT_EQ(Col(e, "DESCRICAO_DESPESA_DESCARGA"), QString::fromUtf8(p.descricao));
    }
    EXPECT_EQ(Col(e, "SEQUENCIAL_TIPO_DESPESA_DESCAR"), QStringLiteral("1"));
  });
}

// --- Expedition tab: rows that follow the row shown -------------------------------------------

// Each dependent row is locked while its switch is off and open while it is on, as the row is
// shown; the traceability row belongs to "Balança"; the row buttons follow their switches.
TEST_F(FreteExpedicaoTest, ExpeditionRowsFollowTheRowShown) {
  struct Caso {
    const char* linha;
    std::vector<const char*> abertas;  // rows open (unlocked) with the switches on
    std::vector<const char*> botoes;   // rows whose button is enabled with the switches on
  };
  const QString ligadas = QStringLiteral(
      "TRAVA_DATA_VALIDADE_EXPEDICAO = 1, UTILIZA_REMESSA_ARMAZENAGEM = 1, "
      "UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = 1, UTILIZA_ETIQUETA_VEICULO = 1, "
      "TIPO_TAMANHO_CARRINHO = 1, TIPO_TAMANHO_ETIQUETA_LOTE = 1, "
      "CONFIRMA_PESO_EXPEDICAO_TENDAL = 1, PERMISSAO_ESTACAO_EXPEDICAO = 1, TIPO_EXPEDICAO = 'B'");
  const QString desligadas = QStringLiteral(
      "TRAVA_DATA_VALIDADE_EXPEDICAO = 0, UTILIZA_REMESSA_ARMAZENAGEM = 0, "
      "UTILIZA_AREA_SEPARACAO = 0, UTILIZA_ETIQUETA_VEICULO = 0, TIPO_TAMANHO_CARRINHO = 0, "
      "TIPO_TAMANHO_ETIQUETA_LOTE = 0, CONFIRMA_PESO_EXPEDICAO_TENDAL = 0, "
      "PERMISSAO_ESTACAO_EXPEDICAO = 0, TIPO_EXPEDICAO = 'L'");
  const char* const dependentes[] = {"cxDBVerticalGrid1LIMITE_DIAS_ENTREGA",
                                     "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM",
                                     "VG_TIPO_MOV_DEV_ARMAZEM",
                                     "VG_ID_CAMARA_SEPARACAO",
                                     "VG_ID_LAYOUT_ETQ_CAMINHAO",
                                     "VG_QUANTIDADE_ITENS_CARRINHO",
                                     "VG_QUANTIDADE_ITENS_ETQ_LOTE"};
  const char* const botoes[] = {"VG_EXCECOES", "VG_ESTACOES_TRABALHO_CAIXARIA",
                                "VG_ESTACOES_TRABALHO_CARNE_OSSO"};
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    Grava(1, on ? ligadas : desligadas);
    Altera(1, [&](Editor& e) {
      for (const char* linha : dependentes) EXPECT_EQ(Bloqueada(e, linha), !on) << linha;
      for (const char* linha : botoes) EXPECT_EQ(Botao(e, linha)->isEnabled(), on) << linha;
      EXPECT_EQ(Visivel(e, "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"), on);
      // Shown whatever the traceability switch holds.
      EXPECT_TRUE(Visivel(e, "cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO"));
      // Switching them by code moves the locks and buttons with them.
      for (const char* coluna : {"TRAVA_DATA_VALIDADE_EXPEDICAO", "UTILIZA_REMESSA_ARMAZENAGEM",
                                 "UTILIZA_AREA_SEPARACAO", "UTILIZA_ETIQUETA_VEICULO",
                                 "TIPO_TAMANHO_CARRINHO", "TIPO_TAMANHO_ETIQUETA_LOTE",
                                 "CONFIRMA_PESO_EXPEDICAO_TENDAL", "PERMISSAO_ESTACAO_EXPEDICAO"}) {
        Define(e, QString::fromLatin1(coluna), Value(on ? 0 : 1));
      }
      for (const char* linha : dependentes) EXPECT_EQ(Bloqueada(e, linha), on) << linha;
      for (const char* linha : botoes) EXPECT_EQ(Botao(e, linha)->isEnabled(), !on) << linha;
    });
  }
}

// A change of a grid row by the user: what it stores in other columns, which rows it locks or
// hides; a column set by a rule does not run that column's own rule.
TEST_F(FreteExpedicaoTest, ExpeditionValueChangedRules) {
  struct Caso {
    const char* linha;
    const char* valor;
    std::vector<std::pair<const char*, const char*>> colunas;  // afterwards
    std::vector<std::pair<const char*, bool>> bloqueadas;      // row locked?
    std::vector<std::pair<const char*, bool>> visiveis;        // row visible?
  };
  const Caso casos[] = {
      // "Leitor" switches traceability off and hides it; sex validation stays as it was.
      {"cxDBVerticalGrid1TIPO_EXPEDICAO",
       "Leitor",
       {{"TIPO_EXPEDICAO", "L"},
        {"UTILIZA_ETIQUETA_RAST", "0"},
        {"VALIDAR_SEXO_PRODUTO_EXPEDICAO", "1"}},
       {},
       {{"cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", false},
        {"cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO", true}}},
      {"cxDBVerticalGrid1TIPO_EXPEDICAO",
       "Balança",
       {{"TIPO_EXPEDICAO", "B"}, {"UTILIZA_ETIQUETA_RAST", "0"}},
       {},
       {{"cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", true}}},
      {"cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST",
       "Sim",
       {{"UTILIZA_ETIQUETA_RAST", "1"}, {"VALIDAR_SEXO_PRODUTO_EXPEDICAO", "1"}},
       {},
       {{"cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO", true}}},
      {"cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST",
       "Não",
       {{"VALIDAR_SEXO_PRODUTO_EXPEDICAO", "0"}},
       {},
       {{"cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO", false}}},
      {"cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST",
       "Sim",
       {{"UTILIZA_ETIQUETA_RAST", "1"}, {"VALIDAR_SEXO_PRODUTO_EXPEDICAO", "0"}},
       {},
       {{"cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO", true}}},
      {"cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO",
       "Líder",
       {{"IMPRESSAO_ETIQUETA_AUTOMATICO", "0"}},
       {},
       {}},
      {"cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO",
       "Toledo",
       {{"IMPRESSAO_ETIQUETA_AUTOMATICO", "1"}},
       {},
       {}},
      // With "Toledo" chosen, a change of the closing prints automatically again.
      {"cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO",
       "Não",
       {{"IMPRESSAO_ETIQUETA_AUTOMATICO", "0"}},
       {},
       {}},
      {"cxDBVerticalGrid1FECHAMENTO_EXPEDICAO",
       "Faturamento",
       {{"FECHAMENTO_EXPEDICAO", "F"}, {"IMPRESSAO_ETIQUETA_AUTOMATICO", "1"}},
       {},
       {}},
      // The exchange folder goes, the return movement type stays; on again, both open, empty
      // folder.
      {"VG_UTILIZA_REMESSA_ARMAZENAGEM",
       "Não",
       {{"DIRETORIO_ARQUIVO_ARMAZENAGEM", ""}, {"TIPO_MOV_DEV_ARMAZEM", "3"}},
       {{"VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", true}, {"VG_TIPO_MOV_DEV_ARMAZEM", true}},
       {}},
      {"VG_UTILIZA_REMESSA_ARMAZENAGEM",
       "Sim",
       {{"DIRETORIO_ARQUIVO_ARMAZENAGEM", ""}, {"TIPO_MOV_DEV_ARMAZEM", "3"}},
       {{"VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", false}, {"VG_TIPO_MOV_DEV_ARMAZEM", false}},
       {}},
      {"VG_UTILIZA_AREA_SEPARACAO",
       "Não",
       {{"ID_CAMARA_SEPARACAO", ""}},
       {{"VG_ID_CAMARA_SEPARACAO", true}},
       {}},
      {"VG_UTILIZA_AREA_SEPARACAO", "Sim", {}, {{"VG_ID_CAMARA_SEPARACAO", false}}, {}},
      {"VG_TIPO_TAMANHO_ETIQUETA_LOTE",
       "Único",
       {{"QUANTIDADE_ITENS_ETQ_LOTE", ""}},
       {{"VG_QUANTIDADE_ITENS_ETQ_LOTE", true}},
       {}},
      {"VG_TIPO_TAMANHO_ETIQUETA_LOTE",
       "A Cada",
       {{"TIPO_TAMANHO_ETIQUETA_LOTE", "1"}},
       {{"VG_QUANTIDADE_ITENS_ETQ_LOTE", false}},
       {}},
      {"VG_TIPO_TAMANHO_CARRINHO",
       "Único",
       {{"QUANTIDADE_ITENS_CARRINHO", ""}},
       {{"VG_QUANTIDADE_ITENS_CARRINHO", true}},
       {}},
      {"VG_UTILIZA_ETIQUETA_VEICULO",
       "Não",
       {{"ID_LAYOUT_ETQ_CAMINHAO", ""}},
       {{"VG_ID_LAYOUT_ETQ_CAMINHAO", true}},
       {}},
      {"cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO",
       "Não",
       {{"LIMITE_DIAS_ENTREGA", "5"}},
       {{"cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", true}},
       {}},
  };
  Grava(1,
        QStringLiteral(
            "TIPO_EXPEDICAO = 'B', UTILIZA_ETIQUETA_RAST = 1, VALIDAR_SEXO_PRODUTO_EXPEDICAO = 1, "
            "TIPO_BALANCA_EXPEDICAO = 'T', FECHAMENTO_EXPEDICAO = 'E', "
            "UTILIZA_REMESSA_ARMAZENAGEM = 1, DIRETORIO_ARQUIVO_ARMAZENAGEM = '/troca', "
            "TIPO_MOV_DEV_ARMAZEM = 3, UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = 2, "
            "TIPO_TAMANHO_ETIQUETA_LOTE = 1, QUANTIDADE_ITENS_ETQ_LOTE = 12, "
            "TIPO_TAMANHO_CARRINHO = 1, QUANTIDADE_ITENS_CARRINHO = 8, "
            "UTILIZA_ETIQUETA_VEICULO = 1, ID_LAYOUT_ETQ_CAMINHAO = 4, "
            "TRAVA_DATA_VALIDADE_EXPEDICAO = 1, LIMITE_DIAS_ENTREGA = 5"));
  Altera(1, [&](Editor& e) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.linha) + " := " + c.valor);
      ASSERT_TRUE(Muda(e, c.linha, c.valor));
      for (const auto& [coluna, valor] : c.colunas) {
        EXPECT_EQ(Col(e, coluna), QString::fromUtf8(valor)) << coluna;
      }
      for (const auto& [linha, bloqueada] : c.bloqueadas) {
        EXPECT_EQ(Bloqueada(e, linha), bloqueada) << linha;
      }
      for (const auto& [linha, visivel] : c.visiveis) {
        EXPECT_EQ(Visivel(e, linha), visivel) << linha;
      }
    }
  });
  EXPECT_TRUE(messages.Shown().empty());
}

// The drop-down rows list what their lists hold (active layouts, the new kind only where asked;
// active cold rooms; inbound movement types; logistics auto-texts) and show the stored code's
// description.
TEST_F(FreteExpedicaoTest, ExpeditionListRowsShowTheirLists) {
  Grava(1, QStringLiteral(
               "LAYOUT_ETQ_CLIENTE_EXPEDICAO = 3, ID_LAYOUT_ETQ_CAMINHAO = 4, "
               "UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = 2, TIPO_MOV_ARMAZENAGEM = 5"));
  Altera(1, [&](Editor& e) {
    const auto lista = [&](const char* linha) {
      const auto* row = Grade(e).Model().Row(QString::fromLatin1(linha));
      return row ? Grade(e).Model().ListOf(*row).second : QStringList();
    };
    const QStringList todos = {QStringLiteral("Etiqueta de caixa padrão"),
                               QStringLiteral("Etiqueta de testeira"),
                               QStringLiteral("Etiqueta de tendal"),
                               QStringLiteral("Etiqueta de caminhão"),
                               QStringLiteral("Etiqueta de carrinho"),
                               QStringLiteral("Etiqueta de cliente carne com osso"),
                               QStringLiteral("Etiqueta de lote de recepção")};
    EXPECT_EQ(lista("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"), todos);
    EXPECT_EQ(lista("VG_LAYOUT_ETIQUETA_CLIENTE"), todos);
    const QStringList novos = {
        QStringLiteral("Etiqueta de caixa padrão"), QStringLiteral("Etiqueta de testeira"),
        QStringLiteral("Etiqueta de caminhão"), QStringLiteral("Etiqueta de carrinho"),
        QStringLiteral("Etiqueta de lote de recepção")};
    for (const char* linha :
         {"VG_ID_LAYOUT_ETQ_CARRINHO", "VG_ID_LAYOUT_ETQ_CLIENTE", "VG_ID_LAYOUT_ETQ_CAMINHAO"}) {
      EXPECT_EQ(lista(linha), novos) << linha;
    }
    EXPECT_EQ(lista("VG_ID_CAMARA_SEPARACAO"),
              (QStringList{QStringLiteral("Câmara fria 01 - Resfriados"),
                           QStringLiteral("Câmara fria 02 - Congelados"),
                           QStringLiteral("Túnel de congelamento")}));
    const QStringList entradas = {QStringLiteral("Devolução de armazém"),
                                  QStringLiteral("Entrada para armazenagem"),
                                  QStringLiteral("Estorno de cancelamento de nota")};
    EXPECT_EQ(lista("VG_TIPO_MOV_ARMAZENAGEM"), entradas);
    EXPECT_EQ(lista("VG_TIPO_MOV_DEV_ARMAZEM"), entradas);
    const QStringList textos = {QStringLiteral("Aviso de expedição"),
                                QStringLiteral("Faturamento por e-mail")};
    EXPECT_EQ(lista("VG_ID_AUTO_TEXTO_TARA_LOGISTICA"), textos);
    EXPECT_EQ(lista("VG_ID_AUTO_TEXTO_EXPED_LOGISTICA"), textos);

    EXPECT_EQ(Texto(e, "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"),
              QStringLiteral("Etiqueta de tendal"));
    EXPECT_EQ(Texto(e, "VG_ID_LAYOUT_ETQ_CAMINHAO"), QStringLiteral("Etiqueta de caminhão"));
    EXPECT_EQ(Texto(e, "VG_ID_CAMARA_SEPARACAO"), QStringLiteral("Câmara fria 02 - Congelados"));
    EXPECT_EQ(Texto(e, "VG_TIPO_MOV_ARMAZENAGEM"),
              QStringLiteral("Estorno de cancelamento de nota"));
    // The drop-down shows the description and the code, in that order; a pick stores the code.
    OlhaPara(e, QStringLiteral("cxDBVerticalGrid1"));
    const QString camara = QStringLiteral("VG_ID_CAMARA_SEPARACAO");
    Grade(e).FocusRow(camara);
    auto* combo = qobject_cast<QComboBox*>(Grade(e).indexWidget(Grade(e).Model().IndexOf(camara)));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->model()->columnCount(), 2);
    EXPECT_EQ(combo->model()->headerData(0, Qt::Horizontal).toString(),
              QStringLiteral("Descrição"));
    EXPECT_EQ(combo->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Câmara fria 02 - Congelados"));
    EXPECT_EQ(combo->model()->index(2, 1).data().toString(), QStringLiteral("3"));
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(Col(e, "ID_CAMARA_SEPARACAO"), QStringLiteral("3"));
    for (const char* l : {"Q_LayoutEtiqueta", "Q_LayoutEtiquetaClienteOsso", "Q_Layout",
                          "Q_AutoTexto", "Q_TipoMovimentacao", "Q_Camaras"}) {
      ASSERT_NE(e.Consulta(QString::fromLatin1(l)), nullptr) << l;
      EXPECT_TRUE(e.Consulta(QString::fromLatin1(l))->Active()) << l;
    }
  });
}

// The exceptions text and the workstation texts of the row shown: each company its own, an empty
// text for a company without any, aliases in alphabetical order.
TEST_F(FreteExpedicaoTest, ButtonRowsShowTheTextsOfTheRowsCompany) {
  module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO (ID_PARAMETRO_ESTACAO_EXPEDICAO, "
      "ID_PARAMETRO_BALANCA, CODIGO_EMPRESA, PERMITE_CARNE_COM_OSSO, PERMITE_CAIXARIA) "
      "VALUES (50, 1, 1, 0, 1)"));
  module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL, "
      "CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (50, 1, 4)"));
  Altera(1, [&](Editor& e) {
    QStringList excecoes = Texto(e, "VG_EXCECOES").split(QLatin1Char(';'));
    excecoes.sort();  // the entries' order carries no meaning
    EXPECT_EQ(excecoes, (QStringList{QStringLiteral("000201-Dianteiro bovino com osso kg"),
                                     QStringLiteral("000202-Traseiro bovino com osso kg")}));
    EXPECT_EQ(Texto(e, "VG_ESTACOES_TRABALHO_CAIXARIA"),
              QStringLiteral("Balança doca 1;Balança doca 2"));
    EXPECT_EQ(Texto(e, "VG_ESTACOES_TRABALHO_CARNE_OSSO"), QStringLiteral("Balança doca 1"));
  });
  Altera(3, [&](Editor& e) {
    EXPECT_EQ(Texto(e, "VG_EXCECOES"), QString());
    EXPECT_EQ(Texto(e, "VG_ESTACOES_TRABALHO_CAIXARIA"), QString());
    EXPECT_EQ(Texto(e, "VG_ESTACOES_TRABALHO_CARNE_OSSO"), QString());
  });
}

// Novo stores the row and sets the dependent rows again from the new row's values: a label reader
// without traceability, every dependent row locked, the exceptions of no company.
TEST_F(FreteExpedicaoTest, NovoSetsTheGridAgainForTheNewRow) {
  Grava(1, QStringLiteral("TIPO_EXPEDICAO = 'B', TRAVA_DATA_VALIDADE_EXPEDICAO = 1, "
                          "UTILIZA_ETIQUETA_VEICULO = 1, CONFIRMA_PESO_EXPEDICAO_TENDAL = 1"));
  Altera(1, [&](Editor& e) {
    ASSERT_FALSE(Bloqueada(e, "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA"));
    ASSERT_TRUE(Visivel(e, "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"));
    ASSERT_FALSE(Texto(e, "VG_EXCECOES").isEmpty());
    e.B_Novo->click();
    ASSERT_EQ(e.MainTable->State(), erp::db::DataSetState::Insert);
    EXPECT_EQ(Col(e, "TIPO_EXPEDICAO"), QStringLiteral("L"));
    EXPECT_FALSE(Visivel(e, "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"));
    for (const char* linha : {"cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", "VG_ID_LAYOUT_ETQ_CAMINHAO",
                              "VG_ID_CAMARA_SEPARACAO", "VG_QUANTIDADE_ITENS_CARRINHO"}) {
      EXPECT_TRUE(Bloqueada(e, linha)) << linha;
    }
    EXPECT_FALSE(Botao(e, "VG_EXCECOES")->isEnabled());
  });
  EXPECT_TRUE(messages.Texts(MessageKind::Warning).empty());
}

// "Retrair Ítens" collapses every category, "Expandir Ítens" and showing the tab expand them all.
TEST_F(FreteExpedicaoTest, ExpandAndCollapseTheWholeGrid) {
  Altera(1, [&](Editor& e) {
    auto& g = Grade(e);
    const auto aberta = [&](const char* linha) {
      return g.isExpanded(g.Model().IndexOf(QString::fromLatin1(linha), 0));
    };
    EXPECT_FALSE(aberta("VG_ArmazenagemTerceiros")) << "starts collapsed";
    e.ControleAs<QAbstractButton>(QStringLiteral("b_Expandir"))->click();
    EXPECT_TRUE(aberta("VG_ArmazenagemTerceiros"));
    EXPECT_TRUE(aberta("ControleLogisticaEmailCapacidExcedida"));
    e.ControleAs<QAbstractButton>(QStringLiteral("b_Retrair"))->click();
    EXPECT_FALSE(aberta("cxDBVerticalGrid1TipoExpedicao"));
    EXPECT_FALSE(aberta("VG_ExpedicaoTendal"));
    e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheetExp")));
    EXPECT_TRUE(aberta("cxDBVerticalGrid1TipoExpedicao"));
    EXPECT_TRUE(aberta("VG_ControleBalancao"));
  });
}

// A value still being typed in a grid cell is stored by Grava, as the value being typed in an
// edit is; one that is not a number is refused with a message, and nothing is stored.
TEST_F(FreteExpedicaoTest, GravaStoresTheValueBeingTypedInTheGrid) {
  const QString linha = QStringLiteral("cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO");
  for (const char* digitado : {"abc", "55"}) {
    SCOPED_TRACE(digitado);
    messages.Clear();
    const bool valido = QString::fromLatin1(digitado) == QLatin1String("55");
    Altera(1, [&](Editor& e) {
      OlhaPara(e, QStringLiteral("cxDBVerticalGrid1"));
      Grade(e).FocusRow(linha);
      auto* edit = qobject_cast<QLineEdit*>(Grade(e).indexWidget(Grade(e).Model().IndexOf(linha)));
      ASSERT_NE(edit, nullptr);
      edit->setText(QString::fromLatin1(digitado));
      e.B_Grava->click();
      EXPECT_EQ(e.isVisible(), !valido);
      EXPECT_EQ(messages.Shown().size(), valido ? 0u : 1u);
    });
    EXPECT_EQ(Gravado(1, QStringLiteral("PESO_MINIMO_EXPEDICAO")),
              valido ? QStringLiteral("55") : QStringLiteral("60"));
  }
}

// Types into an open grid cell key by key, as the user does.
void TypeKeys(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
  }
}

// The grid's editors as the user meets them: radio items written at a click, whole numbers with
// step buttons, typed numbers written while typed, the column minimums and the station button.
TEST_F(FreteExpedicaoTest, ExpeditionGridEditorsWriteAsTheyChange) {
  Altera(1, [&](Editor& e) {
    OlhaPara(e, QStringLiteral("cxDBVerticalGrid1"));
    erp::ui::PropertyGrid& g = Grade(e);
    const auto cell = [&](const QString& row) {
      g.FocusRow(row);
      return g.indexWidget(g.Model().IndexOf(row));
    };
    // "Tipo Balança": radio items; "Líder" stores "L" and its rule runs at once.
    QWidget* radio = cell(QStringLiteral("cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO"));
    ASSERT_NE(radio, nullptr);
    const auto itens = radio->findChildren<QRadioButton*>();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0]->text(), QStringLiteral("Líder"));
    itens[0]->click();
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("TIPO_BALANCA_EXPEDICAO")).AsString(),
              QStringLiteral("L"));
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("IMPRESSAO_ETIQUETA_AUTOMATICO")).AsString(),
              QStringLiteral("0"));

    // "Quantidade (Ítens)" under "A Cada": step buttons left and right.
    Muda(e, "VG_TIPO_TAMANHO_CARRINHO", "A Cada");
    auto* quantidade =
        qobject_cast<QLineEdit*>(cell(QStringLiteral("VG_QUANTIDADE_ITENS_CARRINHO")));
    ASSERT_NE(quantidade, nullptr);
    auto* mais = quantidade->findChild<QAction*>(QStringLiteral("stepUp"));
    ASSERT_NE(mais, nullptr);
    const int antes =
        e.MainTable->FieldByName(QStringLiteral("QUANTIDADE_ITENS_CARRINHO")).AsInteger();
    mais->trigger();
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("QUANTIDADE_ITENS_CARRINHO")).AsInteger(),
              antes + 1);

    // A typed percentage is in the column while the cell is still open.
    auto* peso =
        qobject_cast<QLineEdit*>(cell(QStringLiteral("cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO")));
    ASSERT_NE(peso, nullptr);
    TypeKeys(peso, QStringLiteral("55"));
    EXPECT_TRUE(g.IsEditing());
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PESO_MINIMO_EXPEDICAO")).AsFloat(), 55.0);

    EXPECT_EQ(g.CaptionMinimum(), 460);
    EXPECT_GE(g.columnWidth(erp::ui::PropertyGridModel::CaptionColumn), 460);
    EXPECT_GE(g.columnWidth(erp::ui::PropertyGridModel::ValueColumn), 60);
    ASSERT_NE(g.ButtonOf(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA")), nullptr);
    EXPECT_EQ(g.ButtonOf(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA"))->text(),
              QStringLiteral("Incluir Estações de Trabalho"));
    EXPECT_TRUE(g.IsButtonShown(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA")));
  });
}

// The separation area without its cold room is refused on Grava with its message, on the tab.
TEST_F(FreteExpedicaoTest, SeparationAreaNeedsItsColdRoom) {
  Grava(1, QStringLiteral("UTILIZA_AREA_SEPARACAO = 1, ID_CAMARA_SEPARACAO = NULL"));
  Altera(1, [&](Editor& e) {
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheetExp"));
    Define(e, QStringLiteral("ID_CAMARA_SEPARACAO"), Value(1));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>{QStringLiteral("Ao marcar o parâmetro \"Utiliza Área de "
                                                "Separação\" é obrigatório informar o campo "
                                                "\"Câmara\".")});
  EXPECT_EQ(Gravado(1, QStringLiteral("ID_CAMARA_SEPARACAO")), QStringLiteral("1"));
}

// --- The hanging-rail exceptions dialog --------------------------------------------------------

// Opened from "Exceções": the company's exceptions; adding offers the bone-in products not yet
// exempt for the company and writes the pick at once; a cancelled search leaves nothing; removing
// asks nothing and writes at once; the editor's text follows, empty after the last one; the rows
// stay when the editor is left unsaved.
TEST_F(FreteExpedicaoTest, ExceptionsDialogWritesEachChangeAtOnce) {
  const QString contaSql = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL WHERE CODIGO_EMPRESA = %1");
  Grava(1, QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL = 1"));
  Altera(1, [&](Editor& e) {
    const int mostrados = NoDialogo<TF_ParametrosVendaDetalheExcecoes>(
        [&] { Botao(e, "VG_EXCECOES")->click(); },
        [&](TF_ParametrosVendaDetalheExcecoes& d) {
          EXPECT_EQ(d.windowTitle(),
                    QStringLiteral("Confirmação de Peso na Expedição de Tendal - Exceções"));
          EXPECT_FALSE(d.B_Grava->isVisible());
          EXPECT_FALSE(d.B_Novo->isVisible());
          Query& q = d.Q_ParametrosProdutoExpedicao;
          EXPECT_EQ(Valores(q, "CODIGO_PRODUTO"), QStringList{QStringLiteral("000201")});
          // Cancelled: no row.
          EscolheNaPesquisa([&] { d.btnAdicionarProduto->click(); }, QStringLiteral("Código"), {});
          EXPECT_EQ(Conta(contaSql.arg(1)), 1);
          EXPECT_EQ(q.RecordCount(), 1);
          const QStringList oferecidos =
              EscolheNaPesquisa([&] { d.btnAdicionarProduto->click(); }, QStringLiteral("Código"),
                                Value(QStringLiteral("000202")));
          EXPECT_EQ(oferecidos, QStringList{QStringLiteral("000202")});
          EXPECT_EQ(Conta(contaSql.arg(1)), 2);
          EXPECT_EQ(
              Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL "
                                   "WHERE CODIGO_EMPRESA = 1 AND SEQUENCIAL_PRODUTO = 4 AND "
                                   "ID_PARAMETRO_EXPEDICAO_TENDAL >= 1000")),
              1);
          EXPECT_EQ(Valores(q, "CODIGO_PRODUTO"),
                    (QStringList{QStringLiteral("000201"), QStringLiteral("000202")}));
          q.First();
          d.btnExcluirProduto->click();
          EXPECT_EQ(Conta(contaSql.arg(1)), 1);
          EXPECT_EQ(Valores(q, "CODIGO_PRODUTO"), QStringList{QStringLiteral("000202")});
        });
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(Texto(e, "VG_EXCECOES"), QStringLiteral("000202-Traseiro bovino com osso kg"));
    // The last one removed, and a removal on the empty list that does nothing.
    NoDialogo<TF_ParametrosVendaDetalheExcecoes>(
        [&] { Botao(e, "VG_EXCECOES")->click(); },
        [&](TF_ParametrosVendaDetalheExcecoes& d) {
          d.btnExcluirProduto->click();
          EXPECT_TRUE(d.Q_ParametrosProdutoExpedicao.IsEmpty());
          d.btnExcluirProduto->click();
        });
    EXPECT_EQ(Texto(e, "VG_EXCECOES"), QString());
  });
  EXPECT_EQ(Conta(contaSql.arg(1)), 0);
  EXPECT_TRUE(messages.Shown().empty()) << messages.Texts().front().toStdString();

  // A product exempt for one company may be exempt for another; the button is dead while the
  // confirmation is off.
  module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL (ID_PARAMETRO_EXPEDICAO_TENDAL, "
      "CODIGO_EMPRESA, SEQUENCIAL_PRODUTO) VALUES (60, 1, 3)"));
  Grava(3, QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL = 1"));
  Altera(3, [&](Editor& e) {
    NoDialogo<TF_ParametrosVendaDetalheExcecoes>(
        [&] { Botao(e, "VG_EXCECOES")->click(); },
        [&](TF_ParametrosVendaDetalheExcecoes& d) {
          EXPECT_TRUE(d.Q_ParametrosProdutoExpedicao.IsEmpty());
          EXPECT_EQ(EscolheNaPesquisa([&] { d.btnAdicionarProduto->click(); },
                                      QStringLiteral("Código"), Value(QStringLiteral("000201"))),
                    (QStringList{QStringLiteral("000201"), QStringLiteral("000202")}));
        });
    EXPECT_EQ(Texto(e, "VG_EXCECOES"), QStringLiteral("000201-Dianteiro bovino com osso kg"));
    Define(e, QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL"), Value(0));
    erp::ui::ModalHookScope nada([](QDialog& d) { ADD_FAILURE() << d.objectName().toStdString(); });
    Grade(e).PressButton(QStringLiteral("VG_EXCECOES"));
    for (erp::parameters::tabs::TabUnit* aba : e.Abas()) {
      if (auto* expedicao = dynamic_cast<erp::parameters::tabs::Expedicao*>(aba)) {
        expedicao->ExcecoesClick();
      }
    }
  });
  EXPECT_EQ(Conta(contaSql.arg(3)), 1);
}

// A user without the right to add or to remove: the dialog shows the list with that button off,
// and the write is refused if it is asked for anyway; nothing reaches the database.
TEST_F(FreteExpedicaoTest, ExceptionsDialogObeysTheUsersRights) {
  struct Caso {
    int noInsert, noUpdate, noDelete;
    bool adiciona, exclui;
  };
  const Caso casos[] = {{1, 0, 0, false, true}, {0, 0, 1, true, false}, {0, 1, 0, false, false}};
  Grava(1, QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL = 1"));
  const auto excecoes = [&] {
    return module
        .Scalar(QStringLiteral("SELECT COUNT(*) || '/' || MAX(ID_PARAMETRO_EXPEDICAO_TENDAL) "
                               "FROM VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL"))
        .AsString();
  };
  const QString antes = excecoes();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.noInsert * 100 + c.noUpdate * 10 + c.noDelete);
    Direitos(c.noInsert, c.noUpdate, c.noDelete);
    Altera(1, [&](Editor& e) {
      NoDialogo<TF_ParametrosVendaDetalheExcecoes>(
          [&] { Botao(e, "VG_EXCECOES")->click(); },
          [&](TF_ParametrosVendaDetalheExcecoes& d) {
            EXPECT_EQ(d.btnAdicionarProduto->isEnabled(), c.adiciona);
            EXPECT_EQ(d.btnExcluirProduto->isEnabled(), c.exclui);
            EXPECT_EQ(d.Q_ParametrosProdutoExpedicao.RecordCount(), 1);
            messages.Clear();
            if (!c.adiciona) {
              erp::ui::ModalHookScope semPesquisa(
                  [](QDialog& s) { ADD_FAILURE() << s.objectName().toStdString(); });
              EXPECT_THROW(d.btnAdicionarProdutoClick(), erp::db::SilentAbort);
            }
            if (!c.exclui) {
              EXPECT_THROW(d.btnExcluirProdutoClick(), erp::db::SilentAbort);
            }
            EXPECT_EQ(messages.Shown().size(), (c.adiciona ? 0u : 1u) + (c.exclui ? 0u : 1u));
          });
    });
  }
  EXPECT_EQ(excecoes(), antes);
}

// --- The workstations dialog -------------------------------------------------------------------

// Opened from a workstation row: the row is stored first and stays open for editing; the
// caption and the list follow the kind; the search offers the company's workstations not yet
// permitted for that kind (one permitted for the other kind included, a second row); removing
// asks nothing; the row's text follows.
TEST_F(FreteExpedicaoTest, WorkstationsDialogWritesEachChangeAtOnce) {
  const QString sql = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO WHERE CODIGO_EMPRESA = 1 AND "
      "ID_PARAMETRO_BALANCA = %1 AND PERMITE_CAIXARIA = %2 AND PERMITE_CARNE_COM_OSSO = %3");
  Grava(1, QStringLiteral("PERMISSAO_ESTACAO_EXPEDICAO = 1"));
  Altera(1, [&](Editor& e) {
    TelaParametros::Digita(e, QStringLiteral("DBEdit4"), QStringLiteral("9"));
    NoDialogo<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>(
        [&] { Botao(e, "VG_ESTACOES_TRABALHO_CAIXARIA")->click(); },
        [&](TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao& d) {
          EXPECT_EQ(Gravado(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("9"))
              << "the row is stored first";
          EXPECT_EQ(d.windowTitle(), QStringLiteral("Estações de Trabalho Permitidas - Caixaria"));
          EXPECT_FALSE(d.B_Grava->isVisible());
          Query& q = d.Q_ParametrosEstacao;
          EXPECT_EQ(Valores(q, "ESTACAO"), QStringList{QStringLiteral("EXPEDICAO02")});
          EXPECT_EQ(Valores(q, "NOME_ALIAS"), QStringList{QStringLiteral("Balança doca 2")});
          const QStringList oferecidos = EscolheNaPesquisa([&] { d.btnAdicionarProduto->click(); },
                                                           QStringLiteral("Nome Computador"),
                                                           Value(QStringLiteral("EXPEDICAO01")));
          EXPECT_EQ(oferecidos, QStringList{QStringLiteral("EXPEDICAO01")})
              << "not the other company's, not the one already permitted";
          EXPECT_EQ(Conta(sql.arg(1).arg(1).arg(0)), 1);
          EXPECT_EQ(Valores(q, "ESTACAO"),
                    (QStringList{QStringLiteral("EXPEDICAO01"), QStringLiteral("EXPEDICAO02")}));
        });
    EXPECT_EQ(e.MainTable->State(), erp::db::DataSetState::Edit);
    EXPECT_EQ(Texto(e, "VG_ESTACOES_TRABALHO_CAIXARIA"),
              QStringLiteral("Balança doca 1;Balança doca 2"));

    NoDialogo<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>(
        [&] { Botao(e, "VG_ESTACOES_TRABALHO_CARNE_OSSO")->click(); },
        [&](TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao& d) {
          EXPECT_EQ(d.windowTitle(),
                    QStringLiteral("Estações de Trabalho Permitidas - Carne com Osso"));
          Query& q = d.Q_ParametrosEstacao;
          EXPECT_EQ(Valores(q, "ESTACAO"), QStringList{QStringLiteral("EXPEDICAO01")});
          EXPECT_EQ(EscolheNaPesquisa([&] { d.btnAdicionarProduto->click(); },
                                      QStringLiteral("Nome Computador"),
                                      Value(QStringLiteral("EXPEDICAO02"))),
                    QStringList{QStringLiteral("EXPEDICAO02")});
          EXPECT_EQ(Conta(sql.arg(2).arg(0).arg(1)), 1);
          EXPECT_EQ(Conta(sql.arg(2).arg(1).arg(0)), 1) << "its boxed-goods row stays";
          ASSERT_TRUE(q.Locate(QStringLiteral("ESTACAO"), {Value(QStringLiteral("EXPEDICAO01"))}));
          d.btnExcluirProduto->click();
          EXPECT_EQ(Conta(sql.arg(1).arg(0).arg(1)), 0);
          EXPECT_EQ(Valores(q, "ESTACAO"), QStringList{QStringLiteral("EXPEDICAO02")});
        });
    EXPECT_EQ(Texto(e, "VG_ESTACOES_TRABALHO_CARNE_OSSO"), QStringLiteral("Balança doca 2"));
  });
  EXPECT_TRUE(messages.Shown().empty()) << messages.Texts().front().toStdString();
}

// A row that fails a save check shows that check's error and no dialog; nothing is stored.
TEST_F(FreteExpedicaoTest, WorkstationsDialogNeedsARowThatSaves) {
  Grava(1, QStringLiteral("PERMISSAO_ESTACAO_EXPEDICAO = 1"));
  const Value antes = Coluna(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
  Altera(1, [&](Editor& e) {
    TelaParametros::Digita(e, QStringLiteral("DBEdit4"), QStringLiteral("9"));
    Define(e, QStringLiteral("UTILIZA_AREA_SEPARACAO"), Value(1));
    Define(e, QStringLiteral("ID_CAMARA_SEPARACAO"), Value());
    erp::ui::ModalHookScope nada([](QDialog& d) { ADD_FAILURE() << d.objectName().toStdString(); });
    Botao(e, "VG_ESTACOES_TRABALHO_CAIXARIA")->click();
    EXPECT_EQ(nada.Count(), 0);
    EXPECT_TRUE(e.MainTable->IsEditing());
  });
  ASSERT_EQ(messages.Texts(MessageKind::Warning).size(), 1u);
  EXPECT_TRUE(
      messages.Texts(MessageKind::Warning)
          .front()
          .startsWith(QStringLiteral("Ao marcar o parâmetro \"Utiliza Área de Separação\"")));
  EXPECT_EQ(Coluna(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), antes);
}

// A user who may not change the row finds the workstation buttons off with the editor's other
// buttons; reached anyway, the dialog shows the permitted workstations without storing the row
// and without letting the user add or remove one.
TEST_F(FreteExpedicaoTest, WorkstationsDialogOfAUserWhoMayNotChangeOnlyShows) {
  Grava(1, QStringLiteral("PERMISSAO_ESTACAO_EXPEDICAO = 1"));
  Direitos(0, 1, 0);
  const QString antes = database.Dump();
  Altera(1, [&](Editor& e) {
    e.activateWindow();
    for (int i = 0; i < 20 && QApplication::activeWindow() != &e; ++i) {
      QApplication::processEvents();
    }
    QApplication::processEvents();
    EXPECT_FALSE(Botao(e, "VG_ESTACOES_TRABALHO_CAIXARIA")->isEnabled());
    const int mostrados = NoDialogo<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>(
        [&] {
          for (erp::parameters::tabs::TabUnit* aba : e.Abas()) {
            if (auto* expedicao = dynamic_cast<erp::parameters::tabs::Expedicao*>(aba)) {
              expedicao->EstacoesTrabalhoClick(true);
            }
          }
        },
        [&](TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao& d) {
          EXPECT_EQ(d.Q_ParametrosEstacao.RecordCount(), 1);
          EXPECT_FALSE(d.btnAdicionarProduto->isEnabled());
          EXPECT_FALSE(d.btnExcluirProduto->isEnabled());
          EXPECT_THROW(d.btnExcluirProdutoClick(), erp::db::SilentAbort);
        });
    EXPECT_EQ(mostrados, 1);
  });
  EXPECT_EQ(database.Dump(), antes);
}

// --- Layout ------------------------------------------------------------------------------------

// Both dialogs, opened from their rows at the size they open with, read whole.
TEST_F(FreteExpedicaoTest, TheDialogsReadWhole) {
  Grava(1, QStringLiteral("CONFIRMA_PESO_EXPEDICAO_TENDAL = 1, PERMISSAO_ESTACAO_EXPEDICAO = 1"));
  Altera(1, [&](Editor& e) {
    for (const char* linha : {"VG_EXCECOES", "VG_ESTACOES_TRABALHO_CARNE_OSSO"}) {
      SCOPED_TRACE(linha);
      QStringList faults;
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        dialog.show();
        QApplication::processEvents();
        faults = erp::test::LayoutFaults(&dialog);
        dialog.reject();
      });
      e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheetExp")));
      Botao(e, linha)->click();
      EXPECT_EQ(hook.Count(), 1);
      EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
  });
}

}  // namespace
