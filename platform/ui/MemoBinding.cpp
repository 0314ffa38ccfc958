/*
 * Ties a multi-line text box to a column, converting line breaks in ShowValue and StoreValue.
 * Changed sorts typing from the binding's own writes by means of showing_ and Loading().
 */
#include "platform/ui/MemoBinding.h"

#include <QTextCursor>

namespace erp::ui {

MemoBinding::MemoBinding(QPlainTextEdit* memo, db::DataSource* source, const QString& fieldName)
    : FieldBinding(memo, source, fieldName) {
  memo->setTabChangesFocus(true);
  connect(memo, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
  Refresh();
}

void MemoBinding::Changed() {
  if (showing_) return;
  if (Loading()) {
    ShownChanged();
    return;
  }
  // The limit counts a line break as one character, before StoreValue expands it. With a limit of
  // 5, "abcdefg" becomes "abcde".
  if (maxLength_ > 0 && Memo()->toPlainText().size() > maxLength_) {
    // Typing past the limit is refused: the text is cut back and the caret stays at the end.
    showing_ = true;
    Memo()->setPlainText(Memo()->toPlainText().left(maxLength_));
    Memo()->moveCursor(QTextCursor::End);
    showing_ = false;
  }
  if (!BeginUserChange()) return;
  UserChanged();
}

void MemoBinding::SetText(const QString& text) {
  if (!BeginUserChange()) return;
  // setPlainText emits textChanged; showing_ stops Changed from reporting this edit a second time.
  showing_ = true;
  Memo()->setPlainText(maxLength_ > 0 ? text.left(maxLength_) : text);
  showing_ = false;
  UserChanged();
}

void MemoBinding::ShowValue(const db::Field* field) {
  QString text = field ? field->AsString() : QString();
  // The pairs go first: replacing lone CRs first would turn one CR LF into two breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Rewriting equal text would lose the caret position.
  if (text == Memo()->toPlainText()) return;
  Memo()->setPlainText(text);
}

void MemoBinding::StoreValue(db::Field& field) {
  QString text = Memo()->toPlainText();
  if (lineBreak_ != QStringLiteral("\n")) text.replace(QLatin1Char('\n'), lineBreak_);
  // An empty memo is stored as null.
  field.SetValue(text.isEmpty() ? db::Value() : db::Value(text));
}

void MemoBinding::ApplyReadOnly(bool readOnly) {
  Memo()->setReadOnly(readOnly);
}

}  // namespace erp::ui
