/*
 * Binds a line edit to a field: ShowValue and the focus handlers turn the field into text, and
 * StoreValue parses the text back into it. Typing and SetText both pass through BeginUserChange
 * and UserChanged, and unstored text is not reformatted while Modified() holds. NumberBinding
 * overrides ParseText, so the base class's StoreValue also applies its digit, decimal and range
 * limits. Two filters, showing_ and Loading(), decide whether a text change counts as a newly
 * shown value.
 */
#include "platform/ui/EditBinding.h"

#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Formats.h"
#include "platform/ui/ValueRules.h"

namespace erp::ui {

EditBinding::EditBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName)
    : FieldBinding(edit, source, fieldName) {
  // textEdited comes only from the user's editing, while textChanged also follows setText; hence
  // the separate paths for typed text and for text shown from the data.
  connect(edit, &QLineEdit::textEdited, this, [this] { Edited(); });
  connect(edit, &QLineEdit::textChanged, this, [this] {
    if (!showing_ && Loading()) ShownChanged();
  });
  // Called here because virtual calls do not reach this class's ShowValue while the base
  // constructor is still running.
  Refresh();
}

EditBinding* EditBinding::Of(const QWidget* widget) {
  return qobject_cast<EditBinding*>(FieldBinding::Of(widget));
}

QString EditBinding::Text() const {
  return Edit()->text();
}

void EditBinding::SetText(const QString& text) {
  // When the change is refused the edit keeps its old text and UserChanged does not run.
  if (!BeginUserChange()) return;
  ShowText(text);
  UserChanged();
}

void EditBinding::SetPassword(bool on) {
  Edit()->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void EditBinding::SetMaxLength(int length) {
  // A positive length overrides the field's size for good; with 0, ShowValue takes the limit from
  // the field.
  maxLength_ = length;
  if (length > 0) Edit()->setMaxLength(length);
}

void EditBinding::SetDisplayFormat(const QString& format) {
  displayFormat_ = format;
  // A refresh would replace text the user has typed but not yet stored.
  if (!Modified()) Refresh();
}

void EditBinding::SetEditFormat(const QString& format) {
  editFormat_ = format;
  if (!Modified()) Refresh();
}

void EditBinding::Edited() {
  if (!BeginUserChange()) return;
  UserChanged();
}

void EditBinding::ShowText(const QString& text) {
  showing_ = true;
  // setText moves the cursor to the end, so a focused edit gets its old position back, cut to the
  // new length: position 7 in "1.234,50" becomes 6 in "1234,5".
  const int cursor = Edit()->cursorPosition();
  Edit()->setText(text);
  if (Edit()->hasFocus()) Edit()->setCursorPosition(std::min(cursor, int(text.size())));
  showing_ = false;
}

QString EditBinding::DisplayFormatFor(const db::Field* field) const {
  if (!displayFormat_.isEmpty() || !field) return displayFormat_;
  return field->DisplayFormat();
}

QString EditBinding::DisplayFor(const db::Field& field) const {
  return DisplayTextOf(field, displayFormat_);
}

QString EditBinding::EditFor(const db::Field& field) const {
  return EditTextOf(field, editFormat_);
}

void EditBinding::ShowValue(const db::Field* field) {
  if (field && maxLength_ == 0) {
    const bool text = field->DataType() == db::FieldType::Text;
    // Set before the text, because QLineEdit cuts whatever exceeds its limit. Fields that are not
    // text, or have no size, get 32767.
    Edit()->setMaxLength(text && field->Size() > 0 ? field->Size() : 32767);
  }
  const QString text = !field               ? QString()
                       : Edit()->hasFocus() ? EditFor(*field)
                                            : DisplayFor(*field);
  // Under an input mask text() leaves out the blanks, so equal text does not prove an equal
  // display and the value is set again.
  if (text == Edit()->text() && Edit()->inputMask().isEmpty()) return;
  // A value shown from the data: the change hook runs (textChanged while Loading()).
  Edit()->setText(text);
}

db::Value EditBinding::ParseText(const db::Field& field, const QString& text) const {
  switch (field.DataType()) {
    case db::FieldType::Number:
      // The display format goes to the parser even for text typed in the edit format.
      return ParseNumberText(text, DisplayFormatFor(&field));
    case db::FieldType::DateTime:
      return ParseDateText(text);
    default:
      return text.isEmpty() ? db::Value() : db::Value(text);
  }
}

QString EditBinding::CurrentText() const {
  // A masked edit shows its blanks ("1_:3_"); the mask's rules read them.
  return Edit()->inputMask().isEmpty() ? Edit()->text() : Edit()->displayText();
}

void EditBinding::StoreValue(db::Field& field) {
  // Parsing comes first: if ParseText throws, as it does for a refused number, SetValue is not
  // reached and the field keeps its value.
  field.SetValue(ParseText(field, CurrentText()));
}

void EditBinding::ApplyReadOnly(bool readOnly) {
  Edit()->setReadOnly(readOnly);
}

void EditBinding::FocusEntered() {
  if (Modified()) return;
  // ShowText raises showing_, so switching between edit and display format does not count as a
  // change of the shown value.
  if (const db::Field* f = Field()) ShowText(EditFor(*f));
}

void EditBinding::FocusLeft() {
  if (Modified()) return;
  if (const db::Field* f = Field()) ShowText(DisplayFor(*f));
}

// ---------------------------------------------------------------------------------------------

NumberBinding::NumberBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName,
                             Options options)
    : EditBinding(edit, source, fieldName), options_(std::move(options)) {
  // Applied after the base constructor has shown the field once; each setter refreshes the edit
  // with its format.
  if (!options_.displayFormat.isEmpty()) SetDisplayFormat(options_.displayFormat);
  if (!options_.editFormat.isEmpty()) SetEditFormat(options_.editFormat);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Occupies the binding's OnKeyDown, so assigning another handler later removes the stepping by
  // arrow keys.
  OnKeyDown = [this](QKeyEvent& key) {
    if (key.key() == Qt::Key_Up) {
      Step(1);
      return true;
    }
    if (key.key() == Qt::Key_Down) {
      Step(-1);
      return true;
    }
    return false;
  };
}

NumberBinding::NumberBinding(QLineEdit* edit, db::DataSource* source, const QString& fieldName)
    : NumberBinding(edit, source, fieldName, Options{}) {}

db::Value NumberBinding::Check(const db::Value& v, const QString& text) const {
  // An empty value passes even when a range is set; the limits apply only to a number that is
  // present.
  if (v.IsNull()) return v;
  NumberLimits limits{.digits = options_.digits, .decimals = options_.decimals};
  if (options_.hasRange) {
    limits.least = options_.minimum;
    limits.greatest = options_.maximum;
  }
  if (const QString refusal = NumberRefusal(v.AsFloat(), limits, text); !refusal.isEmpty()) {
    throw db::ConversionError(refusal);
  }
  return v;
}

db::Value NumberBinding::ParseText(const db::Field& field, const QString& text) const {
  return Check(ParseNumberText(text, DisplayFormatFor(&field)), text);
}

db::Value NumberBinding::Number() const {
  // Reads the edit's present text, stored or not, and throws ConversionError when it breaks the
  // limits.
  return Check(ParseNumberText(Text(), DisplayFormatFor(Field())), Text());
}

void NumberBinding::Step(int steps) {
  RunGuarded([&] {
    // Number() throws for text outside the limits, so a step starts only from an accepted value
    // and otherwise leaves the text alone.
    double d = Number().AsFloat() + steps * options_.step;
    // With a maximum of 100 and a step of 10, 95 goes to 100, not 105.
    if (options_.hasRange) d = std::clamp(d, options_.minimum, options_.maximum);
    // Fifteen significant digits hide binary rounding: 0.1 plus 0.2 is written as 0,3. SetText
    // makes the step a user change, just like typing.
    SetText(erp::ptbr::LocaleWithoutGroups().toString(d, 'g', 15));
  });
}

}  // namespace erp::ui
