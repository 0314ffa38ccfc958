// The parameter editor "Detalhes Parâmetros Módulo de Vendas" opened by the real browse screen on a
// real demo database: the built controls, settings of several kinds saved and read back, a new
// company, the observation saved with the row, and the close question.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <memory>

#include "globals/Global_Library.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/RadioGroupBinding.h"
#include "tests/parameters/NovaLinhaAceitavel.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Value;
using erp::ui::Answer;

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = std::make_unique<TF_ParametrosVenda>();
    screen->btnLocalizaClick();
  }
  void TearDown() override { screen.reset(); }

  Value Scalar(const QString& sql) { return module.Scalar(sql); }
  Value Column(int company, const QString& column) {
    return Scalar(QStringLiteral("SELECT %1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %2")
                      .arg(column)
                      .arg(company));
  }

  void GoTo(int company) {
    ASSERT_TRUE(screen->MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(company)}));
  }

  // Opens the editor on a company (Alter) and hands it to `drive`.
  void Alter(int company, const std::function<void(TF_ParametrosVendaDetalhe&)>& drive) {
    GoTo(company);
    int shown = 0;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      ++shown;
      drive(static_cast<TF_ParametrosVendaDetalhe&>(dialog));
    });
    screen->btnAlteraClick();
    EXPECT_EQ(shown, 1);
  }

  static erp::ui::EditBinding* Edit(TF_ParametrosVendaDetalhe& e, const char* name) {
    return erp::ui::EditBinding::Of(e.Controle(QString::fromLatin1(name)));
  }

  erp::test::ConnectedModule module;
  erp::test::TempDatabase& database = module.database;
  erp::db::Connection& Db() { return module.Db(); }
  erp::ui::ScriptedMessages messages;
  std::unique_ptr<TF_ParametrosVenda> screen;
};

// The control of every catalogued column that a tab edits is on the built editor under the name
// the layout gives it, or is a row of one of the two property grids.
TEST_F(EditorTest, EveryColumnEditedOnATabHasItsNamedControl) {
  TF_ParametrosVendaDetalhe editor;
  QStringList missing;
  for (const erp::parameters::ColumnInfo& c : erp::parameters::AllColumns()) {
    if (c.tab == erp::parameters::ParamTab::NotOnTab) continue;
    bool found = false;
    for (const erp::parameters::ControlInfo* control : erp::parameters::ControlsOfColumn(c.name)) {
      if (editor.Controle(control->name.toString())) found = true;
    }
    for (const erp::parameters::GridRowInfo& row : erp::parameters::PropertyGridRows()) {
      if (row.column.compare(c.name, Qt::CaseInsensitive) != 0) continue;
      auto* grid = editor.ControleAs<erp::ui::PropertyGrid>(row.grid.toString());
      if (grid && grid->Model().Row(row.name.toString())) found = true;
    }
    if (!found) missing << c.name.toString();
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();

  // The main page control holds the twelve tabs in their order.
  ASSERT_NE(editor.PageControl1, nullptr);
  const QStringList tabs = {"TabSheet2",  "tabEstoqueCentralizado",
                            "TabSheet7",  "TabSheet5",
                            "TabSheet6",  "TabSheetExp",
                            "TabSheet15", "TabSheet8",
                            "TabSheet9",  "TabSheet10",
                            "TabSheet24", "tabRoteirizacao"};
  ASSERT_EQ(editor.PageControl1->count(), tabs.size());
  for (int i = 0; i < tabs.size(); ++i) {
    EXPECT_EQ(editor.PageControl1->widget(i)->objectName(), tabs[i]);
  }
  EXPECT_EQ(editor.PageControl1->tabText(0), QStringLiteral("Parâmetros Gerais"));
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Detalhes Parâmetros Módulo de Vendas"));
  EXPECT_EQ(editor.Controle(QStringLiteral("NoSuchControl")), nullptr);
  EXPECT_NE(editor.Consulta(QStringLiteral("Q_Empresa")), nullptr);
  EXPECT_EQ(editor.Consulta(QStringLiteral("Q_NoSuchList")), nullptr);
}

// Showing a control shows every page on the way to it, nested page controls included; a
// property-grid row name shows the grid's tab.
TEST_F(EditorTest, MostraControleShowsThePagesOnTheWay) {
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    e.MostraControle(QStringLiteral("dbeCategoriaCTe"));
    EXPECT_EQ(e.PageControl1->currentWidget()->objectName(), QStringLiteral("tabRoteirizacao"));
    e.MostraControle(QStringLiteral("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
    EXPECT_EQ(e.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheetExp"));
    messages.Answers({Answer::No});
    e.B_Sair->click();
  });
}

// Settings of several kinds on several tabs are saved by Grava and shown again when the company
// is opened the next time.
TEST_F(EditorTest, SettingsOfSeveralKindsAreSavedAndShownAgain) {
  const QString timeColumn = QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO");
  const QString gridRow = QStringLiteral("cxDBVerticalGrid1EXPEDICAO_MANUAL_SIMPLIFICADA");
  Value radioValue;
  QString radioName, radioColumn, boxName, boxColumn;
  // A radio group and a check box of tabs other than the general one, from the layout.
  for (const erp::parameters::ControlInfo& c : erp::parameters::EditorControls()) {
    if (c.flags & (erp::parameters::kOtherDataSource | erp::parameters::kInitiallyDisabled)) {
      continue;
    }
    const auto tab = erp::parameters::TabOf(c);
    // (The NF-e environment is fixed once it is production, as it is for company 1.)
    if (radioName.isEmpty() && c.kind == erp::parameters::ControlKind::RadioGroup &&
        tab == erp::parameters::ParamTab::Faturamento && erp::parameters::FindColumn(c.column) &&
        c.column != u"IDENTIFICACAO_AMBIENTE_NFE") {
      radioName = c.name.toString();
      radioColumn = c.column.toString();
    }
    if (boxName.isEmpty() && c.kind == erp::parameters::ControlKind::CheckBox &&
        tab == erp::parameters::ParamTab::Estoque && erp::parameters::FindColumn(c.column)) {
      boxName = c.name.toString();
      boxColumn = c.column.toString();
    }
  }
  ASSERT_FALSE(radioName.isEmpty());
  ASSERT_FALSE(boxName.isEmpty());
  const Value boxBefore = Column(1, boxColumn);
  bool boxChecked = false;

  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    Edit(e, "DBEdit4")->SetText(QStringLiteral("7"));  // "Limite Troca", general tab
    auto* box = e.ControleAs<QCheckBox>(boxName);
    ASSERT_NE(box, nullptr);
    box->click();
    boxChecked = box->isChecked();
    auto* radio =
        static_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(e.Controle(radioName)));
    ASSERT_NE(radio, nullptr);
    const int next = (radio->ItemIndex() + 1) % radio->Count();
    radio->Button(next)->click();
    radioValue = radio->ValueAt(next);
    auto* time = Edit(e, "edtHorarioCancelamentoPedido");
    ASSERT_NE(time, nullptr);
    time->SetText(QStringLiteral("07:30"));
    time->RunExit();
    auto* grid = e.ControleAs<erp::ui::PropertyGrid>(QStringLiteral("cxDBVerticalGrid1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->Model().SetValueText(gridRow, QStringLiteral("Sim")));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible()) << messages.Texts().size();
  });
  for (const QString& t : messages.Texts()) ADD_FAILURE() << t.toStdString();

  EXPECT_EQ(Column(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), 7);
  EXPECT_NE(Column(1, boxColumn), boxBefore);
  EXPECT_EQ(Column(1, radioColumn).AsString(), radioValue.AsString());
  EXPECT_NEAR(Column(1, timeColumn).AsFloat(), 7.5 / 24, 1e-9);
  EXPECT_EQ(Column(1, QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")).AsFloat(), 1);

  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(Edit(e, "DBEdit4")->Text(), QStringLiteral("7"));
    EXPECT_EQ(e.ControleAs<QCheckBox>(boxName)->isChecked(), boxChecked);
    EXPECT_EQ(e.ControleAs<QLineEdit>(QStringLiteral("edtHorarioCancelamentoPedido"))->text(),
              QStringLiteral("07:30"));
    auto& model = e.ControleAs<erp::ui::PropertyGrid>(QStringLiteral("cxDBVerticalGrid1"))->Model();
    EXPECT_EQ(model.DisplayText(gridRow), QStringLiteral("Sim"));
    EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());  // an altered row keeps its company
    e.B_Sair->click();
  });
}

// Company 4 of the demo has no parameter row: New creates it with the company picked in the
// combo, the defaults of a new row and the observation typed (saved in the row's transaction).
TEST_F(EditorTest, NewCompanyIsInsertedWithItsObservation) {
  ASSERT_TRUE(Column(4, QStringLiteral("CODIGO_EMPRESA")).IsNull());
  int shown = 0;
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    ++shown;
    auto& e = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
    ASSERT_TRUE(e.DBLookupComboBox1->isEnabled());
    auto* combo =
        static_cast<erp::ui::LookupComboBinding*>(erp::ui::FieldBinding::Of(e.DBLookupComboBox1));
    EXPECT_EQ(combo->CurrentKey().AsInteger(), 1);  // the connection's company
    combo->SetCurrentKey(Value(4));
    e.DBLookupComboBox1CloseUp();
    auto* memo = static_cast<erp::ui::MemoBinding*>(
        erp::ui::FieldBinding::Of(e.Controle(QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"))));
    ASSERT_NE(memo, nullptr);
    // The note is typed only while the automatic blocking is on, with its sector and reason.
    for (const auto& [coluna, valor] :
         {std::pair{"ATIVA_BLOQUEIO_DEVOLUCAO", Value(1)},
          std::pair{"ID_SETOR_INDUSTRIA", Value(1)}, std::pair{"CODIGO_SETOR", Value("01")},
          std::pair{"ID_MOTIVO_BLOQUEIO", Value(1)},
          std::pair{"CODIGO_MOTIVO_BLOQUEIO", Value("01")}}) {
      e.MainTable->FieldByName(QString::fromLatin1(coluna)).SetValue(valor);
    }
    memo->SetText(QStringLiteral("Bloqueio por devolução"));
    erp::test::AjustaLinhaNova(*e.MainTable);
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible()) << messages.Texts().size();
  });
  screen->btnNovoClick();
  EXPECT_EQ(shown, 1);
  for (const QString& t : messages.Texts()) ADD_FAILURE() << t.toStdString();
  EXPECT_EQ(Column(4, QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 4);
  EXPECT_EQ(Column(4, QStringLiteral("OBSERVACAO")).AsString(),
            QStringLiteral("Bloqueio por devolução"));
  EXPECT_EQ(Column(4, QStringLiteral("PREFIXO_DOCUMENTO_FUNDEINFRA")).AsString(),
            QStringLiteral("FUNDEINFRA / "));
  EXPECT_EQ(Column(4, QStringLiteral("RECOLHIMENTO_FUNDEINFRA")).AsString(), QStringLiteral("A"));
}

// "Dados alterados. Deseja gravar o registro?": Yes saves (the observation too), No discards,
// Cancel keeps the editor open with what was typed.
TEST_F(EditorTest, CloseQuestionYesNoCancel) {
  struct Case {
    Answer answer;
    bool saved;
  };
  const Case cases[] = {{Answer::Yes, true}, {Answer::No, false}, {Answer::Cancel, false}};
  double value = 11;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    messages.Clear();
    const QString obs = QStringLiteral("Observação %1").arg(value);
    const Value before = Column(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
    const Value obsBefore = Column(1, QStringLiteral("OBSERVACAO"));
    Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
      Edit(e, "DBEdit4")->SetText(QString::number(value));
      // The note is typed only while the automatic blocking is on (company 1 names its sector and
      // reason).
      e.MainTable->FieldByName(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO")).SetValue(Value(1));
      static_cast<erp::ui::MemoBinding*>(
          erp::ui::FieldBinding::Of(e.Controle(QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"))))
          ->SetText(obs);
      messages.Answers({c.answer});
      e.B_Sair->click();
      EXPECT_EQ(e.isVisible(), c.answer == Answer::Cancel);
      if (c.answer == Answer::Cancel) {
        // Still open with the typed value; the second closing discards it.
        EXPECT_EQ(Edit(e, "DBEdit4")->Text(), QString::number(value));
        messages.Answers({Answer::No});
        e.B_Sair->click();
        EXPECT_FALSE(e.isVisible());
      }
    });
    EXPECT_EQ(messages.Texts(erp::ui::MessageKind::Question),
              std::vector<QString>(c.answer == Answer::Cancel ? 2 : 1,
                                   QStringLiteral("Dados alterados. Deseja gravar o registro?")));
    for (const QString& t : messages.Texts(erp::ui::MessageKind::Warning)) {
      ADD_FAILURE() << t.toStdString();
    }
    if (c.saved) {
      EXPECT_EQ(Column(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsFloat(), value);
      EXPECT_EQ(Column(1, QStringLiteral("OBSERVACAO")).AsString(), obs);
    } else {
      EXPECT_EQ(Column(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), before);
      EXPECT_EQ(Column(1, QStringLiteral("OBSERVACAO")), obsBefore);
    }
    value += 1;
  }
}

// Novo saves through the editor's whole save: a save-time check refuses it, and nothing is
// inserted.
TEST_F(EditorTest, NovoRunsTheEditorsSaveChecks) {
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    auto* multi = e.ControleAs<QCheckBox>(QStringLiteral("ckbAtivarIntegracaoMultiCTe"));
    ASSERT_NE(multi, nullptr);
    screen->MainTable.FieldByName(QStringLiteral("MULTICTE_CATEGORIA")).SetValue(Value());
    if (!multi->isChecked()) multi->click();
    e.B_Novo->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(screen->MainTable.State(), erp::db::DataSetState::Edit);
    messages.Answers({Answer::No});
    e.B_Sair->click();
  });
  ASSERT_FALSE(messages.Texts(erp::ui::MessageKind::Warning).empty());
  EXPECT_TRUE(
      messages.Texts(erp::ui::MessageKind::Warning)
          .front()
          .startsWith(QStringLiteral("Ao marcar o parâmetro \"Ativar Integração Multi CTe\"")));
}

}  // namespace

namespace {

// A client label print mode other than 'N' without a layout: Grava and closing are both refused
// with the layout message, on the expedition tab.
TEST_F(EditorTest, ClientLabelWithoutLayoutKeepsTheEditorOpen) {
  Db().Execute(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'P', "
                     "LAYOUT_ETQ_CLIENTE_EXPEDICAO = NULL WHERE CODIGO_EMPRESA = 3"));
  screen->btnLocalizaClick();
  const Value before = Column(3, QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
  Alter(3, [&](TF_ParametrosVendaDetalhe& e) {
    Edit(e, "DBEdit4")->SetText(QStringLiteral("3"));
    for (QToolButton* button : {e.B_Grava, e.B_Sair}) {
      messages.Clear();
      e.PageControl1->setCurrentIndex(0);
      button->click();
      EXPECT_TRUE(e.isVisible());
      ASSERT_EQ(messages.Texts().size(), 1u);
      EXPECT_TRUE(messages.Texts().front().startsWith(
          QStringLiteral("O parâmetro \"Forma Impressão\" do Grupo")));
      EXPECT_EQ(e.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheetExp"));
    }
    // With the print mode back to 'N' the editor closes (and the change is discarded).
    screen->MainTable.FieldByName(QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO"))
        .SetValue(QStringLiteral("N"));
    messages.Answers({Answer::No});
    e.B_Sair->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(Column(3, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), before);
}

}  // namespace

namespace {

// The client type typed in one company and then in another is stored in both: the "last accepted"
// code of the look-up is forgotten when the next row is loaded.
TEST_F(EditorTest, ClientTypeTypedAgainInAnotherCompanyIsStored) {
  Db().Execute(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_ETQ_CLIENTE_EXPEDICAO = 'N', "
                     "SEQUENCIAL_TIPO_CLIENTE = 1 WHERE CODIGO_EMPRESA = 3"));
  screen->btnLocalizaClick();
  for (int company : {1, 3}) {
    SCOPED_TRACE(company);
    Alter(company, [&](TF_ParametrosVendaDetalhe& e) {
      auto* tipo = Edit(e, "edtTipoCliente");
      ASSERT_NE(tipo, nullptr);
      tipo->SetText(QStringLiteral("3"));
      tipo->RunExit();
      e.B_Grava->click();
      EXPECT_FALSE(e.isVisible());
    });
    for (const QString& t : messages.Texts()) ADD_FAILURE() << t.toStdString();
    EXPECT_EQ(Column(company, QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).AsInteger(), 3);
  }
}

}  // namespace
