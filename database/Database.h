#pragma once
// The embedded ERP database file: creating it (schema and demo data) and managing its logins.
// The SQL of the schema lives in database/sql/*.sql, embedded in the library as Qt resources.

#include <QString>
#include <QStringList>

struct sqlite3;

namespace erp::database {

// Version of the schema, kept in the file's PRAGMA user_version. A change of the schema raises it
// and adds the step that brings a file of the version before to it (Database.cpp, kMigrations).
inline constexpr int kSchemaVersion = 3;

// The schema and demo scripts in the order they run (resource paths).
QStringList CreationScripts();

// Creates a fresh database file at `path` with the schema and the demo data, and no users.
// Fails (erp::db::DatabaseError) when the file already exists or a script fails; a failed creation
// leaves no file behind.
void CreateDatabase(const QString& path);

// Sets the password of a login (upper-cased, as the ERP's logins are). A missing user is created
// with every company permitted. The password is only ever stored as a salted hash.
// Throws erp::db::DatabaseError.
void SetPassword(const QString& path, const QString& user, const QString& password);
void SetPassword(sqlite3* db, const QString& user, const QString& password);

// The schema version of an open file (its PRAGMA user_version).
int SchemaVersion(sqlite3* db);

// Brings a file made by an older build to kSchemaVersion: every step from its version up runs in
// one transaction with the new version, so a failure leaves the file as it was. A file of a newer
// build, or one that no build of this system made (version 0), is refused with a message and left
// untouched. `name` names the file in messages. Throws erp::db::DatabaseError.
void UpgradeSchema(sqlite3* db, const QString& name);

}  // namespace erp::database
