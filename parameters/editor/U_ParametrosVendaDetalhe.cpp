#include "parameters/editor/U_ParametrosVendaDetalhe.h"

TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(QWidget* parent) : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalhe"));
  setWindowTitle(QStringLiteral("Detalhes Parâmetros Módulo de Vendas"));
  AttachHandlers(hCreate | hShow | hActivate | hClose);
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe() = default;
