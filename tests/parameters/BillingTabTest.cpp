// The billing tab ("Faturamento") on the real editor opened by the real browse screen on a copy of
// the demo database: the property grid's switches and look-up rows, the cancellation's return to
// stock, the NF-e settings and their lists, Fundeinfra, the invoice import's groups, product
// volumes, the DANFE text with its variables and its history dialog, and billing freight.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "parameters/editor/tabs/Abas.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/RadioGroupBinding.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::test::TelaParametros;
using erp::ui::Answer;
using Editor = TF_ParametrosVendaDetalhe;

// Drives the billing tab as a user would and checks both the widgets of the open editor and the
// data behind them. A typical test stores a starting state with Set, opens company 1 through
// tela.Altera and acts inside the callback with GridSet, Click or Pick. Col reads the editor's
// current row, including changes not saved yet, while Count and Gravado read what is stored.
// Dialogs are handled by a hook set up before the press that opens them, and questions by answers
// queued in tela.messages beforehand.
const QString kGrade = QStringLiteral("DBVerticalGrid_Faturamento");

class BillingTabTest : public ::testing::Test {
 protected:
  // Writes the columns straight to the table, then runs the browse screen's search so that the
  // editor opens on the new values. `assignments` becomes part of the SQL text, so string values
  // bring their own quotes. It must not contain a marker such as %1, because the second arg()
  // would fill that in instead of the company.
  void Set(int company, const QString& assignments) {
    tela.module.Exec(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2")
                         .arg(assignments)
                         .arg(company));
    tela.screen->btnLocalizaClick();
  }
  // Returns the single value of a query as an int. Some tests use it to read a flag or a quantity
  // rather than a row count.
  int Count(const QString& sql) { return static_cast<int>(tela.module.Scalar(sql).AsInteger()); }

  static erp::ui::PropertyGrid& Grid(Editor& e) {
    return *e.ControleAs<erp::ui::PropertyGrid>(kGrade);
  }
  // The tests compare the result with QString() to see that a column was emptied. Qt treats a null
  // and an empty string as equal there, so this does not tell NULL from an empty text.
  static QString Col(Editor& e, const char* column) {
    return e.MainTable->FieldByName(QString::fromLatin1(column)).AsString();
  }
  // A row's full name is the grid's name followed by a suffix. Callers pass just the suffix, for
  // instance "CANHOTO_PENDENTE_DIAS", and some suffixes start with "DBEditor" while others are the
  // bare column name.
  static bool Locked(Editor& e, const char* row) {
    return Grid(e).IsRowLocked(kGrade + QString::fromLatin1(row));
  }
  // The user changes a grid row (a switch "Sim"/"Não", a radio caption, a typed text).
  static void GridSet(Editor& e, const char* row, const QString& text) {
    // The value goes in through the grid's model, without opening a cell editor, so the text must
    // be the caption a user would see and not the stored code.
    Grid(e).Model().SetValueText(kGrade + QString::fromLatin1(row), text);
  }
  template <class T>
  static T* W(Editor& e, const char* name) {
    return e.ControleAs<T>(QString::fromLatin1(name));
  }
  // click() does nothing on a disabled button, so pressing a locked one changes no data and shows
  // up in the expectations that follow. The ASSERT returns from this helper alone, not from the
  // test that called it.
  static void Click(Editor& e, const char* name) {
    TelaParametros::OlhaPara(e, QString::fromLatin1(name));
    auto* b = W<QAbstractButton>(e, name);
    ASSERT_NE(b, nullptr) << name;
    b->click();
  }
  // Shows an inner page of the billing tab as the user does (its page-change steps run).
  static void ShowPage(Editor& e, const char* page) {
    // The outer tab is selected first, so the inner page is changed while the billing tab is the
    // one in front.
    e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet5")));
    auto* inner = W<QTabWidget>(e, "PageControl4");
    inner->setCurrentWidget(e.Controle(QString::fromLatin1(page)));
  }
  // Presses a button whose action opens the search dialog and accepts the row whose `column`
  // holds `value`. Returns what the search offered in that column.
  static QStringList Pick(const std::function<void()>& press, const QString& column,
                          const Value& value) {
    QStringList offered;
    // The hook writes to `offered` by reference, so it must not outlive this function; its scope
    // ends on return. The cast holds only for presses that open the global search dialog.
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& search = static_cast<TF_PesquisaGlobalXE&>(dialog);
      Query& rows = search.cdsMain;
      // Reading the offers leaves the cursor behind the last row. Locate then moves it to the
      // wanted one, and Aceita accepts the current row. If the value is not found nothing is
      // accepted, but the offers are still returned.
      for (rows.First(); !rows.Eof(); rows.Next()) offered << rows.FieldByName(column).AsString();
      if (rows.Locate(column, {value})) search.Aceita();
    });
    // The press runs the modal dialog to its end, so the list is complete when the next line
    // returns it.
    press();
    return offered;
  }

  // GoogleTest builds a new fixture for each test, so every test gets a screen object of its own.
  TelaParametros tela;
};

// ---------------------------------------------------------------------------------------------
// The property grid

// Rows as stored, then the user's switch: the dependent row's lock and the columns afterwards.
TEST_F(BillingTabTest, GridSwitchesLockAndFillTheirDependentRows) {
  // ISO format gives yyyy-MM-dd, which matches the start of a stored date and time.
  const QString menos10 = QDate::currentDate().addDays(-10).toString(Qt::ISODate);
  struct Case {
    const char* name;
    QString stored;
    const char* dependent;  // the dependent row
    bool lockedAtShow;
    const char* row;  // the switch the user changes
    QString to;
    bool lockedAfter;
    const char* column;  // a column checked afterwards and its value (prefix for dates)
    QString expected;
  };
  // In the first case the days row is locked when shown, "Sim" unlocks it and the days end up
  // empty. The third case changes no switch at all and shows that opening the editor is enough to
  // drop a stale 5. The second stores the same 5 with the switch on; turning it off locks the row
  // but keeps the number.
  const Case cases[] = {
      {"stubs on empties the days", "IMPRIME_CANHOTO_PENDENTE_FAT = '0', CANHOTO_PENDENTE_DIAS = 5",
       "CANHOTO_PENDENTE_DIAS", true, "DBEditorIMPRIME_CANHOTO_PENDENTE_FAT", "Sim", false,
       "CANHOTO_PENDENTE_DIAS", ""},
      {"stubs off keeps the days", "IMPRIME_CANHOTO_PENDENTE_FAT = '1', CANHOTO_PENDENTE_DIAS = 5",
       "CANHOTO_PENDENTE_DIAS", false, "DBEditorIMPRIME_CANHOTO_PENDENTE_FAT", "Não", true,
       "CANHOTO_PENDENTE_DIAS", "5"},
      {"stored stubs off empties stale days",
       "IMPRIME_CANHOTO_PENDENTE_FAT = '0', CANHOTO_PENDENTE_DIAS = 5",
       "CANHOTO_PENDENTE_DIAS",
       true,
       nullptr,
       {},
       true,
       "CANHOTO_PENDENTE_DIAS",
       ""},
      {"date control on without a date: today - 10",
       "ATIVAR_CONTROLE_DT_FATURAMENTO = '0', DATA_INICIO_CONTROLE_FAT = NULL",
       "DBEditorDATA_INICIO_CONTROLE_FAT", true, "DBEditorATIVAR_CONTROLE_DT_FATURAMENT", "Sim",
       false, "DATA_INICIO_CONTROLE_FAT", menos10},
      {"date control on keeps a date",
       "ATIVAR_CONTROLE_DT_FATURAMENTO = '0', DATA_INICIO_CONTROLE_FAT = '2025-03-01 00:00:00'",
       "DBEditorDATA_INICIO_CONTROLE_FAT", true, "DBEditorATIVAR_CONTROLE_DT_FATURAMENT", "Sim",
       false, "DATA_INICIO_CONTROLE_FAT", "2025-03-01"},
      {"date control off empties the date",
       "ATIVAR_CONTROLE_DT_FATURAMENTO = '1', DATA_INICIO_CONTROLE_FAT = '2025-03-01 00:00:00'",
       "DBEditorDATA_INICIO_CONTROLE_FAT", false, "DBEditorATIVAR_CONTROLE_DT_FATURAMENT", "Não",
       true, "DATA_INICIO_CONTROLE_FAT", ""},
      {"quota off resets its species switch",
       "UTILIZA_FATURAMENTO_COTA = '1', NAO_UTILIZA_CONTA_ESPECPADRAO = '1'",
       "NAO_UTILIZA_CONTA_ESPECPADRAO", false, "UTILIZA_FATURAMENTO_COTA", "Não", true,
       "NAO_UTILIZA_CONTA_ESPECPADRAO", "0"},
      {"quota limit off empties its days", "COTA_FATURAMENTO_ATE = '1', COTA_QUANTIDADE_DIAS = 15",
       "COTA_QUANTIDADE_DIAS", false, "COTA_FATURAMENTO_ATE", "Não", true, "COTA_QUANTIDADE_DIAS",
       ""},
      {"quota limit on opens its days", "COTA_FATURAMENTO_ATE = '0', COTA_QUANTIDADE_DIAS = NULL",
       "COTA_QUANTIDADE_DIAS", true, "COTA_FATURAMENTO_ATE", "Sim", false, "COTA_QUANTIDADE_DIAS",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(1, c.stored);
    tela.Altera(1, [&](Editor& e) {
      EXPECT_EQ(Locked(e, c.dependent), c.lockedAtShow);
      // Without a switch to change, the two lock checks look at the same state, so lockedAtShow
      // and lockedAfter must agree in such a case.
      if (c.row) GridSet(e, c.row, c.to);
      EXPECT_EQ(Locked(e, c.dependent), c.lockedAfter);
      // An empty expectation needs its own branch, because startsWith("") is true for any text and
      // would let a column that was not emptied pass.
      if (c.expected.isEmpty()) {
        EXPECT_EQ(Col(e, c.column), QString());
      } else {
        // Dates are stored with a time of day, so only the beginning is compared: "2025-03-01"
        // matches whatever time follows it.
        EXPECT_TRUE(Col(e, c.column).startsWith(c.expected)) << Col(e, c.column).toStdString();
      }
    });
  }
}

// Leaving the time of departure to the user needs billing method M.
TEST_F(BillingTabTest, ManualDepartureTimeOnlyWithBillingMethodM) {
  Set(1, QStringLiteral("HORA_SAIDA_FATURAMENTO = 0"));
  tela.Altera(1, [&](Editor& e) {
    GridSet(e, "DBEditorHORA_SAIDA_FATURAMENTO", QStringLiteral("SEMPRE Informar manualmente"));
    // The refused choice leaves the stored 0 in the row, and exactly one message explains why.
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO")).AsFloat(), 0);
  });
  ASSERT_EQ(tela.messages.Texts().size(), 1u);
  EXPECT_EQ(tela.messages.Texts().front(),
            QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o "
                           "método de faturamente for \"M\""));

  // Emptied so that the last check of the test sees only messages from the second round.
  tela.messages.Clear();
  // The billing method lives in another table than the parameters, so Set can't write it. The
  // editor is opened anew after the change.
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = 'METODO_M'"));
  tela.Altera(1, [&](Editor& e) {
    GridSet(e, "DBEditorHORA_SAIDA_FATURAMENTO", QStringLiteral("SEMPRE Informar manualmente"));
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO")).AsFloat(), 1);
  });
  EXPECT_TRUE(tela.messages.Texts().empty());
}

// Typed text of the look-up rows: found whatever its case, refused once, skipped until changed.
TEST_F(BillingTabTest, GridLookupRowsCheckTypedText) {
  tela.Altera(1, [&](Editor& e) {
    // The typed capitals find the record, and the row then takes the record's own spelling along
    // with its code.
    GridSet(e, "DESCRICAO_TERMO_COMPROMISSO", QStringLiteral("ROMANEIO DE CARGA"));
    EXPECT_EQ(Col(e, "ID_DOCUMENTO_TERMO_COMPROMISSO"), QStringLiteral("2"));
    EXPECT_EQ(Col(e, "DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("Romaneio de carga"));

    // An unknown text clears the code found before, so the row can't keep pointing at document 2
    // under another description. One message in total also proves that the valid text before it
    // raised none.
    GridSet(e, "DESCRICAO_TERMO_COMPROMISSO", QStringLiteral("Termo que não existe"));
    EXPECT_EQ(Col(e, "ID_DOCUMENTO_TERMO_COMPROMISSO"), QString());
    ASSERT_EQ(tela.messages.Texts().size(), 1u);
    EXPECT_EQ(tela.messages.Texts().back(), QStringLiteral("Termo Compromisso não cadastrado !"));
    // The same text again is not checked a second time.
    GridSet(e, "DESCRICAO_TERMO_COMPROMISSO", QStringLiteral("Termo que não existe"));
    EXPECT_EQ(tela.messages.Texts().size(), 1u);

    // This row is typed by code instead of description: "mn" is stored as "MN", and the
    // description is filled in from it.
    GridSet(e, "CODIGO_ESPECIE_MEIA_NOTA", QStringLiteral("mn"));
    EXPECT_EQ(Col(e, "CODIGO_ESPECIE_MEIA_NOTA"), QStringLiteral("MN"));
    EXPECT_EQ(Col(e, "DESCRICAO_ESPECIE_MEIA_NOTA"), QStringLiteral("Meia nota"));

    GridSet(e, "DESCRICAO_ESPECIE_COBRANCA", QStringLiteral("pix"));
    EXPECT_EQ(Col(e, "ESPECIE_COBRANCA_MEIA_NOTA"), QStringLiteral("4"));
    // Emptying the description takes the code away as well; otherwise species 4 would stay stored
    // behind a blank row.
    GridSet(e, "DESCRICAO_ESPECIE_COBRANCA", QString());
    EXPECT_EQ(Col(e, "ESPECIE_COBRANCA_MEIA_NOTA"), QString());
  });
}

// The search of "Termo Compromisso" offers only models with a picking-list sequence; a pick
// stores the code and its description.
TEST_F(BillingTabTest, GridSearchStoresCodeAndDescription) {
  tela.Altera(1, [&](Editor& e) {
    TelaParametros::OlhaPara(e, kGrade);
    const QString row = kGrade + QStringLiteral("DESCRICAO_TERMO_COMPROMISSO");
    // The row gets the focus before its button is pressed, as it would when a user clicks into it.
    Grid(e).FocusRow(row);
    const QStringList offered =
        Pick([&] { Grid(e).PressButton(row); }, QStringLiteral("Código"), Value(2));
    // Comparing the whole list shows that nothing else was offered, which a mere check for code 2
    // would miss.
    EXPECT_EQ(offered, QStringList{QStringLiteral("2")});
    EXPECT_EQ(Col(e, "ID_DOCUMENTO_TERMO_COMPROMISSO"), QStringLiteral("2"));
    EXPECT_EQ(Col(e, "DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("Romaneio de carga"));
  });
}

// Each item of "ImprimeTipo Nota" keeps a value of its own.
TEST_F(BillingTabTest, EveryInvoiceTypeItemRoundTrips) {
  const std::pair<const char*, const char*> items[] = {
      {"Branco", "0"}, {"Saída", "1"}, {"Entrada", "2"}, {"Ambas", "3"}};
  // Each pass goes the whole way round: caption to stored code, then, in a newly opened editor,
  // code back to caption. Two captions sharing one code would fail in one of the two directions.
  for (const auto& [caption, stored] : items) {
    SCOPED_TRACE(caption);
    tela.Altera(1, [&](Editor& e) {
      GridSet(e, "IMPRIME_TIPO_NOTA", QString::fromUtf8(caption));
      // Saving is needed here because Gravado below reads the stored row, not the editor's.
      e.B_Grava->click();
    });
    EXPECT_EQ(tela.Gravado(1, QStringLiteral("IMPRIME_TIPO_NOTA")), QString::fromLatin1(stored));
    tela.Altera(1, [&](Editor& e) {
      EXPECT_EQ(Grid(e).Model().DisplayText(kGrade + QStringLiteral("IMPRIME_TIPO_NOTA")),
                QString::fromUtf8(caption));
    });
  }
}

// ---------------------------------------------------------------------------------------------
// Species and series, cancellation

TEST_F(BillingTabTest, BlankOutboundSeriesBecomesADash) {
  Set(1, QStringLiteral("SERIE = NULL, SERIE_NFSE = NULL"));
  tela.Altera(1, [&](Editor& e) {
    // Runs the step that belongs to leaving the field directly, so the test does not depend on
    // keyboard focus.
    erp::ui::FieldBinding::Of(W<QLineEdit>(e, "DBEnfSE"))->RunExit();
    EXPECT_EQ(Col(e, "SERIE"), QStringLiteral("-"));
    // The dash is meant for SERIE alone; the other series was NULL as well and stays empty.
    EXPECT_EQ(Col(e, "SERIE_NFSE"), QString());
  });
}

TEST_F(BillingTabTest, PhysicalReceptionAndAutomaticReturnExcludeEachOther) {
  // Starts with the automatic return on and a destination chosen, the state in which the physical
  // reception is locked.
  Set(1, QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO = '0', REALIZA_RECEPCAO_AUTO = '1', "
                        "ID_DESTINO_RECEPCAO = 1"));
  tela.Altera(1, [&](Editor& e) {
    auto* exige = W<QCheckBox>(e, "chkExigeRecpFisRetEstCancelamento");
    auto* automatico = W<QCheckBox>(e, "cxRetornoAutomatico");
    EXPECT_FALSE(exige->isEnabled());
    EXPECT_TRUE(W<QLineEdit>(e, "edtDestinoRecep")->isEnabled());
    // Unticking the automatic return drops the destination.
    Click(e, "cxRetornoAutomatico");
    EXPECT_EQ(Col(e, "ID_DESTINO_RECEPCAO"), QString());
    EXPECT_FALSE(W<QLineEdit>(e, "edtDestinoRecep")->isEnabled());
    EXPECT_FALSE(W<QAbstractButton>(e, "btnDestino")->isEnabled());
    // The next click depends on this: on a box still disabled it would have no effect.
    EXPECT_TRUE(exige->isEnabled());
    // Physical reception disables the automatic return.
    Click(e, "chkExigeRecpFisRetEstCancelamento");
    EXPECT_EQ(Col(e, "EXIGE_RECEPCAO_CANCELAMENTO"), QStringLiteral("1"));
    EXPECT_FALSE(automatico->isEnabled());
    // Being disabled is not enough; the box must also be unticked, so that the two options are not
    // both on.
    EXPECT_FALSE(automatico->isChecked());
  });
}

// ---------------------------------------------------------------------------------------------
// NF-e

// Stored NF-e settings → the states of the group, the service-invoice box and the radio groups.
TEST_F(BillingTabTest, NfeSettingsFollowTheRow) {
  struct Case {
    const char* stored;
    bool group, service, environment, issuer;
  };
  // Three conditions can be read from the rows. With NF-e on, environment '2' opens the
  // environment group and '1' opens the service-invoice box, while issuer '2' opens the issuer
  // group. The last row has issuer '2' again but NF-e off, and everything is closed.
  const Case cases[] = {
      {"UTILIZA_NFE = '1', IDENTIFICACAO_AMBIENTE_NFE = '2', TIPO_EMISSOR = '2'", true, false, true,
       true},
      {"UTILIZA_NFE = '1', IDENTIFICACAO_AMBIENTE_NFE = '1', TIPO_EMISSOR = '1'", true, true, false,
       false},
      {"UTILIZA_NFE = '0', IDENTIFICACAO_AMBIENTE_NFE = '1', TIPO_EMISSOR = '2'", false, false,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Set(1, QString::fromLatin1(c.stored));
    tela.Altera(1, [&](Editor& e) {
      // One edit field stands for the whole NF-e group here.
      EXPECT_EQ(W<QWidget>(e, "DBEdit68")->isEnabled(), c.group);
      EXPECT_EQ(W<QCheckBox>(e, "CB_Imprime_NSServicoFormulario")->isEnabled(), c.service);
      EXPECT_EQ(W<QGroupBox>(e, "cxDBRadioGroup1")->isEnabled(), c.environment);
      EXPECT_EQ(W<QGroupBox>(e, "cxDBRadioGroup4")->isEnabled(), c.issuer);
    });
  }
}

TEST_F(BillingTabTest, UntickingNfeDisablesTheGroupAndUnticksServiceInvoices) {
  // Environment '1' makes the service-invoice box available and the last column ticks it, so there
  // is something to untick.
  Set(1, QStringLiteral("UTILIZA_NFE = '1', IDENTIFICACAO_AMBIENTE_NFE = '1', "
                        "IMPRIME_NOTA_AVULSA_PAPEL = '1'"));
  tela.Altera(1, [&](Editor& e) {
    Click(e, "DBCheckBox47");
    EXPECT_FALSE(W<QWidget>(e, "DBEdit68")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>(e, "CB_Imprime_NSServicoFormulario")->isEnabled());
    // The column itself must become '0'; a box that was merely disabled would leave the old '1' to
    // be saved.
    EXPECT_EQ(Col(e, "IMPRIME_NOTA_AVULSA_PAPEL"), QStringLiteral("0"));
  });
}

TEST_F(BillingTabTest, ChoosingTheOwnIssuerAsksAndHasNoWayBack) {
  Set(1, QStringLiteral("UTILIZA_NFE = '1', TIPO_EMISSOR = '2'"));
  tela.Altera(1, [&](Editor& e) {
    // The radio buttons are reached through the group's binding, which also tells which item is
    // chosen.
    auto* b = qobject_cast<erp::ui::RadioGroupBinding*>(
        erp::ui::FieldBinding::Of(W<QGroupBox>(e, "cxDBRadioGroup4")));
    ASSERT_NE(b, nullptr);
    TelaParametros::OlhaPara(e, QStringLiteral("cxDBRadioGroup4"));
    // The answer is queued first because the question is asked during the click.
    tela.messages.Answers({Answer::No});
    b->Button(0)->click();
    // After "No" both sides must return to the old choice: the column keeps '2', and the second
    // button, index 1, is marked again although the user clicked the first.
    EXPECT_EQ(Col(e, "TIPO_EMISSOR"), QStringLiteral("2"));
    EXPECT_EQ(b->ItemIndex(), 1);
    EXPECT_TRUE(W<QGroupBox>(e, "cxDBRadioGroup4")->isEnabled());
    tela.messages.Answers({Answer::Yes});
    b->Button(0)->click();
    EXPECT_EQ(Col(e, "TIPO_EMISSOR"), QStringLiteral("1"));
    // Once accepted, the group closes within the same session, not just at the next opening.
    EXPECT_FALSE(W<QGroupBox>(e, "cxDBRadioGroup4")->isEnabled());
  });
  EXPECT_EQ(tela.messages.Texts().front(),
            QStringLiteral("Uma vez escolhido Emissor Vorta, não será possível voltar para "
                           "Emissor Sefaz.\rDeseja Continuar?"));
}

TEST_F(BillingTabTest, FolderButtonStoresTheChosenFolder) {
  QTemporaryDir dir;
  Set(1, QStringLiteral("UTILIZA_NFE = '1'"));
  tela.Altera(1, [&](Editor& e) {
    // The hook must be in place before the click, which runs the folder dialog to its end. It
    // picks the temporary folder and accepts.
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& files = static_cast<QFileDialog&>(dialog);
      files.setDirectory(dir.path());
      dialog.accept();
    });
    Click(e, "SpeedButton35");
    // Proves that the dialog was opened exactly once and that the hook answered it.
    EXPECT_EQ(hook.Count(), 1);
    // Canonical paths are compared because the same folder can be written in different ways, for
    // instance through a symbolic link.
    EXPECT_EQ(QDir(Col(e, "PASTA_DESTINO_NFE")).canonicalPath(), QDir(dir.path()).canonicalPath());
  });
}

// The contingency ranges: typed in the list, checked, written at once, removed by their id.
TEST_F(BillingTabTest, ContingencyRangesAreCheckedAndWrittenAtOnce) {
  const QString ranges = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
      "WHERE CODIGO_EMPRESA = 1");
  // The counts below build on the two ranges the demo data holds for company 1. As a fatal check,
  // this stops the test if they are different.
  ASSERT_EQ(Count(ranges), 2);
  tela.Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_NFE_Contingencia"));
    Click(e, "SpeedButton41");  // a new row to type into
    // A fatal check inside the callback ends the callback, not the test: the counts after Altera
    // would still run.
    ASSERT_EQ(q.State(), erp::db::DataSetState::Insert);
    q.FieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).SetValue(Value(QStringLiteral("777")));
    q.FieldByName(QStringLiteral("DATA_INICIO"))
        .SetValue(Value(QDateTime(QDate(2026, 1, 10), QTime(0, 0))));
    // Equal ends are the edge of the rule: 100 to 100 is refused, because the first number must be
    // less than the last.
    q.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(Value(100));
    q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(Value(100));
    Click(e, "SpeedButton41");  // pressed again: the row is posted, and refused
    EXPECT_EQ(tela.messages.Texts().back(),
              QStringLiteral("O Número Inicial deve ser menor que o Número Final"));
    // The refused row stays open with what was typed, so correcting the last number and pressing
    // again is enough.
    EXPECT_EQ(q.State(), erp::db::DataSetState::Insert);
    q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(Value(150));
    Click(e, "SpeedButton41");
  });
  EXPECT_EQ(Count(ranges), 3);
  // The quantity is worked out from the range with both ends included: 150 - 100 + 1 = 51. The
  // test typed no quantity itself.
  EXPECT_EQ(Count(QStringLiteral("SELECT QUANTIDADE FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
                                 "WHERE NUMERO_AUTORIZACAO = '777' AND VENCIDO = 0")),
            51);

  tela.Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_NFE_Contingencia"));
    // Removal acts on the current row, so the new range is located first. It is located again
    // after the refused attempt, so that the second press does not depend on where the first one
    // left the cursor.
    ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_AUTORIZACAO"), {Value(QStringLiteral("777"))}));
    tela.messages.Answers({Answer::No});
    Click(e, "SpeedButton39");
    EXPECT_EQ(Count(ranges), 3);
    ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_AUTORIZACAO"), {Value(QStringLiteral("777"))}));
    tela.messages.Answers({Answer::Yes});
    Click(e, "SpeedButton39");
    EXPECT_EQ(q.RecordCount(), 2);
  });
  EXPECT_EQ(Count(ranges), 2);
  // The count alone would also fit if one of the two original ranges had gone; this shows that the
  // right one was removed.
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
                                 "WHERE NUMERO_AUTORIZACAO = '777'")),
            0);
}

TEST_F(BillingTabTest, ContingencyRemovalNeedsTheRight) {
  erp::db::ParamList p;
  p.Set(QStringLiteral("U"), tela.database.User());
  // The right is withdrawn before the editor opens, and NO_Delete in the editor confirms that it
  // was taken over.
  tela.module.Exec(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_DELETE = 1 WHERE USUARIO = :U"), p);
  tela.Altera(1, [&](Editor& e) {
    ASSERT_TRUE(e.NO_Delete);
    // "Yes" is queued so that a question, if one were asked, would not be what stops the removal.
    // No question appears, which means that the right is checked first.
    tela.messages.Answers({Answer::Yes});
    // Also when the action gets past its button.
    EXPECT_THROW(e.Listas().Lista(u"Q_NFE_Contingencia")->Exclui(), erp::db::SilentAbort);
  });
  EXPECT_EQ(tela.messages.Texts(erp::ui::MessageKind::Question).size(), 0u);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
                                 "WHERE CODIGO_EMPRESA = 1")),
            2);
}

TEST_F(BillingTabTest, XmlAuthorisationOffersOnlyEntitiesNotYetAuthorised) {
  tela.Altera(1, [&](Editor& e) {
    TelaParametros::OlhaPara(e, QStringLiteral("btnAdicionaAutorizacaoDownloadXML"));
    const QStringList offered =
        Pick([&] { W<QAbstractButton>(e, "btnAdicionaAutorizacaoDownloadXML")->click(); },
             QStringLiteral("ID Entidade"), Value(6));
    // Entity 4 stands for those that must be left out and 6 for those that may be picked; after
    // the pick, 6 appears in the list with its name.
    EXPECT_FALSE(offered.contains(QStringLiteral("4")));
    EXPECT_TRUE(offered.contains(QStringLiteral("6")));
    Query& q = *e.Consulta(QStringLiteral("Q_Autorizacao_Download_XML"));
    ASSERT_TRUE(q.Locate(QStringLiteral("ID_ENTIDADE"), {Value(6)}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(),
              QStringLiteral("Frigorífico Serra Azul Ltda."));
  });
  // The record exists although the editor was not told to save: the pick itself writes it.
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_AUTORIZA_XML "
                                 "WHERE CODIGO_EMPRESA = 1 AND ID_ENTIDADE = 6")),
            1);
}

// ---------------------------------------------------------------------------------------------
// Fundeinfra

TEST_F(BillingTabTest, UntickingFundeinfraClearsItsCodesAndDisablesThem) {
  // Two of the three codes are filled and the third is NULL, so the test has values to clear and a
  // description to show for species 6.
  Set(1, QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA = '1', EMPRESA_LOCAL_FUNDEINFRA = 1, "
                        "ESPECIE_FUNDEINFRA = 6, TIPO_IMPOSTO_FUNDEINFRA = NULL"));
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "tbsFundeinfra");
    EXPECT_TRUE(W<QLineEdit>(e, "dbeEspecie")->isEnabled());
    EXPECT_FALSE(W<QLabel>(e, "lblDescricaoEspecie")->text().isEmpty());
    // One click must clear the codes, lock the field and its button, and empty the description
    // label. A label left behind would describe a species that is no longer stored.
    Click(e, "cbkGerarFundeinfra");
    EXPECT_EQ(Col(e, "EMPRESA_LOCAL_FUNDEINFRA"), QString());
    EXPECT_EQ(Col(e, "ESPECIE_FUNDEINFRA"), QString());
    EXPECT_FALSE(W<QLineEdit>(e, "dbeEspecie")->isEnabled());
    EXPECT_FALSE(W<QAbstractButton>(e, "btnEspecieFundeinfra")->isEnabled());
    EXPECT_TRUE(W<QLabel>(e, "lblDescricaoEspecie")->text().isEmpty());
  });
}

// ---------------------------------------------------------------------------------------------
// Invoice import, volumes, DANFE text

TEST_F(BillingTabTest, GroupMarksAreWrittenToTheErpsGroups) {
  // Counts marks over the whole group table, without a filter by company.
  const QString marked = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_MAT.GRUPO WHERE BAIXA_ESTOQUE_IMPORTACAO_NOTA = 1");
  Set(1, QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA = '1'"));
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "TabSheet23");
    ASSERT_TRUE(e.Consulta(QStringLiteral("Q_GeraSaidaEstoque"))->Active());
    EXPECT_TRUE(W<QWidget>(e, "cxGrid1")->isEnabled());
    // With four groups and one marked, inverting gives 4 - 1 = 3 marks, and group (1,1) must be
    // the one that lost its mark.
    Click(e, "b_InverterSelecaoEtqOV");  // (1,1) was the only group marked
    EXPECT_EQ(Count(marked), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT BAIXA_ESTOQUE_IMPORTACAO_NOTA FROM VORTA_MAT.GRUPO "
                                   "WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1")),
              0);
    // Four is the full number of groups, so the button marks the remaining one and keeps the other
    // three.
    Click(e, "b_SelecionarTodosEtqOV");
    EXPECT_EQ(Count(marked), 4);
    Click(e, "DBCheckBox63");  // unticked: the list and its buttons go, the marks stay
    EXPECT_FALSE(W<QWidget>(e, "cxGrid1")->isEnabled());
    EXPECT_FALSE(W<QWidget>(e, "b_DesmarcarTodosEtqOv")->isEnabled());
    EXPECT_FALSE(W<QWidget>(e, "DBEdit93")->isEnabled());
  });
  // The marks are written as the buttons are pressed, so they are still there after leaving the
  // editor without pressing B_Grava.
  EXPECT_EQ(Count(marked), 4);
}

TEST_F(BillingTabTest, VolumeProductsMoveBetweenSearchAndListWithoutDeletion) {
  // Being in the list is a flag on the product itself, not a record of its own.
  const QString volume = QStringLiteral(
      "SELECT ASSUME_VOLUME_NOTA FROM VORTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1");
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "tsVolumeProduto");
    Query& q = *e.Consulta(QStringLiteral("Q_VolumeProduto"));
    EXPECT_EQ(q.RecordCount(), 2);
    const QStringList offered =
        Pick([&] { Click(e, "btnAdicionaVolume"); }, QStringLiteral("Produto"), Value(1));
    // Product 2 must not be offered. Picking product 1 sets its flag and takes the list from 2
    // rows to 3.
    EXPECT_FALSE(offered.contains(QStringLiteral("2")));
    EXPECT_EQ(Count(volume), 1);
    EXPECT_EQ(q.RecordCount(), 3);
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {Value(1)}));
    tela.messages.Answers({Answer::No});
    Click(e, "btnExcluirVolume");
    EXPECT_EQ(Count(volume), 1);
    // The removal works on the current row, so product 1 is located again before the second
    // attempt.
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {Value(1)}));
    tela.messages.Answers({Answer::Yes});
    Click(e, "btnExcluirVolume");
  });
  EXPECT_EQ(Count(volume), 0);
  // Six products remain: taking one off the list resets its flag and leaves the product record in
  // place.
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PRODUTO")), 6);
}

TEST_F(BillingTabTest, ConsumerPassageVariableLeavesTheCaretBetweenItsMarkers) {
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Pedido: '"));
  tela.Altera(1, [&](Editor& e) {
    auto* memo = W<QPlainTextEdit>(e, "mmDados");
    TelaParametros::OlhaPara(e, QStringLiteral("mmDados"));
    // The variable is inserted at the caret, so the caret is moved behind the stored "Pedido: "
    // first.
    memo->moveCursor(QTextCursor::End);
    Pick([&] { Click(e, "bAdicionaVariavelDados"); }, QStringLiteral("Campo"),
         Value(QStringLiteral("<trecho_observacoes_consumidor_final>")));
    const QString text = memo->toPlainText();
    EXPECT_EQ(text, QStringLiteral("Pedido: <inicio_trecho_consumidor_final> "
                                   "<final_trecho_consumidor_final>"));
    // "Pedido: " takes 8 characters and the opening marker 32, so the blank is at position 40 and
    // the closing marker starts at 41. The caret belongs there, ready for the text between the
    // two.
    EXPECT_EQ(memo->textCursor().position(),
              text.indexOf(QStringLiteral("<final_trecho_consumidor_final>")));
    // The column follows the memo at once, without leaving the field or saving.
    EXPECT_EQ(Col(e, "DADOS_ADICIONAIS_DANFE"), text);
  });
}

// The history lists the logged versions newest first; "Retornar" puts one into the text, which
// is stored only with the row.
TEST_F(BillingTabTest, HistoryDialogReturnsAVersionIntoTheText) {
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Versão antiga'"));
  // The three texts are stored within moments of each other, so their log dates are set by hand to
  // make the order certain. This moves what is logged so far to 2020; "Versão nova" gets 2021
  // further down, and "Atual" keeps its recent date as the newest.
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA.PARAMETRO_LOG SET DATA_ALTERACAO = "
                     "'2020-01-01 00:00:00' WHERE NOME_CAMPO = "
                     "'DADOS_ADICIONAIS_DANFE'"));
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Versão nova'"));
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Atual'"));
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA.PARAMETRO_LOG SET DATA_ALTERACAO = "
                     "'2021-01-01 00:00:00' WHERE VALOR_ATUAL = 'Versão nova'"));
  tela.Altera(1, [&](Editor& e) {
    int shown = 0;
    // The hook steps to the second version and accepts, so the text returned must be that of the
    // current row and not simply the first.
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      ++shown;
      auto& h = static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog);
      EXPECT_EQ(h.windowTitle(), QStringLiteral("Detalhe Vendas  Histórico Dados Adicionais"));
      EXPECT_FALSE(h.ToolButtonVisible(h.B_Novo));
      Query& q = h.Q_historico;
      ASSERT_GE(q.RecordCount(), 3);
      q.First();
      EXPECT_EQ(q.FieldByName(QStringLiteral("VERSAO")).AsString(), QStringLiteral("Atual"));
      q.Next();
      EXPECT_EQ(q.FieldByName(QStringLiteral("VERSAO")).AsString(), QStringLiteral("Versão nova"));
      h.B_Grava->click();
    });
    Click(e, "b_modificaDanfe");
    // Without this count the checks made inside the hook could be skipped unnoticed.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(W<QPlainTextEdit>(e, "mmDados")->toPlainText(), QStringLiteral("Versão nova"));
    EXPECT_EQ(Col(e, "DADOS_ADICIONAIS_DANFE"), QStringLiteral("Versão nova"));
  });
  // The editor was left without saving.
  EXPECT_EQ(tela.Gravado(1, QStringLiteral("DADOS_ADICIONAIS_DANFE")), QStringLiteral("Atual"));

  // "&Sair" changes nothing; a company without a logged text returns an empty one.
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA.PARAMETRO_LOG"));
  tela.Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope sair([&](QDialog& dialog) {
      static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog).B_Sair->click();
    });
    // Leaving with "&Sair" must keep "Atual", even with the log empty.
    Click(e, "b_modificaDanfe");
    EXPECT_EQ(W<QPlainTextEdit>(e, "mmDados")->toPlainText(), QStringLiteral("Atual"));
    // The earlier hook is still in scope here, so the test relies on the later one handling the
    // next dialog.
    erp::ui::ModalHookScope retorna([&](QDialog& dialog) {
      auto& h = static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog);
      // With no version to choose, accepting gives an empty text, which replaces "Atual" in the
      // memo.
      EXPECT_EQ(h.Q_historico.RecordCount(), 0);
      h.B_Grava->click();
    });
    Click(e, "b_modificaDanfe");
    EXPECT_EQ(W<QPlainTextEdit>(e, "mmDados")->toPlainText(), QString());
  });
}

// ---------------------------------------------------------------------------------------------
// Freight

TEST_F(BillingTabTest, FreightClosingGovernsCalculationAndRetention) {
  // Everything that depends on freight closing starts switched on and filled, so each later step
  // has something to take away.
  Set(1, QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO = '1', CALCULA_FRETE_AUTOMATICO = '1', "
                        "RETENCAO_ICMS_FRETE = '1', RETENCAO_ICMS_FRETE_ALIQUOTA = 12, "
                        "RETENCAO_ICMS_FRETE_CFOP = 5101"));
  tela.Altera(1, [&](Editor& e) {
    // Opening keeps the stored rate, and rate and CFOP are open.
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA")).AsFloat(),
              12);
    EXPECT_FALSE(W<QLineEdit>(e, "edtAliquotaICMSFrete")->isReadOnly());
    Click(e, "chkRetencaoICMSFrete");  // unticked
    // Unticking empties the rate, whereas ticking again gives it a 0. The old 12 does not come
    // back, so the two states can be told apart.
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), QString());
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_CFOP"), QString());
    EXPECT_TRUE(W<QLineEdit>(e, "edtAliquotaICMSFrete")->isReadOnly());
    Click(e, "chkRetencaoICMSFrete");  // ticked again: the rate starts at 0
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), QStringLiteral("0"));
    EXPECT_FALSE(W<QLineEdit>(e, "edtCFOPICMSFrete")->isReadOnly());
    // Retention was ticked again just before, so the '0' and the empty rate below are effects of
    // this click. Closing takes the calculation and the retention with it, and the retention in
    // turn its rate.
    Click(e, "DBCheckBox37");  // freight closing off
    EXPECT_EQ(Col(e, "CALCULA_FRETE_AUTOMATICO"), QStringLiteral("0"));
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE"), QStringLiteral("0"));
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), QString());
    EXPECT_FALSE(W<QCheckBox>(e, "DBCheckBox52")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>(e, "chkRetencaoICMSFrete")->isEnabled());
    // The box must show the same as its column, otherwise it would look ticked while '0' is
    // stored.
    EXPECT_FALSE(W<QCheckBox>(e, "chkRetencaoICMSFrete")->isChecked());
  });
}

TEST_F(BillingTabTest, FreightPageOpensOnGeneral) {
  tela.Altera(1, [&](Editor& e) {
    // Moves the inner pages away from the general one first; without this the last check would
    // hold even if nothing were reset.
    W<QTabWidget>(e, "PageControl9")
        ->setCurrentWidget(e.Controle(QStringLiteral("tabFreteModalidade")));
    // Another page is shown in between so that going to the freight page is a real change.
    // QTabWidget signals no page change when the page is already current, and the reset depends on
    // that step.
    ShowPage(e, "TabSheet18");
    ShowPage(e, "tbFrete");
    EXPECT_EQ(TelaParametros::Pagina(e, QStringLiteral("PageControl9")),
              QStringLiteral("tbFreteGeral"));
  });
}

}  // namespace
