// Single-line, number, time and date edits bound to a real data set.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "platform/db/Errors.h"
#include "platform/ui/Colors.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Formats.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/TimeDateBindings.h"
#include "tests/platform/ui/UiFixture.h"

namespace erp::ui::test {
namespace {

using EditTest = UiFixture;

struct FormatCase {
  const char* column;
  const char* format;
  double value;
  const char* shown;     // not focused
  const char* editText;  // focused
};

TEST_F(EditTest, NumberShowsDisplayFormatAndEditsThePlainText) {
  const FormatCase cases[] = {
      {"VALOR", "##0.00", 12.5, "12,50", "12,5"},
      {"VALOR", "R$###,###,##0.00", 1234.5, "R$1.234,50", "1234,5"},
      {"VALOR", ",0.00", 1234.5, "1.234,50", "1234,5"},
      {"QUANTIDADE", "###,###,##0", 1234567, "1.234.567", "1234567"},
      {"QUANTIDADE", "###,###,##0.000", 1234.5, "1.234,500", "1234,5"},
  };
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit58"));
  auto* other = Add<QLineEdit>(QStringLiteral("other"));
  Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // The focus is parked elsewhere first, so the new binding starts on an unfocused edit and
    // shows the display format rather than the plain text.
    other->setFocus();
    F(c.column).SetDisplayFormat(QString::fromLatin1(c.format));
    SetColumn(c.column, c.value);
    // Created after the format and the value are set, so the text compared on the next line is the
    // binding's first display of them.
    auto* binding = new EditBinding(edit, &source, QString::fromLatin1(c.column));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    edit->setFocus();
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.editText));
    // The same typed text serves every format. The grouping point is accepted on input, and the
    // field must hold 2500.25 even under ###,###,##0, which shows no decimals: the format shapes
    // the display, not the stored value.
    Type(edit, QStringLiteral("2.500,25"));
    Tab(edit);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_DOUBLE_EQ(F(c.column).AsFloat(), 2500.25);
    EXPECT_EQ(edit->text(),
              db::FormatNumber(2500.25, QString::fromLatin1(c.format)));  // display again
    // Typing opened an edit on the row. It is cancelled, and the binding deleted, before the next
    // case binds the same line edit again; two live bindings would both react to it.
    query->Cancel();
    delete binding;
  }
  EXPECT_TRUE(messages.Shown().empty());
}

// One reading of numbers: in pt-BR the point only separates thousands (groups of exactly three
// digits), the comma the decimals; the decimal-point form is the stored values' and old files'.
TEST(NumberText, OneStrictReadingPerNotation) {
  // Each text is read under both notations. The number beside a false flag is only filler and is
  // not compared. "1.234" shows why the notation must be named: it is 1234 in pt-BR and 1.234 with
  // a decimal point.
  struct Case {
    const char* text;
    bool ptBrOk;
    double ptBr;
    bool pointOk;
    double point;
  };
  // The pt-BR refusals mark the edges of the grouping rule: "1.2345" has a group of four digits,
  // "1234.567" has four digits before the first point, and "1.234," has a comma with no decimals
  // after it. A comma with nothing before it, as in ",5", is accepted.
  const Case cases[] = {
      {"1234", true, 1234, true, 1234},
      {" -12,5 ", true, -12.5, false, 0},
      {"1.234", true, 1234, true, 1.234},
      {"1.234.567,25", true, 1234567.25, false, 0},
      {"+0,125", true, 0.125, false, 0},
      {",5", true, 0.5, false, 0},
      {"1.5", false, 0, true, 1.5},
      {"1234.5", false, 0, true, 1234.5},
      {"12.34", false, 0, true, 12.34},
      {"1.2345", false, 0, true, 1.2345},
      {"1234.567", false, 0, true, 1234.567},
      {"1.234.5", false, 0, false, 0},
      {"1,234.5", false, 0, false, 0},
      {".234", false, 0, true, 0.234},
      {"1.234,", false, 0, false, 0},
      {"1,2,3", false, 0, false, 0},
      {"1e5", false, 0, false, 0},
      {"1 234", false, 0, false, 0},
      {"12a", false, 0, false, 0},
      {"inf", false, 0, false, 0},
      {"nan", false, 0, false, 0},
      {"0x10", false, 0, false, 0},
      {"-", false, 0, false, 0},
      {",", false, 0, false, 0},
      {"", false, 0, false, 0},
      {"\u0661\u0662", false, 0, false, 0},  // digits of another script
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No accepted pt-BR row expects -1, so a first read that returned true without writing its
    // result would fail the comparison.
    double d = -1;
    EXPECT_EQ(ReadNumberText(QString::fromUtf8(c.text), NumberNotation::PtBr, &d), c.ptBrOk);
    if (c.ptBrOk) {
      EXPECT_DOUBLE_EQ(d, c.ptBr);
    }
    EXPECT_EQ(ReadNumberText(QString::fromUtf8(c.text), NumberNotation::DecimalPoint, &d),
              c.pointOk);
    if (c.pointOk) {
      EXPECT_DOUBLE_EQ(d, c.point);
    }
    if (c.ptBrOk) {
      // ParseNumberText follows the pt-BR reading alone, so "1.5" throws here although the
      // decimal-point reading accepts it. Empty text enters neither branch: ReadNumberText refuses
      // it, and what ParseNumberText does with it is not checked here.
      EXPECT_DOUBLE_EQ(ParseNumberText(QString::fromUtf8(c.text)).AsFloat(), c.ptBr);
    } else if (*c.text != 0) {
      EXPECT_THROW(ParseNumberText(QString::fromUtf8(c.text)), db::ConversionError);
    }
  }
  // Beyond a double: refused, never infinite; a long number within it is read.
  double huge = 0;
  // 400 nines are close to 1e400, past the largest double of about 1.8e308. The 300 nines below
  // stay in range and round to 1e300.
  EXPECT_FALSE(ReadNumberText(QString(400, u'9'), NumberNotation::PtBr, &huge));
  EXPECT_DOUBLE_EQ(ParseNumberText(QString(300, u'9')).AsFloat(), 1e300);
  // The display format's prefix, and a point-decimal that says how to write it.
  EXPECT_DOUBLE_EQ(
      ParseNumberText(QStringLiteral("R$1.234,50"), QStringLiteral("R$#,##0.00")).AsFloat(),
      1234.5);
  // A try block instead of EXPECT_THROW, because the message is checked too: it has to tell the
  // user that decimals are separated by a comma. ADD_FAILURE covers the case where nothing is
  // thrown.
  try {
    ParseNumberText(QStringLiteral("1.5"));
    ADD_FAILURE() << "1.5 read";
  } catch (const db::ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("separados por vírgula"), std::string::npos) << e.what();
  }
}

// hh:mm[:ss], each part within range, nothing after.
TEST(TimeText, HoursMinutesAndSecondsWithinRange) {
  struct Case {
    const char* text;
    bool ok;
    QTime time;
  };
  // A missing digit and a mask blank are read differently: "12:3" is 12:03, while "1_:3_" is 10:30
  // because each blank counts as a zero in its own place. Hours and minutes may have one digit,
  // but seconds need two, so "12:30:5" is refused.
  const Case cases[] = {
      {"12:30", true, QTime(12, 30)},
      {" 7:05 ", true, QTime(7, 5)},
      {"23:59:59", true, QTime(23, 59, 59)},
      {"00:00:00", true, QTime(0, 0)},
      {"1_:3_", true, QTime(10, 30)},  // an input mask's blanks
      {"12:3", true, QTime(12, 3)},
      {"12:345", false, {}},
      {"12:30:99", false, {}},
      {"12:30:60", false, {}},
      {"12:60", false, {}},
      {"24:00", false, {}},
      {"123:00", false, {}},
      {"12:30:5", false, {}},
      {"12:30:00:00", false, {}},
      {"12:30x", false, {}},
      {"-1:30", false, {}},
      {"+1:30", false, {}},
      {":30", false, {}},
      {"12:", false, {}},
      {"1230", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of the expected flag, so a parser that never sets it fails every row.
    bool ok = !c.ok;
    const QTime t = ParseTimeText(QString::fromUtf8(c.text), &ok);
    EXPECT_EQ(ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(t, c.time);
    }
  }
}

TEST_F(EditTest, LetterInNumberFieldIsRefusedAndKeepsTheFocus) {
  SetColumn(QStringLiteral("VALOR"), 7.0);
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit20"));
  auto* next = Add<QLineEdit>(QStringLiteral("next"));
  new EditBinding(edit, &source, QStringLiteral("VALOR"));
  Show();
  edit->setFocus();
  Type(edit, QStringLiteral("12a"));
  Tab(edit);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_FALSE(next->hasFocus());
  EXPECT_EQ(edit->text(), QStringLiteral("12a"));  // nothing lost
  EXPECT_DOUBLE_EQ(F(QStringLiteral("VALOR")).AsFloat(), 7.0);
  // ASSERT rather than EXPECT, since the next line indexes the first message and must not run on
  // an empty list.
  ASSERT_EQ(messages.Texts(MessageKind::Error).size(), 1u);
  EXPECT_TRUE(messages.Texts(MessageKind::Error)[0].contains(QStringLiteral("'12a'")));

  // Type replaces the whole text instead of appending to it. Otherwise the edit would hold the
  // refused "12a" in front of the new number and be refused again.
  Type(edit, QStringLiteral("12,75"));
  Tab(edit);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_DOUBLE_EQ(F(QStringLiteral("VALOR")).AsFloat(), 12.75);
}

TEST_F(EditTest, TextReachesTheFieldBeforeTheExitCheckWhichMayRefuseLeaving) {
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit4"));
  auto* next = Add<QLineEdit>(QStringLiteral("next"));
  auto* binding = new EditBinding(edit, &source, QStringLiteral("NOME"));
  QStringList seen;
  bool refuse = true;
  // The hook reads the field, not the edit, so it proves that the text was committed before the
  // check ran. Abort leaves by an exception that shows no message of its own; the user sees only
  // the warning raised before it.
  binding->OnExit = [&] {
    seen << F(QStringLiteral("NOME")).AsString();
    if (refuse) {
      Messages().Warning(QStringLiteral("Nome inválido."));
      db::Abort();
    }
  };
  int entered = 0;
  binding->OnEnter = [&] { ++entered; };
  Show();
  edit->setFocus();
  EXPECT_EQ(entered, 1);
  Type(edit, QStringLiteral("ABC"));
  Tab(edit);
  EXPECT_EQ(seen, QStringList{QStringLiteral("ABC")});
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(entered, 1);  // the focus never left: no second enter
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>{QStringLiteral("Nome inválido.")});

  // Focus moved by code is refused the same way.
  next->setFocus();
  EXPECT_TRUE(edit->hasFocus());

  // A refused exit swallows the click on a button that takes the focus.
  auto* button = Add<QPushButton>(QStringLiteral("B_Grava"));
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  const QPointF centre(button->width() / 2.0, button->height() / 2.0);
  // Sends the press and the release to the button itself. The release is sent even when the press
  // was refused, so zero clicks means that the second half of the gesture does not fire the button
  // either.
  auto click = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &release);
  };
  click();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(edit->hasFocus());

  // The same gesture now goes through, which shows that the refusal above came from the exit check
  // and not from the way the events are made.
  refuse = false;
  click();
  EXPECT_EQ(clicks, 1);
  Tab(edit);
  EXPECT_FALSE(edit->hasFocus());
}

TEST_F(EditTest, RunFocusedExitCheckCommitsTheTextAndStopsASave) {
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit5"));
  auto* binding = new EditBinding(edit, &source, QStringLiteral("NOME"));
  binding->OnExit = [&] {
    if (F(QStringLiteral("NOME")).AsString() == QLatin1String("RUIM")) db::Abort();
  };
  Show();
  edit->setFocus();
  Type(edit, QStringLiteral("RUIM"));
  // Here the abort reaches the caller, whereas a refused Tab merely keeps the focus. A save that
  // runs this check first is therefore stopped by the exception. The field already holds RUIM,
  // because the commit comes before the hook.
  EXPECT_THROW(RunFocusedExitCheck(form.get()), db::SilentAbort);
  EXPECT_EQ(F(QStringLiteral("NOME")).AsString(), QStringLiteral("RUIM"));
  Type(edit, QStringLiteral("BOM"));
  RunFocusedExitCheck(form.get());
  EXPECT_EQ(F(QStringLiteral("NOME")).AsString(), QStringLiteral("BOM"));
  EXPECT_TRUE(edit->hasFocus());
}

TEST_F(EditTest, PendingTextIsWrittenByUpdateDataBeforePost) {
  auto* name = Add<QLineEdit>(QStringLiteral("DBEdit1"));
  auto* value = Add<QLineEdit>(QStringLiteral("DBEdit2"));
  new EditBinding(name, &source, QStringLiteral("NOME"));
  new EditBinding(value, &source, QStringLiteral("VALOR"));
  Show();
  name->setFocus();
  Type(name, QStringLiteral("Typed"));
  EXPECT_TRUE(query->IsEditing());  // typing started the edit
  // No focus change happens here, so no exit check has committed the text. Post itself has to
  // collect it from the binding.
  query->Post();                    // the edit still has the focus
  EXPECT_EQ(Stored(QStringLiteral("NOME")).AsString(), QStringLiteral("Typed"));

  // A bad pending number stops the post: the row stays in edit with the text kept.
  value->setFocus();
  Type(value, QStringLiteral("x1"));
  // The conversion error passes out of Post before the row is written, so the stored VALOR is
  // still null below.
  EXPECT_THROW(query->Post(), db::ConversionError);
  EXPECT_TRUE(query->IsEditing());
  EXPECT_EQ(value->text(), QStringLiteral("x1"));
  EXPECT_TRUE(Stored(QStringLiteral("VALOR")).IsNull());

  // Emptied text is stored as null.
  Type(value, QString());
  name->setFocus();
  Type(name, QString());
  query->Post();
  EXPECT_TRUE(Stored(QStringLiteral("NOME")).IsNull());
}

TEST_F(EditTest, MaxLengthComesFromTheFieldAndPasswordHidesTheText) {
  auto* edit = Add<QLineEdit>(QStringLiteral("edtSenha"));
  auto* binding = new EditBinding(edit, &source, QStringLiteral("NOME"));
  // Nothing in this test sets a length, so the 10 can only come from the NOME field through the
  // binding.
  EXPECT_EQ(edit->maxLength(), 10);
  binding->SetPassword(true);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

TEST_F(EditTest, ChangeHookRunsForTypingAndForDisplayedData) {
  auto* edit = Add<QLineEdit>(QStringLiteral("DBEdit7"));
  auto* binding = new EditBinding(edit, &source, QStringLiteral("NOME"));
  std::vector<bool> changes;  // Loading() at each change
  // Loading() lets a hook tell data shown by the binding, where it is true, from text typed by the
  // user, where it is false.
  binding->OnChange = [&] { changes.push_back(binding->Loading()); };
  Show();
  SetColumn(QStringLiteral("NOME"), QStringLiteral("Linha"));
  edit->setFocus();
  Type(edit, QStringLiteral("X"));
  // The number of changes is left open, but two are needed at least, one from the data and one
  // from typing. ASSERT also keeps front() and back() off an empty vector.
  ASSERT_GE(changes.size(), 2u);
  EXPECT_TRUE(changes.front());
  EXPECT_FALSE(changes.back());
}

TEST_F(EditTest, NumberEditIsNullableStepsAndRefusesFractionsAndRange) {
  auto* spin = Add<QLineEdit>(QStringLiteral("dbsDiaVencimento"));
  auto* next = Add<QLineEdit>(QStringLiteral("next"));
  NumberBinding::Options options;
  options.decimals = 0;
  options.hasRange = true;
  options.minimum = 1;
  options.maximum = 31;
  new NumberBinding(spin, &source, QStringLiteral("TIPO_NUM"), options);
  Show();
  spin->setFocus();
  Key(spin, Qt::Key_Up);  // from empty (0) to 1
  Key(spin, Qt::Key_Up);
  EXPECT_EQ(spin->text(), QStringLiteral("2"));
  Tab(spin);
  EXPECT_EQ(F(QStringLiteral("TIPO_NUM")).AsValue(), db::Value(2));

  struct Case {
    const char* typed;
    bool accepted;
  };
  // "2,5" fails because decimals is 0, and "32" and "0" fall outside 1 to 31. "31" shows that the
  // upper bound is included. Empty text is accepted despite the minimum, as it means null and not
  // zero.
  for (const Case c : {Case{"2,5", false}, Case{"32", false}, Case{"0", false}, Case{"31", true},
                       Case{"", true}}) {
    SCOPED_TRACE(c.typed);
    spin->setFocus();
    Type(spin, QString::fromLatin1(c.typed));
    Tab(spin);
    EXPECT_EQ(next->hasFocus(), c.accepted);
    // After a refusal the focus is still in the edit, and the next case simply types over the
    // rejected text.
    if (!c.accepted) continue;
    EXPECT_EQ(F(QStringLiteral("TIPO_NUM")).AsString(), QString::fromLatin1(c.typed));
  }
  EXPECT_EQ(messages.Texts(MessageKind::Error).size(), 3u);
  EXPECT_TRUE(F(QStringLiteral("TIPO_NUM")).IsNull());  // emptied to null
}

TEST_F(EditTest, MemoKeepsItsLimitAndTurnsReadOnlyWithColour) {
  auto* memo = Add<QPlainTextEdit>(QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"));
  auto* binding = new MemoBinding(memo, &source, QStringLiteral("OBS"));
  binding->SetMaxLength(5);
  // The loaded text has eight stored characters, over the limit of five, yet it is shown in full.
  // The limit is applied on the first keystroke, not on display.
  SetColumn(QStringLiteral("OBS"), QStringLiteral("um\r\ndois"));
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("um\ndois"));
  Show();
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  Key(memo, Qt::Key_X, QStringLiteral("x"));
  // Cut back to the limit, counted as stored: the line break takes two of the five characters.
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("um\nd"));
  binding->UpdateData();
  EXPECT_EQ(F(QStringLiteral("OBS")).AsString(), QStringLiteral("um\r\nd"));

  binding->SetReadOnly(true);
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(EditColourOf(memo), EditColour::ButtonFace);
  binding->SetReadOnly(false);
  EXPECT_EQ(EditColourOf(memo), EditColour::Window);
}

// --- time and date edits ----------------------------------------------------------------------

TEST_F(EditTest, MaskedTimeEditRoundTripAndInvalidHour) {
  // Times are stored as a fraction of a day: 0.25 is 06:00, and the 07:30 typed below becomes 7.5
  // / 24 = 0.3125. The second column named in the binding receives the same time as text.
  SetColumn(QStringLiteral("HR_EXEC"), 0.25);
  auto* edit = Add<QLineEdit>(QStringLiteral("edtHorarioCancelamentoPedido"));
  auto* next = Add<QLineEdit>(QStringLiteral("next"));
  new MaskedTimeBinding(edit, &source, QStringLiteral("HR_EXEC"), QStringLiteral("DESC_HR"));
  Show();
  EXPECT_EQ(edit->text(), QStringLiteral("06:00"));

  edit->setFocus();
  Type(edit, QStringLiteral("0730"));
  Tab(edit);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_DOUBLE_EQ(F(QStringLiteral("HR_EXEC")).AsFloat(), 7.5 / 24);
  EXPECT_EQ(F(QStringLiteral("DESC_HR")).AsString(), QStringLiteral("07:30"));

  edit->setFocus();
  Type(edit, QStringLiteral("2599"));
  Tab(edit);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(messages.Texts(MessageKind::Error),
            std::vector<QString>{QStringLiteral("Atenção! Hora Inválida. Por favor verifique.")});
  EXPECT_DOUBLE_EQ(F(QStringLiteral("HR_EXEC")).AsFloat(), 7.5 / 24);

  // Blanks become zeros: "1_:3_" is left as 10:30.
  edit->setCursorPosition(0);
  Type(edit, QStringLiteral("1"));
  // Positions count the mask's colon: 0 and 1 are the hour, 2 the colon, 3 and 4 the minutes.
  // Delete in a masked edit leaves a blank and does not shift later digits. After the 3 is typed
  // the cursor stands at 4, where the second Delete clears the last digit.
  edit->setCursorPosition(1);
  Key(edit, Qt::Key_Delete);
  edit->setCursorPosition(3);
  Key(edit, Qt::Key_3, QStringLiteral("3"));
  Key(edit, Qt::Key_Delete);
  // displayText() is needed here because text() leaves out the mask's blanks.
  EXPECT_EQ(edit->displayText(), QStringLiteral("1_:3_"));
  Tab(edit);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_EQ(edit->text(), QStringLiteral("10:30"));
  EXPECT_DOUBLE_EQ(F(QStringLiteral("HR_EXEC")).AsFloat(), 10.5 / 24);
}

TEST_F(EditTest, MaskedTimeEditLeftBlankChangesNothing) {
  auto* edit = Add<QLineEdit>(QStringLiteral("edtHrExec"));
  auto* next = Add<QLineEdit>(QStringLiteral("next"));
  new MaskedTimeBinding(edit, &source, QStringLiteral("HR_EXEC"));
  Show();
  edit->setFocus();
  Tab(edit);
  EXPECT_TRUE(next->hasFocus());
  // The zeros are display only. Passing through the edit must neither start an edit on the row nor
  // turn a null time into midnight.
  EXPECT_EQ(edit->text(), QStringLiteral("00:00"));
  EXPECT_FALSE(query->IsEditing());
  EXPECT_TRUE(F(QStringLiteral("HR_EXEC")).IsNull());
}

TEST_F(EditTest, NullableTimeAndDateEdits) {
  auto* time = Add<QLineEdit>(QStringLiteral("edtHoraInicial"));
  auto* date = Add<QLineEdit>(QStringLiteral("edtContaCorrenteFlexInicio"));
  auto* next = Add<QLineEdit>(QStringLiteral("next"));
  new TimeBinding(time, &source, QStringLiteral("HR_EXEC"));
  new DateBinding(date, &source, QStringLiteral("DATA_INICIO"));
  Show();

  time->setFocus();
  Type(time, QStringLiteral("2599"));
  Tab(time);
  EXPECT_TRUE(time->hasFocus());
  EXPECT_EQ(messages.Texts(MessageKind::Error).size(), 1u);
  // 18:00 is stored as 18 / 24 = 0.75. The accepted Tab also moves the focus on to the date edit,
  // which is why the date is typed without a setFocus call.
  Type(time, QStringLiteral("1800"));
  Tab(time);
  EXPECT_DOUBLE_EQ(F(QStringLiteral("HR_EXEC")).AsFloat(), 0.75);

  // 31 February has valid digits but is no calendar date, so it is refused. 29 February is
  // accepted below because 2024 is a leap year. The error count of 2 includes the earlier refused
  // time.
  Type(date, QStringLiteral("31022024"));
  Tab(date);
  EXPECT_TRUE(date->hasFocus());
  EXPECT_EQ(messages.Texts(MessageKind::Error).size(), 2u);
  Type(date, QStringLiteral("29022024"));
  Tab(date);
  EXPECT_TRUE(next->hasFocus());
  EXPECT_EQ(F(QStringLiteral("DATA_INICIO")).AsDateTime().date(), QDate(2024, 2, 29));
  query->Post();
  EXPECT_EQ(date->text(), QStringLiteral("29/02/2024"));

  // Emptied, both store null.
  time->setFocus();
  Type(time, QString());
  date->setFocus();
  Type(date, QString());
  // Leaving an edit is what commits it: the time is written when the focus moves to the date, and
  // the date only when it moves on from there.
  next->setFocus();
  EXPECT_TRUE(F(QStringLiteral("HR_EXEC")).IsNull());
  EXPECT_TRUE(F(QStringLiteral("DATA_INICIO")).IsNull());
}

}  // namespace
}  // namespace erp::ui::test
