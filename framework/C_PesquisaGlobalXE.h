#pragma once
// The module's one generic pick-list: a caller gives it a SELECT statement; the dialog shows the
// rows, lets the user narrow them with a typed word on a chosen column (always as a bound
// parameter) or order them by a column, and returns one column of the row the user accepts.
// Rows are read as the grid needs them, so a list of a million rows opens at once.

#include "framework/C_Global_FormXE.h"
#include "platform/db/Query.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace erp::ui {
class DataGrid;
}

enum TPGStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobalXE : public TCF_Global_FormXE {
  Q_OBJECT

 public:
  explicit TF_PesquisaGlobalXE(erp::db::Connection* connection = nullptr,
                               QWidget* parent = nullptr);
  ~TF_PesquisaGlobalXE() override;

  void SetConnection(erp::db::Connection* connection) { cdsMain.SetConnection(connection); }

  // Shows the rows of the statement and returns field number ResultField (from 1, over all
  // fields, ROWID included) of the accepted row, or null when the dialog is cancelled.
  // DefaultField and DefaultOperator (from 1) pick the search column and operator. Params are
  // the statement's own bound values (a list filtered by the row's company).
  erp::db::Value Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      TPGStyle Style, const QString& OrderField = {},
                      const erp::db::ParamList& Params = {});

  // The outcome of a locate.
  enum class LocateResult { NoRow, Accepted, SeveralRows };
  LocateResult Localiza();
  // Orders the list by the field (a click on its title).
  void OrdenaPor(const QString& fieldName);
  void Aceita();

  // The list shown (its SQL is edited around the marker lines).
  erp::db::Query cdsMain;

  QWidget* Panel1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLineEdit* Word_Search = nullptr;
  QRadioButton* RadioMaiuscula = nullptr;
  QRadioButton* RadioMinuscula = nullptr;
  QRadioButton* RadioIdentico = nullptr;
  erp::ui::DataGrid* DBGrid1 = nullptr;
  QToolButton* B_OK = nullptr;
  QToolButton* B_Cancela = nullptr;
  QToolButton* B_Localiza = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Localizar1 = nullptr;
  QAction* OK1 = nullptr;
  QAction* Cancela1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* Localizar2 = nullptr;

  bool WordSearchMode() const { return style_ == pgWordSearch; }

  // The texts of the search value by case option: Maiúsculas turns only a-z to A-Z, Minúsculas
  // only A-Z to a-z (accented letters are left as typed).
  static QString AsciiUpper(const QString& text);
  static QString AsciiLower(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PrepareShow();
  TPGStyle style_ = pgWordSearch;
};

// The one search dialog of the module, shared by every look-up; created by the module's first
// export and released by LibExit (null outside that span).
extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;
