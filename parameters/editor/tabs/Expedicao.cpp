#include "parameters/editor/tabs/Expedicao.h"

#include <QAbstractButton>
#include <QHeaderView>

#include "parameters/dialogs/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoes.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"

using erp::db::Value;

namespace erp::parameters::tabs {

namespace {

// The rows the tab's rules address.
const QString kTipoExpedicao = QStringLiteral("cxDBVerticalGrid1TIPO_EXPEDICAO");
const QString kEtiquetaRast = QStringLiteral("cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST");
const QString kTipoBalanca = QStringLiteral("cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO");
const QString kFechamento = QStringLiteral("cxDBVerticalGrid1FECHAMENTO_EXPEDICAO");
const QString kValidarSexo = QStringLiteral("cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO");
const QString kLayoutCliente = QStringLiteral("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO");
const QString kRemessa = QStringLiteral("VG_UTILIZA_REMESSA_ARMAZENAGEM");
const QString kAreaSeparacao = QStringLiteral("VG_UTILIZA_AREA_SEPARACAO");
const QString kTamanhoLote = QStringLiteral("VG_TIPO_TAMANHO_ETIQUETA_LOTE");
const QString kTamanhoCarrinho = QStringLiteral("VG_TIPO_TAMANHO_CARRINHO");
const QString kEtiquetaVeiculo = QStringLiteral("VG_UTILIZA_ETIQUETA_VEICULO");
const QString kConfirmaPeso = QStringLiteral("cxDBVerticalGrid1DBEditorRow8");
const QString kPermissaoEstacao = QStringLiteral("VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO");
const QString kExcecoes = QStringLiteral("VG_EXCECOES");
const QString kEstacoesCaixaria = QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA");
const QString kEstacoesCarneOsso = QStringLiteral("VG_ESTACOES_TRABALHO_CARNE_OSSO");

// The aliases of the company's workstations permitted for a kind, in alphabetical order (one text
// per kind: the flag column is the program's own).
#define ERP_ESTACOES_PERMITIDAS(flag)                                                  \
  "SELECT PB.NOME_ALIAS\n"                                                             \
  "  FROM VORTA_PCP.PARAMETRO_BALANCA PB, vorta_ven.parametros_estacao_expedicao PE\n" \
  " WHERE PE.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA\n"                         \
  "   AND PB.codigo_empresa = :codigo_empresa\n"                                       \
  "   AND PE." flag                                                                    \
  " = 1\n"                                                                             \
  " ORDER BY PB.NOME_ALIAS"
const char kEstacoesCaixariaSql[] = ERP_ESTACOES_PERMITIDAS("permite_caixaria");
const char kEstacoesCarneOssoSql[] = ERP_ESTACOES_PERMITIDAS("permite_carne_com_osso");
#undef ERP_ESTACOES_PERMITIDAS

// Runs `fim` when it goes out of scope, also when an error leaves the step early.
template <class F>
struct AoSair {
  F fim;
  ~AoSair() {
    try {
      fim();
    } catch (...) {
    }
  }
};
template <class F>
AoSair(F) -> AoSair<F>;

}  // namespace

Expedicao::Expedicao(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheetExp") {
  FIND_CONTROL(cxDBVerticalGrid1);
  FIND_CONTROL(b_Expandir);
  FIND_CONTROL(b_Retrair);
  Follow("HabilitaDesabilitaSubNiveisExpedicao",
         {"TRAVA_DATA_VALIDADE_EXPEDICAO", "UTILIZA_REMESSA_ARMAZENAGEM", "UTILIZA_AREA_SEPARACAO",
          "UTILIZA_ETIQUETA_VEICULO", "TIPO_TAMANHO_CARRINHO", "TIPO_TAMANHO_ETIQUETA_LOTE",
          "CONFIRMA_PESO_EXPEDICAO_TENDAL"},
         [this] { HabilitaDesabilitaSubNiveisExpedicao(); });
  Follow("HabilitaBotoesDaGrade", {"PERMISSAO_ESTACAO_EXPEDICAO"},
         [this] { HabilitaBotoesDaGrade(); });

  if (b_Expandir) {
    QObject::connect(b_Expandir, &QAbstractButton::clicked, b_Expandir,
                     erp::ui::GuardedSlot([this] { PageShown(); }));
  }
  if (b_Retrair && cxDBVerticalGrid1) {
    QObject::connect(b_Retrair, &QAbstractButton::clicked, b_Retrair,
                     erp::ui::GuardedSlot([this] { cxDBVerticalGrid1->collapseAll(); }));
  }
  auto* g = cxDBVerticalGrid1;
  if (!g) return;
  // The drop-down rows take their lists from the editor's queries of the same names.
  for (const GridRowInfo& row : RowsOfGrid(kExpeditionGrid)) {
    if (row.kind != GridRowKind::List) continue;
    g->Model().SetListQuery(row.name.toString(), editor.Consulta(row.listSource.toString()));
  }
  g->OnValueChanged(kTipoExpedicao, [this] { TipoExpedicaoAlterado(); });
  g->OnValueChanged(kEtiquetaRast, [this] { EtiquetaRastreabilidadeAlterada(); });
  g->OnValueChanged(kTipoBalanca, [this] { ImpressaoAutomaticaPelaBalanca(); });
  g->OnValueChanged(kFechamento, [this] { ImpressaoAutomaticaPelaBalanca(); });
  g->OnValueChanged(kRemessa, [this] { RemessaArmazenagemAlterada(); });
  g->OnValueChanged(kAreaSeparacao, [this] { AreaSeparacaoAlterada(); });
  g->OnValueChanged(kTamanhoLote, [this] { TamanhoEtiquetaLoteAlterado(); });
  g->OnValueChanged(kTamanhoCarrinho, [this] { TamanhoCarrinhoAlterado(); });
  g->OnValueChanged(kEtiquetaVeiculo, [this] { EtiquetaVeiculoAlterada(); });
  // (The lock of a dependent row and the buttons follow their switches as rules of the data.)
  g->ComputedValue(kExcecoes, [this] { return TextoExcecoes(); });
  g->ComputedValue(kEstacoesCaixaria, [this] { return TextoEstacoes(true); });
  g->ComputedValue(kEstacoesCarneOsso, [this] { return TextoEstacoes(false); });
  g->OnButton(kExcecoes, [this] { ExcecoesClick(); });
  g->OnButton(kEstacoesCaixaria, [this] { EstacoesTrabalhoClick(true); });
  g->OnButton(kEstacoesCarneOsso, [this] { EstacoesTrabalhoClick(false); });
  // The buttons say what they open.
  const std::pair<QString, QString> dicas[] = {
      {kExcecoes, QStringLiteral("Incluir exeções")},
      {kEstacoesCaixaria, QStringLiteral("Incluir Estações de Trabalho")},
      {kEstacoesCarneOsso, QStringLiteral("Incluir Estações de Trabalho")}};
  for (const auto& [linha, dica] : dicas) {
    if (QAbstractButton* b = g->ButtonOf(linha)) b->setToolTip(dica);
  }
}

// ---------------------------------------------------------------------------------------------
// Rows that follow the data

void Expedicao::MostraEtiquetaRastreabilidade() {
  if (!cxDBVerticalGrid1) return;
  const erp::db::Field* tipo = Column("TIPO_EXPEDICAO");
  cxDBVerticalGrid1->SetRowVisible(kEtiquetaRast, tipo && tipo->AsString() == QLatin1String("B"));
}

void Expedicao::HabilitaDesabilitaSubNiveisExpedicao() {
  if (!cxDBVerticalGrid1) return;
  // Each dependent row is editable while the switch it depends on is on.
  const std::pair<const char*, const char*> dependentes[] = {
      {"TRAVA_DATA_VALIDADE_EXPEDICAO", "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA"},
      {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM"},
      {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_TIPO_MOV_DEV_ARMAZEM"},
      {"UTILIZA_AREA_SEPARACAO", "VG_ID_CAMARA_SEPARACAO"},
      {"UTILIZA_ETIQUETA_VEICULO", "VG_ID_LAYOUT_ETQ_CAMINHAO"},
      {"TIPO_TAMANHO_CARRINHO", "VG_QUANTIDADE_ITENS_CARRINHO"},
      {"TIPO_TAMANHO_ETIQUETA_LOTE", "VG_QUANTIDADE_ITENS_ETQ_LOTE"},
  };
  for (const auto& [coluna, linha] : dependentes) {
    cxDBVerticalGrid1->SetRowLocked(QString::fromLatin1(linha), Number(coluna) == 0);
  }
  // The exceptions row keeps its grey text; only its button follows the switch.
  cxDBVerticalGrid1->SetButtonEnabled(kExcecoes, Number("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1);
}

void Expedicao::HabilitaBotoesDaGrade() {
  // The exceptions button follows its switch with the dependent rows
  // (HabilitaDesabilitaSubNiveisExpedicao).
  if (!cxDBVerticalGrid1) return;
  const bool estacoes = Number("PERMISSAO_ESTACAO_EXPEDICAO") == 1;
  cxDBVerticalGrid1->SetButtonEnabled(kEstacoesCaixaria, estacoes);
  cxDBVerticalGrid1->SetButtonEnabled(kEstacoesCarneOsso, estacoes);
}

// ---------------------------------------------------------------------------------------------
// The lists of the drop-down rows and the texts of the button rows

void Expedicao::Reabre(const char* list) const {
  erp::db::Query* q = editor.Consulta(QString::fromLatin1(list));
  if (!q) return;
  q->Close();
  q->Open();
}

void Expedicao::ReabreLayoutsEtiqueta() {
  Reabre("Q_LayoutEtiqueta");
  Reabre("Q_LayoutEtiquetaClienteOsso");
  if (cxDBVerticalGrid1) cxDBVerticalGrid1->Model().ReloadLists();
}

void Expedicao::ReabreListas() {
  for (const char* list : {"Q_AutoTexto", "Q_TipoMovimentacao", "Q_Camaras", "Q_Layout"}) {
    Reabre(list);
  }
  // The workstation texts are read again for the row shown.
  for (Estacoes& e : estacoes_) e.lido = false;
  if (cxDBVerticalGrid1) cxDBVerticalGrid1->Model().ReloadLists();
}

void Expedicao::LeExcecoes() {
  // Each row shown gets its own text: a company without exceptions shows an empty one.
  excecoes_.clear();
  erp::db::Query* q = editor.Consulta(QStringLiteral("Q_ExcecoesExpedicao"));
  const erp::db::Field* empresa = Column("CODIGO_EMPRESA");
  if (q && empresa) {
    q->Close();
    q->ParamByName(QStringLiteral("codigo_empresa")) = empresa->AsValue();
    q->Open();
    QStringList entradas;
    for (q->First(); !q->Eof(); q->Next()) {
      entradas << q->FieldByName(QStringLiteral("EXCECAO")).AsString();
    }
    excecoes_ = entradas.join(QLatin1Char(';'));
  }
  if (cxDBVerticalGrid1) {
    const QModelIndex i = cxDBVerticalGrid1->Model().IndexOf(kExcecoes);
    emit cxDBVerticalGrid1->Model().dataChanged(i, i);
  }
}

QString Expedicao::TextoEstacoes(bool caixaria) {
  Estacoes& e = estacoes_[caixaria ? 0 : 1];
  const erp::db::Field* empresa = Column("CODIGO_EMPRESA");
  if (!empresa || !editor.MainTable) return {};
  if (e.lido && e.empresa == empresa->AsValue()) return e.texto;
  erp::db::ParamList params;
  params.Set(QStringLiteral("codigo_empresa"), empresa->AsValue());
  auto cursor = editor.MainTable->GetConnection()->OpenCursor(
      QString::fromUtf8(caixaria ? kEstacoesCaixariaSql : kEstacoesCarneOssoSql), params);
  QStringList aliases;
  std::vector<Value> linha;
  while (cursor->Next(linha)) aliases << linha[0].AsString();
  e = {empresa->AsValue(), aliases.join(QLatin1Char(';')), true};
  return e.texto;
}

// ---------------------------------------------------------------------------------------------
// What a change of a grid row does (the column already holds the new value)

void Expedicao::Define(const char* column, const Value& value) const {
  erp::db::Field* f = Column(column);
  if (!f || !editor.MainTable) return;
  if (!editor.MainTable->IsEditing()) editor.MainTable->Edit();
  if (const ColumnInfo* c = FindColumn(QString::fromLatin1(column));
      c && c->valueType == ValueType::Text && !value.IsNull()) {
    f->SetValue(Value(value.AsString()));
  } else {
    f->SetValue(value);
  }
}

void Expedicao::Limpa(const char* column) const {
  if (erp::db::Field* f = Column(column); f && !f->IsNull()) Define(column, Value());
}

void Expedicao::TipoExpedicaoAlterado() {
  const erp::db::Field* tipo = Column("TIPO_EXPEDICAO");
  const bool leitor = tipo && tipo->AsString() == QLatin1String("L");
  // A label reader ships without traceability labels.
  if (cxDBVerticalGrid1) cxDBVerticalGrid1->SetRowVisible(kEtiquetaRast, !leitor);
  if (leitor) Define("UTILIZA_ETIQUETA_RAST", Value(0));
}

void Expedicao::EtiquetaRastreabilidadeAlterada() {
  const bool rastreia = Number("UTILIZA_ETIQUETA_RAST") == 1;
  if (cxDBVerticalGrid1) cxDBVerticalGrid1->SetRowVisible(kValidarSexo, rastreia);
  if (!rastreia) Define("VALIDAR_SEXO_PRODUTO_EXPEDICAO", Value(0));
}

void Expedicao::ImpressaoAutomaticaPelaBalanca() {
  // A "Líder" scale does not print the label by itself.
  const erp::db::Field* balanca = Column("TIPO_BALANCA_EXPEDICAO");
  const bool lider = balanca && balanca->AsString() == QLatin1String("L");
  Define("IMPRESSAO_ETIQUETA_AUTOMATICO", Value(lider ? 0 : 1));
}

void Expedicao::RemessaArmazenagemAlterada() {
  // The return movement type stays; only the exchange folder goes.
  if (Number("UTILIZA_REMESSA_ARMAZENAGEM") == 0) Limpa("DIRETORIO_ARQUIVO_ARMAZENAGEM");
}

void Expedicao::AreaSeparacaoAlterada() {
  if (Number("UTILIZA_AREA_SEPARACAO") == 0) Limpa("ID_CAMARA_SEPARACAO");
}

void Expedicao::TamanhoEtiquetaLoteAlterado() {
  if (Number("TIPO_TAMANHO_ETIQUETA_LOTE") == 0) Limpa("QUANTIDADE_ITENS_ETQ_LOTE");
}

void Expedicao::TamanhoCarrinhoAlterado() {
  if (Number("TIPO_TAMANHO_CARRINHO") == 0) Limpa("QUANTIDADE_ITENS_CARRINHO");
}

void Expedicao::EtiquetaVeiculoAlterada() {
  if (Number("UTILIZA_ETIQUETA_VEICULO") == 0) Limpa("ID_LAYOUT_ETQ_CAMINHAO");
}

// ---------------------------------------------------------------------------------------------
// The row buttons

void Expedicao::ExcecoesClick() {
  if (Number("CONFIRMA_PESO_EXPEDICAO_TENDAL") != 1 || !editor.MainTable) return;
  const erp::db::Field* empresa = Column("CODIGO_EMPRESA");
  if (!empresa) return;
  // The dialog writes its rows itself; the text is read again however it ends.
  AoSair releitura{[this] { LeExcecoes(); }};
  TF_ParametrosVendaDetalheExcecoes dialogo(editor.MainTable->GetConnection(), empresa->AsValue(),
                                            &editor);
  dialogo.NO_Insert = editor.NO_Insert;
  dialogo.NO_Update = editor.NO_Update;
  dialogo.NO_Delete = editor.NO_Delete;
  erp::db::Query& lista = dialogo.Q_ParametrosProdutoExpedicao;
  lista.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = empresa->AsValue();
  lista.Open();
  erp::ui::ShowModal(dialogo);
}

void Expedicao::EstacoesTrabalhoClick(bool caixaria) {
  if (!editor.MainTable) return;
  // The row is stored first (the permissions name its company) and stays open for editing; a
  // refused save shows its error and no dialog. A user who may not change the row only looks.
  if (editor.MainTable->IsEditing() && !editor.NO_Update) {
    editor.ExecutaOnExit();
    editor.Grava();
    editor.MainTable->Edit();
  }
  const erp::db::Field* empresa = Column("CODIGO_EMPRESA");
  if (!empresa) return;
  AoSair releitura{[this, caixaria] {
    estacoes_[caixaria ? 0 : 1].lido = false;
    if (cxDBVerticalGrid1) {
      const QModelIndex i =
          cxDBVerticalGrid1->Model().IndexOf(caixaria ? kEstacoesCaixaria : kEstacoesCarneOsso);
      emit cxDBVerticalGrid1->Model().dataChanged(i, i);
    }
  }};
  TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao dialogo(editor.MainTable->GetConnection(),
                                                             empresa->AsValue(), &editor);
  dialogo.v_caixaria = caixaria ? 1 : 0;
  dialogo.NO_Insert = editor.NO_Insert;
  dialogo.NO_Update = editor.NO_Update;
  dialogo.NO_Delete = editor.NO_Delete;
  erp::ui::ShowModal(dialogo);
}

// ---------------------------------------------------------------------------------------------
// The save's checks

void Expedicao::ChecaLayoutEtiquetaCliente() {
  const erp::db::Field* modo = Column("IMPRIME_ETQ_CLIENTE_EXPEDICAO");
  const erp::db::Field* layout = Column("LAYOUT_ETQ_CLIENTE_EXPEDICAO");
  if (!modo || !layout) return;
  if (modo->AsString() == QLatin1String("N") || !layout->IsNull()) return;
  erp::ui::Messages().Warning(
      QStringLiteral("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de "
                     "Identificação do Cliente a cada caixa Expedida\" \n"
                     "foi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado "
                     "o layout da etiqueta. Por favor verifique!"));
  erp::ui::ShowPage(Page());
  if (cxDBVerticalGrid1 && cxDBVerticalGrid1->CanFocusGrid()) {
    cxDBVerticalGrid1->FocusRow(kLayoutCliente);
  }
  erp::db::Abort();
}

void Expedicao::ChecaCamaraSeparacao() {
  const erp::db::Field* camara = Column("ID_CAMARA_SEPARACAO");
  // The chamber is demanded only while the switch is 1. If the column is not found, the check is
  // passed over.
  if (Number("UTILIZA_AREA_SEPARACAO") != 1 || !camara || !camara->IsNull()) return;
  erp::ui::Messages().Warning(
      QStringLiteral("Ao marcar o parâmetro \"Utiliza Área de Separação\" é "
                     "obrigatório informar o campo \"Câmara\"."));
  erp::ui::ShowPage(Page());
  erp::db::Abort();
}

void Expedicao::PageShown() {
  if (cxDBVerticalGrid1) cxDBVerticalGrid1->expandAll();
}

}  // namespace erp::parameters::tabs
