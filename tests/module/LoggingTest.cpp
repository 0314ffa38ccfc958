// The statement log (erp.sql) says what was sent and never a value: parameters by name only, a
// password pasted into a statement masked. Off unless QT_LOGGING_RULES switches it on.

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QStringList>

#include "globals/Global_Library.h"
#include "platform/db/Logging.h"
#include "tests/support/TempDatabase.h"

namespace {

constexpr char kRolePassword[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012";

QStringList* captured = nullptr;

void Capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (captured != nullptr && context.category != nullptr) {
    captured->append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
  }
}

// Installs the rules and a handler that keeps every message; both are undone at the end.
class LogCapture {
 public:
  explicit LogCapture(const QString& rules) {
    captured = &lines;
    previous_ = qInstallMessageHandler(Capture);
    QLoggingCategory::setFilterRules(rules);
  }
  ~LogCapture() {
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous_);
    captured = nullptr;
  }
  QString All() const { return lines.join(u'\n'); }
  QStringList lines;

 private:
  QtMessageHandler previous_;
};

TEST(StatementLog, ALineNamesTheParametersAndMasksAPastedPassword) {
  struct Case {
    const char* sql;
    std::vector<const char*> params;
    const char* line;
  };
  const Case cases[] = {
      {"SELECT *\n  FROM VORTA_VEN.PARAMETROS\n WHERE CODIGO_EMPRESA = :empresa",
       {"empresa"},
       "SELECT * FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa [parâmetros: :empresa]"},
      {"UPDATE X SET A = :a, B = :b",
       {"a", "b"},
       "UPDATE X SET A = :a, B = :b [parâmetros: :a, :b]"},
      {"SET ROLE VORTA_USER IDENTIFIED BY ABCDEFGHIJKLMNOPQRSTUVWXYZ012",
       {},
       "SET ROLE VORTA_USER IDENTIFIED BY ********"},
      {"alter user ana identified by \"com espaço\" account unlock",
       {},
       "alter user ana identified by ******** account unlock"},
      {"ALTER USER ANA IDENTIFIED BY 'x'", {}, "ALTER USER ANA IDENTIFIED BY ********"},
  };
  for (const Case& c : cases) {
    erp::db::ParamList params;
    for (const char* name : c.params)
      params.Set(QString::fromLatin1(name), QStringLiteral("valor"));
    EXPECT_EQ(erp::db::StatementLogLine(QString::fromUtf8(c.sql), params).toStdString(), c.line);
  }
}

// The module's own connection, on a real file: with the log on, each statement it sends appears
// (the role's too, masked); no password and no bound value does. With the log off, nothing.
TEST(StatementLog, TheModulesConnectionLogsWhatItSendsAndNoSecret) {
  erp::test::TempDatabase db;
  qputenv("ERP_VENDAS_ROLE_PASSWORD", kRolePassword);
  const auto run = [&] {
    TGlobal_Library library;
    erp::module::ConfigureConnection(library.DBXConnection,
                                     QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\n")
                                         .arg(db.Path(), db.User(), db.Password()));
    library.DBXConnection.Open();
    erp::db::ParamList params;
    params.Set(QStringLiteral("texto"), QStringLiteral("valor-que-nao-aparece"));
    params.Set(QStringLiteral("empresa"), 1);
    library.DBXConnection.Execute(
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :texto "
                       "WHERE CODIGO_EMPRESA = :empresa"),
        params);
  };
  {
    LogCapture log(QStringLiteral("erp.sql.debug=true"));
    run();
    const QString all = log.All();
    EXPECT_TRUE(all.contains(u"erp.sql: SET ROLE VORTA_USER IDENTIFIED BY ********"))
        << all.toStdString();
    EXPECT_TRUE(
        all.contains(u"erp.sql: UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :texto WHERE "
                     u"CODIGO_EMPRESA = :empresa [parâmetros: :texto, :empresa]"))
        << all.toStdString();
    for (const QString& secret : {QString::fromLatin1(kRolePassword), db.Password(),
                                  QStringLiteral("valor-que-nao-aparece")}) {
      EXPECT_FALSE(all.contains(secret)) << secret.toStdString();
    }
  }
  {
    LogCapture log(QStringLiteral("erp.sql.debug=false"));
    run();
    EXPECT_FALSE(log.All().contains(u"erp.sql")) << log.All().toStdString();
  }
}

}  // namespace
