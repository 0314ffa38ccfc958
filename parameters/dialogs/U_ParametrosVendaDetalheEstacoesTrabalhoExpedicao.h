#pragma once

// "Estações de Trabalho - Expedição": the company's scale workstations (VORTA_PCP.
// PARAMETRO_BALANCA) that may ship one kind of product, boxed goods or bone-in meat. A permission
// is a row of VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO made for one kind only (the other kind's flag
// 0), so a workstation permitted for both kinds has two rows. Each addition and removal is written
// at once, in a transaction of its own, whatever becomes of the parameter row; closing needs no
// save.
//
// The expedition tab creates it from one of its two workstation rows after storing the parameter
// row, sets the kind (v_caixaria) and the user's rights, shows it modally and releases it. A user
// whom the ERP denies changes sees the list without being able to change it.

#include "framework/C_DetailGridXE.h"
#include "platform/db/Query.h"

class QToolButton;

namespace erp::ui {
class DataGrid;
}

class TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao : public TCF_DetailGridXE {
  Q_OBJECT

 public:
  // connection: the parameter row's connection; empresa: the row's company.
  TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(erp::db::Connection* connection,
                                                     const erp::db::Value& empresa,
                                                     QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao() override;

  // 1: boxed goods ("Caixaria"); any other value: bone-in meat ("Carne com Osso"). Set by the
  // caller before the dialog is shown.
  int v_caixaria = 1;

  // A workstation of the company not yet permitted for the kind, picked in the search list, is
  // permitted.
  void btnAdicionarProdutoClick();
  // The current permission is removed (no question).
  void btnExcluirProdutoClick();

  erp::db::Query Q_ParametrosEstacao;
  erp::ui::DataGrid* grdEstacoes = nullptr;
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
