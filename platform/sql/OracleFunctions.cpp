/*
 * Gives a SQLite handle Oracle's behaviour for a set of scalar functions and for LIKE. SQLite
 * calls each function with its argument values; helpers classify these as NULL, number, text or
 * date, and the function sets one result or an error on the context. Dates have no type of their
 * own: they are text in a fixed ISO layout, parsed into DateTime fields, changed, and written
 * back. The functions keep no state between calls, but registration belongs to one connection and
 * must be repeated for each handle.
 */
#include "platform/sql/OracleFunctions.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace erp::sql {

namespace {

// ---------------------------------------------------------------------------------------------
// Values

bool IsNumeric(sqlite3_value* v) {
  const int type = sqlite3_value_type(v);
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// NULL, or the empty text that Oracle cannot tell from NULL.
bool IsOracleNull(sqlite3_value* v) {
  // Only text of zero bytes counts as NULL here; text made of blanks and an empty blob do not.
  const int type = sqlite3_value_type(v);
  if (type == SQLITE_NULL) return true;
  return type == SQLITE_TEXT && sqlite3_value_bytes(v) == 0;
}

QString ValueQString(sqlite3_value* v) {
  // The text is fetched before its length because sqlite3_value_text may convert the value, and
  // the length must be that of the converted form.
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return QString::fromUtf8(text, sqlite3_value_bytes(v));
}

// A number as Oracle writes it without a format: integers without a decimal part, fractions
// without the leading zero (0.5 is ".5"), at most 15 significant digits of a double.
QByteArray OracleNumberText(double d) {
  if (std::isnan(d) || std::isinf(d)) return QByteArray::number(d);
  // Whole numbers below 1e15 are exact in a double, so 3.0 prints as "3".
  if (d == std::floor(d) && std::fabs(d) < 1e15) {
    return QByteArray::number(static_cast<qint64>(d));
  }
  // Fifteen digits hide binary rounding noise: 0.1 + 0.2 comes out as 0.3 and, after the zero is
  // dropped below, as ".3".
  QByteArray s = QByteArray::number(d, 'g', 15);
  // The 'g' form uses an exponent for very small and very large values. Those are written again in
  // plain decimals and stripped of trailing zeros, so 1e15 gives "1000000000000000". Zeros are
  // removed only when there is a decimal point, since otherwise they belong to the number.
  if (s.contains('e')) {
    s = QByteArray::number(d, 'f', 40);
    if (s.contains('.')) {
      while (s.endsWith('0')) s.chop(1);
      if (s.endsWith('.')) s.chop(1);
    }
  }
  if (s.startsWith("0.")) s.remove(0, 1);
  // The sign stays in front and only the zero goes: "-0.5" becomes "-.5".
  if (s.startsWith("-0.")) s.remove(1, 1);
  return s;
}

// The value's text as Oracle converts it for || and the character functions.
QByteArray ValueText(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return QByteArray::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return OracleNumberText(sqlite3_value_double(v));
    case SQLITE_NULL:
      return {};
    default:
      return QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                        sqlite3_value_bytes(v));
  }
}

void ResultText(sqlite3_context* ctx, const QByteArray& text) {
  sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Reads a number from a numeric value or a text holding one (blanks around it allowed).
bool ToDouble(sqlite3_value* v, double& out) {
  if (IsNumeric(v)) {
    out = sqlite3_value_double(v);
    return true;
  }
  if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
  const QString text = ValueQString(v).trimmed();
  bool ok = false;
  out = text.toDouble(&ok);
  return ok && !text.isEmpty();
}

// ---------------------------------------------------------------------------------------------
// Dates: ISO-8601 local-time text

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Reads exactly `count` ASCII digits from position `at`. After a failure `out` may hold part of
// the number, so callers have to test the result.
bool Digits(const QString& s, qsizetype at, int count, int& out) {
  if (at + count > s.size()) return false;
  out = 0;
  for (int k = 0; k < count; ++k) {
    const QChar c = s[at + k];
    if (c < u'0' || c > u'9') return false;
    out = out * 10 + (c.unicode() - u'0');
  }
  return true;
}

// Accepts 'YYYY-MM-DD', 'YYYY-MM-DD HH:MM', 'YYYY-MM-DD HH:MM:SS[.fff]' (or with a 'T').
bool ParseDate(sqlite3_value* v, DateTime& d) {
  // Numbers are never taken for dates. Trunc relies on this when it tries the date reading first.
  if (sqlite3_value_type(v) != SQLITE_TEXT) return false;
  const QString s = ValueQString(v).trimmed();
  if (s.size() < 10 || s[4] != u'-' || s[7] != u'-') return false;
  if (!Digits(s, 0, 4, d.year) || !Digits(s, 5, 2, d.month) || !Digits(s, 8, 2, d.day)) {
    return false;
  }
  // With a date alone, the time fields keep the zeros they were initialized with, which means
  // midnight.
  if (s.size() > 10) {
    if ((s[10] != u' ' && s[10] != u'T') || s.size() < 16 || s[13] != u':') return false;
    if (!Digits(s, 11, 2, d.hour) || !Digits(s, 14, 2, d.minute)) return false;
    if (s.size() > 16) {
      if (s[16] != u':' || !Digits(s, 17, 2, d.second)) return false;
      // A fraction of a second is accepted after the point but neither checked nor kept.
      if (s.size() > 19 && s[19] != u'.') return false;
    }
  }
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour < 24 &&
         d.minute < 60 && d.second < 60;
}

QByteArray IsoText(const DateTime& d) {
  char buffer[32];
  // Fixed widths with leading zeros make dates sort and compare in time order as plain text.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day,
                d.hour, d.minute, d.second);
  return QByteArray(buffer);
}

// Formats with the date elements YYYY, YY, MM, DD, HH24, HH12/HH, MI, SS, "quoted text" and
// punctuation. Returns false for an element it does not know.
bool FormatDate(const DateTime& d, const QString& format, QByteArray& out) {
  // The upper-case copy is for recognizing elements only; quoted text is taken from the original,
  // so "de" stays in lower case.
  const QString f = format.toUpper();
  auto two = [&out](int n) {
    out += char('0' + (n / 10) % 10);
    out += char('0' + n % 10);
  };
  qsizetype i = 0;
  while (i < f.size()) {
    // Longer elements must be tested before their own prefixes. If YY came first, YYYY would print
    // the two-digit year twice, and if HH came first, the 24 of HH24 would be left over as an
    // unknown element.
    const QStringView rest = QStringView(f).mid(i);
    if (rest.startsWith(u"FM")) {
      i += 2;
    } else if (rest.startsWith(u"YYYY")) {
      out += QByteArray::number(d.year).rightJustified(4, '0');
      i += 4;
    } else if (rest.startsWith(u"YY")) {
      two(d.year % 100);
      i += 2;
    } else if (rest.startsWith(u"MM")) {
      two(d.month);
      i += 2;
    } else if (rest.startsWith(u"DD")) {
      two(d.day);
      i += 2;
    } else if (rest.startsWith(u"HH24")) {
      two(d.hour);
      i += 4;
    } else if (rest.startsWith(u"HH12") || rest.startsWith(u"HH")) {
      // On the 12-hour clock, hours 0 and 12 both print as 12, and 15 prints as 03.
      two(d.hour % 12 == 0 ? 12 : d.hour % 12);
      i += rest.startsWith(u"HH12") ? 4 : 2;
    } else if (rest.startsWith(u"MI")) {
      two(d.minute);
      i += 2;
    } else if (rest.startsWith(u"SS")) {
      two(d.second);
      i += 2;
    } else if (f[i] == u'"') {
      const qsizetype close = format.indexOf(u'"', i + 1);
      if (close < 0) return false;
      out += format.mid(i + 1, close - i - 1).toUtf8();
      i = close + 1;
    } else if (QStringView(u" -/:.,;").contains(f[i])) {
      out += char(f[i].unicode());
      ++i;
    } else {
      // Month names are among the elements not handled, so 'DD-MON-YYYY' ends here and TO_CHAR
      // reports an unsupported format.
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Number formats: [FM] digits '0'/'9' [ '.'|'D' digits ]

bool IsNumberFormat(const QString& format) {
  QStringView f(format);
  if (f.startsWith(u"FM", Qt::CaseInsensitive)) f = f.mid(2);
  if (f.isEmpty()) return false;
  for (QChar c : f) {
    if (c != u'0' && c != u'9' && c != u'.' && c != u'D' && c != u'd') return false;
  }
  return true;
}

// Oracle keeps one position for the sign (a blank when positive) and writes '#' over the whole
// width when the integer part does not fit.
QByteArray FormatNumber(double value, const QString& format) {
  QStringView f(format);
  const bool fm = f.startsWith(u"FM", Qt::CaseInsensitive);
  if (fm) f = f.mid(2);
  // The first pass measures the format. '990.00' has 3 integer positions, 2 decimals and its first
  // zero at position 2, so 5.5 becomes "5.50" padded with three blanks to 7 characters.
  int intPositions = 0, decPositions = 0, firstZero = -1;
  bool decimal = false;
  for (QChar c : f) {
    if (c == u'.' || c == u'D' || c == u'd') {
      decimal = true;
    } else if (decimal) {
      ++decPositions;
    } else {
      if (c == u'0' && firstZero < 0) firstZero = intPositions;
      ++intPositions;
    }
  }
  // Rounding works on the absolute value; the sign is decided afterwards from the rounded digits.
  const QByteArray rounded = QByteArray::number(std::fabs(value), 'f', decPositions);
  const qsizetype dot = rounded.indexOf('.');
  QByteArray intDigits = dot < 0 ? rounded : rounded.left(dot);
  const QByteArray decDigits = dot < 0 ? QByteArray() : rounded.mid(dot + 1);
  // Each integer position from the first '0' onwards is filled: '9099' has a zero width of 3, so 5
  // prints its digits as "005".
  const int zeroWidth = firstZero < 0 ? 0 : intPositions - firstZero;
  // Without a '0' before the point, a zero integer part is dropped: 0.5 in '99.99' shows as ".50".
  // This also lets 0.5 fit '.99', which has no integer position.
  if (intDigits == "0" && zeroWidth == 0 && decPositions > 0) intDigits.clear();
  // 1234 in '999' gives "####": three positions and the one for the sign. The FM prefix is already
  // cut off and does not count.
  if (intDigits.size() > intPositions) {
    return QByteArray(f.size() + 1, '#');
  }
  while (intDigits.size() < zeroWidth) intDigits.prepend('0');
  QByteArray body = intDigits;
  if (decimal) body += '.' + decDigits;
  // A negative value that rounds to zero loses its sign, so -0.001 in '0.00' prints as zero
  // without a minus.
  bool nonzero = false;
  for (char c : rounded) nonzero = nonzero || (c >= '1' && c <= '9');
  const bool negative = value < 0 && nonzero;
  QByteArray text = (negative ? "-" : " ") + body;
  // Padding goes in front of the sign, which keeps the minus next to the number: -5 in '999' is "
  // -5", 4 characters wide.
  const qsizetype width = intPositions + (decimal ? decPositions + 1 : 0) + 1;
  while (text.size() < width) text.prepend(' ');
  if (fm) text = text.trimmed();
  return text;
}

// ---------------------------------------------------------------------------------------------
// The functions

void Nvl(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_value(ctx, IsOracleNull(argv[0]) ? argv[1] : argv[0]);
}

void Nvl2(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_value(ctx, IsOracleNull(argv[0]) ? argv[2] : argv[1]);
}

bool DecodeMatches(sqlite3_value* a, sqlite3_value* b) {
  const bool aNull = IsOracleNull(a), bNull = IsOracleNull(b);
  if (aNull || bNull) return aNull && bNull;
  // Integers are compared as 64-bit values because a double cannot tell apart all whole numbers
  // above 2^53.
  if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER) {
    return sqlite3_value_int64(a) == sqlite3_value_int64(b);
  }
  // One numeric side is enough for a comparison by value, so 1 matches the text '1.0'. If the
  // other side holds no number, the texts are compared instead.
  if (IsNumeric(a) || IsNumeric(b)) {
    double x = 0, y = 0;
    if (ToDouble(a, x) && ToDouble(b, y)) return x == y;
  }
  return ValueText(a) == ValueText(b);
}

// DECODE(expr, search1, result1, ..., [default]): NULL matches NULL; the result takes the type
// of the first result.
void Decode(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc < 3) {
    sqlite3_result_error(ctx, "DECODE takes at least 3 arguments", -1);
    return;
  }
  sqlite3_value* chosen = nullptr;
  int i = 1;
  // Arguments are taken in pairs of search and result. If the loop finds no match and one argument
  // is left, that is the default: with 4 arguments i goes from 1 to 3 and argv[3] applies. With 5
  // it ends at 5, and the result is NULL.
  for (; i + 1 < argc; i += 2) {
    if (DecodeMatches(argv[0], argv[i])) {
      chosen = argv[i + 1];
      break;
    }
  }
  if (!chosen && i < argc) chosen = argv[argc - 1];
  if (!chosen || IsOracleNull(chosen)) {
    sqlite3_result_null(ctx);
    return;
  }
  // The first result sets the type even when another one is chosen. DECODE(X, 1, 'A', 2, 5)
  // returns the text '5' for 2. If the first result is a number, a chosen '10' becomes 10, and
  // text that holds no number passes unchanged. A NULL first result converts nothing.
  sqlite3_value* first = argv[2];
  if (sqlite3_value_type(first) == SQLITE_TEXT && IsNumeric(chosen)) {
    ResultText(ctx, ValueText(chosen));
  } else if (IsNumeric(first) && sqlite3_value_type(chosen) == SQLITE_TEXT) {
    double d = 0;
    if (!ToDouble(chosen, d)) {
      sqlite3_result_value(ctx, chosen);
    } else if (d == std::floor(d) && std::fabs(d) < 9e15) {
      sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
    } else {
      sqlite3_result_double(ctx, d);
    }
  } else {
    sqlite3_result_value(ctx, chosen);
  }
}

void ToChar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  sqlite3_value* v = argv[0];
  if (sqlite3_value_type(v) == SQLITE_NULL || (argc > 1 && IsOracleNull(argv[1]))) {
    sqlite3_result_null(ctx);
    return;
  }
  if (argc == 1) {
    // Without a format, numbers take Oracle's spelling, while text, dates included, is returned as
    // it is.
    if (IsNumeric(v)) {
      ResultText(ctx, ValueText(v));
    } else {
      sqlite3_result_value(ctx, v);
    }
    return;
  }
  const QString format = ValueQString(argv[1]);
  if (IsNumberFormat(format)) {
    double d = 0;
    if (!ToDouble(v, d)) {
      sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
      return;
    }
    ResultText(ctx, FormatNumber(d, format));
    return;
  }
  DateTime date;
  if (!ParseDate(v, date)) {
    sqlite3_result_error(ctx, "TO_CHAR: the value is not a date", -1);
    return;
  }
  QByteArray out;
  if (!FormatDate(date, format, out)) {
    // The message needs a local string that outlives the call; sqlite3_result_error makes its own
    // copy of it.
    const std::string message = "TO_CHAR: unsupported format " + format.toStdString();
    sqlite3_result_error(ctx, message.c_str(), -1);
    return;
  }
  ResultText(ctx, out);
}

void ToNumber(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_value* v = argv[0];
  if (IsOracleNull(v)) {
    sqlite3_result_null(ctx);
    return;
  }
  if (IsNumeric(v)) {
    sqlite3_result_value(ctx, v);
    return;
  }
  const QString text = ValueQString(v).trimmed();
  bool ok = false;
  // The integer reading comes first to keep every digit: '9007199254740993' is exact in 64 bits,
  // while a double would round it to 9007199254740992. Only texts such as '1.5' go on to the
  // double.
  const qlonglong integer = text.toLongLong(&ok);
  if (ok) {
    sqlite3_result_int64(ctx, integer);
    return;
  }
  const double d = text.toDouble(&ok);
  if (!ok || text.isEmpty()) {
    sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
    return;
  }
  sqlite3_result_double(ctx, d);
}

void TruncNumber(sqlite3_context* ctx, double d, int places) {
  if (places == 0) {
    const double t = std::trunc(d);
    // The bound keeps the cast inside the 64-bit range, which ends near 9.22e18; larger values
    // stay doubles. Truncation goes towards zero, so -2.7 gives -2.
    if (std::fabs(t) < 9e18) {
      sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(t));
    } else {
      sqlite3_result_double(ctx, t);
    }
    return;
  }
  // Scaling moves the wanted digits before the point: 3.14159 with 2 places becomes 314.159, then
  // 314, then 3.14. Negative places cut to the left of the point, so 1234 with -2 gives 1200.
  const double factor = std::pow(10.0, places);
  sqlite3_result_double(ctx, std::trunc(d * factor) / factor);
}

// TRUNC(date [, 'DD'|'MM'|'YYYY'|'HH24'|'MI']) on ISO text; TRUNC(number [, places]).
void Trunc(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  sqlite3_value* v = argv[0];
  if (IsOracleNull(v) || (argc > 1 && IsOracleNull(argv[1]))) {
    sqlite3_result_null(ctx);
    return;
  }
  DateTime d;
  // The date reading is tried first. Text such as '12.5' does not have the ISO layout and falls
  // through to the numeric part.
  if (ParseDate(v, d)) {
    const QString unit =
        argc > 1 ? ValueQString(argv[1]).trimmed().toUpper() : QStringLiteral("DD");
    // Each unit resets the fields smaller than itself: '2024-08-15 10:30:00' gives '2024-08-15
    // 00:00:00' for DD and '2024-01-01 00:00:00' for YYYY.
    if (unit == u"DD" || unit == u"DDD" || unit == u"J") {
      d.hour = d.minute = d.second = 0;
    } else if (unit == u"MM" || unit == u"MON" || unit == u"MONTH") {
      d.day = 1;
      d.hour = d.minute = d.second = 0;
    } else if (unit == u"YYYY" || unit == u"YEAR" || unit == u"YY" || unit == u"Y") {
      d.month = d.day = 1;
      d.hour = d.minute = d.second = 0;
    } else if (unit == u"HH" || unit == u"HH24" || unit == u"HH12") {
      d.minute = d.second = 0;
    } else if (unit == u"MI") {
      d.second = 0;
    } else {
      sqlite3_result_error(ctx, "TRUNC: unsupported date format", -1);
      return;
    }
    ResultText(ctx, IsoText(d));
    return;
  }
  // An integer has no decimals to cut, so it is returned unchanged and avoids the loss of digits
  // of a trip through a double. Negative places still have to go on.
  if (sqlite3_value_type(v) == SQLITE_INTEGER && (argc == 1 || sqlite3_value_int(argv[1]) >= 0)) {
    sqlite3_result_value(ctx, v);
    return;
  }
  double number = 0;
  if (!ToDouble(v, number)) {
    sqlite3_result_error(ctx, "ORA-01722: invalid number", -1);
    return;
  }
  TruncNumber(ctx, number, argc > 1 ? sqlite3_value_int(argv[1]) : 0);
}

void Sysdate(sqlite3_context* ctx, int, sqlite3_value**) {
  // Local time in the layout that IsoText writes, so the result compares directly with stored
  // dates and can be passed to TRUNC and TO_CHAR.
  ResultText(ctx, QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss").toUtf8());
}

// Oracle's ||: NULL and '' add nothing, numbers print as Oracle prints them, and an empty
// result is NULL.
void OraConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  QByteArray out;
  for (int i = 0; i < argc; ++i) {
    sqlite3_value* v = argv[i];
    // Text and blobs are appended byte for byte, and only numbers need converting: 'A', NULL and
    // 0.5 give "A.5".
    switch (sqlite3_value_type(v)) {
      case SQLITE_NULL:
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB:
        out.append(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
        break;
      default:
        out += ValueText(v);
    }
  }
  if (out.isEmpty()) {
    sqlite3_result_null(ctx);
  } else {
    ResultText(ctx, out);
  }
}

template <bool ToUpper>
void ChangeCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_value* v = argv[0];
  if (sqlite3_value_type(v) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  QByteArray text = ValueText(v);
  bool ascii = true;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  // Pure ASCII can be changed byte by byte. Other text is decoded from UTF-8 first, because an
  // accented letter takes several bytes: 'ação' becomes 'AÇÃO'.
  if (ascii) {
    ResultText(ctx, ToUpper ? text.toUpper() : text.toLower());
  } else {
    const QString s = QString::fromUtf8(text);
    ResultText(ctx, (ToUpper ? s.toUpper() : s.toLower()).toUtf8());
  }
}

// An argument count of -1 accepts any number of arguments. The same name may be registered again
// with another count, which adds a variant instead of replacing the first.
void Register(sqlite3* db, const char* name, int args, bool deterministic,
              void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
  const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
  if (sqlite3_create_function_v2(db, name, args, flags, nullptr, fn, nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    throw std::runtime_error(std::string("cannot register the SQL function ") + name + ": " +
                             sqlite3_errmsg(db));
  }
}

}  // namespace

void RegisterOracleFunctions(sqlite3* db) {
  Register(db, "NVL", 2, true, Nvl);
  Register(db, "NVL2", 3, true, Nvl2);
  Register(db, "DECODE", -1, true, Decode);
  Register(db, "TO_CHAR", 1, true, ToChar);
  Register(db, "TO_CHAR", 2, true, ToChar);
  Register(db, "TO_NUMBER", 1, true, ToNumber);
  Register(db, "TRUNC", 1, true, Trunc);
  Register(db, "TRUNC", 2, true, Trunc);
  // Not marked deterministic, because its value changes between calls; the flag would let SQLite
  // reuse one result for several calls.
  Register(db, "SYSDATE", 0, false, Sysdate);
  Register(db, "ORA_CONCAT", -1, true, OraConcat);
  // These two replace SQLite's built-in UPPER and LOWER, which by default change ASCII letters
  // only.
  Register(db, "UPPER", 1, true, ChangeCase<true>);
  Register(db, "LOWER", 1, true, ChangeCase<false>);

  // Oracle's LIKE tells upper from lower case; and a double-quoted name is always a name, never
  // a string that SQLite substitutes when no column has that name.
  char* error = nullptr;
  if (sqlite3_exec(db, "PRAGMA case_sensitive_like=ON", nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied before the release, since the exception text is built from it afterwards.
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("cannot set case_sensitive_like: " + message);
  }
  // sqlite3_db_config takes variable arguments, so the null has to be cast to the pointer type it
  // reads. The null means that the resulting setting is not reported back.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, static_cast<int*>(nullptr));
}

}  // namespace erp::sql
