// The search dialog over a real table: the SQL it builds around its marker lines, locating with
// the typed text bound as a parameter, the case options, hidden ROWID, ordering by a title.

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "tests/framework/FrameworkFixture.h"

namespace erp::framework::test {
namespace {

// Drives the search dialog modally against a small CLIENTE table and checks the SQL it builds, the
// rows it finds and the value it hands back. Search installs a modal hook and then opens the
// dialog, so a test's lambda runs while Open is still waiting and the chosen value comes back once
// it ends. Inside that lambda Find sets the criteria, locates, and leaves the outcome in a member
// shared with the test body. Dataset checks belong inside the lambda, because the list is closed
// again when Open returns. One dialog serves all the searches of a test, which lets some tests
// check what carries over.
class SearchDialogTest : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    connection.Execute(
        "CREATE TABLE CLIENTE (ID NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40), CIDADE VARCHAR2(40))");
    // The rows are chosen for the edge cases: accented letters in both cases, a stored quote
    // (a'b), a null name, and Goiânia twice so that one search can have two hits.
    connection.Execute(
        "INSERT INTO CLIENTE VALUES (1, 'Ação Comercial', 'Goiânia'), (2, 'ÇÃO LTDA', 'Anápolis'),"
        " (3, 'a''b', 'Rio Verde'), (4, NULL, 'Itumbiara'), (5, 'Beta', 'Goiânia'),"
        " (6, 'Alfa', 'Jataí')");
    dialog = std::make_unique<TF_PesquisaGlobalXE>(&connection);
  }
  // The dialog was built on the fixture's connection, so it is destroyed while that connection
  // still exists.
  void TearDown() override { dialog.reset(); }

  // Opens the list and runs `drive` on the shown dialog; returns what Open returns.
  erp::db::Value Search(const std::function<void()>& drive, int resultField = 1,
                        int defaultField = 2, int defaultOperator = 3,
                        TPGStyle style = pgWordSearch, const QString& sql = kSql) {
    // The hook must be in place before Open, which does not return until the modal dialog has
    // ended. Field positions count from 1: by default the value comes from column 1 (Código) and
    // the search starts on column 2 (Nome).
    erp::ui::ModalHookScope hook([&](QDialog&) { drive(); });
    return dialog->Open(sql, resultField, defaultField, defaultOperator, style, {});
  }

  // Locates in whatever column ComboBox1 shows, so a test that wants another column selects it
  // first. The outcome goes to a member because the lambda given to Search returns nothing.
  void Find(const QString& text, const QString& op, QRadioButton* option) {
    option->setChecked(true);
    dialog->ComboBox2->setCurrentText(op);
    dialog->Word_Search->setText(text);
    result = dialog->Localiza();
  }

  int Rows() { return dialog->cdsMain.RecordCount(); }

  // The quoted aliases serve as grid titles, as entries of the column box and as field names, and
  // the WHERE and ORDER BY lines quote them too.
  static inline const QString kSql =
      "SELECT ID \"Código\", NOME \"Nome\", CIDADE \"Cidade\" FROM CLIENTE";
  std::unique_ptr<TF_PesquisaGlobalXE> dialog;
  TF_PesquisaGlobalXE::LocateResult result{};
};

TEST_F(SearchDialogTest, OpenBuildsTheListAndShowsTheSearchBar) {
  QStringList sql;
  Search([&] {
    sql = dialog->cdsMain.SQL();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Pesquisa ");
    EXPECT_TRUE(dialog->Panel1->isVisibleTo(dialog.get()));
    EXPECT_EQ(dialog->ComboBox1->count(), 3);
    EXPECT_EQ(dialog->ComboBox1->currentText(), "Nome");
    EXPECT_EQ(dialog->ComboBox2->currentText(), "Contendo");
    EXPECT_FALSE(dialog->B_Localiza->isEnabled());
    dialog->Word_Search->setText("x");
    EXPECT_TRUE(dialog->B_Localiza->isEnabled());
    dialog->Word_Search->clear();
    EXPECT_FALSE(dialog->B_Localiza->isEnabled());
    EXPECT_EQ(dialog->DBGrid1->model()->rowCount(), 6);
  });
  // The caller's query is wrapped as a subquery, which lets the conditions added later name its
  // aliases as plain columns.
  EXPECT_EQ(sql, (QStringList{"SELECT * FROM (", kSql, ")", "/* Clausula WHERE */",
                              "/* Clausula ORDER BY */"}));
  EXPECT_FALSE(dialog->cdsMain.Active());
}

TEST_F(SearchDialogTest, ExactlyOneHitIsAcceptedAtOnce) {
  const erp::db::Value id = Search([&] {
    Find("Beta", "=", dialog->RadioIdentico);
    // Localiza itself accepts the single hit, so the dialog is already hidden when Find returns.
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_EQ(result, TF_PesquisaGlobalXE::LocateResult::Accepted);
  EXPECT_EQ(id.AsInteger(), 5);
}

TEST_F(SearchDialogTest, SeveralHitsMakeTheFirstCurrentAndNoHitKeepsTheDialogOpen) {
  const erp::db::Value id = Search([&] {
    // No name is Goiânia, so this first locate finds nothing and the dialog stays open for the
    // next one, by city.
    Find("Goiânia", "=", dialog->RadioIdentico);
    dialog->ComboBox1->setCurrentText("Cidade");
    Find("Goiânia", "=", dialog->RadioIdentico);
    EXPECT_EQ(result, TF_PesquisaGlobalXE::LocateResult::SeveralRows);
    EXPECT_EQ(dialog->cdsMain.RecNo(), 1);
    EXPECT_TRUE(dialog->isVisible());
    // The hits are rows 1 and 5. Moving on before OK shows that the current row is returned, not
    // the first hit.
    dialog->cdsMain.Next();
    dialog->B_OK->click();
  });
  EXPECT_EQ(id.AsInteger(), 5);

  const erp::db::Value none = Search([&] {
    Find("Brasília", "=", dialog->RadioIdentico);
    EXPECT_EQ(result, TF_PesquisaGlobalXE::LocateResult::NoRow);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->DBGrid1->model()->rowCount(), 0);
    dialog->B_Cancela->click();
  });
  EXPECT_TRUE(none.IsNull());
}

TEST_F(SearchDialogTest, ContainingAnEmptyTextMatchesEveryRowWithAValue) {
  Search([&] {
    Find("", "Contendo", dialog->RadioMaiuscula);
    // The pattern has nothing but wildcards, yet LIKE is not true for a null, so 5 of the 6 rows
    // remain.
    EXPECT_EQ(Rows(), 5);  // every name but the null one
  });
}

// The typed text never becomes SQL text: a quote is searched for literally.
TEST_F(SearchDialogTest, QuoteInTheSearchTextIsFoundLiterally) {
  QStringList sql;
  const erp::db::Value id = Search([&] {
    dialog->ComboBox1->setCurrentText("Nome");
    Find("a'b", "=", dialog->RadioIdentico);
    sql = dialog->cdsMain.SQL();
  });
  EXPECT_EQ(id.AsInteger(), 3);
  // The SQL holds only the parameter's name, never the text typed.
  EXPECT_FALSE(sql.join('\n').contains("a'b"));
  EXPECT_TRUE(sql.contains("WHERE \"Nome\" = :VALOR_PESQUISA"));
}

// The typed text has only its ASCII letters converted, while the database's conversion also covers
// accented ones. That is why "ÇÃO" finds Ação Comercial and "ção" does not.
TEST_F(SearchDialogTest, CaseOptionsConvertOnlyAsciiLetters) {
  struct Case {
    const char* text;
    const char* op;
    int option;  // 0 Maiúsculas, 1 Minúsculas, 2 Idêntico
    int rows;
  };
  const Case cases[] = {
      {"ção", "Contendo", 0, 0},     // compared as çãO: matches neither AÇÃO nor ÇÃO
      {"ÇÃO", "Contendo", 0, 2},     // Ação Comercial and ÇÃO LTDA
      {"alf", "Iniciado", 0, 1},     // ALF
      {"BETA", "Iniciado", 1, 1},    // beta
      {"ltda", "Finalizado", 1, 1},  // ção ltda
      {"beta", "Iniciado", 2, 0},    // exact case
  };
  Search([&] {
    // The order must match the numbering of Case::option, which indexes this array.
    QRadioButton* options[] = {dialog->RadioMaiuscula, dialog->RadioMinuscula,
                               dialog->RadioIdentico};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      dialog->ComboBox1->setCurrentText("Nome");
      Find(QString::fromUtf8(c.text), c.op, options[c.option]);
      if (result == TF_PesquisaGlobalXE::LocateResult::Accepted) {
        EXPECT_EQ(c.rows, 1);
        // A single hit has hidden the dialog, so it is shown again for the next case.
        dialog->show();
      } else {
        EXPECT_EQ(Rows(), c.rows);
      }
    }
  });
  EXPECT_EQ(TF_PesquisaGlobalXE::AsciiUpper("ção"), "çãO");
  EXPECT_EQ(TF_PesquisaGlobalXE::AsciiLower("ÇÃO Ab"), "ÇÃo ab");
}

TEST_F(SearchDialogTest, RowidIsHiddenButCounted) {
  // The embedded database has no ROWID of Oracle's kind: a column named so stands in for it.
  const QString sql = "SELECT ID \"RowId\", ID \"Código\", NOME \"Nome\" FROM CLIENTE";
  const erp::db::Value id = Search(
      [&] {
        EXPECT_EQ(dialog->ComboBox1->count(), 2);
        // MatchFixedString ignores case, so the column would be found under any spelling, RowId
        // included.
        EXPECT_EQ(dialog->ComboBox1->findText("ROWID", Qt::MatchFixedString), -1);
        EXPECT_EQ(dialog->ComboBox1->currentText(), "Nome");  // field 3 of 3
        EXPECT_EQ(dialog->DBGrid1->model()->columnCount(), 2);
        EXPECT_EQ(dialog->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "Código");
        Find("Alfa", "=", dialog->RadioIdentico);
      },
      /*resultField=*/2, /*defaultField=*/3, 4, pgWordSearch, sql);
  EXPECT_EQ(id.AsInteger(), 6);
}

TEST_F(SearchDialogTest, OrderingByATitleReplacesTheOrderAndKeepsTheWhere) {
  Search([&] {
    Find("", "Contendo", dialog->RadioMaiuscula);
    const int lines = static_cast<int>(dialog->cdsMain.SQL().size());
    emit dialog->DBGrid1->TitleClicked("Nome");
    // Alfa comes before Ação Comercial because the order goes by character code, where l precedes
    // ç.
    EXPECT_EQ(dialog->cdsMain.FieldByName("Nome").AsString(), "Alfa");
    emit dialog->DBGrid1->TitleClicked("Código");
    EXPECT_EQ(dialog->cdsMain.FieldByName("Código").AsInteger(), 1);
    // Two orderings have added one line in all: the second replaced the first.
    EXPECT_EQ(dialog->cdsMain.SQL().size(), lines + 1);
    emit dialog->DBGrid1->TitleClicked("Nome");
    EXPECT_EQ(dialog->cdsMain.SQL().size(), lines + 1);
    EXPECT_EQ(dialog->cdsMain.SQL().last(), "ORDER BY \"Nome\"");
    EXPECT_TRUE(dialog->cdsMain.SQL().contains("WHERE Upper(\"Nome\") LIKE :VALOR_PESQUISA"));
    EXPECT_EQ(Rows(), 5);
    // A locate after an ordering keeps the ordering.
    Find("A", "Iniciado", dialog->RadioMaiuscula);
    EXPECT_EQ(dialog->cdsMain.SQL().last(), "ORDER BY \"Nome\"");
    EXPECT_EQ(dialog->cdsMain.FieldByName("Nome").AsString(), "Alfa");
    EXPECT_EQ(Rows(), 3);  // Alfa, Ação Comercial, a'b
  });
}

// The next look-up starts a search of its own: the text, the WHERE line, the column and the
// operator go, the case option stays; the column box shows its longest name whole.
TEST_F(SearchDialogTest, OnlyTheCaseOptionOutlivesASearch) {
  Search([&] {
    dialog->ComboBox1->setCurrentText("Cidade");
    Find("Goi", "Iniciado", dialog->RadioMinuscula);
    // Goiânia is the city of rows 1 and 5; two hits leave the search unaccepted, with its criteria
    // still set.
    EXPECT_EQ(Rows(), 2);
  });
  const QString sql = "SELECT ID \"Código\", NOME \"Razão Social do Cliente\" FROM CLIENTE";
  Search(
      [&] {
        // Pending events must be handled first, or the width measured below might not be the final
        // one.
        Settle(dialog.get());
        EXPECT_EQ(dialog->Word_Search->text(), QString());
        EXPECT_FALSE(dialog->B_Localiza->isEnabled());
        EXPECT_EQ(dialog->ComboBox1->currentText(), "Razão Social do Cliente");
        EXPECT_EQ(dialog->ComboBox2->currentText(), "Contendo");
        EXPECT_TRUE(dialog->RadioMinuscula->isChecked());
        EXPECT_EQ(Rows(), 6);
        // The marker line begins with a comment sign, so only a real condition would match here.
        for (const QString& line : dialog->cdsMain.SQL()) EXPECT_FALSE(line.startsWith("WHERE "));
        const QFontMetrics metrics(dialog->ComboBox1->font());
        EXPECT_GT(dialog->ComboBox1->width(),
                  metrics.horizontalAdvance(dialog->ComboBox1->currentText()));
      },
      1, 2, 3, pgWordSearch, sql);
}

TEST_F(SearchDialogTest, SingleStyleHidesTheSearchBar) {
  Search(
      [&] {
        EXPECT_FALSE(dialog->Panel1->isVisibleTo(dialog.get()));
        EXPECT_FALSE(dialog->ToolButtonVisible(dialog->B_Localiza));
        EXPECT_FALSE(dialog->Localizar1->isEnabled());
      },
      1, 1, 1, pgSingle);
  // The same dialog opened in the other style shows the bar again, so hiding it lasts for one
  // search only.
  Search([&] {
    EXPECT_TRUE(dialog->Panel1->isVisibleTo(dialog.get()));
    EXPECT_TRUE(dialog->ToolButtonVisible(dialog->B_Localiza));
  });
}

TEST_F(SearchDialogTest, KeysAcceptLocateAndCancel) {
  // Enter in the grid accepts the current row; Esc cancels.
  const erp::db::Value accepted = Search([&] {
    Settle(dialog.get());
    dialog->DBGrid1->setFocus();
    // Record numbers start at 1, so this is the row with ID 2, the value expected back.
    dialog->cdsMain.SetRecNo(2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog->DBGrid1, &enter);
  });
  EXPECT_EQ(accepted.AsInteger(), 2);

  const erp::db::Value cancelled = Search([&] {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &esc);
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_TRUE(cancelled.IsNull());

  // Enter in the search text locates (here: one hit, accepted).
  const erp::db::Value located = Search([&] {
    Settle(dialog.get());
    // The search text has the focus on opening, without the test setting it.
    EXPECT_TRUE(dialog->Word_Search->hasFocus());
    dialog->RadioIdentico->setChecked(true);
    // The operator is still the default Contendo, and only Alfa contains "Alf" in exact case.
    dialog->Word_Search->setText("Alf");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(dialog->Word_Search, &enter);
  });
  EXPECT_EQ(located.AsInteger(), 6);
}

}  // namespace
}  // namespace erp::framework::test
