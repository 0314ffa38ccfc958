// The browse form's button-state rule against a real table (empty list, rows, deleting the last
// row, hidden buttons left alone), and the root and single forms' keys and close command.

#include <QAction>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>

#include "framework/C_Single_FormXE.h"
#include "tests/framework/FrameworkFixture.h"

namespace erp::framework::test {
namespace {

class BrowseFormTest : public FrameworkFixture {
 protected:
  // The table is left closed, so a test can look at the buttons before Open. The where text goes
  // between the table name and ORDER BY; an empty one selects all the rows.
  std::unique_ptr<TCF_EntryGridXE> Browse(const QString& where) {
    auto form = std::make_unique<TCF_EntryGridXE>(&connection);
    form->MainTable.SetSQL("SELECT ID, NOME, PRECO FROM PRODUTO " + where + " ORDER BY ID");
    form->MainTable.SetUpdateTableName("PRODUTO");
    form->MainTable.SetCachedUpdates(true);
    return form;
  }
};

TEST_F(BrowseFormTest, ToolbarFollowsTheRowsShown) {
  // The fixture's products have the keys 1 to 3, so this condition gives an empty list, and 101,
  // inserted below, becomes its one row.
  auto form = Browse("WHERE ID > 100");
  EXPECT_FALSE(form->btnAltera->isEnabled());  // closed: no rows
  form->MainTable.Open();
  EXPECT_TRUE(form->btnNovo->isEnabled());
  EXPECT_FALSE(form->btnAltera->isEnabled());
  EXPECT_FALSE(form->btnExclui->isEnabled());
  EXPECT_FALSE(form->btnImprime->isEnabled());
  EXPECT_TRUE(form->btnLocaliza->isEnabled());
  EXPECT_FALSE(form->ToolButtonVisible(form->btnPesquisa));

  // A row posted into the empty list.
  form->MainTable.Insert();
  form->MainTable.FieldByName("ID").SetValue(101);
  form->MainTable.FieldByName("NOME").SetValue("Milho");
  form->MainTable.Post();
  // Nothing is called on the form between Post and these checks, so the buttons have to follow the
  // data set by themselves. The same holds for Delete below.
  EXPECT_TRUE(form->btnAltera->isEnabled());
  EXPECT_TRUE(form->btnExclui->isEnabled());
  EXPECT_TRUE(form->btnImprime->isEnabled());

  // Deleting the last row turns them off at once.
  form->MainTable.Delete();
  EXPECT_FALSE(form->btnAltera->isEnabled());
  EXPECT_FALSE(form->btnExclui->isEnabled());
  EXPECT_FALSE(form->btnImprime->isEnabled());
  EXPECT_TRUE(form->btnNovo->isEnabled());
}

TEST_F(BrowseFormTest, HiddenButtonIsNeverTouched) {
  auto form = Browse("");
  form->SetToolButtonVisible(form->btnImprime, false);
  // Disabled by hand after hiding. Opening a list with rows enables btnImprime when it is visible,
  // so finding it still disabled shows that the rule skipped it, while btnAltera shows that the
  // rule did run.
  form->btnImprime->setEnabled(false);
  form->MainTable.Open();
  EXPECT_TRUE(form->btnAltera->isEnabled());
  EXPECT_FALSE(form->btnImprime->isEnabled());
}

TEST_F(BrowseFormTest, ToolbarButtonsCarryCaptionsHintsAndNames) {
  auto form = Browse("");
  struct Expected {
    QToolButton* button;
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Expected expected[] = {
      {form->btnNovo, "btnNovo", "&Novo", "Cria um novo registro"},
      {form->btnAltera, "btnAltera", "&Altera", "Altera o registro corrente"},
      {form->btnExclui, "btnExclui", "&Exclui", "Exclui o registro corrente"},
      {form->btnLocaliza, "btnLocaliza", "&Localiza", "Localiza um registro"},
      {form->btnFiltro, "btnFiltro", "&Filtro", "Filtra os dados"},
      {form->btnImprime, "btnImprime", "&Imprime", "Imprime relatório de conferência"},
      {form->btnSair, "btnSair", "&Sair", "Fechar a janela"},
  };
  for (const auto& e : expected) {
    // The lookup by object name must return the very widget the member points to, so a renamed or
    // duplicated button fails here before its texts are compared.
    EXPECT_EQ(form->Control<QToolButton>(e.name), e.button);
    EXPECT_EQ(e.button->text(), QString::fromUtf8(e.caption));
    EXPECT_EQ(e.button->toolTip(), QString::fromUtf8(e.hint));
    EXPECT_EQ(e.button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // Without a focus policy, a click on the toolbar leaves the keyboard focus where it was, for
    // example in the grid.
    EXPECT_EQ(e.button->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(form->windowTitle(), "<Inserir um Título>");
}

TEST_F(BrowseFormTest, SairClosesTheScreen) {
  auto form = Browse("");
  form->MainTable.Open();
  // ShowModal does not return until the form closes, so the click has to come from a hook that is
  // installed beforehand and runs during the showing.
  erp::ui::ModalHookScope hook([&](QDialog&) { form->btnSair->click(); });
  EXPECT_EQ(erp::ui::ShowModal(*form), QDialog::Rejected);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace erp::framework::test

namespace erp::framework::test {
namespace {

class BaseFormsTest : public FrameworkFixture {};

TEST_F(BaseFormsTest, EnterOnTheLastGridColumnWrapsToTheFirst) {
  TCF_Global_FormXE form;
  auto* layout = new QVBoxLayout(form.ClientArea());
  auto* grid = new erp::ui::DataGrid("DBGrid1", form.ClientArea());
  layout->addWidget(grid);
  grid->SetDataSet(table.get());
  form.show();
  Settle(&form);
  grid->setFocus();
  // Row 1, column 2 is the last cell of the second row, as both count from 0. Starting off row 0
  // lets the test tell a wrap within the row from a jump to the top of the grid.
  grid->setCurrentIndex(grid->model()->index(1, 2));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent handles the key before it returns and does not take ownership, so the checks can
  // follow directly and the same stack object can be sent twice. The first press goes from column
  // 2 to 0, the second from 0 to 1, both in row 1.
  QApplication::sendEvent(grid, &enter);
  EXPECT_EQ(grid->currentIndex().column(), 0);
  EXPECT_EQ(grid->currentIndex().row(), 1);
  EXPECT_TRUE(grid->hasFocus());
  QApplication::sendEvent(grid, &enter);
  EXPECT_EQ(grid->currentIndex().column(), 1);
}

TEST_F(BaseFormsTest, SingleFormHidesItsFilterEntriesAndSairCloses) {
  TCF_Single_FormXE form;
  EXPECT_FALSE(form.Localizar1->isVisible());
  EXPECT_FALSE(form.LimparFiltro1->isVisible());
  EXPECT_EQ(form.Sair1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
  EXPECT_EQ(form.B_Sair->toolTip(), "Fechar a janela");
  // The menu entry is triggered in place of the toolbar button. Both carry the closing command,
  // and the showing has to end as Rejected, as it does when btnSair closes the browse form.
  erp::ui::ModalHookScope hook([&](QDialog&) { form.Sair1->trigger(); });
  EXPECT_EQ(erp::ui::ShowModal(form), QDialog::Rejected);
  // One showing, one run of the hook: this proves that the form was really open when the entry
  // closed it.
  EXPECT_EQ(hook.Count(), 1);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace erp::framework::test
