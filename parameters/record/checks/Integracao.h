#pragma once

// The save's checks of the "Integração" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

// The toll expense belongs to the "Pathfind" layout (3) only.
void DespesaPedagioRoteirizacao(const RegistroEmGravacao& r);

void PreCadastroCliente(const RegistroEmGravacao& r);

// Changing the registration type needs the user's right to it; without it the save goes on
// with the type the row had.
void TipoCadastroPreCadastro(const RegistroEmGravacao& r);

void IntegracaoMultiCte(const RegistroEmGravacao& r);

}  // namespace erp::parameters
