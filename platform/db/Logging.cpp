#include "platform/db/Logging.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/db/Connection.h"

namespace erp::db {

Q_LOGGING_CATEGORY(sqlLog, "erp.sql", QtWarningMsg)

const QLoggingCategory& SqlLog() {
  return sqlLog();
}

QString StatementLogLine(const QString& sql, const ParamList& params) {
  QString line = sql.simplified();
  // A password that a statement must carry in its text (SET ROLE ... IDENTIFIED BY, ALTER USER ...
  // IDENTIFIED BY) is the one value that is not bound.
  static const QRegularExpression identified(
      QStringLiteral("(\\bIDENTIFIED\\s+BY\\s+)(\"[^\"]*\"?|'[^']*'?|\\S+)"),
      QRegularExpression::CaseInsensitiveOption);
  line.replace(identified, QStringLiteral("\\1********"));
  if (!params.IsEmpty()) {
    QStringList names;
    for (std::size_t i = 0; i < params.Count(); ++i) names << QLatin1Char(':') + params.At(i).name;
    line += QStringLiteral(" [parâmetros: %1]").arg(names.join(QStringLiteral(", ")));
  }
  return line;
}

void LogStatement(const QString& sql, const ParamList& params) {
  if (!sqlLog().isDebugEnabled()) return;
  qCDebug(sqlLog).noquote() << StatementLogLine(sql, params);
}

}  // namespace erp::db
