// Enter as the next control, the colour rule, group enabling and page controls.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/MemoBinding.h"
#include "tests/platform/ui/UiFixture.h"

namespace erp::ui::test {
namespace {

using NavigationTest = UiFixture;

// Puts real widgets on the fixture's form and drives them with synthetic key events, direct calls
// and data set posts, then compares focus, colours, pages and field values. Widgets bound to a
// column go through a binding between the widget and the data source, so an edit reaches the field
// when the focus leaves it and a column posted by code comes back as text. Focus checks need
// Show() first, because Qt gives a widget the focus only in the active window. TearDown deletes
// the form while the data source is still alive; the last case reverses that order on purpose.
TEST_F(NavigationTest, EnterMovesToTheNextControlButStaysInMemosAndWrapsInGrids) {
  auto* first = Add<QLineEdit>(QStringLiteral("DBEdit1"));
  auto* memo = Add<QPlainTextEdit>(QStringLiteral("mmDados"));
  auto* last = Add<QLineEdit>(QStringLiteral("DBEdit2"));
  auto* table = Add<QTableView>(QStringLiteral("DBGrid1"));
  QStandardItemModel model(2, 3);
  table->setModel(&model);
  auto* binding = new EditBinding(first, &source, QStringLiteral("VALOR"));
  new MemoBinding(memo, &source, QStringLiteral("OBS"));
  EnterKeyNavigation::Install(form.get());
  Show();

  first->setFocus();
  Key(first, Qt::Key_Return);
  EXPECT_TRUE(memo->hasFocus());
  // The Return between the two letters must become a line break in the memo instead of moving on,
  // which gives "a\nb".
  Key(memo, Qt::Key_A, QStringLiteral("a"));
  Key(memo, Qt::Key_Return);
  Key(memo, Qt::Key_B, QStringLiteral("b"));
  EXPECT_TRUE(memo->hasFocus());
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("a\nb"));
  // Tab still leaves the memo, and this exit is what writes the text to OBS: the three characters
  // become four, as the line feed gains a carriage return.
  Tab(memo);
  EXPECT_TRUE(last->hasFocus());
  EXPECT_EQ(F(QStringLiteral("OBS")).AsString(), QStringLiteral("a\r\nb"));  // stored with CR LF

  // Enter runs the exit check like Tab: a letter in the number edit keeps the focus.
  first->setFocus();
  // VALOR is numeric, so "z" cannot be converted and the exit check reports exactly one error.
  Type(first, QStringLiteral("z"));
  Key(first, Qt::Key_Return);
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(messages.Texts(MessageKind::Error).size(), 1u);
  // The edit still holds the refused text, so it is refreshed from the field before the focus goes
  // to the table.
  binding->Refresh();

  table->setFocus();
  // The model has columns 0 to 2. From (1,1) Return goes to (1,2), the last column, and keypad
  // Enter then wraps to (1,0) in the same row.
  table->setCurrentIndex(model.index(1, 1));
  Key(table, Qt::Key_Return);
  EXPECT_EQ(table->currentIndex(), model.index(1, 2));
  Key(table, Qt::Key_Enter, {}, Qt::KeypadModifier);
  EXPECT_EQ(table->currentIndex(), model.index(1, 0));
  EXPECT_TRUE(table->hasFocus());
}

TEST_F(NavigationTest, ColourRuleForEnabledDisabledAndReadOnly) {
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit98"));
  auto* plain = Add<QLineEdit>(QStringLiteral("edtLivre"));
  auto* group = Add<QGroupBox>(QStringLiteral("GroupBox17"));
  auto* inner = new QLineEdit(group);
  auto* binding = new EditBinding(edit, &source, QStringLiteral("NOME"));
  struct Case {
    bool enabled;
    bool readOnly;
    EditColour colour;
  };
  // The widgets are reused, so each case must also undo the one before. The window colour needs
  // enabled and not read-only together; either condition alone gives the button face.
  for (const Case c :
       {Case{true, false, EditColour::Window}, Case{false, false, EditColour::ButtonFace},
        Case{true, true, EditColour::ButtonFace}, Case{false, true, EditColour::ButtonFace}}) {
    binding->SetReadOnly(c.readOnly);
    binding->SetEnabled(c.enabled);
    EXPECT_EQ(EditColourOf(edit), c.colour);
    EXPECT_EQ(edit->isReadOnly(), c.readOnly);
    SetReadOnlyWithColour(plain, c.readOnly);
    SetEnabledWithColour(plain, c.enabled);
    EXPECT_EQ(EditColourOf(plain), c.colour);
  }
  // The last case leaves the edit disabled and read-only. The Active group is named explicitly,
  // since a disabled widget would otherwise be looked up in the Disabled group.
  const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
  EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), face);

  // The inner edit has no binding, so the group call itself must both disable it and recolour it.
  SetChildrenEnabled(group, false);
  EXPECT_FALSE(inner->isEnabled());
  EXPECT_EQ(EditColourOf(inner), EditColour::ButtonFace);
  SetChildrenEnabled(group, true);
  EXPECT_TRUE(inner->isEnabled());
  EXPECT_EQ(EditColourOf(inner), EditColour::Window);
}

TEST_F(NavigationTest, PagesShowThroughNestedPageControlsAndHide) {
  auto* outer = Add<QTabWidget>(QStringLiteral("PageControl1"));
  auto* general = new QWidget;
  auto* billing = new QWidget;
  outer->addTab(general, QStringLiteral("Gerais"));
  outer->addTab(billing, QStringLiteral("Faturamento"));
  auto* inner = new QTabWidget(billing);
  inner->setObjectName(QStringLiteral("PageControl4"));
  auto* first = new QWidget;
  auto* second = new QWidget;
  inner->addTab(first, QStringLiteral("Um"));
  inner->addTab(second, QStringLiteral("Dois"));
  // The edit sits on the second page of the inner control, itself on the second page of the outer
  // one. Both start on their first page, so it cannot take the focus even after Show().
  auto* edit = new QLineEdit(second);
  Show();
  EXPECT_FALSE(CanFocus(edit));
  EXPECT_EQ(PageOf(edit), second);
  // Both levels have to switch: the outer control to billing, the inner one to second.
  ShowPage(PageOf(edit));
  EXPECT_EQ(outer->currentWidget(), billing);
  EXPECT_EQ(inner->currentWidget(), second);
  EXPECT_TRUE(CanFocus(edit));
  SetPageVisible(inner, second, false);
  EXPECT_FALSE(IsPageVisible(inner, second));
  // Showing a hidden page makes it visible again.
  ShowPage(second);
  EXPECT_TRUE(IsPageVisible(inner, second));
}

TEST_F(NavigationTest, TabStripFromAQuery) {
  auto* bar = Add<QTabBar>(QStringLiteral("tabControlDataEntrega"));
  TabStrip strip(bar);
  db::Query list(&connection);
  list.SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM ORIGEM ORDER BY CODIGO"));
  list.Open();
  std::vector<db::Value> changes;
  // The key is read inside the callback, so the strip must already be on the new tab when it calls
  // OnChange.
  strip.OnChange = [&] { changes.push_back(strip.CurrentKey()); };
  strip.Rebuild(list, QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
  EXPECT_EQ(bar->count(), 3);
  EXPECT_EQ(bar->tabText(1), QStringLiteral("Filial"));
  // The callback was set before Rebuild, so filling the strip is shown not to count as a change.
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(strip.SelectKey(db::Value(3)));
  EXPECT_EQ(changes, std::vector<db::Value>{db::Value(3)});
  // Key 9 has no tab: the call returns false and the selection stays on 3.
  EXPECT_FALSE(strip.SelectKey(db::Value(9)));
  EXPECT_EQ(strip.CurrentKey(), db::Value(3));
}

TEST_F(NavigationTest, SpeedButtonTakesNoFocusSoTheEditKeepsIt) {
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit3"));
  auto* button = Add<QToolButton>(QStringLiteral("B_Situacao"));
  MakeSpeedButton(button);
  auto* binding = new EditBinding(edit, &source, QStringLiteral("NOME"));
  int exits = 0;
  binding->OnExit = [&] { ++exits; };
  Show();
  edit->setFocus();
  button->click();
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(IsSpeedButton(button));
}

TEST_F(NavigationTest, ReleasedBindingsLetTheirDataSourceGoFirst) {
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit1"));
  // A data source of its own, over the same query, can be destroyed while the form and its edit
  // still exist.
  auto local = std::make_unique<db::DataSource>(query.get());
  new EditBinding(edit, local.get(), QStringLiteral("NOME"));
  SetColumn(QStringLiteral("NOME"), QStringLiteral("antes"));
  // Proves the binding is live first; without this the last check would pass for an edit that was
  // never bound.
  EXPECT_EQ(edit->text(), QStringLiteral("antes"));
  ReleaseBindings(form.get());
  EXPECT_EQ(FieldBinding::Of(edit), nullptr);
  local.reset();
  SetColumn(QStringLiteral("NOME"), QStringLiteral("depois"));  // reaches no dead binding
  EXPECT_EQ(edit->text(), QStringLiteral("antes"));
}

}  // namespace
}  // namespace erp::ui::test
