#pragma once

// The "Pedido" tab: web orders, price tables, order cancellation, delivery dates, campaigns,
// order-entry hours, order closing and expedition forms.

#include "parameters/editor/lists/ListaFilha.h"
#include "parameters/editor/tabs/TabUnit.h"
#include "platform/db/Query.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QTabBar;
class QTabWidget;
class QToolButton;

namespace erp::ui {
class DataGrid;
class TabStrip;
}  // namespace erp::ui

namespace erp::parameters::tabs {

class Pedido : public TabUnit {
 public:
  Pedido(TF_ParametrosVendaDetalhe& editor, DataRules& rules);
  ~Pedido() override;

  // A new row filters price tables by company.
  void FiltraTabelasPorEmpresa();
  // The inner page control starts on "Pedido WEB".
  void MostraPedidoWeb();
  // The two filter radio groups are shown in the regular font (the pages use bold).
  void PageShown() override;

  // The default collection species is typed only while it is not taken from the last sale.
  void chkEspecieCobrancaClick();
  // Switching the price-table filter refuses duplicate table numbers of the new scope.
  void chkTabelaPrecoDescentralizadaClick();
  // The automatic cancellation's hour, days and agent exceptions apply only while it is on.
  void chkCancelarAutPedidosClick();

  // Delivery dates: the tab strip, grid and buttons follow "Ativar"; the strip is rebuilt from
  // the company's rules and selects the tab of `sequencial` (0: "Geral").
  void HabilitaDataEntrega();
  void CarregaAbasDataEntrega(double sequencial);
  void tabControlDataEntregaChange();
  // The kind of exception can be changed only while there is none (the strip holds "Geral" only).
  void HabilitaTipoValidacaoData();
  // The user switched "Ativar": on creates the default general rules; off deletes every rule
  // after the question (No ticks the box again, keeping every other pending change).
  void ckbValidarDataEntregaPedidoChange();
  void btnAdicionarExcecaoRegiaoVendaClick();
  void btnExcluirExcecaoRegiaoVendaClick();

  // Order-entry hours and their user exceptions follow "Ativar regra de horário".
  void HabilitaHorarioDigitacao();
  // The hour-exception dialog over the exceptions list: a new row, the current one, or its removal.
  void btnAdicionarHorarioPedidoClick();
  void btnAtualizaHorarioPedidoClick();
  void btnExcluirHorarioPedidoClick();

  // Order closing.
  void HabilitaNotificacaoLiberacaoPreco();
  void ckbContaCorrenteFlexUtilizaClick();

  // The users allowed to change the expedition form matter only while the form is blocked.
  void HabilitaUsuarioFormaExpedicao();
  void btn_adicionarUsuarioExpedicaoClick();

  QCheckBox* chkTabelaPrecoDescentralizada = nullptr;
  QTabWidget* pgPedidos = nullptr;
  QWidget* cxRgFiltroPedido = nullptr;
  QWidget* cxRgFiltroCategoriaPed = nullptr;
  QCheckBox* chkEspecieCobranca = nullptr;
  QLineEdit* edt_EspecieCobranca = nullptr;
  QToolButton* B_EspecieCobranca = nullptr;
  QCheckBox* chkCancelarAutPedidos = nullptr;
  QLineEdit* edtHorarioCancelamentoPedido = nullptr;
  QLineEdit* edtDiasCancelamento = nullptr;
  QGroupBox* grbExcecaoAgentes = nullptr;
  QCheckBox* ckbValidarDataEntregaPedido = nullptr;
  QWidget* rdgTipoValidacaoData = nullptr;
  QToolButton* btnAdicionarExcecaoRegiaoVenda = nullptr;
  QToolButton* btnExcluirExcecaoRegiaoVenda = nullptr;
  QTabBar* tabControlDataEntrega = nullptr;
  erp::ui::DataGrid* cxGridDataEntregaPedidoDBTV = nullptr;
  QCheckBox* dbchkAtivaHorario = nullptr;
  QLineEdit* cxdbedtHoraInicial = nullptr;
  QLineEdit* cxdbedtHoraFinal = nullptr;
  QToolButton* btnAdicionarHorarioPedido = nullptr;
  QToolButton* btnExcluirHorarioPedido = nullptr;
  QToolButton* btnAtualizaHorarioPedido = nullptr;
  erp::ui::DataGrid* cxgExcecoes = nullptr;
  QCheckBox* ckbUtilizaNotificacaoLiberacaoPreco = nullptr;
  QLineEdit* edtAutoTextoLiberacaoPreco = nullptr;
  QToolButton* btnAutoTextoLiberacaoPreco = nullptr;
  QCheckBox* ckbContaCorrenteFlexUtiliza = nullptr;
  QLineEdit* edtContaCorrenteFlexInicio = nullptr;
  QCheckBox* dbchk_bloqueia_formaexpedicao = nullptr;
  QToolButton* btn_adicionarUsuarioExpedicao = nullptr;
  QToolButton* btn_ExcluirUsuarioExpedicao = nullptr;
  erp::ui::DataGrid* cxGRD_UsuarioFormaExpedicao = nullptr;

  // The tabs of the delivery-date strip: "Geral" and one per region or line with rules.
  erp::db::Query Q_DescricaoAbaDataEntrega;

 private:
  erp::ui::TabStrip* Strip() const;
  ListaFilha* Lista(const char16_t* nome) const;
  erp::db::Value Empresa() const;
  // Enables a list's button unless the list is read-only for this user.
  static void HabilitaBotao(ListaFilha* lista, QAbstractButton* botao, bool on);
  // The user may change the company's data (the writes of this tab are made at once).
  void ExigeAlteracao() const;
  // The parameter row, when it is being edited, is saved before a write that depends on it, and
  // goes back into edit state.
  void GravaLinhaAntes();
  // The database work of the delivery-date rules, in the transaction already open or in one of
  // their own.
  void InsereDataEntregaGeral();
  void InsereExcecaoDataEntrega(double regiao, double linha);
  void ExcluiDataEntrega(const QString& condicao, const erp::db::Value& escopo);
  // The delivery-date grid row before it is posted: the hour checked and converted, the "after"
  // values derived from it.
  void AntesDePostarDataEntrega(erp::db::Query& q);
  // The hour window of an exception, checked before its row is posted while the rule is on.
  void AntesDePostarExcecaoHorario(erp::db::Query& q);
  // Before the hour-exception dialog: the list's rights, and a new company's row stored first.
  void AntesDoDialogoExcecaoHorario(ListaFilha& lista, ListaFilha::OperacaoDialogo operacao);
  void HabilitaExclusaoFormaExpedicao();

  bool carregandoAbas_ = false;
};

}  // namespace erp::parameters::tabs
