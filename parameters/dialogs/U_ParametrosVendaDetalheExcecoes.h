#pragma once

// "Confirmação de Peso na Expedição de Tendal - Exceções": the company's products exempt from the
// weight confirmation when carcasses are shipped from the hanging rail (rows of
// VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL). Each addition and removal is written at once, in a
// transaction of its own, whatever becomes of the parameter row; closing needs no save.
//
// The expedition tab creates it from the grid's "Exceções" row while the weight confirmation is
// on, opens its list for the row's company, gives it the user's rights, shows it modally,
// releases it and reads its exceptions text again. A user whom the ERP denies changes sees the
// list without being able to change it.

#include "framework/C_DetailGridXE.h"
#include "platform/db/Query.h"

class QToolButton;

namespace erp::ui {
class DataGrid;
}

class TF_ParametrosVendaDetalheExcecoes : public TCF_DetailGridXE {
  Q_OBJECT

 public:
  // connection: the parameter row's connection; empresa: the row's company (that of new rows).
  TF_ParametrosVendaDetalheExcecoes(erp::db::Connection* connection, const erp::db::Value& empresa,
                                    QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheExcecoes() override;

  // A product of classification 'CCO' not yet exempt for the company, picked in the search list,
  // becomes exempt; nothing picked leaves no row behind.
  void btnAdicionarProdutoClick();
  // The current exception is removed (no question).
  void btnExcluirProdutoClick();

  // Opened by the caller with CODIGO_EMPRESA bound.
  erp::db::Query Q_ParametrosProdutoExpedicao;
  erp::ui::DataGrid* grdProdutos = nullptr;
  QToolButton* btnAdicionarProduto = nullptr;
  QToolButton* btnExcluirProduto = nullptr;

 private:
  void FormShow() override;
  void Configura();
  void Reabre();
  // Writes the list's change now; a refusal of the database leaves the list as the database has
  // it and is passed on.
  void GravaJa();

  erp::db::Value empresa_;
};
