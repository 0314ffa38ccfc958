// The detail editor against a real SQLite file: saving in one transaction and what a failure
// leaves behind, the exit check that stops a save, deleting, the close question, read-only mode
// with its restore, and the ERP's rights enforced on the write paths.

#include <QAction>
#include <QToolButton>

#include "globals/Funcoes.h"
#include "platform/ui/FocusNavigation.h"
#include "tests/framework/FrameworkFixture.h"

using erp::ui::Answer;
using erp::ui::MessageKind;
using erp::ui::ModalHookScope;

namespace erp::framework::test {
namespace {

// Owns one editor per test, bound to the fixture's table. NovoRegistro and AlteraRegistro return
// only once the dialog has closed, so a test puts what the user does, and the checks on the open
// form, in a ModalHookScope callback installed before the call.
class DetailEditorTest : public FrameworkFixture {
 protected:
  // The base set-up comes first because the lines after it use its table. The stored keys are 1 to
  // 3, so the default key 10 is free and a saved new row is the last entry of Stored().
  void SetUp() override {
    FrameworkFixture::SetUp();
    // The new-row default of the screen: the next key.
    table->OnNewRecord = [](erp::db::Query& q) { q.FieldByName("ID").SetValue(10); };
    editor = std::make_unique<ProdutoEditor>();
    editor->Bind(*table);
  }
  // The editor is bound to the base fixture's table, so it is destroyed here, while that table
  // still exists.
  void TearDown() override { editor.reset(); }

  std::unique_ptr<ProdutoEditor> editor;
};

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(DetailEditorTest, NewRowIsSavedAndTheEditorCloses) {
  // Recorded inside the callback and checked after it, because the focus can only be observed
  // while the dialog is open.
  bool focusedFirstField = false;
  ModalHookScope hook([&](QDialog&) {
    Settle(editor.get());
    focusedFirstField = editor->edtNome->hasFocus();
    TypeInto(editor->edtNome, "Milho");
    // The price is typed with a decimal comma and must reach the database as the number 3.5, which
    // the stored text "10:Milho:3.5" confirms.
    TypeInto(editor->edtPreco, "3,5");
    editor->B_Grava->click();
  });
  EXPECT_TRUE(editor->NovoRegistro(*table));
  EXPECT_EQ(hook.Count(), 1);
  EXPECT_TRUE(focusedFirstField);
  EXPECT_FALSE(editor->isVisible());
  // A finished save leaves neither an open transaction nor a cached change; either one would leak
  // into the next operation on the same connection or table.
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_FALSE(table->UpdatesPending());
  EXPECT_EQ(Stored().last(), "10:Milho:3.5");
  EXPECT_TRUE(messages.Shown().empty());
}

// A failure while writing the row (an injected fault or the database's own refusal) is an error,
// never a save: rolled back, the row still a new row being edited with what was typed.
TEST_F(DetailEditorTest, FailedWriteOfNewRowKeepsItWithTheTypedValues) {
  // The id decides which failure is met: 10 is free, so only the injected fault can stop the
  // INSERT, while 2 belongs to a stored row and the database itself refuses it.
  struct Case {
    const char* name;
    int id;
    bool injectFault;
  };
  const Case cases[] = {{"injected fault on the INSERT", 10, true},
                        {"duplicate key refused by the database", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList before = Stored();
    messages.Clear();
    // The id is captured by value because the handler stays on the table after this iteration has
    // ended.
    table->OnNewRecord = [id = c.id](erp::db::Query& q) { q.FieldByName("ID").SetValue(id); };
    bool stayedOpen = false;
    ModalHookScope hook([&](QDialog&) {
      Settle(editor.get());
      TypeInto(editor->edtNome, "Milho");
      TypeInto(editor->edtPreco, "7");
      // Statement 1 is BEGIN, statement 2 the INSERT.
      if (c.injectFault) connection.FailStatement(2);
      editor->B_Grava->click();
      // Statements are counted from 1, so position 0 matches none and the reads below, such as
      // Stored(), cannot hit the injected fault.
      connection.FailStatement(0);
      stayedOpen = editor->isVisible();
      EXPECT_TRUE(table->IsEditing());
      EXPECT_EQ(table->CurrentUpdateStatus(), erp::db::UpdateStatus::Inserted);
      EXPECT_EQ(table->FieldByName("NOME").AsString(), "Milho");
      EXPECT_EQ(table->FieldByName("PRECO").AsFloat(), 7.0);
      EXPECT_FALSE(connection.InTransaction());
      EXPECT_EQ(Stored(), before);
      ASSERT_EQ(messages.Texts(MessageKind::Error).size(), 1u);
      // done() ends the showing without the close question that B_Sair would ask about the unsaved
      // row, so no answer has to be queued.
      editor->done(QDialog::Rejected);
    });
    editor->NovoRegistro(*table);
    EXPECT_TRUE(stayedOpen);
    // The table is shared by both cases; dropping the cached row here keeps the first failed
    // insert from being written or counted in the second case.
    table->CancelUpdates();
    EXPECT_EQ(Stored(), before);
  }
}

// The fault fires once: the first click fails on the INSERT, after BEGIN, and the second goes
// through without anything being typed again. Exactly one "Milho" shows that the failed attempt
// left no copy behind.
TEST_F(DetailEditorTest, SaveAfterAFailedWriteStoresTheRowOnce) {
  ModalHookScope hook([&](QDialog&) {
    Settle(editor.get());
    TypeInto(editor->edtNome, "Milho");
    connection.FailStatement(2);
    editor->B_Grava->click();
    ASSERT_TRUE(editor->isVisible());
    editor->B_Grava->click();
  });
  editor->NovoRegistro(*table);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(Stored().filter("Milho").size(), 1);
}

TEST_F(DetailEditorTest, RefusedExitCheckStopsTheSaveAndKeepsTheFocus) {
  // The handler shows its own message and then aborts. The abort must stop the save without adding
  // a message, which is why the list of texts checked below holds this one alone.
  editor->nome->OnExit = [this] {
    if (editor->edtNome->text() == "X") {
      erp::ui::Messages().Error("Nome inválido!");
      erp::db::Abort();
    }
  };
  const QStringList before = Stored();
  ModalHookScope hook([&](QDialog&) {
    Settle(editor.get());
    TypeInto(editor->edtNome, "X");
    // The click comes while edtNome still has the focus, so the save has to run that field's exit
    // check itself, and before BEGIN: no transaction may be open afterwards.
    editor->B_Grava->click();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(table->IsEditing());
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(QApplication::focusWidget(), editor->edtNome);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{"Nome inválido!"});
    editor->done(QDialog::Rejected);
  });
  // AlteraRegistro edits the current row, so the cursor is placed first.
  table->First();
  editor->AlteraRegistro(*table);
  EXPECT_EQ(Stored(), before);
  EXPECT_FALSE(table->IsEditing());  // cancelled after the modal showing
}

TEST_F(DetailEditorTest, NovoSavesAndStartsTheNextRow) {
  int shows = 0;
  ModalHookScope hook([&](QDialog&) {
    Settle(editor.get());
    shows = 0;
    // Installed after the dialog has already been shown, so the counter sees only the call that
    // B_Novo causes.
    editor->OnShow = [&] { ++shows; };
    TypeInto(editor->edtNome, "Milho");
    editor->B_Novo->click();
    EXPECT_EQ(table->State(), erp::db::DataSetState::Insert);
    EXPECT_EQ(shows, 1);  // the form prepares itself for the new row
    // The second new row gets key 10 from the default as well, the key just stored. Rejecting the
    // dialog discards that row before it is written, so no duplicate key arises.
    editor->done(QDialog::Rejected);
  });
  editor->NovoRegistro(*table);
  EXPECT_TRUE(Stored().last().startsWith("10:Milho"));
  EXPECT_FALSE(table->IsEditing());
}

// ---------------------------------------------------------------------------------------------
// Deleting

TEST_F(DetailEditorTest, DeleteAsksAndNoStartsNothing) {
  table->SetRecNo(2);
  // Counting restarts after the cursor move, so the count below covers only what ExcluiRegistro
  // sends.
  connection.ResetStatementCount();
  messages.Answers({Answer::No});
  EXPECT_FALSE(editor->ExcluiRegistro(*table));
  EXPECT_EQ(messages.Texts(), std::vector<QString>{"Deseja excluir registro?"});
  EXPECT_EQ(messages.Shown().front().buttons, erp::ui::MessageButtons::YesNo);
  EXPECT_EQ(connection.StatementCount(), 1);  // the rights, nothing more
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_EQ(Stored().size(), 3);

  // The same row is still current after the refusal, so answering Yes now deletes row 2 and leaves
  // rows 1 and 3.
  messages.Answers({Answer::Yes});
  EXPECT_TRUE(editor->ExcluiRegistro(*table));
  EXPECT_EQ(Stored(), (QStringList{"1:Arroz:10.5", "3:Café:15.25"}));
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_FALSE(editor->isVisible());
}

TEST_F(DetailEditorTest, FailedDeleteBringsTheRowBack) {
  table->SetRecNo(2);
  messages.Answers({Answer::Yes});
  connection.FailStatement(3);  // rights, BEGIN, DELETE
  // Unlike a failed save, which shows an error and keeps the dialog open, a failed delete passes
  // the database error on to the caller.
  EXPECT_THROW(editor->ExcluiRegistro(*table), erp::db::DatabaseError);
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_EQ(Stored().size(), 3);
  // The rollback restores the file, but the deletion cached in the table has to be undone too;
  // otherwise the row would stay hidden, or be deleted by a later update.
  EXPECT_EQ(table->RecordCount(), 3);
  EXPECT_FALSE(table->UpdatesPending());
}

// ---------------------------------------------------------------------------------------------
// The close question

TEST_F(DetailEditorTest, CloseQuestionYesNoCancel) {
  struct Case {
    Answer answer;
    bool closes;
    QString stored;  // the name of row 1 afterwards
  };
  // Yes stores the typed name and closes, No closes and drops it, and Cancel keeps the dialog open
  // with nothing stored.
  const Case cases[] = {
      {Answer::Yes, true, "Trigo"}, {Answer::No, true, "Arroz"}, {Answer::Cancel, false, "Arroz"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    messages.Clear();
    messages.Answers({c.answer});
    bool closed = false;
    ModalHookScope hook([&](QDialog&) {
      Settle(editor.get());
      TypeInto(editor->edtNome, "Trigo");
      editor->B_Sair->click();
      // Read before done(), which closes the dialog in every case and would hide the difference
      // that Cancel makes.
      closed = !editor->isVisible();
      editor->done(QDialog::Rejected);
    });
    table->First();
    editor->AlteraRegistro(*table);
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(messages.Texts(), std::vector<QString>{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(messages.Shown().front().buttons, erp::ui::MessageButtons::YesNoCancel);
    EXPECT_TRUE(Stored().first().startsWith("1:" + c.stored));
    EXPECT_FALSE(table->IsEditing());
    // After Yes row 1 holds "Trigo". If it stayed so, the No case would type the same name over
    // itself, and an unchanged row closes without the question that case expects.
    if (c.answer == Answer::Yes) {
      // Back to the first name for the next case.
      table->Edit();
      table->FieldByName("NOME").SetValue("Arroz");
      editor->Grava();
    }
  }
}

// One hook serves both openings and does nothing but click B_Sair. The edited row has no change,
// so it closes silently; the new row already carries key 10 from the default, which is enough to
// bring up the question.
TEST_F(DetailEditorTest, UnchangedRowClosesWithoutAskingButANewRowAlwaysAsks) {
  ModalHookScope hook([&](QDialog&) {
    Settle(editor.get());
    editor->B_Sair->click();
  });
  table->First();
  editor->AlteraRegistro(*table);
  EXPECT_TRUE(messages.Shown().empty());

  messages.Answers({Answer::No});
  editor->NovoRegistro(*table);  // the key default makes it a change
  EXPECT_EQ(messages.Texts().size(), 1u);
  EXPECT_EQ(Stored().size(), 3);
}

// ---------------------------------------------------------------------------------------------
// Rights and read-only mode

TEST_F(DetailEditorTest, ReadOnlyModeDisablesCommandsAndNovoRegistroRestoresThem) {
  // Both buttons are added after Bind, so the read-only pass has to find the controls when the
  // dialog opens. The second one is disabled beforehand to tell restoring a state from simply
  // enabling everything.
  auto* extra = new QToolButton(editor->ClientArea());
  extra->setObjectName("SpeedButton1");
  auto* disabledByDesign = new QToolButton(editor->ClientArea());
  disabledByDesign->setObjectName("SpeedButton2");
  disabledByDesign->setEnabled(false);
  editor->DBGrid1->SetDataSet(table.get());
  editor->DBGrid1->SetReadOnly(false);

  // The arguments are insert, update and delete, and 1 means denied. Denying update is what puts
  // the whole editor in read-only mode.
  SetRights(0, 1, 0);
  ModalHookScope readOnly([&](QDialog&) {
    Settle(editor.get());
    EXPECT_FALSE(editor->B_Novo->isEnabled());
    EXPECT_FALSE(editor->B_Grava->isEnabled());
    EXPECT_TRUE(editor->B_Sair->isEnabled());
    EXPECT_FALSE(extra->isEnabled());
    EXPECT_FALSE(editor->Novo1->isEnabled());
    EXPECT_FALSE(editor->Grava1->isEnabled());
    EXPECT_TRUE(editor->Sair1->isEnabled());
    EXPECT_TRUE(editor->DBGrid1->ReadOnly());
    EXPECT_FALSE(editor->OnShow);  // kept in the first slot
    // Edits stay editable, but nothing can be saved and closing does not ask.
    TypeInto(editor->edtNome, "Trigo");
    editor->Grava1->trigger();
    editor->B_Sair->click();
  });
  table->First();
  editor->AlteraRegistro(*table);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_FALSE(table->IsEditing());
  EXPECT_EQ(Stored().first(), "1:Arroz:10.5");
  // The show handler, four flat buttons (B_Sair left alone), two menu items, the grid.
  EXPECT_EQ(editor->SavedObjectsCount(), 1 + 4 + 2 + 1);

  // With the rights granted again, the next opening must put back what the previous one saved,
  // including the show handler, and leave the saved list empty.
  SetRights(0, 0, 0);
  ModalHookScope restored([&](QDialog&) {
    Settle(editor.get());
    EXPECT_TRUE(editor->B_Novo->isEnabled());
    EXPECT_TRUE(editor->B_Grava->isEnabled());
    EXPECT_TRUE(extra->isEnabled());
    // Restoring returns each control to its saved state, so a button that was disabled before
    // read-only mode stays disabled.
    EXPECT_FALSE(disabledByDesign->isEnabled());
    EXPECT_TRUE(editor->Novo1->isEnabled());
    EXPECT_TRUE(editor->Grava1->isEnabled());
    EXPECT_FALSE(editor->DBGrid1->ReadOnly());
    EXPECT_TRUE(editor->OnShow);
    editor->done(QDialog::Rejected);
  });
  editor->NovoRegistro(*table);
  EXPECT_EQ(editor->SavedObjectsCount(), 0);
}

// More controls than the original fixed table held: every one is saved and restored.
TEST_F(DetailEditorTest, ReadOnlyModeWithMoreThan512ControlsRestoresEveryOne) {
  constexpr int kButtons = 700;
  std::vector<QToolButton*> buttons;
  for (int i = 0; i < kButtons; ++i) {
    auto* b = new QToolButton(editor->ClientArea());
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(i));
    // Buttons 0, 3, 6 and so on start disabled, which mixes both states over the whole range; a
    // restore that enabled or skipped a stretch of buttons would break the pattern.
    b->setEnabled(i % 3 != 0);
    buttons.push_back(b);
  }
  // FormActivate applies read-only mode when this flag is set and clears it again, so the test can
  // trigger the pass without showing the dialog or changing rights.
  editor->SaveObjectsNow = true;
  editor->FormActivate();
  // 706 entries: the show handler, the 700 buttons, B_Novo and B_Grava, the two menu items and the
  // grid.
  EXPECT_EQ(editor->SavedObjectsCount(), 1 + kButtons + 2 + 2 + 1);
  for (auto* b : buttons) ASSERT_FALSE(b->isEnabled());
  EXPECT_FALSE(editor->SaveObjectsNow);

  // Applying it again (a second read-only opening) keeps the states of before the first.
  editor->SaveObjectsNow = true;
  // By now every button is disabled. Saving the states afresh in this pass would record them all
  // as disabled, and the restore below would then leave them that way.
  editor->FormActivate();
  editor->RestoreSavedObjects();
  for (int i = 0; i < kButtons; ++i) {
    ASSERT_EQ(buttons[static_cast<std::size_t>(i)]->isEnabled(), i % 3 != 0) << i;
  }
  EXPECT_TRUE(editor->B_Novo->isEnabled());
}

// With the right denied, no path writes: the buttons are off and the data set refuses the post
// or delete whatever asks for it.
TEST_F(DetailEditorTest, DeniedRightsRefuseEveryWritePath) {
  const QStringList before = Stored();

  SetRights(1, 0, 0);
  int shown = 0;
  {
    // This hook must not run, because the denied insert is refused before any dialog opens. The
    // block removes it before the next hook is installed.
    ModalHookScope noInsert([&](QDialog&) { ++shown; });
    EXPECT_FALSE(editor->NovoRegistro(*table));
  }
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(table->State(), erp::db::DataSetState::Browse);
  EXPECT_EQ(messages.Texts(), std::vector<QString>{TCF_DetailGridXE::InsertDeniedText()});
  ModalHookScope insertFromEditor([&](QDialog&) {
    Settle(editor.get());
    EXPECT_FALSE(editor->B_Novo->isEnabled());
    EXPECT_FALSE(editor->Novo1->isEnabled());
    // Without the insert right existing rows can still be changed, so saving stays available while
    // both ways of starting a new row are off.
    EXPECT_TRUE(editor->B_Grava->isEnabled());
    // Calls the method directly, past the disabled button and menu item, to show that the refusal
    // does not depend on them.
    EXPECT_THROW(editor->Novo(), erp::db::SilentAbort);
    editor->done(QDialog::Rejected);
  });
  table->First();
  editor->AlteraRegistro(*table);
  EXPECT_EQ(Stored(), before);

  messages.Clear();
  SetRights(0, 0, 1);
  // The right is checked before the question: no answer is queued, and the denial is the only
  // message.
  EXPECT_FALSE(editor->ExcluiRegistro(*table));
  EXPECT_EQ(messages.Texts(), std::vector<QString>{TCF_DetailGridXE::DeleteDeniedText()});
  EXPECT_FALSE(connection.InTransaction());
  EXPECT_EQ(Stored(), before);

  messages.Clear();
  SetRights(0, 1, 0);
  // The earlier hook is still in scope here; the one installed last receives the showing.
  ModalHookScope noUpdate([&](QDialog&) {
    Settle(editor.get());
    TypeInto(editor->edtNome, "Trigo");
    editor->B_Grava->click();  // disabled: nothing happens
    editor->Grava1->trigger();
    EXPECT_THROW(table->Post(), erp::db::SilentAbort);  // a side path posting the row
    EXPECT_THROW(editor->Grava(), erp::db::SilentAbort);
    EXPECT_FALSE(connection.InTransaction());
    editor->done(QDialog::Rejected);
  });
  editor->AlteraRegistro(*table);
  EXPECT_EQ(Stored(), before);
  // One warning each from Post() and Grava(). The disabled button and menu item add none, since
  // their clicks never reach the save.
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            (std::vector<QString>{TCF_DetailGridXE::UpdateDeniedText(),
                                  TCF_DetailGridXE::UpdateDeniedText()}));

  // With the rights back, the commands are back.
  SetRights(0, 0, 0);
  ModalHookScope back([&](QDialog&) {
    EXPECT_TRUE(editor->B_Novo->isEnabled());
    EXPECT_TRUE(editor->Novo1->isEnabled());
    EXPECT_TRUE(editor->B_Grava->isEnabled());
    editor->done(QDialog::Rejected);
  });
  editor->NovoRegistro(*table);
}

// ---------------------------------------------------------------------------------------------
// Ordering a child grid by a title

TEST_F(DetailEditorTest, CliqueTituloReplacesTheOrderingWithoutGrowingTheSql) {
  erp::db::Query list(&connection);
  // The alias contains spaces, so the ordering has to quote the title to form a valid column name.
  list.SetSQL("SELECT ID, NOME \"Nome do produto\" FROM PRODUTO");
  list.Open();
  TCF_DetailGridXE::CliqueTitulo(list, "Nome do produto");
  const QStringList once = list.SQL();
  EXPECT_EQ(once.mid(once.size() - 3),
            (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                         "ORDER BY \"Nome do produto\""}));
  EXPECT_EQ(list.FieldAt(0).AsInteger(), 1);  // Arroz
  TCF_DetailGridXE::CliqueTitulo(list, "ID");
  // The second title replaces the last line instead of adding one, so the number of lines stays
  // the same however often titles are clicked.
  EXPECT_EQ(list.SQL().size(), once.size());
  EXPECT_EQ(list.SQL().last(), "ORDER BY \"ID\"");
  EXPECT_TRUE(list.Active());
}

// ---------------------------------------------------------------------------------------------

TEST_F(DetailEditorTest, RegistroAlteradoComparesTextFormsAndCountsAnyValueOfANewRow) {
  EXPECT_FALSE(RegistroAlterado(nullptr));
  table->First();
  EXPECT_FALSE(RegistroAlterado(table.get()));  // browsing
  table->Edit();
  EXPECT_FALSE(RegistroAlterado(table.get()));
  // 10.50 and the stored 10.5 give the same text, so assigning the field does not by itself count
  // as a change; 11 does.
  table->FieldByName("PRECO").SetValue(10.50);  // same number, same text
  EXPECT_FALSE(RegistroAlterado(table.get()));
  table->FieldByName("PRECO").SetValue(11);
  EXPECT_TRUE(RegistroAlterado(table.get()));
  table->Cancel();
  // Without this the default key 10 would make the new row count as altered at once. With it
  // removed, the row is empty and unaltered until a field gets a value.
  table->OnNewRecord = nullptr;
  table->Insert();
  EXPECT_FALSE(RegistroAlterado(table.get()));
  table->FieldByName("NOME").SetValue("x");
  EXPECT_TRUE(RegistroAlterado(table.get()));
  table->Cancel();
}

// The one rights check of a write: without the update right nothing may be written (the screen
// is read-only to the user); otherwise the right of the write's kind, each refused in its words.
TEST_F(DetailEditorTest, AWriteNeedsTheUpdateRightAndTheRightOfItsKind) {
  using Kind = TCF_DetailGridXE::WriteKind;
  const QString insere = TCF_DetailGridXE::InsertDeniedText();
  const QString altera = TCF_DetailGridXE::UpdateDeniedText();
  const QString exclui = TCF_DetailGridXE::DeleteDeniedText();
  struct Caso {
    bool semInsercao, semAlteracao, semExclusao;
    Kind tipo;
    QString recusa;  // empty: allowed
  };
  // A missing update right wins over the kind of write: an insert or delete is then refused with
  // the update text. A missing insert right does not stop a delete, nor a missing delete right an
  // update.
  const Caso casos[] = {
      {false, false, false, Kind::Insert, {}},    {false, false, false, Kind::Delete, {}},
      {true, false, false, Kind::Insert, insere}, {true, false, false, Kind::Delete, {}},
      {false, false, true, Kind::Delete, exclui}, {false, false, true, Kind::Update, {}},
      {false, true, false, Kind::Insert, altera}, {false, true, false, Kind::Delete, altera},
      {false, true, false, Kind::Update, altera},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    messages.Clear();
    // The flags are set on the editor directly, so RequireWriteRight is tested by itself, without
    // opening a dialog or reading the rights from the database.
    editor->NO_Insert = c.semInsercao;
    editor->NO_Update = c.semAlteracao;
    editor->NO_Delete = c.semExclusao;
    if (c.recusa.isEmpty()) {
      EXPECT_NO_THROW(editor->RequireWriteRight(c.tipo));
      EXPECT_TRUE(messages.Shown().empty());
    } else {
      EXPECT_THROW(editor->RequireWriteRight(c.tipo), erp::db::SilentAbort);
      EXPECT_EQ(messages.Texts(MessageKind::Warning), std::vector<QString>{c.recusa});
    }
  }
}

}  // namespace
}  // namespace erp::framework::test
