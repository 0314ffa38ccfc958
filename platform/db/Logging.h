#pragma once
// The statement log: category "erp.sql", off unless QT_LOGGING_RULES switches it on
// ("erp.sql.debug=true"). Each statement is logged as the program sends it, with the names of its
// parameters only: values (passwords, the rows being saved) never reach the log, and a secret
// pasted into a statement's text (the role password of SET ROLE) is masked.

#include <QLoggingCategory>
#include <QString>

namespace erp::db {

class ParamList;

const QLoggingCategory& SqlLog();

// The line logged for a statement: its text on one line, secrets masked, then the parameter names.
QString StatementLogLine(const QString& sql, const ParamList& params);

// Logs the statement under "erp.sql" when the category is on; the connection calls it for every
// statement it sends (with the log off it costs a test of the category).
void LogStatement(const QString& sql, const ParamList& params);

}  // namespace erp::db
