#pragma once
// The ERP database on a PostgreSQL server: the same objects and demo data as the embedded file,
// with the ERP's schemas as real schemas, real sequences, the change log as a trigger, the ERP's
// routines as functions and the logins as roles of the server. Built from the embedded
// database's own scripts (database/sql/*.sql) and the services of database/sql/postgres/.

#include <QString>

namespace erp::database {

// A server address "postgresql://[ADMIN@]HOST[:PORT]/DATABASE" (the grammar of
// database/ServerAddress.h), and the administrator who creates databases and roles there. The
// administrator's password is never part of the address.
struct PostgresServer {
  QString host;
  int port = 5432;
  QString database;  // a plain name: letters, digits and "_", starting with a letter
  QString adminUser = QStringLiteral("erpadmin");
  QString adminPassword;
};

// True for a postgresql:// address; fills `server` (a plain database name, folded to lower case;
// the password from the administrator's settings: the file named by ERPDB_ADMIN_PASSWORD_FILE,
// or ERPDB_ADMIN_PASSWORD).
// Throws erp::db::DatabaseError for a postgresql:// address it cannot use.
bool ParsePostgresAddress(const QString& address, PostgresServer& server);

// Creates the database with the schema and the demo data, and no users. Fails
// (erp::db::DatabaseError) when the database exists or a script fails; a failed creation drops
// what it made.
void CreatePostgresDatabase(const PostgresServer& server);

// Sets a login's password (the login upper-cased, as the ERP's are). A missing login is created
// as a role of the server with every company permitted. The server keeps only its hash.
void SetPostgresPassword(const PostgresServer& server, const QString& user,
                         const QString& password);

// Drops the database and, when given, a login made for it alone (a benchmark's, a test's).
void DropPostgresDatabase(const PostgresServer& server, const QString& login = {});

// The embedded database's script made into PostgreSQL's (tests check the conversion).
QString PostgresScript(const QString& embeddedScript);

}  // namespace erp::database
