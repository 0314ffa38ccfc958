#pragma once

// The "Parâmetros Gerais" tab: exchange limits, transfers, client pre-registration and the
// permission lists.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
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
  // The day limit of the picking-list date is typed only while the limit is on.
  void DBCHK_LimitarDiasClick();

  QLineEdit* DBEdit4 = nullptr;
  QTabWidget* PGC_Bottom = nullptr;
  QCheckBox* DBCHK_LimitarDias = nullptr;
  QLineEdit* DBEDT_DiasLimiteRomaneio = nullptr;
};

}  // namespace erp::parameters::tabs
