#pragma once

// The "ICMS" tab: ICMS accounts, the advance ICMS-ST guide and the suppliers by state.
//
// What is particular to the tab is the ledger-account rule: with the unified chart of accounts the
// account behind the chosen commitment (or the advance ICMS-ST account) decides whether a cost
// object is needed, and fills it in when only one is possible. The look-up code fields join it
// through their hooks. The receivable title's switches follow their columns; unticking them on
// screen empties what depends on them.

#include <memory>

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TF_ParametrosVendaDetalheFornecedorUF;

namespace erp::db {
class Query;
}

namespace erp::parameters::tabs {

class Icms : public TabUnit {
 public:
  Icms(TF_ParametrosVendaDetalhe& editor, DataRules& rules);
  ~Icms() override;

  // With the unified chart of accounts the commitment captions name accounts.
  void LegendasEmpenho(bool contaContabil);
  // The advance ICMS-ST group appears only where the ERP uses it.
  void MostraIcmsStAntecipado();
  // The account checks of a row being altered under the unified chart of accounts.
  void VerificaContasContabeis();
  // "Dias para o Vencimento" is shown only for a separate receivable title.
  void MostraDiasVencimento();
  // The separate receivable title can be chosen only with the advance ICMS in the receivable.
  void HabilitaTituloSeparado();
  // Unticked on screen: the separate title is switched off (and so its due days emptied).
  void DBcheckIncluiICMSAntecipadoClick();
  // Unticked on screen: the due days are emptied.
  void DBCheckBox68Click();
  // "&Configurar por UF...": the suppliers by state of the row's company.
  void b_configurarUFClick();
  TF_ParametrosVendaDetalheFornecedorUF* FornecedorUF() const { return fornecedorUF_.get(); }
  // The ledger account behind a commitment (or the advance ICMS-ST account) decides the cost
  // object: with cost centres and a single allowed cost object it is filled in and locked; with
  // cost centres and several the user picks one; without cost centres there is none.
  void verifica_conta_contabil(double codigoEmpenho);
  void verifica_conta_contabil_st_antecipado(double numeroConta);

  QLabel* Label18 = nullptr;
  QWidget* GroupBox20 = nullptr;
  QCheckBox* DBcheckIncluiICMSAntecipado = nullptr;
  QCheckBox* DBCheckBox68 = nullptr;
  QLabel* Label106 = nullptr;
  QLineEdit* DBEdit98 = nullptr;
  QToolButton* b_configurarUF = nullptr;

 private:
  bool PlanoUnificado() const;
  bool NaTela() const;
  std::unique_ptr<TF_ParametrosVendaDetalheFornecedorUF> fornecedorUF_;
  void AplicaObjetoCusto(erp::db::Query& conta, const QString& objeto, const QString& descricao,
                         const QString& edit, const QString& botao, const QString& colunaConta);
};

}  // namespace erp::parameters::tabs
