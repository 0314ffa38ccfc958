#pragma once

// The "Recepção de Produtos" tab: reception settings, physical returns and the reception permission
// list.
//
// The enabling of the pallet, the default warehouse, the return pallet form and the blocking of
// returned labels follows their columns (a click, the row shown, code setting the column). What a
// click changes beyond that is a handler of the box: the palletizing flag taken from its box, the
// default warehouse cleared when it is switched off, the default blocking note. The permission list
// is declared with the editor's child lists and is written at once by its two buttons.

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace erp::parameters::tabs {

class RecepcaoProdutos : public TabUnit {
 public:
  RecepcaoProdutos(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // --- Steps of the editor's show --------------------------------------------------------------
  // The pallet edit is open only while automatic palletizing is on.
  void HabilitaPalletAutomatico();
  // The default warehouse is open only while it is in use; switched off while editing, it is
  // emptied.
  void HabilitaAlmoxarifadoPadraoRecepcao();
  // The pallet form of returns is chosen only while it is in use (its value stays).
  void chbFormaDevolucaoClick();
  // Sector, reason and note of the automatic blocking are open only while it is on.
  void HabilitaBloqueioDevolucao(bool flag);

  // --- Handlers --------------------------------------------------------------------------------
  // A click on the palletizing box, or on the two boxes that share its rule, stores the
  // palletizing flag from its box.
  void DbCbPalletizaAutomaticoClick();
  void ckbUtilizaAlmoxarifadoPadraoClick();
  // Switching the blocking on fills an empty note with the default text (never a text being
  // typed).
  void CkB_AtivaBloqueioAutomaticoEtiquetasClick();

  QCheckBox* DbCbPalletizaAutomatico = nullptr;
  QCheckBox* chkUtilizarDataAtualBO = nullptr;
  QCheckBox* chkPermitirReceberProdPesoPadrao = nullptr;
  QLabel* lblPallet = nullptr;
  QLineEdit* dbPalletRecepcaoPrd = nullptr;
  QToolButton* btnPsqPallet = nullptr;
  QCheckBox* ckbUtilizaAlmoxarifadoPadrao = nullptr;
  QLabel* lblAlmoxarifadoPadrao = nullptr;
  QLineEdit* edtAlmoxarifadoPadrao = nullptr;
  QToolButton* btnAlmoxarifadoPadrao = nullptr;
  QCheckBox* chbFormaDevolucao = nullptr;
  QWidget* rdgFormaDevolucao = nullptr;
  QCheckBox* CkB_AtivaBloqueioAutomaticoEtiquetas = nullptr;
  QLineEdit* Edit_CodigoSetor = nullptr;
  QLineEdit* Edt_CodigoMotivoBloqueio = nullptr;
  QToolButton* SpB_SetorResponsavel = nullptr;
  QToolButton* SpB_MotivoBloqueio = nullptr;
  QPlainTextEdit* Memo_ObservacaoBloqueioEtiquetas = nullptr;

 private:
  void HabilitaAlmoxarifado();
};

// The note a returned label's automatic blocking starts with.
inline constexpr char16_t kObservacaoBloqueioPadrao[] =
    u"Bloqueado automaticamente na Devolução para análise da Qualidade";

}  // namespace erp::parameters::tabs
