#include "parameters/editor/U_ParametrosVendaDetalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "globals/Funcoes.h"
#include "parameters/editor/EditorBuilder.h"
#include "parameters/editor/LookupEngine.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

using erp::db::DataSetState;
using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace {

const QString kCodigoEmpresa = QStringLiteral("CODIGO_EMPRESA");
const QString kObservacao = QStringLiteral("OBSERVACAO");

// The companies the user may see, each shown as "(01) Name".
const char kEmpresaSql[] =
    "SELECT CODIGO_EMPRESA, '('||to_char(codigo_empresa,'09')||') '||razao_social DESCRICAO,\n"
    "       RAZAO_SOCIAL NOME\n"
    "  FROM VORTA_FIS.EMPRESA\n"
    " WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
    " ORDER BY RAZAO_SOCIAL";

const char kLayoutIntegracaoSql[] =
    "SELECT 1 CODIGO, 'Roteirizador' DESCRICAO FROM DUAL UNION ALL\n"
    "SELECT 2, 'Roteirizador Visilog' FROM DUAL UNION ALL\n"
    "SELECT 3, 'Pathfind' FROM DUAL UNION ALL\n"
    "SELECT 4, 'Ravex 2.0' FROM DUAL UNION ALL\n"
    "SELECT 5, 'Roadnet' FROM DUAL";

const char kLayoutIntegracaoMonitoramentoSql[] =
    "SELECT 'R' CODIGO, 'RAVEX 1.0' DESCRICAO FROM DUAL UNION ALL\n"
    "SELECT 'P', 'PATHFIND' FROM DUAL UNION ALL\n"
    "SELECT 'T', 'TRAFEGUS' FROM DUAL UNION ALL\n"
    "SELECT 'X', 'Ravex 2.0' FROM DUAL";

const char kTipoMonitoramentoSql[] =
    "SELECT 'DIS' CODIGO, 'Distribuição' DESCRICAO FROM DUAL UNION ALL\n"
    "SELECT 'DRI', 'Distribuição com gerenciamento de risco' FROM DUAL UNION ALL\n"
    "SELECT 'TRF', 'Transfência' FROM DUAL UNION ALL\n"
    "SELECT 'TRI', 'Transferência com gerenciamento de risco' FROM DUAL UNION ALL\n"
    "SELECT 'GRI', 'Apenas gerenciamento de risco' FROM DUAL";

const char kModalidadePadraoSql[] =
    "SELECT TO_CHAR(CODIGO_MODALIDADE_FRETE) CODIGO_MODALIDADE_FRETE,\n"
    "       SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO, 1, 120) DESC_MODALIDADE\n"
    "  FROM VORTA_FIS.MODALIDADE_FRETE_NFE\n"
    " WHERE CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)\n"
    " ORDER BY CODIGO_MODALIDADE_FRETE";

const char kPermiteCamaraSql[] =
    "SELECT PERMITE_ENDERECAR_CAMARA FROM VORTA_PCP.PARAMETRO_BALANCA\n"
    " WHERE ESTACAO = :ESTACAO AND CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char kObservacaoUpdateSql[] =
    "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :OBSERVACAO\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

const char kPossuiCentroCustoSql[] =
    "SELECT POSSUI_CENTRO_CUSTO FROM VORTA_FIS.CONTA_CONTABIL\n"
    " WHERE ATIVA = 1 AND VISIVEL_FINANCEIRO = 1\n"
    "   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN\n"
    "        (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F\n"
    "          WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
    "   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0\n"
    "   AND CONTA = :CONTA";

}  // namespace

TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(QWidget* parent) : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalhe"));
  setWindowTitle(QStringLiteral("Detalhes Parâmetros Módulo de Vendas"));
  resize(1100, 720);

  dsMainTable.SetName(QStringLiteral("dsMainTable"));
  DS_ObservacaoBloqueioDevolucao.SetName(QStringLiteral("DS_ObservacaoBloqueioDevolucao"));
  const std::pair<Query*, const char*> lists[] = {
      {&Q_Empresa, "Q_Empresa"},
      {&Q_LayoutIntegracao, "Q_LayoutIntegracao"},
      {&Q_LayoutIntegracaoMonitoramento, "Q_LayoutIntegracaoMonitoramento"},
      {&Q_TipoMonitoramento, "Q_TipoMonitoramento"},
      {&Q_ModalidadePadrao, "Q_ModalidadePadrao"},
  };
  Q_Empresa.SetSQL(QString::fromUtf8(kEmpresaSql));
  Q_LayoutIntegracao.SetSQL(QString::fromUtf8(kLayoutIntegracaoSql));
  Q_LayoutIntegracaoMonitoramento.SetSQL(QString::fromUtf8(kLayoutIntegracaoMonitoramentoSql));
  Q_TipoMonitoramento.SetSQL(QString::fromUtf8(kTipoMonitoramentoSql));
  Q_ModalidadePadrao.SetSQL(QString::fromUtf8(kModalidadePadraoSql));

  auto* layout = new QVBoxLayout(ClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  erp::parameters::EditorBuilder builder(this, &dsMainTable);
  builder.AddSource(DS_ObservacaoBloqueioDevolucao.Name(), &DS_ObservacaoBloqueioDevolucao);
  for (const auto& [query, name] : lists) {
    query->SetName(QString::fromLatin1(name));
    builder.AddList(query->Name(), query);
    consultas_[query->Name()] = query;
  }
  PageControl1 = builder.Build(ClientArea());
  DBLookupComboBox1 = findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1"));
  if (auto* b = DBLookupComboBox1 ? qobject_cast<erp::ui::LookupComboBinding*>(
                                        erp::ui::FieldBinding::Of(DBLookupComboBox1))
                                  : nullptr) {
    b->OnCloseUp = [this] { DBLookupComboBox1CloseUp(); };
    b->OnExit = [this] { DBLookupComboBox1CloseUp(); };
  }
  if (PageControl1) {
    connect(PageControl1, &QTabWidget::currentChanged, this,
            erp::ui::GuardedSlot([this] { PageControl1Change(); }));
  }

  lookups_ = std::make_unique<erp::parameters::LookupEngine>(this, &dsMainTable);
  lookups_->VariantActive = [this](erp::parameters::SearchVariant variant) {
    using erp::parameters::SearchVariant;
    switch (variant) {
      case SearchVariant::UnifiedChart:
        return plano_contas_unificado == 1;
      case SearchVariant::ChamberAddressing:
        return permite_enderecar_camara == 1;
      case SearchVariant::RowWithoutCompany:
        return !MainTable || !MainTable->Active() ||
               MainTable->FieldByName(kCodigoEmpresa).IsNull();
      default:
        // The user's regions (Q_PermissaoUsuario) come with the integration tab.
        return false;
    }
  };
  lookups_->Attach();

  // --- Child lists: bound to their grids and buttons by name.
  listas_ = std::make_unique<erp::parameters::ListasDoEditor>(this);
  listas_->Liga();
  // ---

  // Novo saves through the editor's own save and prepares the new row afterwards.
  disconnect(B_Novo, SIGNAL(clicked(bool)), this, nullptr);
  connect(B_Novo, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { B_NovoClick(); }));

  SetActiveControl(Controle(QStringLiteral("DBEdit4")));
  building_ = false;
  AttachHandlers(hCreate | hShow | hActivate | hClose);
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe() {
  FormDestroy();
  // Bindings talk to the data sources until they die: they go first.
  erp::ui::ReleaseBindings(this);
  lookups_.reset();
  listas_.reset();
}

// ---------------------------------------------------------------------------------------------
// Access by name

QWidget* TF_ParametrosVendaDetalhe::Controle(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  return findChild<QWidget*>(name);
}

void TF_ParametrosVendaDetalhe::MostraControle(const QString& name) {
  if (QWidget* w = Controle(name)) {
    erp::ui::ShowPage(w);
    if (auto* page = erp::ui::PageOf(w)) erp::ui::ShowPage(page);
    if (CanFocus(w)) w->setFocus(Qt::OtherFocusReason);
    return;
  }
  const erp::parameters::GridRowInfo* row = erp::parameters::FindGridRow(name);
  if (!row) return;
  auto* grid = ControleAs<erp::ui::PropertyGrid>(row->grid.toString());
  if (!grid) return;
  if (auto* page = erp::ui::PageOf(grid)) erp::ui::ShowPage(page);
  if (grid->CanFocusGrid()) grid->FocusRow(row->name.toString());
}

Query* TF_ParametrosVendaDetalhe::Consulta(const QString& name) {
  auto it = consultas_.find(name);
  if (it != consultas_.end()) return it->second;
  return listas_ ? listas_->Consulta(name) : nullptr;
}

int TF_ParametrosVendaDetalhe::NumeroWidgets() const {
  return static_cast<int>(findChildren<QWidget*>().size());
}

// ---------------------------------------------------------------------------------------------
// Helpers

Query* TF_ParametrosVendaDetalhe::Observacao() const {
  return Q_ObservacaoBloqueioDevolucao;
}

bool TF_ParametrosVendaDetalhe::Inserindo() const {
  return MainTable && MainTable->State() == DataSetState::Insert;
}

double TF_ParametrosVendaDetalhe::Numero(const QString& column) const {
  if (!MainTable || !MainTable->Active()) return 0;
  const erp::db::Field* f = MainTable->FindField(column);
  return f ? f->AsFloat() : 0;
}

bool TF_ParametrosVendaDetalhe::ObservacaoAlterada() const {
  Query* obs = Observacao();
  if (!obs || !obs->Active()) return false;
  // The memo hands over the text being typed first.
  if (obs->IsEditing()) obs->UpdateRecord();
  if (obs->UpdatesPending()) return true;
  if (!obs->IsEditing()) return false;
  return RegistroAlterado(obs);
}

void TF_ParametrosVendaDetalhe::Refuse(const QString& text, const QString& focus) {
  Messages().Warning(text);
  if (!focus.isEmpty()) MostraControle(focus);
  erp::db::Abort();
}

void TF_ParametrosVendaDetalhe::Conecta(Query& list) {
  if (MainTable) list.SetConnection(MainTable->GetConnection());
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TF_ParametrosVendaDetalhe::FormCreate() {
  TCF_DetailGridXE::FormCreate();
  // The three sub-dialogs created with the editor come with their tabs.
}

void TF_ParametrosVendaDetalhe::FormDestroy() {
  // Releases the sub-dialogs created by FormCreate (none yet).
}

void TF_ParametrosVendaDetalhe::FormShow() {
  if (!MainTable) return;
  const bool inserindo = Inserindo();
  Query* obs = Observacao();
  // A row is loaded: module-wide "last accepted" codes belong to the previous one.
  erp::parameters::LookupEngine::ResetLastAccepted();
  dsMainTable.SetDataSet(MainTable);
  for (Query* list : {&Q_Empresa, &Q_LayoutIntegracao, &Q_LayoutIntegracaoMonitoramento,
                      &Q_TipoMonitoramento, &Q_ModalidadePadrao}) {
    Conecta(*list);
  }

  // 1. The observation data set of the row; a new row gets an empty one to type into.
  if (obs) {
    obs->Close();
    obs->Open();
    if (obs->IsEmpty()) obs->Append();
    DS_ObservacaoBloqueioDevolucao.SetDataSet(obs);
  }
  // 2. Stock tab.
  if (auto* box = ControleAs<QCheckBox>(QStringLiteral("ckbUtilizaEstoqueReservado"))) {
    if (auto* target = Controle(QStringLiteral("DBCheckBoxEstoqueNegativo"))) {
      target->setEnabled(box->isChecked());
    }
  }
  // 3. Credit tab: its inner page control shows "Bloqueio / Desbloqueio Cliente" (pending: the
  //    credit tab).
  // 4. Q_PermissaoUsuario (pending: the integration tab).
  // 5. and 16. A null flag becomes 0 through its box; 0 and 1 stay.
  for (const char* name : {"chkAtivarAcumulo", "chkAtivarBloqueioPorInadimplencia",
                           "chkAtivarBloqueioInatividade", "DBCheckBox4"}) {
    if (auto* b = qobject_cast<erp::ui::CheckBoxBinding*>(
            erp::ui::FieldBinding::Of(Controle(QString::fromLatin1(name))))) {
      const erp::db::Field* f = b->Field();
      if (f && f->IsNull()) b->SetChecked(false);
    }
  }
  // 6. Billing tab: VerificaTipoNF (pending: the billing tab); the NF-e and CT-e groups.
  if (auto* g = Controle(QStringLiteral("GroupBox17"))) {
    erp::ui::SetChildrenEnabled(g, Numero(QStringLiteral("UTILIZA_NFE")) == 1);
  }
  if (auto* g = Controle(QStringLiteral("GroupBox25"))) {
    erp::ui::SetChildrenEnabled(g, Numero(QStringLiteral("UTILIZA_CTE")) == 1);
  }
  // 7. New row: the company combo first, enabled, on the connection's company; altered row: the
  //    exchange limit first and the company fixed. The general tab is shown.
  if (inserindo) {
    FirstTabField = DBLookupComboBox1;
    if (DBLookupComboBox1) DBLookupComboBox1->setEnabled(true);
  } else {
    FirstTabField = Controle(QStringLiteral("DBEdit4"));
    if (DBLookupComboBox1) DBLookupComboBox1->setEnabled(false);
  }
  if (auto* page = Controle(QStringLiteral("TabSheet2"))) erp::ui::ShowPage(page);
  // 8. Freight tab: its page control shows "Entradas - CTRC" (pending: the freight tab).
  // 9. Expedition grid: the tracking-label row only for expedition type 'B'.
  if (auto* grid = ControleAs<erp::ui::PropertyGrid>(erp::parameters::kExpeditionGrid.toString())) {
    const erp::db::Field* tipo = MainTable->FindField(QStringLiteral("TIPO_EXPEDICAO"));
    grid->SetRowVisible(QStringLiteral("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST"),
                        tipo && tipo->AsString() == QLatin1String("B"));
  }
  // 10. ValidaBuscaGridFaturamento := "N" (pending: the billing tab).
  // 11. Base show: focus the first control.
  TCF_DetailGridXE::FormShow();
  // 12. Company and routing-layout lists.
  Q_Empresa.Close();
  Q_Empresa.Open();
  Q_LayoutIntegracao.Close();
  Q_LayoutIntegracao.Open();
  if (inserindo) {
    if (auto* b = qobject_cast<erp::ui::LookupComboBinding*>(
            erp::ui::FieldBinding::Of(DBLookupComboBox1))) {
      b->SetCurrentKey(Value(static_cast<double>(RetornaEmpresa())));
      DBLookupComboBox1CloseUp();
    }
    if (auto* b = qobject_cast<erp::ui::CheckBoxBinding*>(
            erp::ui::FieldBinding::Of(Controle(QStringLiteral("chkTabelaPrecoDescentralizada"))))) {
      b->SetChecked(true);
    } else if (erp::db::Field* f =
                   MainTable->FindField(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"))) {
      f->SetValue(Value(1));
    }
    if (auto* b = qobject_cast<erp::ui::LookupComboBinding*>(
            erp::ui::FieldBinding::Of(Controle(QStringLiteral("cbxLayoutIntegracao"))))) {
      b->SetCurrentKey(Value(1));
    }
  }
  // 13. Child lists of the row's company, read-only for a user who may not change the row (the
  //     lists the show steps 33, 35, 37 and 42 reopen are opened here too).
  listas_->AbreDaEmpresa(*MainTable, NO_Update);
  // 14. Label layouts (pending: the expedition tab).
  // 15. Credit tab: adding and removing users follows BO_PERMITE_OUTROS_EXCLUIR.
  for (const char* name : {"btn_Add_Usuario", "btn_Del_Usuario"}) {
    if (auto* w = Controle(QString::fromLatin1(name))) {
      w->setEnabled(Numero(QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR")) == 1);
    }
  }
  // 17. Click rule of DBCheckBox16 and HabilitaContaEspecieCota (pending: their tabs).
  // 18. and 19. The unified chart of accounts renames the empenho captions.
  plano_contas_unificado =
      static_cast<int>(RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).AsInteger());
  if (!inserindo && plano_contas_unificado == 1) {
    verifica_conta_contabil(Numero(QStringLiteral("EMPENHO_ICMS")));
    verifica_conta_contabil_st_antecipado(Numero(QStringLiteral("CONTA")));
  }
  const bool contas = plano_contas_unificado != 0;
  const std::pair<const char*, QString> captions[] = {
      {"Label35", contas ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho")},
      {"Label18", contas ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho")},
      {"Label65", contas ? QStringLiteral("Conta Contábil Dentro do Estado")
                         : QStringLiteral("Empenho Dentro do Estado")},
      {"Label66", contas ? QStringLiteral("Conta Contábil Fora do Estado")
                         : QStringLiteral("Empenho Fora do Estado")},
  };
  for (const auto& [name, text] : captions) {
    if (auto* l = ControleAs<QLabel>(QString::fromLatin1(name))) l->setText(text);
  }
  // 20. ICMS tab: the anticipated ICMS-ST group only where the ERP uses it.
  if (auto* g = Controle(QStringLiteral("GroupBox20"))) {
    g->setVisible(RetornaConfiguracao(QStringLiteral("utiliza_icms_st_antecipado")).AsInteger() ==
                  1);
  }
  // 21. to 23. Tab rules of billing, reception and credit (pending: their tabs).
  // 24.
  BloqueiaCamposCancelamentoAbatimento();
  // 25. to 30. Tab rules (pending: their tabs).
  // 31. Monitoring lists.
  Q_TipoMonitoramento.Close();
  Q_TipoMonitoramento.Open();
  Q_LayoutIntegracaoMonitoramento.Close();
  Q_LayoutIntegracaoMonitoramento.Open();
  // 32. Click rule of chkJob (pending: the credit tab).
  // 33. Default freight modality list (the other lists come with their tabs).
  Q_ModalidadePadrao.Close();
  Q_ModalidadePadrao.Open();
  // 34. to 37. Tab rules and child lists (pending: their tabs).
  // 38. Billing tab: the return destination follows "Realiza retorno automático do Estoque".
  if (auto* box = ControleAs<QCheckBox>(QStringLiteral("cxRetornoAutomatico"))) {
    if (auto* edit = Controle(QStringLiteral("edtDestinoRecep"))) {
      erp::ui::SetEnabledWithColour(edit, box->isChecked());
    }
    if (auto* button = Controle(QStringLiteral("btnDestino"))) button->setEnabled(box->isChecked());
  }
  // 39. This workstation's chamber addressing for the row's company.
  nomeTerminal = NomeTerminal();
  {
    Query camara(MainTable->GetConnection());
    camara.SetSQL(QString::fromUtf8(kPermiteCamaraSql));
    camara.ParamByName(QStringLiteral("ESTACAO")) = Value(nomeTerminal);
    camara.ParamByName(kCodigoEmpresa) = MainTable->FieldByName(kCodigoEmpresa).AsValue();
    camara.Open();
    permite_enderecar_camara =
        camara.IsEmpty()
            ? 0
            : static_cast<int>(
                  camara.FieldByName(QStringLiteral("PERMITE_ENDERECAR_CAMARA")).AsInteger());
  }
  // 40. to 47. Tab rules and child lists (pending: their tabs).
  // 48. Fundeinfra defaults of a new row.
  if (inserindo) {
    const std::pair<const char*, Value> defaults[] = {
        {"PREFIXO_DOCUMENTO_FUNDEINFRA", Value(QStringLiteral("FUNDEINFRA / "))},
        {"DIAS_VENCIMENTO_FUNDEINFRA", Value(20)},
        {"VENCIMENTO_PROX_MES_FUNDEINFRA", Value(1)},
        {"RECOLHIMENTO_FUNDEINFRA", Value(QStringLiteral("A"))},
    };
    for (const auto& [column, value] : defaults) {
      if (erp::db::Field* f = MainTable->FindField(QString::fromLatin1(column))) f->SetValue(value);
    }
  }
  // 49.
  vValidaObjetoCustoDaContaContabil = true;
}

void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp() {
  auto* b =
      qobject_cast<erp::ui::LookupComboBinding*>(erp::ui::FieldBinding::Of(DBLookupComboBox1));
  if (!b || !MainTable || !MainTable->IsEditing() || !Q_Empresa.Active() || Q_Empresa.IsEmpty()) {
    return;
  }
  const Value key = b->CurrentKey();
  if (key.IsNull()) return;
  // The list's current row is the chosen company (its name is read by the save).
  Q_Empresa.Locate(kCodigoEmpresa, {key});
  erp::db::Field& empresa = MainTable->FieldByName(kCodigoEmpresa);
  if (empresa.AsValue() != key) empresa.SetValue(key);
}

void TF_ParametrosVendaDetalhe::PageControl1Change() {
  // Billing lists and the expedition grid's expansion come with their tabs.
}

void TF_ParametrosVendaDetalhe::BloqueiaCamposCancelamentoAbatimento() {
  // These codes are entered once and then only displayed.
  const std::pair<const char*, const char*> pairs[] = {
      {"DBEdit95", "SpeedButton44"},
      {"DBEdit96", "b_OcorrenciaPagar"},
      {"DBEdit97", "b_EspeciedebitoComissao"},
  };
  for (const auto& [editName, buttonName] : pairs) {
    auto* edit = ControleAs<QLineEdit>(QString::fromLatin1(editName));
    if (!edit) continue;
    const bool empty = edit->text().isEmpty();
    erp::ui::SetEnabledWithColour(edit, empty);
    if (auto* button = Controle(QString::fromLatin1(buttonName))) button->setEnabled(empty);
  }
}

// ---------------------------------------------------------------------------------------------
// Novo, Grava and closing

void TF_ParametrosVendaDetalhe::B_NovoClick() {
  ExecutaOnExit();
  Grava();
  Novo();
  if (OnShow) OnShow();
  BloqueiaCamposCancelamentoAbatimento();
  // HabilitaDesabilitaSubNiveisExpedicao comes with the expedition tab.
  if (erp::db::Field* f = MainTable->FindField(QStringLiteral("RECOLHIMENTO_FUNDEINFRA"))) {
    f->SetValue(Value(QStringLiteral("A")));
  }
}

void TF_ParametrosVendaDetalhe::ChecaLayoutEtiquetaCliente() {
  if (!MainTable || !MainTable->Active()) return;
  const erp::db::Field* modo =
      MainTable->FindField(QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO"));
  const erp::db::Field* layout =
      MainTable->FindField(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
  if (!modo || !layout) return;
  if (modo->AsString() == QLatin1String("N") || !layout->IsNull()) return;
  Messages().Warning(
      QStringLiteral("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de "
                     "Identificação do Cliente a cada caixa Expedida\" \n"
                     "foi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado "
                     "o layout da etiqueta. Por favor verifique!"));
  if (auto* page = Controle(QStringLiteral("TabSheetExp"))) erp::ui::ShowPage(page);
  auto* grid = ControleAs<erp::ui::PropertyGrid>(erp::parameters::kExpeditionGrid.toString());
  if (grid && grid->CanFocusGrid()) {
    grid->FocusRow(QStringLiteral("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
  }
  erp::db::Abort();
}

void TF_ParametrosVendaDetalhe::ChecagensDeGravacao() {
  const auto checked = [this](const char* name) {
    auto* box = ControleAs<QCheckBox>(QString::fromLatin1(name));
    return box && box->isChecked();
  };
  const auto editEmpty = [this](const char* name) {
    auto* edit = ControleAs<QLineEdit>(QString::fromLatin1(name));
    return !edit || edit->text().trimmed().isEmpty();
  };
  // An account with cost centres needs a cost object.
  const auto possuiCentroCusto = [this](const QString& contaColumn) {
    Query q(MainTable->GetConnection());
    q.SetSQL(QString::fromUtf8(kPossuiCentroCustoSql));
    q.ParamByName(QStringLiteral("EMPRESA")) = Value(static_cast<double>(RetornaEmpresa()));
    q.ParamByName(QStringLiteral("CONTA")) = MainTable->FieldByName(contaColumn).AsValue();
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsFloat() == 1;
  };
  const bool multiCte = checked("ckbAtivarIntegracaoMultiCTe");

  // 1. Multi CT-e categories.
  if (multiCte && (Numero(QStringLiteral("MULTICTE_CATEGORIA")) <= 0 ||
                   Numero(QStringLiteral("MULTICTE_COMP_CATEGORIA")) <= 0)) {
    Messages().Warning(QStringLiteral(
        "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
        "\"Categoria CTe\" e \"Categoria CTe Complementar\"."));
    if (Numero(QStringLiteral("MULTICTE_CATEGORIA")) <= 0) {
      MostraControle(QStringLiteral("dbeCategoriaCTe"));
    } else if (Numero(QStringLiteral("MULTICTE_COMP_CATEGORIA")) < 1) {
      MostraControle(QStringLiteral("dbeCategoriaCTeComplementar"));
    }
    erp::db::Abort();
  }
  // 2. Fundeinfra account and cost object.
  if (checked("cbkGerarFundeinfra")) {
    if (Numero(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA")) == 0 || editEmpty("dbeContaContabil")) {
      Refuse(
          QStringLiteral("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento "
                         "Fundeinfra\" é obrigatório informar o campo \"Conta Contábil\"."));
    }
    if (possuiCentroCusto(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA")) &&
        (Numero(QStringLiteral("OBJETO_CUSTO_FUNDEINFRA")) == 0 || editEmpty("dbeObjetoCusto"))) {
      Refuse(
          QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                         "informada na aba \"Faturamento -> Fundeinfra\"."));
    }
  }
  // 3. Multi CT-e account and cost object.
  if (multiCte) {
    if (Numero(QStringLiteral("MULTICTE_CONTA_CONTABIL")) == 0 ||
        editEmpty("dbeContaContabilMultiCteDistribuicaoFinanceira")) {
      Refuse(
          QStringLiteral("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório "
                         "informar o campo \"Conta Contábil\"."));
    }
    if (possuiCentroCusto(QStringLiteral("MULTICTE_CONTA_CONTABIL")) &&
        (Numero(QStringLiteral("MULTICTE_OBJETO_CUSTO")) == 0 ||
         editEmpty("dbeObjetoCustoMultiCteDistribuicaoFinanceira"))) {
      Refuse(
          QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                         "informada na aba \"Integração -> Multi CTe\"."));
    }
  }
  // 4. Largest-accumulation hour.
  // The masked edit's text keeps its separator, so only an edit without its mask is empty.
  if (auto* hora = ControleAs<QLineEdit>(QStringLiteral("edtHrExec"));
      hora && hora->text().isEmpty()) {
    Messages().Plain(QStringLiteral("informe uma hora"));
    erp::db::Abort();
  }
  // 5. Q_GeraSaidaEstoque comes with the billing tab.
  // 6. Client label layout.
  ChecaLayoutEtiquetaCliente();
  // 7. Separation area.
  if (Numero(QStringLiteral("UTILIZA_AREA_SEPARACAO")) == 1 &&
      MainTable->FieldByName(QStringLiteral("ID_CAMARA_SEPARACAO")).IsNull()) {
    Messages().Warning(
        QStringLiteral("Ao marcar o parâmetro \"Utiliza Área de Separação\" é "
                       "obrigatório informar o campo \"Câmara\"."));
    if (auto* page = Controle(QStringLiteral("TabSheetExp"))) erp::ui::ShowPage(page);
    erp::db::Abort();
  }
}

void TF_ParametrosVendaDetalhe::Grava() {
  if (!MainTable) throw erp::db::StateError(QStringLiteral("O editor não tem tabela principal."));
  ChecagensDeGravacao();
  // 5. and 8. Child lists: a row still being edited is posted now and written in the row's own
  //    transaction (GravaNaTransacao). The observation goes into its cache here and is written
  //    there too.
  try {
    listas_->PostaPendentes();
  } catch (...) {
    listas_->GravacaoDesfeita();
    throw;
  }
  Query* obs = Observacao();
  gravaObservacao_ = ObservacaoAlterada();
  if (obs && obs->IsEditing()) obs->Post();
  observacao_ = gravaObservacao_ ? obs->FieldByName(kObservacao).AsValue() : Value();
  TCF_DetailGridXE::Grava();
}

void TF_ParametrosVendaDetalhe::GravaNaTransacao() {
  listas_->AplicaNaTransacao();
  if (!gravaObservacao_) return;
  erp::db::ParamList params;
  params.Set(kObservacao, observacao_);
  params.Set(kCodigoEmpresa, MainTable->FieldByName(kCodigoEmpresa).AsValue());
  MainTable->GetConnection()->Execute(QString::fromUtf8(kObservacaoUpdateSql), params);
}

void TF_ParametrosVendaDetalhe::GravaDesfeita() {
  listas_->GravacaoDesfeita();
  // The observation goes back to edit state with what was typed, as the row does.
  Query* obs = Observacao();
  if (obs && obs->Active() && !obs->IsEditing() && obs->RecNo() > 0) {
    try {
      obs->Edit();
    } catch (...) {
    }
  }
}

void TF_ParametrosVendaDetalhe::GravaConcluida() {
  listas_->GravacaoConcluida();
  if (Query* obs = Observacao(); obs && obs->Active()) obs->CommitUpdates();
}

bool TF_ParametrosVendaDetalhe::FormCloseQuery() {
  // Closing waits for the client label layout, also for Sair.
  ChecaLayoutEtiquetaCliente();
  if (!MainTable || NO_Update) {
    FormClose();
    return true;
  }
  if (MainTable->IsEditing()) ExecutaOnExit();
  const bool changed = (MainTable->CachedUpdates() &&
                        (MainTable->UpdatesPending() || RegistroAlterado(MainTable))) ||
                       ObservacaoAlterada();
  if (changed) {
    switch (Messages().YesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?"))) {
      case erp::ui::Answer::Yes:
        Grava();  // the editor's whole save; a failure keeps the form open
        break;
      case erp::ui::Answer::No:
        Cancela();
        listas_->Descarta();
        if (Query* obs = Observacao(); obs && obs->Active()) {
          if (obs->IsEditing()) obs->Cancel();
          obs->CancelUpdates();
        }
        break;
      default:
        return false;
    }
  }
  FormClose();
  return true;
}

void TF_ParametrosVendaDetalhe::FormClose() {
  // Q_AnaliseCredito comes with the credit tab. The observation was saved with the row or
  // discarded by the question; its data set is closed.
  if (Query* obs = Observacao(); obs && obs->Active()) {
    DS_ObservacaoBloqueioDevolucao.SetDataSet(nullptr);
    if (obs->IsEditing()) obs->Cancel();
    obs->Close();
  }
}

// The ledger account behind a commitment decides the ICMS cost object: with cost centres and a
// single allowed cost object it is filled in and locked; with cost centres and several the user
// picks one; without cost centres (or without an account) there is none.
void TF_ParametrosVendaDetalhe::verifica_conta_contabil(double codigoEmpenho) {
  Query& conta = *listas_->Consulta(QStringLiteral("Q_ContaContabil"));
  conta.SetConnection(MainTable->GetConnection());
  conta.Close();
  conta.ParamByName(QStringLiteral("codigo_empenho")) = Value(codigoEmpenho);
  conta.Open();
  AplicaObjetoCusto(conta, QStringLiteral("OBJETO_CUSTO_ICMS"),
                    QStringLiteral("DESCRICAO_OBJETO_ICMS"), QStringLiteral("DBEdit15"),
                    QStringLiteral("SpeedButton6"), {});
}

void TF_ParametrosVendaDetalhe::verifica_conta_contabil_st_antecipado(double numeroConta) {
  Query& conta = *listas_->Consulta(QStringLiteral("Q_ContaContabilAnt"));
  conta.SetConnection(MainTable->GetConnection());
  conta.Close();
  conta.ParamByName(QStringLiteral("conta")) = Value(numeroConta);
  conta.ParamByName(QStringLiteral("codigo_empresa")) =
      MainTable->FieldByName(kCodigoEmpresa).AsValue();
  conta.Open();
  AplicaObjetoCusto(conta, QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"),
                    QStringLiteral("NOME_OBJETO_CST_ANT"), QStringLiteral("DBEdit86"),
                    QStringLiteral("b_objeto_custo"),
                    numeroConta > 0 ? QStringLiteral("CONTA_CONTABIL_ICMSST_ANT") : QString());
}

void TF_ParametrosVendaDetalhe::AplicaObjetoCusto(Query& conta, const QString& objeto,
                                                  const QString& descricao, const QString& edit,
                                                  const QString& botao,
                                                  const QString& colunaConta) {
  if (!MainTable->IsEditing()) MainTable->Edit();
  const bool achou = !conta.IsEmpty();
  if (!colunaConta.isEmpty()) {
    if (erp::db::Field* f = MainTable->FindField(colunaConta)) {
      f->SetValue(achou ? conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsValue()
                        : Value(0));
    }
  }
  const double centroCusto =
      achou ? conta.FieldByName(QStringLiteral("possui_centro_custo")).AsFloat() : 0;
  const double objetos =
      achou ? conta.FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() : 0;
  const auto habilita = [&](bool on) {
    if (auto* w = Controle(edit)) erp::ui::SetEnabledWithColour(w, on);
    if (auto* w = Controle(botao)) w->setEnabled(on);
  };
  const auto define = [&](const QString& column, const Value& value) {
    if (erp::db::Field* f = MainTable->FindField(column)) f->SetValue(value);
  };
  if (centroCusto == 1 && objetos == 1) {
    define(objeto, conta.FieldByName(QStringLiteral("codigo_objeto_custo")).AsValue());
    define(descricao, conta.FieldByName(QStringLiteral("descricao")).AsValue());
    habilita(false);
  } else if (centroCusto != 0) {
    habilita(true);
  } else {
    define(objeto, Value());
    define(descricao, Value());
    habilita(false);
  }
}

bool TF_ParametrosVendaDetalhe::ExisteInconsistenciaNumeroTabela(bool descentralizada,
                                                                 double codigoEmpresa) {
  return erp::parameters::ExisteInconsistenciaNumeroTabela(*MainTable->GetConnection(),
                                                           descentralizada, codigoEmpresa);
}
