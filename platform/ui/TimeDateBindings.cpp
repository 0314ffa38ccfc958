/*
 * Binds masked line edits to time and date columns, turning the typed text into a stored value and
 * back. MaskedTimeBinding can serve two columns at once, so it looks both up itself and ignores
 * the field handed to its overrides; on exit it fixes the text, compares it with what is stored
 * and only then passes it on. TimeBinding and DateBinding handle one field and convert through
 * ParseText and DisplayFor, with a blank edit standing for null.
 */
#include "platform/ui/TimeDateBindings.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"
#include "platform/ui/Formats.h"

namespace erp::ui {

namespace {

// The separators of a mask stay in the text of a blank edit, so a blank is recognised by having no
// digit rather than by being empty.
bool HasDigit(const QString& text) {
  static const QRegularExpression digit(QStringLiteral("\\d"));
  return text.contains(digit);
}

}  // namespace

// --- The masked time edit --------------------------------------------------------------------

MaskedTimeBinding::MaskedTimeBinding(QLineEdit* edit, db::DataSource* source,
                                     const QString& timeColumn, const QString& textColumn)
    : EditBinding(edit, source, textColumn.isEmpty() ? timeColumn : textColumn),
      timeColumn_(timeColumn),
      textColumn_(textColumn) {
  // The first hour digit may be left blank, the other three are asked for; the blank is "_".
  edit->setInputMask(erp::ptbr::kMascaraHora);
  // Runs here because the overrides of this class are not in force, nor its column names set,
  // while the base constructor runs.
  Refresh();
}

// Null without an open data set, so callers test the pointer on each use.
db::Field* MaskedTimeBinding::TimeField() const {
  db::Query* q = DataSet();
  return q && q->Active() ? q->FindField(timeColumn_) : nullptr;
}

db::Field* MaskedTimeBinding::TextField() const {
  db::Query* q = DataSet();
  return q && q->Active() && !textColumn_.isEmpty() ? q->FindField(textColumn_) : nullptr;
}

bool MaskedTimeBinding::Watches(const db::Field* field) const {
  return field && (field == TimeField() || field == TextField());
}

// The time column wins; the text column is shown only when the time is null or its field is not
// found.
QString MaskedTimeBinding::ShownText() const {
  if (const db::Field* t = TimeField(); t && !t->IsNull())
    return TimeText(TimeOfValue(t->AsValue()));
  if (const db::Field* d = TextField()) return d->AsString();
  return {};
}

void MaskedTimeBinding::ShowValue(const db::Field*) {
  Edit()->setText(ShownText());
}

QString MaskedTimeBinding::DisplayFor(const db::Field&) const {
  return ShownText();
}

QString MaskedTimeBinding::EditFor(const db::Field&) const {
  return ShownText();
}

// Hours are read at position 0 and minutes at 3. With "_6:3_" the blanks count as zeros, giving 6
// and 30, and the fixed text is "06:30".
QString MaskedTimeBinding::FixedText(QTime* time) const {
  const QString shown = CurrentText();
  auto number = [&](int from) {
    bool ok = false;
    const int n =
        shown.mid(from, 2).replace(QLatin1Char('_'), QLatin1Char('0')).trimmed().toInt(&ok);
    return ok ? n : 0;
  };
  const int h = number(0);
  const int m = number(3);
  // Must come before the parse, whose failure becomes midnight instead of an error.
  if (h > 23 || m > 59) throw db::ConversionError(InvalidTimeMessage());
  QString fixed = shown;
  fixed.replace(QLatin1Char('_'), QLatin1Char('0')).replace(QLatin1Char(' '), QLatin1Char('0'));
  bool ok = false;
  *time = ParseTimeText(fixed, &ok);
  if (!ok) *time = QTime(0, 0);  // a text that does not convert counts as 00:00
  return fixed;
}

bool MaskedTimeBinding::Differs(const QString& fixed, const QTime& time) const {
  if (const db::Field* t = TimeField()) {
    const db::Value v = t->AsValue();
    const double stored = v.IsNull() ? 0.0 : TimeToFraction(TimeOfValue(v));
    // The tolerance absorbs rounding in the stored fraction; it is far below one minute, which is
    // about 0.0007 of a day.
    if (std::fabs(stored - TimeToFraction(time)) > 1e-9) return true;
  }
  // A null text column alone does not count as a difference.
  if (const db::Field* d = TextField(); d && !d->IsNull() && d->AsString() != fixed) return true;
  return false;
}

// FixedText throws before anything is changed, so a refused time leaves the shown text as typed.
void MaskedTimeBinding::CommitOnExit() {
  QTime time;
  const QString fixed = FixedText(&time);
  ShowText(fixed);
  SetModified(Differs(fixed, time));
  UpdateData();
}

void MaskedTimeBinding::StoreValue(db::Field&) {
  QTime time;
  // The text is read and checked again, so storing does not depend on CommitOnExit having run
  // first.
  const QString fixed = FixedText(&time);
  if (!Differs(fixed, time)) return;
  if (db::Field* t = TimeField()) t->SetValue(TimeValueFor(*t, time));
  if (db::Field* d = TextField()) d->SetValue(db::Value(fixed));
}

// --- The nullable time edit ------------------------------------------------------------------

TimeBinding::TimeBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName)
    : EditBinding(edit, source, fieldName) {
  edit->setInputMask(erp::ptbr::kMascaraHora);
  Refresh();
}

db::Value TimeBinding::ParseText(const db::Field& field, const QString& text) const {
  if (!HasDigit(text)) return {};
  bool ok = false;
  const QTime t = ParseTimeText(text, &ok);
  // Unlike the masked edit above, a time that does not convert is refused here, not taken as
  // 00:00.
  if (!ok) throw db::ConversionError(InvalidTimeMessage());
  return TimeValueFor(field, t);
}

QString TimeBinding::DisplayFor(const db::Field& field) const {
  return field.IsNull() ? QString() : TimeText(TimeOfValue(field.AsValue()));
}

QString TimeBinding::EditFor(const db::Field& field) const {
  return DisplayFor(field);
}

// --- The nullable date edit ------------------------------------------------------------------

DateBinding::DateBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName)
    : EditBinding(edit, source, fieldName) {
  edit->setInputMask(QStringLiteral("99/99/9999;_"));
  Refresh();
}

db::Value DateBinding::ParseText(const db::Field&, const QString& text) const {
  const db::Value v = ParseDateText(text);
  if (v.IsNull()) return v;
  // Keeps the day only: any time part gives way to the first moment of that date.
  return db::Value(v.AsDateTime().date().startOfDay());
}

QString DateBinding::DisplayFor(const db::Field& field) const {
  if (field.IsNull()) return {};
  try {
    return field.AsDateTime().toString(erp::ptbr::kData);
  } catch (const db::ConversionError&) {
    // A stored value that does not convert to a date is shown as its plain text, so displaying the
    // row does not fail.
    return field.AsString();
  }
}

QString DateBinding::EditFor(const db::Field& field) const {
  return DisplayFor(field);
}

}  // namespace erp::ui
