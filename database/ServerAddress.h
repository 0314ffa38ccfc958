#pragma once
// Where the database is: the one grammar of every server address, for the module's "SERVER NAME",
// erphost's --server and erpdb's FILE alike.
//
//   PATH, sqlite:PATH, file:PATH           the embedded database file (a file: name is a path;
//                                          the connection refuses one that carries options)
//   postgresql://[USER@]HOST[:PORT]/DB     a PostgreSQL server (postgres:// too)
//   oracle://[USER@]HOST[:PORT]/SERVICE    an Oracle server
//   odbc:DSN                               an ODBC data source
//
// Server addresses are URLs (percent-encoding allowed, an IPv6 host in brackets). A password,
// a query or a fragment is never part of an address; a port lies between 1 and 65535. A
// database name of letters, digits and "_" is folded to lower case, as the server folds the
// unquoted name it was created with; any other name is taken as written.

#include <QString>

namespace erp::database {

struct ServerAddress {
  enum class Kind { Embedded, Postgres, Oracle, Odbc };
  Kind kind = Kind::Embedded;
  QString driver;    // the Qt SQL driver: QSQLITE, QPSQL, QOCI, QODBC
  QString database;  // the file (embedded), the database or service, the DSN
  QString host;
  int port = -1;  // -1: the driver's default
  QString user;   // empty when the address names none
};

// What kind of address the text is, by its scheme alone (the rest unchecked).
ServerAddress::Kind AddressKind(const QString& text);

// Throws erp::db::DatabaseError, in Portuguese, for an address of a server that cannot be used.
ServerAddress ParseServerAddress(const QString& text);

// A plain name (letters, digits and "_", starting with a letter): the only form pasted into DDL.
bool IsPlainDatabaseName(const QString& name);

}  // namespace erp::database
