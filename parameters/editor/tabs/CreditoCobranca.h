#pragma once

// The "Crédito e Cobrança" tab: customer blocking and unblocking, largest accumulation and
// exposure, credit analysis (credit-limit users, approval authority bands and the users of each
// band), collection follow-up and due-date reminders.
//
// The enabling rules follow their columns (a click, the row shown, code setting the column). The
// credit lists are declared with the editor's child lists; this unit adds what they do beyond the
// declaration: the duplicate-user check, the band and band-user checks (which save the parameter
// row once they pass), the removals with their own rules, and the grids' menus. The "Empresas"
// and "Reprocessar" buttons open their dialogs.

#include <QString>

#include "parameters/editor/tabs/TabUnit.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QToolButton;

namespace erp::db {
class Query;
}
namespace erp::ui {
class DataGrid;
}

namespace erp::parameters {
class ListaFilha;
}

namespace erp::parameters::tabs {

class CreditoCobranca : public TabUnit {
 public:
  CreditoCobranca(TF_ParametrosVendaDetalhe& editor, DataRules& rules);
  ~CreditoCobranca() override;

  // --- Steps of the editor's show and save ---------------------------------------------------
  // The inner page control starts on "Bloqueio / Desbloqueio Cliente".
  void MostraBloqueioDesbloqueio();
  // A job switch that was never set is stored as off (its click rule then runs).
  void NormalizaProcessamentos();
  void NormalizaBloqueioNaAlteracao();
  // Other users may add and remove comment users only where the row allows it.
  void HabilitaUsuariosComentario();
  // "Validar Existência Títulos Vencidos" is shown only with "Desbloqueio em Rede de Lojas".
  void MostraValidaTitulosVencidos();
  void chkJobClick();
  void HabilitaPoliticaPontualidade();
  // The hour of the largest-accumulation job must be given.
  void ChecaHoraMaiorAcumulo();
  // The credit lists still being edited are posted with the editor's other child lists (they
  // are declared to be written with the row's save); nothing is left for this step.
  void PostaListas();
  // Closing: a credit-limit user still being edited is posted, and the credit lists are closed.
  void FechaListas();

  // --- Rules ---------------------------------------------------------------------------------
  void chkAtivarBloqueioPorInadimplenciaClick();
  void chkAtivarBloqueioInatividadeClick();
  void chkDesbloqueioPorInadimplenciaClick();
  // The "Alterar para" boxes: the situation look-up of a group is open only while its group is
  // switched on and its box is checked.
  void HabilitaSituacoes();
  void validarBotaoMaiorAcumulo();
  void chkAtivarAcumuloMECClick();
  void chkAtivarControleAnaliseCreditoClick();
  // Authority bands in use: the band panel is shown, the "Aprovar" column of the credit-limit
  // grid hidden, and the bands read (while "Análise Crédito" is the page shown; again when
  // `reabre`).
  void HabilitaAlcadaAprovacao(bool usaAlcadas, bool reabre = false);

  // --- Handlers ------------------------------------------------------------------------------
  // An empty "Rotina" gets the default delinquency routine.
  void PreencheRotinaPadrao();
  void EvAtivaAnaliseCreditoChange();
  void btn_EmpresasClick();
  void btn_ReprocessarClick();
  void btn_ReprocessarMECClick();
  void SpB_CopiarRegrasAnaliseCreditoClick();
  void CopiaRegrasAnaliseCredito();
  // The bands' menu: "Ad&iciona", "Modi&fica", "Excl&ui".
  void AdicionaFaixa();
  void ModificaFaixa();
  void ExcluiFaixa();
  // The band users' menu: "Ad&iciona", "Excl&ui".
  void AdicionaUsuario();
  void AdicionaUsuarioAlcada();
  void ExcluiUsuario();

  // --- Checks --------------------------------------------------------------------------------
  // True when another band holds the value range [inicial, final] in part (bounds inclusive).
  bool ValidaFaixaAlcada(double id, double inicial, double final) const;
  // A user that is no database user with an employee row, or that the band already holds, is
  // refused with a warning (the switch then reads "S").
  void ValidaUsuarioAlcada(const QString& usuario);

  // "N" until a typed band user fails its check ("S").
  QString ValidaBuscaUsuarioAlcada = QStringLiteral("N");

  QTabWidget* pgCreditoCobranca = nullptr;
  QWidget* tabAnaliseCredito = nullptr;
  QCheckBox* chkAtivarControlePontualidade = nullptr;
  QLineEdit* edtHoraPontualidade = nullptr;
  QCheckBox* chkAtivarBloqueioPorInadimplencia = nullptr;
  QLineEdit* DBEdit103 = nullptr;
  QLineEdit* DBEdit101 = nullptr;
  QCheckBox* chkAlterarSituacaoInadimplencia = nullptr;
  QLineEdit* DBEdit3 = nullptr;
  QToolButton* B_Situacao = nullptr;
  QCheckBox* dbChkBloqueioEmRede = nullptr;
  QCheckBox* chkExecutaBloqueioDiasUteis = nullptr;
  QLineEdit* edtRotinaInadimplencia = nullptr;
  QLineEdit* edtHoraInadimplencia = nullptr;
  QCheckBox* chkAtivarBloqueioInatividade = nullptr;
  QLineEdit* edtUltimaCompraRealizada = nullptr;
  QLineEdit* edtQtdDiasDesbloqueado = nullptr;
  QCheckBox* chkAlterarSituacaoInatividade = nullptr;
  QLineEdit* DBEdit56 = nullptr;
  QToolButton* btnSituacaoInativo = nullptr;
  QLineEdit* edtHoraInatividade = nullptr;
  QCheckBox* chkDesbloqueioPorInadimplencia = nullptr;
  QLineEdit* DBEdit7 = nullptr;
  QCheckBox* DBCheckBox10 = nullptr;
  QCheckBox* DBChkValidarExistenciaTitulosVencidos = nullptr;
  QCheckBox* chkAlterarSituacaoDesbloqueio = nullptr;
  QLineEdit* DBEdit8 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QCheckBox* chkAtivarAcumulo = nullptr;
  QToolButton* btn_Empresas = nullptr;
  QToolButton* btn_Reprocessar = nullptr;
  QLineEdit* edtHrExec = nullptr;
  QCheckBox* chkAtivarAcumuloMEC = nullptr;
  QToolButton* btn_EmpresasMEC = nullptr;
  QToolButton* btn_ReprocessarMEC = nullptr;
  QLineEdit* edtHrExecMEC = nullptr;
  QCheckBox* chkAtivarControleAnaliseCredito = nullptr;
  QGroupBox* RG_AlcadaParaAprovacao = nullptr;
  QGroupBox* RG_DesbloqueioManualInadimplentes = nullptr;
  QGroupBox* RG_DesbloqueioManualInativos = nullptr;
  QToolButton* SpB_CopiarRegrasAnaliseCredito = nullptr;
  QWidget* Pn_AlcadaParaAprovacao = nullptr;
  erp::ui::DataGrid* Grid_Alcadas = nullptr;
  erp::ui::DataGrid* Grid_UsuarioAutorizados = nullptr;
  erp::ui::DataGrid* gridAnaliseCredito = nullptr;
  QToolButton* btnAdicionaAnaliseCredito = nullptr;
  QToolButton* btnExcluiAnaliseCredito = nullptr;
  QCheckBox* DBPermiteOutroExcluir = nullptr;
  QToolButton* btn_Add_Usuario = nullptr;
  QToolButton* btn_Del_Usuario = nullptr;
  QCheckBox* chkJob = nullptr;
  QLineEdit* edtHoraLembreteTitulo = nullptr;
  QLineEdit* edtAutoTextoLembrete = nullptr;
  QToolButton* btnAutoTextoLembrete = nullptr;

  // The grids' menus.
  QMenu* PopupMenuAlcadas = nullptr;
  QMenu* PopupMenuUsuarios = nullptr;

 private:
  void LigaListas();
  void LigaMenus();
  ListaFilha* Lista(const char16_t* nome) const;
  erp::db::Query* Faixas() const;
  erp::db::Query* UsuariosFaixa() const;
  bool PaginaAnaliseCreditoVisivel() const;
  // Enables a button of a child list unless the list is read-only.
  void HabilitaBotaoLista(QToolButton* botao, const char16_t* lista, bool on) const;
  // Before a post of a credit-limit user, a band or a band user.
  void AntesDePostarAnaliseCredito(erp::db::Query& q);
  void AntesDePostarFaixa(ListaFilha& lista, erp::db::Query& q);
  void AntesDePostarUsuarioFaixa(ListaFilha& lista, erp::db::Query& q);
  // A band or band user that passed its checks saves the parameter row being altered (not a new
  // one) and puts it back into edit; not while the editor's own save posts the list.
  void GravaLinhaParametros(ListaFilha& lista);
  void UsuarioDigitado(const QString& campo);
  // Users who may take part in write actions (the dialogs and the copy write at once).
  void ExigeDireitoAlteracao() const;
};

// The default routine of the delinquency blocking job.
inline constexpr char16_t kRotinaInadimplenciaPadrao[] =
    u"VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA";

}  // namespace erp::parameters::tabs
