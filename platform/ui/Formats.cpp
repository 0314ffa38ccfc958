#include "platform/ui/Formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"

namespace erp::ui {

namespace {

QString PlainNumber(double v) {
  return erp::ptbr::LocaleWithoutGroups().toString(v, 'g', 15);
}

// A number held as text by a stored value: as the database writes it (a decimal point), or as
// the screen shows it.
bool TryNumber(const QString& text, double* out) {
  return ReadNumberText(text, NumberNotation::DecimalPoint, out) ||
         ReadNumberText(text, NumberNotation::PtBr, out);
}

}  // namespace

bool ReadNumberText(const QString& text, NumberNotation notation, double* out) {
  const QString t = text.trimmed();
  // The whole text is one number: a sign, the whole part, the fraction; no exponent, no blanks
  // inside, nothing after. In pt-BR the point only groups thousands, and then every group after
  // the first has exactly three digits ("1.234.567,5"); a point anywhere else ("1.5", "1234.5")
  // would be read one way by some and another way by others, so it is refused.
  static const QRegularExpression ptBr(
      QStringLiteral("^[+-]?(\\d+|\\d{1,3}(?:\\.\\d{3})+)?(?:,(\\d+))?$"));
  static const QRegularExpression point(QStringLiteral("^[+-]?(\\d+)?(?:\\.(\\d+))?$"));
  const auto m = (notation == NumberNotation::PtBr ? ptBr : point).match(t);
  if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(2) == 0)) return false;
  QByteArray plain = t.toLatin1();
  if (notation == NumberNotation::PtBr) plain.replace('.', "").replace(',', '.');
  bool ok = false;
  const double d = plain.toDouble(&ok);
  if (!ok || !std::isfinite(d)) return false;
  *out = d;
  return true;
}

QString InvalidTimeMessage() {
  return QStringLiteral("Atenção! Hora Inválida. Por favor verifique.");
}

QString DisplayTextOf(const db::Field& field, const QString& displayFormat) {
  const db::Value v = field.AsValue();
  if (v.IsNull()) return {};
  // The given format applies to numbers only; other types keep the field's own display text.
  if (v.IsNumber() && !displayFormat.isEmpty()) return db::FormatNumber(v.AsFloat(), displayFormat);
  return field.DisplayText();
}

QString EditTextOf(const db::Field& field, const QString& editFormat) {
  const db::Value v = field.AsValue();
  if (v.IsNull()) return {};
  if (v.IsNumber()) {
    const QString format = editFormat.isEmpty() ? field.EditFormat() : editFormat;
    if (!format.isEmpty()) return db::FormatNumber(v.AsFloat(), format);
    return PlainNumber(v.AsFloat());
  }
  if (v.IsDateTime()) {
    const QDateTime dt = v.AsDateTime();
    return erp::ptbr::DataOuDataHora(dt);
  }
  return v.AsString();
}

db::Value ParseNumberText(const QString& text, const QString& displayFormat) {
  QString t = text.trimmed();
  if (t.isEmpty()) return {};
  // The literal prefix of the display format ("R$") may still be in the text.
  int start = 0;
  while (start < displayFormat.size() && !QStringLiteral("#0,.").contains(displayFormat[start])) {
    ++start;
  }
  const QString prefix = displayFormat.left(start).trimmed();
  if (!prefix.isEmpty() && t.startsWith(prefix)) t = t.mid(prefix.size()).trimmed();
  double d = 0;
  if (!ReadNumberText(t, NumberNotation::PtBr, &d)) {
    QString message = QStringLiteral("'%1' não é um valor numérico válido.").arg(text);
    if (t.contains(u'.') && !t.contains(u',')) {
      message += QStringLiteral(
          " Os decimais são separados por vírgula e o ponto só separa "
          "milhares (1.234,5).");
    }
    throw db::ConversionError(message);
  }
  return db::Value(d);
}

db::Value ParseDateText(const QString& text) {
  static const QRegularExpression digit(QStringLiteral("\\d"));
  if (!text.contains(digit)) return {};
  const QString t = text.trimmed();
  for (const QString& format :
       {erp::ptbr::kData, erp::ptbr::kDataHoraMinuto, erp::ptbr::kDataHora}) {
    const QDateTime dt = QDateTime::fromString(t, format);
    if (dt.isValid()) return db::Value(dt);
  }
  throw db::ConversionError(QStringLiteral("'%1' não é uma data válida.").arg(text));
}

QTime ParseTimeText(const QString& text, bool* ok) {
  *ok = false;
  QString t = text.trimmed();
  t.replace(QLatin1Char('_'), QLatin1Char('0')).replace(QLatin1Char(' '), QLatin1Char('0'));
  // hh:mm[:ss] and nothing after: the hour and the minutes of one or two digits (an input mask
  // may leave one out), the seconds of two.
  static const QRegularExpression time(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{2}))?$"));
  const auto m = time.match(t);
  if (!m.hasMatch()) return {};
  const int h = m.captured(1).toInt();
  const int min = m.captured(2).toInt();
  const int s = m.capturedLength(3) > 0 ? m.captured(3).toInt() : 0;
  if (h > 23 || min > 59 || s > 59) return {};
  *ok = true;
  return QTime(h, min, s);
}

double TimeToFraction(const QTime& time) {
  return time.hour() / 24.0 + time.minute() / 1440.0 + time.second() / 86400.0;
}

QTime FractionToTime(double fraction) {
  // Drops whole days: 45000.25 leaves 0.25, which is 06:00.
  double day = fraction - std::floor(fraction);
  // Rounding can reach 86400 just before midnight; the modulo wraps that to 00:00 and keeps the
  // seconds within one day.
  const int seconds = static_cast<int>(std::llround(day * 86400.0)) % 86400;
  return QTime(0, 0).addSecs(seconds);
}

QString TimeText(const QTime& time) {
  return time.toString(QStringLiteral("HH:mm"));
}

QTime TimeOfValue(const db::Value& value) {
  if (value.IsNull()) return {};
  if (value.IsNumber()) return FractionToTime(value.AsFloat());
  if (value.IsDateTime()) return value.AsDateTime().time();
  bool ok = false;
  const QTime t = ParseTimeText(value.AsString(), &ok);
  if (ok) return t;
  double d = 0;
  // Text without a valid "hh:mm" may still hold a fraction: "0,25" gives 06:00.
  if (TryNumber(value.AsString(), &d)) return FractionToTime(d);
  return {};
}

db::Value TimeValueFor(const db::Field& field, const QTime& time) {
  return TimeValueOfType(field.DataType(), time);
}

db::Value TimeValueOfType(db::FieldType type, const QTime& time) {
  switch (type) {
    case db::FieldType::DateTime:
      return db::Value(QDateTime(QDate(1899, 12, 30), time));
    case db::FieldType::Text:
    case db::FieldType::Memo:
      return db::Value(TimeText(time));
    default:
      return db::Value(TimeToFraction(time));
  }
}

bool SameStoredValue(const db::Value& stored, const db::Value& wanted) {
  if (stored.IsNull() || wanted.IsNull()) return false;
  if (stored.IsNumber() || wanted.IsNumber()) {
    double a = 0;
    double b = 0;
    const bool okA =
        stored.IsNumber() ? (a = stored.AsFloat(), true) : TryNumber(stored.AsString(), &a);
    const bool okB =
        wanted.IsNumber() ? (b = wanted.AsFloat(), true) : TryNumber(wanted.AsString(), &b);
    // One numeric side is enough to get here: the number 1 matches the text "01", but the texts
    // "1" and "01" differ. If either side is no number, the texts decide.
    if (okA && okB) return a == b;
  }
  return stored.AsString() == wanted.AsString();
}

}  // namespace erp::ui
