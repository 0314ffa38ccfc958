#pragma once
// The module as the screens find it: Global_Library connected, as DBSyncXE leaves it, to a fresh
// copy of the demo database. Global_Library is cleared again when the object goes.

#include <functional>
#include <memory>

#include "globals/Global_Library.h"
#include "tests/support/PostgresTestServer.h"
#include "tests/support/TempDatabase.h"

namespace erp::test {

// A role password of the right form; the embedded database accepts any.
inline constexpr char kTestRolePassword[] = "R0LEPASSWORD0FTHETEST0SUITE12";

class ConnectedModule {
 public:
  // `beforeOpen` runs on the connection before it is opened (a test that watches every statement
  // installs its watch there, so that the connection's own preparation is seen too).
  explicit ConnectedModule(int company = 1,
                           const std::function<void(erp::db::Connection&)>& beforeOpen = {});
  ~ConnectedModule();
  ConnectedModule(const ConnectedModule&) = delete;
  ConnectedModule& operator=(const ConnectedModule&) = delete;

  erp::db::Connection& Db() { return library_->DBXConnection; }
  void Exec(const QString& sql, const erp::db::ParamList& params = {});
  // The first column of the first row, null when there is none.
  erp::db::Value Scalar(const QString& sql, const erp::db::ParamList& params = {});

  TempDatabase database;
  // With ERP_TEST_MODULE_ON_POSTGRES=1 and a server in ERP_TEST_POSTGRES, the module is connected
  // to a fresh database on that server instead of the file (tests that read the file itself do
  // not hold then).
  std::unique_ptr<erp::testing::PostgresTestServer> postgres;

 private:
  std::unique_ptr<TGlobal_Library> library_;
};

}  // namespace erp::test
