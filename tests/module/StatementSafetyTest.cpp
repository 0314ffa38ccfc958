// Only what was sent runs: a statement with a NUL byte or with text after its end is refused as a
// whole on the connection the screens use, and nothing of it reaches the database.

#include <gtest/gtest.h>

#include "platform/db/Errors.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Value;

TEST(StatementSafety, TextAfterTheStatementOrANulByteIsRefusedWhole) {
  erp::test::ConnectedModule module;
  const auto rows = [&] {
    return module.Scalar(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS")).AsInteger();
  };
  const qint64 before = rows();
  ASSERT_GT(before, 0);

  struct Case {
    QString sql;
    const char* refusal;  // part of the message; null when the statement runs
  };
  const QString del = QStringLiteral("DELETE FROM VORTA_VEN.PARAMETROS");
  const Case cases[] = {
      {del + QChar(0) + QStringLiteral(" WHERE CODIGO_EMPRESA = 99"), "caractere nulo"},
      {del + QStringLiteral(" WHERE CODIGO_EMPRESA = 99; ") + del, "several statements"},
      {del + QStringLiteral(" WHERE CODIGO_EMPRESA = 99 /* unclosed"), "comment"},
      {QStringLiteral("BEGIN ") + del + QStringLiteral(" WHERE CODIGO_EMPRESA = 99; END; ") + del,
       "after the END"},
      // Blanks and comments after the statement are not more statements.
      {del + QStringLiteral(" WHERE CODIGO_EMPRESA = 99  -- nothing after\n"), nullptr},
      {del + QStringLiteral(" WHERE CODIGO_EMPRESA = 99 /* a note */ \n\t"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString(c.sql).replace(QChar(0), QStringLiteral("\\0")).toStdString());
    if (c.refusal) {
      try {
        module.Db().Execute(c.sql);
        ADD_FAILURE() << "ran";
      } catch (const erp::db::DatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.refusal))) << e.what();
      }
    } else {
      EXPECT_NO_THROW(module.Db().Execute(c.sql));
    }
    EXPECT_EQ(rows(), before);
  }
  // A query with a second statement behind it is refused the same way.
  EXPECT_THROW(module.Db().OpenCursor(QStringLiteral("SELECT 1 FROM DUAL; ") + del),
               erp::db::DatabaseError);
  EXPECT_EQ(rows(), before);
}

// A block reports the rows its statements changed, not the rows the change log's triggers wrote
// for them.
TEST(StatementSafety, ABlockCountsItsStatementsOwnRows) {
  erp::test::ConnectedModule module;
  const int changed = module.Db().Execute(QStringLiteral(
      "BEGIN UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = 9 WHERE CODIGO_EMPRESA = 1; "
      "END;"));
  EXPECT_EQ(changed, 1);
  EXPECT_GT(module.Scalar(QStringLiteral("SELECT COUNT(*) FROM VORTA.PARAMETRO_LOG")).AsInteger(),
            0)
      << "the change log wrote its own rows";
}

}  // namespace
