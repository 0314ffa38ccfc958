#pragma once

// The save's checks of the "Parâmetros Gerais" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void LimiteDataRomaneio(const RegistroEmGravacao& r);

void CategoriaTransferencia(const RegistroEmGravacao& r);

void OperacaoCategoriaTransferencia(const RegistroEmGravacao& r);

void CondicaoDescontoPorCliente(const RegistroEmGravacao& r);

}  // namespace erp::parameters
