// The message service, modal showing and the event-loop guard, on real widgets (offscreen).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <stdexcept>

#include "platform/db/Errors.h"
#include "platform/ui/DatabaseMessages.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QtTranslation.h"

namespace erp::ui {
namespace {

// Constructing ScriptedMessages makes it the service that Messages() returns, so the calls below
// go through the global access point, as application code does, and are then read back from the
// local object.
TEST(MessageServiceTest, ScriptedServiceRecordsEveryBoxAndAnswersFromItsQueue) {
  ScriptedMessages messages;
  // Only questions take from this queue, in order: q1 takes Yes and q2 takes Cancel. If the four
  // boxes before them took answers too, q1 would find the queue empty and return false.
  messages.Answers({Answer::Yes, Answer::Cancel});
  Messages().Error("e", "Atenção");
  Messages().Warning("w");
  Messages().Information("i");
  Messages().Plain("p");
  EXPECT_TRUE(Messages().YesNo("q1"));
  EXPECT_EQ(Messages().YesNoCancel("q2"), Answer::Cancel);
  // The kind passed here replaces the default Question in the record, which is why the last entry
  // of kinds is Warning although the box asks yes or no.
  EXPECT_FALSE(Messages().YesNo("q3", {}, MessageKind::Warning));  // nothing queued: No

  const std::vector<MessageRecord>& shown = messages.Shown();
  // An ASSERT, because the loop below indexes kinds, which has seven entries, by the size of
  // shown, and the later checks read shown[0] and shown[5].
  ASSERT_EQ(shown.size(), 7u);
  const MessageKind kinds[] = {MessageKind::Error,  MessageKind::Warning,  MessageKind::Information,
                               MessageKind::Plain,  MessageKind::Question, MessageKind::Question,
                               MessageKind::Warning};
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].kind, kinds[i]) << i;
  EXPECT_EQ(shown[0].caption, "Atenção");
  EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(shown[5].buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(messages.Texts(), (std::vector<QString>{"e", "w", "i", "p", "q1", "q2", "q3"}));
  // Unanswered counts the questions that found the queue empty, here q3 alone; PendingAnswers
  // counts the answers left over. Together they tell a script that was too short from one that was
  // too long.
  EXPECT_EQ(messages.Unanswered(), 1);
  EXPECT_EQ(messages.PendingAnswers(), 0u);
}

TEST(MessageServiceTest, ScriptedServicesNestAndTheRealOneComesBack) {
  // Taken before any script exists, so that the address can be compared once both scopes have
  // ended.
  MessageService* real = &Messages();
  {
    // Each scripted service puts itself in front of the current one and gives the place back when
    // destroyed, so they must end in the reverse order of their creation; the nested blocks ensure
    // that.
    ScriptedMessages outer;
    {
      ScriptedMessages inner;
      Messages().Error("inner");
      EXPECT_EQ(inner.Shown().size(), 1u);
    }
    Messages().Error("outer");
    // Comparing the whole list also shows that the box raised in the inner scope did not reach the
    // outer service.
    EXPECT_EQ(outer.Texts(), std::vector<QString>{"outer"});
  }
  EXPECT_EQ(&Messages(), real);
  EXPECT_NE(dynamic_cast<BoxMessageService*>(real), nullptr);
}

// The real box: pt-BR buttons, the caption of its kind, the answer of the button pressed.
TEST(MessageServiceTest, RealBoxUsesPortugueseButtonsAndReturnsThePressedOne) {
  QStringList buttons;
  QString caption;
  // Queued before the box opens, because YesNoCancel blocks in its own event loop. The timer fires
  // inside that loop, when the box is the active modal widget, and the click ends it. The captured
  // locals outlive the call, so capturing by reference works.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    caption = box->windowTitle();
    QAbstractButton* no = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      buttons << b->text();
      // The match is on the exact label, so a mnemonic mark such as "&Não" would leave the pointer
      // null and fail the check below.
      if (b->text() == QString::fromUtf8("Não")) no = b;
    }
    ASSERT_NE(no, nullptr);
    no->click();
  });
  BoxMessageService boxes;
  EXPECT_EQ(boxes.YesNoCancel("Dados alterados. Deseja gravar o registro?"), Answer::No);
  // Sorted so that the comparison does not depend on the order in which the box lists its buttons.
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Cancelar", QString::fromUtf8("Não"), "Sim"}));
  EXPECT_EQ(caption, QString::fromUtf8("Confirmação"));
}

// The database's own words lie under the details button, named by Qt's Portuguese catalogue.
TEST(MessageServiceTest, RealBoxWithDetailsShowsThemUnderAPortugueseButton) {
  // The labels checked here are Qt's own texts, translated only when the catalogue is present, so
  // a machine without it skips the test instead of failing it.
  if (QtTranslationFile().isEmpty()) {
    GTEST_SKIP() << "Qt's Portuguese catalogue qtbase_pt_BR.qm is not installed: install the "
                    "Debian package qt6-translations-l10n (scripts/setup.sh does)";
  }
  // Must come before the box is built, so that its details button takes the Portuguese label.
  ASSERT_TRUE(InstallQtTranslation());
  QStringList labels;
  QString details;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QAbstractButton* more = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      // Qt creates the details button itself, and it is not one of the standard buttons that
      // button() can look up, so it is found by its role.
      if (box->buttonRole(b) == QMessageBox::ActionRole) more = b;
    }
    ASSERT_NE(more, nullptr);
    labels << more->text();
    // This click opens the details and changes the label without closing the box. Reading the text
    // before and after gives the "Mostrar" and "Ocultar" forms; the Ok click further down is what
    // lets ErrorWithDetails return.
    more->click();
    labels << more->text();
    details = box->detailedText();
    box->button(QMessageBox::Ok)->click();
  });
  BoxMessageService boxes;
  boxes.ErrorWithDetails(QStringLiteral("Já existem parâmetros para a empresa 1."),
                         QStringLiteral("UNIQUE constraint failed: PARAMETROS.CODIGO_EMPRESA"));
  EXPECT_EQ(labels, (QStringList{QStringLiteral("Mostrar detalhes..."),
                                 QStringLiteral("Ocultar detalhes...")}));
  EXPECT_EQ(details, QStringLiteral("UNIQUE constraint failed: PARAMETROS.CODIGO_EMPRESA"));
}

// ---------------------------------------------------------------------------------------------

class ShowCounter : public QDialog {
 public:
  // Not reset between showings, so the value 1 in the first hook means that the form had received
  // exactly one show event when the hook ran.
  int shows = 0;

 protected:
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    ++shows;
  }
};

TEST(ModalTest, HookReceivesTheShownFormAndItsResultIsReturned) {
  ShowCounter form;
  {
    // While this scope lives, ShowModal hands the shown form to the hook instead of waiting for a
    // user; what the hook does to the form decides the result returned.
    ModalHookScope hook([&](QDialog& d) {
      EXPECT_EQ(&d, &form);
      EXPECT_TRUE(d.isVisible());
      EXPECT_TRUE(d.isModal());
      EXPECT_EQ(form.shows, 1);
      d.accept();
    });
    EXPECT_EQ(ShowModal(form), QDialog::Accepted);
    EXPECT_EQ(hook.Count(), 1);
  }
  {
    // A hook that leaves the form open: it is rejected and hidden.
    ModalHookScope hook([](QDialog&) {});
    // The same form was accepted in the block above, so Rejected also shows that an earlier result
    // does not carry over to the next showing.
    EXPECT_EQ(ShowModal(form), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
  }
}

TEST(ModalTest, FormOpenedFromADrivenFormGoesToTheSameHook) {
  QDialog outer;
  QDialog inner;
  std::vector<QDialog*> seen;
  ModalHookScope hook([&](QDialog& d) {
    seen.push_back(&d);
    if (&d == &outer) {
      // This call re-enters the running hook with inner, which takes the else branch and ends with
      // 7. As 7 is neither Accepted (1) nor Rejected (0), it shows that the result is passed on
      // unchanged.
      EXPECT_EQ(ShowModal(inner), 7);
      d.accept();
    } else {
      d.done(7);
    }
  });
  EXPECT_EQ(ShowModal(outer), QDialog::Accepted);
  // Each form is recorded before anything is opened from it, hence outer first.
  EXPECT_EQ(seen, (std::vector<QDialog*>{&outer, &inner}));
}

// ---------------------------------------------------------------------------------------------

TEST(EventLoopGuardTest, SilentAbortShowsNothingOtherErrorsShowTheirMessageOnce) {
  struct Case {
    const char* name;
    std::function<void()> fn;
    bool completes;
    std::vector<QString> errors;
  };
  // The cases go from errors with their own text to a thrown int, which carries none and gets a
  // fixed sentence. The silent abort also makes Guarded return false, but with no message
  // expected.
  const std::vector<Case> cases = {
      {"completes", [] {}, true, {}},
      {"silent abort", [] { db::Abort(); }, false, {}},
      {"database error",
       [] { throw db::DatabaseError("ORA-00001: chave duplicada"); },
       false,
       {"ORA-00001: chave duplicada"}},
      {"conversion error",
       [] { throw db::ConversionError(QString::fromUtf8("'abc' não é número")); },
       false,
       {QString::fromUtf8("'abc' não é número")}},
      {"standard error", [] { throw std::runtime_error("falhou"); }, false, {"falhou"}},
      {"unknown", [] { throw 42; }, false, {"Erro desconhecido."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new service for each case, so boxes from an earlier case do not count.
    ScriptedMessages messages;
    EXPECT_EQ(Guarded(c.fn), c.completes);
    EXPECT_EQ(messages.Texts(MessageKind::Error), c.errors);
    // Texts above looks at error boxes only; the total shows that no box of another kind appeared.
    EXPECT_EQ(messages.Shown().size(), c.errors.size());
  }
}

// A refusal reported by the database reaches the user in Portuguese, in the words the screen gave
// for its table where it gave them, with the database's own text kept as the details; an error
// in this system's own words is shown as it is, without details.
TEST(EventLoopGuardTest, DatabaseRefusalsAreShownInTheUsersWordsWithTheDatabaseTextAsDetails) {
  // The wording is registered for a table and its key columns. The function must accept an empty
  // list, since the key's value is not always known, and so tests for that before reading v[0].
  SayDuplicateAs("VENDAS.CONFIG", {"EMPRESA"}, [](const std::vector<db::Value>& v) {
    return v.empty() ? QStringLiteral("Empresa já configurada.")
                     : QStringLiteral("Empresa %1 já configurada.").arg(v[0].AsString());
  });
  // Builds the error as the embedded database words it: for VENDAS__CONFIG and EMPRESA the text
  // ends in "VENDAS__CONFIG.EMPRESA". With the value 7 the registered function then gives "Empresa
  // 7 já configurada."
  const auto duplicate = [](const char* table, QStringList columns, std::vector<db::Value> v) {
    const QString text = QStringLiteral("UNIQUE constraint failed: %1.%2")
                             .arg(QLatin1String(table), columns.value(0));
    db::DatabaseError e =
        db::DatabaseError::FromDatabase(db::DatabaseFailure::Duplicate, text, table, columns);
    e.SetValues(std::move(v));
    return e;
  };
  struct Case {
    const char* name;
    db::DatabaseError error;
    QString shown;  // a fragment of the text shown
    bool details;   // the database's text under the details
  };
  // Details are expected only where the box shows other words than the database's. "disk I/O
  // error" is itself the text shown, so repeating it below would add nothing.
  const std::vector<Case> cases = {
      // The embedded database names the table by its flat name.
      {"registered, value known", duplicate("VENDAS__CONFIG", {"EMPRESA"}, {db::Value(7)}),
       "Empresa 7 já configurada.", true},
      {"registered, value unknown", duplicate("VENDAS__CONFIG", {"EMPRESA"}, {}),
       "Empresa já configurada.", true},
      {"another table's key", duplicate("VENDAS__OUTRA", {"EMPRESA"}, {db::Value(7)}),
       "Já existe um registro com estes dados", true},
      {"key without columns (Oracle)",
       db::DatabaseError::FromDatabase(db::DatabaseFailure::Duplicate,
                                       "ORA-00001: unique constraint (VENDAS.PK_CONFIG) violated"),
       "Já existe um registro com estes dados", true},
      {"foreign key",
       db::DatabaseError::FromDatabase(db::DatabaseFailure::ForeignKey,
                                       "FOREIGN KEY constraint failed"),
       "um código informado não existe no cadastro", true},
      {"busy", db::DatabaseError::FromDatabase(db::DatabaseFailure::Busy, "database is locked"),
       "O banco de dados está ocupado", true},
      {"other database text",
       db::DatabaseError::FromDatabase(db::DatabaseFailure::Other, "disk I/O error"),
       "disk I/O error", false},
      {"own words", db::DatabaseError("Falha simulada na instrução 2."),
       "Falha simulada na instrução 2.", false},
      {"lost connection",
       db::DatabaseError::Lost("A conexão com o banco de dados foi perdida.",
                               "FATAL:  terminating connection due to administrator command"),
       "A conexão com o banco de dados foi perdida.", true},
      // A dead connection's later statements may fail without a word: never an empty box.
      {"no text", db::DatabaseError::FromDatabase(db::DatabaseFailure::Other, " "),
       "sem informar o motivo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedMessages messages;
    // Throws a copy, so c.error is still whole for the comparison of the details below.
    EXPECT_FALSE(Guarded([&] { throw c.error; }));
    ASSERT_EQ(messages.Shown().size(), 1u);
    const MessageRecord& box = messages.Shown()[0];
    EXPECT_EQ(box.kind, MessageKind::Error);
    EXPECT_TRUE(box.text.contains(c.shown)) << box.text.toStdString();
    // Checked for every case: a raw constraint message belongs in the details and must not leak
    // into the main text.
    EXPECT_FALSE(box.text.contains("constraint")) << box.text.toStdString();
    // Trimmed because the "no text" case carries a single blank, which counts as no details.
    EXPECT_EQ(box.details.trimmed(), c.details ? c.error.DatabaseText() : QString());
  }
}

TEST(EventLoopGuardTest, GuardedSlotKeepsExceptionsOutOfTheEventLoop) {
  ScriptedMessages messages;
  QPushButton button;
  int clicks = 0;
  // This slot takes the signal's bool and the one connected below takes nothing; GuardedSlot
  // accepts both forms. Qt does not support exceptions leaving a slot, so each must be stopped
  // inside the wrapper.
  QObject::connect(&button, &QPushButton::clicked, &button, GuardedSlot([&](bool) {
    ++clicks;
    throw db::DatabaseError("sem conexão");
  }));
  QObject::connect(&button, &QPushButton::clicked, &button, GuardedSlot([&] { db::Abort(); }));
  button.click();
  button.click();
  EXPECT_EQ(clicks, 2);
  // One message for each click: the second slot's abort adds none.
  EXPECT_EQ(messages.Texts(), (std::vector<QString>{"sem conexão", "sem conexão"}));
}

// What GuardedApplication::notify does with a handler that throws while an event is delivered.
TEST(EventLoopGuardTest, DeliveryOfAnEventThatThrowsIsHandledThere) {
  ScriptedMessages messages;
  // The return type is written out because a body that only throws would be deduced as void. False
  // tells the caller that the event was not handled.
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw db::DatabaseError("falha no evento"); }));
  // Without an exception the handler's own result is passed through.
  EXPECT_TRUE(DeliverGuarded([] { return true; }));
  EXPECT_FALSE(DeliverGuarded([]() -> bool { db::Abort(); }));
  EXPECT_EQ(messages.Texts(), std::vector<QString>{"falha no evento"});
}

}  // namespace
}  // namespace erp::ui
