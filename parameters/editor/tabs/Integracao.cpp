/*
 * Shows, enables and checks the integration settings according to the columns of the current row.
 * The constructor binds the controls and registers the rules that run again when a followed column
 * changes, along with the lookup hooks that set the sales channel. The layout rule combines two
 * independent choices, the monitoring letter and the routing number. The two Multi CT-e checks act
 * only while its box is ticked and stop the caller when something is missing. The flag for seeing
 * every region is the only state kept here besides the control pointers.
 */
#include "parameters/editor/tabs/Integracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "parameters/editor/LookupEngine.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/MessageService.h"

namespace erp::parameters::tabs {

namespace {

// Routing layouts (LAYOUT_EXPORTACAO_DADOS) and the panels each shows beneath the order filter.
enum LayoutRoteirizacao {
  // These numbers are compared with the key of the layout list and with the
  // LAYOUT_EXPORTACAO_DADOS column, so changing one changes the meaning of stored rows.
  kRoteirizador = 1,
  kRoteirizadorVisilog = 2,
  kPathfind = 3,
  kRavex2 = 4,
  kRoadnet = 5,
};

}  // namespace

Integracao::Integracao(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "tabRoteirizacao") {
  FIND_CONTROL(ckbRealizaIntegracaoSafeTrace);
  FIND_CONTROL(edtHostSafeTrace);
  FIND_CONTROL(edtUrlSafeTrace);
  FIND_CONTROL(edtUsuarioSafeTrace);
  FIND_CONTROL(edtSenhaSafeTrace);
  FIND_CONTROL(edtDestinatarioSafeTrace);
  FIND_CONTROL(edtAutoTextoSafeTrace);
  FIND_CONTROL(btnAutoTextoSafeTrace);

  FIND_CONTROL(ckbAtivarIntegracaoMultiCTe);
  FIND_CONTROL(edtAPIIntegracaoMultiCTe);
  FIND_CONTROL(btnAPIIntegracaoMultiCTe);
  FIND_CONTROL(edtCodigoFilialIntegracaoMultiCTe);
  FIND_CONTROL(dbeCategoriaCTe);
  FIND_CONTROL(btnCategoriaCTe);
  FIND_CONTROL(dbeCategoriaCTeComplementar);
  FIND_CONTROL(btnCategoriaCTeComplementar);
  FIND_CONTROL(dbeContaContabilMultiCteDistribuicaoFinanceira);
  FIND_CONTROL(dbeObjetoCustoMultiCteDistribuicaoFinanceira);
  FIND_CONTROL(sbContaContabilMultiCteDistribuicaoFinanceira);
  FIND_CONTROL(sbObjetoCustoMultiCteDistribuicaoFinanceira);

  FIND_CONTROL(cbxLayoutIntegracao);
  FIND_CONTROL(PageControl8);
  FIND_CONTROL(TabSheet4);
  FIND_CONTROL(pgcLayoutIntegracao);
  FIND_CONTROL(tbsRavex);
  FIND_CONTROL(tbsPathFind);
  FIND_CONTROL(tbsTrafegus);
  FIND_CONTROL(tbsRavex2);
  FIND_CONTROL(pnlRotaPedido);
  FIND_CONTROL(pnlWebservice);
  FIND_CONTROL(pnlDespesaPedagio);
  FIND_CONTROL(pnlApiRavex);
  FIND_CONTROL(pnlExportacao);
  FIND_CONTROL(pnlAtualizaCoordenadasCliente);
  FIND_CONTROL(pnlRoteirizacaoCrossdocking);
  FIND_CONTROL(pnlCaminhoImportacao);

  // The panel rule follows the three layouts (a pick in any of their lists changes its column);
  // the monitoring page runs it again whenever it is shown.
  Follow("cbxLayoutIntegracaoCloseUp",
         {"LAYOUT_EXPORTACAO_DADOS", "LAYOUT_INTEGRACAO", "TIPO_MONITORAMENTO"},
         [this] { cbxLayoutIntegracaoCloseUp(); });
  if (PageControl8 && TabSheet4) {
    // The page is the context object of the connection, so Qt drops it when the page is destroyed.
    QObject::connect(PageControl8, &QTabWidget::currentChanged, TabSheet4, [this](int index) {
      // Comparing the page itself, not a fixed index, keeps this right if the order of the tabs
      // changes.
      if (PageControl8->widget(index) == TabSheet4) cbxLayoutIntegracaoCloseUp();
    });
  }
  Follow("HabilitaSafeTrace", {"INTEGRA_SAFE_TRACE"},
         [this] { HabilitaSafeTrace(Number("INTEGRA_SAFE_TRACE") == 1); });
  Follow("HabilitaMultiCte", {"ATIVAR_INTEGRACAO_MULTI_CTE"},
         [this] { HabilitaMultiCte(Number("ATIVAR_INTEGRACAO_MULTI_CTE") == 1); });

  // Choosing a client type or a service type sets the sales channel of the pair.
  erp::parameters::LookupEngine& lookups = editor.Lookups();
  // The channel depends on a pair, so a client type chosen while the service type is still 0 looks
  // nothing up. Choosing the service type later runs the rule with the client type then in the
  // row.
  lookups.Hooks(QStringLiteral("edtTipoCliente")).afterCheck = [this](bool codeWasEmpty) {
    if (!codeWasEmpty && Number("ID_TIPO_ATENDIMENTO") != 0) RegraCanalVendas();
  };
  lookups.Hooks(QStringLiteral("edtTipoAtendimento")).afterCheck = [this](bool codeWasEmpty) {
    if (!codeWasEmpty) RegraCanalVendas();
  };
}

void Integracao::ReabrePermissaoUsuario() {
  // The flag goes down before anything can return early or fail, so a missing query or a failed
  // Open leaves the narrower view and not the answer for the previous row.
  visualizaTodasRegioes_ = false;
  erp::db::Query* permissao = editor.Listas().Consulta(QStringLiteral("Q_PermissaoUsuario"));
  if (!permissao || !editor.MainTable) return;
  permissao->Close();
  permissao->SetConnection(editor.MainTable->GetConnection());
  permissao->Open();
  // A user without a row is treated like one whose column is not 1: not every region is shown.
  visualizaTodasRegioes_ =
      !permissao->IsEmpty() &&
      permissao->FieldByName(QStringLiteral("VISUALIZAR_REGIOES")).AsInteger() == 1;
}

void Integracao::LayoutPadrao() {
  // The choice is made through the list's binding. Without that binding nothing is set, and the
  // column is not written directly.
  if (auto* b = qobject_cast<erp::ui::LookupComboBinding*>(
          erp::ui::FieldBinding::Of(editor.Controle(QStringLiteral("cbxLayoutIntegracao"))))) {
    b->SetCurrentKey(erp::db::Value(kRoteirizador));
  }
}

// The two layouts are read separately. For example, monitoring "R" with routing layout 2 selects
// the Ravex page, hides the import path and shows the web service and export panels.
void Integracao::cbxLayoutIntegracaoCloseUp() {
  const QString monitoramento = [this] {
    // A missing column gives an empty text, which matches none of the letters below and so leaves
    // the pages alone.
    const erp::db::Field* f = Column("LAYOUT_INTEGRACAO");
    return f ? f->AsString() : QString();
  }();

  // 1. Only the page of the monitoring layout; another value leaves the pages as they are.
  if (pgcLayoutIntegracao) {
    QWidget* pagina = monitoramento == QLatin1String("R")   ? tbsRavex
                      : monitoramento == QLatin1String("P") ? tbsPathFind
                      : monitoramento == QLatin1String("T") ? tbsTrafegus
                      : monitoramento == QLatin1String("X") ? tbsRavex2
                                                            : nullptr;
    // The page is also null when the letter is known but its control was not found. Without this
    // test every page would be hidden.
    if (pagina) {
      for (QWidget* p : {tbsRavex, tbsPathFind, tbsTrafegus, tbsRavex2}) {
        if (p) erp::ui::SetPageVisible(pgcLayoutIntegracao, p, p == pagina);
      }
      // Selecting comes after the visibility loop, so the chosen page is already visible when it
      // becomes the current one.
      pgcLayoutIntegracao->setCurrentWidget(pagina);
    }
  }

  // The routing layout shown by its list.
  int k = 0;
  if (auto* b = qobject_cast<erp::ui::LookupComboBinding*>(
          erp::ui::FieldBinding::Of(cbxLayoutIntegracao))) {
    k = b->CurrentKey().AsInteger();
  } else {
    // Without a bound list the row's column gives the layout. A result of 0 matches none of the
    // layouts, so of the panels in step 3 only the order filter and the export panel show.
    k = static_cast<int>(Number("LAYOUT_EXPORTACAO_DADOS"));
  }

  // 2. With Ravex 1.0 monitoring, the import path belongs to the plain routing layout only.
  if (monitoramento == QLatin1String("R") && pnlCaminhoImportacao) {
    pnlCaminhoImportacao->setVisible(k == kRoteirizador);
  }

  // 3. The panels of the routing layout, beneath the order filter.
  const auto mostra = [](QWidget* w, bool on) {
    if (w) w->setVisible(on);
  };
  mostra(pnlRotaPedido, true);
  mostra(pnlWebservice, k == kRoteirizadorVisilog);
  // Layout 3 shows both the toll panel and the client coordinates panel, and keeps the export
  // panel. Layout 4 shows its own panel and is the only one that hides the export panel.
  mostra(pnlDespesaPedagio, k == kPathfind);
  mostra(pnlApiRavex, k == kRavex2);
  mostra(pnlExportacao, k != kRavex2);
  mostra(pnlAtualizaCoordenadasCliente, k == kPathfind);
  mostra(pnlRoteirizacaoCrossdocking, k == kRoadnet);
}

void Integracao::HabilitaSafeTrace(bool status) {
  for (QLineEdit* edit : {edtHostSafeTrace, edtUrlSafeTrace, edtUsuarioSafeTrace, edtSenhaSafeTrace,
                          edtDestinatarioSafeTrace, edtAutoTextoSafeTrace}) {
    // The setter takes the opposite sense: an active integration means the fields are not
    // read-only.
    if (edit) erp::ui::SetReadOnlyWithColour(edit, !status);
  }
  // The client list and its two buttons follow the same box (the list's own declaration).
  if (btnAutoTextoSafeTrace) btnAutoTextoSafeTrace->setEnabled(status);
}

// Switching off does two things: it disables the controls and, in a row being edited, clears what
// they held. Switching on restores nothing that was cleared.
void Integracao::HabilitaMultiCte(bool status) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           edtAPIIntegracaoMultiCTe, btnAPIIntegracaoMultiCTe, edtCodigoFilialIntegracaoMultiCTe,
           dbeCategoriaCTe, btnCategoriaCTe, dbeCategoriaCTeComplementar,
           btnCategoriaCTeComplementar, dbeContaContabilMultiCteDistribuicaoFinanceira,
           dbeObjetoCustoMultiCteDistribuicaoFinanceira,
           sbContaContabilMultiCteDistribuicaoFinanceira,
           sbObjetoCustoMultiCteDistribuicaoFinanceira}) {
    if (w) erp::ui::SetEnabledWithColour(w, status);
  }
  // Showing a stored row whose integration is off must not alter it, so the clearing below needs a
  // row in edit mode.
  if (status || !Editing()) return;
  // Codes and descriptions are cleared together, so that no description remains beside an empty
  // code.
  for (const char* coluna :
       {"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE",
        "DESC_INTEGRACAO_API_MULTI_CTE", "DESCR_CATEGORIA_CTE_COMPL", "DESCR_CATEGORIA_CTE",
        "MULTICTE_CATEGORIA", "MULTICTE_COMP_CATEGORIA", "MULTICTE_CONTA_CONTABIL",
        "MULTICTE_OBJETO_CUSTO", "DESCR_CONTA_CONTABIL_MC", "DESCR_OBJETO_CUSTO_MC"}) {
    ClearWhileEditing(coluna);
  }
}

void Integracao::RegraCanalVendas() {
  erp::db::Query* canal = editor.Listas().Consulta(QStringLiteral("Q_BuscaCanalVendas"));
  erp::db::Field* id = Column("ID_CANAL_VENDAS");
  erp::db::Field* descricao = Column("DESCRICAO_CANAL_VENDAS");
  erp::db::Field* tipoCliente = Column("CODIGO_TIPO_CLIENTE");
  erp::db::Field* tipoAtendimento = Column("ID_TIPO_ATENDIMENTO");
  // The rule needs the query and all four columns. If one is missing the row keeps the channel it
  // had.
  if (!canal || !id || !descricao || !tipoCliente || !tipoAtendimento) return;
  canal->Close();
  canal->SetConnection(editor.MainTable->GetConnection());
  canal->ParamByName(QStringLiteral("CODIGO_TIPO_CLIENTE")) = tipoCliente->AsValue();
  canal->ParamByName(QStringLiteral("ID_TIPO_ATENDIMENTO")) = tipoAtendimento->AsValue();
  canal->Open();
  // A pair without a channel clears both columns, because the channel already there may belong to
  // the previous pair.
  if (canal->IsEmpty()) {
    id->Clear();
    descricao->Clear();
  } else {
    id->SetValue(canal->FieldByName(QStringLiteral("ID_CANAL_VENDAS")).AsValue());
    descricao->SetValue(canal->FieldByName(QStringLiteral("DESCRICAO_CANAL_VENDAS")).AsValue());
  }
  canal->Close();
}

// Warns, brings the missing field into view and then aborts, in that order, since nothing after
// Abort would run.
void Integracao::ChecaCategoriasMultiCte() {
  if (!ckbAtivarIntegracaoMultiCTe || !ckbAtivarIntegracaoMultiCTe->isChecked()) return;
  const bool semCategoria = Number("MULTICTE_CATEGORIA") <= 0;
  if (!semCategoria && Number("MULTICTE_COMP_CATEGORIA") > 0) return;
  erp::ui::Messages().Warning(QStringLiteral(
      "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
      "\"Categoria CTe\" e \"Categoria CTe Complementar\"."));
  // The main category comes first: with both at 0 its field is shown. With 5 and 0 the
  // complementary one is shown.
  if (semCategoria) {
    editor.MostraControle(QStringLiteral("dbeCategoriaCTe"));
  } else if (Number("MULTICTE_COMP_CATEGORIA") < 1) {
    editor.MostraControle(QStringLiteral("dbeCategoriaCTeComplementar"));
  }
  erp::db::Abort();
}

void Integracao::ChecaContaMultiCte() {
  if (!ckbAtivarIntegracaoMultiCTe || !ckbAtivarIntegracaoMultiCTe->isChecked()) return;
  // A control that was not found counts as empty, so the checks below refuse instead of passing
  // unnoticed.
  const auto vazio = [](const QLineEdit* e) { return !e || e->text().trimmed().isEmpty(); };
  // Both the stored code and the visible text must be present: a code of 120 beside a blank field
  // is refused just as 0 is.
  if (Number("MULTICTE_CONTA_CONTABIL") == 0 ||
      vazio(dbeContaContabilMultiCteDistribuicaoFinanceira)) {
    editor.Refuse(
        QStringLiteral("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório "
                       "informar o campo \"Conta Contábil\"."));
  }
  // The cost object is required only when the account uses cost centres, so this test comes after
  // the account itself has been checked.
  if (editor.ContaPossuiCentroCusto(QStringLiteral("MULTICTE_CONTA_CONTABIL")) &&
      (Number("MULTICTE_OBJETO_CUSTO") == 0 ||
       vazio(dbeObjetoCustoMultiCteDistribuicaoFinanceira))) {
    editor.Refuse(
        QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                       "informada na aba \"Integração -> Multi CTe\"."));
  }
}

}  // namespace erp::parameters::tabs
