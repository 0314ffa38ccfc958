/*
 * Base dialog for editing one record of a query that the caller hands in. NovoRegistro and
 * AlteraRegistro read the user's rights, put a rights check in front of the table's posts and
 * deletes, start the insert or edit, run the form modally and cancel whatever is still being
 * edited when it closes; ExcluiRegistro deletes without showing the form. Saving goes through
 * Grava, which posts and applies the cached row in one transaction and returns it to editing on
 * failure. A user without the update right gets a read-only form: control states are saved, turned
 * off and held off by ReadOnlyLock until RestoreSavedObjects puts them back.
 */
#include "framework/C_DetailGridXE.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QToolButton>

#include "framework/FormHelpers.h"
#include "globals/Funcoes.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

using erp::db::DataSetState;
using erp::db::Query;
using erp::ui::Messages;

namespace {

// The flags are negative: 1 takes a right away. NVL turns a null into 0, so a right that was not
// set counts as granted.
const QString kRightsSql = QStringLiteral(
    "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, "
    "NVL(vorta.pkg_vorta.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE from DUAL");

// The control's own enabled state (not the one it inherits from a disabled parent).
bool OwnEnabled(const QObject* o) {
  // isEnabled() would also be false under a disabled parent, and saving that answer would later
  // leave the control turned off for good.
  if (const auto* w = qobject_cast<const QWidget*>(o))
    return !w->testAttribute(Qt::WA_ForceDisabled);
  if (const auto* a = qobject_cast<const QAction*>(o)) return a->isEnabled();
  return true;
}

void SetOwnEnabled(QObject* o, bool enabled) {
  if (auto* w = qobject_cast<QWidget*>(o)) w->setEnabled(enabled);
  if (auto* a = qobject_cast<QAction*>(o)) a->setEnabled(enabled);
}

bool GridReadOnly(const QObject* o) {
  if (const auto* g = qobject_cast<const erp::ui::DataGrid*>(o)) return g->ReadOnly();
  if (const auto* v = qobject_cast<const QAbstractItemView*>(o)) {
    return v->editTriggers() == QAbstractItemView::NoEditTriggers;
  }
  return false;
}

void SetGridReadOnly(QObject* o, bool readOnly) {
  if (auto* g = qobject_cast<erp::ui::DataGrid*>(o)) {
    g->SetReadOnly(readOnly);
  } else if (auto* v = qobject_cast<QAbstractItemView*>(o); v && readOnly) {
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
}

using erp::framework::BusyCursor;
using erp::framework::QuotedIdentifier;

}  // namespace

// While an editor call runs, every post and delete of its main table passes the rights check
// first, whichever control or routine asked for it.
class TCF_DetailGridXE::RightsGuard {
 public:
  // Copies the table's handlers before replacing them, and the wrappers run the rights check first
  // and the copied handler second. The form and the table must outlive the guard, which keeps
  // references to both.
  RightsGuard(TCF_DetailGridXE& form, Query& table)
      : table_(table), beforePost_(table.BeforePost), beforeDelete_(table.BeforeDelete) {
    table.BeforePost = [&form, next = beforePost_](Query& q) {
      form.CheckWriteRights(q);
      if (next) next(q);
    };
    table.BeforeDelete = [&form, next = beforeDelete_](Query& q) {
      form.RequireDeleteRight();
      if (next) next(q);
    };
  }
  // Puts the handlers back also when the editor leaves by an exception. A handler assigned to the
  // table's two events while the editor runs is overwritten here.
  ~RightsGuard() {
    table_.BeforePost = beforePost_;
    table_.BeforeDelete = beforeDelete_;
  }
  RightsGuard(const RightsGuard&) = delete;
  RightsGuard& operator=(const RightsGuard&) = delete;

 private:
  Query& table_;
  Query::Event beforePost_;
  Query::Event beforeDelete_;
};

void TCF_DetailGridXE::changeEvent(QEvent* event) {
  TCF_Global_FormXE::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
    // Clears just the maximised flag and keeps the others. The change event this causes finds the
    // flag gone, so it does not repeat.
    setWindowState(windowState() & ~Qt::WindowMaximized);
  }
}

TCF_DetailGridXE::TCF_DetailGridXE(QWidget* parent) : TCF_Global_FormXE(parent) {
  // Minimise but no maximise: the hints say so to the window manager, and changeEvent undoes a
  // maximise asked for another way (a double click on the title, a key of the window manager).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  B_Novo = AddToolButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                         QStringLiteral("Gravar e inserir um registro"));
  B_Grava = AddToolButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                          QStringLiteral("Gravar e fechar a tela"));
  AddToolSeparator(QStringLiteral("ToolButton1"));
  B_Sair = AddToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                         QStringLiteral("Fechar a janela"));
  connect(B_Novo, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { B_NovoClick(); }));
  connect(B_Grava, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { B_GravaClick(); }));
  connect(B_Sair, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { B_SairClick(); }));

  Detail_PopupMenu = new QMenu(this);
  Detail_PopupMenu->setObjectName(QStringLiteral("Detail_PopupMenu"));
  Novo1 = AddMenuItem(Detail_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                      QKeySequence(Qt::Key_Insert), B_Novo);
  Grava1 = AddMenuItem(Detail_PopupMenu, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                       QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
  Detail_PopupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
  Sair1 = AddMenuItem(Detail_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                      QKeySequence(Qt::CTRL | Qt::Key_F4), B_Sair);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Detail_PopupMenu->popup(mapToGlobal(at)); });

  // Enter: next control; a multi-line text keeps its Enter as a new line.
  InstallEnterKey(true);
}

TCF_DetailGridXE::~TCF_DetailGridXE() = default;

QString TCF_DetailGridXE::InsertDeniedText() {
  return QStringLiteral("Usuário sem permissão para incluir registros nesta tela.");
}
QString TCF_DetailGridXE::UpdateDeniedText() {
  return QStringLiteral("Usuário sem permissão para alterar registros nesta tela.");
}
QString TCF_DetailGridXE::DeleteDeniedText() {
  return QStringLiteral("Usuário sem permissão para excluir registros nesta tela.");
}

// The operations reach the table through here, so calling one before an entry point has set
// MainTable gives a clear error instead of a null dereference.
Query& TCF_DetailGridXE::Table() const {
  if (!MainTable) throw erp::db::StateError(QStringLiteral("O editor não tem tabela principal."));
  return *MainTable;
}

// Queried afresh by each of the three entry points, on the connection of the table being edited,
// because one form object can be reused for several calls. True in a NO_ field means denied.
void TCF_DetailGridXE::LeDireitos(erp::db::Connection& connection) {
  Query rights(&connection);
  rights.SetSQL(kRightsSql);
  rights.Open();
  NO_Insert = rights.FieldByName(QStringLiteral("NO_INSERT")).AsFloat() == 1;
  NO_Update = rights.FieldByName(QStringLiteral("NO_UPDATE")).AsFloat() == 1;
  NO_Delete = rights.FieldByName(QStringLiteral("NO_DELETE")).AsFloat() == 1;
}

// The three Require methods return nothing to test: they warn and then call Abort, so callers
// place them ahead of the write they protect.
void TCF_DetailGridXE::RequireInsertRight() const {
  if (!NO_Insert) return;
  Messages().Warning(InsertDeniedText());
  erp::db::Abort();
}

void TCF_DetailGridXE::RequireUpdateRight() const {
  if (!NO_Update) return;
  Messages().Warning(UpdateDeniedText());
  erp::db::Abort();
}

void TCF_DetailGridXE::RequireDeleteRight() const {
  if (!NO_Delete) return;
  Messages().Warning(DeleteDeniedText());
  erp::db::Abort();
}

// The update right is needed for each kind of write, and an insert or delete needs its own right
// on top. A user who may insert but not update is therefore refused for WriteKind::Insert, with
// the update message.
void TCF_DetailGridXE::RequireWriteRight(WriteKind kind) const {
  RequireUpdateRight();
  switch (kind) {
    case WriteKind::Insert:
      RequireInsertRight();
      break;
    case WriteKind::Update:
      break;
    case WriteKind::Delete:
      RequireDeleteRight();
      break;
  }
}

void TCF_DetailGridXE::CheckWriteRights(const Query& table) const {
  if (!table.IsEditing()) return;
  // A new row that was posted to the cache but not yet applied can be back in edit state, for
  // instance after a failed Grava. Its update status still says Inserted, so it is judged by the
  // insert right and not by the update right.
  const bool newRow = table.State() == DataSetState::Insert ||
                      table.CurrentUpdateStatus() == erp::db::UpdateStatus::Inserted;
  if (newRow) {
    RequireInsertRight();
  } else {
    RequireUpdateRight();
  }
}

// First gives back what an earlier call disabled, since the rights may differ now. It records just
// the controls it turned off itself, so one that the screen had disabled on its own is not enabled
// by the next call.
void TCF_DetailGridXE::ApplyInsertRight() {
  for (const auto& o : disabledByRights_) {
    if (o) SetOwnEnabled(o, true);
  }
  disabledByRights_.clear();
  if (!NO_Insert) return;
  for (QObject* o : {static_cast<QObject*>(B_Novo), static_cast<QObject*>(Novo1)}) {
    if (OwnEnabled(o)) {
      SetOwnEnabled(o, false);
      disabledByRights_.emplace_back(o);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The calling contract

bool TCF_DetailGridXE::NovoRegistro(Query& table) {
  MainTable = &table;
  LeDireitos(*table.GetConnection());
  if (NO_Insert) {
    Messages().Warning(InsertDeniedText());
    return false;
  }
  // Undoes the read-only state an earlier AlteraRegistro may have left on this form. It has to
  // come before ApplyInsertRight, because restoring enables buttons again.
  RestoreSavedObjects();
  SaveObjectsNow = false;
  ApplyInsertRight();
  RightsGuard guard(*this, table);
  Novo();
  erp::ui::ShowModal(*this);
  // A form closed without saving leaves the row in edit state; cancelling returns the table to the
  // caller in browse state. The table may have been closed meanwhile, hence the Active test.
  if (table.Active() && table.IsEditing()) table.Cancel();
  return true;
}

void TCF_DetailGridXE::AlteraRegistro(Query& table) {
  MainTable = &table;
  LeDireitos(*table.GetConnection());
  // Read-only mode moves OnShow into the first saved entry and leaves the member empty. It is
  // taken back here so that the next showing runs it too.
  if (!OnShow && !SavedObjects.empty()) OnShow = SavedObjects.front().OnShow;
  // This is just a request: FormActivate carries it out once the form is up. Altera still puts the
  // row in edit state without the right; the guard stops a post, and the Cancel after the dialog
  // drops the edit.
  SaveObjectsNow = NO_Update;
  ApplyInsertRight();
  RightsGuard guard(*this, table);
  Altera();
  erp::ui::ShowModal(*this);
  if (table.Active() && table.IsEditing()) table.Cancel();
}

// False means that the right is missing or the user answered no; a failed delete throws. The right
// is checked before the question, so nobody confirms a delete that is then refused.
bool TCF_DetailGridXE::ExcluiRegistro(Query& table, bool ask) {
  LeDireitos(*table.GetConnection());
  if (NO_Delete) {
    Messages().Warning(DeleteDeniedText());
    return false;
  }
  if (ask && !Messages().YesNo(QStringLiteral("Deseja excluir registro?"))) return false;
  // Cancela in the catch block works on MainTable, so it has to be set before the delete starts.
  MainTable = &table;
  RightsGuard guard(*this, table);
  erp::db::ScopedTransaction transaction(*table.GetConnection());
  try {
    table.Delete();
    if (table.ApplyUpdates() > 0) {
      throw table.UpdateError();
    }
    transaction.Commit();
  } catch (...) {
    transaction.Rollback();
    // Drops the cached delete, so the row is back in the table after the rollback.
    Cancela();
    throw;
  }
  // The cache is cleared after the commit; done earlier, a failing commit would leave nothing for
  // Cancela to take back.
  table.CommitUpdates();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Operations

void TCF_DetailGridXE::Novo() {
  Query& table = Table();
  RequireInsertRight();
  table.Insert();
}

void TCF_DetailGridXE::Altera() {
  Table().Edit();
}

void TCF_DetailGridXE::Cancela() {
  Table().CancelUpdates();
}

// Steps run in a fixed order: rights, post to the cache, apply to the database, GravaNaTransacao,
// commit. An exception from GravaNaTransacao therefore rolls the row back as well. GravaDesfeita
// runs after a rollback and GravaConcluida after the cache is cleared, both outside the
// transaction's work.
void TCF_DetailGridXE::Grava() {
  Query& table = Table();
  erp::db::ScopedTransaction transaction(*table.GetConnection());
  try {
    // Checked here as well as in RightsGuard, so a Grava called with no guard in place is covered
    // too.
    CheckWriteRights(table);
    table.Post();
    // A row the database refused is an error, not a save (its message is the database's).
    if (table.ApplyUpdates() > 0) {
      throw table.UpdateError();
    }
    GravaNaTransacao();
    transaction.Commit();
  } catch (...) {
    transaction.Rollback();
    // The row goes back to edit state with what was typed; a refused post never left it.
    if (table.Active() && !table.IsEditing() && table.RecNo() > 0) {
      // If the row cannot be reopened, that second error is swallowed so that the rethrow below
      // reports the one that stopped the save.
      try {
        table.Edit();
      } catch (...) {
      }
    }
    GravaDesfeita();
    throw;
  }
  table.CommitUpdates();
  GravaConcluida();
}

// Runs the exit check of the focused field for actions that may not move the focus themselves.
// Focus returns to that field whether the check passes or throws. The QPointer becomes null if the
// field is deleted meanwhile, and refocus then does nothing.
void TCF_DetailGridXE::ExecutaOnExit() {
  QPointer<QWidget> focused = focusWidget();
  const auto refocus = [&] {
    if (focused && CanFocus(focused) && !focused->hasFocus()) focused->setFocus();
  };
  try {
    erp::ui::RunFocusedExitCheck(this);
  } catch (...) {
    refocus();
    throw;
  }
  refocus();
}

// Sorts by the clicked column by rewriting the end of the query's SQL and reopening it. With lines
// SELECT, FROM, the WHERE marker, the ORDER BY marker and ORDER BY "A", a click on B finds the
// marker at index 3, cuts indexes 3 and 4 and appends the marker and ORDER BY "B". Repeated clicks
// thus replace the order instead of stacking it.
void TCF_DetailGridXE::CliqueTitulo(Query& dataSet, const QString& fieldName) {
  BusyCursor busy;
  static const QString orderMarker = QStringLiteral("/* Clausula ORDER BY */");
  QStringList& sql = dataSet.SQL();
  int at = -1;
  // Searches from the end for the last marker and stops at index 1, so the first line is never cut
  // away.
  for (int i = static_cast<int>(sql.size()) - 1; i >= 1; --i) {
    if (sql[i].contains(orderMarker)) {
      at = i;
      break;
    }
  }
  if (at >= 1) {
    sql.erase(sql.begin() + at, sql.end());
  } else {
    // On the first click there is no ORDER BY marker yet; the WHERE marker goes in ahead of it, so
    // it stays in front when later clicks cut the order.
    sql << QStringLiteral("/* Clausula WHERE */");
  }
  sql << orderMarker << QStringLiteral("ORDER BY ") + QuotedIdentifier(fieldName);
  dataSet.Close();
  dataSet.Open();
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TCF_DetailGridXE::AttachHandlers(unsigned handlers) {
  if (handlers & hShow) OnShow = [this] { FormShow(); };
  if (handlers & hActivate) OnActivate = [this] { FormActivate(); };
  if (handlers & hClose) OnCloseQuery = [this] { return FormCloseQuery(); };
  if (handlers & hCreate) FormCreate();
}

void TCF_DetailGridXE::FormCreate() {
  FirstTabField = ActiveControl();
}

void TCF_DetailGridXE::FormShow() {
  if (FirstTabField && CanFocus(FirstTabField)) FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TCF_DetailGridXE::FormActivate() {
  // Activation can happen many times while the form is open. ApplyReadOnlyMode clears
  // SaveObjectsNow, so the states are saved once per call.
  if (SaveObjectsNow) ApplyReadOnlyMode();
}

// Returns true to let the form close. Without a table or without the update right it closes with
// no question; answers other than yes and no keep it open.
bool TCF_DetailGridXE::FormCloseQuery() {
  if (!MainTable || NO_Update) return true;
  // The exit check comes before the test for changes, so whatever it alters in the row is counted.
  if (MainTable->IsEditing()) ExecutaOnExit();
  const bool changed =
      MainTable->CachedUpdates() && (MainTable->UpdatesPending() || RegistroAlterado(MainTable));
  if (!changed) return true;
  switch (Messages().YesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?"))) {
    case erp::ui::Answer::Yes:
      Grava();  // a failure keeps the form open
      return true;
    case erp::ui::Answer::No:
      Cancela();
      return true;
    default:
      return false;
  }
}

void TCF_DetailGridXE::RunShowHandler() {
  if (OnShow) OnShow();
}

// An exception in a step skips the rest: if the check or the save fails, no new row is started and
// the form stays on the current record. The show handler is run by hand because the form is
// already visible and will not be shown again.
void TCF_DetailGridXE::B_NovoClick() {
  ExecutaOnExit();
  Grava();
  Novo();
  RunShowHandler();
}

void TCF_DetailGridXE::B_GravaClick() {
  ExecutaOnExit();
  Grava();
  // Not reached when Grava throws, so the form stays open with the typed data.
  close();
}

void TCF_DetailGridXE::B_SairClick() {
  close();
}

// ---------------------------------------------------------------------------------------------
// Read-only mode

// Holds the entries that read-only mode turned off: whatever turns one on again (a rule of the
// screen, a list) is undone at once, and what it asked for is the state the undoing gives back.
// A button held off keeps the screen's wish as its own enabled flag (Qt's "explicitly disabled"
// attribute): a rule that turns it off again is seen too, without any event.
class TCF_DetailGridXE::ReadOnlyLock : public QObject {
 public:
  // Starts at 1 because entry 0 holds just OnShow. The lambdas keep indexes into the form's
  // vector, so it must not grow, shrink or be reordered while the lock lives.
  explicit ReadOnlyLock(std::vector<TSavedObject>& saved) : saved_(saved) {
    for (std::size_t i = 1; i < saved_.size(); ++i) {
      QObject* o = saved_[i].SavedObject;
      if (auto* grid = qobject_cast<erp::ui::DataGrid*>(o)) {
        connect(grid, &erp::ui::DataGrid::ReadOnlySet, this, [this, i, grid](bool readOnly) {
          // Changes made by Hold itself also raise this signal; they are not the screen's wish and
          // must not be recorded.
          if (holding_) return;
          saved_[i].ReadOnly = readOnly;
          if (!readOnly) Hold([grid] { grid->SetReadOnly(true); });
        });
      } else if (auto* action = qobject_cast<QAction*>(o)) {
        connect(action, &QAction::enabledChanged, this, [this, i, action](bool enabled) {
          if (holding_) return;
          saved_[i].Enabled = enabled;
          if (enabled) Hold([action] { action->setEnabled(false); });
        });
      } else if (auto* w = qobject_cast<QWidget*>(o)) {
        // The button is off already; this changes just the flag, so that OwnEnabled reads as the
        // state the screen wants. A button that was enabled before has the flag cleared yet
        // remains disabled.
        w->setAttribute(Qt::WA_ForceDisabled, !saved_[i].Enabled);
        w->installEventFilter(this);
      }
    }
  }
  // The buttons' wishes become the states to restore.
  ~ReadOnlyLock() override {
    for (std::size_t i = 1; i < saved_.size(); ++i) {
      if (auto* w = qobject_cast<QWidget*>(saved_[i].SavedObject.data())) {
        // Runs before RestoreSavedObjects reads the entries. Grids are left out because their wish
        // was recorded as it changed.
        if (saved_[i].SavedClass != QLatin1String("TDBGrid")) saved_[i].Enabled = OwnEnabled(w);
      }
    }
  }
  ReadOnlyLock(const ReadOnlyLock&) = delete;
  ReadOnlyLock& operator=(const ReadOnlyLock&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange && !holding_) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isEnabled()) {
        // Something enabled the button, so it is disabled again. setEnabled(false) also sets the
        // flag, which is then cleared to remember that the screen wants the button on.
        Hold([w] {
          w->setEnabled(false);
          w->setAttribute(Qt::WA_ForceDisabled, false);
        });
      }
    }
    return false;
  }

 private:
  // holding_ marks the change as the lock's own; without it the change would be taken for a new
  // wish of the screen.
  void Hold(const std::function<void()>& turnOff) {
    holding_ = true;
    turnOff();
    holding_ = false;
  }

  std::vector<TSavedObject>& saved_;
  bool holding_ = false;
};

void TCF_DetailGridXE::ApplyReadOnlyMode() {
  // Saving again over a saved state would keep the disabled states as the ones to restore.
  if (!SavedObjects.empty()) RestoreSavedObjects();
  TSavedObject show;
  show.OnShow = std::move(OnShow);
  // Emptied explicitly, since moving from a function object does not guarantee that it ends up
  // empty.
  OnShow = nullptr;
  SavedObjects.push_back(std::move(show));
  for (QObject* o : findChildren<QObject*>()) {
    const QString cls = DesignClassOf(o);
    if (cls.isEmpty()) continue;
    TSavedObject saved;
    saved.SavedObject = o;
    saved.SavedClass = cls;
    if (cls == QLatin1String("TSpeedButton")) {
      // The exit button, and its menu item below, stay enabled so that a read-only form can still
      // be left.
      if (o->objectName() == QLatin1String("B_Sair")) continue;
      // The state is read before the control is turned off; the other way round, "disabled" would
      // be saved as the state to restore.
      saved.Enabled = OwnEnabled(o);
      SetOwnEnabled(o, false);
    } else if (cls == QLatin1String("TMenuItem")) {
      if (o->objectName() == QLatin1String("Sair1")) continue;
      saved.Enabled = OwnEnabled(o);
      SetOwnEnabled(o, false);
    } else if (cls == QLatin1String("TDBGrid")) {
      saved.ReadOnly = GridReadOnly(o);
      SetGridReadOnly(o, true);
    } else {
      continue;
    }
    SavedObjects.push_back(std::move(saved));
  }
  // Created after the last push_back, because the lock works with indexes into the finished list.
  readOnlyLock_ = std::make_unique<ReadOnlyLock>(SavedObjects);
  SaveObjectsNow = false;
}

void TCF_DetailGridXE::RestoreSavedObjects() {
  // The lock goes first: while it exists it would undo each control enabled below, and its
  // destructor writes the buttons' final wishes into the entries about to be read.
  readOnlyLock_.reset();
  for (std::size_t i = 0; i < SavedObjects.size(); ++i) {
    TSavedObject& s = SavedObjects[i];
    if (i == 0) {
      OnShow = s.OnShow;
      continue;
    }
    // The control was deleted since its state was saved.
    if (!s.SavedObject) continue;
    if (s.SavedClass == QLatin1String("TDBGrid")) {
      SetGridReadOnly(s.SavedObject, s.ReadOnly);
    } else {
      SetOwnEnabled(s.SavedObject, s.Enabled);
    }
  }
  SavedObjects.clear();
}
