#pragma once

// The "Certificado Inspeção Sanitária" tab: certificate notes and their printing.
//
// The notes are a child list of the company written by the certificate dialog, each row in a
// transaction of its own: "Adiciona" (a new company's row is saved first, so that its notes can
// refer to it), "Modifica" or a double-click, and "Exclui" (after the question); the grid's menu
// does the same while the buttons are enabled, and a click on a column title orders the list.

#include <memory>

#include "parameters/editor/tabs/TabUnit.h"

class QMenu;
class QToolButton;
class TF_ParametrosVendaDetalheCertificadoInspecao;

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

  // The dialog, created with the editor and released with it.
  TF_ParametrosVendaDetalheCertificadoInspecao* Dialogo() const { return dialogo_.get(); }

  erp::ui::DataGrid* DBGrid3 = nullptr;
  QToolButton* b_AdicionaObs = nullptr;
  QToolButton* b_ModificaObs = nullptr;
  QToolButton* b_ExcluiObs = nullptr;
  QMenu* PopupMenuCertificado = nullptr;

 private:
  ListaFilha* Lista() const;
  // Runs one operation of the dialog on the list; the list is read again afterwards (also after an
  // error), so that it shows the table as it is.
  void Executa(int operacao);

  std::unique_ptr<TF_ParametrosVendaDetalheCertificadoInspecao> dialogo_;
};

}  // namespace erp::parameters::tabs
