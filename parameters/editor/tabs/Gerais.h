#pragma once

// The "Parâmetros Gerais" tab: exchange limits, transfers, client pre-registration and the
// permission lists.

#include "parameters/editor/tabs/TabUnit.h"

class QLineEdit;
class QTabWidget;

namespace erp::parameters::tabs {

class Gerais : public TabUnit {
 public:
  Gerais(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The tab in front, as every row starts.
  void Mostra();
  // The lower page control starts on its first page.
  void MostraPrimeiraPaginaInferior();

  QLineEdit* DBEdit4 = nullptr;
  QTabWidget* PGC_Bottom = nullptr;
};

}  // namespace erp::parameters::tabs
