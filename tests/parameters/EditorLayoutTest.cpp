#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/LookupMembers.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/record/ParametrosCatalogo.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>

#include <array>

namespace erp::parameters {
namespace {

// Catalogued columns of a tab that no control of that tab binds, and why. Every column of a tab
// is bound today; a column added here must say why the design leaves it without a control.
struct Exception {
  QStringView column;
  QStringView reason;
};
constexpr std::array<Exception, 0> kUnboundColumns{};

bool IsException(QStringView column) {
  for (const Exception& e : kUnboundColumns) {
    if (e.column.compare(column, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

bool BoundOnTab(const ColumnInfo& column) {
  for (const ControlInfo* control : ControlsOfColumn(column.name)) {
    if (TabOf(*control) == column.tab) {
      return true;
    }
  }
  for (const GridRowInfo& row : PropertyGridRows()) {
    if (row.column.compare(column.name, Qt::CaseInsensitive) == 0 &&
        TabOfGrid(row.grid) == column.tab) {
      return true;
    }
  }
  return false;
}

TEST(EditorLayout, EveryColumnOfATabIsEditedOnThatTab) {
  QStringList missing;
  for (int t = 0; t < kParamTabCount - 1; ++t) {
    for (const ColumnInfo& column : ColumnsOfTab(static_cast<ParamTab>(t))) {
      if (!BoundOnTab(column) && !IsException(column.name)) {
        missing << column.name.toString() + QStringLiteral(" (") +
                       TabCaption(column.tab).toString() + QStringLiteral(")");
      }
    }
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(EditorLayout, ControlAndContainerNamesAreUnique) {
  QSet<QString> seen;
  QStringList duplicates;
  auto add = [&](QStringView name) {
    if (name.isEmpty()) {
      return;
    }
    const QString key = name.toString().toLower();
    if (seen.contains(key)) {
      duplicates << name.toString();
    }
    seen.insert(key);
  };
  for (const ContainerInfo& c : EditorContainers()) {
    add(c.name);
  }
  for (const ControlInfo& c : EditorControls()) {
    add(c.name);
    add(c.buttonName);
    add(c.labelName);
    add(c.captionLabel);
  }
  for (const GridRowInfo& r : PropertyGridRows()) {
    add(r.name);
  }
  EXPECT_TRUE(duplicates.isEmpty()) << duplicates.join(QStringLiteral(", ")).toStdString();
}

TEST(EditorLayout, TwelveTabsInTheEditorsOrder) {
  const int frame = ContainerIndex(u"PageControl1");
  ASSERT_GE(frame, 0);
  int order = 0;
  for (const ContainerInfo& c : EditorContainers()) {
    if (c.parent == frame) {
      EXPECT_EQ(c.order, order);
      EXPECT_EQ(static_cast<int>(c.tab), order) << c.name.toString().toStdString();
      EXPECT_EQ(c.caption, TabCaption(c.tab));
      ++order;
    }
  }
  EXPECT_EQ(order, kParamTabCount - 1);
}

TEST(EditorLayout, ChoicesAndCheckBoxesHaveStoredValues) {
  for (const ControlInfo& c : EditorControls()) {
    const std::string name = c.name.toString().toStdString();
    if (c.kind == ControlKind::RadioGroup) {
      EXPECT_FALSE(RadioItems(c).empty()) << name;
    }
    if (c.kind == ControlKind::CheckBox) {
      EXPECT_FALSE(CheckedValue(c).isEmpty()) << name;
      EXPECT_NE(CheckedValue(c), UncheckedValue(c)) << name;
    }
  }
}

TEST(LookupMembers, EveryCodeEditIsALookUpFieldOfTheLayout) {
  for (const LookupMember& m : LookupMembers()) {
    const std::string name = m.edit.toString().toStdString();
    const ControlInfo* control = FindControl(m.edit);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->kind, ControlKind::LookupCodeField) << name;
    EXPECT_EQ(control->buttonName, m.button) << name;
    EXPECT_EQ(control->column.compare(m.codeColumn, Qt::CaseInsensitive), 0) << name;
    if (!m.sharedBy.isEmpty()) {
      EXPECT_NE(FindControl(m.sharedBy), nullptr) << name;
    }
    EXPECT_GE(m.defaultOperator, 1) << name;
    EXPECT_LE(m.defaultOperator, 3) << name;
    EXPECT_TRUE(m.searchSql.startsWith(u"SELECT")) << name;
  }
}

TEST(LookupMembers, RefusalsCarryTheirMessage) {
  for (const LookupMember& m : LookupMembers()) {
    const std::string name = m.edit.toString().toStdString();
    switch (m.exitKind) {
      case ExitKind::RejectMissing:
      case ExitKind::RejectMissingOrInactive:
      case ExitKind::WarnOnly:
      case ExitKind::WarnAndRefocus:
      case ExitKind::RowCheck:
        EXPECT_NE(MessageOf(m, MessageRole::NotFound), nullptr) << name;
        break;
      default:
        break;
    }
    if (m.activity == ActivityTest::EntityActive || m.activity == ActivityTest::LayoutActive) {
      EXPECT_NE(MessageOf(m, MessageRole::Inactive), nullptr) << name;
    }
    if (m.exitKind == ExitKind::RowCheck) {
      EXPECT_TRUE(m.checkSql.contains(u":CODE")) << name;
    }
  }
}

bool IsDerivedColumn(QStringView name) {
  for (const LookupJoin& join : AllLookups()) {
    for (const LookupField& field : join.shown) {
      if (field.name.compare(name, Qt::CaseInsensitive) == 0) {
        return true;
      }
    }
  }
  return false;
}

TEST(PropertyGrids, RowsAreBoundToColumnsOfTheRow) {
  for (const GridRowInfo& row : PropertyGridRows()) {
    const std::string name = row.name.toString().toStdString();
    const bool bound = row.kind != GridRowKind::Category && row.kind != GridRowKind::Button;
    EXPECT_EQ(bound, !row.column.isEmpty()) << name;
    if (bound) {
      EXPECT_TRUE(FindColumn(row.column) != nullptr || IsDerivedColumn(row.column)) << name;
    }
    if (row.kind == GridRowKind::Radio || row.kind == GridRowKind::Combo) {
      EXPECT_FALSE(RowItems(row).empty()) << name;
    }
  }
}

TEST(PropertyGrids, NestingNeverSkipsALevel) {
  for (QStringView grid : {kBillingGrid, kExpeditionGrid}) {
    int previous = -1;
    for (const GridRowInfo& row : RowsOfGrid(grid)) {
      EXPECT_LE(row.level, previous + 1) << row.name.toString().toStdString();
      previous = row.level;
    }
    EXPECT_NE(TabOfGrid(grid), ParamTab::NotOnTab);
  }
}

}  // namespace
}  // namespace erp::parameters
