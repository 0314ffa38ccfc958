// The grid's model and view over a data set of a real SQLite file: columns and display texts,
// check-box and look-up columns, rows read on demand, the current row in step both ways, edits
// from the grid, read-only, title clicks and hidden columns.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QHeaderView>

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "tests/support/MinimalDatabase.h"

namespace erp::ui {
namespace {

// Writes a small item table and its origins into a file with plain SQLite calls, then opens it
// through the connection and lays a cached query over the first three items. Each case puts a grid
// on a query and reads cells through the grid's model, while changes are made from either side and
// compared with the other. Model rows count from 0 and records from 1, so row 1 is record 2. Grids
// are local to each case and are destroyed before the fixture's query, which in turn goes before
// its connection.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables must exist before the connection opens the file and the query selects from them.
    CreateTables();
    database.Open(connection);
    items.SetName("Q_Item");
    items.SetSQL(
        "SELECT ID, NOME, PRECO, ATIVO, DATA, CODIGO_ORIGEM FROM ITEM WHERE ID <= 3 ORDER BY ID");
    items.SetUpdateTableName("ITEM");
    // Posted changes and deletions stay in the query's cache instead of going to the table, so
    // CancelUpdates can bring a deleted row back.
    items.SetCachedUpdates(true);
    items.Open();
    db::SetFlagKey(items, "ID");
  }

  erp::test::MinimalDatabase database{QStringLiteral("grid.db")};
  db::Connection connection;
  db::Query items{&connection};
  ScriptedMessages messages;

 private:
  // Returns void because the ASSERT macros leave the function with a plain return. They end this
  // helper, not its caller.
  void Exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
  }
  // The test tables, written into the file before the connection opens.
  void CreateTables() {
    // A separate handle used just to fill the file; it is closed again before the connection
    // opens.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.Path().toUtf8().constData(), &db), SQLITE_OK);
    Exec(db,
         "CREATE TABLE ITEM (ID NUMBER(6) PRIMARY KEY, NOME VARCHAR2(40), PRECO NUMBER(12,2), "
         "ATIVO VARCHAR2(1), DATA DATE, CODIGO_ORIGEM NUMBER(6))");
    // The rows cover distinct cases: a price with decimals, a whole one and a null, a missing
    // date, and origin 9, which has no row in ORIGEM.
    Exec(db,
         "INSERT INTO ITEM VALUES (1, 'Arroz', 1234.5, 'S', '2024-03-15 00:00:00', 1),"
         " (2, 'Feijão', 8, 'N', NULL, 2), (3, 'Café', NULL, 'S', '2024-12-01 00:00:00', 9)");
    // The recursive part counts from 4 to 1000, adding 997 rows to the three above. The small
    // query filters them out with ID <= 3; they serve the on-demand case.
    Exec(db,
         "WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
         "INSERT INTO ITEM SELECT i, 'Item ' || i, i, 'S', NULL, 1 FROM n");
    Exec(db, "CREATE TABLE ORIGEM (CODIGO NUMBER(6), DESCRICAO VARCHAR2(40))");
    Exec(db, "INSERT INTO ORIGEM VALUES (1, 'Matriz'), (2, 'Filial')");
    sqlite3_close(db);
  }
};

TEST_F(GridTest, ColumnsTitlesAndDisplayTexts) {
  items.FieldByName("PRECO").SetDisplayFormat("###,##0.00");
  items.FieldByName("PRECO").SetDisplayLabel(QString::fromUtf8("Preço"));
  // Hidden before the grid gets the data set, so five of the six selected fields become columns.
  items.FieldByName("CODIGO_ORIGEM").SetVisible(false);
  DataGrid grid("DBGrid1");
  grid.SetDataSet(&items);
  QAbstractItemModel* m = grid.model();
  EXPECT_EQ(grid.objectName(), "DBGrid1");
  ASSERT_EQ(m->columnCount(), 5);
  ASSERT_EQ(m->rowCount(), 3);
  EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Preço"));
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "ID");
  // In the pattern the comma marks grouping and the point the decimals; the text uses the opposite
  // signs, so 1234.5 gives "1.234,50".
  EXPECT_EQ(m->index(0, 2).data().toString(), "1.234,50");
  EXPECT_EQ(m->index(2, 2).data().toString(), "");  // null
  EXPECT_EQ(m->index(1, 1).data().toString(), QString::fromUtf8("Feijão"));
  EXPECT_EQ(m->index(0, 4).data().toString(), "15/03/2024");
  EXPECT_EQ(m->index(2, 4).data().toString(), "01/12/2024");
  // Cells of rows 0 to 2 were read above, yet the data set must still stand on its first record.
  EXPECT_EQ(items.RecNo(), 1);  // reading cells does not move the data set

  // Column names match without regard to case: "nome" hides NOME.
  grid.HideColumn("nome");
  EXPECT_EQ(m->columnCount(), 4);
  EXPECT_EQ(grid.Model()->ColumnOf("NOME"), -1);
  grid.ShowColumn("NOME");
  // The column returns to its old place between ID and PRECO, not to the end.
  EXPECT_EQ(grid.Model()->ColumnOf("NOME"), 1);

  // A field hidden or shown while the grid shows its data set changes the columns at once.
  items.FieldByName("ID").SetVisible(false);
  EXPECT_EQ(m->columnCount(), 4);
  EXPECT_EQ(grid.Model()->ColumnOf("ID"), -1);
  items.FieldByName("CODIGO_ORIGEM").SetVisible(true);
  EXPECT_EQ(m->columnCount(), 5);
}

TEST_F(GridTest, CheckBoxAndLookupColumns) {
  db::Query origins(&connection);
  origins.SetSQL("SELECT CODIGO, DESCRICAO FROM ORIGEM");
  origins.Open();
  DataGrid grid("gridItens");
  grid.SetDataSet(&items);
  QueryModel* m = grid.Model();
  // The checked value comes first, then the unchecked one.
  m->SetCheckBoxColumn("ATIVO", db::Value("S"), db::Value("N"));
  m->SetLookupColumn("CODIGO_ORIGEM", origins, "CODIGO", "DESCRICAO");
  const int ativo = m->ColumnOf("ATIVO");
  const int origem = m->ColumnOf("CODIGO_ORIGEM");
  EXPECT_EQ(m->index(0, ativo).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(m->index(1, ativo).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // A check-box column gives no display text, otherwise the stored letter would appear beside the
  // box.
  EXPECT_FALSE(m->index(0, ativo).data(Qt::DisplayRole).isValid());
  EXPECT_TRUE(m->flags(m->index(0, ativo)) & Qt::ItemIsUserCheckable);
  EXPECT_EQ(m->index(0, origem).data().toString(), "Matriz");
  EXPECT_EQ(m->index(1, origem).data().toString(), "Filial");
  EXPECT_EQ(m->index(2, origem).data().toString(), "");  // no such origin

  // A click stores the unchecked value in that row, which goes into edit state.
  EXPECT_TRUE(m->setData(m->index(1, ativo), Qt::Checked, Qt::CheckStateRole));
  // Writing to a row that is not current moves the data set there first, since fields belong to
  // the current record: row 1 makes record 2 current.
  EXPECT_EQ(items.RecNo(), 2);
  EXPECT_EQ(items.State(), db::DataSetState::Edit);
  EXPECT_EQ(items.FieldByName("ATIVO").AsString(), "S");
  items.Post();
  EXPECT_EQ(m->index(1, ativo).data(Qt::CheckStateRole).toInt(), Qt::Checked);

  grid.SetReadOnly(true);
  EXPECT_FALSE(m->flags(m->index(0, ativo)) & Qt::ItemIsUserCheckable);
  // Read-only holds in setData too, not just in the flags a view looks at.
  EXPECT_FALSE(m->setData(m->index(0, ativo), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(items.FieldByName("ATIVO").AsString(), "S");
}

TEST_F(GridTest, EditsFromTheGridGoIntoTheFieldAndBadTextIsRefused) {
  DataGrid grid("grid");
  grid.SetDataSet(&items);
  QueryModel* m = grid.Model();
  const int preco = m->ColumnOf("PRECO");
  EXPECT_TRUE(m->flags(m->index(0, preco)) & Qt::ItemIsEditable);
  // Typed text uses a decimal comma, so "12,5" becomes 12.5 in the third record, whose price was
  // null.
  EXPECT_TRUE(m->setData(m->index(2, preco), "12,5", Qt::EditRole));
  EXPECT_EQ(items.RecNo(), 3);
  EXPECT_EQ(items.FieldByName("PRECO").AsFloat(), 12.5);
  // No display format is set in this case, so the display and edit texts are the same.
  EXPECT_EQ(m->index(2, preco).data().toString(), "12,5");
  EXPECT_EQ(m->index(2, preco).data(Qt::EditRole).toString(), "12,5");

  // Text that is not a number returns false, raises one error message and leaves 12.5 in the
  // field.
  EXPECT_FALSE(m->setData(m->index(2, preco), "abc", Qt::EditRole));
  EXPECT_EQ(messages.Texts(MessageKind::Error).size(), 1u);
  EXPECT_EQ(items.FieldByName("PRECO").AsFloat(), 12.5);

  // Locks a single column while the grid as a whole stays editable.
  m->SetColumnReadOnly("NOME", true);
  EXPECT_FALSE(m->flags(m->index(0, m->ColumnOf("NOME"))) & Qt::ItemIsEditable);
}

TEST_F(GridTest, CurrentRowFollowsTheDataSetAndTheDataSetFollowsTheGrid) {
  DataGrid grid("grid");
  grid.SetDataSet(&items);
  EXPECT_EQ(grid.currentIndex().row(), 0);
  // Moves the data set: record 3 must become grid row 2.
  items.SetRecNo(3);
  EXPECT_EQ(grid.currentIndex().row(), 2);
  grid.setCurrentIndex(grid.model()->index(1, 1));
  EXPECT_EQ(items.RecNo(), 2);

  // A pending edit that cannot be posted keeps both where they are.
  items.BeforePost = [](db::Query&) {
    // The warning is shown by the handler itself. Abort then stops the post without adding a
    // message of its own, which is why the list below holds one text.
    Messages().Warning("Informe o nome!");
    db::Abort();
  };
  items.Edit();
  items.FieldByName("NOME").SetValue("x");
  // Leaving the record would first post the pending edit. As that post is stopped, the grid has to
  // go back from the requested row 0 to row 1.
  grid.setCurrentIndex(grid.model()->index(0, 1));
  EXPECT_EQ(items.RecNo(), 2);
  EXPECT_EQ(grid.currentIndex().row(), 1);
  EXPECT_EQ(messages.Texts(), std::vector<QString>{"Informe o nome!"});
  // Drops the edit that cannot be posted.
  items.Cancel();
}

TEST_F(GridTest, InsertDeleteAndReopenKeepTheRowsInStep) {
  DataGrid grid("grid");
  grid.SetDataSet(&items);
  QAbstractItemModel* m = grid.model();
  items.SetRecNo(2);
  // Insert places the new record before the current one: it takes row 1 and Feijão moves down to
  // row 2.
  items.Insert();
  EXPECT_EQ(m->rowCount(), 4);
  EXPECT_EQ(grid.currentIndex().row(), 1);
  items.FieldByName("NOME").SetValue("Milho");
  // The unposted value is already visible in the grid.
  EXPECT_EQ(m->index(1, 1).data().toString(), "Milho");
  EXPECT_EQ(m->index(2, 1).data().toString(), QString::fromUtf8("Feijão"));
  items.Cancel();
  EXPECT_EQ(m->rowCount(), 3);
  items.Delete();
  EXPECT_EQ(m->rowCount(), 2);
  // The deletion was only cached, so cancelling the updates restores the third row.
  items.CancelUpdates();
  EXPECT_EQ(m->rowCount(), 3);
  items.Close();
  EXPECT_EQ(m->rowCount(), 0);
  EXPECT_EQ(m->columnCount(), 0);
  // The grid stays attached through Close and fills again on Open without another SetDataSet.
  items.Open();
  EXPECT_EQ(m->rowCount(), 3);
}

TEST_F(GridTest, RowsAreReadOnDemand) {
  db::Query big(&connection);
  big.SetSQL("SELECT ID, NOME FROM ITEM ORDER BY ID");
  // Set before Open, so that opening reads a first batch instead of the whole result.
  big.SetFetchOnDemand(true);
  big.Open();
  DataGrid grid("grid");
  grid.SetDataSet(&big);
  QueryModel* m = grid.Model();
  const int first = m->rowCount();
  EXPECT_LT(first, 1000);
  // The empty braces are the invalid index, Qt's root for a flat table.
  EXPECT_TRUE(m->canFetchMore({}));
  m->fetchMore({});
  EXPECT_GT(m->rowCount(), first);
  // The model shows exactly the records the query has read so far, even though more remain.
  EXPECT_EQ(m->rowCount(), big.FetchedCount());
  // Navigation that reads further rows shows them too.
  big.Last();
  // Going to the last record forces the remaining reads, and the model must grow to 1000 rows to
  // show row 999 as current.
  EXPECT_EQ(m->rowCount(), 1000);
  EXPECT_FALSE(m->canFetchMore({}));
  EXPECT_EQ(grid.currentIndex().row(), 999);
  EXPECT_EQ(m->index(999, 1).data().toString(), "Item 1000");
}

TEST_F(GridTest, TitleClickNamesTheField) {
  DataGrid grid("grid");
  grid.SetDataSet(&items);
  QStringList clicked;
  QObject::connect(&grid, &DataGrid::TitleClicked, [&](const QString& f) { clicked << f; });
  // Emitting the header's own signal stands in for a mouse click; section 1 is NOME, and the grid
  // passes on the field name, not the number.
  emit grid.horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(clicked, QStringList{"NOME"});
  EXPECT_TRUE(grid.SelectField("PRECO"));
  EXPECT_EQ(grid.SelectedField()->FieldName(), "PRECO");
}

}  // namespace
}  // namespace erp::ui
