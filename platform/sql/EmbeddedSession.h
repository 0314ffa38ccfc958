#pragma once
// The session state of one embedded-database handle: the logged-in user and the current company,
// as the ERP's package state keeps them for an Oracle session.
//
// Ownership: the state is created by EmbeddedServices::Install on a handle and handed to SQLite as
// the user data of ORA_USER(), with a destructor. SQLite calls that destructor when the handle is
// closed, which frees the state and removes it from the registry; nobody has to release it.

#include <QString>
#include <QVariant>

struct sqlite3;

namespace erp::sql {

struct EmbeddedSession {
  QString user;      // login, upper case; empty before a successful login
  QVariant company;  // null until SET_EMPRESA; then an integer (or a number) as passed
};

// The session of the handle, or null when no services are installed on it.
EmbeddedSession* FindSession(sqlite3* db);

// The session of the handle, created when missing. `created` tells whether it is new; a new
// session must be handed to SQLite with ReleaseSession as its destructor.
EmbeddedSession* AcquireSession(sqlite3* db, bool& created);

// SQLite's destructor of a session (removes it from the registry and frees it).
void ReleaseSession(void* session);

}  // namespace erp::sql
