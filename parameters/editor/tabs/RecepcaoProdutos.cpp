/*
 * Wires the product-reception page: the constructor finds the controls, declares rules that open
 * or close groups of them from columns of the parameter row, and attaches click handlers. Data
 * runs both ways: a rule reads a column and sets control state, while a handler reads a box and
 * writes a column or the blocking note. The rules change no data, so a row can be shown without
 * altering it; clearing the warehouse and filling the note are left to the routines that handlers
 * call. The controls must be found before the handlers are attached, because a box that is still
 * null gets none.
 */
#include "parameters/editor/tabs/RecepcaoProdutos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/MemoBinding.h"

using erp::db::Value;

namespace erp::parameters::tabs {

RecepcaoProdutos::RecepcaoProdutos(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet15") {
  // The member's name is also the search key, so renaming a member means renaming the control. A
  // control that isn't found leaves its member null, which is why later uses test for null.
  FIND_CONTROL(DbCbPalletizaAutomatico);
  FIND_CONTROL(chkUtilizarDataAtualBO);
  FIND_CONTROL(chkPermitirReceberProdPesoPadrao);
  FIND_CONTROL(lblPallet);
  FIND_CONTROL(dbPalletRecepcaoPrd);
  FIND_CONTROL(btnPsqPallet);
  FIND_CONTROL(ckbUtilizaAlmoxarifadoPadrao);
  FIND_CONTROL(lblAlmoxarifadoPadrao);
  FIND_CONTROL(edtAlmoxarifadoPadrao);
  FIND_CONTROL(btnAlmoxarifadoPadrao);
  FIND_CONTROL(chbFormaDevolucao);
  FIND_CONTROL(rdgFormaDevolucao);
  FIND_CONTROL(CkB_AtivaBloqueioAutomaticoEtiquetas);
  FIND_CONTROL(Edit_CodigoSetor);
  FIND_CONTROL(Edt_CodigoMotivoBloqueio);
  FIND_CONTROL(SpB_SetorResponsavel);
  FIND_CONTROL(SpB_MotivoBloqueio);
  FIND_CONTROL(Memo_ObservacaoBloqueioEtiquetas);

  // A pallet has no description: the row holds its number alone.
  if (dbPalletRecepcaoPrd && dbPalletRecepcaoPrd->parentWidget()) {
    // Only direct children of the edit's parent are searched, so labels nested deeper keep their
    // visibility. If lblPallet wasn't found, every label beside the edit is hidden.
    for (QLabel* l :
         dbPalletRecepcaoPrd->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (l != lblPallet) l->hide();
    }
  }
  // The blocking note holds at most 400 characters.
  if (auto* memo = qobject_cast<erp::ui::MemoBinding*>(
          erp::ui::FieldBinding::Of(Memo_ObservacaoBloqueioEtiquetas))) {
    memo->SetMaxLength(400);
  }

  Follow("HabilitaPalletAutomatico", {"PALLETIZA_AUTOMATICO_RECEPCAO"},
         [this] { HabilitaPalletAutomatico(); });
  // Bound to the routine that only enables, not to the one the rule is named after, which also
  // empties the warehouse columns.
  Follow("HabilitaAlmoxarifadoPadraoRecepcao", {"UTILIZA_ALMOX_PADRAO_RECEPCAO"},
         [this] { HabilitaAlmoxarifado(); });
  Follow("chbFormaDevolucaoClick", {"FORMA_DEVOLUCAO_PALLET"},
         [this] { chbFormaDevolucaoClick(); });
  Follow("HabilitaBloqueioDevolucao", {"ATIVA_BLOQUEIO_DEVOLUCAO"},
         [this] { HabilitaBloqueioDevolucao(Number("ATIVA_BLOQUEIO_DEVOLUCAO") == 1); });

  // Assigning OnUserChange replaces whatever the binding held, so a box has one handler at a time.
  // A box that is null or has no binding is skipped.
  const auto aoClicar = [](QWidget* box, std::function<void()> acao) {
    if (auto* b = box ? erp::ui::FieldBinding::Of(box) : nullptr) b->OnUserChange = std::move(acao);
  };
  for (QCheckBox* box :
       {DbCbPalletizaAutomatico, chkUtilizarDataAtualBO, chkPermitirReceberProdPesoPadrao}) {
    aoClicar(box, [this] { DbCbPalletizaAutomaticoClick(); });
  }
  aoClicar(ckbUtilizaAlmoxarifadoPadrao, [this] { ckbUtilizaAlmoxarifadoPadraoClick(); });
  aoClicar(CkB_AtivaBloqueioAutomaticoEtiquetas,
           [this] { CkB_AtivaBloqueioAutomaticoEtiquetasClick(); });
}

// ---------------------------------------------------------------------------------------------
// Rules

void RecepcaoProdutos::HabilitaPalletAutomatico() {
  // Switching palletizing off keeps the pallet number.
  const bool on = Number("PALLETIZA_AUTOMATICO_RECEPCAO") == 1;
  if (lblPallet) lblPallet->setEnabled(on);
  if (dbPalletRecepcaoPrd) erp::ui::SetEnabledWithColour(dbPalletRecepcaoPrd, on);
  if (btnPsqPallet) btnPsqPallet->setEnabled(on);
}

void RecepcaoProdutos::HabilitaAlmoxarifado() {
  const bool on = Number("UTILIZA_ALMOX_PADRAO_RECEPCAO") == 1;
  if (lblAlmoxarifadoPadrao) lblAlmoxarifadoPadrao->setEnabled(on);
  if (edtAlmoxarifadoPadrao) erp::ui::SetEnabledWithColour(edtAlmoxarifadoPadrao, on);
  if (btnAlmoxarifadoPadrao) btnAlmoxarifadoPadrao->setEnabled(on);
}

void RecepcaoProdutos::HabilitaAlmoxarifadoPadraoRecepcao() {
  HabilitaAlmoxarifado();
  // A column that was never set reads as 0, so it counts as switched off and goes on to the
  // clearing. Code and description are emptied together so that no description outlives its code.
  if (Number("UTILIZA_ALMOX_PADRAO_RECEPCAO") != 0) return;
  ClearWhileEditing("ALMOXARIFADO_PADRAO_RECEPCAO");
  ClearWhileEditing("DESCRICAO_ALMOX_DEFAULT");
}

void RecepcaoProdutos::chbFormaDevolucaoClick() {
  // The form chosen stays stored while it is not in use.
  if (rdgFormaDevolucao) rdgFormaDevolucao->setEnabled(Number("FORMA_DEVOLUCAO_PALLET") == 1);
}

void RecepcaoProdutos::HabilitaBloqueioDevolucao(bool flag) {
  if (Edit_CodigoSetor) erp::ui::SetEnabledWithColour(Edit_CodigoSetor, flag);
  // Qt reports a widget as disabled while any ancestor is. With flag true inside a disabled group
  // this gives false, and the reason, buttons and note stay closed along with the sector.
  const bool on = Edit_CodigoSetor ? Edit_CodigoSetor->isEnabled() : flag;
  if (Edt_CodigoMotivoBloqueio) erp::ui::SetEnabledWithColour(Edt_CodigoMotivoBloqueio, on);
  if (SpB_SetorResponsavel) SpB_SetorResponsavel->setEnabled(on);
  if (SpB_MotivoBloqueio) SpB_MotivoBloqueio->setEnabled(on);
  if (Memo_ObservacaoBloqueioEtiquetas) {
    // Read-only rather than disabled, so a stored note can still be selected and scrolled.
    erp::ui::SetReadOnlyWithColour(Memo_ObservacaoBloqueioEtiquetas, !on);
  }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void RecepcaoProdutos::DbCbPalletizaAutomaticoClick() {
  if (!Editing() || !DbCbPalletizaAutomatico) return;
  if (erp::db::Field* f = Column("PALLETIZA_AUTOMATICO_RECEPCAO")) {
    const Value valor(DbCbPalletizaAutomatico->isChecked() ? 1 : 0);
    // Writes only on a difference: a ticked box over a stored 1 leaves the field untouched.
    if (f->AsValue() != valor) f->SetValue(valor);
  }
}

void RecepcaoProdutos::ckbUtilizaAlmoxarifadoPadraoClick() {
  if (Editing() && ckbUtilizaAlmoxarifadoPadrao) {
    if (erp::db::Field* f = Column("UTILIZA_ALMOX_PADRAO_RECEPCAO")) {
      const Value valor(ckbUtilizaAlmoxarifadoPadrao->isChecked() ? 1 : 0);
      if (f->AsValue() != valor) f->SetValue(valor);
    }
  }
  // Must come after the store, since it reads the column and not the box: unticking while editing
  // stores 0, which then closes the edit and empties both columns. Outside editing nothing is
  // stored or cleared, and the controls return to the column's state.
  HabilitaAlmoxarifadoPadraoRecepcao();
}

void RecepcaoProdutos::CkB_AtivaBloqueioAutomaticoEtiquetasClick() {
  const bool marcada =
      CkB_AtivaBloqueioAutomaticoEtiquetas && CkB_AtivaBloqueioAutomaticoEtiquetas->isChecked();
  // Takes the state from the box itself, so the result doesn't depend on the column having been
  // updated yet.
  HabilitaBloqueioDevolucao(marcada);
  erp::db::Query* obs = editor.Q_ObservacaoBloqueioDevolucao;
  if (!obs || !obs->Active()) return;
  // A note being edited is the user's: it is never replaced. A new row's empty note (the row is
  // being inserted) is filled as an existing row's is.
  if (obs->State() == erp::db::DataSetState::Edit) return;
  if (!obs->IsEditing()) obs->Edit();
  erp::db::Field& texto = obs->FieldByName(QStringLiteral("OBSERVACAO"));
  // A note made only of blanks counts as empty and is replaced. Unticking leaves the text as it
  // is.
  if (marcada && texto.AsString().trimmed().isEmpty()) {
    texto.SetValue(Value(QString::fromUtf16(kObservacaoBloqueioPadrao)));
  }
}

}  // namespace erp::parameters::tabs
