// The vertical property grid bound to a real data set.
#include <QComboBox>
#include <QToolButton>

#include "platform/db/Errors.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/platform/ui/UiFixture.h"

namespace erp::ui::test {
namespace {

// Builds one grid with rows of several kinds over the fixture's single record and checks how
// values travel between row, field and file. A value enters either through an editor opened by
// focusing the row or straight through the grid's model; both write to the data set's field, and
// Post is needed before it can be read from the file. Rows are addressed by name, and each names
// its parent, which gives the tree its shape. Apart from the company code the record starts with
// nulls, which several first checks rely on.
class PropertyGridTest : public UiFixture {
 protected:
  // The base set-up must run first: it creates the form that Add puts the grid on, the open query
  // and the data source.
  void SetUp() override {
    UiFixture::SetUp();
    grid = Add<PropertyGrid>(QStringLiteral("cxDBVerticalGrid1"));
    grid->SetDataSource(&source);
    using K = PropertyKind;
    const QString cat = QStringLiteral("catGeral");
    PropertyRow geral = PropertyRow::Category(cat, QStringLiteral("Geral"));
    PropertyRow nome = PropertyRow::Editor(K::Text, QStringLiteral("VG_NOME"),
                                           QStringLiteral("Nome"), QStringLiteral("NOME"), cat);
    PropertyRow flag =
        PropertyRow::Editor(K::CheckBox, QStringLiteral("VG_FLAG"), QStringLiteral("Ativa"),
                            QStringLiteral("FLAG_TXT"), cat);
    // The column holds "S" or "N" while the row shows "Sim" or "Não". A null column shows "Não" as
    // well.
    flag.checkedValue = db::Value("S");
    flag.uncheckedValue = db::Value("N");
    PropertyRow tipo = PropertyRow::Editor(K::Choice, QStringLiteral("VG_TIPO"),
                                           QStringLiteral("Tipo"), QStringLiteral("TIPO"), cat);
    // Items and values pair up by position, so picking index 2 stores "2".
    tipo.items = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    tipo.values = {db::Value("0"), db::Value("1"), db::Value("2")};
    // A child of an editor row.
    PropertyRow valor =
        PropertyRow::Editor(K::Number, QStringLiteral("VG_VALOR"), QStringLiteral("Valor"),
                            QStringLiteral("VALOR"), QStringLiteral("VG_FLAG"));
    // With this format 1234.5 is shown as "1.234,50": thousands grouped, two decimals.
    valor.displayFormat = QStringLiteral(",0.00");
    PropertyRow quantidade =
        PropertyRow::Editor(K::Number, QStringLiteral("VG_QUANTIDADE"),
                            QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), cat);
    quantidade.decimals = 0;
    quantidade.hidden = true;
    PropertyRow hora = PropertyRow::Editor(K::Time, QStringLiteral("VG_HORA"),
                                           QStringLiteral("Hora"), QStringLiteral("HR_EXEC"), cat);
    PropertyRow excecoes = PropertyRow::Editor(K::Button, QStringLiteral("VG_EXCECOES"),
                                               QStringLiteral("Exceções"), QString(), cat);
    excecoes.buttonText = QStringLiteral("...");
    list = std::make_unique<db::Query>(&connection);
    // Ordering by text gives Antiga (3), Filial (2), Matriz (1). List position and key therefore
    // differ for the first entry, so storing a position instead of a key would show.
    list->SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM ORIGEM ORDER BY DESCRICAO"));
    list->Open();
    PropertyRow origem =
        PropertyRow::Editor(K::Lookup, QStringLiteral("VG_ORIGEM"), QStringLiteral("Origem"),
                            QStringLiteral("CODIGO_ORIGEM"), cat);
    // The row takes a plain pointer, so the list query has to stay alive as long as the grid uses
    // it.
    origem.listQuery = list.get();
    origem.listKey = QStringLiteral("CODIGO");
    origem.listText = QStringLiteral("DESCRICAO");
    // The order given here is not quite the order shown: valor comes after tipo in the list but
    // hangs under VG_FLAG, so it is displayed between VG_FLAG and VG_TIPO.
    grid->AddRows({geral, nome, flag, tipo, valor, quantidade, hora, excecoes, origem});
    Show();
  }

  // Opens the row's editor by focusing it, as code does, and returns it.
  template <typename E>
  E* EditorOf(const QString& name) {
    // Focusing an editable row opens its editor as the index widget. The result is null if no
    // editor opened or if it is of another class, so callers assert it before use.
    grid->FocusRow(name);
    return qobject_cast<E*>(grid->indexWidget(grid->Model().IndexOf(name)));
  }

  // Destroyed with the fixture object, after TearDown has deleted the form and the grid on it, so
  // the look-up row does not outlive its list.
  std::unique_ptr<db::Query> list;
  PropertyGrid* grid = nullptr;
};

TEST_F(PropertyGridTest, ValueEditedInARowReachesTheFieldBeforeItsRule) {
  QStringList seen;
  // The rule records what the field holds, not the editor's text, so "Grade" in the list proves
  // the field was written before the rule ran.
  grid->OnValueChanged(QStringLiteral("VG_NOME"),
                       [&] { seen << F(QStringLiteral("NOME")).AsString(); });
  auto* editor = EditorOf<QLineEdit>(QStringLiteral("VG_NOME"));
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("Grade"));
  Key(editor, Qt::Key_Return);
  EXPECT_EQ(F(QStringLiteral("NOME")).AsString(), QStringLiteral("Grade"));
  EXPECT_EQ(seen, QStringList{QStringLiteral("Grade")});
  EXPECT_EQ(grid->FocusedRowName(), QStringLiteral("VG_FLAG"));  // Enter moved to the next row
  // Until the post the new name is only in the data set's edit buffer; Stored() reads the file
  // with its own cursor and would not see it.
  query->Post();
  EXPECT_EQ(Stored(QStringLiteral("NOME")).AsString(), QStringLiteral("Grade"));

  // A column set by code shows its value without running the row's rule.
  SetColumn(QStringLiteral("NOME"), QStringLiteral("Regra"));
  EXPECT_EQ(grid->Model().DisplayText(QStringLiteral("VG_NOME")), QStringLiteral("Regra"));
  EXPECT_EQ(seen.size(), 1);
}

TEST_F(PropertyGridTest, EditorKindsWriteTheirStoredValues) {
  // Check box: "Sim"/"Não" over "S"/"N".
  const QModelIndex flag = grid->Model().IndexOf(QStringLiteral("VG_FLAG"));
  EXPECT_EQ(grid->Model().DisplayText(QStringLiteral("VG_FLAG")), QStringLiteral("Não"));
  // Setting the check state on the model writes "S" to the field at once, with no editor and no
  // post.
  EXPECT_TRUE(grid->Model().setData(flag, Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(F(QStringLiteral("FLAG_TXT")).AsString(), QStringLiteral("S"));
  EXPECT_EQ(grid->Model().DisplayText(QStringLiteral("VG_FLAG")), QStringLiteral("Sim"));

  // Choice: the pick is written at once.
  auto* combo = EditorOf<QComboBox>(QStringLiteral("VG_TIPO"));
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(2);
  // QComboBox sends activated only for a user's pick, not for setCurrentIndex, so the pick is
  // imitated by emitting it.
  emit combo->activated(2);
  EXPECT_EQ(F(QStringLiteral("TIPO")).AsString(), QStringLiteral("2"));

  // Look-up list: shows the text, stores the key.
  auto* lookup = EditorOf<QComboBox>(QStringLiteral("VG_ORIGEM"));
  ASSERT_NE(lookup, nullptr);
  ASSERT_EQ(lookup->count(), 3);
  EXPECT_EQ(lookup->itemText(0), QStringLiteral("Antiga"));  // the list's order
  // Index 1 is Filial in the text order, so key 2 is stored.
  lookup->setCurrentIndex(1);
  emit lookup->activated(1);
  EXPECT_EQ(F(QStringLiteral("CODIGO_ORIGEM")).AsValue(), db::Value(2));
  EXPECT_EQ(grid->Model().DisplayText(QStringLiteral("VG_ORIGEM")), QStringLiteral("Filial"));

  // Number with its display format; a letter is refused with a message.
  EXPECT_TRUE(grid->Model().SetValueText(QStringLiteral("VG_VALOR"), QStringLiteral("1234,5")));
  // Input uses a decimal comma: "1234,5" is stored as 1234.5 and shown with grouping.
  EXPECT_EQ(grid->Model().DisplayText(QStringLiteral("VG_VALOR")), QStringLiteral("1.234,50"));
  EXPECT_FALSE(grid->Model().SetValueText(QStringLiteral("VG_VALOR"), QStringLiteral("1x")));
  // The refused "1x" leaves the earlier value in the field.
  EXPECT_DOUBLE_EQ(F(QStringLiteral("VALOR")).AsFloat(), 1234.5);
  EXPECT_EQ(messages.Texts(MessageKind::Error).size(), 1u);

  // Time as a fraction of a day; "25:99" refused.
  EXPECT_TRUE(grid->Model().SetValueText(QStringLiteral("VG_HORA"), QStringLiteral("06:00")));
  // Six hours of twenty-four is 0.25.
  EXPECT_DOUBLE_EQ(F(QStringLiteral("HR_EXEC")).AsFloat(), 0.25);
  EXPECT_FALSE(grid->Model().SetValueText(QStringLiteral("VG_HORA"), QStringLiteral("25:99")));
  EXPECT_DOUBLE_EQ(F(QStringLiteral("HR_EXEC")).AsFloat(), 0.25);
}

TEST_F(PropertyGridTest, LockedAndHiddenRows) {
  grid->SetRowLocked(QStringLiteral("VG_NOME"), true);
  // This plain QModelIndex is used again after the unlock, which holds only while locking leaves
  // the model's rows in place.
  const QModelIndex nome = grid->Model().IndexOf(QStringLiteral("VG_NOME"));
  EXPECT_TRUE(grid->IsRowLocked(QStringLiteral("VG_NOME")));
  EXPECT_FALSE(grid->Model().flags(nome) & Qt::ItemIsEditable);
  EXPECT_EQ(grid->Model().data(nome, Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
  // The lock also binds calls from code: the model refuses the text itself, and NOME stays null.
  EXPECT_FALSE(grid->Model().SetValueText(QStringLiteral("VG_NOME"), QStringLiteral("x")));
  EXPECT_TRUE(F(QStringLiteral("NOME")).IsNull());
  grid->FocusRow(QStringLiteral("VG_NOME"));
  EXPECT_EQ(grid->indexWidget(nome), nullptr);  // no editor on a locked row

  grid->SetRowLocked(QStringLiteral("VG_NOME"), false);
  EXPECT_TRUE(grid->Model().flags(nome) & Qt::ItemIsEditable);

  // A hidden row is skipped by Enter (VG_VALOR, the child of VG_FLAG, comes before VG_TIPO).
  EXPECT_FALSE(grid->IsRowVisible(QStringLiteral("VG_QUANTIDADE")));
  grid->FocusRow(QStringLiteral("VG_TIPO"));
  grid->setFocus();
  // The Return has to go where the focus would be: to the open editor if the row is being edited,
  // otherwise to the grid.
  if (grid->IsEditing()) {
    Key(grid->indexWidget(grid->currentIndex()), Qt::Key_Return);
  } else {
    Key(grid, Qt::Key_Return);
  }
  // VG_QUANTIDADE lies between VG_TIPO and VG_HORA but is hidden, so one Return passes over it.
  EXPECT_EQ(grid->FocusedRowName(), QStringLiteral("VG_HORA"));
  grid->SetRowVisible(QStringLiteral("VG_QUANTIDADE"), true);
  EXPECT_TRUE(grid->IsRowVisible(QStringLiteral("VG_QUANTIDADE")));
}

TEST_F(PropertyGridTest, ButtonRowShowsAComputedValueAndPressesItsButton) {
  int count = 2;
  // The function is asked again for each display: with count at 2 it gives "2 exceções", and after
  // the click "3 exceções", with no field involved.
  grid->ComputedValue(QStringLiteral("VG_EXCECOES"),
                      [&] { return QStringLiteral("%1 exceções").arg(count); });
  grid->OnButton(QStringLiteral("VG_EXCECOES"), [&] { ++count; });
  EXPECT_EQ(grid->Model().DisplayText(QStringLiteral("VG_EXCECOES")), QStringLiteral("2 exceções"));
  QToolButton* button = grid->ButtonOf(QStringLiteral("VG_EXCECOES"));
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(grid->Model().DisplayText(QStringLiteral("VG_EXCECOES")), QStringLiteral("3 exceções"));
  grid->SetButtonEnabled(QStringLiteral("VG_EXCECOES"), false);
  grid->FocusRow(QStringLiteral("VG_EXCECOES"));
  // F3 goes to the grid while the row with the disabled button is focused. The handler must not
  // run, so count stays at 3.
  Key(grid, Qt::Key_F3);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(grid->Model().flags(grid->Model().IndexOf(QStringLiteral("VG_EXCECOES"))) &
               Qt::ItemIsEditable);
}

TEST_F(PropertyGridTest, FocusingARowFromCode) {
  // Collapsing the category hides VG_VALOR two levels down, so FocusRow has to open the ancestors
  // before it can make the row current.
  grid->Expand(QStringLiteral("catGeral"), false);
  EXPECT_TRUE(grid->CanFocusGrid());
  grid->FocusRow(QStringLiteral("VG_VALOR"));  // under a collapsed category and an editor row
  // Focus may rest on the grid itself or on the editor opened inside it; either counts as the grid
  // having it.
  EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(grid->FocusedRowName(), QStringLiteral("VG_VALOR"));
  EXPECT_TRUE(grid->isExpanded(grid->Model().IndexOf(QStringLiteral("catGeral"), 0)));
  grid->hide();
  EXPECT_FALSE(grid->CanFocusGrid());
}

}  // namespace
}  // namespace erp::ui::test
