// The data set against a real embedded database: states and events, cached updates, update
// flags and transactions with injected faults.

#include <gtest/gtest.h>

#include "platform/db/Query.h"
#include "tests/support/TempDatabase.h"

using namespace erp::db;

namespace {

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.Connect();
    conn->Execute(
        "CREATE TABLE PRODUTO_TESTE (ID NUMBER(10) PRIMARY KEY, NOME VARCHAR2(40) NOT NULL, "
        "PRECO NUMBER(12,2), OBS VARCHAR2(100))");
    conn->Execute("INSERT INTO PRODUTO_TESTE VALUES (1, 'Arroz', 10.5, 'a')");
    conn->Execute("INSERT INTO PRODUTO_TESTE VALUES (2, 'Feijão', 8, NULL)");
    conn->Execute("INSERT INTO PRODUTO_TESTE VALUES (3, 'Café', 15.25, 'c')");
  }

  // The query borrows the fixture's connection and must not outlive it. The cursor is left on the
  // row with ID 1, which many tests edit without moving first. `key` names the column that gets
  // pfInKey, by which an update or delete finds its stored row.
  std::unique_ptr<Query> OpenProducts(bool cached = true, const QString& key = "ID") {
    auto q = std::make_unique<Query>(conn.get());
    q->SetName("Q_Produto");
    q->SetSQL("SELECT ID, NOME, PRECO, OBS\nFROM PRODUTO_TESTE\nORDER BY ID");
    q->SetCachedUpdates(cached);
    q->SetUpdateTableName("PRODUTO_TESTE");
    q->Open();
    SetFlagKey(*q, key);
    return q;
  }

  QString Scalar(const QString& sql) {
    Query q(conn.get());
    q.SetSQL(sql);
    q.Open();
    return q.IsEmpty() ? QStringLiteral("<none>") : q.FieldAt(0).AsString();
  }

  // The handlers keep a reference to the caller's log, so it has to live as long as the query can
  // fire events.
  void Record(Query& q, std::vector<std::string>& log) {
    const auto on = [&log](const char* name) {
      return [&log, name](Query&) { log.push_back(name); };
    };
    q.BeforeOpen = on("BeforeOpen");
    q.AfterOpen = on("AfterOpen");
    q.BeforeInsert = on("BeforeInsert");
    q.OnNewRecord = on("OnNewRecord");
    q.AfterInsert = on("AfterInsert");
    q.BeforeEdit = on("BeforeEdit");
    q.AfterEdit = on("AfterEdit");
    q.BeforePost = on("BeforePost");
    q.AfterPost = on("AfterPost");
    q.BeforeCancel = on("BeforeCancel");
    q.AfterCancel = on("AfterCancel");
    q.BeforeDelete = on("BeforeDelete");
    q.AfterDelete = on("AfterDelete");
    q.BeforeScroll = on("BeforeScroll");
    q.AfterScroll = on("AfterScroll");
  }

  // Declared before the connection, so it is destroyed after it.
  erp::test::TempDatabase db;
  std::unique_ptr<Connection> conn;
};

TEST_F(QueryTest, EventsFireInTheClassicOrder) {
  Query q(conn.get());
  q.SetSQL("SELECT ID, NOME, PRECO, OBS FROM PRODUTO_TESTE ORDER BY ID");
  q.SetCachedUpdates(true);
  q.SetUpdateTableName("PRODUTO_TESTE");
  std::vector<std::string> log;
  Record(q, log);

  struct Step {
    const char* name;
    std::function<void()> action;
    std::vector<std::string> events;
  };
  // The steps share one query and each starts where the one before left it, so their order
  // matters: the cancel needs the insert's new row, and the delete then meets a plain browsing
  // row.
  const std::vector<Step> steps = {
      {"open", [&] { q.Open(); }, {"BeforeOpen", "AfterOpen", "AfterScroll"}},
      {"next", [&] { q.Next(); }, {"BeforeScroll", "AfterScroll"}},
      {"edit", [&] { q.Edit(); }, {"BeforeEdit", "AfterEdit"}},
      {"post", [&] { q.Post(); }, {"BeforePost", "AfterPost"}},
      {"insert",
       [&] { q.Insert(); },
       {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
      {"cancel", [&] { q.Cancel(); }, {"BeforeCancel", "AfterCancel"}},
      {"delete",
       [&] { q.Delete(); },
       {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
      // moving with a pending edit posts it first
      {"edit then prior",
       [&] {
         q.Edit();
         q.FieldByName("NOME").SetValue("Trigo");
         q.Prior();
       },
       {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
  };
  for (const auto& s : steps) {
    // Cleared before each action, so a step is compared with its own events alone.
    log.clear();
    s.action();
    EXPECT_EQ(log, s.events) << s.name;
  }
}

TEST_F(QueryTest, StatesFollowTheCalls) {
  Query q(conn.get());
  q.SetSQL("SELECT ID, NOME FROM PRODUTO_TESTE ORDER BY ID");
  EXPECT_EQ(q.State(), DataSetState::Inactive);
  q.Open();
  EXPECT_EQ(q.State(), DataSetState::Browse);
  EXPECT_EQ(q.RecordCount(), 3);
  EXPECT_THROW(q.FieldByName("NOME").SetValue("x"), StateError);  // browsing: not editable
  q.Append();
  EXPECT_EQ(q.State(), DataSetState::Insert);
  // The row being typed already counts as a position: three stored rows, so the new one is the
  // fourth. Cancel drops it and the count is three again.
  EXPECT_EQ(q.RecNo(), 4);
  EXPECT_TRUE(q.FieldByName("id").IsNull());  // names ignore ASCII case
  q.Cancel();
  EXPECT_EQ(q.RecordCount(), 3);
  q.Last();
  EXPECT_TRUE(q.Eof());
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "Café");
  // The stored name is "Feijão", so the lower-case text finds it only with loCaseInsensitive; the
  // same search without the option fails below.
  EXPECT_TRUE(q.Locate("NOME", {Value("feijão")}, loCaseInsensitive));
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
  EXPECT_FALSE(q.Locate("NOME", {Value("feijão")}));
  q.Close();
  EXPECT_EQ(q.State(), DataSetState::Inactive);
}

TEST_F(QueryTest, BeforePostAbortKeepsTheRowBeingTyped) {
  auto q = OpenProducts();
  // Abort leaves Post as a SilentAbort exception before the row is posted. A price of 0 is stopped
  // here, and 2.5 goes through on the second try.
  q->BeforePost = [](Query& ds) {
    if (ds.FieldByName("PRECO").AsFloat() <= 0) Abort();
  };
  q->Append();
  q->FieldByName("ID").SetValue(9);
  q->FieldByName("NOME").SetValue("Sal");
  q->FieldByName("PRECO").SetValue(0);
  EXPECT_THROW(q->Post(), SilentAbort);
  EXPECT_EQ(q->State(), DataSetState::Insert);
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "Sal");
  // A row enters the change log only once it is posted, so the refused one is not pending and is
  // still open for typing.
  EXPECT_FALSE(q->UpdatesPending());
  q->FieldByName("PRECO").SetValue(2.5);
  q->Post();
  EXPECT_EQ(q->ChangeCount(), 1);
}

TEST_F(QueryTest, ApplyWritesInsertsUpdatesAndDeletes) {
  auto q = OpenProducts();
  q->Append();
  q->FieldByName("ID").SetValue(4);
  q->FieldByName("NOME").SetValue("Milho");
  q->FieldByName("OBS").SetValue("");  // empty text is stored as null
  q->Post();
  ASSERT_TRUE(q->Locate("ID", {Value(1)}));
  q->Edit();
  q->FieldByName("PRECO").SetValue(11.75);
  q->Post();
  ASSERT_TRUE(q->Locate("ID", {Value(3)}));
  q->Delete();

  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO_TESTE"), "3");  // nothing written yet
  // The result is the number of rows that failed, so 0 means the insert, the update and the delete
  // all went through. The log is emptied by CommitUpdates, not by this call.
  EXPECT_EQ(q->ApplyUpdates(), 0);
  q->CommitUpdates();
  EXPECT_FALSE(q->UpdatesPending());
  EXPECT_EQ(Scalar("SELECT NOME FROM PRODUTO_TESTE WHERE ID = 4"), "Milho");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO_TESTE WHERE ID = 4 AND OBS IS NULL"), "1");
  EXPECT_EQ(Scalar("SELECT PRECO FROM PRODUTO_TESTE WHERE ID = 1"), "11.75");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO_TESTE WHERE ID = 3"), "0");
}

TEST_F(QueryTest, UpdateWritesOnlyTheChangedColumns) {
  auto q = OpenProducts();
  q->Edit();
  q->FieldByName("PRECO").SetValue(99);
  q->Post();
  // Someone else changes another column of the same row meanwhile; our save must not undo it.
  conn->Execute("UPDATE PRODUTO_TESTE SET OBS = 'outro usuário' WHERE ID = 1");
  // The row is found by ID alone, so the other user's new OBS does not make the update miss it. As
  // only PRECO is written, that OBS survives next to the 99.
  ASSERT_EQ(q->ApplyUpdates(), 0);
  q->CommitUpdates();
  EXPECT_EQ(Scalar("SELECT OBS || '/' || PRECO FROM PRODUTO_TESTE WHERE ID = 1"),
            "outro usuário/99");
}

TEST_F(QueryTest, ColumnsWithoutInUpdateAreNeverWritten) {
  auto q = std::make_unique<Query>(conn.get());
  q->SetSQL(
      "SELECT P.ID, P.NOME, P.PRECO, UPPER(P.NOME) NOME_MAIUSCULO FROM PRODUTO_TESTE P ORDER BY "
      "P.ID");
  q->SetCachedUpdates(true);
  q->SetUpdateTableName("PRODUTO_TESTE");
  q->Open();
  SetFlagKey(*q, "ID");
  // Flags of 0 take both columns out of every write. NOME_MAIUSCULO is computed by the SELECT and
  // has no column in the table, so naming it in an INSERT would make the statement fail.
  SetFlagField(*q, {"NOME_MAIUSCULO", "PRECO"}, 0);
  q->Edit();
  q->FieldByName("PRECO").SetValue(1234);
  q->FieldByName("NOME_MAIUSCULO").SetValue("X");
  q->Post();
  q->Append();
  q->FieldByName("ID").SetValue(7);
  q->FieldByName("NOME").SetValue("Aveia");
  q->FieldByName("PRECO").SetValue(3);
  q->FieldByName("NOME_MAIUSCULO").SetValue("AVEIA");
  q->Post();
  // The edit of row 1 touched only excluded columns, which leaves nothing to write and is not a
  // failure. Its price stays 10.5 in the database despite the 1234, and the new row 7 is stored
  // with a null price despite the 3.
  EXPECT_EQ(q->ApplyUpdates(), 0) << q->RowErrors().join("; ").toStdString();
  EXPECT_EQ(Scalar("SELECT PRECO FROM PRODUTO_TESTE WHERE ID = 1"), "10.5");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO_TESTE WHERE ID = 7 AND PRECO IS NULL"), "1");
}

TEST_F(QueryTest, SetFlagKeyComparesTheNameExactly) {
  struct Case {
    QString key;
    bool located;
  };
  // FieldByName ignores case but SetFlagKey does not: "id" marks no column as key and raises no
  // error at that point. The update flags are there either way, so the mistake shows only when a
  // row is applied.
  for (const Case& c : {Case{"ID", true}, Case{"id", false}, Case{"Id", false}}) {
    auto q = OpenProducts(true, c.key);
    const Field& id = q->FieldByName("ID");
    EXPECT_EQ((id.Flags() & pfInKey) != 0, c.located) << c.key.toStdString();
    EXPECT_EQ(id.Flags() & pfInUpdate, pfInUpdate);
    EXPECT_EQ(q->FieldByName("NOME").Flags() & pfInWhere, 0);
  }
  // Without a key nothing locates the row: the update fails and says so.
  auto q = OpenProducts(true, "id");
  q->Edit();
  q->FieldByName("NOME").SetValue("Arroz integral");
  q->Post();
  // The change cannot be written without a key column for its WHERE, so the row is counted as
  // failed instead of the update reaching every row.
  EXPECT_EQ(q->ApplyUpdates(), 1);
  ASSERT_EQ(q->RowErrors().size(), 1);
  EXPECT_TRUE(q->RowErrors()[0].contains("nenhuma coluna")) << q->RowErrors()[0].toStdString();
}

TEST_F(QueryTest, AFailingRowIsCountedWithItsErrorAndTheOthersStillApply) {
  auto q = OpenProducts();
  q->Append();
  q->FieldByName("ID").SetValue(2);  // duplicate key
  q->FieldByName("NOME").SetValue("Duplicado");
  q->Post();
  q->Append();
  q->FieldByName("ID").SetValue(5);
  q->FieldByName("NOME").SetValue("Aveia");
  q->Post();
  // Two rows are pending and one fails. The failure is returned as a count, not thrown, so a
  // caller that ignores the result would miss it.
  EXPECT_EQ(q->ApplyUpdates(), 1);
  ASSERT_EQ(q->RowErrors().size(), 1);
  EXPECT_TRUE(q->RowErrors()[0].contains("UNIQUE", Qt::CaseInsensitive));
  // The failure keeps what the database said it was, with the row's value of the key, so that a
  // screen can say it in its own words.
  const DatabaseError failure = q->UpdateError();
  EXPECT_EQ(failure.Failure(), erp::db::DatabaseFailure::Duplicate);
  EXPECT_TRUE(failure.FromDatabase());
  EXPECT_EQ(failure.Message(), q->RowErrors()[0]);
  EXPECT_EQ(failure.Table(), "PRODUTO_TESTE");
  EXPECT_EQ(failure.Columns(), QStringList{"ID"});
  // The value is the 2 typed into the refused row, in step with the column named above.
  ASSERT_EQ(failure.Values().size(), 1u);
  EXPECT_EQ(failure.Values()[0].AsInteger(), 2);
  // Row 5 comes after the failing one in the log and is stored all the same. The test opened no
  // transaction, so nothing takes it back.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO_TESTE WHERE ID = 5"), "1");
  EXPECT_TRUE(q->UpdatesPending());  // the log stays until CommitUpdates
}

TEST_F(QueryTest, ARowChangedByAnotherUserIsAFailure) {
  auto q = OpenProducts();
  // Done behind the open query, which still shows the row.
  conn->Execute("DELETE FROM PRODUTO_TESTE WHERE ID = 1");
  q->Edit();
  q->FieldByName("NOME").SetValue("Outro");
  q->Post();
  // An UPDATE that matches no row is no error to the database. It is counted as a failure here so
  // that a lost change does not pass for a saved one.
  EXPECT_EQ(q->ApplyUpdates(), 1);
}

TEST_F(QueryTest, CancelUpdatesBringsEveryRowBack) {
  auto q = OpenProducts();
  q->Edit();
  q->FieldByName("NOME").SetValue("Mudado");
  q->Post();
  q->Next();
  q->Delete();
  q->Append();
  q->FieldByName("ID").SetValue(8);
  q->FieldByName("NOME").SetValue("Novo");
  q->Post();
  // The log holds an edit of row 1, a delete of row 2 and an insert of row 8. All three are undone
  // in memory, and the deleted row returns to its old place between the other two.
  q->CancelUpdates();
  EXPECT_FALSE(q->UpdatesPending());
  EXPECT_EQ(q->RecordCount(), 3);
  q->First();
  std::vector<QString> names;
  for (; !q->Eof(); q->Next()) names.push_back(q->FieldByName("NOME").AsString());
  EXPECT_EQ(names, (std::vector<QString>{"Arroz", "Feijão", "Café"}));
  // With the log empty there is nothing to send, which gives 0 as well.
  EXPECT_EQ(q->ApplyUpdates(), 0);
  EXPECT_EQ(Scalar("SELECT NOME FROM PRODUTO_TESTE WHERE ID = 1"), "Arroz");
}

TEST_F(QueryTest, AnInsertedRowReopenedForEditStaysAnInsert) {
  // A save that failed puts its new row back into edit state; posting again must still insert.
  auto q = OpenProducts();
  q->Append();
  q->FieldByName("ID").SetValue(6);
  q->FieldByName("NOME").SetValue("Soja");
  q->Post();
  q->Edit();
  // The old value is what the database holds, and this row has never been stored, so it is null
  // although the field already says "Soja".
  EXPECT_TRUE(q->FieldByName("NOME").OldValue().IsNull());
  q->FieldByName("PRECO").SetValue(4);
  q->Post();
  // If the second post turned the row into an update, it would look for an ID 6 that does not
  // exist and fail. It stays one insert, which carries the price typed later.
  EXPECT_EQ(q->CurrentUpdateStatus(), UpdateStatus::Inserted);
  EXPECT_EQ(q->ApplyUpdates(), 0);
  EXPECT_EQ(Scalar("SELECT PRECO FROM PRODUTO_TESTE WHERE ID = 6"), "4");
}

TEST_F(QueryTest, AnInjectedFaultLeavesTheDatabaseAsItWas) {
  const QString before = db.Dump();
  // n is the statement made to fail, so each round breaks the same save one step further on.
  for (int n = 1; n <= 4; ++n) {  // begin, insert, update, commit
    auto q = OpenProducts();
    q->Append();
    q->FieldByName("ID").SetValue(10);
    q->FieldByName("NOME").SetValue("Lentilha");
    q->Post();
    q->First();
    q->Edit();
    q->FieldByName("PRECO").SetValue(1);
    q->Post();
    // Reset and armed only after the query is open, so that its SELECT is not taken for one of the
    // four.
    conn->ResetStatementCount();
    conn->FailStatement(n);
    bool failed = false;
    try {
      conn->StartTransaction();
      // Row failures come back as a count while a failed begin or commit throws; raising them here
      // sends every case through the same rollback.
      if (q->ApplyUpdates() != 0) throw DatabaseError(q->RowErrors().join("\n"));
      conn->Commit();
    } catch (const DatabaseError&) {
      failed = true;
      // When the begin itself fails there is no transaction to roll back.
      if (conn->InTransaction()) conn->Rollback();
    }
    // Disarmed before anything else runs, so the fault cannot hit the dump or the next round's
    // query.
    conn->FailStatement(0);
    EXPECT_TRUE(failed) << "statement " << n;
    EXPECT_EQ(db.Dump(), before) << "statement " << n;
    // CommitUpdates was not reached, so the changes are still in the log and the save can be tried
    // again.
    EXPECT_TRUE(q->UpdatesPending());
  }
}

TEST_F(QueryTest, NonCachedPostWritesAtOnceAndCountsStatements) {
  auto q = OpenProducts(false);
  conn->ResetStatementCount();
  q->Edit();
  q->FieldByName("NOME").SetValue("Arroz parboilizado");
  // Editing and setting a field stay in memory; the Post sends the single UPDATE.
  EXPECT_EQ(conn->StatementCount(), 0);
  q->Post();
  EXPECT_EQ(conn->StatementCount(), 1);
  EXPECT_EQ(Scalar("SELECT NOME FROM PRODUTO_TESTE WHERE ID = 1"), "Arroz parboilizado");
  // A refused write keeps the row being edited.
  q->Edit();
  q->FieldByName("NOME").SetValue("Outro nome");
  // The count for the fault starts at this call: statements have run since the last reset, and it
  // is still the next one that fails. Without cached updates the error is thrown by Post itself.
  conn->FailStatement(1);
  EXPECT_THROW(q->Post(), DatabaseError);
  EXPECT_EQ(q->State(), DataSetState::Edit);
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "Outro nome");
}

TEST_F(QueryTest, ParametersBindByNameIgnoringCase) {
  Query q(conn.get());
  // One assignment to OBS fills both :Obs and :obs. With a null there, OBS = :Obs is true for no
  // row, so row 3, whose OBS is 'c', is let through by the IS NULL branch alone.
  q.SetSQL("SELECT NOME FROM PRODUTO_TESTE WHERE ID = :id AND (OBS = :Obs OR :obs IS NULL)");
  q.ParamByName("ID") = Value(3);
  q.ParamByName("OBS") = Value("");  // empty text binds as null
  q.Open();
  ASSERT_FALSE(q.IsEmpty());
  EXPECT_EQ(q.FieldAt(0).AsString(), "Café");
}

TEST_F(QueryTest, OnDemandFetchReadsRowsAsTheyAreNeeded) {
  conn->Execute("CREATE TABLE NUMEROS_TESTE (N NUMBER)");
  // One transaction around the thousand inserts spares a commit for each.
  conn->StartTransaction();
  ParamList p;
  for (int i = 1; i <= 1000; ++i) {
    p.Set("N", i);
    conn->Execute("INSERT INTO NUMEROS_TESTE (N) VALUES (:N)", p);
  }
  conn->Commit();
  Query q(conn.get());
  q.SetSQL("SELECT N FROM NUMEROS_TESTE ORDER BY N");
  q.SetFetchOnDemand(true);
  q.Open();
  EXPECT_LT(q.FetchedCount(), 1000);
  EXPECT_TRUE(q.CanFetchMore());
  EXPECT_TRUE(q.Locate("N", {Value(500)}));
  // The rows are the numbers 1 to 1000 in order, so the value found is also its position.
  EXPECT_EQ(q.RecNo(), 500);
  // The count is of the whole result, not of the rows read so far, and after it nothing is left to
  // fetch.
  EXPECT_EQ(q.RecordCount(), 1000);
  EXPECT_FALSE(q.CanFetchMore());
}

}  // namespace

namespace {

TEST_F(QueryTest, ARowWrittenInTheOpenTransactionIsNotWrittenAgainUntilARollback) {
  // The save applies the row in the after-post step and once more at its end: the second apply
  // must not insert the row twice, and after a rollback a retry must write it again.
  auto q = OpenProducts();
  q->Append();
  q->FieldByName("ID").SetValue(20);
  q->FieldByName("NOME").SetValue("Cevada");
  q->Post();
  conn->StartTransaction();
  // Reset after the begin, so that only the statements of the two applies are counted.
  conn->ResetStatementCount();
  ASSERT_EQ(q->ApplyUpdates(), 0);
  EXPECT_EQ(q->ApplyUpdates(), 0);
  // The first apply sends the INSERT; the second finds the row already written in this transaction
  // and sends nothing. A second INSERT would break the primary key.
  EXPECT_EQ(conn->StatementCount(), 1);
  conn->Rollback();
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO_TESTE WHERE ID = 20"), "0");

  conn->StartTransaction();
  // The rollback also undid the row's written mark. Without that this apply would send nothing,
  // return 0 and lose the row.
  ASSERT_EQ(q->ApplyUpdates(), 0) << q->RowErrors().join("; ").toStdString();
  // A change made after the row was written is written too.
  q->Edit();
  q->FieldByName("PRECO").SetValue(7);
  q->Post();
  // Row 20 is already in the table within this transaction, so the new price has to reach it
  // without a second INSERT. The check at the end expects one row with price 7, hence "1/7".
  ASSERT_EQ(q->ApplyUpdates(), 0) << q->RowErrors().join("; ").toStdString();
  conn->Commit();
  q->CommitUpdates();
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '/' || MAX(PRECO) FROM PRODUTO_TESTE WHERE ID = 20"), "1/7");
}

}  // namespace

namespace {

// A list that reads two columns of each row and the whole row only when it is needed.
class ListedRowsTest : public QueryTest {
 protected:
  // `where` goes into the list's statement as it is, so it must be a whole WHERE clause or empty.
  std::unique_ptr<Query> OpenListed(const QString& where = {}) {
    auto q = std::make_unique<Query>(conn.get());
    q->SetName("Q_Produto");
    q->SetSQL("SELECT ID, NOME FROM PRODUTO_TESTE " + where + " ORDER BY ID");
    // Given before Open, because the fields are made from this statement and not from the shorter
    // list. Its :ID is filled from the listed column named last.
    q->SetRowSQL(
        "SELECT ID, NOME, PRECO, OBS, UPPER(NOME) NOME_MAIUSCULO FROM PRODUTO_TESTE "
        "WHERE ID = :ID",
        "ID");
    q->SetCachedUpdates(true);
    q->SetUpdateTableName("PRODUTO_TESTE");
    q->Open();
    SetFlagKey(*q, "ID");
    // Computed by the row statement and absent from the table, so it must stay out of the writes.
    q->FieldByName("NOME_MAIUSCULO").SetFlags(0);
    return q;
  }
};

TEST_F(ListedRowsTest, ARowIsReadWholeOnlyWhenAnUnlistedColumnIsAskedFor) {
  auto q = OpenListed();
  // The fields are those of the whole row, typed by the first row, which is read whole at once.
  ASSERT_EQ(q->FieldCount(), 5);
  EXPECT_EQ(q->FieldByName("NOME_MAIUSCULO").DataType(), FieldType::Text);
  EXPECT_EQ(q->RowReads(), 1);
  EXPECT_EQ(q->FieldByName("PRECO").AsFloat(), 10.5);
  EXPECT_EQ(q->RowReads(), 1);

  // Listed columns of other rows cost nothing; the first other column asked for reads the row.
  EXPECT_EQ(q->RowValue(2, 1).AsString(), "Café");
  ASSERT_TRUE(q->Locate("ID", {Value(2)}));
  EXPECT_EQ(q->FieldByName("NOME").AsString(), "Feijão");
  EXPECT_EQ(q->RowReads(), 1);
  // This reads row 2 whole and takes the count from 1 to 2. OBS then comes from the same reading.
  EXPECT_EQ(q->FieldByName("NOME_MAIUSCULO").AsString(), "FEIJÃO");
  EXPECT_TRUE(q->FieldByName("OBS").IsNull());
  EXPECT_EQ(q->RowReads(), 2);

  // A Locate on an unlisted column reads the rows it looks at.
  ASSERT_TRUE(q->Locate("OBS", {Value("c")}));
  EXPECT_EQ(q->FieldByName("ID").AsInteger(), 3);
  EXPECT_EQ(q->RowReads(), 3);
}

TEST_F(ListedRowsTest, EditAndDeleteWorkOnTheWholeRow) {
  auto q = OpenListed();
  ASSERT_TRUE(q->Locate("ID", {Value(2)}));
  q->Edit();  // reads the row whole: the edit starts from its stored values
  EXPECT_EQ(q->FieldByName("PRECO").AsFloat(), 8);
  q->FieldByName("PRECO").SetValue(9.5);
  q->Post();
  ASSERT_TRUE(q->Locate("ID", {Value(3)}));
  q->Delete();
  EXPECT_EQ(q->ApplyUpdates(), 0);
  q->CommitUpdates();
  // NOME and OBS keep their stored values beside the new price; NVL shows the null OBS as '-'.
  EXPECT_EQ(Scalar("SELECT NOME || '/' || PRECO || '/' || NVL(OBS, '-') FROM PRODUTO_TESTE "
                   "WHERE ID = 2"),
            "Feijão/9.5/-");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PRODUTO_TESTE WHERE ID = 3"), "0");
}

TEST_F(ListedRowsTest, ARowGoneBeforeItIsReadWholeIsSaidAndTheListStaysUsable) {
  auto q = OpenListed();
  conn->Execute("DELETE FROM PRODUTO_TESTE WHERE ID = 2");
  // The list was read before the delete, so the row is still found by its listed ID. Its absence
  // comes out only when the edit asks for the rest of it.
  ASSERT_TRUE(q->Locate("ID", {Value(2)}));
  try {
    q->Edit();
    FAIL() << "the edit of a row that is gone went on";
  } catch (const DatabaseError& e) {
    EXPECT_TRUE(e.Message().contains("não foi encontrado")) << e.Message().toStdString();
  }
  // The failed read comes before the change of state, so no half-open edit is left to block the
  // move to row 3.
  EXPECT_EQ(q->State(), DataSetState::Browse);
  ASSERT_TRUE(q->Locate("ID", {Value(3)}));
  EXPECT_EQ(q->FieldByName("PRECO").AsFloat(), 15.25);
}

TEST_F(ListedRowsTest, AnEmptyListStillHasEveryFieldAndTakesNewRows) {
  auto q = OpenListed("WHERE ID > 100");
  EXPECT_TRUE(q->IsEmpty());
  // There is no first row to read here, yet the fields still come from the row statement and not
  // from the two listed columns.
  ASSERT_EQ(q->FieldCount(), 5);
  q->Append();
  q->FieldByName("ID").SetValue(7);
  q->FieldByName("NOME").SetValue("Milho");
  // PRECO is not a listed column, but a new row has nothing stored to read, so it takes the value
  // directly.
  q->FieldByName("PRECO").SetValue(3);
  q->Post();
  EXPECT_EQ(q->ApplyUpdates(), 0);
  EXPECT_EQ(Scalar("SELECT NOME || '/' || PRECO FROM PRODUTO_TESTE WHERE ID = 7"), "Milho/3");
}

}  // namespace
