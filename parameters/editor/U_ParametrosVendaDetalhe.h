#pragma once

// "Detalhes Parâmetros Módulo de Vendas": the editor of one sales-parameter row. It edits the
// browse screen's MainTable in place through the detail editor's calling contract (NovoRegistro,
// AlteraRegistro, ExcluiRegistro). Its controls are built from the editor's structure declared as
// data (EditorLayout.h, PropertyGrids.h) and reached by their design names. The behaviour of each
// tab lives in its tab unit (tabs/); the editor keeps the frame (company combo, toolbar, the row's
// observation) and the order of the steps of its show and its save, each step a call into the
// tab it belongs to.

#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "framework/C_DetailGridXE.h"
#include "parameters/editor/VerificaParametro.h"
#include "parameters/record/EditorAccess.h"
#include "platform/ui/WidgetIndex.h"

class QComboBox;
class QTabWidget;

namespace erp::parameters {
class DataRules;
class FerramentasParametros;
class ListasDoEditor;
class LookupEngine;
namespace tabs {
struct Abas;
class TabUnit;
}  // namespace tabs
}  // namespace erp::parameters

// The save's checks of the browse screen reach the editor through EditorAccess.
class TF_ParametrosVendaDetalhe : public TCF_DetailGridXE, public EditorAccess {
  Q_OBJECT

 public:
  explicit TF_ParametrosVendaDetalhe(QWidget* parent = nullptr);
  ~TF_ParametrosVendaDetalhe() override;

  // Any named control of the editor (null when there is none).
  QWidget* Controle(const QString& name) const override;
  template <class T>
  T* ControleAs(const QString& name) const {
    return qobject_cast<T*>(Controle(name));
  }
  // Shows every page on the way to the control (or to the property-grid row of that name) and
  // focuses it.
  void MostraControle(const QString& name) override;
  // The editor's queries by name (lists and child lists); null when there is none.
  erp::db::Query* Consulta(const QString& name) override;
  int PlanoContasUnificado() const override { return plano_contas_unificado; }
  void verifica_conta_contabil(double codigoEmpenho) override;
  // The same rule for the advance ICMS-ST account (by account number).
  void verifica_conta_contabil_st_antecipado(double conta);
  bool ExisteInconsistenciaNumeroTabela(bool descentralizada, double codigoEmpresa) override;
  // The one check of a value for a column of the row, on this editor's look-ups.
  erp::parameters::VerificaParametro Verificacao() const;
  QString RecusaDaColuna(const QString& coluna, const erp::db::Value& valor,
                         QString* alvo = nullptr) override;

  // Values read when the editor is shown.
  int plano_contas_unificado = 0;
  int permite_enderecar_camara = 0;
  QString nomeTerminal;
  bool vValidaObjetoCustoDaContaContabil = false;

  QTabWidget* PageControl1 = nullptr;
  QComboBox* DBLookupComboBox1 = nullptr;

  // The observation of the row's company is read and written through a data set of the browse
  // screen that runs this editor; the browse screen hands it over before the editor is shown.
  erp::db::Query* Q_ObservacaoBloqueioDevolucao = nullptr;

  // The parameter row as the controls see it (bound to MainTable when the editor is shown), and
  // the browse screen's observation data set.
  erp::db::DataSource dsMainTable;
  erp::db::DataSource DS_ObservacaoBloqueioDevolucao;

  // Lists of the look-up combo boxes.
  erp::db::Query Q_Empresa;
  erp::db::Query Q_LayoutIntegracao;
  erp::db::Query Q_LayoutIntegracaoMonitoramento;
  erp::db::Query Q_TipoMonitoramento;
  erp::db::Query Q_ModalidadePadrao;
  // Lists of the billing grid's look-up rows (read while the billing tab is in front).
  erp::db::Query Qr_TipoCarga;
  erp::db::Query Qr_ProdutoPredominante;

  // The child lists of the row's company (lists/ListasFilhas.h).
  erp::parameters::ListasDoEditor& Listas() const { return *listas_; }
  erp::parameters::LookupEngine& Lookups() const { return *lookups_; }

  // How many widgets the editor holds (for the figures of the build).
  int NumeroWidgets() const;

  // The tab units in tab order, and the rules that follow the row's data.
  std::vector<erp::parameters::tabs::TabUnit*> Abas() const;
  erp::parameters::DataRules& Regras() const { return *regras_; }
  // Finding a setting and its history (Ctrl+F, Ctrl+H, the settings' context menu).
  erp::parameters::FerramentasParametros& Ferramentas() const { return *ferramentas_; }

  // A refusal of the editor's own checks: the warning, the move to the control, the silent abort.
  [[noreturn]] void Refuse(const QString& text, const QString& focus = {});
  // True when the row's account in that column has cost centres (it then needs a cost object).
  bool ContaPossuiCentroCusto(const QString& contaColumn) const;

  // Handlers.
  void FormCreate() override;
  void FormShow() override;
  bool FormCloseQuery() override;
  void FormClose();
  void FormDestroy();
  void DBLookupComboBox1CloseUp();
  void PageControl1Change();
  void B_NovoClick();

  // The one save of the editor, for Grava, Novo and Yes to the close question: the save-time
  // checks, the child lists, then the row and its observation in one transaction.
  void Grava() override;
  void GravaNaTransacao() override;
  void GravaDesfeita() override;
  void GravaConcluida() override;
  // The save's own checks before anything is posted (Grava runs them first); also run, on a row
  // the editor shows but does not store, by "Verificar Empresas".
  void ChecagensDeGravacao();

 private:
  erp::db::Query* Observacao() const;
  bool Inserindo() const;
  // The row is not stored yet (being inserted, or posted and refused by the database).
  bool LinhaNova() const;
  // The company combo of a new row stays open until its lists hold something of the company; a
  // stored row keeps its company (its key).
  void HabilitaEmpresa();
  // The lists were opened again for the new row's other company: what the editor read of the
  // company at its show is read again.
  void EmpresaTrocada();
  bool ObservacaoAlterada() const;
  void Conecta(erp::db::Query& list);
  // The reads of the show that do not depend on each other, as its steps will open them (sent
  // together to a server when the show starts).
  std::vector<erp::db::AnnouncedRead> LeiturasDaExibicao();
  // Opens a combo's list for the show: a list of fixed items once per editor and connection,
  // any other list again at each show.
  void AbreLista(erp::db::Query& list);
  std::map<const erp::db::Query*, const erp::db::Connection*> fixasLidas_;
  // Steps of the show that belong to the frame, not to a tab.
  void PreparaLinha();
  void ReabreObservacao();
  void PreparaEmpresa();
  void AbreEmpresasELayouts();
  void LePlanoContasUnificado();
  void LeEnderecamentoCamara();
  // The row's values as the show left them, for the save's last check of what changed since.
  void GuardaValoresMostrados();
  std::map<QString, erp::db::Value> mostrados_;

  // The built controls by design name (filled by the builder; no search of the widget tree).
  erp::ui::WidgetIndex controles_;
  std::unique_ptr<erp::parameters::LookupEngine> lookups_;
  std::unique_ptr<erp::parameters::DataRules> regras_;
  // The child lists and the other queries read by name (lists/ListasFilhas.h).
  std::unique_ptr<erp::parameters::ListasDoEditor> listas_;
  std::unique_ptr<erp::parameters::tabs::Abas> abas_;
  erp::parameters::FerramentasParametros* ferramentas_ = nullptr;  // a child of the editor
  // The observation a save writes with the row, taken before the transaction starts.
  bool gravaObservacao_ = false;
  erp::db::Value observacao_;
  bool empresaPresa_ = false;  // the company combo is off because the lists hold the company
  std::map<QString, erp::db::Query*> consultas_;
  bool building_ = true;
};
