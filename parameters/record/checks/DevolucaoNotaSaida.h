#pragma once

// The save's checks of the "Devolução Nota de Saída" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void AbatimentoTituloDevolucao(const RegistroEmGravacao& r);

void LimiteQuebraPesoNulo(const RegistroEmGravacao& r);

// A commission code that names no commission kind is refused with its own message.
void EspecieComissaoCancelamento(const RegistroEmGravacao& r);

}  // namespace erp::parameters
