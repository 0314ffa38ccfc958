#pragma once

// The "Crédito e Cobrança" tab: customer blocking, largest accumulation and exposure, credit
// analysis, collection follow-up and reminders.

#include "parameters/editor/tabs/TabUnit.h"

class QLineEdit;
class QTabWidget;
class QToolButton;

namespace erp::parameters::tabs {

class CreditoCobranca : public TabUnit {
 public:
  CreditoCobranca(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // The inner page control starts on "Bloqueio / Desbloqueio Cliente".
  void MostraBloqueioDesbloqueio();
  // A job switch that was never set is stored as off (its click rule then runs).
  void NormalizaProcessamentos();
  void NormalizaBloqueioNaAlteracao();
  // Other users may add and remove comment users only where the row allows it.
  void HabilitaUsuariosComentario();
  void MostraValidaTitulosVencidos();
  void chkJobClick();
  void HabilitaPoliticaPontualidade();
  // The hour of the largest-accumulation job must be given.
  void ChecaHoraMaiorAcumulo();
  void PostaListas();

  QTabWidget* pgCreditoCobranca = nullptr;
  QToolButton* btn_Add_Usuario = nullptr;
  QToolButton* btn_Del_Usuario = nullptr;
  QLineEdit* edtHrExec = nullptr;
};

}  // namespace erp::parameters::tabs
