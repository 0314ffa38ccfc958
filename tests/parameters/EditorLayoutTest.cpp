#include "parameters/editor/EditorBuilder.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/LookupEngine.h"
#include "parameters/editor/LookupMembers.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Connection.h"
#include "platform/ui/Icons.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <vector>

namespace erp::parameters {
namespace {

// Catalogued columns of a tab that no control of that tab binds, and why. Every column of a tab
// is bound today; a column added here must say why the design leaves it without a control.
struct Exception {
  QStringView column;
  QStringView reason;
};
// The size is part of the type, so adding an entry means raising the 0 as well. With no entries
// IsException is false for every name, and an unbound column fails the test.
constexpr std::array<Exception, 0> kUnboundColumns{};

bool IsException(QStringView column) {
  for (const Exception& e : kUnboundColumns) {
    if (e.column.compare(column, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

// A column counts as bound only when the control or grid row sits on the column's own tab; the
// same column edited on another tab does not satisfy it. Controls are searched first, then the
// property grids, whose rows take their tab from the grid.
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
  // The loop leaves out the last ParamTab value. The same count, kParamTabCount - 1, is what the
  // tab order test expects as the number of pages under PageControl1.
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

// A control bound to a catalogued column shows the column's caption. Where the layout gives it a
// text of its own, that text differs from the column's: the same text written in two places
// would drift apart unnoticed. (An own empty caption, a control without one, is a layout choice.)
TEST(EditorLayout, BoundControlsShowTheirColumnsCaptionUnlessTheyHaveTheirOwn) {
  QStringList drifted;
  QStringList repeated;
  for (const ControlInfo& c : EditorControls()) {
    const ColumnInfo* column = FindColumn(c.column);
    if (!column) continue;
    const QString name = c.name.toString();
    if (!c.ownCaption && c.caption != column->caption) {
      drifted << name + QStringLiteral(": \"") + c.caption.toString() + QStringLiteral("\" / \"") +
                     column->caption.toString() + u'"';
    }
    if (c.ownCaption && !c.caption.isEmpty() && c.caption == column->caption) repeated << name;
  }
  EXPECT_TRUE(drifted.isEmpty()) << drifted.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(repeated.isEmpty()) << repeated.join(QStringLiteral(", ")).toStdString();
}

TEST(EditorLayout, ControlAndContainerNamesAreUnique) {
  QSet<QString> seen;
  QStringList duplicates;
  // Containers, controls, buttons, labels and grid rows share one set because the widget index
  // finds them all by name alone. Names are compared in lower case, so "Edit1" and "EDIT1" count
  // as duplicates.
  auto add = [&](QStringView name) {
    // An empty name means the entry has no such button or label; without this return the second
    // one would be reported as a duplicate.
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

// The builder's index holds every name the data gives (containers, controls, their search and
// folder buttons, description and caption labels, the property grids), each naming the widget the
// form holds under that name; the look-up members attach through it alone.
TEST(EditorBuilder, IndexFindsEveryNamedControlOfTheData) {
  db::Query row;  // not opened: the structure only
  // Declaration order matters here: locals are destroyed in reverse, so the builder and the form
  // go before the source and the row they were given pointers to.
  db::DataSource source(&row);
  QWidget form;
  // The form takes ownership of the layout, so nothing here deletes it.
  new QVBoxLayout(&form);
  EditorBuilder builder(&form, &source);
  QTabWidget* pages = builder.Build(&form);
  ASSERT_NE(pages, nullptr);
  const ui::WidgetIndex& index = builder.Index();
  EXPECT_EQ(index.Find(u"PageControl1"), pages);

  QStringList missing;
  QStringList elsewhere;
  // Separates two failures: a name the index does not hold goes to missing, and a name the index
  // maps to a different widget than the form's child of that object name goes to elsewhere.
  auto check = [&](QStringView name) {
    if (name.isEmpty()) {
      return;
    }
    QWidget* w = index.Find(name);
    if (!w) {
      missing << name.toString();
    } else if (w != form.findChild<QWidget*>(name.toString())) {
      elsewhere << name.toString();
    }
  };
  for (const ContainerInfo& c : EditorContainers()) {
    check(c.name);
  }
  int descriptions = 0;
  for (const ControlInfo& c : EditorControls()) {
    check(c.name);
    check(c.buttonName);
    check(c.labelName);
    check(c.captionLabel);
    // A field may have an empty labelName, which check would skip, so the description label is
    // looked up by its own key and must exist for every look-up code field.
    if (c.kind == ControlKind::LookupCodeField) {
      EXPECT_NE(index.Find<QLabel>(DescriptionLabelKey(c)), nullptr)
          << c.name.toString().toStdString();
      ++descriptions;
    }
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(elsewhere.isEmpty()) << elsewhere.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(builder.ControlCount(), static_cast<int>(EditorControls().size()));

  // The engine attaches only after Build has filled the index. The attached members and the
  // look-up code fields counted above must both equal the number of members, so a field without a
  // member, or the reverse, upsets the totals.
  LookupEngine engine(&form, &source);
  engine.Attach(index);
  EXPECT_EQ(engine.AttachedCount(), static_cast<int>(LookupMembers().size()));
  EXPECT_EQ(descriptions, static_cast<int>(LookupMembers().size()));
  for (const LookupMember& m : LookupMembers()) {
    const std::string name = m.edit.toString().toStdString();
    EXPECT_EQ(engine.EditOf(m), index.Find<QLineEdit>(m.edit)) << name;
    EXPECT_EQ(engine.ButtonOf(m), index.Find<QToolButton>(m.button)) << name;
    EXPECT_NE(engine.LabelOf(m), nullptr) << name;
  }
}

// Pages must appear in the data in tab order: the third one found needs order 2 and a ParamTab
// value of 2. Reordering either the enum or the container table alone therefore fails here.
TEST(EditorLayout, TwelveTabsInTheEditorsOrder) {
  ASSERT_NE(FindContainer(u"PageControl1"), nullptr);
  int order = 0;
  for (const ContainerInfo& c : EditorContainers()) {
    if (c.parent == u"PageControl1") {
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
      // The unchecked value may be empty, but it must differ from the checked one, or a stored
      // value could not tell the two states apart.
      EXPECT_NE(CheckedValue(c), UncheckedValue(c)) << name;
    }
  }
}

// Look-up code fields of the layout without a member, and why. Every field has one today; a field
// added here must name what in the design keeps it from following the look-up arrangement.
struct FieldException {
  QStringView edit;
  QStringView reason;
};
// An entry here demands that the field has no member at all, so it must be removed once a member
// is added for that field.
constexpr std::array<FieldException, 0> kFieldsWithoutMember{};

// Declared early because the column test uses it before its definition further down.
bool IsDerivedColumnOfRow(QStringView name);

// Returns a count and not a yes or no, so that a field described by two members is caught as well
// as one described by none.
int MembersOf(QStringView edit) {
  int count = 0;
  for (const LookupMember& m : LookupMembers()) {
    count += m.edit.compare(edit, Qt::CaseInsensitive) == 0 ? 1 : 0;
  }
  return count;
}

TEST(LookupMembers, EveryLookUpFieldOfTheLayoutHasExactlyOneMember) {
  for (const ControlInfo& c : EditorControls()) {
    if (c.kind != ControlKind::LookupCodeField) {
      continue;
    }
    const bool excepted = std::any_of(kFieldsWithoutMember.begin(), kFieldsWithoutMember.end(),
                                      [&](const FieldException& e) { return e.edit == c.name; });
    EXPECT_EQ(MembersOf(c.name), excepted ? 0 : 1) << c.name.toString().toStdString();
  }
}

bool IsMemberEdit(QStringView edit) {
  return MembersOf(edit) == 1;
}

// The field's own label does not count: the label must belong to a different look-up code field.
bool IsLabelOfAnotherField(QStringView label, QStringView edit) {
  for (const ControlInfo& c : EditorControls()) {
    if (c.kind == ControlKind::LookupCodeField && c.name != edit &&
        c.labelName.compare(label, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

// Looks for the column with a colon in front, ignoring case. For a column X, "X = :x" passes and
// "X = 1" does not.
bool Binds(QStringView sql, QStringView column) {
  return sql.contains(QString(u':' + column.toString()), Qt::CaseInsensitive);
}

TEST(LookupMembers, MembersAgreeWithTheirControl) {
  for (const LookupMember& m : LookupMembers()) {
    const std::string name = m.edit.toString().toStdString();
    const ControlInfo* control = FindControl(m.edit);
    // Fatal, because the control is dereferenced just below; the first member without a control
    // ends the test and leaves later members unchecked.
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->kind, ControlKind::LookupCodeField) << name;
    EXPECT_EQ(control->buttonName, m.button) << name;
    EXPECT_EQ(control->column.compare(m.field.codeColumn, Qt::CaseInsensitive), 0) << name;
    // Two empty names compare as equal, so a member without a description column needs a control
    // without one too.
    EXPECT_EQ(control->descriptionColumn.compare(m.field.descriptionColumn, Qt::CaseInsensitive), 0)
        << name;
    if (m.field.descriptionColumn.isEmpty() && m.field.exitKind != ExitKind::None &&
        m.field.exitKind != ExitKind::WarnOnly) {
      // A description held in no column needs a label to be seen.
      EXPECT_FALSE(control->labelName.isEmpty()) << name;
    }
    // The name lists are single texts separated by spaces. Skipping empty parts makes an empty
    // list yield no names and lets repeated spaces pass.
    for (QStringView label : m.otherLabels.split(u' ', Qt::SkipEmptyParts)) {
      EXPECT_TRUE(IsLabelOfAnotherField(label, m.edit)) << name;
    }
    if (!m.sharedBy.isEmpty()) {
      EXPECT_NE(FindControl(m.sharedBy), nullptr) << name;
    }
    for (QStringView edit : m.chained.split(u' ', Qt::SkipEmptyParts)) {
      EXPECT_TRUE(IsMemberEdit(edit)) << name << " chains " << edit.toString().toStdString();
    }
    // The field to focus may be any control of the layout, whereas a chained edit above must
    // itself have exactly one member.
    for (const LookupNeed& need : {m.searchNeeds, m.checkNeeds}) {
      if (!need.focusEdit.isEmpty()) {
        EXPECT_NE(FindControl(need.focusEdit), nullptr) << name;
      }
    }
    // Operators must lie between 1 and 3 and result columns start at 1, so a value left at zero is
    // caught here.
    EXPECT_GE(m.field.searchOperator, 1) << name;
    EXPECT_LE(m.field.searchOperator, 3) << name;
    EXPECT_GE(m.field.resultColumn, 1) << name;
    EXPECT_TRUE(m.field.searchSql.trimmed().startsWith(u"SELECT", Qt::CaseInsensitive)) << name;
    // A second list or check is chosen by a variant, and a variant always has its list.
    EXPECT_EQ(m.variant != SearchVariant::None, !m.searchSqlAlt.isEmpty()) << name;
    if (!m.checkSqlAlt.isEmpty()) {
      EXPECT_NE(m.variant, SearchVariant::None) << name;
    }
    // An account column must be bound in the alternative list. As that list goes with a variant, a
    // member with an account column needs a variant too.
    if (!m.accountColumn.isEmpty()) {
      EXPECT_TRUE(Binds(m.searchSqlAlt, m.accountColumn)) << name;
    }
    // The pick column and the table of its look-up are set together or left empty together; one
    // without the other fails.
    EXPECT_EQ(m.pickColumn.isEmpty(), m.pickLookup.table.isEmpty()) << name;
  }
}

TEST(LookupMembers, RefusalsCarryTheirMessage) {
  for (const LookupMember& m : LookupMembers()) {
    const std::string name = m.edit.toString().toStdString();
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when an exit kind is added.
    switch (m.field.exitKind) {
      case ExitKind::RejectMissing:
      case ExitKind::RejectMissingOrInactive:
      case ExitKind::WarnOnly:
      case ExitKind::WarnAndRefocus:
        EXPECT_NE(MessageOf(m, MessageRole::NotFound), nullptr) << name;
        EXPECT_FALSE(m.field.key.table.isEmpty()) << name;
        break;
      case ExitKind::RowCheck:
        // Without a not-found message the tests run over a row of nulls and must refuse it.
        EXPECT_TRUE(MessageOf(m, MessageRole::NotFound) != nullptr || !m.tests.empty()) << name;
        break;
      // The describing kinds need a key table to read from, but unlike the refusing kinds above
      // they are not required to have a not-found message.
      case ExitKind::Describe:
      case ExitKind::DescribeKeepWhenEmpty:
      case ExitKind::DescribeClearWhenEmpty:
        EXPECT_FALSE(m.field.key.table.isEmpty()) << name;
        break;
      case ExitKind::None:
        EXPECT_TRUE(m.field.messages.empty()) << name;
        break;
    }
    if (m.activity == ActivityTest::EntityActive || m.activity == ActivityTest::LayoutActive ||
        m.activity == ActivityTest::RowExists) {
      EXPECT_NE(MessageOf(m, MessageRole::Inactive), nullptr) << name;
    }
    if (m.activity == ActivityTest::EntityActive) {
      EXPECT_TRUE(m.activitySql.contains(u":CODE")) << name;
    }
    // These kinds depend on checkSql, which must be tied to the code being checked, either through
    // :CODE or through a bind named after the member's code column.
    if (m.field.exitKind == ExitKind::RowCheck || m.activity == ActivityTest::RowExists ||
        m.activity == ActivityTest::RowTests) {
      EXPECT_TRUE(m.checkSql.contains(u":CODE") || Binds(m.checkSql, m.field.codeColumn)) << name;
    }
    for (const RowTest& test : m.tests) {
      EXPECT_FALSE(test.message.isEmpty()) << name;
    }
    // The rule holds both ways: a needed column without its message fails, and so does a message
    // without a needed column. Search needs pair with Precondition, check needs with
    // CheckPrecondition.
    EXPECT_EQ(!m.searchNeeds.column.isEmpty(), MessageOf(m, MessageRole::Precondition) != nullptr)
        << name;
    EXPECT_EQ(!m.checkNeeds.column.isEmpty(),
              MessageOf(m, MessageRole::CheckPrecondition) != nullptr)
        << name;
    for (const LookupMessage& message : m.field.messages) {
      EXPECT_FALSE(message.text.isEmpty()) << name;
    }
  }
}

// The SQL texts of a member, as the engine sends them: lists, checks and the key look-ups.
QStringList SqlOf(const LookupMember& m) {
  QStringList texts;
  for (QStringView sql :
       {m.field.searchSql, m.searchSqlAlt, m.checkSql, m.checkSqlAlt, m.activitySql}) {
    if (!sql.isEmpty()) {
      texts << sql.toString();
    }
  }
  // Key look-ups are stored as parts, so their text is put together here. Column A, table B and
  // key C give "SELECT A FROM B WHERE C = :CODE", and an extra condition is appended with AND. If
  // the engine's own form of this statement changes, this one must follow.
  for (const KeyLookup* key : {&m.field.key, &m.secondLookup, &m.pickLookup}) {
    if (!key->table.isEmpty()) {
      QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODE")
                        .arg(key->column, key->table, key->key);
      if (!key->extra.isEmpty()) {
        sql += QStringLiteral(" AND ") + key->extra.toString();
      }
      texts << sql;
    }
  }
  return texts;
}

// Bind names in a statement, outside quoted text and quoted names.
QStringList BindNames(const QString& sql) {
  QString bare = sql;
  // Quoted parts go first so that a colon inside them is not read as a bind: "X = 'a:b' AND Y =
  // :Code" yields only CODE. A blank takes their place so that the neighbouring words do not run
  // together.
  bare.replace(QRegularExpression(QStringLiteral("'[^']*'|\"[^\"]*\"")), QStringLiteral(" "));
  QStringList names;
  auto it = QRegularExpression(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)")).globalMatch(bare);
  while (it.hasNext()) {
    // Names are upper-cased and kept once, in order of first use, so callers can compare them with
    // upper-case literals.
    const QString name = it.next().captured(1).toUpper();
    if (!names.contains(name)) {
      names << name;
    }
  }
  return names;
}

// Every statement of every member runs on the ERP schema: a misspelt table or column, a value of
// the row pasted into the text instead of bound, or a construct the embedded database cannot take
// shows up here rather than on the user's screen.
TEST(LookupMembers, EveryStatementRunsOnTheErpSchema) {
  // The database is declared before the connection so that the connection is closed first when the
  // test ends.
  const erp::test::TempDatabase database;
  const std::unique_ptr<erp::db::Connection> connection = database.Connect();
  // Matches a company code written as a number, such as "CODIGO_EMPRESA = 5" or
  // "CODIGO_EMPRESA_FILIAL=12"; a bind after the equals sign does not match.
  const QRegularExpression pastedCompany(QStringLiteral("CODIGO_EMPRESA(_FILIAL)?\\s*=\\s*[0-9]"),
                                         QRegularExpression::CaseInsensitiveOption);
  for (const LookupMember& m : LookupMembers()) {
    for (const QString& sql : SqlOf(m)) {
      const std::string where = m.edit.toString().toStdString() + ": " + sql.toStdString();
      EXPECT_FALSE(pastedCompany.match(sql).hasMatch()) << where;
      erp::db::ParamList params;
      for (const QString& name : BindNames(sql)) {
        // Every bind gets the value 1, since only whether the statement runs is tested, not what
        // it returns.
        params.Set(name, 1);
      }
      try {
        const std::unique_ptr<erp::db::Cursor> cursor = connection->OpenCursor(sql, params);
        std::vector<erp::db::Value> row;
        // Fetching a row also brings out errors raised while rows are evaluated. The result is
        // ignored, so a statement that finds nothing still passes.
        cursor->Next(row);
      } catch (const std::exception& e) {
        // Records the failure and goes on, so one bad statement does not hide the ones after it.
        ADD_FAILURE() << where << "\n  " << e.what();
      }
    }
  }
}

// The columns a member writes or reads from the row are columns of the row.
TEST(LookupMembers, ColumnsNamedAreColumnsOfTheRow) {
  // Stored columns, look-up columns, and the description columns the row's query derives (which
  // the layout binds to the labels).
  QSet<QString> derived;
  for (const ControlInfo& c : EditorControls()) {
    derived.insert(c.descriptionColumn.toString().toUpper());
  }
  auto known = [&](const QString& column) {
    return FindColumn(column) != nullptr || IsDerivedColumnOfRow(column) ||
           derived.contains(column.toUpper());
  };
  for (const LookupMember& m : LookupMembers()) {
    const std::string name = m.edit.toString().toStdString();
    QStringList columns = {m.field.codeColumn.toString(), m.field.descriptionColumn.toString(),
                           m.secondTarget.toString(),     m.pickColumn.toString(),
                           m.accountColumn.toString(),    m.searchNeeds.column.toString(),
                           m.checkNeeds.column.toString()};
    for (QStringView list : {m.moreColumns, m.field.emptyClears, m.field.failClears}) {
      for (QStringView c : list.split(u' ', Qt::SkipEmptyParts)) {
        columns << c.toString();
      }
    }
    for (const LookupFill& fill : m.fills) {
      columns << fill.target.toString();
    }
    for (const QString& sql : SqlOf(m)) {
      for (const QString& bound : BindNames(sql)) {
        // These two binds are not looked up among the row's columns; every other bind name must be
        // a known column.
        if (bound != u"CODE" && bound != u"EMPRESA_CONEXAO") {
          columns << bound;
        }
      }
    }
    for (const QString& column : columns) {
      // Empty entries are optional settings the member does not use, and "*" is not a column name,
      // so neither is looked up.
      if (!column.isEmpty() && column != u"*") {
        EXPECT_TRUE(known(column)) << name << ": " << column.toStdString();
      }
    }
  }
}

// A derived column is one shown by a look-up join; names are compared without regard to case.
bool IsDerivedColumnOfRow(QStringView name) {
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
    // Category and button rows must have no column, and rows of every other kind must have one.
    const bool bound = row.kind != GridRowKind::Category && row.kind != GridRowKind::Button;
    EXPECT_EQ(bound, !row.column.isEmpty()) << name;
    if (bound) {
      EXPECT_TRUE(FindColumn(row.column) != nullptr || IsDerivedColumnOfRow(row.column)) << name;
    }
    if (row.kind == GridRowKind::Radio || row.kind == GridRowKind::Combo) {
      EXPECT_FALSE(RowItems(row).empty()) << name;
    }
  }
}

TEST(PropertyGrids, NestingNeverSkipsALevel) {
  for (QStringView grid : {kBillingGrid, kExpeditionGrid}) {
    // Starting at -1 forces the first row of each grid to level 0 or lower. Levels 0, 1, 2, 0
    // pass, since a row may step back any distance, but 0 followed by 2 fails because 2 exceeds 0
    // + 1.
    int previous = -1;
    for (const GridRowInfo& row : RowsOfGrid(grid)) {
      EXPECT_LE(row.level, previous + 1) << row.name.toString().toStdString();
      previous = row.level;
    }
    // BoundOnTab relies on this: rows of a grid without a tab could not count as editing a column
    // on its tab.
    EXPECT_NE(TabOfGrid(grid), ParamTab::NotOnTab);
  }
}

}  // namespace
}  // namespace erp::parameters

// Every button's icon is one of the program's own pictures, at each size, not Qt's nearest pixmap
// or the desktop theme's: every platform shows the same buttons.
TEST(EditorLayoutIcons, EveryButtonIconIsAPictureOfTheProgramsOwn) {
  for (const erp::parameters::ControlInfo& c : erp::parameters::EditorControls()) {
    if (c.icon.isEmpty()) continue;
    SCOPED_TRACE(c.name.toString().toStdString());
    const QIcon icon = erp::ui::ActionIcon(c.icon);
    for (const int size : {16, 22, 32}) {
      EXPECT_TRUE(QFile::exists(QStringLiteral(":/erp/icons/%1/%2.png").arg(size).arg(c.icon)))
          << c.icon.toString().toStdString() << " at " << size;
    }
    EXPECT_TRUE(icon.availableSizes().contains(QSize(22, 22)));
  }
}
