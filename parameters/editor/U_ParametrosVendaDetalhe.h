#pragma once

// "Detalhes Parâmetros Módulo de Vendas": the editor of one sales-parameter row. It edits the
// browse screen's MainTable in place through the detail editor's calling contract (NovoRegistro,
// AlteraRegistro, ExcluiRegistro).

#include "framework/C_DetailGridXE.h"

class TF_ParametrosVendaDetalhe : public TCF_DetailGridXE {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalhe(QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalhe() override;
};
