/*
 * Funnels the named message calls into one virtual Show and supplies two receivers for it: real
 * QMessageBox windows, and a scripted one that records each box and answers from a queue.
 * Messages() picks the receiver through a single static pointer. A ScriptedMessages sets that
 * pointer when built and puts the former one back when destroyed, so nested ones must be destroyed
 * in reverse order.
 */
#include "platform/ui/MessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/ui/Modal.h"

namespace erp::ui {

namespace {

// Returned by reference so that ScriptedMessages can both save and replace the pointer. Null means
// that the real boxes are in use.
MessageService*& Installed() {
  static MessageService* service = nullptr;
  return service;
}

}  // namespace

QString MessageService::DefaultCaption(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return QStringLiteral("Erro");
    case MessageKind::Warning:
      return QStringLiteral("Aviso");
    case MessageKind::Information:
      return QStringLiteral("Informação");
    case MessageKind::Question:
      return QStringLiteral("Confirmação");
    case MessageKind::Plain:
      break;
  }
  return QCoreApplication::applicationName();
}

void MessageService::Error(const QString& text, const QString& caption) {
  Show(MessageKind::Error, MessageButtons::Ok, text, caption);
}
void MessageService::ErrorWithDetails(const QString& text, const QString& details) {
  Show(MessageKind::Error, MessageButtons::Ok, text, QString(), details);
}
void MessageService::Warning(const QString& text, const QString& caption) {
  Show(MessageKind::Warning, MessageButtons::Ok, text, caption);
}
void MessageService::Information(const QString& text, const QString& caption) {
  Show(MessageKind::Information, MessageButtons::Ok, text, caption);
}
void MessageService::Plain(const QString& text, const QString& caption) {
  Show(MessageKind::Plain, MessageButtons::Ok, text, caption);
}
bool MessageService::YesNo(const QString& text, const QString& caption, MessageKind icon) {
  // Only Yes gives true; a box closed with Escape counts as No.
  return Show(icon, MessageButtons::YesNo, text, caption) == Answer::Yes;
}
Answer MessageService::YesNoCancel(const QString& text, const QString& caption, MessageKind icon) {
  return Show(icon, MessageButtons::YesNoCancel, text, caption);
}

MessageService& Messages() {
  if (Installed()) return *Installed();
  // Built at the first call that finds nothing installed, and kept until the program ends, so the
  // returned reference stays valid.
  static BoxMessageService boxes;
  return boxes;
}

// ---------------------------------------------------------------------------------------------

Answer BoxMessageService::Show(MessageKind kind, MessageButtons buttons, const QString& text,
                               const QString& caption, const QString& details) {
  // A box with a parent is centred on it; the modal window in front is the one it speaks for.
  QWidget* owner = QApplication::activeModalWidget();
  // With no active window either, the box is shown without a parent.
  if (owner == nullptr) owner = QApplication::activeWindow();
  QMessageBox box(owner);
  switch (kind) {
    case MessageKind::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageKind::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageKind::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageKind::Question:
      box.setIcon(QMessageBox::Question);
      break;
    case MessageKind::Plain:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  box.setWindowTitle(caption.isEmpty() ? DefaultCaption(kind) : caption);
  box.setText(text);
  switch (buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // Escape and the title bar's close button then answer No.
      box.setEscapeButton(QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  // Qt's Portuguese catalogue names the other buttons and the details button; it writes Yes and
  // No with an accelerator ("&Sim"), and the boxes keep the plain words they have always shown.
  if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("Sim"));
  if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("Não"));
  if (!details.isEmpty()) box.setDetailedText(details);
  // A box asked for while the program closes is not shown: it gives the answer of its escape.
  int chosen = QMessageBox::NoButton;
  if (!ModalLoopsRefused()) {
    // The inner block ends the count of running loops as soon as exec() returns.
    const ModalLoop loop;
    chosen = box.exec();
  }
  switch (chosen) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      break;
  }
  // Reached when the box was not run or closed with OK. A question then gets its most cautious
  // answer: No, or Cancel where there is one.
  if (buttons == MessageButtons::YesNo) return Answer::No;
  if (buttons == MessageButtons::YesNoCancel) return Answer::Cancel;
  return Answer::Ok;
}

// ---------------------------------------------------------------------------------------------

ScriptedMessages::ScriptedMessages() : previous_(Installed()) {
  // previous_ was read in the initializer list, before this line overwrites the pointer.
  Installed() = this;
}

ScriptedMessages::~ScriptedMessages() {
  Installed() = previous_;
}

Answer ScriptedMessages::Show(MessageKind kind, MessageButtons buttons, const QString& text,
                              const QString& caption, const QString& details) {
  // The record holds the caption before the text, the reverse of the parameter order. Both are
  // strings, so swapping them would still compile. Recording comes first, so a question with no
  // queued answer is listed too.
  shown_.push_back({kind, buttons, caption, text, details});
  if (buttons == MessageButtons::Ok) return Answer::Ok;
  if (answers_.empty()) {
    ++unanswered_;
    return buttons == MessageButtons::YesNo ? Answer::No : Answer::Cancel;
  }
  const Answer a = answers_.front();
  answers_.pop_front();
  return a;
}

// Appends to what is already queued: Answers({Yes, No}) followed by Then(Cancel) answers three
// questions in that order.
ScriptedMessages& ScriptedMessages::Answers(std::initializer_list<Answer> answers) {
  for (Answer a : answers) answers_.push_back(a);
  return *this;
}

ScriptedMessages& ScriptedMessages::Then(Answer answer) {
  answers_.push_back(answer);
  return *this;
}

std::vector<QString> ScriptedMessages::Texts() const {
  std::vector<QString> out;
  for (const auto& m : shown_) out.push_back(m.text);
  return out;
}

// Keeps the order in which the boxes were shown.
std::vector<QString> ScriptedMessages::Texts(MessageKind kind) const {
  std::vector<QString> out;
  for (const auto& m : shown_) {
    if (m.kind == kind) out.push_back(m.text);
  }
  return out;
}

}  // namespace erp::ui
