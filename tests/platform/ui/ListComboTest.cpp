// A combo filled from a list of the database: its items and values, filled again, and a width
// that holds its widest text although not every item is measured.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QStringList>

#include "platform/ui/ListCombo.h"

namespace {

using erp::ui::FillListCombo;

TEST(ListCombo, HoldsTheItemsAndValuesAndIsFilledAgainWhole) {
  QComboBox combo;
  FillListCombo(combo, {QStringLiteral("(01) Matriz"), QStringLiteral("(02) Filial")}, {1, 2});
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.itemText(1), QStringLiteral("(02) Filial"));
  EXPECT_EQ(combo.findData(2), 1);
  EXPECT_EQ(combo.findText(QStringLiteral("(01) Matriz")), 0);
  combo.setCurrentIndex(1);
  EXPECT_EQ(combo.currentData().toInt(), 2);

  FillListCombo(combo, {QStringLiteral("(03) Vale Verde")}, {3});
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(combo.currentData().toInt(), 3);
  EXPECT_EQ(combo.findData(1), -1);

  // Without values, and the combo's own calls still work on the filled list.
  FillListCombo(combo, {QStringLiteral("a"), QStringLiteral("b")});
  EXPECT_FALSE(combo.itemData(0).isValid());
  combo.addItem(QStringLiteral("c"), 7);
  EXPECT_EQ(combo.itemText(2), QStringLiteral("c"));
  EXPECT_EQ(combo.findData(7), 2);
  combo.removeItem(0);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("b"));
  combo.clear();
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

// The filled combo is at least as wide as one that measures every item, and not much wider.
TEST(ListCombo, IsAsWideAsItsWidestText) {
  struct Case {
    const char* what;
    QStringList texts;
    int minimumCharacters;
  };
  QStringList many;
  for (int i = 0; i < 5000; ++i) many << QStringLiteral("(%1) Empresa %1").arg(i);
  QStringList wideAmongMany = many;
  wideAmongMany.insert(2500, QStringLiteral("(99999) MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
  const Case cases[] = {
      {"many names", many, 0},
      {"one wide name among many", wideAmongMany, 0},
      {"a short list with a minimum width", {QStringLiteral("(01) A")}, 40},
      {"no item", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QComboBox measured;
    measured.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    measured.setMinimumContentsLength(c.minimumCharacters);
    measured.addItems(c.texts);
    QComboBox filled;
    FillListCombo(filled, c.texts, {}, c.minimumCharacters);
    const int slack =
        filled.fontMetrics().horizontalAdvance(QLatin1Char('X')) + filled.iconSize().width() + 4;
    EXPECT_GE(filled.sizeHint().width(), measured.sizeHint().width());
    EXPECT_LE(filled.sizeHint().width(), measured.sizeHint().width() + slack);
  }
}

}  // namespace
