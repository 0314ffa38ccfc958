#pragma once

// The "ICMS" tab: ICMS accounts, the advance ICMS-ST guide and the suppliers by state.

#include "parameters/editor/tabs/TabUnit.h"

class QLabel;

namespace erp::db {
class Query;
}

namespace erp::parameters::tabs {

class Icms : public TabUnit {
 public:
  Icms(TF_ParametrosVendaDetalhe& editor, DataRules& rules);

  // With the unified chart of accounts the commitment captions name accounts.
  void LegendasEmpenho(bool contaContabil);
  // The advance ICMS-ST group appears only where the ERP uses it.
  void MostraIcmsStAntecipado();
  // The account checks of a row being altered under the unified chart of accounts.
  void VerificaContasContabeis();
  // The separate receivable title and its due days.
  void HabilitaTituloSeparado();
  // The ledger account behind a commitment (or the advance ICMS-ST account) decides the cost
  // object: with cost centres and a single allowed cost object it is filled in and locked; with
  // cost centres and several the user picks one; without cost centres there is none.
  void verifica_conta_contabil(double codigoEmpenho);
  void verifica_conta_contabil_st_antecipado(double numeroConta);

  QLabel* Label18 = nullptr;
  QWidget* GroupBox20 = nullptr;

 private:
  void AplicaObjetoCusto(erp::db::Query& conta, const QString& objeto, const QString& descricao,
                         const QString& edit, const QString& botao, const QString& colunaConta);
};

}  // namespace erp::parameters::tabs
