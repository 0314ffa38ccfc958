/*
 * Passes the design name TabSheet10 to the common tab unit and adds nothing else.
 */
#include "parameters/editor/tabs/CertificadoInspecao.h"

#include "parameters/editor/U_ParametrosVendaDetalhe.h"

namespace erp::parameters::tabs {

CertificadoInspecao::CertificadoInspecao(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet10") {}

}  // namespace erp::parameters::tabs
