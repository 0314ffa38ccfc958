#pragma once

// The save's checks of the "Pedido" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void ValidaLinhaProdPedidoWebNula(const RegistroEmGravacao& r);

// The editor's check shows the list of tables itself.
void NumerosTabelaPrecoDuplicados(const RegistroEmGravacao& r);

void EspecieCobrancaUltimaVenda(const RegistroEmGravacao& r);

void HorarioDigitacaoPedidos(const RegistroEmGravacao& r);

void NotificacaoLiberacaoPreco(const RegistroEmGravacao& r);

void ContaCorrenteFlex(const RegistroEmGravacao& r);

}  // namespace erp::parameters
