#pragma once

// The save's checks of the "ICMS" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void EspeciesEContaDosCodigos(const RegistroEmGravacao& r);

// The advance ICMS-ST guide needs all three settings or none.
void IcmsStAntecipado(const RegistroEmGravacao& r);

}  // namespace erp::parameters
