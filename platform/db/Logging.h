#pragma once
// The statement log: category "erp.sql", off unless QT_LOGGING_RULES switches it on
// ("erp.sql.debug=true"). Each statement is logged as the program sends it, with the names of its
// parameters only: values (passwords, the rows being saved) never reach the log, and a secret
// pasted into a statement's text (the role password of SET ROLE) is masked.

#include <QLoggingCategory>
#include <QString>

namespace erp::db {

class Connection;
class ParamList;

const QLoggingCategory& SqlLog();

// The line logged for a statement: its text on one line, secrets masked, then the parameter names.
QString StatementLogLine(const QString& sql, const ParamList& params);

// Logs the statement under "erp.sql" when the category is on.
void LogStatement(const QString& sql, const ParamList& params);

// Points the connection's statement hook at LogStatement when the category is on (checked now:
// with the log off the connection keeps an empty hook and pays nothing).
void LogStatementsOf(Connection& connection);

}  // namespace erp::db
