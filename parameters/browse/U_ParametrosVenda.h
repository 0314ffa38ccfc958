#pragma once

// "Parâmetros Módulo de Vendas": the list of the sales-parameter rows of the companies the user
// may see, one row per company, and the commands that open the editor on one of them. Its data
// set MainTable is the parameter data set of the whole module: the editor edits it in place, and
// its events carry the record logic (starting values of a new row, checks before a row is
// stored, storing).

#include <QPointer>

#include "framework/C_EntryGridXE.h"

namespace erp::ui {
class DataGrid;
}
class TF_ParametrosVendaDetalhe;

class TF_ParametrosVenda : public TCF_EntryGridXE {
  Q_OBJECT

 public:
  // Without a connection the screen uses Global_Library's.
  explicit TF_ParametrosVenda(erp::db::Connection* connection = nullptr, QWidget* parent = nullptr);
  ~TF_ParametrosVenda() override;

  // The list: company code and name, read-only.
  erp::ui::DataGrid* cxGrid1 = nullptr;

  // The observation of the automatic blocking of returned labels of the current row's company,
  // read and written only through this data set (the editor opens, edits and saves it).
  erp::db::Query Q_ObservacaoBloqueioDevolucao;
  erp::db::DataSource DS_ObservacaoBloqueioDevolucao;

  // The editor of the current New, Alter or Delete; null when none runs. The record logic reaches
  // the editor's controls and queries through it.
  QPointer<TF_ParametrosVendaDetalhe> F_ParametrosVendaDetalhe;

  // The commands of the toolbar (a double click on the grid is Alter).
  void btnNovoClick();
  void btnAlteraClick();
  void btnExcluiClick();
  void btnLocalizaClick();
  // "Compara": the settings that differ between two companies, each one opened in the editor of
  // either company at that setting.
  void btnComparaClick();
  QToolButton* btnCompara = nullptr;
  // "Verificar Empresas": every listed company's stored row checked as its save would check it,
  // with nothing stored; the companies it would refuse are listed and open in the editor.
  void btnVerificaEmpresasClick();
  QToolButton* btnVerificaEmpresas = nullptr;
  // The editor on the company's row (Alter), showing and focusing the setting (control or grid
  // row name) once it is shown.
  void AbreEditorNoParametro(int empresa, const QString& alvo);
  // "Alterar Várias": chosen settings given one value each and stored in many companies, each
  // company through the editor's whole save.
  void btnAlteraVariasClick();
  QToolButton* btnAlteraVarias = nullptr;

  // Data-set events.
  void MainTableAfterOpen(erp::db::Query& dataSet);
  void MainTableAfterInsert(erp::db::Query& dataSet);
  void MainTableBeforePost(erp::db::Query& dataSet);
  void MainTableAfterPost(erp::db::Query& dataSet);
  void Q_ObservacaoBloqueioDevolucaoBeforeOpen(erp::db::Query& dataSet);
  void Q_ObservacaoBloqueioDevolucaoAfterOpen(erp::db::Query& dataSet);

  // Columns that were null in the table and are shown with their starting value get that value
  // written for the row being saved (one statement, inside the save's transaction; nothing when
  // there is none).
  void GravaValoresIniciaisLidos();
  // Builds the editor once ahead, while the list waits for the user (done once per screen).
  void PreparaEditor();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool editorPreparado_ = false;
  bool preparaAposPintura_ = false;  // the editor is prepared after the next paint
  // Close and open MainTable again, reading every row.
  void Reabre();
  // The two columns share the grid's width in the proportion of their design widths.
  void AjustaColunas();
  void FormShow();
};
