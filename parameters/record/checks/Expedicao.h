#pragma once

// The save's checks of the "Expedição" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void RemessaArmazenagem(const RegistroEmGravacao& r);

void LayoutEtiquetaClienteExpedicao(const RegistroEmGravacao& r);

}  // namespace erp::parameters
