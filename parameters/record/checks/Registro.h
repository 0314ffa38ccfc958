#pragma once

// The save's steps about the row as a whole rather than one tab: the company's name the browse
// list shows, the derived agent-kind flag, the entities of several tabs that must be active, and
// last the rule of every changed column. ValidaParametros calls them in its order.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

// Refreshes the name the browse list shows, from the row's own company: the company list is
// placed on it first (after an Alter nothing else has moved the list).
void RazaoSocialDaEmpresa(const RegistroEmGravacao& r);

void VisualizarTipoAgente(const RegistroEmGravacao& r);

// A code naming no entity (or an entity without id) reads as an inactive entity.
void EntidadesAtivas(const RegistroEmGravacao& r);

// The last check of every changed column, so that no path into the row (a grid, an import, a
// copy, a dialog, code) stores what typing into its control would refuse.
void ValoresNasRegras(const RegistroEmGravacao& r);

}  // namespace erp::parameters
