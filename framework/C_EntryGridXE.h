#pragma once
// The base of list screens: a toolbar of record commands over the rows of one query, the main
// table. The derived screen gives the SQL, the grid and the handlers of the commands; this form
// keeps the commands' enabled state in step with the rows shown.

#include <memory>

#include "framework/C_Global_FormXE.h"

class TCF_EntryGridXE : public TCF_Global_FormXE {
  Q_OBJECT

 public:
  explicit TCF_EntryGridXE(erp::db::Connection* connection = nullptr, QWidget* parent = nullptr);
  ~TCF_EntryGridXE() override;

  erp::db::Query MainTable;
  erp::db::DataSource dsMainTable;

  QToolButton* btnNovo = nullptr;
  QToolButton* btnAltera = nullptr;
  QToolButton* btnExclui = nullptr;
  QToolButton* btnLocaliza = nullptr;
  QToolButton* btnPesquisa = nullptr;
  QToolButton* btnFiltro = nullptr;
  QToolButton* btnImprime = nullptr;
  QToolButton* btnSair = nullptr;

  // The button-state rule: btnNovo enabled; btnAltera, btnExclui and btnImprime enabled exactly
  // when the main table has a row (each only if visible: a hidden button is left alone). Runs by
  // itself after the main table is opened, a row is posted and a row is deleted.
  void HabilitaBotoes();

 private:
  class TableWatch;
  std::unique_ptr<TableWatch> watch_;
};
