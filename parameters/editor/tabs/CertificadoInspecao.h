#pragma once

// The "Certificado Inspeção Sanitária" tab: certificate notes and their printing.
//
// The notes are a child list of the company written by the certificate dialog, each row in a
// transaction of its own: "Adiciona" (a new company's row is saved first, so that its notes can
// refer to it), "Modifica" or a double-click, and "Exclui" (after the question); the grid's menu
// does the same while the buttons are enabled, and a click on a column title orders the list.

#include "parameters/editor/tabs/TabUnit.h"

class QMenu;
class QToolButton;

namespace erp::ui {
class DataGrid;
}
namespace erp::parameters {
class ListaFilha;
}

namespace erp::parameters::tabs {

class CertificadoInspecao : public TabUnit {
 public:
  CertificadoInspecao(TF_ParametrosVendaDetalhe& editor, DataRules& rules);
  ~CertificadoInspecao() override;

  void b_AdicionaObsClick();
  void b_ModificaObsClick();
  void b_ExcluiObsClick();
  void DBGrid3TitleClick(const QString& campo);
  // The code is narrow; the general note and the body share the rest of the grid.
  void PageShown() override;

  erp::ui::DataGrid* DBGrid3 = nullptr;
  QToolButton* b_AdicionaObs = nullptr;
  QToolButton* b_ModificaObs = nullptr;
  QToolButton* b_ExcluiObs = nullptr;
  QMenu* PopupMenuCertificado = nullptr;

 private:
  ListaFilha* Lista() const;
  // Before a new note: a new company's parameters are stored first.
  void GravaNovaLinhaAntes();
};

}  // namespace erp::parameters::tabs
