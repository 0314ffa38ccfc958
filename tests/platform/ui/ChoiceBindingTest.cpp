// Check boxes, radio groups, look-up combo boxes and labels with stored values.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Formats.h"
#include "platform/ui/LabelBinding.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/RadioGroupBinding.h"
#include "tests/platform/ui/UiFixture.h"

namespace erp::ui::test {
namespace {

using ChoiceTest = UiFixture;

// One row of the table below: the pair of values the box stands for, what the column holds
// beforehand and the state the box must then show. A stored value that matches neither of the
// pair, such as "X" with "P"/"B", counts as unchecked, and so does null.
struct CheckCase {
  const char* column;
  db::Value checked;
  db::Value unchecked;
  db::Value stored;
  bool shownChecked;
};

TEST_F(ChoiceTest, CheckBoxShowsAndWritesItsStoredValues) {
  const CheckCase cases[] = {
      {"FLAG_NUM", db::Value(1), db::Value(0), db::Value(1), true},
      {"FLAG_NUM", db::Value(1), db::Value(0), db::Value(0), false},
      {"FLAG_NUM", db::Value(1), db::Value(0), db::Value(), false},
      {"FLAG_NUM", db::Value("1"), db::Value("0"), db::Value(1), true},  // "1" stands for 1
      {"FLAG_TXT", db::Value("1"), db::Value("0"), db::Value("1"), true},
      {"FLAG_TXT", db::Value("S"), db::Value("N"), db::Value("S"), true},
      {"FLAG_TXT", db::Value("S"), db::Value("N"), db::Value("N"), false},
      {"FLAG_TXT", db::Value("P"), db::Value("B"), db::Value("B"), false},
      {"FLAG_TXT", db::Value("P"), db::Value("B"), db::Value("X"), false},  // other value
      {"FLAG_TXT", db::Value("P"), db::Value("B"), db::Value(), false},
  };
  auto* box = Add<QCheckBox>(QStringLiteral("DBCheckBox1"));
  Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.column) + " " + c.stored.AsString().toStdString());
    SetColumn(QString::fromLatin1(c.column), c.stored);
    // The binding is made after the column has its value, so the first check covers the display
    // done on construction, with no later data change to trigger it.
    auto* binding =
        new CheckBoxBinding(box, &source, QString::fromLatin1(c.column), c.checked, c.unchecked);
    EXPECT_EQ(box->isChecked(), c.shownChecked);
    box->click();  // the user's click writes the other value at once
    // The written value depends on the state shown, not on the one stored. With "P"/"B" and a
    // stored "X" the box shows unchecked, so the first click writes "P" and the second "B". The
    // comparison goes through SameStoredValue because the pair can be text while the column is
    // numeric, as in the fourth case.
    EXPECT_TRUE(SameStoredValue(F(QString::fromLatin1(c.column)).AsValue(),
                                c.shownChecked ? c.unchecked : c.checked));
    box->click();
    EXPECT_TRUE(SameStoredValue(F(QString::fromLatin1(c.column)).AsValue(),
                                c.shownChecked ? c.checked : c.unchecked));
    query->Cancel();
    EXPECT_EQ(box->isChecked(), c.shownChecked);
    // The box is shared by the cases, so the binding has to go before the next one is made. Left
    // alive, it would still answer the same clicks and write the previous pair of values.
    delete binding;
  }
}

TEST_F(ChoiceTest, CheckBoxRuleRunsOnClicksAndOnDisplayedRowsOnly) {
  auto* box = Add<QCheckBox>(QStringLiteral("chkCancelarAutPedidos"));
  // No value pair is passed, so this relies on the defaults: a stored 1 shows checked, and the
  // click from there writes 0.
  auto* binding = new CheckBoxBinding(box, &source, QStringLiteral("FLAG_NUM"));
  std::vector<std::pair<bool, db::Value>> runs;  // (Loading, column when the rule ran)
  // Reading the column inside the hook records what a rule would see at that moment, which proves
  // that the click writes the column before the rule runs. Loading() lets a rule tell displayed
  // data from a user's action.
  binding->OnChange = [&] {
    runs.emplace_back(binding->Loading(), F(QStringLiteral("FLAG_NUM")).AsValue());
  };
  Show();
  SetColumn(QStringLiteral("FLAG_NUM"), 1);                // displayed: state changes
  SetColumn(QStringLiteral("NOME"), QStringLiteral("x"));  // another column: no run
  box->click();
  // Two runs: one for displaying the 1 and one for the click. The change to NOME leaves the box as
  // it was and adds none.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_TRUE(runs[0].first);
  EXPECT_FALSE(runs[1].first);
  EXPECT_EQ(runs[1].second, db::Value(0));  // the rule reads the new value

  // Setting the state from code writes the column (a null becomes 0) and runs the rule.
  query->Cancel();
  SetColumn(QStringLiteral("FLAG_NUM"), db::Value());
  // Cancel and SetColumn may have run the rule while displaying the row, so the record is emptied
  // to count just the run caused by SetChecked.
  runs.clear();
  // The box already shows unchecked for the null, so its state does not change here. The write of
  // 0 and the run of the rule must therefore not depend on the widget reporting a toggle.
  binding->SetChecked(false);
  EXPECT_EQ(F(QStringLiteral("FLAG_NUM")).AsValue(), db::Value(0));
  EXPECT_EQ(runs.size(), 1u);

  // Read-only: the click does nothing.
  binding->SetReadOnly(true);
  // Real press and release events are sent because QAbstractButton::click() involves no mouse
  // events and would not show how a read-only box treats the user's mouse.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &release);
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(F(QStringLiteral("FLAG_NUM")).AsValue(), db::Value(0));
}

TEST_F(ChoiceTest, RadioGroupSelectsByStoredValue) {
  // The position in values is also the position of the button, so index is where stored is found
  // in that list, or -1 when no button may be selected.
  struct Case {
    const char* column;
    std::vector<db::Value> values;
    db::Value stored;
    int index;
  };
  const Case cases[] = {
      {"TIPO", {db::Value("0"), db::Value("1"), db::Value("2"), db::Value("3")}, db::Value("2"), 2},
      {"TIPO", {db::Value("E"), db::Value("P")}, db::Value("P"), 1},
      {"TIPO", {db::Value("E"), db::Value("P")}, db::Value("0"), -1},  // unknown: none
      {"TIPO", {db::Value("E"), db::Value("P")}, db::Value(), -1},
      {"TIPO_NUM", {db::Value(1), db::Value(2), db::Value(3)}, db::Value(3), 2},
      {"TIPO_NUM", {db::Value("1"), db::Value("2")}, db::Value(1), 0},
  };
  Show();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    auto* group = Add<QGroupBox>(QStringLiteral("rdg%1").arg(n++));
    QStringList items;
    // The captions are mere placeholders. They have to match values in number, since item i stands
    // for values[i].
    for (std::size_t i = 0; i < c.values.size(); ++i) items << QStringLiteral("Item %1").arg(i);
    SetColumn(QString::fromLatin1(c.column), c.stored);
    auto* binding =
        new RadioGroupBinding(group, &source, QString::fromLatin1(c.column), items, c.values, 2);
    EXPECT_EQ(binding->ItemIndex(), c.index);
    // Clicking the first button must store values[0] from any starting point: another button
    // selected, none selected, or, in the last case, this very button already selected.
    binding->Button(0)->click();
    EXPECT_TRUE(SameStoredValue(F(QString::fromLatin1(c.column)).AsValue(), c.values[0]));
    query->Cancel();
    // Cancel has to restore the missing selection too. With a stored "0" and the values "E"/"P"
    // the group goes from none to "E" and back to -1, so the binding must be able to deselect a
    // button.
    EXPECT_EQ(binding->ItemIndex(), c.index);
    delete group;
  }
}

TEST_F(ChoiceTest, LookupComboShowsTheListTextAndStoresTheKey) {
  db::Query list(&connection);
  // The order by CODIGO matters below, where row 0 is taken to be the origin with code 1.
  list.SetSQL(QStringLiteral("SELECT CODIGO, DESCRICAO FROM ORIGEM ORDER BY CODIGO"));
  list.Open();
  SetColumn(QStringLiteral("CODIGO_ORIGEM"), 2);
  auto* combo = Add<QComboBox>(QStringLiteral("DBLookupComboBox1"));
  auto* binding = new LookupComboBinding(combo, &source, QStringLiteral("CODIGO_ORIGEM"), &list,
                                         QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));
  // The text function is set after the binding was built on an open list, so rows already loaded
  // must take the new text: code 2 reads "(2) Filial" instead of the bare description.
  binding->SetListText([](db::Query& q) {
    return QStringLiteral("(%1) %2").arg(q.FieldByName(QStringLiteral("CODIGO")).AsString(),
                                         q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
  });
  int closeUps = 0;
  binding->OnCloseUp = [&] { ++closeUps; };
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), QStringLiteral("(2) Filial"));
  // QComboBox emits activated for a choice by the user and not for setCurrentIndex, so the signal
  // is raised by hand to imitate a pick. Row 0 has key 1, which must reach the column and run the
  // close-up hook once.
  emit combo->activated(0);
  EXPECT_EQ(F(QStringLiteral("CODIGO_ORIGEM")).AsValue(), db::Value(1));
  EXPECT_EQ(closeUps, 1);
  EXPECT_EQ(binding->CurrentKey(), db::Value(1));
  query->Cancel();
  SetColumn(QStringLiteral("CODIGO_ORIGEM"), 9);  // not in the list: nothing shown
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_TRUE(binding->CurrentKey().IsNull());

  // The list is read again when its query is reopened.
  connection.Execute(QStringLiteral("INSERT INTO ORIGEM VALUES (9, 'Nova', 1)"));
  // The column still holds 9 from above. Reopening the list must both add the fourth row and
  // select it, without any change to the column itself.
  list.Close();
  list.Open();
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->currentText(), QStringLiteral("(9) Nova"));
}

TEST_F(ChoiceTest, LabelFollowsTheColumnWithItsFormat) {
  auto* label = Add<QLabel>(QStringLiteral("DBText1"));
  new LabelBinding(label, &source, QStringLiteral("VALOR"));
  // In the format the comma marks thousands and the point the decimals, while the output uses the
  // Brazilian signs the other way round: 1234.5 becomes "R$1.234,50". The format is set after the
  // label was bound and must still be applied.
  F(QStringLiteral("VALOR")).SetDisplayFormat(QStringLiteral("R$###,###,##0.00"));
  SetColumn(QStringLiteral("VALOR"), 1234.5);
  EXPECT_EQ(label->text(), QStringLiteral("R$1.234,50"));
  query->Edit();
  F(QStringLiteral("VALOR")).Clear();
  // A null gives an empty label, not a formatted zero such as "R$0,00".
  EXPECT_EQ(label->text(), QString());
}

}  // namespace
}  // namespace erp::ui::test
