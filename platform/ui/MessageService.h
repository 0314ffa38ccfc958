#pragma once
// Every message box of the module goes through one service: error, warning, information and plain
// messages with an OK button, and the Yes/No and Yes/No/Cancel questions, each with an optional
// caption. The screens reach it through Messages(); tests install a ScriptedMessages that records
// what was shown and answers the questions from a queue, so a whole flow runs without a window.

#include <QString>
#include <deque>
#include <vector>

namespace erp::ui {

enum class MessageKind { Error, Warning, Information, Plain, Question };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct MessageRecord {
  MessageKind kind;
  MessageButtons buttons;
  QString caption;  // as passed (empty: the kind's own caption was used)
  QString text;
  QString details;  // the section under "Detalhes" (the database's own text of an error)
};

class MessageService {
 public:
  virtual ~MessageService() = default;

  // Shows one box and returns the button pressed. The caption defaults to the kind's own
  // ("Erro", "Aviso", "Informação", "Confirmação"; the application's name for a plain message).
  virtual Answer Show(MessageKind kind, MessageButtons buttons, const QString& text,
                      const QString& caption, const QString& details) = 0;
  Answer Show(MessageKind kind, MessageButtons buttons, const QString& text,
              const QString& caption) {
    return Show(kind, buttons, text, caption, QString());
  }

  void Error(const QString& text, const QString& caption = {});
  // An error whose box keeps `details` in a section the user opens with "Detalhes" (for support).
  void ErrorWithDetails(const QString& text, const QString& details);
  void Warning(const QString& text, const QString& caption = {});
  void Information(const QString& text, const QString& caption = {});
  void Plain(const QString& text, const QString& caption = {});
  // True when the answer is Yes. The icon is the question mark unless another kind is given
  // (some removals ask with the warning icon).
  bool YesNo(const QString& text, const QString& caption = {},
             MessageKind icon = MessageKind::Question);
  Answer YesNoCancel(const QString& text, const QString& caption = {},
                     MessageKind icon = MessageKind::Question);

  // The caption a box of that kind gets when none is given.
  static QString DefaultCaption(MessageKind kind);
};

// The service in use: the installed replacement, else the one that shows real message boxes.
MessageService& Messages();

// Real message boxes (QMessageBox) with the pt-BR button texts "Sim", "Não", "Cancelar", "OK"
// (the last two, and the details button, from Qt's catalogue: InstallQtTranslation), centred on
// the window they speak for (the active modal window, else the active window).
class BoxMessageService : public MessageService {
 public:
  using MessageService::Show;
  Answer Show(MessageKind kind, MessageButtons buttons, const QString& text, const QString& caption,
              const QString& details) override;
};

// The replacement used by tests, installed for its lifetime (they nest: the previous service comes
// back when it dies). Questions take the next queued answer; a question with no answer queued is
// counted in Unanswered() and gets No (Cancel for Yes/No/Cancel), so a test sees the surprise
// instead of blocking. OK-only boxes take nothing from the queue.
class ScriptedMessages : public MessageService {
 public:
  ScriptedMessages();
  ~ScriptedMessages() override;
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  using MessageService::Show;
  Answer Show(MessageKind kind, MessageButtons buttons, const QString& text, const QString& caption,
              const QString& details) override;

  // Queues the answers of the next questions, in order.
  ScriptedMessages& Answers(std::initializer_list<Answer> answers);
  ScriptedMessages& Then(Answer answer);

  const std::vector<MessageRecord>& Shown() const { return shown_; }
  // The texts shown, in order (convenient in assertions).
  std::vector<QString> Texts() const;
  // The texts of the boxes of one kind.
  std::vector<QString> Texts(MessageKind kind) const;
  int Unanswered() const { return unanswered_; }
  std::size_t PendingAnswers() const { return answers_.size(); }
  void Clear() { shown_.clear(); }

 private:
  MessageService* previous_;
  std::deque<Answer> answers_;
  std::vector<MessageRecord> shown_;
  int unanswered_ = 0;
};

}  // namespace erp::ui
