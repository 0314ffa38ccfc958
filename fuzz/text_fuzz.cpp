// Fuzz target of the texts the module reads from outside: the DBSyncXE settings lines, a file of
// settings to import, and the readers of numbers, times and company codes typed or written in
// them. The first byte chooses the reader, the rest is the text. Anything may be refused; nothing
// may crash, hang or trip AddressSanitizer or UBSan, and what is read keeps the readers' promises
// (a finite number, a valid time, a company code within range).

#include <QString>
#include <QTime>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

#include "globals/Global_Library.h"
#include "parameters/editor/ArquivoParametros.h"
#include "parameters/editor/IndiceParametros.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/sql/EmbeddedServices.h"
#include "platform/ui/Formats.h"

namespace {

void Require(bool promise) {
  if (!promise) std::abort();
}

void Settings(const QString& text) {
  // Only read: a connection is configured, never opened. A server address that cannot be used is
  // refused with a message, and nothing of it is set.
  erp::db::Connection connection;
  try {
    erp::module::ConfigureConnection(connection, text);
    Require(!connection.DriverName().isEmpty());
  } catch (const erp::db::DatabaseError&) {
  }
  erp::module::SettingValue(text, QStringLiteral("SERVER NAME"));
}

void Import(const QString& text) {
  const auto importacao = erp::parameters::ImportaParametros(text);
  for (const auto& v : importacao.valores) {
    Require(v.parametro != nullptr && v.linha >= 1);
    if (v.valor.IsNumber()) Require(std::isfinite(v.valor.AsFloat()));
  }
  Require(importacao.ignoradas.size() <= erp::parameters::kIgnoradasListadas + 1);
}

void Numbers(const QString& text) {
  for (auto notation : {erp::ui::NumberNotation::PtBr, erp::ui::NumberNotation::DecimalPoint}) {
    double d = 0;
    if (erp::ui::ReadNumberText(text, notation, &d)) Require(std::isfinite(d));
  }
  for (const QString& format : {QString(), QStringLiteral("R$###,###,##0.00")}) {
    try {
      const erp::db::Value v = erp::ui::ParseNumberText(text, format);
      Require(v.IsNull() || std::isfinite(v.AsFloat()));
    } catch (const std::exception&) {
    }
  }
}

void Times(const QString& text) {
  bool ok = false;
  const QTime t = erp::ui::ParseTimeText(text, &ok);
  if (ok) Require(t.isValid());
  erp::ui::TimeOfValue(erp::db::Value(text));
}

void Company(const QString& text) {
  qint64 code = -1;
  if (erp::sql::ParseCompanyCode(text, &code)) Require(code >= 0 && code <= 2147483647);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  switch (data[0] % 5) {
    case 0:
      Settings(text);
      break;
    case 1:
      Import(text);
      break;
    case 2:
      Numbers(text);
      break;
    case 3:
      Times(text);
      break;
    default:
      Company(text);
      break;
  }
  return 0;
}
