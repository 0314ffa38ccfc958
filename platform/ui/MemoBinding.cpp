/*
 * Keeps a plain-text memo and one column in step, with line feeds on screen and a configurable
 * break in storage. The user's typing reaches Changed, which cuts the text to the limit and then
 * reports it to the base class. SetText reports its own change, so showing_ mutes the signal while
 * either of them replaces the text.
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
  if (const qsizetype cut = Fits(Memo()->toPlainText()); cut >= 0) {
    // Typing (or pasting) past the limit is refused: the text is cut back and the caret stays at
    // the end.
    showing_ = true;
    Memo()->setPlainText(Memo()->toPlainText().left(cut));
    Memo()->moveCursor(QTextCursor::End);
    showing_ = false;
  }
  if (!BeginUserChange()) return;
  UserChanged();
}

int MemoBinding::Limit() const {
  if (maxLength_ > 0) return maxLength_;
  const db::Field* f = Field();
  return f && f->DataType() == db::FieldType::Text ? f->Size() : 0;
}

qsizetype MemoBinding::Fits(const QString& shown) const {
  const int limit = Limit();
  if (limit <= 0) return -1;
  // The limit counts the text as stored, each line break as the stored break.
  qsizetype stored = 0;
  // With a limit of 5 and CR LF stored, a line ab followed by cde counts 1, 2, 4, 5, 6: the cut
  // falls at index 4, after the c.
  for (qsizetype i = 0; i < shown.size(); ++i) {
    stored += shown[i] == u'\n' ? lineBreak_.size() : 1;
    if (stored > limit) return i;
  }
  return -1;
}

void MemoBinding::SetText(const QString& text) {
  if (!BeginUserChange()) return;
  showing_ = true;
  const qsizetype cut = Fits(text);
  Memo()->setPlainText(cut >= 0 ? text.left(cut) : text);
  showing_ = false;
  UserChanged();
}

void MemoBinding::ShowValue(const db::Field* field) {
  QString text = field ? field->AsString() : QString();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Setting equal text again would reset the caret and the undo history.
  if (text == Memo()->toPlainText()) return;
  Memo()->setPlainText(text);
}

void MemoBinding::StoreValue(db::Field& field) {
  QString text = Memo()->toPlainText();
  if (lineBreak_ != QStringLiteral("\n")) text.replace(QLatin1Char('\n'), lineBreak_);
  // An emptied memo stores null, not an empty string.
  field.SetValue(text.isEmpty() ? db::Value() : db::Value(text));
}

void MemoBinding::ApplyReadOnly(bool readOnly) {
  Memo()->setReadOnly(readOnly);
}

}  // namespace erp::ui
