#pragma once
// Oracle SQL, as the module's statements are written, rewritten once for the embedded SQLite
// database. Statements for an Oracle driver are never passed through here.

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

// One call of a stored procedure inside an anonymous block, or one plain statement inside it.
struct BlockStep {
  enum class Kind { Procedure, Statement };
  Kind kind = Kind::Statement;
  QString procedure;      // upper-case qualified name, e.g. "VORTA.PKG_VORTA.SET_EMPRESA"
  QStringList arguments;  // each argument already translated to an SQLite expression
  QString sql;            // Kind::Statement: translated SQLite text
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
std::shared_ptr<const Translation> TranslateForSqlite(const QString& oracleSql);

// Empties the cache of translations (benchmarks measure a first translation with it).
void ClearTranslationCache();

// The name a table of the ERP's schemas has on the embedded database: "SCHEMA.TABLE" is one flat
// name there (VORTA_VEN__PARAMETROS), upper case; a name without schema only changes case.
QString EmbeddedTableName(const QString& oracleName);

}  // namespace erp::sql
