#pragma once
// The logins of the embedded database: salted password hashes (PBKDF2-HMAC-SHA256), the check of a
// login and the writing of a user's password. No password is ever stored, logged or shown.

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace erp::sql {

// Iterations of PBKDF2 for new hashes. The count is stored with each hash, so raising it here
// strengthens every password set from then on without invalidating the older ones.
inline constexpr int kPasswordIterations = 210000;
inline constexpr int kMinimumPasswordIterations = 100000;

// The message of every failed login: it tells neither which part was wrong nor anything typed.
inline constexpr const char* kInvalidLoginMessage = "Usuário ou senha inválidos.";
// The login could not be checked: another connection holds the database, or the file is no
// database of this system (not a database at all, empty, or without its users).
inline constexpr const char* kDatabaseBusyMessage =
    "O banco de dados está ocupado por outra conexão. Tente novamente em instantes.";
inline constexpr const char* kNotOurDatabaseMessage =
    "O arquivo informado não é um banco de dados deste sistema.";

struct PasswordHash {
  QByteArray salt;  // 16 random bytes
  QByteArray hash;  // 32 bytes
  int iterations = 0;
};

// A new random salt and the password's hash with it.
PasswordHash HashPassword(const QString& password, int iterations = kPasswordIterations);

// True when `password` hashes to `expected` with that salt; the comparison takes constant time.
bool VerifyPassword(const QString& password, const QByteArray& salt, int iterations,
                    const QByteArray& expected);

// The login name as the database knows it: trimmed and upper case (logins ignore case).
QString NormalizeLogin(const QString& user);

// Checks the login against the users table (ERPDB_USUARIO). Throws ServiceError with
// kInvalidLoginMessage for an unknown user or a wrong password.
void CheckLogin(sqlite3* db, const QString& user, const QString& password);

// Sets the user's password. A missing user is created with every company permitted and as an
// open database account (ALL_USERS, DBA_USERS). Throws ServiceError for an empty user name or
// password, or when the database refuses the write.
void SetLoginPassword(sqlite3* db, const QString& user, const QString& password);

}  // namespace erp::sql
