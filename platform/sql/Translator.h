#pragma once
// Oracle SQL, as the module's statements are written, rewritten once for the database the
// connection reaches: the embedded SQLite file or a PostgreSQL server. One translator, two
// targets: the rules that differ between them are the few places where a target is asked.
// Statements for an Oracle driver are never passed through here.

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace erp::sql {

// A construct the translator refuses (for example "(+)" or "CONNECT BY"); the message names it.
class TranslationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The database a translation is made for.
enum class Dialect { Sqlite, Postgres };

// One call of a stored procedure inside an anonymous block, or one plain statement inside it.
// For PostgreSQL a procedure call is a statement too: `SELECT schema.routine(arguments)`, since
// the ERP's procedures are functions there.
struct BlockStep {
  enum class Kind { Procedure, Statement };
  Kind kind = Kind::Statement;
  QString procedure;      // upper-case qualified name, e.g. "VORTA.PKG_VORTA.SET_EMPRESA"
  QStringList arguments;  // each argument already translated to an SQLite expression
  QString sql;            // Kind::Statement: translated text
};

struct Translation {
  enum class Kind {
    Statement,  // `sql` is SQLite text with named parameters ":NAME" (upper case)
    Block,      // BEGIN ... END; run `steps` in order through the block runner
    NoOp,       // accepted and ignored (SET ROLE ... IDENTIFIED BY ...)
  };
  Kind kind = Kind::Statement;
  QString sql;
  std::vector<BlockStep> steps;
};

// Translates one Oracle statement; the result is cached by the exact text (thread-safe).
// Throws TranslationError naming the construct it cannot translate.
std::shared_ptr<const Translation> TranslateFor(Dialect dialect, const QString& oracleSql);
inline std::shared_ptr<const Translation> TranslateForSqlite(const QString& oracleSql) {
  return TranslateFor(Dialect::Sqlite, oracleSql);
}
inline std::shared_ptr<const Translation> TranslatePostgres(const QString& oracleSql) {
  return TranslateFor(Dialect::Postgres, oracleSql);
}

// Empties the cache of translations (benchmarks measure a first translation with it).
void ClearTranslationCache();

// The name a table of the ERP's schemas has on the embedded database: "SCHEMA.TABLE" is one flat
// name there (VORTA_VEN__PARAMETROS), upper case; a name without schema only changes case.
QString EmbeddedTableName(const QString& oracleName);

// The name an ERP routine has on PostgreSQL: the schema stays, the package and the routine become
// one name ("VORTA.PKG_VORTA.GET_EMPRESA" -> "VORTA.PKG_VORTA__GET_EMPRESA"), upper case, unquoted
// (so the server folds it as it folded the names of the schema it created).
QString PostgresRoutineName(QStringView oracleName);

}  // namespace erp::sql
