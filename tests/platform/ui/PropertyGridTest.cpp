// The vertical property grid bound to a real data set.
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QToolButton>

#include "platform/db/Errors.h"
#include "platform/ui/Formats.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/platform/ui/UiFixture.h"

namespace erp::ui::test {
namespace {

class PropertyGridTest : public UiFixture {
 protected:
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
    flag.checkedValue = db::Value("S");
    flag.uncheckedValue = db::Value("N");
    PropertyRow tipo = PropertyRow::Editor(K::Choice, QStringLiteral("VG_TIPO"),
                                           QStringLiteral("Tipo"), QStringLiteral("TIPO"), cat);
    tipo.items = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    tipo.values = {db::Value("0"), db::Value("1"), db::Value("2")};
    // A child of an editor row.
    PropertyRow valor =
        PropertyRow::Editor(K::Number, QStringLiteral("VG_VALOR"), QStringLiteral("Valor"),
                            QStringLiteral("VALOR"), QStringLiteral("VG_FLAG"));
    valor.displayFormat = QStringLiteral(",0.00");
    PropertyRow quantidade =
        PropertyRow::Editor(K::Number, QStringLiteral("VG_QUANTIDADE"),
                            QStringLiteral("Quantidade"), QStringLiteral("QUANTIDADE"), cat);
    quantidade.decimals = 0;
    quantidade.spinButtons = true;
    quantidade.hidden = true;
    // Radio items in the cell, over a numeric column.
    PropertyRow forma =
        PropertyRow::Editor(K::Choice, QStringLiteral("VG_FORMA"), QStringLiteral("Forma"),
                            QStringLiteral("TIPO_NUM"), cat);
    forma.radio = true;
    forma.items = {QStringLiteral("Único"), QStringLiteral("A Cada"), QStringLiteral("Manual")};
    forma.values = {db::Value(0), db::Value(1), db::Value(2)};
    // A text row with an edit button, and one with a caption longer than the minimum width.
    PropertyRow obs = PropertyRow::Editor(K::Text, QStringLiteral("VG_OBS"), QStringLiteral("Obs"),
                                          QStringLiteral("OBS"), cat);
    obs.buttonText = QStringLiteral("...");
    PropertyRow longa = PropertyRow::Editor(K::Text, QStringLiteral("VG_DESC_HR"), kLongCaption,
                                            QStringLiteral("DESC_HR"), cat);
    PropertyRow hora = PropertyRow::Editor(K::Time, QStringLiteral("VG_HORA"),
                                           QStringLiteral("Hora"), QStringLiteral("HR_EXEC"), cat);
    PropertyRow excecoes = PropertyRow::Editor(K::Button, QStringLiteral("VG_EXCECOES"),
                                               QStringLiteral("Exceções"), QString(), cat);
    excecoes.buttonText = QStringLiteral("...");
    list = std::make_unique<db::Query>(&connection);
    list->SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM ORIGEM ORDER BY DESCRICAO"));
    list->Open();
    PropertyRow origem =
        PropertyRow::Editor(K::Lookup, QStringLiteral("VG_ORIGEM"), QStringLiteral("Origem"),
                            QStringLiteral("CODIGO_ORIGEM"), cat);
    origem.listQuery = list.get();
    origem.listKey = QStringLiteral("CODIGO");
    origem.listText = QStringLiteral("DESCRICAO");
    origem.listColumns = {QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO")};
    grid->AddRows(
        {geral, nome, flag, tipo, valor, quantidade, hora, excecoes, origem, forma, obs, longa});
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

  std::unique_ptr<db::Query> list;
  PropertyGrid* grid = nullptr;
  const QString kLongCaption = QStringLiteral(
      "Uma legenda bem comprida que não cabe na largura mínima da coluna de legendas da grade de "
      "parâmetros");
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

TEST_F(PropertyGridTest, TypedValuesAreWrittenWhileTypingAndRefusedOnlyOnExit) {
  // The column's rule: VALOR up to 100.
  grid->Model().Verifica = [](const PropertyRow& row, const db::Value& v) {
    return row.column == QLatin1String("VALOR") && !v.IsNull() && v.AsFloat() > 100
               ? QStringLiteral("Valor acima do limite.")
               : QString();
  };
  struct Case {
    const char* row;
    const char* column;
    const char* typed;
    db::Value whileOpen;  // the column while the cell is still open
    bool refusedOnExit;
  };
  const Case cases[] = {
      {"VG_NOME", "NOME", "Grade", db::Value("Grade"), false},
      {"VG_VALOR", "VALOR", "12,5", db::Value(12.5), false},
      // "1" is written, then "1x" does not convert: the column goes back to what it held when
      // the cell opened (12,5), and the exit refuses.
      {"VG_VALOR", "VALOR", "1x", db::Value(12.5), true},
      // "1" and "15" pass the rule, "150" does not: no prefix of it is left in the column.
      {"VG_VALOR", "VALOR", "150", db::Value(12.5), true},
      {"VG_HORA", "HR_EXEC", "06:00", db::Value(0.25), false},
      // "2_:__" reads as 20:00 and is written; from "25" on nothing converts, and the column
      // holds 06:00 again.
      {"VG_HORA", "HR_EXEC", "25:99", db::Value(0.25), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const QString row = QString::fromLatin1(c.row);
    const QString column = QString::fromLatin1(c.column);
    messages.Clear();
    auto* editor = EditorOf<QLineEdit>(row);
    ASSERT_NE(editor, nullptr);
    Type(editor, QString::fromUtf8(c.typed));
    EXPECT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->indexWidget(grid->Model().IndexOf(row)), editor);
    EXPECT_TRUE(SameStoredValue(F(column).AsValue(), c.whileOpen))
        << F(column).AsString().toStdString();
    EXPECT_TRUE(messages.Texts(MessageKind::Error).empty());  // nothing said while typing
    // The open cell keeps what was typed (not the written value's display form).
    if (!c.refusedOnExit) {
      EXPECT_EQ(editor->displayText(), QString::fromUtf8(c.typed));
    }
    EXPECT_EQ(grid->CommitOpenEditor(), !c.refusedOnExit);
    EXPECT_EQ(messages.Texts(MessageKind::Error).size(), c.refusedOnExit ? 1u : 0u);
    EXPECT_TRUE(SameStoredValue(F(column).AsValue(), c.whileOpen));
    grid->FocusRow(QStringLiteral("VG_FLAG"));
  }
}

TEST_F(PropertyGridTest, RadioItemsAndStepButtonsWriteAtOnce) {
  // A radio row's cell holds one radio button per item; a click is written at once.
  auto* cell = EditorOf<QWidget>(QStringLiteral("VG_FORMA"));
  ASSERT_NE(cell, nullptr);
  const auto radios = cell->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 3);
  EXPECT_EQ(radios[1]->text(), QStringLiteral("A Cada"));
  radios[2]->click();
  EXPECT_EQ(F(QStringLiteral("TIPO_NUM")).AsValue(), db::Value(2));
  EXPECT_TRUE(grid->IsEditing());
  SetColumn(QStringLiteral("TIPO_NUM"), db::Value(1));  // set by code: the open cell follows
  EXPECT_TRUE(radios[1]->isChecked());

  // Whole numbers with step buttons: down left, up right; empty steps from 0; no bounds.
  grid->SetRowVisible(QStringLiteral("VG_QUANTIDADE"), true);
  auto* spin = EditorOf<QLineEdit>(QStringLiteral("VG_QUANTIDADE"));
  ASSERT_NE(spin, nullptr);
  auto* up = spin->findChild<QAction*>(QStringLiteral("stepUp"));
  auto* down = spin->findChild<QAction*>(QStringLiteral("stepDown"));
  ASSERT_NE(up, nullptr);
  ASSERT_NE(down, nullptr);
  EXPECT_TRUE(spin->actions().indexOf(down) < spin->actions().indexOf(up));
  up->trigger();
  up->trigger();
  EXPECT_EQ(F(QStringLiteral("QUANTIDADE")).AsValue(), db::Value(2.0));
  for (int i = 0; i < 3; ++i) down->trigger();
  EXPECT_EQ(F(QStringLiteral("QUANTIDADE")).AsValue(), db::Value(-1.0));
  // A number without them has none.
  auto* valor = EditorOf<QLineEdit>(QStringLiteral("VG_VALOR"));
  ASSERT_NE(valor, nullptr);
  EXPECT_EQ(valor->findChild<QAction*>(QStringLiteral("stepUp")), nullptr);
}

TEST_F(PropertyGridTest, EditButtonsShowOnTheFocusedRowAndListsShowTheirColumns) {
  EXPECT_TRUE(grid->IsButtonShown(QStringLiteral("VG_EXCECOES")));  // a Button row: always
  EXPECT_FALSE(grid->IsButtonShown(QStringLiteral("VG_OBS")));
  grid->FocusRow(QStringLiteral("VG_OBS"));
  EXPECT_TRUE(grid->IsButtonShown(QStringLiteral("VG_OBS")));
  EXPECT_TRUE(grid->ButtonOf(QStringLiteral("VG_OBS"))->isVisible());
  grid->FocusRow(QStringLiteral("VG_NOME"));
  EXPECT_FALSE(grid->IsButtonShown(QStringLiteral("VG_OBS")));
  EXPECT_TRUE(grid->IsButtonShown(QStringLiteral("VG_EXCECOES")));

  // A list's drop-down shows the row's columns under their names; the cell shows the text.
  auto* lookup = EditorOf<QComboBox>(QStringLiteral("VG_ORIGEM"));
  ASSERT_NE(lookup, nullptr);
  ASSERT_EQ(lookup->model()->columnCount(), 2);
  EXPECT_EQ(lookup->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("DESCRICAO"));
  EXPECT_EQ(lookup->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("CODIGO"));
  EXPECT_EQ(lookup->model()->index(0, 1).data().toString(), QStringLiteral("3"));
  lookup->setCurrentIndex(1);
  EXPECT_EQ(lookup->currentText(), QStringLiteral("Filial"));
  emit lookup->activated(1);
  EXPECT_EQ(F(QStringLiteral("CODIGO_ORIGEM")).AsValue(), db::Value(2));
}

TEST_F(PropertyGridTest, ColumnsKeepTheirMinimumsAndCaptionsFitWithinABound) {
  grid->SetColumnMinimums(460, 60);
  const int caption = PropertyGridModel::CaptionColumn;
  const int value = PropertyGridModel::ValueColumn;
  const int longText = grid->fontMetrics().horizontalAdvance(kLongCaption);
  ASSERT_GT(longText, 460);
  struct Case {
    int width;
    int captionAtLeast;
  };
  // Wide: the long caption is whole; narrow: the minimums hold (the grid scrolls sideways).
  for (const Case c : {Case{1600, longText}, Case{700, 460}, Case{300, 460}}) {
    SCOPED_TRACE(c.width);
    form->resize(c.width, form->height());
    QCoreApplication::processEvents();
    EXPECT_GE(grid->columnWidth(caption), c.captionAtLeast);
    EXPECT_GE(grid->columnWidth(value), 60);
    if (c.width == 1600) {
      // Within the bound: the values keep the rest of the grid.
      EXPECT_GE(grid->columnWidth(value), grid->viewport()->width() * 2 / 5 -
                                              grid->columnWidth(PropertyGridModel::ButtonColumn));
    }
  }
  // A caption column dragged below its minimum comes back to it; wider is kept.
  form->resize(1600, form->height());
  QCoreApplication::processEvents();
  grid->header()->resizeSection(caption, 100);
  EXPECT_EQ(grid->columnWidth(caption), 460);
  grid->header()->resizeSection(caption, 900);
  EXPECT_EQ(grid->columnWidth(caption), 900);
  EXPECT_GE(grid->columnWidth(value), 60);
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
