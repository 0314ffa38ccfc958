// Fuzz target of the SQL layer: the translator of Oracle SQL and the embedded database's
// conversions. The first byte chooses: even, the rest is a statement text to translate (and,
// when it translates, to prepare); odd, the rest is split at the first NUL into a text and a
// second text, handed as arguments (as text and as numbers) to every conversion of the
// embedded database. Anything may be refused with an error; nothing may crash, hang or trip
// AddressSanitizer or UBSan.

#include <sqlite3.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "platform/sql/EmbeddedServices.h"
#include "platform/sql/OracleFunctions.h"
#include "platform/sql/Translator.h"

namespace {

sqlite3* Database() {
  static sqlite3* db = [] {
    sqlite3* h = nullptr;
    sqlite3_open(":memory:", &h);
    // Nothing the fuzzer writes may reach a file.
    sqlite3_limit(h, SQLITE_LIMIT_ATTACHED, 0);
    erp::sql::RegisterOracleFunctions(h);
    erp::sql::EmbeddedServices::InstallWithoutLogin(h, QStringLiteral("FUZZ"));
    return h;
  }();
  return db;
}

void Translate(const QString& text) {
  try {
    const auto t = erp::sql::TranslateForSqlite(text);
    if (t->kind != erp::sql::Translation::Kind::Statement) return;
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = t->sql.toUtf8();
    sqlite3_prepare_v2(Database(), utf8.constData(), static_cast<int>(utf8.size()), &stmt, nullptr);
    sqlite3_finalize(stmt);
  } catch (const erp::sql::TranslationError&) {
  }
  erp::sql::ClearTranslationCache();
}

void Convert(const QByteArray& first, const QByteArray& second) {
  static const char* const kExpressions[] = {
      "SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(?1)",
      "SELECT VORTA_CONVERTE_NUMERO_EM_HORAS(?3)",
      "SELECT TO_CHAR(?1, ?2)",
      "SELECT TO_CHAR(?3, ?2)",
      "SELECT TO_NUMBER(?1)",
      "SELECT TRUNC(?1, ?2)",
      "SELECT TRUNC(?3, ?4)",
      "SELECT NVL(?1, ?2)",
      "SELECT NVL2(?1, ?2, ?3)",
      "SELECT DECODE(?1, ?2, ?3, ?4)",
      "SELECT ORA_CONCAT(?1, ?3, ?2)",
      "SELECT UPPER(?1), LOWER(?2)",
      "SELECT ?1 LIKE ?2",
      "SELECT VORTA_FORMATA_CPF(?1)",
      "SELECT VORTA_FORMATA_CNPJ(?3)",
  };
  const double firstNumber = std::strtod(first.constData(), nullptr);
  double secondNumber = 0;
  if (second.size() >= static_cast<qsizetype>(sizeof(double))) {
    std::memcpy(&secondNumber, second.constData(), sizeof(double));
  }
  for (const char* sql : kExpressions) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(Database(), sql, -1, &stmt, nullptr) != SQLITE_OK) continue;
    sqlite3_bind_text(stmt, 1, first.constData(), static_cast<int>(first.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, second.constData(), static_cast<int>(second.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_double(stmt, 3, firstNumber);
    sqlite3_bind_double(stmt, 4, secondNumber);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
    }
    sqlite3_finalize(stmt);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char* rest = reinterpret_cast<const char*>(data + 1);
  const auto length = static_cast<qsizetype>(size - 1);
  if (data[0] % 2 == 0) {
    Translate(QString::fromUtf8(rest, length));
  } else {
    const QByteArray all(rest, length);
    const qsizetype cut = all.indexOf('\0');
    Convert(cut < 0 ? all : all.left(cut), cut < 0 ? QByteArray() : all.mid(cut + 1));
  }
  return 0;
}
