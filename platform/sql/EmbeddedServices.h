#pragma once
// The database services of the embedded SQLite database: Oracle built-ins (NVL, DECODE, TO_CHAR,
// SYSDATE, USER, sequences, ...), the ERP's stored routines, the session state they keep (current
// company, logged-in user) and the checked login.

#include <QString>
#include <QVariant>
#include <functional>
#include <stdexcept>

#include "platform/sql/Translator.h"

struct sqlite3;

namespace erp::sql {

// How long any connection to the embedded database waits for another connection's write lock
// before it reports the database as busy.
inline constexpr int kBusyTimeoutMilliseconds = 5000;

// A company code is a whole number from 0 to 2147483647 (not a number, infinite, negative,
// fractional or larger values are none).
bool IsCompanyCode(double value);
// Reads a company code written as text: ASCII digits only, blanks around them allowed, 0 to
// 2147483647. Any other spelling (a sign, a point or comma, an exponent, too many digits) is none:
// false.
bool ParseCompanyCode(const QString& text, qint64* code);

// A database error raised by a service (an unknown sequence, a failed login, ...).
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a bound parameter of the block by its upper-case name (without the colon).
using ParameterReader = std::function<QVariant(const QString& upperName)>;

class EmbeddedServices {
 public:
  // Registers the functions and pragmas on a freshly opened handle and checks the login against
  // the database's own users. Throws ServiceError with a message that holds no secret.
  static void Install(sqlite3* db, const QString& user, const QString& password);
  // Registers the functions only, with no login (creating a database, tools).
  static void InstallWithoutLogin(sqlite3* db, const QString& user);
  // Runs a translated anonymous block. Throws ServiceError (or the SQLite error of a step).
  // Returns the rows the block's statements changed themselves.
  static int RunBlock(sqlite3* db, const Translation& block, const ParameterReader& parameters);
};

}  // namespace erp::sql
