#pragma once

// The save's checks of the "Recepção de Produtos" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void ObrigaNumeroLoteRecepcao(const RegistroEmGravacao& r);

void ObrigaDataValidadeRecepcao(const RegistroEmGravacao& r);

void LayoutTesteiraRecepcao(const RegistroEmGravacao& r);

void LayoutTendalRecepcao(const RegistroEmGravacao& r);

void AlmoxarifadoPadraoRecepcao(const RegistroEmGravacao& r);

void BloqueioEtiquetasDevolucao(const RegistroEmGravacao& r);

}  // namespace erp::parameters
