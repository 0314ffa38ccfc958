#pragma once
// Texts of values as the controls show and read them, in pt-BR: decimal comma, "dd/mm/yyyy"
// dates, "hh:mm" times of day (stored as a fraction of a day: 06:00 is 0.25).

#include <QDate>
#include <QString>
#include <QTime>

#include "platform/db/Field.h"
#include "platform/db/Value.h"

namespace erp::ui {

// The message of a time of day that does not exist ("25:99").
QString InvalidTimeMessage();

// The text a field shows while it is not being edited: its display format (or the given one).
QString DisplayTextOf(const db::Field& field, const QString& displayFormat = {});
// The text a field shows while it is being edited: the edit format, or the plain value (numbers
// with a decimal comma and no thousands separators, dates as dd/mm/yyyy).
QString EditTextOf(const db::Field& field, const QString& editFormat = {});

// How a number text writes its decimals: pt-BR (a decimal comma, points only between groups of
// three digits: "1.234,5", "1.234", "1234,5") or with a decimal point and no grouping ("1234.5",
// as stored values and earlier export files write them).
enum class NumberNotation { PtBr, DecimalPoint };
// Reads one number written so, blanks around it allowed; false for anything else (an exponent,
// "1.5" in pt-BR, a text after the number, a value beyond what a double holds).
bool ReadNumberText(const QString& text, NumberNotation notation, double* out);

// Reads a number typed in pt-BR, as ReadNumberText does (with the literal prefix of the display
// format, "R$10,00", when the format is given). Empty text is null. Anything else throws
// ConversionError with a message for the user.
db::Value ParseNumberText(const QString& text, const QString& displayFormat = {});
// Reads "dd/mm/yyyy" (with an optional " hh:mm[:ss]"). Text without any digit is null; a date
// that does not exist throws ConversionError.
db::Value ParseDateText(const QString& text);
// Reads "hh:mm" or "hh:mm:ss" and nothing after (blanks of an input mask read as 0). ok is false
// for hours above 23, minutes or seconds above 59, or text that is not a time.
QTime ParseTimeText(const QString& text, bool* ok);

// Times of day as fractions of a day.
double TimeToFraction(const QTime& time);
QTime FractionToTime(double fraction);
QString TimeText(const QTime& time);  // "hh:mm"
// The time of day a value holds: a fraction of a day, a date-time, or "hh:mm" text.
QTime TimeOfValue(const db::Value& value);
// The value that stores a time of day in that field (a fraction for numbers, a date-time on
// 30/12/1899 for date-times, "hh:mm" for texts).
db::Value TimeValueFor(const db::Field& field, const QTime& time);
// The same for a column of that type, read without a field.
db::Value TimeValueOfType(db::FieldType type, const QTime& time);

// Whether a stored value equals the value a control stands for: numbers compare as numbers
// (1 equals "1"), texts as texts; null equals nothing.
bool SameStoredValue(const db::Value& stored, const db::Value& wanted);

}  // namespace erp::ui
