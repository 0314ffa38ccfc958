#include "platform/sql/LoginPasswords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <QRegularExpression>
#include <string>

#include "platform/sql/EmbeddedServices.h"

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

// A statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      throw ServiceError(sqlite3_errmsg(db));
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int i, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(stmt_, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
  }
  void Bind(int i, qint64 n) { sqlite3_bind_int64(stmt_, i, n); }
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw ServiceError(sqlite3_errmsg(db_));
  }
  QByteArray Text(int col) const {
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col)),
                      sqlite3_column_bytes(stmt_, col));
  }
  qint64 Integer(int col) const { return sqlite3_column_int64(stmt_, col); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw ServiceError(message);
  }
}

}  // namespace

PasswordHash HashPassword(const QString& password, int iterations) {
  PasswordHash result;
  result.salt = QByteArray(kSaltBytes, '\0');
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
  try {
    Statement read(db, "SELECT SALT, HASH, ITERACOES FROM ERPDB_USUARIO WHERE USUARIO = ?1");
    read.Bind(1, login);
    if (!login.isEmpty() && read.Step()) {
      salt = QByteArray::fromHex(read.Text(0));
      hash = QByteArray::fromHex(read.Text(1));
      iterations = static_cast<int>(read.Integer(2));
    }
  } catch (const ServiceError&) {
    // A database without the users table has no valid login; say no more than for a wrong one.
    throw ServiceError(kInvalidLoginMessage);
  }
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
  static const QRegularExpression valid(QStringLiteral("^[A-Z][A-Z0-9_.$#@-]*$"));
  if (login.isEmpty() || !valid.match(login).hasMatch()) {
    throw ServiceError(
        "Nome de usuário inválido: use letras, dígitos e os sinais _ . $ # @ -, começando por "
        "uma letra.");
  }
  if (password.isEmpty()) throw ServiceError("A senha não pode ser vazia.");
  const PasswordHash h = HashPassword(password);

  Exec(db, "SAVEPOINT ERPDB_SET_PASSWORD");
  try {
    bool exists = false;
    {
      Statement find(db, "SELECT 1 FROM ERPDB_USUARIO WHERE USUARIO = ?1");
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
      Statement store(db, write);
      store.Bind(1, login);
      store.Bind(2, QString::fromLatin1(h.salt.toHex()));
      store.Bind(3, QString::fromLatin1(h.hash.toHex()));
      store.Bind(4, static_cast<qint64>(h.iterations));
      store.Step();
    }
    if (!exists) {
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
        Statement grant(db, sql);
        grant.Bind(1, login);
        grant.Step();
      }
    }
    Exec(db, "RELEASE ERPDB_SET_PASSWORD");
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK TO ERPDB_SET_PASSWORD; RELEASE ERPDB_SET_PASSWORD", nullptr, nullptr,
                 nullptr);
    throw;
  }
}

}  // namespace erp::sql
