#include "platform/db/Value.h"

#include <QLocale>
#include <cmath>

#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"

namespace erp::db {

// Every numeric type becomes a double, so whole numbers beyond 2^53 can lose their last digits. An
// invalid or null variant gives a null Value, and so does empty text, but an empty byte array that
// is not null stays a bytes value.
Value Value::FromVariant(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return Value(v.toDouble());
    case QMetaType::Bool:
      return Value(v.toBool());
    case QMetaType::QDateTime:
      return Value(v.toDateTime());
    case QMetaType::QDate:
      return Value(v.toDate().startOfDay());
    case QMetaType::QByteArray:
      return Value(v.toByteArray());
    default: {
      const QString s = v.toString();
      return s.isEmpty() ? Value() : Value(s);
    }
  }
}

static QString NumberText(double d) {
  // The range test guards the cast: below 1e15 a whole double fits a qint64 exactly. So 1500.0
  // prints as "1500", while 0.1 + 0.2 takes the 15-digit path below and prints as "0.3".
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    return QString::number(static_cast<qint64>(d));
  }
  return QString::number(d, 'g', 15);
}

QString Value::AsString() const {
  if (auto* d = std::get_if<double>(&data_)) return NumberText(*d);
  if (auto* s = std::get_if<QString>(&data_)) return *s;
  if (auto* t = std::get_if<QDateTime>(&data_)) return ToIsoText(*t);
  if (auto* b = std::get_if<QByteArray>(&data_)) return QString::fromUtf8(*b);
  return {};
}

double Value::AsFloat() const {
  if (auto* d = std::get_if<double>(&data_)) return *d;
  if (auto* s = std::get_if<QString>(&data_)) {
    const QString t = s->trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    double d = t.toDouble(&ok);
    if (!ok) d = erp::ptbr::Locale().toDouble(t, &ok);
    if (!ok) throw ConversionError(QStringLiteral("'%1' não é um valor numérico válido.").arg(*s));
    return d;
  }
  if (auto* t = std::get_if<QDateTime>(&data_)) {
    // Days since 1899-12-30 with the time as a fraction, as the ERP's clients count dates.
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return static_cast<double>(base.msecsTo(*t)) / 86400000.0;
  }
  if (std::holds_alternative<QByteArray>(data_)) {
    throw ConversionError(QStringLiteral("Um valor binário não pode ser lido como número."));
  }
  return 0;
}

qint64 Value::AsInteger() const {
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  return static_cast<qint64>(std::llround(AsFloat()));
}

QDateTime Value::AsDateTime() const {
  if (auto* t = std::get_if<QDateTime>(&data_)) return *t;
  if (auto* s = std::get_if<QString>(&data_)) {
    QDateTime dt = FromIsoText(*s);
    // FromIsoText reports failure only through an invalid result, which becomes an exception here.
    // Empty text therefore throws, whereas AsFloat reads it as 0.
    if (!dt.isValid()) {
      throw ConversionError(QStringLiteral("'%1' não é uma data válida.").arg(*s));
    }
    return dt;
  }
  if (auto* d = std::get_if<double>(&data_)) {
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    return base.addMSecs(static_cast<qint64>(std::llround(*d * 86400000.0)));
  }
  return {};
}

QByteArray Value::AsBytes() const {
  if (auto* b = std::get_if<QByteArray>(&data_)) return *b;
  return AsString().toUtf8();
}

// A null becomes an invalid QVariant. Numbers leave as double even when FromVariant took them from
// an integer or a bool.
QVariant Value::ToVariant() const {
  if (auto* d = std::get_if<double>(&data_)) return *d;
  if (auto* s = std::get_if<QString>(&data_)) return *s;
  if (auto* t = std::get_if<QDateTime>(&data_)) return *t;
  if (auto* b = std::get_if<QByteArray>(&data_)) return *b;
  return {};
}

// Fractions of a second are dropped, so a round trip through this text keeps whole seconds only.
QString ToIsoText(const QDateTime& dt) {
  if (!dt.isValid()) return {};
  return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

// The number of `count` ASCII digits at `at`, or -1.
int Digits(QStringView t, qsizetype at, qsizetype count) {
  int n = 0;
  for (qsizetype i = at; i < at + count; ++i) {
    const char16_t c = t[i].unicode();
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c - u'0');
  }
  return n;
}

// The database's own forms ("yyyy-MM-dd HH:mm:ss", with a T instead of the blank, or the date
// alone) read by hand; anything else, or a local time the clock skips, is left to Qt's parser
// (an invalid result here). Qt's parser looks the system's time zone up again for every value,
// and a list of thousands of dates spent most of its time there.
QDateTime FromDatabaseText(QStringView t) {
  if (t.size() != 10 && t.size() != 19) return {};
  if (t[4] != u'-' || t[7] != u'-') return {};
  const int year = Digits(t, 0, 4);
  const int month = Digits(t, 5, 2);
  const int day = Digits(t, 8, 2);
  if (year < 0 || month < 0 || day < 0) return {};
  const QDate date(year, month, day);
  if (!date.isValid()) return {};
  if (t.size() == 10) return date.startOfDay();
  if ((t[10] != u' ' && t[10] != u'T') || t[13] != u':' || t[16] != u':') return {};
  const int h = Digits(t, 11, 2);
  const int m = Digits(t, 14, 2);
  const int sec = Digits(t, 17, 2);
  if (h < 0 || m < 0 || sec < 0 || !QTime::isValid(h, m, sec)) return {};
  const QTime time(h, m, sec);
  QDateTime dt(date, time);
  if (dt.date() != date || dt.time() != time) return {};
  return dt;
}

}  // namespace

QDateTime FromIsoText(const QString& text) {
  const QString t = text.trimmed();
  if (QDateTime fast = FromDatabaseText(t); fast.isValid()) return fast;
  QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  if (!dt.isValid()) dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  if (!dt.isValid()) {
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid()) dt = d.startOfDay();
  }
  return dt;
}

QString FormatNumber(double value, const QString& format) {
  // Formats of the form "[prefix]#,##0.00": a prefix of literal characters, a thousands
  // separator when the pattern has a comma, and as many decimals as zeros after the point.
  if (format.isEmpty()) {
    return erp::ptbr::Locale().toString(value, 'g', 15);
  }
  int start = 0;
  while (start < format.size() && !QStringLiteral("#0,.").contains(format[start])) ++start;
  const QString prefix = format.left(start);
  const QString pattern = format.mid(start);
  const int dot = pattern.indexOf(QLatin1Char('.'));
  int decimals = 0;
  if (dot >= 0) {
    for (int i = dot + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i) {
      ++decimals;
    }
  }
  const bool grouping = pattern.left(dot < 0 ? pattern.size() : dot).contains(QLatin1Char(','));
  const QLocale& locale = grouping ? erp::ptbr::Locale() : erp::ptbr::LocaleWithoutGroups();
  QString text = locale.toString(value, 'f', decimals);
  // "#,##0" prints 0 as "0"; a pattern without a leading 0 before the point ("#.##") would print
  // nothing for 0, which no screen relies on.
  return prefix + text;
}

QString TextRefusal(const QString& text, int width) {
  if (text.contains(QChar(u'\0'))) {
    return QStringLiteral("O texto contém um caractere nulo, que não pode ser gravado.");
  }
  if (width > 0 && text.size() > width) {
    return QStringLiteral("O texto tem %1 caracteres; o campo guarda até %2.")
        .arg(text.size())
        .arg(width);
  }
  return {};
}

bool Value::IsNullOrZero() const {
  if (IsNull()) return true;
  try {
    return AsFloat() == 0;
  } catch (const ConversionError&) {
    return false;
  }
}

}  // namespace erp::db
