#pragma once
// A single-line edit bound to a column. Shows the display format while it is not focused and
// the edit text while it is (numbers in pt-BR, decimal comma); writes the typed text into the
// field before the exit check runs; a value that does not convert (a letter in a number field)
// is refused with a message and the focus stays.

#include <QLineEdit>

#include "platform/ui/FieldBinding.h"

namespace erp::ui {

class EditBinding : public FieldBinding {
  Q_OBJECT

 public:
  EditBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName);

  static EditBinding* Of(const QWidget* widget);
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(Widget()); }

  // The text of the edit as it stands (what code reads as the edit's text).
  QString Text() const;
  // Sets the edit's text as if typed: the field gets it when the edit is left or before a post.
  void SetText(const QString& text);
  // Password characters instead of the text.
  void SetPassword(bool on);
  // The maximum length; 0 (default) takes the size of a text field.
  void SetMaxLength(int length);
  // Formats of this control; empty (default) uses the field's.
  void SetDisplayFormat(const QString& format);
  void SetEditFormat(const QString& format);

 protected:
  void ShowValue(const db::Field* field) override;
  void StoreValue(db::Field& field) override;
  void ApplyReadOnly(bool readOnly) override;
  void FocusEntered() override;
  void FocusLeft() override;
  // The value the text stands for in that field (null for empty text). Throws ConversionError.
  virtual db::Value ParseText(const db::Field& field, const QString& text) const;
  virtual QString DisplayFor(const db::Field& field) const;
  virtual QString EditFor(const db::Field& field) const;
  void ShowText(const QString& text);
  // The text as the user sees it (with the blanks of an input mask).
  QString CurrentText() const;
  // The display format in use: this control's, else the field's.
  QString DisplayFormatFor(const db::Field* field) const;

 private:
  void Edited();
  bool showing_ = false;
  int maxLength_ = 0;
  QString displayFormat_;
  QString editFormat_;
};

// A nullable number edit (spin, integer, formatted number, currency). Empty text is null;
// Up and Down step the value; whole-number edits refuse a fraction; an optional range.
class NumberBinding : public EditBinding {
  Q_OBJECT

 public:
  struct Options {
    int decimals = -1;  // -1: any; 0: whole numbers only
    int digits = 0;     // digits the column holds; 0: as many as a number keeps exactly
    double step = 1;    // Up/Down
    bool hasRange = false;
    double minimum = 0;
    double maximum = 0;
    QString displayFormat;
    QString editFormat;
  };
  NumberBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName, Options options);
  NumberBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName);

  // The number shown (the text read now), null when empty. Throws ConversionError.
  db::Value Number() const;
  // Steps the value as Up (+1) and Down (-1) do.
  void Step(int steps);

 protected:
  db::Value ParseText(const db::Field& field, const QString& text) const override;

 private:
  db::Value Check(const db::Value& v, const QString& text) const;
  Options options_;
};

}  // namespace erp::ui
