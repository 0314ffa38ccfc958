// Oracle's semantics on a real SQLite file: the statements go through the translator and run with
// the registered functions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <utility>
#include <vector>

#include "platform/sql/OracleFunctions.h"
#include "platform/sql/Translator.h"

namespace {

// Runs Oracle expressions and statements against SQLite and compares the values with Oracle's
// answers, read back as text. The fixture opens a fresh database for each test, registers the
// Oracle functions on that connection and creates the tables under the names the translator gives
// them. Run translates, prepares, binds, steps and flattens the rows into one list; One narrows
// that to a single value. A NULL comes back as a marker of its own, so it is told apart from an
// empty string.
constexpr const char* kNull = "<null>";

class OracleDb : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const QByteArray path = dir_.filePath("erp.db").toUtf8();
    ASSERT_EQ(sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr),
              SQLITE_OK);
    // SQLite keeps functions per connection, so they are registered on this handle before a test
    // prepares a statement that calls them.
    erp::sql::RegisterOracleFunctions(db_);
    // Exec bypasses the translator, so the tables are created under their translated names:
    // vorta_fin.cliente in a query becomes VORTA_FIN__CLIENTE. DUAL needs exactly one row, or
    // SELECT ... FROM DUAL would give no value or several.
    Exec(
        "CREATE TABLE DUAL (DUMMY VARCHAR2(1)); INSERT INTO DUAL VALUES ('X');"
        "CREATE TABLE VORTA_VEN__TABELA_PRECO (CODIGO_EMPRESA NUMBER(4), NUMERO_TABELA NUMBER(6),"
        " DESCRICAO VARCHAR2(60));"
        "CREATE TABLE VORTA_FIN__CLIENTE (CODIGO_CLIENTE NUMBER(9), RAZAO_SOCIAL VARCHAR2(60));");
  }
  void TearDown() override { sqlite3_close(db_); }

  void Exec(const char* sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &error), SQLITE_OK) << error;
  }

  // Translates the Oracle text and runs it; returns every value of every row as text.
  std::vector<QString> Run(const QString& oracle,
                           const std::vector<std::pair<const char*, QVariant>>& params = {}) {
    const auto t = erp::sql::TranslateForSqlite(oracle);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = t->sql.toUtf8();
    // A failed prepare leaves the statement null, so there is nothing to finalize; the test is
    // marked failed and the caller gets an empty list.
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql.constData();
      return {};
    }
    for (const auto& [name, value] : params) {
      // SQLite matches the name with its colon and by exact case, so callers pass :CODIGO, the
      // upper-case form the translator makes of :codigo. Index 0 means no such parameter. A name
      // used twice in the statement has one index and is bound once.
      const int index = sqlite3_bind_parameter_index(stmt, name);
      EXPECT_GT(index, 0) << name;
      if (value.isNull()) {
        sqlite3_bind_null(stmt, index);
      } else if (value.typeId() == QMetaType::Int) {
        sqlite3_bind_int(stmt, index, value.toInt());
      } else {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
      }
    }
    std::vector<QString> values;
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
          values.push_back(kNull);
        } else {
          values.push_back(
              QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                sqlite3_column_bytes(stmt, c)));
        }
      }
    }
    // An error while stepping discards the rows read so far and leaves one marker, which One
    // passes through. The message is taken before the finalize below, while it still belongs to
    // this failure.
    if (rc != SQLITE_DONE) {
      lastError_ = sqlite3_errmsg(db_);
      values = {QStringLiteral("<error>")};
    }
    sqlite3_finalize(stmt);
    return values;
  }

  // Gives the value of a one-row, one-column query. Another shape comes back as a count, such as
  // <2 values>, so the comparison fails and shows what happened.
  QString One(const QString& oracle) {
    const auto values = Run(oracle);
    return values.size() == 1 ? values[0] : QStringLiteral("<%1 values>").arg(values.size());
  }

  QTemporaryDir dir_;
  sqlite3* db_ = nullptr;
  QString lastError_;
};

struct Expression {
  const char* oracle;
  const char* expected;
};

TEST_F(OracleDb, ExpressionsGiveOraclesResults) {
  const Expression cases[] = {
      // Unicode case mapping
      {"UPPER('ção')", "ÇÃO"},
      {"LOWER('AÇÃO É')", "ação é"},
      {"UPPER(NULL)", kNull},
      // || skips NULL and '', prints numbers as Oracle does; an empty result is NULL
      {"'a' || NULL || 'b'", "ab"},
      {"NULL || ''", kNull},
      {"5 || ' - ' || NULL", "5 - "},
      {"1.5 || '|' || 2.0 || '|' || 0.25", "1.5|2|.25"},
      // '' is NULL for NVL and NVL2
      {"NVL('', 'x')", "x"},
      {"NVL(NULL, 0)", "0"},
      {"NVL('a', 'x')", "a"},
      {"NVL2('', 1, 0)", "0"},
      {"NVL2('a', 1, 0)", "1"},
      // DECODE: NULL matches NULL, numbers match their text, default and no default
      {"DECODE(NULL, NULL, 'nulo', 'outro')", "nulo"},
      {"DECODE('', NULL, 'nulo', 'outro')", "nulo"},
      {"DECODE(1, NULL, 'nulo', 'outro')", "outro"},
      {"DECODE(2, 1, 'um', 2, 'dois')", "dois"},
      {"DECODE(3, 1, 'um', 2, 'dois')", kNull},
      {"DECODE('1', 1, 'um', 'outro')", "um"},
      {"DECODE(1, 1, 7, 'x')", "7"},
      // TO_CHAR: the sign position, overflow, fixed width, dates
      {"TO_CHAR(5, '09')", " 05"},
      {"TO_CHAR(-5, '09')", "-05"},
      {"TO_CHAR(123, '09')", "###"},
      {"TO_CHAR(5, 'FM00000000')", "00000005"},
      {"TO_CHAR(1234.5, '9999.99')", " 1234.50"},
      {"TO_CHAR('2024-03-05 06:07:08', 'HH24:MI')", "06:07"},
      {"TO_CHAR('2024-03-05 06:07:08', 'DD/MM/YYYY')", "05/03/2024"},
      {"TO_CHAR('2024-03-05 16:07:08', 'DD/MM/YYYY HH24:MI:SS')", "05/03/2024 16:07:08"},
      {"TO_CHAR(12.0)", "12"},
      {"TO_CHAR(0.25)", ".25"},
      {"TO_CHAR(NULL, '09')", kNull},
      // TO_NUMBER and TRUNC
      {"TO_NUMBER(' 42 ') + 1", "43"},
      {"TO_NUMBER('1.5')", "1.5"},
      {"TO_NUMBER('')", kNull},
      {"TRUNC('2024-03-05 06:07:08')", "2024-03-05 00:00:00"},
      {"TRUNC('2024-03-05 06:07:08', 'MM')", "2024-03-01 00:00:00"},
      {"TRUNC(2.7)", "2"},
      {"TRUNC(-2.7)", "-2"},
      {"TRUNC(2.789, 2)", "2.78"},
      // LIKE tells case apart; the dialog's upper-case search for "ção" does not find "ÇÃO"
      {"CASE WHEN 'ABC' LIKE 'abc' THEN 1 ELSE 0 END", "0"},
      {"CASE WHEN 'ABC' LIKE 'AB%' THEN 1 ELSE 0 END", "1"},
      {"CASE WHEN UPPER('ção') LIKE '%ção%' THEN 1 ELSE 0 END", "0"},
      {"CASE WHEN UPPER('ção') LIKE '%ÇÃO%' THEN 1 ELSE 0 END", "1"},
  };
  for (const Expression& row : cases) {
    SCOPED_TRACE(row.oracle);
    EXPECT_EQ(One(QStringLiteral("SELECT %1 FROM DUAL").arg(QString::fromUtf8(row.oracle))),
              QString::fromUtf8(row.expected))
        << lastError_.toStdString();
  }
}

// A chain longer than one call may take (SQLite takes 127 arguments, PostgreSQL 100) still
// concatenates every operand in order, nulls skipped, all-null still null.
TEST_F(OracleDb, LongConcatenationChainsKeepEveryOperand) {
  // The lengths step across the 100-argument limit and pass the 127 one. 10001 is one more than
  // 100 * 100, so calls of 100 arguments nested two deep cannot hold it.
  for (int n : {99, 100, 101, 150, 10001}) {
    SCOPED_TRACE(n);
    QStringList operands;
    QString expected;
    for (int k = 0; k < n; ++k) {
      // Operands 3, 10, 17 and so on are NULL and add nothing, so the expected text starts
      // 0124567891: after 2 come the digits of k = 4 to 9, then 1 from k = 11.
      if (k % 7 == 3) {
        operands << QStringLiteral("NULL");
      } else {
        operands << QStringLiteral("'%1'").arg(k % 10);
        expected += QString::number(k % 10);
      }
    }
    EXPECT_EQ(One(QStringLiteral("SELECT ") + operands.join(QStringLiteral(" || ")) +
                  QStringLiteral(" FROM DUAL")),
              expected)
        << lastError_.toStdString();
  }
  QStringList nulls;
  for (int k = 0; k < 150; ++k) nulls << QStringLiteral("NULL");
  EXPECT_EQ(One(QStringLiteral("SELECT ") + nulls.join(QStringLiteral(" || ")) +
                QStringLiteral(" FROM DUAL")),
            kNull);
}

TEST_F(OracleDb, InvalidNumbersAreErrors) {
  for (const char* expr : {"TO_NUMBER('abc')", "TO_CHAR('abc', '09')"}) {
    SCOPED_TRACE(expr);
    EXPECT_EQ(One(QStringLiteral("SELECT %1 FROM DUAL").arg(expr)), "<error>");
    EXPECT_TRUE(lastError_.contains("invalid number")) << lastError_.toStdString();
  }
}

TEST_F(OracleDb, SysdateIsLocalTime) {
  const QString now = One("SELECT SYSDATE FROM DUAL");
  // The shape is asserted first because secsTo gives 0 when either date is invalid, so unreadable
  // text would otherwise pass the check below.
  ASSERT_TRUE(
      QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(now).hasMatch())
      << now.toStdString();
  const QDateTime read = QDateTime::fromString(now, "yyyy-MM-dd HH:mm:ss");
  EXPECT_LE(std::abs(read.secsTo(QDateTime::currentDateTime())), 5);
}

// SQLite by itself sorts NULL as the smallest value, first when ascending. Oracle's order comes
// from the NULLS LAST or NULLS FIRST the translator adds to the keys.
TEST_F(OracleDb, NullsSortLastAscendingAndFirstDescending) {
  Exec("INSERT INTO VORTA_FIN__CLIENTE VALUES (1, 'b'), (2, NULL), (3, 'a')");
  EXPECT_EQ(Run("select razao_social from vorta_fin.cliente order by razao_social"),
            (std::vector<QString>{"a", "b", kNull}));
  EXPECT_EQ(Run("select razao_social from vorta_fin.cliente order by razao_social desc"),
            (std::vector<QString>{kNull, "b", "a"}));
  EXPECT_EQ(Run("select codigo_cliente from (select codigo_cliente, razao_social from "
                "vorta_fin.cliente order by razao_social) order by 1"),
            (std::vector<QString>{"1", "2", "3"}));
}

TEST_F(OracleDb, DuplicatePriceTablesQueryRunsWithOracleResults) {
  // Two companies share table 5, whose description is null: Oracle's text is "5 - ".
  Exec("INSERT INTO VORTA_VEN__TABELA_PRECO VALUES (1, 5, NULL), (2, 5, NULL), (1, 6, 'x')");
  // DECODE picks the company filter: with :descentralizada 0 it returns the row's own company and
  // every row passes; with 1 it returns :codigo_empresa. The window count sees only the rows that
  // passed.
  const QString sql =
      "SELECT * FROM (SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) tabela, "
      "COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas FROM "
      "vorta_ven.tabela_preco tb WHERE tb.codigo_empresa = "
      "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)) WHERE qtd_tabelas > 1 "
      "ORDER BY codigo_empresa";
  // Table 5 counts 2 over both companies and stays; table 6 counts 1 and is dropped.
  EXPECT_EQ(Run(sql, {{":DESCENTRALIZADA", 0}, {":CODIGO_EMPRESA", 1}}),
            (std::vector<QString>{"1", "5 - ", "2", "2", "5 - ", "2"}));
  // Only company 1 is left, each of its tables counts 1, and no row exceeds 1.
  EXPECT_EQ(Run(sql, {{":DESCENTRALIZADA", 1}, {":CODIGO_EMPRESA", 1}}), (std::vector<QString>{}));
}

// SQLite's DELETE takes an alias only after AS, which the translator has to insert.
TEST_F(OracleDb, DeleteWithAliasRuns) {
  Exec("INSERT INTO VORTA_FIN__CLIENTE VALUES (1, 'a'), (2, 'b')");
  Run("Delete from vorta_fin.cliente p where p.codigo_cliente = :codigo", {{":CODIGO", 1}});
  EXPECT_EQ(Run("select codigo_cliente from vorta_fin.cliente"), (std::vector<QString>{"2"}));
}

// Prepared directly, without the translator. SQLite's usual leniency would take the unknown quoted
// name as the string 'NAO_EXISTE' and succeed, so a misspelt column would go unnoticed.
TEST_F(OracleDb, DoubleQuotedNamesAreNeverStrings) {
  sqlite3_stmt* stmt = nullptr;
  EXPECT_NE(sqlite3_prepare_v2(db_, "SELECT \"NAO_EXISTE\" FROM DUAL", -1, &stmt, nullptr),
            SQLITE_OK);
  EXPECT_TRUE(QString(sqlite3_errmsg(db_)).contains("no such column"));
  sqlite3_finalize(stmt);
}

}  // namespace
