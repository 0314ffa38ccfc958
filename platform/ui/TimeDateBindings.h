#pragma once
// The masked time edit, the nullable time edit and the nullable date edit: line edits with an
// input mask.
// Times of day are edited as "hh:mm" and stored as a fraction of a day (06:00 is 0.25), or as the
// time of a date-time field.

#include "platform/ui/EditBinding.h"

namespace erp::ui {

// The masked time edit ("hh:mm", hours optional-first-digit mask). Leaving it refuses hours
// above 23 or minutes above 59 ("Atenção! Hora Inválida. Por favor verifique.", the focus stays);
// otherwise every blank becomes "0", the edit shows the result and the time is stored, as a
// fraction of a day, in the time column when it differs (a null column counts as 0, so leaving a
// blank edit changes nothing). An optional text column (the "hh:mm" display column of the row)
// is written along.
class MaskedTimeBinding : public EditBinding {
  Q_OBJECT

 public:
  MaskedTimeBinding(QLineEdit* edit, db::DataSource* source, const QString& timeColumn,
                    const QString& textColumn = {});

 protected:
  void ShowValue(const db::Field* field) override;
  QString DisplayFor(const db::Field& field) const override;
  QString EditFor(const db::Field& field) const override;
  void StoreValue(db::Field& field) override;
  void CommitOnExit() override;
  // The exit shows the fixed text; focus changes do not switch formats.
  void FocusEntered() override {}
  void FocusLeft() override {}
  bool Watches(const db::Field* field) const override;

 private:
  db::Field* TimeField() const;
  db::Field* TextField() const;
  QString ShownText() const;
  // Validates the shown text and turns its blanks into zeros; throws ConversionError.
  QString FixedText(QTime* time) const;
  bool Differs(const QString& fixed, const QTime& time) const;
  QString timeColumn_;
  QString textColumn_;
};

// A nullable time edit: an empty edit stores null; "25:99" is refused with a message.
class TimeBinding : public EditBinding {
  Q_OBJECT

 public:
  TimeBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName);

 protected:
  db::Value ParseText(const db::Field& field, const QString& text) const override;
  QString DisplayFor(const db::Field& field) const override;
  QString EditFor(const db::Field& field) const override;
};

// A nullable date edit ("dd/mm/yyyy"): an empty edit stores null; a date that does not exist
// is refused with a message.
class DateBinding : public EditBinding {
  Q_OBJECT

 public:
  DateBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName);

 protected:
  db::Value ParseText(const db::Field& field, const QString& text) const override;
  QString DisplayFor(const db::Field& field) const override;
  QString EditFor(const db::Field& field) const override;
};

}  // namespace erp::ui
