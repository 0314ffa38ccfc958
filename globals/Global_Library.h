#pragma once
// The module's global data module: owns the one database connection and prepares every new
// connection for the ERP (application role, language parameters, current company).

#include <QString>

#include "platform/db/Connection.h"

class TGlobal_Library {
 public:
  TGlobal_Library();
  ~TGlobal_Library();
  TGlobal_Library(const TGlobal_Library&) = delete;
  TGlobal_Library& operator=(const TGlobal_Library&) = delete;

  erp::db::Connection DBXConnection;

  // The three after-connect steps, in order; run by the connection each time it opens.
  void DBXConnectionAfterConnect(erp::db::Connection& connection);
};

// The module-wide reference every screen reaches the connection through.
extern TGlobal_Library* Global_Library;

namespace erp::module {

// The password of the database role VORTA_USER: a setting, never a constant of the program.
// Read from the environment variable ERP_VENDAS_ROLE_PASSWORD, else from the line
// "ROLE_PASSWORD=..." of the module's configuration file (see ConfigFilePath). Empty when unset.
QString RolePassword();
// erp-vendas/modulo.conf in the user's configuration folder (QStandardPaths: $XDG_CONFIG_HOME, or
// ~/.config).
QString ConfigFilePath();
// 29 upper-case letters and digits: the only form that may be pasted into SET ROLE.
bool IsValidRolePassword(const QString& password);

}  // namespace erp::module

namespace erp::module {

// The settings text of DBSyncXE: lines NAME=VALUE, names compared ignoring case; a missing name
// reads as empty text.
QString SettingValue(const QString& settings, const QString& name);

// Sets driver, database, user and password of the connection from the settings text, and stores
// "DEFAULT COMPANY" as an extra parameter. "SERVER NAME" is an address of
// database/ServerAddress.h and selects the driver: a file path or sqlite:PATH is the embedded
// database; oracle://[USER@]HOST[:PORT]/SERVICE uses Qt's Oracle driver (QOCI),
// postgresql://[USER@]HOST[:PORT]/DATABASE the PostgreSQL driver (QPSQL) and odbc:DSN the ODBC
// driver (QODBC). A user in the address stands for "USER NAME" and must agree with it when both
// are given. With the statement log on (erp.sql), the connection's statements go to it. Throws
// erp::db::DatabaseError for an address that cannot be used.
void ConfigureConnection(erp::db::Connection& connection, const QString& settings);

}  // namespace erp::module
