#pragma once

// The "Expedição" tab: the expedition property grid with its dependent rows, label layouts,
// workstations and exceptions.

#include <QString>

#include "parameters/editor/tabs/TabUnit.h"
#include "platform/db/Value.h"

class QAbstractButton;

namespace erp::ui {
class PropertyGrid;
}

namespace erp::parameters::tabs {

class Expedicao : public TabUnit {
 public:
  Expedicao(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The tracking-label row belongs to expedition type "B".
  void MostraEtiquetaRastreabilidade();
  // Dependent rows of the grid follow the switch they depend on.
  void HabilitaDesabilitaSubNiveisExpedicao();
  // The workstation buttons follow their switch.
  void HabilitaBotoesDaGrade();
  void ReabreLayoutsEtiqueta();
  void ReabreListas();
  // The exceptions text of the row's company, read again.
  void LeExcecoes();
  // A client label printed by product or by user needs its layout.
  void ChecaLayoutEtiquetaCliente();
  // A separation area needs its chamber.
  void ChecaCamaraSeparacao();
  void PageShown() override;

  // What a change of a grid row does beyond storing its value (the row's value-changed rule).
  void TipoExpedicaoAlterado();
  void EtiquetaRastreabilidadeAlterada();
  void ImpressaoAutomaticaPelaBalanca();
  void RemessaArmazenagemAlterada();
  void AreaSeparacaoAlterada();
  void TamanhoEtiquetaLoteAlterado();
  void TamanhoCarrinhoAlterado();
  void EtiquetaVeiculoAlterada();

  // The row buttons: the exceptions dialog, and the workstation dialog of each kind.
  void ExcecoesClick();
  void EstacoesTrabalhoClick(bool caixaria);
  // The value texts of the three button rows.
  QString TextoExcecoes() const { return excecoes_; }
  QString TextoEstacoes(bool caixaria);

  erp::ui::PropertyGrid* cxDBVerticalGrid1 = nullptr;
  QAbstractButton* b_Expandir = nullptr;
  QAbstractButton* b_Retrair = nullptr;

 private:
  // Sets a column of the row from a rule (the row goes into edit state when it is not).
  void Define(const char* column, const erp::db::Value& value) const;
  void Limpa(const char* column) const;
  void Reabre(const char* list) const;

  // The exceptions text: that of the row shown, read at each showing and after the dialog.
  QString excecoes_;
  // The workstation texts, read once for the company they were read for (and again after the
  // dialog or another showing).
  struct Estacoes {
    erp::db::Value empresa;
    QString texto;
    bool lido = false;
  } estacoes_[2];
};

}  // namespace erp::parameters::tabs
