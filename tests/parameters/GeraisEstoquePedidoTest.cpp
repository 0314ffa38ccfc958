// The general, stock and order tabs of the parameter editor as their user drives them: the rules
// of each tab (the row as stored, then a change), the permission lists, the delivery-date rules
// with their exceptions, the order-entry hour exceptions and their dialog, and the users of the
// expedition form, on the real editor opened by the real browse screen on a demo database.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <vector>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Field.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DataGrid.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::parameters::ListaFilha;
using erp::test::TelaParametros;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

const QString kHoraInvalida = QStringLiteral("Atenção! Hora Inválida. Por favor verifique.");

class GeraisEstoquePedidoTest : public ::testing::Test {
 protected:
  // Stores values in a company's row and reads the browse list again.
  void Prepara(int company, const QString& assignments) {
    tela.module.Exec(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2")
                         .arg(assignments)
                         .arg(company));
    tela.screen->btnLocalizaClick();
  }
  int Conta(const QString& sql) { return static_cast<int>(tela.module.Scalar(sql).AsInteger()); }

  // Clicks a button whose action shows the search dialog and accepts the row whose `column`
  // holds `value` (nothing when it is not offered, or when `value` is null: cancelled). Returns
  // what the search offered in that column.
  static QStringList Pesquisa(QAbstractButton* button, const QString& column, const Value& value) {
    QStringList offered;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& search = static_cast<TF_PesquisaGlobalXE&>(dialog);
      Query& rows = search.cdsMain;
      rows.RecordCount();
      for (rows.First(); !rows.Eof(); rows.Next()) {
        offered << rows.FieldByName(column).AsString();
      }
      if (!value.IsNull() && rows.Locate(column, {value})) search.Aceita();
    });
    button->click();
    return offered;
  }
  static bool Habilitado(Editor& e, const char* name) {
    QWidget* w = e.Controle(QString::fromLatin1(name));
    return w && w->isEnabled();
  }
  static QToolButton* Botao(Editor& e, const char* name) {
    return e.ControleAs<QToolButton>(QString::fromLatin1(name));
  }
  static QStringList Abas(Editor& e) {
    QStringList out;
    auto* bar = e.ControleAs<QTabBar>(QStringLiteral("tabControlDataEntrega"));
    for (int i = 0; i < bar->count(); ++i) out << bar->tabText(i);
    return out;
  }
  static QString AbaAtual(Editor& e) {
    auto* bar = e.ControleAs<QTabBar>(QStringLiteral("tabControlDataEntrega"));
    return bar->currentIndex() >= 0 ? bar->tabText(bar->currentIndex()) : QString();
  }
  static void Clica(Editor& e, const char* box) {
    e.ControleAs<QCheckBox>(QString::fromLatin1(box))->click();
  }

  TelaParametros tela;
};

// ---------------------------------------------------------------------------------------------
// Rules of the three tabs

// Each rule as the stored row shows it, then after the user's click and after code changes its
// column back: the dependent controls follow every time, with the colour of their state.
TEST_F(GeraisEstoquePedidoTest, RulesFollowTheStoredRowAndEveryChange) {
  struct Case {
    const char* column;
    const char* on;   // assignment storing the switch on
    const char* off;  // and off
    const char* box;  // the switch the user clicks
    std::vector<const char*> dependents;
    std::function<bool(Editor&)> extra;  // a further state that follows the switch
  };
  const Case cases[] = {
      {"LIMITA_DATA_ROMANEIO",
       "LIMITA_DATA_ROMANEIO = 1",
       "LIMITA_DATA_ROMANEIO = 0",
       "DBCHK_LimitarDias",
       {"DBEDT_DiasLimiteRomaneio"},
       nullptr},
      {"UTILIZA_ESTOQUE_RESERVADO",
       "UTILIZA_ESTOQUE_RESERVADO = 1",
       "UTILIZA_ESTOQUE_RESERVADO = 0",
       "ckbUtilizaEstoqueReservado",
       {"DBCheckBoxEstoqueNegativo"},
       nullptr},
      {"BUSCA_ESPECIE_COBRANCA_VENDA",
       "BUSCA_ESPECIE_COBRANCA_VENDA = 1",
       "BUSCA_ESPECIE_COBRANCA_VENDA = 0",
       "chkEspecieCobranca",
       {"edt_EspecieCobranca", "B_EspecieCobranca"},
       nullptr},
      {"CANCELAR_AUT_PEDIDOS",
       "CANCELAR_AUT_PEDIDOS = 1",
       "CANCELAR_AUT_PEDIDOS = 0",
       "chkCancelarAutPedidos",
       {"edtHorarioCancelamentoPedido", "edtDiasCancelamento", "btnAdicionarExcecaoAgente",
        "btnExcluirExcecaoAgente", "grdExcecaoAgentes"},
       nullptr},
      {"ATIVA_HORARIO_PEDIDOS",
       "ATIVA_HORARIO_PEDIDOS = 1",
       "ATIVA_HORARIO_PEDIDOS = 0",
       "dbchkAtivaHorario",
       {"cxdbedtHoraInicial", "cxdbedtHoraFinal", "btnAdicionarHorarioPedido",
        "btnExcluirHorarioPedido", "btnAtualizaHorarioPedido", "cxgExcecoes"},
       nullptr},
      {"CONTA_CORRENTE_FLEX_UTILIZA",
       "CONTA_CORRENTE_FLEX_UTILIZA = 1",
       "CONTA_CORRENTE_FLEX_UTILIZA = 0",
       "ckbContaCorrenteFlexUtiliza",
       {"edtContaCorrenteFlexInicio"},
       nullptr},
      // Stored through its auto-text (the switch is derived from it).
      {"UTILIZA_NOTIFICACAO_LIB_PRECO",
       "ID_AUTO_TEXTO_LIBERACAO_PRECO = 7",
       "ID_AUTO_TEXTO_LIBERACAO_PRECO = NULL",
       "ckbUtilizaNotificacaoLiberacaoPreco",
       {"btnAutoTextoLiberacaoPreco"},
       [](Editor& e) {
         return !e.ControleAs<QLineEdit>(QStringLiteral("edtAutoTextoLiberacaoPreco"))
                     ->isReadOnly();
       }},
      // Company 1 has one allowed user, so removing is possible while the form is blocked.
      {"BLOQUEIA_FORMA_EXPEDICAO",
       "BLOQUEIA_FORMA_EXPEDICAO = 1",
       "BLOQUEIA_FORMA_EXPEDICAO = 0",
       "dbchk_bloqueia_formaexpedicao",
       {"btn_adicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao",
        "cxGRD_UsuarioFormaExpedicao"},
       nullptr},
  };
  for (const Case& c : cases) {
    for (bool stored : {false, true}) {
      SCOPED_TRACE(std::string(c.column) + (stored ? " stored on" : " stored off"));
      Prepara(1, QString::fromLatin1(stored ? c.on : c.off));
      tela.Altera(1, [&](Editor& e) {
        const auto expect = [&](bool on, const char* when) {
          for (const char* d : c.dependents) {
            EXPECT_EQ(Habilitado(e, d), on) << d << " " << when;
            if (auto* edit = e.ControleAs<QLineEdit>(QString::fromLatin1(d))) {
              EXPECT_EQ(erp::ui::EditColourOf(edit), on && !edit->isReadOnly()
                                                         ? erp::ui::EditColour::Window
                                                         : erp::ui::EditColour::ButtonFace)
                  << d << " " << when;
            }
          }
          if (c.extra) {
            EXPECT_EQ(c.extra(e), on) << when;
          }
        };
        expect(stored, "as the row was shown");
        TelaParametros::OlhaPara(e, QString::fromLatin1(c.box));
        Clica(e, c.box);
        expect(!stored, "after the click");
        TelaParametros::Define(e, QString::fromLatin1(c.column), Value(stored ? 1 : 0));
        expect(stored, "after code set the column back");
      });
    }
  }
  EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{});
}

// Reserved stock: a row shown with it off keeps its stored negative-stock choice (disabled);
// switching reserved stock off clears the choice, switching it on again leaves it unchecked.
TEST_F(GeraisEstoquePedidoTest, SwitchingReservedStockOffClearsTheNegativeStockChoice) {
  Prepara(1, QStringLiteral("UTILIZA_ESTOQUE_RESERVADO = 0, SALDO_ESTOQUE_PEDIDO = 1"));
  tela.Altera(1, [&](Editor& e) {
    EXPECT_FALSE(Habilitado(e, "DBCheckBoxEstoqueNegativo"));
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("SALDO_ESTOQUE_PEDIDO")).AsFloat(), 1);
  });
  Prepara(1, QStringLiteral("UTILIZA_ESTOQUE_RESERVADO = 1, SALDO_ESTOQUE_PEDIDO = 1"));
  tela.Altera(1, [&](Editor& e) {
    auto* negativo = e.ControleAs<QCheckBox>(QStringLiteral("DBCheckBoxEstoqueNegativo"));
    EXPECT_TRUE(negativo->isChecked());
    Clica(e, "ckbUtilizaEstoqueReservado");
    EXPECT_FALSE(negativo->isEnabled());
    EXPECT_FALSE(negativo->isChecked());
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("SALDO_ESTOQUE_PEDIDO")).AsFloat(), 0);
    Clica(e, "ckbUtilizaEstoqueReservado");
    EXPECT_TRUE(negativo->isEnabled());
    EXPECT_FALSE(negativo->isChecked());
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(tela.Gravado(1, QStringLiteral("SALDO_ESTOQUE_PEDIDO")), QStringLiteral("0"));
}

// Switching the price-release notification off forgets its auto-text, which the save stores
// (the switch is read back from the auto-text).
TEST_F(GeraisEstoquePedidoTest, SwitchingTheReleaseNotificationOffClearsItsAutoText) {
  Prepara(1, QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO = 7"));
  tela.Altera(1, [&](Editor& e) {
    Clica(e, "ckbUtilizaNotificacaoLiberacaoPreco");
    EXPECT_TRUE(e.MainTable->FieldByName(QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO")).IsNull());
    EXPECT_TRUE(e.MainTable->FieldByName(QStringLiteral("DESC_AUTO_TEXTO_LIB_PRECO")).IsNull());
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(tela.Gravado(1, QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO")), QString());
}

// Switching the price-table filter checks the table numbers of the new scope: two tables numbered
// alike in one company refuse the filter by company, with the tables named.
TEST_F(GeraisEstoquePedidoTest, PriceTableFilterRefusesDuplicateNumbersOfItsScope) {
  tela.module.Exec(QStringLiteral(
      "UPDATE VORTA_VEN.TABELA_PRECO SET NUMERO_TABELA = 10 WHERE CODIGO_EMPRESA = 1"));
  const int tabelas =
      Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.TABELA_PRECO WHERE CODIGO_EMPRESA = 1"));
  ASSERT_GE(tabelas, 2) << "the demo company needs two price tables";
  Prepara(1, QStringLiteral("TABELA_PRECO_DESCENTRALIZADA = 0"));
  tela.Altera(1, [&](Editor& e) {
    Clica(e, "chkTabelaPrecoDescentralizada");
    const auto shown = tela.messages.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_TRUE(shown[0].text.startsWith(
        QStringLiteral("As Tabelas à seguir estão com número idênticos:\r-> 10 - ")));
    EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral(
        "Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a "
        "opção \"Filtrar Tabela de Preço por Empresa\".")));
  });
}

// ---------------------------------------------------------------------------------------------
// "Permissões": the two user lists, written at once

// Each list offers the users it does not hold (a user of the other list included), stores a pick
// for the row's company at once, asks before a removal (No keeps the user), and does nothing when
// asked to remove from an empty list.
TEST_F(GeraisEstoquePedidoTest, PermissionListsAreWrittenAtOnce) {
  struct Case {
    const char16_t* list;
    const char* table;
    const char* present;  // the demo's user of this list
    const char* other;    // the user of the other list
  };
  const Case cases[] = {
      {u"Q_CancelamentoRomaneio", "VORTA_VEN.PERMISSAO_CANCELAR_ROMANEIO", "MARIA.SILVA",
       "JOAO.SOUZA"},
      {u"Q_RemocaoPedido", "VORTA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM", "JOAO.SOUZA", "MARIA.SILVA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const auto count = [&](const char* user) {
      return Conta(
          QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO_EMPRESA = 1 AND USUARIO = '%2'")
              .arg(QString::fromLatin1(c.table), QString::fromLatin1(user)));
    };
    tela.Altera(1, [&](Editor& e) {
      ListaFilha* list = e.Listas().Lista(c.list);
      Query& q = list->Consulta();
      ASSERT_EQ(q.RecordCount(), 1);
      tela.messages.Clear();

      const QStringList offered =
          Pesquisa(list->BotaoAdiciona(), QStringLiteral("Usuário"), Value("CARLOS.PEREIRA"));
      EXPECT_FALSE(offered.contains(QString::fromLatin1(c.present)));
      EXPECT_TRUE(offered.contains(QString::fromLatin1(c.other)));
      EXPECT_EQ(count("CARLOS.PEREIRA"), 1) << "stored at once";
      EXPECT_EQ(q.RecordCount(), 2);
      // Added again, the user is no longer offered.
      EXPECT_FALSE(Pesquisa(list->BotaoAdiciona(), QStringLiteral("Usuário"), Value())
                       .contains(QStringLiteral("CARLOS.PEREIRA")));

      for (const char* user : {"CARLOS.PEREIRA", c.present}) {
        ASSERT_TRUE(q.Locate(QStringLiteral("USUARIO"), {Value(user)}));
        tela.messages.Answers({Answer::No});
        list->BotaoExclui()->click();
        EXPECT_EQ(count(user), 1) << "No keeps " << user;
        ASSERT_TRUE(q.Locate(QStringLiteral("USUARIO"), {Value(user)}));
        tela.messages.Answers({Answer::Yes});
        list->BotaoExclui()->click();
        EXPECT_EQ(count(user), 0) << user;
      }
      EXPECT_EQ(q.RecordCount(), 0);
      EXPECT_EQ(list->Grade()->Model()->rowCount(), 0);
      list->BotaoExclui()->click();  // an empty list: no question
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>(4, QStringLiteral("Deseja excluir registro?")));
      EXPECT_EQ(tela.messages.Unanswered(), 0);
    });
  }
}

// ---------------------------------------------------------------------------------------------
// "Data Entrega"

// Activating validation for a company without rules creates the seven default general rules at
// once (Saturday closes at 11:00 with 2 and 3 days); activating again creates nothing more.
TEST_F(GeraisEstoquePedidoTest, ActivatingDeliveryDatesCreatesTheDefaultRulesOnce) {
  Prepara(2, QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO = 0, TIPO_VALIDACAO_DATA_ENTREGA = 'R'"));
  const QString regras = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 2");
  ASSERT_EQ(Conta(regras), 0);
  tela.Altera(2, [&](Editor& e) {
    EXPECT_FALSE(Habilitado(e, "btnAdicionarExcecaoRegiaoVenda"));
    EXPECT_FALSE(Habilitado(e, "rdgTipoValidacaoData"));
    TelaParametros::OlhaPara(e, QStringLiteral("ckbValidarDataEntregaPedido"));
    Clica(e, "ckbValidarDataEntregaPedido");
    EXPECT_EQ(Conta(regras), 7) << "written before any save";
    EXPECT_EQ(Abas(e), QStringList{QStringLiteral("Geral")});
    EXPECT_TRUE(Habilitado(e, "btnAdicionarExcecaoRegiaoVenda"));
    EXPECT_FALSE(Habilitado(e, "btnExcluirExcecaoRegiaoVenda")) << "nothing to remove on Geral";
    EXPECT_TRUE(Habilitado(e, "rdgTipoValidacaoData"));
    Query& grid = *e.Consulta(QStringLiteral("Q_TabelaHorariosDataEntrega"));
    EXPECT_EQ(grid.RecordCount(), 7);
    ASSERT_TRUE(grid.Locate(QStringLiteral("DIA_SEMANA"), {Value(7)}));
    EXPECT_EQ(grid.FieldByName(QStringLiteral("DESCRICAO_SEMANA")).AsString(),
              QStringLiteral("Sábado"));
    EXPECT_EQ(grid.FieldByName(QStringLiteral("DESC_ATE_HORARIO")).AsString(),
              QStringLiteral("11:00"));

    // Off by code (no question, no deletion), then on again by the user: nothing more.
    TelaParametros::Define(e, QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO"), Value(0));
    Clica(e, "ckbValidarDataEntregaPedido");
    EXPECT_EQ(Conta(regras), 7);
  });
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED "
                                 "WHERE CODIGO_EMPRESA = 2 AND DIA_SEMANA = 7 "
                                 "AND ATE_HORARIO = APOS_HORARIO AND ATE_NUMERO_DIAS = 2 "
                                 "AND APOS_NUMERO_DIAS = 3 AND ABS(ATE_HORARIO - 11/24.0) < 1e-9")),
            1);
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED "
                                 "WHERE CODIGO_EMPRESA = 2 AND DIA_SEMANA < 7 "
                                 "AND ATE_NUMERO_DIAS = 1 AND APOS_NUMERO_DIAS = 2 "
                                 "AND ABS(APOS_HORARIO - 17/24.0) < 1e-9")),
            6);
}

// A rule's hour typed in the grid is stored at once with its "after" hour equal to it and its
// "after" days one more; an hour out of range is refused and nothing is stored.
TEST_F(GeraisEstoquePedidoTest, DeliveryDateRuleStoresItsAfterValuesFromItsHour) {
  Prepara(1, QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R'"));
  const QString segunda = QStringLiteral(
      "SELECT %1 FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE ID_PARAMETROS_DT_ENTREGA_PED = 2");
  tela.Altera(1, [&](Editor& e) {
    auto* grid = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("cxGridDataEntregaPedidoDBTV"));
    erp::ui::QueryModel* model = grid->Model();
    Query& q = *grid->DataSet();
    ASSERT_EQ(q.RecordCount(), 7);
    ASSERT_TRUE(q.Locate(QStringLiteral("DIA_SEMANA"), {Value(2)}));
    const int row = q.RecNo() - 1;
    const auto cell = [&](const char* field) {
      return model->index(row, model->ColumnOf(QString::fromLatin1(field)));
    };
    QStringList titles;
    for (int i = 0; i < model->columnCount(); ++i) {
      titles << model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    EXPECT_EQ(titles, QStringList({"Dia Semana", "Até Horário",
                                   "Data Entrega Maior ou  Igual Data Emissão mais 'n' dias",
                                   "Após Horário",
                                   "Data Entrega Maior ou Igual Data Emissão mais 'n' dias"}));
    // The hour is typed through the time mask.
    EXPECT_NE(grid->itemDelegateForColumn(model->ColumnOf(QStringLiteral("DESC_ATE_HORARIO"))),
              nullptr);
    EXPECT_FALSE(model->flags(cell("DESC_APOS_HORARIO")) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(cell("APOS_NUMERO_DIAS")) & Qt::ItemIsEditable);

    for (const char* invalid : {"24:00", "12:60"}) {
      tela.messages.Clear();
      model->setData(cell("DESC_ATE_HORARIO"), QString::fromLatin1(invalid), Qt::EditRole);
      EXPECT_EQ(tela.messages.Texts(MessageKind::Error), std::vector<QString>{kHoraInvalida})
          << invalid;
      q.Cancel();
    }
    EXPECT_NEAR(tela.module.Scalar(segunda.arg(QStringLiteral("ATE_HORARIO"))).AsFloat(), 0.5,
                1e-9);

    ASSERT_TRUE(model->setData(cell("DESC_ATE_HORARIO"), QStringLiteral("18:30"), Qt::EditRole));
    ASSERT_TRUE(model->setData(cell("ATE_NUMERO_DIAS"), QStringLiteral("2"), Qt::EditRole));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESC_APOS_HORARIO")).AsString(),
              QStringLiteral("18:30"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("APOS_NUMERO_DIAS")).AsFloat(), 3);
  });
  const double hora = 18.0 / 24 + 30.0 / 1440;
  EXPECT_NEAR(tela.module.Scalar(segunda.arg(QStringLiteral("ATE_HORARIO"))).AsFloat(), hora, 1e-9);
  EXPECT_NEAR(tela.module.Scalar(segunda.arg(QStringLiteral("APOS_HORARIO"))).AsFloat(), hora,
              1e-9);
  EXPECT_EQ(tela.module.Scalar(segunda.arg(QStringLiteral("ATE_NUMERO_DIAS"))).AsFloat(), 2);
  EXPECT_EQ(tela.module.Scalar(segunda.arg(QStringLiteral("APOS_NUMERO_DIAS"))).AsFloat(), 3);
}

// A region exception is a copy of the general rules under a tab of its own; while one exists the
// kind of exception cannot change; the question before removing it names the tab, and No keeps
// it. The row's pending change is saved first, since the exception depends on it.
TEST_F(GeraisEstoquePedidoTest, RegionExceptionsAddAndRemoveTabs) {
  Prepara(1, QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R'"));
  const QString goiania = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED "
      "WHERE CODIGO_EMPRESA = 1 AND SEQUENCIAL_REGIAO_VENDA = 1 AND ABS(ATE_HORARIO - 0.5) < 1e-9");
  tela.Altera(1, [&](Editor& e) {
    EXPECT_EQ(Abas(e), QStringList({"Geral", "Anápolis"}));
    EXPECT_EQ(AbaAtual(e), QStringLiteral("Geral"));
    EXPECT_FALSE(Habilitado(e, "rdgTipoValidacaoData"));
    EXPECT_FALSE(Habilitado(e, "btnExcluirExcecaoRegiaoVenda"));

    TelaParametros::Digita(e, QStringLiteral("DBEdit4"), QStringLiteral("6"));
    const QStringList offered =
        Pesquisa(Botao(e, "btnAdicionarExcecaoRegiaoVenda"), QStringLiteral("Descrição"),
                 Value("Goiânia e região metropolitana"));
    EXPECT_EQ(offered, QStringList{QStringLiteral("Goiânia e região metropolitana")})
        << "regions of the company without rules";
    EXPECT_EQ(tela.Gravado(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("6"));
    EXPECT_TRUE(e.MainTable->IsEditing());
    EXPECT_EQ(Conta(goiania), 7);
    EXPECT_EQ(Abas(e), QStringList({"Geral", "Anápolis", "Goiânia e região metropolitana"}));
    EXPECT_EQ(AbaAtual(e), QStringLiteral("Goiânia e região metropolitana"));
    EXPECT_EQ(e.Consulta(QStringLiteral("Q_TabelaHorariosDataEntrega"))->RecordCount(), 7);
    EXPECT_TRUE(Habilitado(e, "btnExcluirExcecaoRegiaoVenda"));

    tela.messages.Clear();
    tela.messages.Answers({Answer::No, Answer::Yes});
    Botao(e, "btnExcluirExcecaoRegiaoVenda")->click();
    EXPECT_EQ(Conta(goiania), 7);
    Botao(e, "btnExcluirExcecaoRegiaoVenda")->click();
    EXPECT_EQ(Conta(goiania), 0);
    EXPECT_EQ(tela.messages.Texts(MessageKind::Question),
              std::vector<QString>(2, QStringLiteral("Deseja excluir a Exceção por Região Venda "
                                                     "(Goiânia e região metropolitana)?")));
    EXPECT_EQ(Abas(e), QStringList({"Geral", "Anápolis"}));
    EXPECT_EQ(AbaAtual(e), QStringLiteral("Geral"));
  });
}

// Exceptions by product line: the search offers the lines by their code and the copy is stored
// under the line's sequence.
TEST_F(GeraisEstoquePedidoTest, LineExceptionIsStoredUnderTheLinesSequence) {
  tela.module.Exec(QStringLiteral(
      "DELETE FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE SEQUENCIAL_REGIAO_VENDA IS NOT NULL"));
  Prepara(1, QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'L'"));
  tela.Altera(1, [&](Editor& e) {
    EXPECT_TRUE(Habilitado(e, "rdgTipoValidacaoData"));
    Pesquisa(Botao(e, "btnAdicionarExcecaoRegiaoVenda"), QStringLiteral("Código"), Value("03"));
    EXPECT_EQ(Abas(e), QStringList({"Geral", "Suínos"}));
    EXPECT_EQ(AbaAtual(e), QStringLiteral("Suínos"));
    EXPECT_FALSE(Habilitado(e, "rdgTipoValidacaoData"));
  });
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED "
                                 "WHERE CODIGO_EMPRESA = 1 AND SEQUENCIAL_LINHA = 3 "
                                 "AND SEQUENCIAL_REGIAO_VENDA IS NULL")),
            7);
}

// Deactivating asks first. No ticks the box again and keeps every other pending change, of an
// existing row and of a new one (which stays a new row); Yes deletes every rule of the company.
TEST_F(GeraisEstoquePedidoTest, DeactivatingDeliveryDatesAsksAndNoKeepsEveryOtherChange) {
  Prepara(1, QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO = 1, TIPO_VALIDACAO_DATA_ENTREGA = 'R'"));
  const QString regras = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = %1");
  const QString pergunta = QStringLiteral(
      "Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja "
      "continuar?");
  tela.Altera(1, [&](Editor& e) {
    TelaParametros::Define(e, QStringLiteral("PERCENTUAL_LIMITE_TROCA"), Value(9));
    TelaParametros::Define(e, QStringLiteral("DIAS_MAXIMO_ENTREGA"), Value(12));
    auto* ativar = e.ControleAs<QCheckBox>(QStringLiteral("ckbValidarDataEntregaPedido"));
    tela.messages.Answers({Answer::No});
    ativar->click();
    EXPECT_EQ(tela.messages.Texts(MessageKind::Warning), std::vector<QString>{pergunta});
    EXPECT_TRUE(ativar->isChecked());
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO")).AsFloat(), 1);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 9);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("DIAS_MAXIMO_ENTREGA")).AsFloat(), 12);
    EXPECT_EQ(Conta(regras.arg(1)), 8);
    EXPECT_EQ(Abas(e).size(), 2);

    tela.messages.Answers({Answer::Yes});
    ativar->click();
    EXPECT_EQ(Conta(regras.arg(1)), 0);
    EXPECT_TRUE(Abas(e).isEmpty());
    EXPECT_FALSE(Habilitado(e, "btnAdicionarExcecaoRegiaoVenda"));
    EXPECT_FALSE(Habilitado(e, "btnExcluirExcecaoRegiaoVenda"));
    EXPECT_FALSE(Habilitado(e, "tabControlDataEntrega"));
    EXPECT_FALSE(e.Consulta(QStringLiteral("Q_TabelaHorariosDataEntrega"))->Active());
  });

  // A new row: its company's rules are created at once, and No keeps the row being inserted.
  tela.Novo([&](Editor& e) {
    TelaParametros::Define(e, QStringLiteral("CODIGO_EMPRESA"), Value(4));
    TelaParametros::Define(e, QStringLiteral("PERCENTUAL_LIMITE_TROCA"), Value(3));
    TelaParametros::Define(e, QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA"), Value("R"));
    auto* ativar = e.ControleAs<QCheckBox>(QStringLiteral("ckbValidarDataEntregaPedido"));
    ativar->click();
    EXPECT_EQ(Conta(regras.arg(4)), 7);
    tela.messages.Answers({Answer::No});
    ativar->click();
    EXPECT_TRUE(ativar->isChecked());
    EXPECT_EQ(e.MainTable->State(), erp::db::DataSetState::Insert);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(), 4);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 3);
    EXPECT_EQ(Conta(regras.arg(4)), 7);
  });
  EXPECT_EQ(tela.messages.Unanswered(), 0);
}

// Users exempted from the delivery-date validation: a pick is stored at once, the removal asks.
TEST_F(GeraisEstoquePedidoTest, DeliveryDateExemptUsersAreWrittenAtOnce) {
  const QString joao = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.USUARIO_EXCECAO_DT_ENTREGA "
      "WHERE CODIGO_EMPRESA = 1 AND USUARIO = 'JOAO.SOUZA'");
  tela.Altera(1, [&](Editor& e) {
    ListaFilha* list = e.Listas().Lista(u"Q_ExcecoesUsuarioDataEntrega");
    const QStringList offered =
        Pesquisa(Botao(e, "SpeedButton45"), QStringLiteral("Usuário"), Value("JOAO.SOUZA"));
    EXPECT_FALSE(offered.contains(QStringLiteral("MARIA.SILVA")));
    EXPECT_EQ(Conta(joao), 1);
    ASSERT_TRUE(list->Consulta().Locate(QStringLiteral("USUARIO"), {Value("JOAO.SOUZA")}));
    tela.messages.Answers({Answer::Yes});
    Botao(e, "SpeedButton46")->click();
    EXPECT_EQ(tela.messages.Texts(MessageKind::Question),
              std::vector<QString>{QStringLiteral("Deseja excluir o registro?")});
  });
  EXPECT_EQ(Conta(joao), 0);
}

// ---------------------------------------------------------------------------------------------
// "Horário Digitação" and its dialog

// The dialog from its button: a user picked in its search (employees of the company without an
// hour exception anywhere) is checked at once; the hours are stored with the row when the dialog
// saves; equal hours are refused while the company's rule is on and the dialog stays open; Sair
// stores nothing; an unknown user is refused at the edit.
TEST_F(GeraisEstoquePedidoTest, HourExceptionDialogRoundTrip) {
  Prepara(1, QStringLiteral("ATIVA_HORARIO_PEDIDOS = 1"));
  const QString maria = QStringLiteral(
      "SELECT %1 FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO WHERE USUARIO = 'MARIA.SILVA'");
  tela.Altera(1, [&](Editor& e) {
    Query& list = *e.Consulta(QStringLiteral("Q_ExcecoesUsuarioPedidos"));
    ASSERT_EQ(list.RecordCount(), 1);
    const auto hora = [](QLineEdit* edit, const char* text) {
      erp::ui::EditBinding::Of(edit)->SetText(QString::fromLatin1(text));
    };

    // Cancelled with Sair: nothing is stored.
    {
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(dialog);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhe Exceções"));
        erp::ui::EditBinding::Of(d.edtUsuario)->SetText(QStringLiteral("MARIA.SILVA"));
        hora(d.cxdbHoraInicial, "08:00");
        erp::ui::ScriptedMessages closing;
        closing.Answers({Answer::No});
        d.B_Sair->click();
      });
      Botao(e, "btnAdicionarHorarioPedido")->click();
    }
    EXPECT_EQ(Conta(maria.arg(QStringLiteral("COUNT(*)"))), 0);

    // Picked in the search; equal hours refused, then a valid window stored.
    bool refusedStayedOpen = false;
    QStringList offered;
    {
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(dialog);
        offered = Pesquisa(d.btnUsuario, QStringLiteral("Usuário"), Value("MARIA.SILVA"));
        EXPECT_EQ(d.edtUsuario->text(), QStringLiteral("MARIA.SILVA"));
        hora(d.cxdbHoraInicial, "08:00");
        hora(d.cxdbHoraFinal, "08:00");
        d.B_Grava->click();
        refusedStayedOpen = d.isVisible();
        hora(d.cxdbHoraFinal, "07:00");
        d.B_Grava->click();
        hora(d.cxdbHoraFinal, "17:30");
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
      });
      tela.messages.Clear();
      Botao(e, "btnAdicionarHorarioPedido")->click();
    }
    EXPECT_EQ(offered, QStringList{QStringLiteral("MARIA.SILVA")})
        << "JOAO.SOUZA has an exception; the others work for other companies";
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_EQ(tela.messages.Texts(MessageKind::Error),
              std::vector<QString>({QStringLiteral("Horário Inicial e Horário Final não podem ser "
                                                   "iguais. Por favor verifique!"),
                                    QStringLiteral("Hora inicial não pode ser maior que hora "
                                                   "final. Por favor verifique!")}));
    EXPECT_EQ(Conta(maria.arg(QStringLiteral("COUNT(*)"))), 1);
    EXPECT_EQ(tela.module.Scalar(maria.arg(QStringLiteral("CODIGO_EMPRESA"))).AsFloat(), 1);
    EXPECT_EQ(list.RecordCount(), 2);
    ASSERT_TRUE(list.Locate(QStringLiteral("USUARIO"), {Value("MARIA.SILVA")}));
    EXPECT_EQ(list.FieldByName(QStringLiteral("DESC_HORARIO_FINAL")).AsString(),
              QStringLiteral("17:30"));

    // The dialog reads whole (nothing overlaps or is cut off).
    {
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        const QStringList faults = erp::test::LayoutFaults(&dialog);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        erp::ui::ScriptedMessages closing;
        closing.Answers({Answer::No});
        static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(dialog).B_Sair->click();
      });
      Botao(e, "btnAdicionarHorarioPedido")->click();
    }

    // An unknown user is refused at the edit; the dialog is left with Sair.
    {
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(dialog);
        erp::ui::EditBinding::Of(d.edtUsuario)->SetText(QStringLiteral("NINGUEM"));
        tela.messages.Clear();
        EXPECT_THROW(d.edtUsuarioExit(), erp::db::SilentAbort);
        EXPECT_EQ(
            tela.messages.Texts(MessageKind::Error),
            std::vector<QString>{QStringLiteral("Usuário náo encontrado, por favor verifique")});
        erp::ui::ScriptedMessages closing;
        closing.Answers({Answer::No});
        d.B_Sair->click();
      });
      Botao(e, "btnAdicionarHorarioPedido")->click();
    }
    EXPECT_EQ(list.RecordCount(), 2);
  });
}

// Altering the current exception through the dialog, and removing it after the question; equal
// hours pass while the company's rule is off.
TEST_F(GeraisEstoquePedidoTest, HourExceptionAlteredAndRemoved) {
  Prepara(1, QStringLiteral("ATIVA_HORARIO_PEDIDOS = 1"));
  const QString joao = QStringLiteral(
      "SELECT %1 FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO WHERE USUARIO = 'JOAO.SOUZA'");
  tela.Altera(1, [&](Editor& e) {
    Query& list = *e.Consulta(QStringLiteral("Q_ExcecoesUsuarioPedidos"));
    {
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(dialog);
        EXPECT_EQ(d.edtUsuario->text(), QStringLiteral("JOAO.SOUZA"));
        EXPECT_EQ(d.cxdbHoraInicial->text(), QStringLiteral("07:00"));
        erp::ui::EditBinding::Of(d.cxdbHoraFinal)->SetText(QStringLiteral("18:00"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
      });
      Botao(e, "btnAtualizaHorarioPedido")->click();
    }
    EXPECT_EQ(list.FieldByName(QStringLiteral("DESC_HORARIO_FINAL")).AsString(),
              QStringLiteral("18:00"));

    // The rule off: the window is not checked.
    TelaParametros::Define(e, QStringLiteral("ATIVA_HORARIO_PEDIDOS"), Value(0));
    EXPECT_FALSE(Habilitado(e, "btnAtualizaHorarioPedido"));
    list.Edit();
    list.FieldByName(QStringLiteral("HORARIO_FINAL"))
        .SetValue(list.FieldByName(QStringLiteral("HORARIO_INICIAL")).AsValue());
    list.Post();
    EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{});

    TelaParametros::Define(e, QStringLiteral("ATIVA_HORARIO_PEDIDOS"), Value(1));
    tela.messages.Answers({Answer::No, Answer::Yes});
    Botao(e, "btnExcluirHorarioPedido")->click();
    EXPECT_EQ(Conta(joao.arg(QStringLiteral("COUNT(*)"))), 1);
    Botao(e, "btnExcluirHorarioPedido")->click();
    EXPECT_EQ(tela.messages.Texts(MessageKind::Question),
              std::vector<QString>(2, QStringLiteral("Deseja excluir registro?")));
  });
  EXPECT_EQ(Conta(joao.arg(QStringLiteral("COUNT(*)"))), 0);
}

// ---------------------------------------------------------------------------------------------
// "Forma Expedição"

// A user picked is stored at once; when the database refuses the row, the error is shown, nothing
// is stored and the list shows the table as it is; removing needs users in the list.
TEST_F(GeraisEstoquePedidoTest, ExpeditionFormUsersAndAFailedAdd) {
  Prepara(1, QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO = 1"));
  const QString usuarios = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.USUARIO_FORMA_EXPEDICAO WHERE CODIGO_EMPRESA = 1");
  tela.Altera(1, [&](Editor& e) {
    Query& list = *e.Consulta(QStringLiteral("Q_UsuarioFormaExpedicao"));
    ASSERT_EQ(list.RecordCount(), 1);

    // The database refuses the row: another company's row already holds the key the sequence
    // gives next.
    const qint64 proxima =
        tela.module
            .Scalar(QStringLiteral("SELECT VORTA_VEN.SQ_USUARIO_FORMA_EXPEDICAO.NEXTVAL FROM DUAL"))
            .AsInteger() +
        1;
    const QString ocupa = QStringLiteral(
                              "INSERT INTO VORTA_VEN.USUARIO_FORMA_EXPEDICAO "
                              "(ID_USUARIO_FORMA_EXPEDICAO, CODIGO_EMPRESA, USUARIO) VALUES (%1, "
                              "2, 'OUTRO.USUARIO')")
                              .arg(proxima);
    tela.module.Exec(ocupa);
    Pesquisa(Botao(e, "btn_adicionarUsuarioExpedicao"), QStringLiteral("Usuário"),
             Value("JOAO.SOUZA"));
    tela.module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.USUARIO_FORMA_EXPEDICAO WHERE "
                                    "ID_USUARIO_FORMA_EXPEDICAO = %1")
                         .arg(proxima));
    EXPECT_EQ(tela.messages.Texts(MessageKind::Error).size(), 1u) << "the database's error";
    EXPECT_EQ(Conta(usuarios), 1);
    EXPECT_EQ(list.RecordCount(), 1);
    EXPECT_FALSE(list.UpdatesPending());

    Pesquisa(Botao(e, "btn_adicionarUsuarioExpedicao"), QStringLiteral("Usuário"),
             Value("JOAO.SOUZA"));
    EXPECT_EQ(Conta(usuarios), 2);
    EXPECT_EQ(list.RecordCount(), 2);

    // Removing every user leaves nothing to remove.
    tela.messages.Answers({Answer::Yes, Answer::Yes});
    Botao(e, "btn_ExcluirUsuarioExpedicao")->click();
    EXPECT_TRUE(Habilitado(e, "btn_ExcluirUsuarioExpedicao"));
    Botao(e, "btn_ExcluirUsuarioExpedicao")->click();
    EXPECT_EQ(Conta(usuarios), 0);
    EXPECT_FALSE(Habilitado(e, "btn_ExcluirUsuarioExpedicao"));
  });
}

}  // namespace
