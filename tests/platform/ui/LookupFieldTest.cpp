// The look-up code field: exit kinds, the search button and F3.
#include <QLabel>
#include <QToolButton>

#include "platform/ui/LookupField.h"
#include "tests/platform/ui/UiFixture.h"

namespace erp::ui::test {
namespace {

// The messages of the origin field; %1 is the code typed.
constexpr LookupMessage kOrigemMessages[] = {
    {.role = LookupMessageRole::NotFound,
     .kind = MessageKind::Error,
     .text = u"Origem (%1) inexistente!"},
    {.role = LookupMessageRole::Inactive,
     .kind = MessageKind::Warning,
     .text = u"Origem (%1) inativa!"},
};

class LookupFieldTest : public UiFixture {
 protected:
  LookupField* Make(LookupExitKind kind, bool clearsCode = false) {
    // The description is read from ORIGEM by its key CODIGO. Of the exit kinds, cancels is set for
    // the two Reject kinds, the ones that hold the focus in the edit; the others let the user
    // leave even when the code is unknown.
    const LookupFieldConfig config{
        .codeColumn = u"CODIGO_ORIGEM",
        .descriptionColumn = u"DESC_ORIGEM",
        .key = {.table = u"ORIGEM", .column = u"DESCRICAO", .key = u"CODIGO"},
        .searchSql = u"SELECT CODIGO, DESCRICAO FROM ORIGEM ORDER BY DESCRICAO",
        .guarded = true,
        .exitKind = kind,
        .clearsCode = clearsCode,
        .cancels = kind == LookupExitKind::RejectMissing ||
                   kind == LookupExitKind::RejectMissingOrInactive,
        .messages = kOrigemMessages,
    };
    code = Add<QLineEdit>(QStringLiteral("DBEdit9"));
    button = Add<QToolButton>(QStringLiteral("b_origem"));
    label = Add<QLabel>(QStringLiteral("lblOrigem"));
    next = Add<QLineEdit>(QStringLiteral("next"));
    auto* field = new LookupField(code, button, label, &source, config, code);
    // searchAnswer is read when the search runs, so a test may set it after Make and change it
    // between two searches.
    field->SetSearch([this](const SearchRequest& r) {
      requests.push_back(r);
      return searchAnswer;
    });
    Show();
    return field;
  }

  // Types a code into the edit and tries to leave it.
  void Leave(const QString& text) {
    code->setFocus();
    Type(code, text);
    Tab(code);
  }

  QLineEdit* code = nullptr;
  QToolButton* button = nullptr;
  QLabel* label = nullptr;
  QLineEdit* next = nullptr;
  std::vector<SearchRequest> requests;
  db::Value searchAnswer;
};

// One attempt to leave the field and its outcome. The empty strings in description and codeAfter
// work for null because AsString gives an empty text for it.
struct ExitCase {
  LookupExitKind kind;
  bool clearsCode;
  const char* typed;
  const char* descBefore;  // description column before leaving
  bool leaves;
  int messages;
  const char* description;  // afterwards ("" = null)
  const char* codeAfter;    // "" = null
};

TEST_F(LookupFieldTest, ExitKinds) {
  using K = LookupExitKind;
  // A missing code such as 7 empties the description under Describe and both Reject kinds tested
  // for it, while WarnOnly shows its message and keeps the old one. Code 3 exists but is inactive,
  // so RejectMissing accepts it and RejectMissingOrInactive does not. An empty code can be left
  // under every kind tried with it. With clearsCode a rejection also empties the code column.
  const ExitCase cases[] = {
      {K::Describe, false, "2", "old", true, 0, "Filial", "2"},
      {K::Describe, false, "7", "old", true, 0, "", "7"},  // not found: label empty, code kept
      {K::DescribeKeepWhenEmpty, false, "", "old", true, 0, "old", ""},
      {K::DescribeKeepWhenEmpty, false, "1", "old", true, 0, "Matriz", "1"},
      {K::DescribeClearWhenEmpty, false, "", "old", true, 0, "", ""},
      {K::RejectMissing, false, "7", "old", false, 1, "", "7"},
      {K::RejectMissing, true, "7", "old", false, 1, "", ""},
      {K::RejectMissing, false, "", "old", true, 0, "", ""},
      {K::RejectMissing, false, "3", "old", true, 0, "Antiga", "3"},
      {K::RejectMissingOrInactive, false, "3", "old", false, 1, "", "3"},
      {K::RejectMissingOrInactive, false, "1", "old", true, 0, "Matriz", "1"},
      {K::WarnOnly, false, "7", "old", true, 1, "old", "7"},
      {K::WarnOnly, false, "", "old", true, 0, "old", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("kind %1 typed '%2'").arg(int(c.kind)).arg(c.typed).toStdString());
    // Replacing the form destroys the widgets of the previous case. The layout belonged to that
    // form, so its pointer has to be renewed at once, before Make adds widgets again.
    form = std::make_unique<QWidget>();
    layout = new QVBoxLayout(form.get());
    messages.Clear();
    // The previous case may have left its typed code in an unposted row; cancelling keeps it out
    // of this one.
    if (query->IsEditing()) query->Cancel();
    // A known old description makes the three outcomes distinguishable: kept, replaced by the one
    // found, or emptied.
    SetColumn(QStringLiteral("DESC_ORIGEM"), QString::fromLatin1(c.descBefore));
    LookupField* field = Make(c.kind, c.clearsCode);
    // The hook tells whether a code is active from the ATIVO column. A code without a row yields
    // false as well, like one whose ATIVO is 0.
    field->IsActive = [this](const db::Value& v) {
      // The parameter list is filled through Set, so a lambda called on the spot builds it within
      // the argument.
      auto cursor =
          connection.OpenCursor(QStringLiteral("SELECT ATIVO FROM ORIGEM WHERE CODIGO = :C"), [&] {
            db::ParamList p;
            p.Set(QStringLiteral("C"), v);
            return p;
          }());
      std::vector<db::Value> row;
      return cursor->Next(row) && row[0].AsInteger() != 0;
    };
    Leave(QString::fromLatin1(c.typed));
    EXPECT_EQ(next->hasFocus(), c.leaves);
    EXPECT_EQ(code->hasFocus(), !c.leaves);
    EXPECT_EQ(static_cast<int>(messages.Shown().size()), c.messages);
    EXPECT_EQ(F(QStringLiteral("DESC_ORIGEM")).AsString(), QString::fromLatin1(c.description));
    EXPECT_EQ(F(QStringLiteral("CODIGO_ORIGEM")).AsString(), QString::fromLatin1(c.codeAfter));
    // The label must follow the description column, whether that was kept, replaced or emptied.
    EXPECT_EQ(label->text(), QString::fromLatin1(c.description));
  }
}

TEST_F(LookupFieldTest, RejectMessageNamesTheCodeWithItsKind) {
  Make(LookupExitKind::RejectMissing);
  // No origin has the code 42, so the NotFound entry is chosen: its kind is Error, and the typed
  // code takes the place of %1.
  Leave(QStringLiteral("42"));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].kind, MessageKind::Error);
  EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Origem (42) inexistente!"));
}

TEST_F(LookupFieldTest, SearchStoresThePickAndRunsTheExitCheck) {
  LookupField* field = Make(LookupExitKind::Describe);
  // These parameters are handed to the search with the SQL; the check on CODIGO_EMPRESA below
  // confirms that they arrive in the request.
  field->SearchParams = [](const QString&) {
    db::ParamList p;
    p.Set(QStringLiteral("CODIGO_EMPRESA"), 1);
    return p;
  };
  // The focus starts outside the field, so finding it in the code edit afterwards proves that the
  // search moved it there.
  next->setFocus();
  searchAnswer = db::Value(2);
  button->click();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].sql, field->Config().searchSql.toString());
  EXPECT_EQ(requests[0].resultColumn, 1);
  EXPECT_EQ(requests[0].defaultColumn, 2);
  EXPECT_EQ(requests[0].params.Find(QStringLiteral("CODIGO_EMPRESA"))->value, db::Value(1));
  EXPECT_TRUE(code->hasFocus());  // the search moved the focus to the code edit
  EXPECT_EQ(F(QStringLiteral("CODIGO_ORIGEM")).AsValue(), db::Value(2));
  // The description is filled while the code edit still has the focus, so the look-up ran right
  // after the pick and did not wait for the user to leave.
  EXPECT_EQ(F(QStringLiteral("DESC_ORIGEM")).AsString(), QStringLiteral("Filial"));

  // Cancelled: nothing changes.
  searchAnswer = db::Value();
  // F3 takes the same path as the button, hence the second request. The null answer must leave
  // both the code and its description alone.
  Key(code, Qt::Key_F3);
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(F(QStringLiteral("CODIGO_ORIGEM")).AsValue(), db::Value(2));
  EXPECT_EQ(F(QStringLiteral("DESC_ORIGEM")).AsString(), QStringLiteral("Filial"));
}

TEST_F(LookupFieldTest, SearchPickOfAMissingCodeIsRejectedAtOnce) {
  Make(LookupExitKind::RejectMissing, true);
  searchAnswer = db::Value(8);
  // A picked code passes through the same check as a typed one. Code 8 is not in ORIGEM, so it is
  // reported at once and, with clearsCode set, removed from the column again.
  button->click();
  EXPECT_EQ(messages.Texts(MessageKind::Error),
            std::vector<QString>{QStringLiteral("Origem (8) inexistente!")});
  EXPECT_TRUE(F(QStringLiteral("CODIGO_ORIGEM")).IsNull());
  EXPECT_TRUE(code->hasFocus());
}

TEST_F(LookupFieldTest, F3OnADisabledButtonDoesNothing) {
  LookupField* field = Make(LookupExitKind::Describe);
  code->setFocus();
  // The key depends on the state of the button: while that is disabled no request is made, and
  // once it is enabled the same key searches.
  button->setEnabled(false);
  searchAnswer = db::Value(1);
  Key(code, Qt::Key_F3);
  EXPECT_TRUE(requests.empty());
  button->setEnabled(true);
  Key(code, Qt::Key_F3);
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_EQ(F(QStringLiteral("DESC_ORIGEM")).AsString(), QStringLiteral("Matriz"));

  // The pair goes off together, greyed.
  field->SetEnabled(false);
  EXPECT_FALSE(code->isEnabled());
  EXPECT_FALSE(button->isEnabled());
  // Without a focus policy the disabled button can take the focus neither by Tab nor by a click.
  EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

// F3 is the search button's key only when pressed alone: with Ctrl, Alt or Shift held the field
// leaves it to others and searches nothing.
TEST_F(LookupFieldTest, F3WithAModifierDoesNotSearch) {
  Make(LookupExitKind::Describe);
  code->setFocus();
  searchAnswer = db::Value(1);
  // The requests add up over the loop, so the one check after it covers the four combinations. The
  // null code shows that the waiting answer 1 was not stored either.
  for (Qt::KeyboardModifiers held :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
        Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
    Key(code, Qt::Key_F3, {}, held);
  }
  EXPECT_TRUE(requests.empty());
  EXPECT_TRUE(F(QStringLiteral("CODIGO_ORIGEM")).IsNull());
  // The keypad flag is no modifier the user holds.
  Key(code, Qt::Key_F3, {}, Qt::KeypadModifier);
  // Qt reports the keypad flag together with the modifiers, so comparing them with NoModifier
  // alone would wrongly ignore this press.
  EXPECT_EQ(requests.size(), 1u);
  Key(code, Qt::Key_F3);
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(F(QStringLiteral("DESC_ORIGEM")).AsString(), QStringLiteral("Matriz"));
}

}  // namespace
}  // namespace erp::ui::test
