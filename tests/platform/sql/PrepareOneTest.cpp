// The embedded database prepares exactly the statement it was given: a NUL byte or a second
// statement is refused, blanks and comments after the statement are not.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/sql/EmbeddedStatement.h"

namespace {

TEST(PrepareOne, RefusesWhatSqliteWouldSilentlyDrop) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  struct Case {
    QByteArray sql;
    bool accepted;
  };
  const Case cases[] = {
      {"SELECT 1", true},
      {"SELECT 1;", true},
      {"SELECT 1; -- the end\n", true},
      {"SELECT 1 /* note */ ;\n\t ", true},
      {QByteArray("SELECT 1\0 , 2", 13), false},
      {"SELECT 1; SELECT 2", false},
      {"SELECT 1; /* unclosed", false},
      {"SELECT 1; x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql.toStdString());
    sqlite3_stmt* stmt = nullptr;
    const std::string error = erp::sql::PrepareOne(db, c.sql, &stmt);
    EXPECT_EQ(error.empty(), c.accepted) << error;
    EXPECT_EQ(stmt != nullptr, c.accepted);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
}

}  // namespace
