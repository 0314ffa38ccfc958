#pragma once
// A column value as the screens see it: null, number, text, date-time or bytes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <variant>

namespace erp::db {

enum class FieldType { Unknown, Number, Text, DateTime, Memo, Blob };

class Value {
 public:
  Value() = default;
  Value(double v) : data_(v) {}
  Value(int v) : data_(static_cast<double>(v)) {}
  Value(qint64 v) : data_(static_cast<double>(v)) {}
  Value(bool v) : data_(v ? 1.0 : 0.0) {}
  Value(const QString& v) : data_(v) {}
  Value(const char* v) : data_(QString::fromUtf8(v)) {}
  Value(const QDateTime& v) : data_(v) {}
  Value(const QByteArray& v) : data_(v) {}

  static Value Null() { return {}; }
  static Value FromVariant(const QVariant& v);

  // Null, or a number equal to 0 (a text that is no number is not zero).
  bool IsNullOrZero() const;
  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsNumber() const { return std::holds_alternative<double>(data_); }
  bool IsText() const { return std::holds_alternative<QString>(data_); }
  bool IsDateTime() const { return std::holds_alternative<QDateTime>(data_); }
  bool IsBytes() const { return std::holds_alternative<QByteArray>(data_); }

  // Null reads as empty text; numbers without a fraction print without one.
  QString AsString() const;
  // Null reads as 0; text is parsed (decimal point or comma); unparsable text throws
  // ConversionError.
  double AsFloat() const;
  qint64 AsInteger() const;
  // Null reads as an invalid date-time; ISO text is parsed.
  QDateTime AsDateTime() const;
  QByteArray AsBytes() const;
  QVariant ToVariant() const;

  // Typed comparison; two nulls are equal, null never equals a value.
  bool operator==(const Value& other) const { return data_ == other.data_; }

 private:
  std::variant<std::monostate, double, QString, QDateTime, QByteArray> data_;
};

// Formats a number the way the screens show it in pt-BR ("1.234,50" for "###,##0.00").
QString FormatNumber(double value, const QString& format);

// Why a text cannot be stored in a column of `width` characters (0: no limit); empty when it can.
// A NUL character is never stored: the database would cut the text there or refuse it.
QString TextRefusal(const QString& text, int width);

// Date-times travel as ISO-8601 local-time text "YYYY-MM-DD HH:MM:SS" in the embedded database.
QString ToIsoText(const QDateTime& dt);
QDateTime FromIsoText(const QString& text);

}  // namespace erp::db
