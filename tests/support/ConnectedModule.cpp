/*
 * Connects a TGlobal_Library to a throwaway database, either the embedded file or a PostgreSQL one
 * chosen by environment variables, and publishes it through Global_Library for code that reaches
 * the database that way. Exec and Scalar run their SQL on the same connection.
 */
#include "tests/support/ConnectedModule.h"

namespace erp::test {

ConnectedModule::ConnectedModule(int company,
                                 const std::function<void(erp::db::Connection&)>& beforeOpen) {
  qputenv("ERP_VENDAS_ROLE_PASSWORD", kTestRolePassword);
  library_ = std::make_unique<TGlobal_Library>();
  erp::db::Connection& c = library_->DBXConnection;
  if (qgetenv("ERP_TEST_MODULE_ON_POSTGRES") == "1" &&
      !erp::testing::PostgresTestServer::Address().isEmpty()) {
    // The embedded user's name is passed as the shared login, so tests that name their user hold
    // on both servers, and the role outlives this object.
    postgres = std::make_unique<erp::testing::PostgresTestServer>(true, database.User());
    c.SetDriverName(QStringLiteral("QPSQL"));
    c.SetHostName(postgres->Server().host);
    c.SetPort(postgres->Server().port);
    c.SetDatabaseName(postgres->Server().database);
    c.SetUserName(postgres->User());
    c.SetPassword(postgres->Password());
  } else {
    c.SetDatabaseName(database.Path());
    c.SetUserName(database.User());
    c.SetPassword(database.Password());
  }
  c.SetParam(QStringLiteral("DEFAULT COMPANY"), QString::number(company));
  if (beforeOpen) beforeOpen(c);
  c.Open();
  // Published only after Open returns: if Open throws, the destructor never runs and could not
  // clear the pointer.
  Global_Library = library_.get();
}

ConnectedModule::~ConnectedModule() {
  // Cleared only while it still points here, so a module connected later keeps its own.
  if (Global_Library == library_.get()) Global_Library = nullptr;
  // The connection is closed before the server's database is dropped.
  library_.reset();
}

void ConnectedModule::Exec(const QString& sql, const erp::db::ParamList& params) {
  Db().Execute(sql, params);
}

erp::db::Value ConnectedModule::Scalar(const QString& sql, const erp::db::ParamList& params) {
  auto cursor = Db().OpenCursor(sql, params);
  std::vector<erp::db::Value> row;
  return cursor->Next(row) ? row[0] : erp::db::Value();
}

}  // namespace erp::test
