/*
 * Derives salted password hashes, checks logins against them and writes them to the users table.
 * Both paths normalize the login name first, so that a user is found under the same key that was
 * stored. Salt and hash travel as raw bytes in memory and as hexadecimal text in the table, next
 * to the iteration count that a check needs to repeat the derivation. Writing a password runs
 * inside a savepoint, so the user row and the rows that go with a new user appear together or not
 * at all.
 */
#include "platform/sql/LoginPasswords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <QRegularExpression>
#include <string>

#include "platform/sql/EmbeddedServices.h"
#include "platform/sql/EmbeddedStatement.h"

namespace erp::sql {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray Pbkdf2(const QString& password, const QByteArray& salt, int iterations) {
  const QByteArray utf8 = password.toUtf8();
  QByteArray out(kHashBytes, '\0');
  if (PKCS5_PBKDF2_HMAC(utf8.constData(), static_cast<int>(utf8.size()),
                        reinterpret_cast<const unsigned char*>(salt.constData()),
                        static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes,
                        reinterpret_cast<unsigned char*>(out.data())) != 1) {
    throw ServiceError("Falha ao calcular o hash da senha.");
  }
  return out;
}

}  // namespace

PasswordHash HashPassword(const QString& password, int iterations) {
  PasswordHash result;
  result.salt = QByteArray(kSaltBytes, '\0');
  // A fresh salt for each call gives two users with the same password different hashes.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(result.salt.data()), kSaltBytes) != 1) {
    throw ServiceError("Falha ao gerar o sal da senha.");
  }
  result.iterations = iterations;
  result.hash = Pbkdf2(password, result.salt, iterations);
  return result;
}

bool VerifyPassword(const QString& password, const QByteArray& salt, int iterations,
                    const QByteArray& expected) {
  const QByteArray actual = Pbkdf2(password, salt, iterations);
  // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // buffers; a shorter stored hash would be read past its end.
  return expected.size() == actual.size() &&
         CRYPTO_memcmp(actual.constData(), expected.constData(),
                       static_cast<std::size_t>(actual.size())) == 0;
}

QString NormalizeLogin(const QString& user) {
  return user.trimmed().toUpper();
}

void CheckLogin(sqlite3* db, const QString& user, const QString& password) {
  const QString login = NormalizeLogin(user);
  QByteArray salt, hash;
  int iterations = 0;
  // The try block covers preparing as well as stepping, so a missing table and a locked database
  // both end in the handler below.
  try {
    Stmt read(db,
              QStringLiteral("SELECT SALT, HASH, ITERACOES FROM ERPDB_USUARIO WHERE USUARIO = ?1"));
    read.Bind(1, login);
    // An empty login is not looked up. Its hash stays empty and it takes the same path as an
    // unknown user.
    if (!login.isEmpty() && read.Step()) {
      salt = QByteArray::fromHex(read.Column(0).toString().toLatin1());
      hash = QByteArray::fromHex(read.Column(1).toString().toLatin1());
      iterations = read.Column(2).toInt();
    }
  } catch (const ServiceError&) {
    // The login could not even be read: say why, as far as it concerns the database and not the
    // user (a wrong user and a wrong password stay indistinguishable).
    const int code = sqlite3_errcode(db) & 0xff;
    // The mask at the assignment keeps the primary code, so extended variants of busy are
    // recognized too: 517 & 0xff is 5, SQLITE_BUSY.
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw ServiceError(kDatabaseBusyMessage);
    throw ServiceError(kNotOurDatabaseMessage);
  }
  // This takes a missing user and also a row whose hash is empty or whose iteration count is below
  // 1, which cannot be verified.
  if (hash.isEmpty() || iterations < 1) {
    // Spend the same time as a real check, so that timing does not tell which users exist.
    VerifyPassword(password, QByteArray(kSaltBytes, '\0'), kPasswordIterations,
                   QByteArray(kHashBytes, '\0'));
    throw ServiceError(kInvalidLoginMessage);
  }
  if (!VerifyPassword(password, salt, iterations, hash)) throw ServiceError(kInvalidLoginMessage);
}

void SetLoginPassword(sqlite3* db, const QString& user, const QString& password) {
  const QString login = NormalizeLogin(user);
  // The pattern needs only capitals because the login is already upper case: " ana.b " arrives as
  // "ANA.B" and passes, "1ANA" is refused.
  static const QRegularExpression valid(QStringLiteral("^[A-Z][A-Z0-9_.$#@-]*$"));
  if (login.isEmpty() || !valid.match(login).hasMatch()) {
    throw ServiceError(
        "Nome de usuário inválido: use letras, dígitos e os sinais _ . $ # @ -, começando por "
        "uma letra.");
  }
  if (password.isEmpty()) throw ServiceError("A senha não pode ser vazia.");
  // The slow derivation is done before the savepoint opens, so that no lock taken inside it is
  // held meanwhile.
  const PasswordHash h = HashPassword(password);

  // A savepoint also works inside a transaction the caller has already begun, where BEGIN would
  // fail. Outside one it starts a transaction that RELEASE commits.
  Exec(db, "SAVEPOINT ERPDB_SET_PASSWORD");
  try {
    bool exists = false;
    {
      // The inner scope finalizes this query, which would otherwise stay open on its row while the
      // writes below run.
      Stmt find(db, QStringLiteral("SELECT 1 FROM ERPDB_USUARIO WHERE USUARIO = ?1"));
      find.Bind(1, login);
      exists = find.Step();
    }
    const char* write =
        exists ? "UPDATE ERPDB_USUARIO SET SALT = ?2, HASH = ?3, ITERACOES = ?4, "
                 "DATA_ALTERACAO = strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime') "
                 "WHERE USUARIO = ?1"
               : "INSERT INTO ERPDB_USUARIO (USUARIO, SALT, HASH, ITERACOES, DATA_ALTERACAO) "
                 "VALUES (?1, ?2, ?3, ?4, strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime'))";
    {
      Stmt store(db, QString::fromLatin1(write));
      store.Bind(1, login);
      store.Bind(2, QString::fromLatin1(h.salt.toHex()));
      store.Bind(3, QString::fromLatin1(h.hash.toHex()));
      store.Bind(4, h.iterations);
      store.Step();
    }
    if (!exists) {
      // The order matters: the DBA_USERS row is copied from the ALL_USERS row inserted just before
      // it. The new USER_ID is the highest plus one, so 41 gives 42, and an empty table gives 1.
      const char* grants[] = {
          "INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
          "SELECT ?1, CODIGO_EMPRESA FROM VORTA_FIS__EMPRESA",
          "INSERT OR IGNORE INTO ALL_USERS (USERNAME, USER_ID, CREATED) "
          "SELECT ?1, COALESCE(MAX(USER_ID), 0) + 1, "
          "strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime') FROM ALL_USERS",
          "INSERT OR IGNORE INTO DBA_USERS (USERNAME, USER_ID, ACCOUNT_STATUS, DEFAULT_TABLESPACE, "
          "CREATED) SELECT USERNAME, USER_ID, 'OPEN', 'USERS', CREATED FROM ALL_USERS "
          "WHERE USERNAME = ?1",
      };
      for (const char* sql : grants) {
        Stmt grant(db, QString::fromLatin1(sql));
        grant.Bind(1, login);
        grant.Step();
      }
    }
    Exec(db, "RELEASE ERPDB_SET_PASSWORD");
  } catch (...) {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow. The
    // plain sqlite3_exec is used because Exec could throw here and replace the original error.
    sqlite3_exec(db, "ROLLBACK TO ERPDB_SET_PASSWORD; RELEASE ERPDB_SET_PASSWORD", nullptr, nullptr,
                 nullptr);
    throw;
  }
}

}  // namespace erp::sql
