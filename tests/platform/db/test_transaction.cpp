// Work that is all or nothing whoever calls it: alone it owns its transaction; inside a caller's
// it joins it, and only the caller ends it.

#include <gtest/gtest.h>

#include "platform/db/Transaction.h"
#include "tests/support/TempDatabase.h"

using namespace erp::db;

namespace {

class TransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.Connect();
    conn->Execute("CREATE TABLE T_TESTE (ID NUMBER(10) PRIMARY KEY)");
  }
  int Rows() {
    auto c = conn->OpenCursor("SELECT COUNT(*) FROM T_TESTE");
    std::vector<Value> row;
    c->Next(row);
    return static_cast<int>(row[0].AsInteger());
  }
  void Insert(int id) { conn->Execute(QStringLiteral("INSERT INTO T_TESTE VALUES (%1)").arg(id)); }

  erp::test::TempDatabase db;
  std::unique_ptr<Connection> conn;
};

TEST_F(TransactionTest, AloneItOwnsItsTransactionAndLeavesNothingWhenNotCommitted) {
  {
    ScopedTransaction t(*conn);
    EXPECT_TRUE(t.Owns());
    Insert(1);
    t.Commit();
  }
  EXPECT_FALSE(conn->InTransaction());
  EXPECT_EQ(Rows(), 1);
  try {
    ScopedTransaction t(*conn);
    Insert(2);
    throw std::runtime_error("refused");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(conn->InTransaction());
  EXPECT_EQ(Rows(), 1);
}

TEST_F(TransactionTest, InsideACallersTransactionOnlyTheCallerEndsIt) {
  conn->StartTransaction();
  Insert(1);
  {
    ScopedTransaction t(*conn);
    EXPECT_FALSE(t.Owns());
    Insert(2);
    t.Commit();  // not the caller's commit
  }
  EXPECT_TRUE(conn->InTransaction());
  {
    ScopedTransaction t(*conn);
    Insert(3);
    t.Rollback();  // nor its rollback: the failure reaches the caller
  }
  ASSERT_TRUE(conn->InTransaction());
  EXPECT_EQ(Rows(), 3);
  conn->Rollback();  // the caller fails later: the joined work goes with it
  EXPECT_EQ(Rows(), 0);
}

}  // namespace
