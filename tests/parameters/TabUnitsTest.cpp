// The tab units of the parameter editor and the rules that follow the row's data, on the real
// editor opened by the real browse screen on a demo database.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <memory>

#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/DataRules.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/tabs/TabUnit.h"
#include "platform/db/Field.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Value;
using erp::ui::Answer;

class TabUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = std::make_unique<TF_ParametrosVenda>();
    screen->btnLocalizaClick();
  }
  void TearDown() override { screen.reset(); }

  void Set(int company, const QString& assignments) {
    module.Exec(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2")
                    .arg(assignments)
                    .arg(company));
    screen->btnLocalizaClick();
  }

  // Opens the editor on a company (Alter), hands it to `drive`, then leaves without saving.
  void Alter(int company, const std::function<void(TF_ParametrosVendaDetalhe&)>& drive) {
    ASSERT_TRUE(screen->MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(company)}));
    int shown = 0;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      ++shown;
      auto& e = static_cast<TF_ParametrosVendaDetalhe&>(dialog);
      drive(e);
      messages.Answers({Answer::No});
      e.B_Sair->click();
    });
    screen->btnAlteraClick();
    EXPECT_EQ(shown, 1);
  }

  static void SetColumn(TF_ParametrosVendaDetalhe& e, const char* column, const Value& v) {
    e.MainTable->FieldByName(QString::fromLatin1(column)).SetValue(v);
  }
  static erp::ui::PropertyGrid* Grid(TF_ParametrosVendaDetalhe& e, const char* name) {
    return e.ControleAs<erp::ui::PropertyGrid>(QString::fromLatin1(name));
  }

  erp::test::ConnectedModule module;
  erp::ui::ScriptedMessages messages;
  std::unique_ptr<TF_ParametrosVenda> screen;
};

// Each tab unit sits on its page of the main page control, in tab order, and found every control
// it names with the type it expects.
TEST_F(TabUnitsTest, EveryTabUnitFindsEveryControlItUses) {
  TF_ParametrosVendaDetalhe editor;
  const char* const pages[] = {"TabSheet2",  "tabEstoqueCentralizado",
                               "TabSheet7",  "TabSheet5",
                               "TabSheet6",  "TabSheetExp",
                               "TabSheet15", "TabSheet8",
                               "TabSheet9",  "TabSheet10",
                               "TabSheet24", "tabRoteirizacao"};
  const auto abas = editor.Abas();
  ASSERT_EQ(abas.size(), std::size(pages));
  for (std::size_t i = 0; i < abas.size(); ++i) {
    SCOPED_TRACE(pages[i]);
    EXPECT_EQ(abas[i]->PageName(), QString::fromLatin1(pages[i]));
    EXPECT_EQ(abas[i]->Page(), editor.PageControl1->widget(static_cast<int>(i)));
    EXPECT_TRUE(abas[i]->MissingControls().isEmpty())
        << abas[i]->MissingControls().join(QLatin1Char(' ')).toStdString();
  }
}

// A rule follows its columns whoever changes them: the row shown, the user clicking, or code
// setting the column.
TEST_F(TabUnitsTest, EnablingRulesFollowTheRowAndEveryChange) {
  struct Case {
    const char* rule;
    const char* column;
    std::function<bool(TF_ParametrosVendaDetalhe&)> dependentOpen;
  };
  const Case cases[] = {
      {"ckbUtilizaEstoqueReservadoClick", "UTILIZA_ESTOQUE_RESERVADO",
       [](TF_ParametrosVendaDetalhe& e) {
         return e.Controle(QStringLiteral("DBCheckBoxEstoqueNegativo"))->isEnabled();
       }},
      {"HabilitaContaEspecieCota", "UTILIZA_FATURAMENTO_COTA",
       [](TF_ParametrosVendaDetalhe& e) {
         return !Grid(e, "DBVerticalGrid_Faturamento")
                     ->IsRowLocked(
                         QStringLiteral("DBVerticalGrid_FaturamentoNAO_UTILIZA_CONTA_ESPECPADRAO"));
       }},
      {"HabilitaDataInicioControleFaturamento", "ATIVAR_CONTROLE_DT_FATURAMENTO",
       [](TF_ParametrosVendaDetalhe& e) {
         return !Grid(e, "DBVerticalGrid_Faturamento")
                     ->IsRowLocked(QStringLiteral(
                         "DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FAT"));
       }},
      {"HabilitaDesabilitaSubNiveisExpedicao", "UTILIZA_AREA_SEPARACAO",
       [](TF_ParametrosVendaDetalhe& e) {
         return !Grid(e, "cxDBVerticalGrid1")
                     ->IsRowLocked(QStringLiteral("VG_ID_CAMARA_SEPARACAO"));
       }},
      {"HabilitaDesabilitaSubNiveisExpedicao", "CONFIRMA_PESO_EXPEDICAO_TENDAL",
       [](TF_ParametrosVendaDetalhe& e) {
         return Grid(e, "cxDBVerticalGrid1")->ButtonOf(QStringLiteral("VG_EXCECOES"))->isEnabled();
       }},
      {"DBCheckBox47Click", "UTILIZA_NFE",
       [](TF_ParametrosVendaDetalhe& e) {
         return e.Controle(QStringLiteral("GroupBox17"))
             ->findChildren<QWidget*>()
             .first()
             ->isEnabled();
       }},
      {"cxRetornoAutomaticoClick", "REALIZA_RECEPCAO_AUTO",
       [](TF_ParametrosVendaDetalhe& e) {
         return e.Controle(QStringLiteral("edtDestinoRecep"))->isEnabled() &&
                e.Controle(QStringLiteral("btnDestino"))->isEnabled();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    for (int shown : {0, 1}) {
      Set(1, QStringLiteral("%1 = %2").arg(QString::fromLatin1(c.column)).arg(shown));
      Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
        EXPECT_TRUE(e.Regras().ColumnsOf(QString::fromLatin1(c.rule)).contains(c.column));
        EXPECT_EQ(c.dependentOpen(e), shown == 1) << "as the row was shown";
        SetColumn(e, c.column, Value(1 - shown));
        EXPECT_EQ(c.dependentOpen(e), shown == 0) << "after the change";
        SetColumn(e, c.column, Value(shown));
        EXPECT_EQ(c.dependentOpen(e), shown == 1) << "after the change back";
      });
    }
  }
  // A click reaches the rule through the box's column.
  Set(1, QStringLiteral("UTILIZA_ESTOQUE_RESERVADO = 0"));
  Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
    auto* box = e.ControleAs<QCheckBox>(QStringLiteral("ckbUtilizaEstoqueReservado"));
    box->click();
    EXPECT_TRUE(e.Controle(QStringLiteral("DBCheckBoxEstoqueNegativo"))->isEnabled());
  });
}

// The quota-days and pending-stub-days rows of an altered row follow their switches once, when
// the editor is shown; a switch that is off empties its days.
TEST_F(TabUnitsTest, BillingDaysRowsOfAnAlteredRowFollowTheirSwitchesAtShow) {
  struct Case {
    const char* switchColumn;
    const char* daysColumn;
    const char* row;
  };
  const Case cases[] = {
      {"COTA_FATURAMENTO_ATE", "COTA_QUANTIDADE_DIAS",
       "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"},
      {"IMPRIME_CANHOTO_PENDENTE_FAT", "CANHOTO_PENDENTE_DIAS",
       "DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIAS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switchColumn);
    for (int on : {0, 1}) {
      Set(1, QStringLiteral("%1 = %2, %3 = 5")
                 .arg(QString::fromLatin1(c.switchColumn))
                 .arg(on)
                 .arg(QString::fromLatin1(c.daysColumn)));
      Alter(1, [&](TF_ParametrosVendaDetalhe& e) {
        EXPECT_EQ(Grid(e, "DBVerticalGrid_Faturamento")->IsRowLocked(QString::fromLatin1(c.row)),
                  on == 0);
        const erp::db::Field& days = e.MainTable->FieldByName(QString::fromLatin1(c.daysColumn));
        if (on == 1) {
          EXPECT_EQ(days.AsFloat(), 5);
        } else {
          EXPECT_TRUE(days.IsNull());
        }
      });
    }
  }
}

// The mechanism itself: nothing runs before the first showing; then a rule runs for its own
// columns only, for every row shown, never into itself, and not after it was stopped.
TEST_F(TabUnitsTest, RulesRunFromTheFirstShowingForTheirColumnsOnly) {
  erp::db::Query rows(&module.Db());
  rows.SetSQL(
      QStringLiteral("SELECT 1 A, 10 B, 0 C FROM DUAL UNION ALL SELECT 2 A, 20 B, 0 C FROM DUAL"));
  rows.Open();
  erp::db::DataSource source(&rows);
  erp::parameters::DataRules rules(source);
  int runs = 0;
  rules.Follow(QStringLiteral("SegueA"), {QStringLiteral("a")}, [&] {
    ++runs;
    // Writing a followed column from its own rule does not call the rule again.
    if (rows.IsEditing())
      rows.FieldByName(QStringLiteral("A"))
          .SetValue(Value(rows.FieldByName(QStringLiteral("A")).AsFloat()));
  });

  rows.Edit();
  rows.FieldByName(QStringLiteral("A")).SetValue(Value(5));
  EXPECT_EQ(runs, 0) << "before the first showing";
  rows.Cancel();

  rules.RunAll();
  EXPECT_EQ(runs, 1);
  rows.Edit();
  rows.FieldByName(QStringLiteral("B")).SetValue(Value(11));
  EXPECT_EQ(runs, 1) << "a column the rule does not read";
  rows.FieldByName(QStringLiteral("A")).SetValue(Value(7));
  EXPECT_EQ(runs, 2);
  rows.Cancel();
  const int afterCancel = runs;
  EXPECT_GT(afterCancel, 2) << "the row shown again";
  rows.Next();
  EXPECT_GT(runs, afterCancel) << "another row shown";

  rules.Stop();
  const int stopped = runs;
  rows.First();
  EXPECT_EQ(runs, stopped);
}

}  // namespace
