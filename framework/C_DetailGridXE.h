#pragma once
// The base of every editor: the caller hands it a query whose current row is to be created,
// changed or deleted; the editor shows that row and writes it to the database in one
// transaction. It fixes the calling contract, the save and cancel rules, the question asked on
// closing with unsaved changes, and a read-only mode for users whom the ERP denies changes.
//
// The rights the ERP gives the user are enforced on the write paths themselves: while an editor
// call runs, a post of the main table is refused for a user who may not insert (a new row) or
// change (an existing row), and a delete for one who may not delete, whichever control asked.

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "framework/C_Global_FormXE.h"

class TCF_DetailGridXE : public TCF_Global_FormXE {
  Q_OBJECT

 public:
  // The state of one control saved by read-only mode. The first entry holds the form's show
  // handler; the others one control each (the list grows with the form).
  struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow;
  };

  explicit TCF_DetailGridXE(QWidget* parent = nullptr);
  ~TCF_DetailGridXE() override;

  // The data set being edited (not owned).
  erp::db::Query* MainTable = nullptr;
  // The control focused when the editor is shown.
  QPointer<QWidget> FirstTabField;
  // The ERP denies inserting, changing, deleting on this screen.
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  // Apply read-only mode at the next activation.
  bool SaveObjectsNow = false;
  std::vector<TSavedObject> SavedObjects;
  int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }

  QToolButton* B_Novo = nullptr;
  QToolButton* B_Grava = nullptr;
  QToolButton* B_Sair = nullptr;
  QMenu* Detail_PopupMenu = nullptr;
  QAction* Novo1 = nullptr;
  QAction* Grava1 = nullptr;
  QAction* Sair1 = nullptr;

  // The calling contract. Each returns when the editor has been closed (ExcluiRegistro does not
  // show it). NovoRegistro and ExcluiRegistro return false when nothing was done (no right, or
  // No to the question).
  bool NovoRegistro(erp::db::Query& table);
  void AlteraRegistro(erp::db::Query& table);
  bool ExcluiRegistro(erp::db::Query& table, bool ask = true);

  // Operations of derived forms.
  void Novo();
  void Altera();
  void Cancela();
  // Saves the row in one transaction: post (the data set's checks may refuse it), write the
  // change log, commit. On any error: roll back, the row back in edit state with the values
  // typed, the error passed on. A derived editor that saves more than the row overrides it and
  // calls the base, so that every path that saves (Grava, Novo, Yes on closing) runs it.
  virtual void Grava();
  // What a derived editor saves with the row: written inside the row's transaction after the row
  // is applied; put back into edit after a rollback; its change log cleared after the commit.
  virtual void GravaNaTransacao() {}
  virtual void GravaDesfeita() {}
  virtual void GravaConcluida() {}
  // Commits the value being typed and runs the focused control's exit check once; the check may
  // refuse it (the error stops the save). The focus stays where it was.
  void ExecutaOnExit();
  // Orders the grid's data set by the clicked column (the SQL is rewritten around the marker
  // line "/* Clausula ORDER BY */" and the data set reopened).
  static void CliqueTitulo(erp::db::Query& dataSet, const QString& fieldName);

  // Reads NO_Insert, NO_Update and NO_Delete for the current user from the ERP.
  void LeDireitos(erp::db::Connection& connection);

  // Handlers supplied for derived forms; AttachHandlers attaches the ones a form uses (the key
  // handling and the three buttons are attached to every editor).
  virtual void FormCreate();
  virtual void FormShow();
  virtual void FormActivate();
  virtual bool FormCloseQuery();
  enum Handler : unsigned { hCreate = 1, hShow = 2, hActivate = 4, hClose = 8 };
  void AttachHandlers(unsigned handlers);

  // Button handlers.
  void B_NovoClick();
  void B_GravaClick();
  void B_SairClick();

  // Read-only mode and its undoing. The mode turns off every write entry of the form: flat
  // buttons (but B_Sair), menu items (but Sair1; the grids' menus too, with their keys) and data
  // grids (no cell editor). It holds until it is undone: a rule that turns an entry on again
  // (a click rule enabling a button, a list making its grid editable) only changes the state
  // that the undoing gives back.
  void ApplyReadOnlyMode();
  void RestoreSavedObjects();
  bool ReadOnlyModeApplied() const { return readOnlyLock_ != nullptr; }

  // For the writes a derived editor makes at once (child lists, flags of other tables): each
  // refuses (message, then a silent abort) when the ERP denies that right to the user.
  void RequireInsertRight() const;
  void RequireUpdateRight() const;
  void RequireDeleteRight() const;
  // The one check of a write that the screen's rights govern (a child row added, changed or
  // removed; a dialog's own list): a user who may not change the row (NO_Update) may write
  // nothing, for the screen is read-only to him; otherwise the right of the write's kind.
  enum class WriteKind { Insert, Update, Delete };
  void RequireWriteRight(WriteKind kind) const;
  // Refuses a post of the table's row that the user has no right to (a new row: insert right;
  // an existing one: update right).
  void CheckWriteRights(const erp::db::Query& table) const;

  // The messages of the refused writes.
  static QString InsertDeniedText();
  static QString UpdateDeniedText();
  static QString DeleteDeniedText();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  class RightsGuard;
  class ReadOnlyLock;
  erp::db::Query& Table() const;
  void RunShowHandler();
  // The insert commands follow NO_Insert (re-enabled when the right comes back).
  void ApplyInsertRight();
  std::vector<QPointer<QObject>> disabledByRights_;
  std::unique_ptr<ReadOnlyLock> readOnlyLock_;
};
