// The billing tab ("Faturamento") on the real editor opened by the real browse screen on a copy of
// the demo database: the property grid's switches and look-up rows, the cancellation's return to
// stock, the NF-e settings and their lists, Fundeinfra, the invoice import's groups, product
// volumes, the DANFE text with its variables and its history dialog, and billing freight.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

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

// The grid's control name is also the prefix of its row names: the helpers below join the two, so
// "TIPO_CARGA" becomes "DBVerticalGrid_FaturamentoTIPO_CARGA". A row's suffix is not always its
// column's name. Some start with "DBEditor", and "DBEditorATIVAR_CONTROLE_DT_FATURAMENT" lacks the
// last letter of its column, so copy a suffix as the grid has it.
const QString kGrade = QStringLiteral("DBVerticalGrid_Faturamento");

// A test usually runs in three steps: Set stores a row, tela.Altera opens the editor on it and
// runs the test's steps in a callback, and the database or the messages are read once Altera has
// returned. An ASSERT inside a callback leaves only that callback, so the test itself goes on to
// its next statement.
class BillingTabTest : public ::testing::Test {
 protected:
  // The assignments go into the SQL as they stand, so the caller writes the quotes of text values
  // and a bare NULL. They must hold no place marker such as %1: the second arg() fills the lowest
  // marker still in the text, which would then be one of theirs.
  void Set(int company, const QString& assignments) {
    tela.module.Exec(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2")
                         .arg(assignments)
                         .arg(company));
    // Has to follow the update: the editor is opened from this browse screen, so the screen must
    // look up the rows again once the new values are stored.
    tela.screen->btnLocalizaClick();
  }
  // Works for a statement that returns one number, not just for COUNT(*): the contingency test
  // reads QUANTIDADE through it.
  int Count(const QString& sql) { return static_cast<int>(tela.module.Scalar(sql).AsInteger()); }

  // Hands out a reference, so the editor passed in must have its grid under this name.
  static erp::ui::PropertyGrid& Grid(Editor& e) {
    return *e.ControleAs<erp::ui::PropertyGrid>(kGrade);
  }
  // Reads the editor's open row, with changes not yet saved, and not the table; use tela.Gravado
  // or Count for what was stored. The checks compare a cleared column with QString(), which in Qt
  // equals an empty string, so they do not tell null from empty.
  static QString Col(Editor& e, const char* column) {
    return e.MainTable->FieldByName(QString::fromLatin1(column)).AsString();
  }
  static bool Locked(Editor& e, const char* row) {
    return Grid(e).IsRowLocked(kGrade + QString::fromLatin1(row));
  }
  // The user changes a grid row (a switch "Sim"/"Não", a radio caption, a typed text).
  static void GridSet(Editor& e, const char* row, const QString& text) {
    // Takes the caption the grid displays, not the stored code: "Ambas", not "3". It goes straight
    // to the grid's model; the path through an open cell editor is the one TypeKeys takes.
    Grid(e).Model().SetValueText(kGrade + QString::fromLatin1(row), text);
  }
  // Finds a control by its name. Tests that need nothing more than isEnabled() or click() ask for
  // a base class such as QWidget or QAbstractButton, so they do not depend on the control's exact
  // class.
  template <class T>
  static T* W(Editor& e, const char* name) {
    return e.ControleAs<T>(QString::fromLatin1(name));
  }
  // Types into the named edit and leaves it; false when the exit check keeps the user there.
  static bool TypeAndLeave(Editor& e, const char* name, const QString& text) {
    // The text must be in the edit before the exit check runs, as the check judges what it finds
    // there.
    TelaParametros::Digita(e, QString::fromLatin1(name), text);
    try {
      // Calls the exit check directly instead of moving the focus, so a refusal reaches this
      // function as an exception. The named control must be bound to a field.
      erp::ui::FieldBinding::Of(e.Controle(QString::fromLatin1(name)))->RunExit();
    } catch (const erp::db::SilentAbort&) {
      // SilentAbort is how a check stops the user after showing its own message, and here it
      // becomes a plain false. An exception of another type is not caught and fails the test.
      return false;
    }
    return true;
  }
  static void Click(Editor& e, const char* name) {
    TelaParametros::OlhaPara(e, QString::fromLatin1(name));
    auto* b = W<QAbstractButton>(e, name);
    // A fatal assertion returns from the function it stands in, which is why Click returns void.
    // The calling test carries on with its next line after such a failure.
    ASSERT_NE(b, nullptr) << name;
    // Qt ignores click() on a disabled button, so a test must first bring the editor into a state
    // where the button is open; otherwise nothing happens and no error tells why.
    b->click();
  }
  // Shows an inner page of the billing tab as the user does (its page-change steps run).
  static void ShowPage(Editor& e, const char* page) {
    // The outer tab has to be on billing before the inner page is chosen. QTabWidget announces a
    // page only when the current one changes, so asking for the page already shown runs none of
    // its page-change steps.
    e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet5")));
    auto* inner = W<QTabWidget>(e, "PageControl4");
    inner->setCurrentWidget(e.Controle(QString::fromLatin1(page)));
  }
  // Presses a button whose action opens the search dialog and accepts the row whose `column`
  // holds `value`. Returns what the search offered in that column.
  static QStringList Pick(const std::function<void()>& press, const QString& column,
                          const Value& value) {
    QStringList offered;
    // The hook must exist before press() is called, because the dialog is modal and runs inside
    // that call. The cast below is unchecked, so press may open no dialog other than the global
    // search.
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& search = static_cast<TF_PesquisaGlobalXE&>(dialog);
      Query& rows = search.cdsMain;
      // Collects the whole column before anything is accepted, so the caller can check what was
      // offered as well as what was picked. The order of the rows is kept.
      for (rows.First(); !rows.Eof(); rows.Next()) offered << rows.FieldByName(column).AsString();
      // The loop has left the cursor at the end, so Locate moves it to the wanted row before
      // Aceita takes the current one. When the value is not on offer nothing is accepted, and the
      // returned list shows what was there instead.
      if (rows.Locate(column, {value})) search.Aceita();
    });
    press();
    return offered;
  }

  // GoogleTest builds a new fixture for each test, so stored rows and collected messages do not
  // carry over from one test to the next. Within a test they do: messages pile up over several
  // openings until Clear() is called.
  TelaParametros tela;
};

// ---------------------------------------------------------------------------------------------
// The property grid

// Rows as stored, then the user's switch: the dependent row's lock and the columns afterwards.
TEST_F(BillingTabTest, GridSwitchesLockAndFillTheirDependentRows) {
  // ISODate gives the date as yyyy-MM-dd, the form in which the date column's text begins.
  // Comparing it as a prefix leaves the time of day out.
  const QString menos10 = QDate::currentDate().addDays(-10).toString(Qt::ISODate);
  // A null row means that the user changes nothing, so the checks before and after look at the
  // same state. An empty expected means that the column must be empty, not that it goes unchecked.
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
  // The first and third cases belong together: with the switch stored off and 5 days beside it,
  // opening the editor already empties the days, so turning the switch on later finds them empty
  // and not 5. Turning the date control on fills in a date when there is none, while turning the
  // quota limit on leaves its days empty.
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
    // The editor is opened anew for each case, because the settling of stale values is part of
    // what is tested and happens as the row is shown.
    tela.Altera(1, [&](Editor& e) {
      // The lock is checked before the switch is touched. Without this a case could pass with a
      // row that had been in its final state from the start.
      EXPECT_EQ(Locked(e, c.dependent), c.lockedAtShow);
      if (c.row) GridSet(e, c.row, c.to);
      EXPECT_EQ(Locked(e, c.dependent), c.lockedAfter);
      // Emptiness needs a check of its own: each text starts with the empty prefix, so startsWith
      // would accept a column that still held a value.
      if (c.expected.isEmpty()) {
        EXPECT_EQ(Col(e, c.column), QString());
      } else {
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
    // The choice is taken back within the same call: the column is 0 again as soon as the row has
    // been set, before any save.
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO")).AsFloat(), 0);
  });
  // Fatal on purpose, since front() on an empty vector is undefined.
  ASSERT_EQ(tela.messages.Texts().size(), 1u);
  EXPECT_EQ(tela.messages.Texts().front(),
            QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o "
                           "método de faturamente for \"M\""));

  // Drops the refusal of the first opening; otherwise the final check for no messages would still
  // find it.
  tela.messages.Clear();
  // The billing method belongs to the general configuration and not to the company's row, so it is
  // changed here directly, while no editor is open. The same step then ends with 1 instead of 0.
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
    // The capitals are not kept: the match gives code 2, and the description comes back in the
    // spelling of the record found.
    GridSet(e, "DESCRICAO_TERMO_COMPROMISSO", QStringLiteral("ROMANEIO DE CARGA"));
    EXPECT_EQ(Col(e, "ID_DOCUMENTO_TERMO_COMPROMISSO"), QStringLiteral("2"));
    EXPECT_EQ(Col(e, "DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("Romaneio de carga"));

    // Follows a valid choice on purpose: the unknown text must also clear the code 2 left by the
    // step before, or the row would name one document and point to another.
    GridSet(e, "DESCRICAO_TERMO_COMPROMISSO", QStringLiteral("Termo que não existe"));
    EXPECT_EQ(Col(e, "ID_DOCUMENTO_TERMO_COMPROMISSO"), QString());
    // The messages add up within this test. The count is 1 after the first refusal and must still
    // be 1 after the same text is set again.
    ASSERT_EQ(tela.messages.Texts().size(), 1u);
    EXPECT_EQ(tela.messages.Texts().back(), QStringLiteral("Termo Compromisso não cadastrado !"));
    // The same text again is not checked a second time.
    GridSet(e, "DESCRICAO_TERMO_COMPROMISSO", QStringLiteral("Termo que não existe"));
    EXPECT_EQ(tela.messages.Texts().size(), 1u);

    // This row is found by code and the next one by description, and each fills its partner: "mn"
    // gives the code MN and the text "Meia nota", "pix" gives the code 4.
    GridSet(e, "CODIGO_ESPECIE_MEIA_NOTA", QStringLiteral("mn"));
    EXPECT_EQ(Col(e, "CODIGO_ESPECIE_MEIA_NOTA"), QStringLiteral("MN"));
    EXPECT_EQ(Col(e, "DESCRICAO_ESPECIE_MEIA_NOTA"), QStringLiteral("Meia nota"));

    GridSet(e, "DESCRICAO_ESPECIE_COBRANCA", QStringLiteral("pix"));
    EXPECT_EQ(Col(e, "ESPECIE_COBRANCA_MEIA_NOTA"), QStringLiteral("4"));
    // Emptying the description is a valid entry and takes the code with it.
    GridSet(e, "DESCRICAO_ESPECIE_COBRANCA", QString());
    EXPECT_EQ(Col(e, "ESPECIE_COBRANCA_MEIA_NOTA"), QString());
  });
}

// Types into an open grid cell key by key, as the user does.
void TypeKeys(QLineEdit* edit, const QString& text) {
  // With the whole text selected, the first key replaces it, as when a user types over a cell. An
  // empty text sends no key and leaves the cell's content as it was.
  edit->selectAll();
  for (QChar c : text) {
    // Qt's key codes for letters are those of the capitals, hence toUpper() for the code. The edit
    // inserts the event's text, so that one keeps the case and accent of the original character.
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
  }
}

// The look-up rows: their "..." only on the focused row, and typed text checked when accepted
// (not on every keystroke); the product lists' drop-downs show description and code.
TEST_F(BillingTabTest, GridLookupRowsShowTheirButtonWhenFocusedAndCheckOnAccept) {
  tela.Altera(1, [&](Editor& e) {
    // The billing page must be the current one before a row is focused, since the test works with
    // the cell widgets and buttons of a grid on show.
    e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet5")));
    erp::ui::PropertyGrid& g = Grid(e);
    const QString termo = kGrade + QStringLiteral("DESCRICAO_TERMO_COMPROMISSO");
    const QString especie = kGrade + QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA");
    // Focusing the row is what opens its cell editor, so the look-up through indexWidget has to
    // come after it.
    g.FocusRow(termo);
    EXPECT_TRUE(g.IsButtonShown(termo));
    EXPECT_FALSE(g.IsButtonShown(especie));
    auto* edit = qobject_cast<QLineEdit*>(g.indexWidget(g.Model().IndexOf(termo)));
    ASSERT_NE(edit, nullptr);
    TypeKeys(edit, QStringLiteral("Termo que não existe"));
    EXPECT_TRUE(tela.messages.Texts().empty());  // nothing checked while typing
    // False means that the typed text was refused. The message has to appear at this point,
    // exactly once, however many keys were sent before.
    EXPECT_FALSE(g.CommitOpenEditor());
    EXPECT_EQ(tela.messages.Texts(),
              std::vector<QString>{QStringLiteral("Termo Compromisso não cadastrado !")});
    g.FocusRow(especie);
    EXPECT_TRUE(g.IsButtonShown(especie));
    EXPECT_FALSE(g.IsButtonShown(termo));

    // Both rows must offer a list with two columns, description first and code second. The column
    // count is asserted before the headers are read.
    for (const char* linha : {"TIPO_CARGA", "SEQ_PRODUTO_PREDOMINANTE"}) {
      SCOPED_TRACE(linha);
      const QString nome = kGrade + QString::fromLatin1(linha);
      g.FocusRow(nome);
      auto* lista = qobject_cast<QComboBox*>(g.indexWidget(g.Model().IndexOf(nome)));
      ASSERT_NE(lista, nullptr);
      ASSERT_EQ(lista->model()->columnCount(), 2);
      EXPECT_EQ(lista->model()->headerData(0, Qt::Horizontal).toString(),
                QStringLiteral("Descrição"));
      EXPECT_EQ(lista->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Código"));
    }
    // "Hora de Saída Romaneio" is a pair of radio items; "SEMPRE" without method M goes back.
    const QString hora = kGrade + QStringLiteral("DBEditorHORA_SAIDA_FATURAMENTO");
    g.FocusRow(hora);
    QWidget* cell = g.indexWidget(g.Model().IndexOf(hora));
    ASSERT_NE(cell, nullptr);
    // The test takes the first button as stored value 0 and the second as 1, so the order of the
    // items in the cell matters.
    const auto itens = cell->findChildren<QRadioButton*>();
    ASSERT_EQ(itens.size(), 2);
    // Both sides are checked after the refusal: the column must be 0 and the first button ticked
    // again. Otherwise the cell would show a choice that the row does not hold.
    itens[1]->click();
    EXPECT_EQ(Col(e, "HORA_SAIDA_FATURAMENTO"), QStringLiteral("0"));
    EXPECT_TRUE(itens[0]->isChecked());
  });
}

// The search of "Termo Compromisso" offers only models with a picking-list sequence; a pick
// stores the code and its description.
TEST_F(BillingTabTest, GridSearchStoresCodeAndDescription) {
  tela.Altera(1, [&](Editor& e) {
    TelaParametros::OlhaPara(e, kGrade);
    const QString row = kGrade + QStringLiteral("DESCRICAO_TERMO_COMPROMISSO");
    // The row's "..." is shown only while the row has the focus, so it is focused before the
    // button is pressed.
    Grid(e).FocusRow(row);
    const QStringList offered =
        Pick([&] { Grid(e).PressButton(row); }, QStringLiteral("Código"), Value(2));
    EXPECT_EQ(offered, QStringList{QStringLiteral("2")});
    EXPECT_EQ(Col(e, "ID_DOCUMENTO_TERMO_COMPROMISSO"), QStringLiteral("2"));
    EXPECT_EQ(Col(e, "DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("Romaneio de carga"));
  });
}

// Each item of "ImprimeTipo Nota" keeps a value of its own.
TEST_F(BillingTabTest, EveryInvoiceTypeItemRoundTrips) {
  // The captions go through fromUtf8 because "Saída" has an accent, which fromLatin1 would turn
  // into two wrong characters. The stored codes are plain digits.
  const std::pair<const char*, const char*> items[] = {
      {"Branco", "0"}, {"Saída", "1"}, {"Entrada", "2"}, {"Ambas", "3"}};
  for (const auto& [caption, stored] : items) {
    SCOPED_TRACE(caption);
    // Each item is tested in both directions, with a save and a second opening between them. If
    // "Ambas" were stored as 2, the first half would catch it, and on reopening the row would read
    // "Entrada".
    tela.Altera(1, [&](Editor& e) {
      GridSet(e, "IMPRIME_TIPO_NOTA", QString::fromUtf8(caption));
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
  // Nothing is typed here: leaving the edit is enough to put the dash into SERIE. The service
  // series starts just as blank and must stay so, which shows that the dash is meant for one of
  // the two.
  Set(1, QStringLiteral("SERIE = NULL, SERIE_NFSE = NULL"));
  tela.Altera(1, [&](Editor& e) {
    erp::ui::FieldBinding::Of(W<QLineEdit>(e, "DBEnfSE"))->RunExit();
    EXPECT_EQ(Col(e, "SERIE"), QStringLiteral("-"));
    EXPECT_EQ(Col(e, "SERIE_NFSE"), QString());
  });
}

// The steps depend on each other. The row starts with the automatic return ticked, which closes
// the physical reception box, and a click on a closed box would do nothing. So the automatic
// return is unticked first, which drops its destination and opens the other box, and only then can
// physical reception be ticked.
TEST_F(BillingTabTest, PhysicalReceptionAndAutomaticReturnExcludeEachOther) {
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
    EXPECT_TRUE(exige->isEnabled());
    // Physical reception disables the automatic return.
    Click(e, "chkExigeRecpFisRetEstCancelamento");
    EXPECT_EQ(Col(e, "EXIGE_RECEPCAO_CANCELAMENTO"), QStringLiteral("1"));
    EXPECT_FALSE(automatico->isEnabled());
    EXPECT_FALSE(automatico->isChecked());
  });
}

// As stored, each return box is closed while the other is ticked; a row stored with both ticked
// keeps both open so that the user can put it right.
TEST_F(BillingTabTest, ReturnBoxesAsStored) {
  struct Case {
    const char* exige;
    const char* automatico;
    bool exigeOpen, automaticoOpen;
  };
  // An open box is one the user can click. The last row is the exception to the mutual lock: if
  // both boxes closed each other there, neither could be unticked. Keep it last, as the steps
  // after the loop start from the row it stores.
  const Case cases[] = {{"0", "0", true, true},
                        {"1", "0", true, false},
                        {"0", "1", false, true},
                        {"1", "1", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2")
                     .arg(QString::fromLatin1(c.exige), QString::fromLatin1(c.automatico))
                     .toStdString());
    Set(1, QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO = '%1', REALIZA_RECEPCAO_AUTO = '%2'")
               .arg(QString::fromLatin1(c.exige), QString::fromLatin1(c.automatico)));
    tela.Altera(1, [&](Editor& e) {
      EXPECT_EQ(W<QCheckBox>(e, "chkExigeRecpFisRetEstCancelamento")->isEnabled(), c.exigeOpen);
      EXPECT_EQ(W<QCheckBox>(e, "cxRetornoAutomatico")->isEnabled(), c.automaticoOpen);
    });
  }
  // Both ticked: unticking the automatic return leaves the physical reception alone.
  tela.Altera(1, [&](Editor& e) {
    // No Set comes before this opening: it relies on the loop's last case having stored both boxes
    // as ticked, and on the loop having saved nothing from the editor.
    Click(e, "cxRetornoAutomatico");
    EXPECT_EQ(Col(e, "REALIZA_RECEPCAO_AUTO"), QStringLiteral("0"));
    // With physical reception still ticked, the box just unticked closes at once, which is the "1
    // 0" line of the table above.
    EXPECT_FALSE(W<QCheckBox>(e, "cxRetornoAutomatico")->isEnabled());
    EXPECT_TRUE(W<QCheckBox>(e, "chkExigeRecpFisRetEstCancelamento")->isChecked());
  });
}

// A row that never set the automatic return shows it off and stores it so.
TEST_F(BillingTabTest, AutomaticReturnNeverSetIsStoredAsOff) {
  struct Case {
    const char* stored;
    const char* shown;
    bool ticked;
  };
  // The stored values are SQL text, so NULL can stand beside quoted flags. For the NULL case the
  // open row must already read "0" when it is shown, without a click, and the destination edit is
  // open just when the box is ticked.
  const Case cases[] = {{"NULL", "0", false}, {"'1'", "1", true}, {"'0'", "0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Set(1, QStringLiteral("REALIZA_RECEPCAO_AUTO = %1").arg(QString::fromLatin1(c.stored)));
    tela.Altera(1, [&](Editor& e) {
      EXPECT_EQ(Col(e, "REALIZA_RECEPCAO_AUTO"), QString::fromLatin1(c.shown));
      EXPECT_EQ(W<QCheckBox>(e, "cxRetornoAutomatico")->isChecked(), c.ticked);
      EXPECT_EQ(W<QLineEdit>(e, "edtDestinoRecep")->isEnabled(), c.ticked);
    });
  }
}

// Codes of the cancellation, the expedition file and the freight retention that their checks
// refuse: the message, the user kept in the edit; a code the check accepts is described.
TEST_F(BillingTabTest, CancellationExpeditionAndFreightCodesAreChecked) {
  // codeKept tells what the edit holds after a refusal: three of the checks leave the refused code
  // for the user to correct, while the freight CFOP is emptied.
  struct Case {
    const char* edit;
    const char* refused;
    const char* message;
    bool codeKept;  // after the refusal
    const char* accepted;
    const char* description;  // the column that describes the accepted code, and its text
    const char* described;
  };
  const Case cases[] = {
      {"dbeTipoMovEstoqueEstorno", "2",
       "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de "
       "Entrada e que não incida no Custo Médio.",
       true, "1", "DESC_MOV_CANCELAMENTO_ESTORNO", "Entrada para armazenagem"},
      {"edtDestinoRecep", "777", "Destino de Recepção não encontrado. Por favor, verifique!", true,
       "003", "DESC_DESTINO_RECEP", "Desossa"},
      {"dbedtAutoTexto", "1",
       "Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!", true,
       "7", "DESC_AUTO_TXT_EXPED_FAT_EMAIL", "Liberação de preço"},
      {"edtCFOPICMSFrete", "1102", "Natureza de Operação de Saída informada não foi encontrada!",
       false, "6352", "RETENCAO_ICMS_FRETE_CFOP_DESC",
       "PRESTAÇÃO DE SERVIÇO DE TRANSPORTE (FORA DO ESTADO)"},
  };
  // These three switches open the edits the cases type into: the destination belongs to the
  // automatic return, and the freight CFOP needs both freight closing and ICMS retention.
  Set(1, QStringLiteral("REALIZA_RECEPCAO_AUTO = '1', FECHAMENTO_FRETE_FATURAMENTO = '1', "
                        "RETENCAO_ICMS_FRETE = '1'"));
  tela.Altera(1, [&](Editor& e) {
    // The cases share one editor, so the messages are cleared at the start of each and the check
    // for exactly one error counts that case alone.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.edit);
      tela.messages.Clear();
      TelaParametros::OlhaPara(e, QString::fromLatin1(c.edit));
      EXPECT_FALSE(TypeAndLeave(e, c.edit, QString::fromLatin1(c.refused)));
      EXPECT_EQ(tela.messages.Texts(erp::ui::MessageKind::Error),
                std::vector<QString>{QString::fromUtf8(c.message)});
      EXPECT_EQ(W<QLineEdit>(e, c.edit)->text(),
                c.codeKept ? QString::fromLatin1(c.refused) : QString());
      // The accepted code goes into the same edit right after the refusal, so this also shows that
      // a refused code does not block the next try.
      EXPECT_TRUE(TypeAndLeave(e, c.edit, QString::fromLatin1(c.accepted)));
      EXPECT_EQ(Col(e, c.description), QString::fromUtf8(c.described));
    }
    // The destination is stored through its identifier.
    EXPECT_EQ(Col(e, "ID_DESTINO_RECEPCAO"), QStringLiteral("3"));
  });
}

// The destinations offered follow this workstation's scale: one that addresses chambers sees the
// destinations of a chamber, any other those without one; a pick stores the identifier and shows
// the code and its description.
TEST_F(BillingTabTest, DestinationSearchFollowsTheWorkstationsChamberAddressing) {
  struct Case {
    const char* workstation;
    QStringList offered;
  };
  const Case cases[] = {
      {"EXPEDICAO01", {"001", "002"}}, {"EXPEDICAO02", {"003"}}, {"SEM-BALANCA", {"003"}}};
  // The environment belongs to the whole process, so the old value is kept and put back after the
  // loop for the tests that run later.
  const QByteArray before = qgetenv("ClientName");
  Set(1, QStringLiteral("REALIZA_RECEPCAO_AUTO = '1', ID_DESTINO_RECEPCAO = NULL"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.workstation);
    // Set before the editor is opened, so that the editor and its search both run under the case's
    // workstation name.
    qputenv("ClientName", c.workstation);
    tela.Altera(1, [&](Editor& e) {
      TelaParametros::OlhaPara(e, QStringLiteral("btnDestino"));
      // The pick is the last destination expected, so it also has to be among those offered: 002
      // for the first workstation and 003 for the other two. The comparison that follows covers
      // the whole list in its order.
      const QStringList offered = Pick([&] { W<QAbstractButton>(e, "btnDestino")->click(); },
                                       QStringLiteral("Código"), Value(c.offered.back()));
      EXPECT_EQ(offered, c.offered);
      EXPECT_EQ(Col(e, "CODIGO_DESTINO"), c.offered.back());
      EXPECT_FALSE(Col(e, "DESC_DESTINO_RECEP").isEmpty());
      EXPECT_FALSE(Col(e, "ID_DESTINO_RECEPCAO").isEmpty());
    });
  }
  qputenv("ClientName", before);
  EXPECT_TRUE(tela.messages.Texts().empty());
}

// ---------------------------------------------------------------------------------------------
// NF-e

// Stored NF-e settings → the states of the group, the service-invoice box and the radio groups.
TEST_F(BillingTabTest, NfeSettingsFollowTheRow) {
  struct Case {
    const char* stored;
    bool group, service, environment, issuer;
  };
  // From the first row to the second, environment and issuer both go from 2 to 1: the service box
  // opens and the two radio groups close. The third row turns NF-e off, and then all four are
  // closed whatever the other settings say.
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
      EXPECT_EQ(W<QWidget>(e, "DBEdit68")->isEnabled(), c.group);
      EXPECT_EQ(W<QCheckBox>(e, "CB_Imprime_NSServicoFormulario")->isEnabled(), c.service);
      EXPECT_EQ(W<QGroupBox>(e, "cxDBRadioGroup1")->isEnabled(), c.environment);
      EXPECT_EQ(W<QGroupBox>(e, "cxDBRadioGroup4")->isEnabled(), c.issuer);
    });
  }
}

TEST_F(BillingTabTest, UntickingNfeDisablesTheGroupAndUnticksServiceInvoices) {
  // The row starts in the state in which the table above has the group and the service box open,
  // with service invoices ticked, so the closing and the change from 1 to 0 come from the click
  // alone.
  Set(1, QStringLiteral("UTILIZA_NFE = '1', IDENTIFICACAO_AMBIENTE_NFE = '1', "
                        "IMPRIME_NOTA_AVULSA_PAPEL = '1'"));
  tela.Altera(1, [&](Editor& e) {
    Click(e, "DBCheckBox47");
    EXPECT_FALSE(W<QWidget>(e, "DBEdit68")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>(e, "CB_Imprime_NSServicoFormulario")->isEnabled());
    EXPECT_EQ(Col(e, "IMPRIME_NOTA_AVULSA_PAPEL"), QStringLiteral("0"));
  });
}

TEST_F(BillingTabTest, ChoosingTheOwnIssuerAsksAndHasNoWayBack) {
  Set(1, QStringLiteral("UTILIZA_NFE = '1', TIPO_EMISSOR = '2'"));
  tela.Altera(1, [&](Editor& e) {
    // The test needs the binding and not just the group box, since the single buttons and the
    // chosen index are reached through it.
    auto* b = qobject_cast<erp::ui::RadioGroupBinding*>(
        erp::ui::FieldBinding::Of(W<QGroupBox>(e, "cxDBRadioGroup4")));
    ASSERT_NE(b, nullptr);
    TelaParametros::OlhaPara(e, QStringLiteral("cxDBRadioGroup4"));
    // The answer must be in place before the click, as the question is asked while the click is
    // being handled.
    tela.messages.Answers({Answer::No});
    b->Button(0)->click();
    EXPECT_EQ(Col(e, "TIPO_EMISSOR"), QStringLiteral("2"));
    // Button 0 stands for the stored value 1 and button 1 for 2. After No the index must be back
    // at 1, or the group would show an issuer that the row does not hold.
    EXPECT_EQ(b->ItemIndex(), 1);
    EXPECT_TRUE(W<QGroupBox>(e, "cxDBRadioGroup4")->isEnabled());
    tela.messages.Answers({Answer::Yes});
    b->Button(0)->click();
    EXPECT_EQ(Col(e, "TIPO_EMISSOR"), QStringLiteral("1"));
    // Closing the group is what makes the choice final: once the row holds 1, no button in it can
    // be clicked.
    EXPECT_FALSE(W<QGroupBox>(e, "cxDBRadioGroup4")->isEnabled());
  });
  EXPECT_EQ(tela.messages.Texts().front(),
            QStringLiteral("Uma vez escolhido Emissor Vorta, não será possível voltar para "
                           "Emissor Sefaz.\rDeseja Continuar?"));
}

TEST_F(BillingTabTest, FolderButtonStoresTheChosenFolder) {
  // Declared outside the callback so that the folder still exists when the paths are compared; its
  // destructor removes it.
  QTemporaryDir dir;
  Set(1, QStringLiteral("UTILIZA_NFE = '1'"));
  tela.Altera(1, [&](Editor& e) {
    // Stands in for the user: it points the dialog at the folder and then accepts. The cast is
    // unchecked, so the button must open a QFileDialog.
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& files = static_cast<QFileDialog&>(dialog);
      files.setDirectory(dir.path());
      dialog.accept();
    });
    Click(e, "SpeedButton35");
    EXPECT_EQ(hook.Count(), 1);
    // Compares canonical paths, because the stored text may differ from the temporary folder's own
    // in separators or symbolic links and still name the same folder.
    EXPECT_EQ(QDir(Col(e, "PASTA_DESTINO_NFE")).canonicalPath(), QDir(dir.path()).canonicalPath());
  });
}

// The contingency ranges: typed in the list, checked, written at once, removed by their id.
TEST_F(BillingTabTest, ContingencyRangesAreCheckedAndWrittenAtOnce) {
  const QString ranges = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
      "WHERE CODIGO_EMPRESA = 1");
  ASSERT_EQ(Count(ranges), 2);
  tela.Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_NFE_Contingencia"));
    // This button has two roles, told apart by the state of the list: in browse state it starts a
    // new row, in insert state it posts the row being typed.
    Click(e, "SpeedButton41");  // a new row to type into
    ASSERT_EQ(q.State(), erp::db::DataSetState::Insert);
    q.FieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).SetValue(Value(QStringLiteral("777")));
    q.FieldByName(QStringLiteral("DATA_INICIO"))
        .SetValue(Value(QDateTime(QDate(2026, 1, 10), QTime(0, 0))));
    // Equal numbers are the edge of the rule: the first must be less than the last, so 100 to 100
    // is refused.
    q.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(Value(100));
    q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(Value(100));
    Click(e, "SpeedButton41");  // pressed again: the row is posted, and refused
    EXPECT_EQ(tela.messages.Texts().back(),
              QStringLiteral("O Número Inicial deve ser menor que o Número Final"));
    // The refused row stays in insert state with what was typed, so correcting the last number and
    // pressing again is enough.
    EXPECT_EQ(q.State(), erp::db::DataSetState::Insert);
    q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(Value(150));
    Click(e, "SpeedButton41");
    // Written and read back; the list is only read again.
    EXPECT_EQ(q.State(), erp::db::DataSetState::Browse);
    EXPECT_TRUE(W<erp::ui::DataGrid>(e, "DBGrid4")->ReadOnly());
  });
  // The editor's save button was never pressed: the third row was written by the list itself.
  EXPECT_EQ(Count(ranges), 3);
  // Both ends of a range count: 150 - 100 + 1 = 51.
  EXPECT_EQ(Count(QStringLiteral("SELECT QUANTIDADE FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
                                 "WHERE NUMERO_AUTORIZACAO = '777' AND VENCIDO = 0")),
            51);

  tela.Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_NFE_Contingencia"));
    ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_AUTORIZACAO"), {Value(QStringLiteral("777"))}));
    tela.messages.Answers({Answer::No});
    Click(e, "SpeedButton39");
    EXPECT_EQ(Count(ranges), 3);
    // Located again after the No, so that the second attempt is sure to stand on range 777 and not
    // on one of the two that must survive.
    ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_AUTORIZACAO"), {Value(QStringLiteral("777"))}));
    tela.messages.Answers({Answer::Yes});
    Click(e, "SpeedButton39");
    EXPECT_EQ(q.RecordCount(), 2);
  });
  EXPECT_EQ(Count(ranges), 2);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
                                 "WHERE NUMERO_AUTORIZACAO = '777'")),
            0);
}

// Stored ranges are only read; a new range is typed in the list, its start date through the mask
// (a date that does not exist is refused), and the editor's save writes a range still being typed.
TEST_F(BillingTabTest, ContingencyListTakesTypingOnlyForANewRange) {
  const QString ranges = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE CODIGO_EMPRESA = 1");
  ASSERT_EQ(Count(ranges), 2);
  tela.Altera(1, [&](Editor& e) {
    auto* grid = W<erp::ui::DataGrid>(e, "DBGrid4");
    Query& q = *e.Consulta(QStringLiteral("Q_NFE_Contingencia"));
    EXPECT_TRUE(grid->ReadOnly());
    Click(e, "SpeedButton41");
    ASSERT_EQ(q.State(), erp::db::DataSetState::Insert);
    EXPECT_FALSE(grid->ReadOnly());

    const int column = grid->Model()->ColumnOf(QStringLiteral("DATA_INICIO"));
    // RecNo counts from 1 and the model's rows from 0.
    const QModelIndex cell = grid->Model()->index(q.RecNo() - 1, column);
    QAbstractItemDelegate* delegate = grid->itemDelegateForColumn(column);
    ASSERT_NE(delegate, nullptr);
    // The delegate is asked for its editor directly, without the grid opening a cell. The viewport
    // is the parent, but the unique_ptr deletes the widget first, and a QObject being destroyed
    // takes itself off its parent, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), cell));
    auto* date = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(date, nullptr);
    // In a Qt input mask each 9 is a required digit, and the part after the semicolon sets "_" as
    // the blank. The mask fixes the shape only; it lets 31/02/2026 through, so the date itself is
    // checked when the text is handed to the model.
    EXPECT_EQ(date->inputMask(), QStringLiteral("99/99/9999;_"));
    struct Case {
      const char* typed;
      QString stored;  // prefix of the column's text afterwards
      bool refused;
    };
    // Dates are typed day first: 10/01/2026 is stored as 2026-01-10. An emptied date is allowed
    // and gives no warning, unlike one that does not exist.
    const Case cases[] = {{"31/02/2026", QString(), true},
                          {"10/01/2026", QStringLiteral("2026-01-10"), false},
                          {"", QString(), false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      tela.messages.Clear();
      // Cleared before each case so that an empty column after the refusal, or after the empty
      // text, comes from this case and is not a leftover of the one before.
      q.FieldByName(QStringLiteral("DATA_INICIO")).Clear();
      date->setText(QString::fromLatin1(c.typed));
      delegate->setModelData(date, grid->Model(), cell);
      EXPECT_EQ(tela.messages.Texts(erp::ui::MessageKind::Warning).size(), c.refused ? 1u : 0u);
      const QString stored = q.FieldByName(QStringLiteral("DATA_INICIO")).AsString();
      // Two checks in one: where nothing is expected the column must really be empty, as an empty
      // prefix would match whatever it held.
      EXPECT_TRUE(c.stored.isEmpty() ? stored.isEmpty() : stored.startsWith(c.stored))
          << stored.toStdString();
    }
    // The loop ended with an empty date, so the date is typed once more before the row is
    // completed for the save.
    date->setText(QStringLiteral("10/01/2026"));
    delegate->setModelData(date, grid->Model(), cell);
    q.FieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).SetValue(Value(QStringLiteral("888")));
    q.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(Value(1));
    q.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(Value(10));
    tela.messages.Clear();
    // The range is still in insert state here. The editor's own save has to post it together with
    // the company's row.
    e.B_Grava->click();
    // The window closes only after a successful save. If it is still open, the first message is
    // printed as the likely reason.
    EXPECT_FALSE(e.isVisible()) << (tela.messages.Texts().empty()
                                        ? std::string()
                                        : tela.messages.Texts().front().toStdString());
  });
  EXPECT_EQ(Count(ranges), 3);
  // The search includes QUANTIDADE = 10, so it also confirms the amount worked out for 1 to 10
  // with both ends counted.
  EXPECT_EQ(
      tela.module
          .Scalar(QStringLiteral("SELECT DATA_INICIO FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA "
                                 "WHERE NUMERO_AUTORIZACAO = '888' AND QUANTIDADE = 10"))
          .AsDateTime()
          .date(),
      QDate(2026, 1, 10));
}

TEST_F(BillingTabTest, ContingencyRemovalNeedsTheRight) {
  erp::db::ParamList p;
  p.Set(QStringLiteral("U"), tela.database.User());
  // Done before the editor is opened, which then carries the missing right in NO_Delete; the
  // assertion below makes sure of it.
  tela.module.Exec(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_DELETE = 1 WHERE USUARIO = :U"), p);
  tela.Altera(1, [&](Editor& e) {
    ASSERT_TRUE(e.NO_Delete);
    // Yes is prepared although no question may come. If the removal did ask, it would get consent
    // and the row would go, so the refusal cannot be owed to a missing answer.
    tela.messages.Answers({Answer::Yes});
    // Also when the action gets past its button.
    EXPECT_THROW(e.Listas().Lista(u"Q_NFE_Contingencia")->Exclui(), erp::db::SilentAbort);
  });
  // The right is checked before the user is asked: there is no question at all, and both ranges
  // are still in the table.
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
    // Entity 4 is authorised already and must not be on offer. Entity 6 is, and the pick above has
    // just added it.
    EXPECT_FALSE(offered.contains(QStringLiteral("4")));
    EXPECT_TRUE(offered.contains(QStringLiteral("6")));
    Query& q = *e.Consulta(QStringLiteral("Q_Autorizacao_Download_XML"));
    // The list itself must show the new entry with the entity's name, without the editor being
    // reopened.
    ASSERT_TRUE(q.Locate(QStringLiteral("ID_ENTIDADE"), {Value(6)}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(),
              QStringLiteral("Frigorífico Serra Azul Ltda."));
  });
  // The editor's save was not used, so the entry was written when it was picked.
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_AUTORIZA_XML "
                                 "WHERE CODIGO_EMPRESA = 1 AND ID_ENTIDADE = 6")),
            1);
}

// Removing an authorisation asks first; No keeps it, Yes removes it from the table at once.
TEST_F(BillingTabTest, XmlAuthorisationRemovalAsksFirst) {
  const QString authorised = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_AUTORIZA_XML "
      "WHERE CODIGO_EMPRESA = 1 AND ID_ENTIDADE = 4");
  ASSERT_EQ(Count(authorised), 1);
  struct Case {
    Answer answer;
    int left;
  };
  tela.Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_Autorizacao_Download_XML"));
    // No has to come first, because Yes removes the entry that both steps work on.
    for (const Case& c : {Case{Answer::No, 1}, Case{Answer::Yes, 0}}) {
      SCOPED_TRACE(c.left);
      // Found anew for each answer: the button acts on the current row, and the step before may
      // have moved the cursor.
      ASSERT_TRUE(q.Locate(QStringLiteral("ID_ENTIDADE"), {Value(4)}));
      tela.messages.Answers({c.answer});
      Click(e, "btnExcluiAutorizacaoDownloadXML");
      EXPECT_EQ(Count(authorised), c.left);
      // Table and list must agree: after No the entry is still in both, after Yes it is in
      // neither.
      EXPECT_EQ(q.Locate(QStringLiteral("ID_ENTIDADE"), {Value(4)}), c.left == 1);
    }
  });
  EXPECT_EQ(tela.messages.Texts(erp::ui::MessageKind::Question),
            std::vector<QString>(2, QStringLiteral("Deseja excluir o registro?")));
}

// ---------------------------------------------------------------------------------------------
// Fundeinfra

TEST_F(BillingTabTest, UntickingFundeinfraClearsItsCodesAndDisablesThem) {
  Set(1, QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA = '1', EMPRESA_LOCAL_FUNDEINFRA = 1, "
                        "ESPECIE_FUNDEINFRA = 6, TIPO_IMPOSTO_FUNDEINFRA = NULL"));
  tela.Altera(1, [&](Editor& e) {
    // Showing the page is what fills the description labels, so it must come before the first look
    // at them.
    ShowPage(e, "tbsFundeinfra");
    EXPECT_TRUE(W<QLineEdit>(e, "dbeEspecie")->isEnabled());
    EXPECT_FALSE(W<QLabel>(e, "lblDescricaoEspecie")->text().isEmpty());
    Click(e, "cbkGerarFundeinfra");
    // Unticking empties the codes in the open row as well as closing their edits, so that no code
    // is left behind for a title that is not generated.
    EXPECT_EQ(Col(e, "EMPRESA_LOCAL_FUNDEINFRA"), QString());
    EXPECT_EQ(Col(e, "ESPECIE_FUNDEINFRA"), QString());
    EXPECT_FALSE(W<QLineEdit>(e, "dbeEspecie")->isEnabled());
    EXPECT_FALSE(W<QAbstractButton>(e, "btnEspecieFundeinfra")->isEnabled());
    EXPECT_TRUE(W<QLabel>(e, "lblDescricaoEspecie")->text().isEmpty());
  });
}

// Showing the page describes every code in the order of its checks; a code the user empties takes
// its description with it.
TEST_F(BillingTabTest, FundeinfraPageDescribesItsCodesAndAnEmptiedCodeDropsItsDescription) {
  // Every code the page describes is stored with a record that exists, so an empty label points to
  // the description step and not to the data.
  Set(1, QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA = '1', EMPRESA_LOCAL_FUNDEINFRA = 2, "
                        "ESPECIE_FUNDEINFRA = 6, FORNECEDOR_FUNDEINFRA = 1, "
                        "CONTA_CONTABIL_FUNDEINFRA = 2105, OBJETO_CUSTO_FUNDEINFRA = 2, "
                        "TIPO_IMPOSTO_FUNDEINFRA = 4"));
  struct Case {
    const char* edit;
    const char* label;
    const char* described;
  };
  const Case cases[] = {
      {"dbeEmpresaLocal", "lblDescricaoEmpresaLocal",
       "Frigorífico Serra Azul Ltda. - Filial Uberlândia"},
      {"dbeEspecie", "lblDescricaoEspecie", "FDI - Fundeinfra"},
      {"dbeFornecedor", "lblDescricaoFornecedor", "Secretaria da Economia do Estado de Goiás"},
      {"dbeContaContabil", "lblDescricaoContaContabil", "Contribuição Fundeinfra a recolher"},
      {"dbeObjetoCusto", "lblDescricaoObjetoCusto", "Comercial"},
      {"dbeTipoImpostoFundeinfra", "lblDescricaoImpostoFundeinfra", "Fundeinfra"},
  };
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "tbsFundeinfra");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.edit);
      EXPECT_EQ(W<QLabel>(e, c.label)->text(), QString::fromUtf8(c.described));
      // A single blank counts as empty. The description goes as soon as the text changes, without
      // the exit check being run.
      TelaParametros::Digita(e, QString::fromLatin1(c.edit), QStringLiteral(" "));
      EXPECT_TRUE(W<QLabel>(e, c.label)->text().isEmpty());
    }
  });
  EXPECT_TRUE(tela.messages.Texts().empty());
}

// Codes of the Fundeinfra title that do not exist are refused with their own messages; an account
// of a company that is neither the connection's company nor one of its branches is not found, and
// its number is cleared.
TEST_F(BillingTabTest, UnknownFundeinfraCodesAreRefused) {
  // The new account is active and visible to finance, so its company, number 3, is the reason left
  // for not finding it.
  tela.module.Exec(QStringLiteral(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, "
      "CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) "
      "VALUES (300, 2199, 'Conta de outra empresa', 3, 1, 1, 0)"));
  struct Case {
    const char* edit;
    const char* typed;
    erp::ui::MessageKind kind;
    const char* message;
    const char* column;  // the code column afterwards ("" when cleared)
    const char* left;
  };
  // The company is refused with an error and the other codes with warnings. Four refused codes
  // stay in the row for correction; the account number is cleared instead.
  const Case cases[] = {
      {"dbeEmpresaLocal", "99", erp::ui::MessageKind::Error, "Empresa não encontrada. Verifique!",
       "EMPRESA_LOCAL_FUNDEINFRA", "99"},
      {"dbeEspecie", "99", erp::ui::MessageKind::Warning,
       "Espécie não encontrada, por favor, verifique!", "ESPECIE_FUNDEINFRA", "99"},
      {"dbeFornecedor", "99", erp::ui::MessageKind::Warning,
       "Fornecedor não encontrado. por favor, verifique!", "FORNECEDOR_FUNDEINFRA", "99"},
      {"dbeContaContabil", "2199", erp::ui::MessageKind::Warning,
       "Conta Contábil não encontrada, por favor, verifique", "CONTA_CONTABIL_FUNDEINFRA", ""},
      {"dbeTipoImpostoFundeinfra", "99", erp::ui::MessageKind::Warning,
       "Tipo de Imposto Fundeinfra não localizado, por favor verifique!", "TIPO_IMPOSTO_FUNDEINFRA",
       "99"},
  };
  Set(1, QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA = '1'"));
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "tbsFundeinfra");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.edit);
      tela.messages.Clear();
      EXPECT_FALSE(TypeAndLeave(e, c.edit, QString::fromLatin1(c.typed)));
      EXPECT_EQ(tela.messages.Texts(c.kind), std::vector<QString>{QString::fromUtf8(c.message)});
      EXPECT_EQ(Col(e, c.column), QString::fromLatin1(c.left));
      // The cases share one editor, so the refused code is taken out before the next edit is
      // tried.
      TelaParametros::Digita(e, QString::fromLatin1(c.edit), QString());
    }
  });
}

// With the unified chart of accounts, a cost object must be one the account accepts (account 2104
// has cost centres and only "Logística"); without it, any active object is accepted. A pick in the
// search is never refused: the search already offers only what the account accepts.
TEST_F(BillingTabTest, FundeinfraCostObjectFollowsTheAccountWithTheUnifiedChart) {
  struct Case {
    int unified;
    const char* typed;
    bool accepted;
  };
  // The first and last cases type the same object for the same account. Only the chart setting
  // differs, which makes it the reason for the refusal.
  const Case cases[] = {{1, "1", false}, {1, "3", true}, {0, "1", true}};
  Set(1, QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA = '1', CONTA_CONTABIL_FUNDEINFRA = 2104, "
                        "OBJETO_CUSTO_FUNDEINFRA = NULL"));
  for (const Case& c : cases) {
    SCOPED_TRACE(
        QStringLiteral("%1 %2").arg(c.unified).arg(QString::fromLatin1(c.typed)).toStdString());
    tela.module.Exec(
        QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = %1").arg(c.unified));
    // The messages of the case before are dropped, since an accepted object must leave the list
    // empty.
    tela.messages.Clear();
    tela.Altera(1, [&](Editor& e) {
      ShowPage(e, "tbsFundeinfra");
      EXPECT_EQ(TypeAndLeave(e, "dbeObjetoCusto", QString::fromLatin1(c.typed)), c.accepted);
      if (c.accepted) {
        EXPECT_EQ(Col(e, "OBJETO_CUSTO_FUNDEINFRA"), QString::fromLatin1(c.typed));
        EXPECT_TRUE(tela.messages.Texts().empty());
      } else {
        // A refused object is not kept in the row, and its description goes with it.
        EXPECT_EQ(Col(e, "OBJETO_CUSTO_FUNDEINFRA"), QString());
        EXPECT_TRUE(W<QLabel>(e, "lblDescricaoObjetoCusto")->text().isEmpty());
        EXPECT_EQ(tela.messages.Texts(erp::ui::MessageKind::Warning),
                  std::vector<QString>{QStringLiteral(
                      "O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" "
                      "informada.")});
      }
    });
  }

  // The last case left the setting at 0, so the unified chart is turned on again; without it the
  // search would not be tied to the account.
  tela.module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1"));
  tela.messages.Clear();
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "tbsFundeinfra");
    const QStringList offered =
        Pick([&] { Click(e, "btnObjetoCustoFundeinfra"); }, QStringLiteral("Código"), Value(3));
    // The search offers exactly the one object that account 2104 accepts, the same 3 that was
    // accepted when typed, so the pick brings no message.
    EXPECT_EQ(offered, QStringList{QStringLiteral("3")});
    EXPECT_EQ(Col(e, "OBJETO_CUSTO_FUNDEINFRA"), QStringLiteral("3"));
    EXPECT_EQ(W<QLabel>(e, "lblDescricaoObjetoCusto")->text(), QStringLiteral("Logística"));
  });
  EXPECT_TRUE(tela.messages.Texts().empty());
}

// With the Fundeinfra title on, the save needs the account, and a cost object for an account
// with cost centres.
TEST_F(BillingTabTest, SaveNeedsTheFundeinfraAccountAndItsCostObject) {
  struct Case {
    const char* stored;
    const char* message;
  };
  // The two cases are the two steps of the rule. Without an account the save stops there; with
  // account 2104, which has cost centres, it goes on to ask for the cost object.
  const Case cases[] = {
      {"CONTA_CONTABIL_FUNDEINFRA = NULL, OBJETO_CUSTO_FUNDEINFRA = NULL",
       "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório "
       "informar o campo \"Conta Contábil\"."},
      {"CONTA_CONTABIL_FUNDEINFRA = 2104, OBJETO_CUSTO_FUNDEINFRA = NULL",
       "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba "
       "\"Faturamento -> Fundeinfra\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Set(1, QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA = '1', %1")
               .arg(QString::fromLatin1(c.stored)));
    tela.messages.Clear();
    tela.Altera(1, [&](Editor& e) {
      e.B_Grava->click();
      // The editor staying open is the sign that the save was refused; a successful one closes it.
      EXPECT_TRUE(e.isVisible());
    });
    EXPECT_EQ(tela.messages.Texts(erp::ui::MessageKind::Warning),
              std::vector<QString>{QString::fromUtf8(c.message)});
  }
}

// ---------------------------------------------------------------------------------------------
// Invoice import, volumes, DANFE text

TEST_F(BillingTabTest, GroupMarksAreWrittenToTheErpsGroups) {
  // Counts the marks in the ERP's own table, so what a button does is seen there at once, without
  // a save of the editor.
  const QString marked = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_MAT.GRUPO WHERE BAIXA_ESTOQUE_IMPORTACAO_NOTA = 1");
  Set(1, QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA = '1'"));
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "TabSheet23");
    ASSERT_TRUE(e.Consulta(QStringLiteral("Q_GeraSaidaEstoque"))->Active());
    EXPECT_TRUE(W<QWidget>(e, "cxGrid1")->isEnabled());
    Click(e, "b_InverterSelecaoEtqOV");  // (1,1) was the only group marked
    // There are four groups and one was marked, so inverting marks the other three and clears the
    // first.
    EXPECT_EQ(Count(marked), 3);
    EXPECT_EQ(Count(QStringLiteral("SELECT BAIXA_ESTOQUE_IMPORTACAO_NOTA FROM VORTA_MAT.GRUPO "
                                   "WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1")),
              0);
    Click(e, "b_SelecionarTodosEtqOV");
    EXPECT_EQ(Count(marked), 4);
    // Turning the setting off closes the controls and leaves the marks in the table. They are
    // counted again after the editor is closed and must still be 4.
    Click(e, "DBCheckBox63");  // unticked: the list and its buttons go, the marks stay
    EXPECT_FALSE(W<QWidget>(e, "cxGrid1")->isEnabled());
    EXPECT_FALSE(W<QWidget>(e, "b_DesmarcarTodosEtqOv")->isEnabled());
    EXPECT_FALSE(W<QWidget>(e, "DBEdit93")->isEnabled());
  });
  EXPECT_EQ(Count(marked), 4);
}

// The groups are the ERP's, the same list for every company row.
TEST_F(BillingTabTest, GroupListIsTheSameForEveryCompany) {
  // Holds the list of the first company, against which the second is compared. The lists are
  // compared as a whole, so the order of the groups counts too.
  QStringList first;
  for (int company : {1, 2}) {
    SCOPED_TRACE(company);
    tela.Altera(company, [&](Editor& e) {
      ShowPage(e, "TabSheet23");
      Query& q = *e.Consulta(QStringLiteral("Q_GeraSaidaEstoque"));
      QStringList groups;
      for (q.First(); !q.Eof(); q.Next()) {
        // A group's number is unique only together with its family's, so the two make one key,
        // such as "1/1".
        groups << q.FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsString() + QLatin1Char('/') +
                      q.FieldByName(QStringLiteral("CODIGO_GRUPO")).AsString();
      }
      EXPECT_EQ(groups.size(), 4);
      if (first.isEmpty()) {
        first = groups;
      } else {
        EXPECT_EQ(groups, first);
      }
    });
  }
}

// Being in the list is a flag on the product's own record: adding sets ASSUME_VOLUME_NOTA to 1 and
// removing sets it to 0. The last check counts the products to show that removing from the list
// deletes none of them.
TEST_F(BillingTabTest, VolumeProductsMoveBetweenSearchAndListWithoutDeletion) {
  const QString volume = QStringLiteral(
      "SELECT ASSUME_VOLUME_NOTA FROM VORTA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = 1");
  tela.Altera(1, [&](Editor& e) {
    ShowPage(e, "tsVolumeProduto");
    Query& q = *e.Consulta(QStringLiteral("Q_VolumeProduto"));
    EXPECT_EQ(q.RecordCount(), 2);
    const QStringList offered =
        Pick([&] { Click(e, "btnAdicionaVolume"); }, QStringLiteral("Produto"), Value(1));
    // Product 2 is in the list already, so the search must not offer it again.
    EXPECT_FALSE(offered.contains(QStringLiteral("2")));
    EXPECT_EQ(Count(volume), 1);
    EXPECT_EQ(q.RecordCount(), 3);
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {Value(1)}));
    tela.messages.Answers({Answer::No});
    Click(e, "btnExcluirVolume");
    EXPECT_EQ(Count(volume), 1);
    // Found again after the No, because the button acts on the current row and product 1 must be
    // the one taken out.
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {Value(1)}));
    tela.messages.Answers({Answer::Yes});
    Click(e, "btnExcluirVolume");
  });
  EXPECT_EQ(Count(volume), 0);
  EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PRODUTO")), 6);
}

TEST_F(BillingTabTest, ConsumerPassageVariableLeavesTheCaretBetweenItsMarkers) {
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Pedido: '"));
  tela.Altera(1, [&](Editor& e) {
    auto* memo = W<QPlainTextEdit>(e, "mmDados");
    TelaParametros::OlhaPara(e, QStringLiteral("mmDados"));
    // The variable goes in at the caret, so the caret is moved behind the stored text first.
    memo->moveCursor(QTextCursor::End);
    // One entry of the search becomes two markers with a blank between them, instead of being
    // inserted under its own name.
    Pick([&] { Click(e, "bAdicionaVariavelDados"); }, QStringLiteral("Campo"),
         Value(QStringLiteral("<trecho_observacoes_consumidor_final>")));
    const QString text = memo->toPlainText();
    EXPECT_EQ(text, QStringLiteral("Pedido: <inicio_trecho_consumidor_final> "
                                   "<final_trecho_consumidor_final>"));
    // The caret stands just before the closing marker, so what the user types next falls inside
    // the passage: "Pedido: " has 8 characters, the opening marker 32 and the blank 1, which gives
    // position 41.
    EXPECT_EQ(memo->textCursor().position(),
              text.indexOf(QStringLiteral("<final_trecho_consumidor_final>")));
    EXPECT_EQ(Col(e, "DADOS_ADICIONAIS_DANFE"), text);
  });
}

// The history lists the logged versions newest first; "Retornar" puts one into the text, which
// is stored only with the row.
TEST_F(BillingTabTest, HistoryDialogReturnsAVersionIntoTheText) {
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Versão antiga'"));
  // Each change of the text leaves a log entry, and entries made in quick succession could share
  // the same time. Dating them back fixes the order: what is logged so far goes to 2020, "Versão
  // nova" to 2021, and "Atual" keeps the present.
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA.PARAMETRO_LOG SET DATA_ALTERACAO = "
                     "'2020-01-01 00:00:00' WHERE NOME_CAMPO = "
                     "'DADOS_ADICIONAIS_DANFE'"));
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Versão nova'"));
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = 'Atual'"));
  // Picks its entry by the logged value, so the older ones stay in 2020 and "Atual" stays the
  // newest.
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA.PARAMETRO_LOG SET DATA_ALTERACAO = "
                     "'2021-01-01 00:00:00' WHERE VALOR_ATUAL = 'Versão nova'"));
  tela.Altera(1, [&](Editor& e) {
    int shown = 0;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      ++shown;
      auto& h = static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog);
      EXPECT_EQ(h.windowTitle(), QStringLiteral("Detalhe Vendas  Histórico Dados Adicionais"));
      EXPECT_FALSE(h.ToolButtonVisible(h.B_Novo));
      Query& q = h.Q_historico;
      // At least three, not exactly three: the log may hold earlier versions of the text as well.
      ASSERT_GE(q.RecordCount(), 3);
      q.First();
      EXPECT_EQ(q.FieldByName(QStringLiteral("VERSAO")).AsString(), QStringLiteral("Atual"));
      // The dialog returns the version the cursor stands on. Moving to the second row makes the
      // result differ from the current text, so the return can be seen.
      q.Next();
      EXPECT_EQ(q.FieldByName(QStringLiteral("VERSAO")).AsString(), QStringLiteral("Versão nova"));
      h.B_Grava->click();
    });
    Click(e, "b_modificaDanfe");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(W<QPlainTextEdit>(e, "mmDados")->toPlainText(), QStringLiteral("Versão nova"));
    // Both the memo and the open row take the version; the table keeps "Atual", as the editor is
    // left without a save.
    EXPECT_EQ(Col(e, "DADOS_ADICIONAIS_DANFE"), QStringLiteral("Versão nova"));
  });
  // The editor was left without saving.
  EXPECT_EQ(tela.Gravado(1, QStringLiteral("DADOS_ADICIONAIS_DANFE")), QStringLiteral("Atual"));

  // "&Sair" changes nothing; a company without a logged text returns an empty one.
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA.PARAMETRO_LOG"));
  // Works with an empty log. The first click leaves the dialog through its exit button and must
  // keep the text; the second returns from a list without rows and must empty it.
  tela.Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope sair([&](QDialog& dialog) {
      static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog).B_Sair->click();
    });
    Click(e, "b_modificaDanfe");
    EXPECT_EQ(W<QPlainTextEdit>(e, "mmDados")->toPlainText(), QStringLiteral("Atual"));
    // Created while the first hook is still in scope; the second click must reach this one.
    erp::ui::ModalHookScope retorna([&](QDialog& dialog) {
      auto& h = static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog);
      EXPECT_EQ(h.Q_historico.RecordCount(), 0);
      h.B_Grava->click();
    });
    Click(e, "b_modificaDanfe");
    EXPECT_EQ(W<QPlainTextEdit>(e, "mmDados")->toPlainText(), QString());
  });
}

// A version longer than its cell is read whole in the drop-down under the cell.
TEST_F(BillingTabTest, HistoryShowsAWholeVersionInItsDropDown) {
  // Thirty lines are far more than a grid cell can show. Each ends with a line break, the last one
  // too, and the comparison with the drop-down includes it.
  QString longa;
  for (int i = 1; i <= 30; ++i)
    longa += QStringLiteral("Linha %1 das informações complementares\n").arg(i);
  Set(1, QStringLiteral("DADOS_ADICIONAIS_DANFE = '%1'").arg(longa));
  tela.Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      auto& h = static_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(dialog);
      // A child widget is visible only if its parents are, so the dialog is shown before the panel
      // is checked.
      dialog.show();
      // F4 acts on the selected field, so the version column is chosen before the key is sent to
      // the grid.
      h.grdHistorico->SelectField(QStringLiteral("VERSAO"));
      QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
      QCoreApplication::sendEvent(h.grdHistorico, &f4);
      EXPECT_TRUE(h.pnlVersao->isVisible());
      EXPECT_EQ(h.mmVersao->toPlainText(), longa);
      EXPECT_TRUE(h.mmVersao->isReadOnly());
      EXPECT_EQ(h.mmVersao->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
      h.pnlVersao->hide();
      h.B_Sair->click();
    });
    Click(e, "b_modificaDanfe");
    // The checks above run inside the hook and would be skipped without a sound if the dialog
    // never opened. The count rules that out.
    EXPECT_EQ(hook.Count(), 1);
    EXPECT_EQ(Col(e, "DADOS_ADICIONAIS_DANFE"), longa);
  });
}

// ---------------------------------------------------------------------------------------------
// Freight

TEST_F(BillingTabTest, FreightClosingGovernsCalculationAndRetention) {
  // Starts with everything on, so that each click can be seen taking its dependants with it: first
  // the retention with its rate and CFOP, then the freight closing with both the calculation and
  // the retention.
  Set(1, QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO = '1', CALCULA_FRETE_AUTOMATICO = '1', "
                        "RETENCAO_ICMS_FRETE = '1', RETENCAO_ICMS_FRETE_ALIQUOTA = 12, "
                        "RETENCAO_ICMS_FRETE_CFOP = 5101"));
  tela.Altera(1, [&](Editor& e) {
    // Opening keeps the stored rate, and rate and CFOP are open.
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA")).AsFloat(),
              12);
    // The rate and CFOP edits are closed by being read-only, while the check boxes are disabled,
    // so the two kinds of control are checked in different ways.
    EXPECT_FALSE(W<QLineEdit>(e, "edtAliquotaICMSFrete")->isReadOnly());
    Click(e, "chkRetencaoICMSFrete");  // unticked
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), QString());
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_CFOP"), QString());
    EXPECT_TRUE(W<QLineEdit>(e, "edtAliquotaICMSFrete")->isReadOnly());
    Click(e, "chkRetencaoICMSFrete");  // ticked again: the rate starts at 0
    // The former 12 does not come back: unticking cleared it, and ticking starts afresh at 0.
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), QStringLiteral("0"));
    EXPECT_FALSE(W<QLineEdit>(e, "edtCFOPICMSFrete")->isReadOnly());
    // The retention was just ticked again, so turning the closing off has something to undo: it
    // unticks the retention and empties the rate in one step.
    Click(e, "DBCheckBox37");  // freight closing off
    EXPECT_EQ(Col(e, "CALCULA_FRETE_AUTOMATICO"), QStringLiteral("0"));
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE"), QStringLiteral("0"));
    EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), QString());
    EXPECT_FALSE(W<QCheckBox>(e, "DBCheckBox52")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>(e, "chkRetencaoICMSFrete")->isEnabled());
    EXPECT_FALSE(W<QCheckBox>(e, "chkRetencaoICMSFrete")->isChecked());
  });
}

// As a row is shown: without freight closing there is no automatic calculation and no retention;
// without retention there is no rate and no CFOP; a retention kept keeps its rate and CFOP.
TEST_F(BillingTabTest, ShownRowSettlesFreightClosingAndRetention) {
  struct Case {
    const char* name;
    const char* closing;
    const char* retention;
    const char* calculation;  // the columns afterwards
    const char* retained;
    const char* rate;
    const char* cfop;
    bool boxesEnabled;
    bool rateOpen;
  };
  // All four rows are stored with automatic calculation on, a rate of 12 and CFOP 6352, so a "0"
  // or an empty value here was settled on opening. A closing never set counts as off.
  const Case cases[] = {
      {"closing off", "0", "1", "0", "0", "", "", false, false},
      {"closing never set", "NULL", "1", "0", "0", "", "", false, false},
      {"closing on, retention off", "1", "0", "1", "0", "", "", true, false},
      {"closing and retention on", "1", "1", "1", "1", "12", "6352", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set(1, QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO = %1, CALCULA_FRETE_AUTOMATICO = 1, "
                          "RETENCAO_ICMS_FRETE = %2, RETENCAO_ICMS_FRETE_ALIQUOTA = 12, "
                          "RETENCAO_ICMS_FRETE_CFOP = 6352")
               .arg(QString::fromLatin1(c.closing), QString::fromLatin1(c.retention)));
    tela.Altera(1, [&](Editor& e) {
      EXPECT_EQ(Col(e, "CALCULA_FRETE_AUTOMATICO"), QString::fromLatin1(c.calculation));
      EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE"), QString::fromLatin1(c.retained));
      EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_ALIQUOTA"), QString::fromLatin1(c.rate));
      EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_CFOP"), QString::fromLatin1(c.cfop));
      // The table holds no text for a CFOP that is kept, so the description is checked only where
      // the code was dropped: it must not outlive it.
      if (!*c.cfop) {
        EXPECT_EQ(Col(e, "RETENCAO_ICMS_FRETE_CFOP_DESC"), QString());
      }
      EXPECT_EQ(W<QCheckBox>(e, "DBCheckBox52")->isEnabled(), c.boxesEnabled);
      EXPECT_EQ(W<QCheckBox>(e, "chkRetencaoICMSFrete")->isEnabled(), c.boxesEnabled);
      EXPECT_EQ(W<QLineEdit>(e, "edtAliquotaICMSFrete")->isReadOnly(), !c.rateOpen);
      EXPECT_EQ(W<QLineEdit>(e, "edtCFOPICMSFrete")->isReadOnly(), !c.rateOpen);
    });
  }
}

// The inner page is first moved away from the general one. Then another billing page is shown,
// because going straight to the freight page might be no change of page and so run no steps.
// Coming back must reset the inner page.
TEST_F(BillingTabTest, FreightPageOpensOnGeneral) {
  tela.Altera(1, [&](Editor& e) {
    W<QTabWidget>(e, "PageControl9")
        ->setCurrentWidget(e.Controle(QStringLiteral("tabFreteModalidade")));
    ShowPage(e, "TabSheet18");
    ShowPage(e, "tbFrete");
    EXPECT_EQ(TelaParametros::Pagina(e, QStringLiteral("PageControl9")),
              QStringLiteral("tbFreteGeral"));
  });
}

}  // namespace
