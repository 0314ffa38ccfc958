#pragma once

// The save's checks of the "Frete" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void CategoriaFreteSaida(const RegistroEmGravacao& r);

void CategoriaViagemDoCodigo(const RegistroEmGravacao& r);

// Only with the unified chart of accounts: the ICMS account and its cost object, the freight
// accounts and the entry categories of freight and of transfers. One step, kept with the tab that
// holds most of its settings.
void ContasECategoriasDeEntrada(const RegistroEmGravacao& r);

void EmitenteCte(const RegistroEmGravacao& r);

void DespesaDescarga(const RegistroEmGravacao& r);

void DespesaTaxaEntrega(const RegistroEmGravacao& r);

void AutoTextoFechamentoFrete(const RegistroEmGravacao& r);

}  // namespace erp::parameters
