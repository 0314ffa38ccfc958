#pragma once

// The "Certificado Inspeção Sanitária" tab: certificate notes and their printing.

#include "parameters/editor/tabs/TabUnit.h"

namespace erp::parameters::tabs {

class CertificadoInspecao : public TabUnit {
 public:
  CertificadoInspecao(TF_ParametrosVendaDetalhe& editor, DataRules& rules);
};

}  // namespace erp::parameters::tabs
