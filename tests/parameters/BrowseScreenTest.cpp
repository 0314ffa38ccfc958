// The browse screen "Parâmetros Módulo de Vendas" on a real demo database: who is listed, what the
// grid shows, the columns written back, and the New / Alter / Delete flows with the editor driven
// through the modal hook and scripted message boxes.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QToolButton>
#include <functional>
#include <memory>

#include "globals/Global_Library.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Value;

class BrowseScreenTest : public ::testing::Test {
 protected:
  void Exec(const QString& sql) { module.Exec(sql); }

  Value Scalar(const QString& sql) { return module.Scalar(sql); }

  // The company codes of the rows the screen holds, in order.
  static std::vector<int> Listed(TF_ParametrosVenda& screen) {
    std::vector<int> out;
    erp::db::Query& t = screen.MainTable;
    const int at = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
      out.push_back(static_cast<int>(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()));
    }
    if (at > 0) t.SetRecNo(at);
    return out;
  }

  static void GoTo(TF_ParametrosVenda& screen, int company) {
    ASSERT_TRUE(screen.MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(company)}));
  }

  erp::test::ConnectedModule module;
  erp::test::TempDatabase& database = module.database;
  erp::db::Connection& Db() { return module.Db(); }
  erp::ui::ScriptedMessages messages;
};

// Rows are listed only for companies the user may see and that exist in the fiscal company
// table; the Multi CT-e account of another company hides nothing.
TEST_F(BrowseScreenTest, ListsOnlyPermittedCompaniesWithACompanyRow) {
  // Each case rebuilds an embedded file and sets the user's companies in its own tables; on the
  // server a login's companies are set through its routines (tested with the server's logins).
  if (module.postgres) GTEST_SKIP() << "each case builds an embedded database of its own";
  struct Case {
    const char* what;
    std::vector<const char*> setup;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {"demo data: company 4 has no parameter row", {}, {1, 2, 3}},
      {"company 3 not permitted to this user",
       {"DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'TESTE' AND CODIGO_EMPRESA = 3"},
       {1, 2}},
      {"permitted parameter row without a company",
       {"INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (9)",
        "INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('TESTE', 9)"},
       {1, 2, 3}},
      {"Multi CT-e account that belongs to another company",
       {"UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 2102 WHERE CODIGO_EMPRESA = 3"},
       {1, 2, 3}},
      {"Multi CT-e account number that no company has",
       {"UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 999999 WHERE CODIGO_EMPRESA = "
        "1"},
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    erp::test::TempDatabase fresh;
    Db().Close();
    Db().SetDatabaseName(fresh.Path());
    Db().Open();
    for (const char* sql : c.setup) Exec(QString::fromUtf8(sql));
    {
      TF_ParametrosVenda screen;
      screen.btnLocalizaClick();
      EXPECT_EQ(Listed(screen), c.listed);
    }
    Db().Close();
  }
}

// The account is looked up among the row's company and its head office only.
TEST_F(BrowseScreenTest, MultiCteAccountDescriptionComesFromTheCompanyOrItsHeadOffice) {
  Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 2102 WHERE CODIGO_EMPRESA IN (2, "
      "3)"));
  Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET MULTICTE_CONTA_CONTABIL = 2101 WHERE CODIGO_EMPRESA = 1"));
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  const struct {
    int company;
    QString description;
  } expected[] = {
      {1, QStringLiteral("Fornecedores")},
      {2, QStringLiteral("ICMS a recolher")},  // the head office's account
      {3, QString()},                          // company 1's account: not this company's
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.company);
    GoTo(screen, e.company);
    EXPECT_EQ(screen.MainTable.FieldByName(QStringLiteral("DESCR_CONTA_CONTABIL_MC")).AsString(),
              e.description);
  }
}

TEST_F(BrowseScreenTest, ShowingTheScreenListsTheCompaniesInATwoColumnReadOnlyGrid) {
  TF_ParametrosVenda screen;
  EXPECT_EQ(screen.windowTitle(), QStringLiteral("Parâmetros Módulo de Vendas"));
  EXPECT_FALSE(screen.MainTable.Active());
  screen.show();
  ASSERT_TRUE(screen.MainTable.Active());
  EXPECT_EQ(Listed(screen), (std::vector<int>{1, 2, 3}));

  erp::ui::DataGrid* grid = screen.cxGrid1;
  ASSERT_EQ(grid->Model()->columnCount(), 2);
  EXPECT_EQ(grid->Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Empresa");
  EXPECT_EQ(grid->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Razão Social"));
  EXPECT_EQ(grid->horizontalHeader()->defaultAlignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  EXPECT_EQ(grid->Model()->rowCount(), 3);
  EXPECT_EQ(grid->Model()->CellText(0, 1), QStringLiteral("Frigorífico Serra Azul Ltda."));
  EXPECT_FALSE(grid->Model()->flags(grid->Model()->index(0, 1)) & Qt::ItemIsEditable);
  // The columns keep the design's proportion (103 to 747) of the grid's width.
  const double ratio = static_cast<double>(grid->columnWidth(0)) / grid->columnWidth(1);
  EXPECT_NEAR(ratio, 103.0 / 747.0, 0.02);

  EXPECT_FALSE(screen.ToolButtonVisible(screen.btnFiltro));
  EXPECT_FALSE(screen.ToolButtonVisible(screen.btnImprime));
  for (QToolButton* b :
       {screen.btnNovo, screen.btnAltera, screen.btnExclui, screen.btnLocaliza, screen.btnSair}) {
    EXPECT_TRUE(screen.ToolButtonVisible(b)) << b->objectName().toStdString();
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  }
  screen.close();
}

// After the list is read: the key locates rows, descriptions and derived columns are never
// written, stored columns are, and numbers carry their display formats.
TEST_F(BrowseScreenTest, AfterOpenMarksKeyNeverWrittenColumnsAndFormats) {
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::db::Query& t = screen.MainTable;
  using erp::db::pfInKey;
  using erp::db::pfInUpdate;
  using erp::db::pfInWhere;
  const struct {
    const char* column;
    erp::db::ProviderFlags flags;
  } marks[] = {
      {"CODIGO_EMPRESA", pfInUpdate | pfInWhere | pfInKey},
      {"HORA_SAIDA_FATURAMENTO", pfInUpdate},       // read with a starting value
      {"SEPARACAO_PRODUTOS_POR_LOTE", pfInUpdate},  // idem, edited on the expedition tab
      {"PERCENTUAL_LIMITE_TROCA", pfInUpdate},
      {"RAZAO_SOCIAL", 0},
      {"EMPRESA_LOCAL", 0},
      {"EMPRESA_LOCAL_RECEBER", 0},
      {"DESCRICAO_SITUACAO", 0},
      {"CODIGO_SITUACAO", 0},
      {"DESC_ULTIMA_EXEC_MEC", 0},
      {"DESC_PROXIMA_EXEC_INADIMPLE", 0},
      {"DESCRICAO_DBLINK01", 0},
      {"DESC_HR_EXECUCAO_CANCEL_PED", 0},
      {"UTILIZA_NOTIFICACAO_LIB_PRECO", 0},
      {"DESCR_CONTA_CONTABIL_MC", 0},
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.column);
    const erp::db::Field& f = t.FieldByName(QString::fromUtf8(m.column));
    EXPECT_EQ(f.Flags(), m.flags);
    EXPECT_FALSE(f.Required());
  }
  const struct {
    const char* format;
    std::vector<const char*> columns;
  } formats[] = {
      {"##0.00",
       {"PERCENTUAL_LIMITE_TROCA", "RETENCAO_ICMS_FRETE_ALIQUOTA", "TEMPERATURA_MINIMA",
        "TEMPERATURA_MAXIMA"}},
      {"R$###,###,##0.00", {"VALOR_MINIMO_BOLETO", "TAXA_ADICIONAL"}},
      {",0.00", {"VALOR_PAUTA_FIS"}},
      {"###,###,##0",
       {"PESO_MINIMO_BALANCAO", "PESO_MAXIMO_BALANCAO", "TARA_MINIMA_BALANCAO",
        "TARA_MAXIMA_BALANCAO"}},
      {"###,###,##0.000", {"PESO_MEDIO_GANCHO", "PESO_MEDIO_PALLET", "LIMITE_QUEBRA_PESO"}},
  };
  for (const auto& f : formats) {
    for (const char* column : f.columns) {
      EXPECT_EQ(t.FieldByName(QString::fromUtf8(column)).DisplayFormat(),
                QString::fromUtf8(f.format))
          << column;
    }
  }
  // The observation is not part of the row: only its own data set reads and writes it.
  EXPECT_EQ(t.FindField(QStringLiteral("OBSERVACAO")), nullptr);
}

// The list reads only the company's code and name; a row opened for editing is read whole and
// must hold exactly what the full query reads for it: the same fields in the same order, types
// and values (starting values of null columns and their marks, look-ups, derived columns).
TEST_F(BrowseScreenTest, ARowOpenedForEditingHoldsWhatTheFullQueryReads) {
  Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET HORA_SAIDA_FATURAMENTO = NULL, PERCENTUAL_LIMITE_TROCA = "
      "NULL, CODIGO_EMPRESA_LOCAL = 2, HR_EXECUCAO_MAIOR_EXPOSICAO = 0.5 WHERE CODIGO_EMPRESA = "
      "2"));
  erp::db::Query full(&Db());
  full.SetSQL(erp::parameters::ParametrosVendaSql());
  full.Open();
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::db::Query& t = screen.MainTable;
  ASSERT_EQ(t.FieldCount(), full.FieldCount());
  std::vector<int> companies;
  for (full.First(); !full.Eof(); full.Next()) {
    const Value company = full.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue();
    companies.push_back(static_cast<int>(company.AsInteger()));
    SCOPED_TRACE(company.AsString().toStdString());
    GoTo(screen, static_cast<int>(company.AsInteger()));
    t.Edit();
    for (int i = 0; i < full.FieldCount(); ++i) {
      const erp::db::Field& want = full.FieldAt(i);
      const erp::db::Field& have = t.FieldAt(i);
      SCOPED_TRACE(want.FieldName().toStdString());
      EXPECT_EQ(have.FieldName(), want.FieldName());
      EXPECT_EQ(have.DataType(), want.DataType());
      EXPECT_EQ(have.IsNull(), want.IsNull());
      EXPECT_EQ(have.AsString(), want.AsString());
      EXPECT_EQ(have.OldValue().AsString(), want.AsString());
    }
    t.Cancel();
  }
  EXPECT_EQ(companies, Listed(screen));
}

TEST_F(BrowseScreenTest, DerivedColumnsShowNamesLinksAndHours) {
  Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET CODIGO_EMPRESA_LOCAL = 2, CODIGO_EMPRESA_LOCAL_RECEBER = "
      "NULL, HR_EXECUCAO_MAIOR_EXPOSICAO = 0.75, ID_AUTO_TEXTO_LIBERACAO_PRECO = 7 WHERE "
      "CODIGO_EMPRESA = 1"));
  // A warehouse of a company without a unit: the link is missing.
  Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET ALMOXARIFADO_PRODUTO_2 = (SELECT MIN(CODIGO_ALMOXARIFADO) "
      "FROM VORTA_MAT.ALMOXARIFADO WHERE CODIGO_EMPRESA = 3), ALMOXARIFADO_PRODUTO_3 = NULL WHERE "
      "CODIGO_EMPRESA = 1"));
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  GoTo(screen, 1);
  const auto text = [&](const char* column) {
    return screen.MainTable.FieldByName(QString::fromUtf8(column)).AsString();
  };
  EXPECT_EQ(text("EMPRESA_LOCAL"),
            QStringLiteral("Frigorífico Serra Azul Ltda. - Filial Uberlândia"));
  EXPECT_EQ(text("EMPRESA_LOCAL_RECEBER"),
            QStringLiteral("A Empresa Local será a mesma do título"));
  EXPECT_EQ(text("DESC_HR_EXECUCAO_MEC"), QStringLiteral("18:00"));
  EXPECT_EQ(text("UTILIZA_NOTIFICACAO_LIB_PRECO"), QStringLiteral("1"));
  EXPECT_EQ(text("DESCRICAO_DBLINK02"), QStringLiteral("DBLink não cadastrado!"));
  EXPECT_EQ(text("DESCRICAO_DBLINK03"), QString());  // no warehouse, no text
}

// A column read with a starting value shows it while the table holds null, and the next save
// stores it; a value the user typed instead wins.
TEST_F(BrowseScreenTest, NullReadWithStartingValueIsWrittenBackAtTheNextSave) {
  Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET HORA_SAIDA_FATURAMENTO = NULL, TIPO_VALIDACAO_DATA_ENTREGA "
      "= NULL, TIPO_DIAS_MAXIMO_ENTREGA = NULL WHERE CODIGO_EMPRESA = 2"));
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  GoTo(screen, 2);
  const erp::db::Field& hora =
      screen.MainTable.FieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO"));
  EXPECT_FALSE(hora.IsNull());
  EXPECT_EQ(hora.AsFloat(), 0.0);

  int shown = 0;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    ++shown;
    auto& editor = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
    ASSERT_EQ(screen.F_ParametrosVendaDetalhe.data(), &editor);
    screen.MainTable.FieldByName(QStringLiteral("TIPO_DIAS_MAXIMO_ENTREGA"))
        .SetValue(QStringLiteral("U"));
    editor.Grava();
    dialog.done(QDialog::Accepted);
  });
  screen.btnAlteraClick();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(screen.F_ParametrosVendaDetalhe.isNull());  // released after the call

  const QString row = QStringLiteral(" FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2");
  EXPECT_EQ(Scalar("SELECT HORA_SAIDA_FATURAMENTO" + row).AsString(), "0");
  EXPECT_EQ(Scalar("SELECT TIPO_VALIDACAO_DATA_ENTREGA" + row).AsString(), "R");
  EXPECT_EQ(Scalar("SELECT TIPO_DIAS_MAXIMO_ENTREGA" + row).AsString(), "U");
  // Other rows are untouched, and the list was read again after Alter.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS WHERE "
                                  "HORA_SAIDA_FATURAMENTO IS NULL"))
                .AsInteger(),
            Scalar(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS WHERE "
                                  "HORA_SAIDA_FATURAMENTO IS NULL AND CODIGO_EMPRESA <> 2"))
                .AsInteger());
  GoTo(screen, 2);
  EXPECT_EQ(screen.MainTable.FieldByName(QString::fromLatin1(erp::parameters::kColunasLidasNulas))
                .AsString(),
            QString());
}

// A failed save inside Alter: nothing is stored, the editor is released and the list read again,
// and the error reaches the caller.
TEST_F(BrowseScreenTest, AlterRereadsTheListEvenWhenTheEditorFails) {
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  GoTo(screen, 3);
  const QString before = database.Dump();
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    screen.MainTable.FieldByName(QStringLiteral("DIAS_MAXIMO_ENTREGA")).SetValue(77);
    Db().FailStatement(2);  // the first write of the save, after the transaction's start
    static_cast<TF_ParametrosVendaDetalhe&>(dialog).Grava();
  });
  Db().ResetStatementCount();
  EXPECT_THROW(screen.btnAlteraClick(), erp::db::DatabaseError);
  EXPECT_TRUE(screen.F_ParametrosVendaDetalhe.isNull());
  EXPECT_EQ(database.Dump(), before);
  EXPECT_FALSE(screen.MainTable.IsEditing());
  EXPECT_EQ(Listed(screen), (std::vector<int>{1, 2, 3}));
  GoTo(screen, 3);
  EXPECT_NE(screen.MainTable.FieldByName(QStringLiteral("DIAS_MAXIMO_ENTREGA")).AsFloat(), 77);
}

// Delete asks, deletes and commits in one transaction, and takes the row out of the grid without
// reading the list again.
TEST_F(BrowseScreenTest, DeleteRemovesTheRowWithoutReadingTheListAgain) {
  TF_ParametrosVenda screen;
  screen.show();
  GoTo(screen, 2);

  // No: nothing happens, not even a transaction.
  messages.Answers({erp::ui::Answer::No});
  Db().ResetStatementCount();
  screen.btnExclui->click();
  EXPECT_EQ(messages.Texts().back(), QStringLiteral("Deseja excluir registro?"));
  EXPECT_EQ(Db().StatementCount(), 1);  // the user's rights
  EXPECT_EQ(Listed(screen), (std::vector<int>{1, 2, 3}));

  messages.Answers({erp::ui::Answer::Yes});
  Db().ResetStatementCount();
  screen.btnExclui->click();
  // The rights, the transaction's start, the DELETE and the commit: no SELECT of the list.
  EXPECT_EQ(Db().StatementCount(), 4);
  EXPECT_EQ(Listed(screen), (std::vector<int>{1, 3}));
  EXPECT_EQ(screen.cxGrid1->Model()->rowCount(), 2);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS WHERE "
                                  "CODIGO_EMPRESA = 2"))
                .AsInteger(),
            0);
  EXPECT_FALSE(screen.MainTable.UpdatesPending());
  EXPECT_TRUE(screen.F_ParametrosVendaDetalhe.isNull());
  EXPECT_EQ(messages.Unanswered(), 0);
  screen.close();
}

// The toolbar follows the rows: an empty list offers only New; deleting the last row switches
// Alter and Delete off at once.
TEST_F(BrowseScreenTest, ToolbarFollowsAnEmptyListAndTheLastDeletion) {
  Exec(QStringLiteral(
      "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'TESTE' AND CODIGO_EMPRESA <> 3"));
  TF_ParametrosVenda screen;
  screen.show();
  ASSERT_EQ(Listed(screen), std::vector<int>{3});
  EXPECT_TRUE(screen.btnAltera->isEnabled());
  EXPECT_TRUE(screen.btnExclui->isEnabled());

  messages.Answers({erp::ui::Answer::Yes});
  screen.btnExclui->click();
  EXPECT_TRUE(screen.MainTable.IsEmpty());
  EXPECT_TRUE(screen.btnNovo->isEnabled());
  EXPECT_FALSE(screen.btnAltera->isEnabled());
  EXPECT_FALSE(screen.btnExclui->isEnabled());
  EXPECT_TRUE(screen.btnLocaliza->isEnabled());
  EXPECT_FALSE(screen.ToolButtonVisible(screen.btnImprime));

  // Reading the empty list again keeps the same state.
  screen.btnLocaliza->click();
  EXPECT_TRUE(screen.btnNovo->isEnabled());
  EXPECT_FALSE(screen.btnAltera->isEnabled());
  EXPECT_FALSE(screen.btnExclui->isEnabled());
  screen.close();
}

// A double click on a company opens the editor on that row.
TEST_F(BrowseScreenTest, DoubleClickOnTheGridAlters) {
  TF_ParametrosVenda screen;
  screen.show();
  int edited = -1;
  erp::ui::ModalHookScope hook([&](QDialog&) {
    EXPECT_EQ(screen.MainTable.State(), erp::db::DataSetState::Edit);
    edited = static_cast<int>(
        screen.MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
  });
  const QModelIndex third = screen.cxGrid1->Model()->index(2, 1);
  screen.cxGrid1->setCurrentIndex(third);
  emit screen.cxGrid1->doubleClicked(third);
  EXPECT_EQ(edited, 3);
  EXPECT_FALSE(screen.MainTable.IsEditing());
  screen.close();
}

// The observation data set reads the current row's company.
TEST_F(BrowseScreenTest, ObservationFollowsTheCurrentCompany) {
  Exec(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = 'Bloqueio por devolução' WHERE "
                     "CODIGO_EMPRESA = 3"));
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  GoTo(screen, 3);
  erp::db::Query& obs = screen.Q_ObservacaoBloqueioDevolucao;
  obs.Open();
  ASSERT_FALSE(obs.IsEmpty());
  EXPECT_EQ(obs.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 3);
  EXPECT_EQ(obs.FieldByName(QStringLiteral("OBSERVACAO")).AsString(),
            QStringLiteral("Bloqueio por devolução"));

  // Written back alone, located by the company.
  obs.Edit();
  obs.FieldByName(QStringLiteral("OBSERVACAO")).SetValue(QStringLiteral("Outro texto"));
  obs.Post();
  EXPECT_EQ(obs.ApplyUpdates(), 0);
  obs.CommitUpdates();
  EXPECT_EQ(
      Scalar(QStringLiteral("SELECT OBSERVACAO FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3"))
          .AsString(),
      QStringLiteral("Outro texto"));
  obs.Close();
  GoTo(screen, 1);
  obs.Open();
  EXPECT_EQ(obs.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
}

}  // namespace
