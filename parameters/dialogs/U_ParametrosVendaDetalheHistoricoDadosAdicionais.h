#pragma once

// "Detalhe Vendas  Histórico Dados Adicionais": the earlier versions of a company's DANFE
// additional-data text, newest first, as the ERP's parameter change log recorded them. The user
// may put one back into the editor's text; the dialog itself never writes. The billing tab
// creates it once with the editor and shows it for the row's company.

#include <functional>

#include "framework/C_DetailGridXE.h"
#include "platform/db/Query.h"

namespace erp::ui {
class DataGrid;
}

class QFrame;
class QPlainTextEdit;

class TF_ParametrosVendaDetalheHistoricoDadosAdicionais : public TCF_DetailGridXE {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalheHistoricoDadosAdicionais(QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheHistoricoDadosAdicionais() override;

  // Reads the log of the company again and shows the dialog modally.
  void Mostra(erp::db::Connection* conexao, const QString& empresa);
  // "Retornar" (or a double-click): the chosen version goes back to the editor's text, and the
  // dialog closes.
  void Retornar();

  // The whole text of the current row's version, dropped down under its cell to be read (the
  // arrow in the cell, Alt+Down or F4 open it; Esc or a click elsewhere closes it).
  void AbreVersao();

  // Receives the version chosen (empty when the list is empty or the version is null).
  std::function<void(const QString&)> Retorna;

  erp::db::Query Q_historico;
  erp::ui::DataGrid* grdHistorico = nullptr;
  QFrame* pnlVersao = nullptr;         // the drop-down
  QPlainTextEdit* mmVersao = nullptr;  // the version's text, read-only, with a vertical scroll bar

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
