#pragma once

// The save's checks of the "Crédito e Cobrança" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void HoraMaiorAcumuloNula(const RegistroEmGravacao& r);

void HoraBloqueioInatividadeNula(const RegistroEmGravacao& r);

void RotinaBloqueioInadimplenciaPadrao(const RegistroEmGravacao& r);

void BloqueioInatividade(const RegistroEmGravacao& r);

void SituacoesClienteDosCodigos(const RegistroEmGravacao& r);

}  // namespace erp::parameters
