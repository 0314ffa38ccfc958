#pragma once

// The save's checks of the "Faturamento" tab, in the order ValidaParametros calls them.
// Each refuses with the tab's message and control, or fills the stored keys of its codes.

#include "parameters/record/U_ParametrosVendaValidacao.h"

namespace erp::parameters {

void SerieNfeEntradaProdutorRural(const RegistroEmGravacao& r);

void SerieNfeSaidaProdutorRural(const RegistroEmGravacao& r);

void TipoBaixaCancelamentoNota(const RegistroEmGravacao& r);

void InstrucaoCancelamentoNota(const RegistroEmGravacao& r);

// The consumer section of the additional DANFE data must open before it closes.
void MarcadoresConsumidorFinalDanfe(const RegistroEmGravacao& r);

void EstoqueImportacaoNota(const RegistroEmGravacao& r);

void TipoMovEstornoEstoque(const RegistroEmGravacao& r);

void CanhotoPendenteDias(const RegistroEmGravacao& r);

void CotaFaturamento(const RegistroEmGravacao& r);

void HoraSaidaFaturamentoManual(const RegistroEmGravacao& r);

void TituloFundeinfra(const RegistroEmGravacao& r);

void RetornoAutomaticoEstoque(const RegistroEmGravacao& r);

// The workstation's date; today is accepted.
void ControleDataFaturamento(const RegistroEmGravacao& r);

}  // namespace erp::parameters
