#include "parameters/editor/U_ParametrosVendaDetalhe.h"

#include <algorithm>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGraphicsColorizeEffect>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "globals/Funcoes.h"
#include "parameters/editor/DataRules.h"
#include "parameters/editor/EditorBuilder.h"
#include "parameters/editor/FerramentasParametros.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/LookupEngine.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "parameters/editor/tabs/Abas.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/sql/Tokenizer.h"
#include "platform/sql/Translator.h"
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

// The code is text: compared with texts, a row whose code is no number (stored by another program)
// is left out instead of making the database convert every code and fail.
const char kModalidadePadraoSql[] =
    "SELECT TO_CHAR(CODIGO_MODALIDADE_FRETE) CODIGO_MODALIDADE_FRETE,\n"
    "       SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO, 1, 120) DESC_MODALIDADE\n"
    "  FROM VORTA_FIS.MODALIDADE_FRETE_NFE\n"
    " WHERE CODIGO_MODALIDADE_FRETE IN ('0', '1', '2', '3', '4', '9')\n"
    " ORDER BY CODIGO_MODALIDADE_FRETE";

const char kTipoCargaSql[] = "SELECT * FROM vorta_fis.v_tipo_carga";

const char kProdutoPredominanteSql[] =
    "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\", SEQUENCIAL_PRODUTO\n"
    "  FROM vorta_ven.v_produto\n"
    " WHERE ATIVO = 'D'";

const char kPermiteCamaraSql[] =
    "SELECT PERMITE_ENDERECAR_CAMARA FROM VORTA_PCP.PARAMETRO_BALANCA\n"
    " WHERE ESTACAO = :ESTACAO AND CODIGO_EMPRESA = :CODIGO_EMPRESA";

// An UPDATE touches no row until the company's parameter row exists, so for a new row this must
// run after its insert, inside the same transaction.
const char kObservacaoUpdateSql[] =
    "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO = :OBSERVACAO\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Finds the account by its number, either in the company itself or in a company that lists it as a
// branch in FILIAL. Only active, visible accounts without children qualify, so a parent account
// gives no row.
const char kPossuiCentroCustoSql[] =
    "SELECT POSSUI_CENTRO_CUSTO FROM VORTA_FIS.CONTA_CONTABIL\n"
    " WHERE ATIVA = 1 AND VISIVEL_FINANCEIRO = 1\n"
    "   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN\n"
    "        (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F\n"
    "          WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
    "   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0\n"
    "   AND CONTA = :CONTA";

// A list of fixed items: its statement binds nothing and reads no table (every FROM names DUAL),
// so what it lists cannot change while the program runs.
bool ListaFixa(const QString& sql) {
  using erp::sql::TokenKind;
  std::vector<erp::sql::Token> tokens;
  try {
    tokens = erp::sql::Tokenize(sql);
  } catch (const erp::sql::TranslationError&) {
    return false;
  }
  auto word = [&](const erp::sql::Token& t, QLatin1String w) {
    return t.kind == TokenKind::Word &&
           QStringView(sql).mid(t.pos, t.len).compare(w, Qt::CaseInsensitive) == 0;
  };
  bool from = false;
  for (const erp::sql::Token& t : tokens) {
    if (!erp::sql::IsSignificant(t)) continue;
    if (t.kind == TokenKind::Parameter || word(t, QLatin1String("JOIN"))) return false;
    if (from && !word(t, QLatin1String("DUAL"))) return false;
    from = word(t, QLatin1String("FROM"));
  }
  return !from;
}

// A radio group takes no focus itself: its ticked item does, or its first one.
QWidget* FocoDentro(QWidget* w) {
  QWidget* primeiro = nullptr;
  for (auto* item : w->findChildren<QRadioButton*>()) {
    if (!TCF_Global_FormXE::CanFocus(item)) continue;
    if (item->isChecked()) return item;
    if (!primeiro) primeiro = item;
  }
  return primeiro;
}

}  // namespace

TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(QWidget* parent) : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalhe"));
  setWindowTitle(QStringLiteral("Detalhes Parâmetros Módulo de Vendas"));
  resize(1100, 700);

  dsMainTable.SetName(QStringLiteral("dsMainTable"));
  DS_ObservacaoBloqueioDevolucao.SetName(QStringLiteral("DS_ObservacaoBloqueioDevolucao"));
  const std::pair<Query*, const char*> lists[] = {
      {&Q_Empresa, "Q_Empresa"},
      {&Q_LayoutIntegracao, "Q_LayoutIntegracao"},
      {&Q_LayoutIntegracaoMonitoramento, "Q_LayoutIntegracaoMonitoramento"},
      {&Q_TipoMonitoramento, "Q_TipoMonitoramento"},
      {&Q_ModalidadePadrao, "Q_ModalidadePadrao"},
      {&Qr_TipoCarga, "Qr_TipoCarga"},
      {&Qr_ProdutoPredominante, "Qr_ProdutoPredominante"},
  };
  Q_Empresa.SetSQL(QString::fromUtf8(kEmpresaSql));
  Q_LayoutIntegracao.SetSQL(QString::fromUtf8(kLayoutIntegracaoSql));
  Q_LayoutIntegracaoMonitoramento.SetSQL(QString::fromUtf8(kLayoutIntegracaoMonitoramentoSql));
  Q_TipoMonitoramento.SetSQL(QString::fromUtf8(kTipoMonitoramentoSql));
  Q_ModalidadePadrao.SetSQL(QString::fromUtf8(kModalidadePadraoSql));
  Qr_TipoCarga.SetSQL(QString::fromUtf8(kTipoCargaSql));
  Qr_ProdutoPredominante.SetSQL(QString::fromUtf8(kProdutoPredominanteSql));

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
  controles_ = builder.Index();
  DBLookupComboBox1 = controles_.Find<QComboBox>(u"DBLookupComboBox1");
  if (auto* b = DBLookupComboBox1 ? qobject_cast<erp::ui::LookupComboBinding*>(
                                        erp::ui::FieldBinding::Of(DBLookupComboBox1))
                                  : nullptr) {
    b->OnCloseUp = [this] { DBLookupComboBox1CloseUp(); };
    b->OnExit = [this] { DBLookupComboBox1CloseUp(); };
  }
  if (PageControl1) {
    // Wide enough at first for the strip of the twelve tabs (it never scrolls them away).
    resize(std::max(width(), minimumSizeHint().width()), height());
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
      case SearchVariant::AllRegionsOfAgent:
        return abas_ && abas_->integracao.VisualizaTodasRegioes();
      default:
        return false;
    }
  };
  lookups_->Attach(controles_);
  // A grid row's value obeys its column's rule before it is written, as a typed one does.
  for (QStringView nome : {erp::parameters::kBillingGrid, erp::parameters::kExpeditionGrid}) {
    if (auto* grade = controles_.Find<erp::ui::PropertyGrid>(nome)) {
      grade->Model().Verifica = [this](const erp::ui::PropertyRow& linha, const Value& valor) {
        return Verificacao().Recusa(linha.column, valor);
      };
    }
  }

  // The child lists, bound to their grids and buttons by name.
  listas_ = std::make_unique<erp::parameters::ListasDoEditor>(this);
  listas_->Liga(controles_);
  listas_->AoMudar = [this] { HabilitaEmpresa(); };
  listas_->AposTrocarEmpresa = [this] { EmpresaTrocada(); };

  regras_ = std::make_unique<erp::parameters::DataRules>(dsMainTable);
  abas_ = std::make_unique<erp::parameters::tabs::Abas>(*this, *regras_);

  // Novo saves through the editor's own save and prepares the new row afterwards.
  disconnect(B_Novo, SIGNAL(clicked(bool)), this, nullptr);
  connect(B_Novo, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { B_NovoClick(); }));
  ferramentas_ = new erp::parameters::FerramentasParametros(*this);

  SetActiveControl(Controle(QStringLiteral("DBEdit4")));
  building_ = false;
  AttachHandlers(hCreate | hShow | hActivate | hClose);
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe() {
  FormDestroy();
  listas_->AoMudar = nullptr;
  listas_->AposTrocarEmpresa = nullptr;
  abas_.reset();
  regras_.reset();
  // Bindings talk to the data sources until they die: they go first.
  erp::ui::ReleaseBindings(this);
  lookups_.reset();
  listas_.reset();
}

std::vector<erp::parameters::tabs::TabUnit*> TF_ParametrosVendaDetalhe::Abas() const {
  return abas_->Todas();
}

// ---------------------------------------------------------------------------------------------
// Access by name

QWidget* TF_ParametrosVendaDetalhe::Controle(const QString& name) const {
  // An empty name must stop here: findChild given a null name matches any child and would return
  // an unrelated widget.
  if (name.isEmpty()) return nullptr;
  if (QWidget* w = controles_.Find(name)) return w;
  // The frame's own widgets (toolbar buttons) are not built from the editor's data.
  return findChild<QWidget*>(name);
}

// A control that cannot take the focus (a rule disabled it) is pointed at instead: scrolled into
// view and tinted for a moment, so the user sees where it is without it being enabled.
namespace {
void Destaca(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w);
  }
  if (w->graphicsEffect() && w->graphicsEffect()->objectName() != u"destaqueParametro") return;
  auto* tinta = new QGraphicsColorizeEffect(w);
  tinta->setObjectName(QStringLiteral("destaqueParametro"));
  tinta->setColor(QColor(255, 170, 0));
  tinta->setStrength(0.7);
  w->setGraphicsEffect(tinta);  // replaces (and deletes) an earlier tint
  QTimer::singleShot(1500, tinta, [w, tinta] {
    if (w->graphicsEffect() == tinta) w->setGraphicsEffect(nullptr);
  });
}
}  // namespace

void TF_ParametrosVendaDetalhe::MostraControle(const QString& name) {
  if (QWidget* w = Controle(name)) {
    erp::ui::ShowPage(w);
    if (auto* page = erp::ui::PageOf(w)) erp::ui::ShowPage(page);
    if (CanFocus(w)) {
      w->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* item = FocoDentro(w)) {
      item->setFocus(Qt::OtherFocusReason);
    } else {
      Destaca(w);
    }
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
  // The editor's own lists are searched before the child lists. The result is null when neither
  // has the name, so callers have to test it.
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

bool TF_ParametrosVendaDetalhe::LinhaNova() const {
  return MainTable && MainTable->Active() &&
         (MainTable->State() == DataSetState::Insert ||
          MainTable->CurrentUpdateStatus() == erp::db::UpdateStatus::Inserted);
}

bool TF_ParametrosVendaDetalhe::ObservacaoAlterada() const {
  Query* obs = Observacao();
  if (!obs || !obs->Active()) return false;
  // The memo hands over the text being typed first.
  if (obs->IsEditing()) obs->UpdateRecord();
  // Changes already posted to the cache count even when the row is no longer in edit state.
  // Otherwise only a row being edited can differ, and edit state alone proves nothing:
  // ReabreObservacao appends a row before the user types, so the contents are compared.
  if (obs->UpdatesPending()) return true;
  if (!obs->IsEditing()) return false;
  return RegistroAlterado(obs);
}

// Shows the warning, moves to the named control or grid row, and aborts last, since the abort
// breaks off the operation that was refused. An empty focus name leaves the focus where it is.
void TF_ParametrosVendaDetalhe::Refuse(const QString& text, const QString& focus) {
  Messages().Warning(text);
  if (!focus.isEmpty()) MostraControle(focus);
  erp::db::Abort();
}

// Needs MainTable to be set. The account is searched under the company given by RetornaEmpresa,
// not under the row's CODIGO_EMPRESA, and an account that is not found answers false.
bool TF_ParametrosVendaDetalhe::ContaPossuiCentroCusto(const QString& contaColumn) const {
  Query q(MainTable->GetConnection());
  q.SetSQL(QString::fromUtf8(kPossuiCentroCustoSql));
  q.ParamByName(QStringLiteral("EMPRESA")) = Value(static_cast<double>(RetornaEmpresa()));
  // A null account stays null as a parameter, and CONTA = NULL matches no row in Oracle, so an
  // empty column answers false.
  q.ParamByName(QStringLiteral("CONTA")) = MainTable->FieldByName(contaColumn).AsValue();
  q.Open();
  return !q.IsEmpty() && q.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsFloat() == 1;
}

void TF_ParametrosVendaDetalhe::Conecta(Query& list) {
  if (MainTable) list.SetConnection(MainTable->GetConnection());
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TF_ParametrosVendaDetalhe::FormCreate() {
  TCF_DetailGridXE::FormCreate();
  // The three sub-dialogs created with the editor are made by their tabs (certificate notes,
  // DANFE history, suppliers by state) and released with them.
}

void TF_ParametrosVendaDetalhe::FormDestroy() {
  // Releases the sub-dialogs created by FormCreate (none yet).
}

void TF_ParametrosVendaDetalhe::FormShow() {
  if (!MainTable) return;
  auto& t = *abas_;
  const bool alterando = !Inserindo();

  PreparaLinha();
  // The show's independent reads travel to a server together; the order of its steps stays as it
  // is, each step taking its result as it reads. What the show does not read after all is given
  // up when it ends.
  erp::db::ReadAheadScope leituras(MainTable->GetConnection(), LeiturasDaExibicao());
  ReabreObservacao();
  t.creditoCobranca.MostraBloqueioDesbloqueio();
  t.integracao.ReabrePermissaoUsuario();
  t.creditoCobranca.NormalizaProcessamentos();
  t.faturamento.VerificaTipoNF();
  PreparaEmpresa();
  t.frete.MostraEntradasCtrc();
  t.expedicao.MostraEtiquetaRastreabilidade();
  t.faturamento.ReiniciaValidacaoDaGrade();
  TCF_DetailGridXE::FormShow();  // focuses the first control
  AbreEmpresasELayouts();
  // Every child list of the row's company at once (read-only for a user who may not change the
  // row), those of the tabs' later steps included.
  listas_->AbreDaEmpresa(*MainTable, NO_Update);
  t.expedicao.ReabreLayoutsEtiqueta();
  t.creditoCobranca.HabilitaUsuariosComentario();
  t.creditoCobranca.NormalizaBloqueioNaAlteracao();
  t.devolucaoNotaSaida.DBCheckBox16Click();
  LePlanoContasUnificado();
  if (alterando && plano_contas_unificado == 1) t.icms.VerificaContasContabeis();
  t.frete.LegendasEmpenho(plano_contas_unificado != 0);
  t.icms.LegendasEmpenho(plano_contas_unificado != 0);
  t.icms.MostraIcmsStAntecipado();
  t.faturamento.DBCheckBox37Click();
  t.recepcaoProdutos.HabilitaPalletAutomatico();
  t.recepcaoProdutos.HabilitaAlmoxarifadoPadraoRecepcao();
  t.faturamento.FixaAmbienteEmissor();
  t.creditoCobranca.MostraValidaTitulosVencidos();
  t.faturamento.MostraPaginasIniciais();
  t.faturamento.HabilitaSaidaEstoqueImportacao();
  t.devolucaoNotaSaida.BloqueiaCamposCancelamentoAbatimento();
  t.icms.MostraDiasVencimento();
  t.recepcaoProdutos.chbFormaDevolucaoClick();
  t.icms.HabilitaTituloSeparado();
  t.faturamento.HabilitaDiasDaGrade();
  t.faturamento.MostraRetencaoIcmsFrete();
  AbreLista(Q_TipoMonitoramento);
  AbreLista(Q_LayoutIntegracaoMonitoramento);
  t.faturamento.ReabreModalidades();
  t.pedido.HabilitaDataEntrega();
  t.pedido.MostraPedidoWeb();
  t.frete.HabilitaTaxaEntregaSetor(
      MainTable->FieldByName(QStringLiteral("TAXA_ENTREGA_SETOR")).AsFloat() == 1);
  t.gerais.MostraPrimeiraPaginaInferior();
  LeEnderecamentoCamara();
  t.faturamento.NormalizaRetornoAutomatico();
  t.pedido.HabilitaTipoValidacaoData();
  t.recepcaoProdutos.HabilitaBloqueioDevolucao(
      MainTable->FieldByName(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO")).AsFloat() == 1);
  t.expedicao.ReabreListas();
  t.expedicao.LeExcecoes();
  t.expedicao.HabilitaBotoesDaGrade();
  t.creditoCobranca.NormalizaProcessamentos();
  t.faturamento.ValoresIniciaisFundeinfra();
  vValidaObjetoCustoDaContaContabil = true;
  // Every rule of every tab runs once for the row shown, and from now on follows its columns.
  regras_->RunAll();
  GuardaValoresMostrados();
}

void TF_ParametrosVendaDetalhe::GuardaValoresMostrados() {
  mostrados_.clear();
  for (const erp::parameters::ColumnInfo& c : erp::parameters::AllColumns()) {
    if (const erp::db::Field* f = MainTable->FindField(c.name.toString())) {
      mostrados_[c.name.toString()] = f->AsValue();
    }
  }
}

void TF_ParametrosVendaDetalhe::PreparaLinha() {
  // A row is loaded: module-wide "last accepted" codes belong to the previous one.
  erp::parameters::LookupEngine::ResetLastAccepted();
  // Points every control bound to dsMainTable at the current row's table in one step.
  dsMainTable.SetDataSet(MainTable);
  for (Query* list :
       {&Q_Empresa, &Q_LayoutIntegracao, &Q_LayoutIntegracaoMonitoramento, &Q_TipoMonitoramento,
        &Q_ModalidadePadrao, &Qr_TipoCarga, &Qr_ProdutoPredominante}) {
    // The lists got their SQL in the constructor, but take their connection from MainTable; this
    // has to happen before the later steps open them.
    Conecta(*list);
  }
}

void TF_ParametrosVendaDetalhe::ReabreObservacao() {
  // A new row gets an empty observation to type into.
  Query* obs = Observacao();
  if (!obs) return;
  // Closing first forces a fresh read, so the text of a previously shown row does not remain.
  obs->Close();
  obs->Open();
  if (obs->IsEmpty()) obs->Append();
  DS_ObservacaoBloqueioDevolucao.SetDataSet(obs);
}

void TF_ParametrosVendaDetalhe::PreparaEmpresa() {
  // A new row chooses its company first; an altered row keeps it and starts on the exchange
  // limit. Every row starts on the general tab.
  if (Inserindo()) {
    FirstTabField = DBLookupComboBox1;
    if (DBLookupComboBox1) DBLookupComboBox1->setEnabled(true);
  } else {
    FirstTabField = abas_->gerais.DBEdit4;
    if (DBLookupComboBox1) DBLookupComboBox1->setEnabled(false);
  }
  empresaPresa_ = false;
  if (DBLookupComboBox1) DBLookupComboBox1->setToolTip({});
  abas_->gerais.Mostra();
}

void TF_ParametrosVendaDetalhe::HabilitaEmpresa() {
  if (!DBLookupComboBox1 || !listas_ || !MainTable) return;
  if (!LinhaNova()) {
    DBLookupComboBox1->setEnabled(false);
    DBLookupComboBox1->setToolTip({});
    empresaPresa_ = false;
    return;
  }
  const bool presa = listas_->PrendemEmpresa();
  if (presa == empresaPresa_) return;
  empresaPresa_ = presa;
  DBLookupComboBox1->setEnabled(!presa);
  DBLookupComboBox1->setToolTip(presa ? erp::parameters::ListasDoEditor::EmpresaPresaText()
                                      : QString());
}

void TF_ParametrosVendaDetalhe::EmpresaTrocada() {
  LeEnderecamentoCamara();
  abas_->expedicao.LeExcecoes();
  abas_->pedido.HabilitaDataEntrega();
}

void TF_ParametrosVendaDetalhe::AbreEmpresasELayouts() {
  AbreLista(Q_Empresa);
  AbreLista(Q_LayoutIntegracao);
  if (!Inserindo()) return;
  // A new row starts on the connection's company, filters price tables by company and uses the
  // first routing layout.
  if (auto* b = qobject_cast<erp::ui::LookupComboBinding*>(
          erp::ui::FieldBinding::Of(DBLookupComboBox1))) {
    b->SetCurrentKey(Value(static_cast<double>(RetornaEmpresa())));
    DBLookupComboBox1CloseUp();
  }
  abas_->pedido.FiltraTabelasPorEmpresa();
  abas_->integracao.LayoutPadrao();
}

// The companies and the freight modalities are read at every show: the companies a user may
// choose and the modalities (which the editor's own dialog changes) can change while the editor
// is open, and on a server they cost no exchange of their own (they travel with the show's other
// reads). The fixed lists cannot change.
void TF_ParametrosVendaDetalhe::AbreLista(Query& list) {
  const auto lida = fixasLidas_.find(&list);
  if (list.Active() && lida != fixasLidas_.end() && lida->second == list.GetConnection()) return;
  list.Close();
  list.Open();
  if (ListaFixa(list.SQLText())) fixasLidas_[&list] = list.GetConnection();
}

std::vector<erp::db::AnnouncedRead> TF_ParametrosVendaDetalhe::LeiturasDaExibicao() {
  std::vector<erp::db::AnnouncedRead> leituras;
  erp::db::Connection* conexao = MainTable->GetConnection();
  if (!conexao || !conexao->IsPostgres()) return leituras;
  const Value empresa = MainTable->FieldByName(kCodigoEmpresa).AsValue();
  if (Query* obs = Observacao()) {
    // Its owner binds the row's company as it opens.
    if (obs->BeforeOpen) obs->BeforeOpen(*obs);
    leituras.push_back({obs->SQLText(), obs->Params()});
  }
  for (Query* list : {&Q_Empresa, &Q_LayoutIntegracao, &Q_TipoMonitoramento,
                      &Q_LayoutIntegracaoMonitoramento, &Q_ModalidadePadrao}) {
    const auto lida = fixasLidas_.find(list);
    if (list->Active() && lida != fixasLidas_.end() && lida->second == conexao) continue;
    leituras.push_back({list->SQLText(), list->Params()});
  }
  erp::db::AnnouncedRead camara{QString::fromUtf8(kPermiteCamaraSql), {}};
  camara.params.Set(QStringLiteral("ESTACAO"), Value(NomeTerminal()));
  camara.params.Set(kCodigoEmpresa, empresa);
  leituras.push_back(std::move(camara));
  listas_->AnunciaExibicao(*MainTable, empresa, leituras);
  // The expedition grid reads the company's exceptions again for itself.
  listas_->AnunciaConsulta(QStringLiteral("Q_ExcecoesExpedicao"), empresa, leituras);
  return leituras;
}

void TF_ParametrosVendaDetalhe::LePlanoContasUnificado() {
  plano_contas_unificado =
      static_cast<int>(RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).AsInteger());
}

void TF_ParametrosVendaDetalhe::LeEnderecamentoCamara() {
  // This workstation's chamber addressing for the row's company.
  nomeTerminal = NomeTerminal();
  Query camara(MainTable->GetConnection());
  camara.SetSQL(QString::fromUtf8(kPermiteCamaraSql));
  camara.ParamByName(QStringLiteral("ESTACAO")) = Value(nomeTerminal);
  camara.ParamByName(kCodigoEmpresa) = MainTable->FieldByName(kCodigoEmpresa).AsValue();
  camara.Open();
  // A workstation without a row for this company counts as 0, so the look-ups keep their ordinary
  // destination list.
  permite_enderecar_camara =
      camara.IsEmpty()
          ? 0
          : static_cast<int>(
                camara.FieldByName(QStringLiteral("PERMITE_ENDERECAR_CAMARA")).AsInteger());
}

void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp() {
  auto* b =
      qobject_cast<erp::ui::LookupComboBinding*>(erp::ui::FieldBinding::Of(DBLookupComboBox1));
  // Nothing is written unless the row is in edit or insert state and the company list holds rows,
  // so merely leaving the combo does not put a browsed row into edit.
  if (!b || !MainTable || !MainTable->IsEditing() || !Q_Empresa.Active() || Q_Empresa.IsEmpty()) {
    return;
  }
  const Value key = b->CurrentKey();
  if (key.IsNull()) return;
  // The list's current row is the chosen company (its name is read by the save). The child lists
  // follow the column (ListasDoEditor), whoever sets it.
  Q_Empresa.Locate(kCodigoEmpresa, {key});
  erp::db::Field& empresa = MainTable->FieldByName(kCodigoEmpresa);
  // Writes only a different company. With company 3 in the row and key 3 in the combo, nothing is
  // set and the row is not marked as changed by passing through the field.
  if (empresa.AsValue() != key) empresa.SetValue(key);
}

void TF_ParametrosVendaDetalhe::PageControl1Change() {
  if (!PageControl1 || building_) return;
  abas_->faturamento.FechaListasDaGrade();
  QWidget* page = PageControl1->currentWidget();
  // Only the tab unit whose page is now in front is told; a page that belongs to no unit is passed
  // over silently.
  for (erp::parameters::tabs::TabUnit* aba : abas_->Todas()) {
    if (aba->Page() == page) aba->PageShown();
  }
}

// ---------------------------------------------------------------------------------------------
// Novo, Grava and closing

void TF_ParametrosVendaDetalhe::B_NovoClick() {
  // Runs the exit check of the field still in focus, which a click on a toolbar button might not
  // trigger. If that check or the save throws, Novo is not reached and the current row stays in
  // the editor.
  ExecutaOnExit();
  Grava();
  Novo();
  // Prepares the whole editor again for the inserted row. The three calls after it set states and
  // defaults on top of that, so they must stay behind it.
  if (OnShow) OnShow();
  abas_->devolucaoNotaSaida.BloqueiaCamposCancelamentoAbatimento();
  abas_->expedicao.HabilitaDesabilitaSubNiveisExpedicao();
  abas_->faturamento.RecolhimentoFundeinfraPadrao();
}

// The checks return nothing, so a refusal can stop the save only by an exception. Their order
// decides which problem the user sees first when several apply.
void TF_ParametrosVendaDetalhe::ChecagensDeGravacao() {
  auto& t = *abas_;
  t.integracao.ChecaCategoriasMultiCte();
  t.faturamento.ChecaContaFundeinfra();
  t.integracao.ChecaContaMultiCte();
  t.creditoCobranca.ChecaHoraMaiorAcumulo();
  t.expedicao.ChecaLayoutEtiquetaCliente();
  t.expedicao.ChecaCamaraSeparacao();
}

void TF_ParametrosVendaDetalhe::Grava() {
  if (!MainTable) throw erp::db::StateError(QStringLiteral("O editor não tem tabela principal."));
  ChecagensDeGravacao();
  // Child rows still being edited (the stock-output products of invoice import among them) are
  // posted now, after every check, and written in the row's own transaction.
  try {
    listas_->PostaPendentes();
  } catch (...) {
    // Undoes what the child lists had already prepared, then passes the error on so that the save
    // goes no further.
    listas_->GravacaoDesfeita();
    throw;
  }
  abas_->creditoCobranca.PostaListas();
  // The observation goes into its cache here and is written in the row's own transaction
  // (GravaNaTransacao).
  Query* obs = Observacao();
  // Asked before the Post below: once posted, the row is out of edit state, and an appended row
  // the user never touched could count as a pending change.
  gravaObservacao_ = ObservacaoAlterada();
  if (obs && obs->IsEditing()) obs->Post();
  // Keeps the text for GravaNaTransacao, which writes this copy rather than reading the data set
  // again. It is null when nothing changed, and then no UPDATE is sent.
  observacao_ = gravaObservacao_ ? obs->FieldByName(kObservacao).AsValue() : Value();
  TCF_DetailGridXE::Grava();
}

void TF_ParametrosVendaDetalhe::GravaNaTransacao() {
  // The child lists are written on every save, even when the observation is unchanged. An
  // exception from either write is left to reach the caller, so the transaction is not taken as
  // good.
  listas_->AplicaNaTransacao();
  if (!gravaObservacao_) return;
  erp::db::ParamList params;
  params.Set(kObservacao, observacao_);
  params.Set(kCodigoEmpresa, MainTable->FieldByName(kCodigoEmpresa).AsValue());
  MainTable->GetConnection()->Execute(QString::fromUtf8(kObservacaoUpdateSql), params);
}

void TF_ParametrosVendaDetalhe::GravaDesfeita() {
  listas_->GravacaoDesfeita();
  HabilitaEmpresa();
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
  HabilitaEmpresa();
  if (Query* obs = Observacao(); obs && obs->Active()) obs->CommitUpdates();
}

bool TF_ParametrosVendaDetalhe::FormCloseQuery() {
  // Closing waits for the client label layout, also for Sair.
  abas_->expedicao.ChecaLayoutEtiquetaCliente();
  // Without a table, or for a user who may not change the row, there is nothing to save, so the
  // form closes without a question.
  if (!MainTable || NO_Update) {
    FormClose();
    return true;
  }
  // Lets the focused field finish its exit check first, so that a value just typed is included in
  // the comparison below.
  if (MainTable->IsEditing()) ExecutaOnExit();
  // The row counts as changed only under cached updates, by posted changes or by a differing
  // record. The observation is asked last and only if the row is unchanged; Grava asks it again
  // for itself.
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
          // Cancel drops the text being typed and CancelUpdates drops what was already posted to
          // the cache; both are needed to discard the observation fully.
          if (obs->IsEditing()) obs->Cancel();
          obs->CancelUpdates();
        }
        break;
      default:
        // Any other answer keeps the form open with the row, the child lists and the observation
        // left as they are.
        return false;
    }
  }
  FormClose();
  return true;
}

void TF_ParametrosVendaDetalhe::FormClose() {
  // The row goes back to the browse list: the rules stop following it.
  regras_->Stop();
  // A credit-limit user still being edited is posted; the credit lists are closed.
  abas_->creditoCobranca.FechaListas();
  // The observation was saved with the row or discarded by the question; its data set is
  // closed.
  if (Query* obs = Observacao(); obs && obs->Active()) {
    // The controls are detached first, so they do not follow the cancel and the close that come
    // next.
    DS_ObservacaoBloqueioDevolucao.SetDataSet(nullptr);
    if (obs->IsEditing()) obs->Cancel();
    obs->Close();
  }
}

void TF_ParametrosVendaDetalhe::verifica_conta_contabil(double codigoEmpenho) {
  abas_->icms.verifica_conta_contabil(codigoEmpenho);
}

void TF_ParametrosVendaDetalhe::verifica_conta_contabil_st_antecipado(double conta) {
  abas_->icms.verifica_conta_contabil_st_antecipado(conta);
}

bool TF_ParametrosVendaDetalhe::ExisteInconsistenciaNumeroTabela(bool descentralizada,
                                                                 double codigoEmpresa) {
  // The qualified name is needed: inside the class the plain name finds this two-argument method
  // and hides the free function, which also takes the connection. MainTable must be set.
  return erp::parameters::ExisteInconsistenciaNumeroTabela(*MainTable->GetConnection(),
                                                           descentralizada, codigoEmpresa);
}

namespace {
using erp::parameters::VerificaParametro;
}

VerificaParametro TF_ParametrosVendaDetalhe::Verificacao() const {
  return VerificaParametro(*lookups_);
}

QString TF_ParametrosVendaDetalhe::RecusaDaColuna(const QString& coluna, const Value& valor,
                                                  QString* alvo) {
  // What the row held when it was shown (its stored value, a new row's starting value) was not
  // written while editing it: the save checks what changed since.
  if (auto it = mostrados_.find(coluna.toUpper());
      it != mostrados_.end() && erp::parameters::MesmoValor(it->second, valor)) {
    return {};
  }
  const QString recusa = Verificacao().RecusaComLegenda(coluna, valor);
  if (alvo && !recusa.isEmpty()) {
    const auto* p = erp::parameters::IndiceParametros::Editor().DaColuna(coluna);
    *alvo = p ? p->alvo : QString();
  }
  return recusa;
}
