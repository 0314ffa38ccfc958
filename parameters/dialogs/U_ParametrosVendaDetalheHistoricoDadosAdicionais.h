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

  // Receives the version chosen (empty when the list is empty or the version is null).
  std::function<void(const QString&)> Retorna;

  erp::db::Query Q_historico;
  erp::ui::DataGrid* grdHistorico = nullptr;
};
