#include "parameters/editor/tabs/Faturamento.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <iterator>
#include <string_view>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "parameters/editor/ControlMakers.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListaFilha.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/MemoBinding.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/RadioGroupBinding.h"

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters::tabs {

namespace {
const QString kGrade = QStringLiteral("DBVerticalGrid_Faturamento");
const QString kCanhoto = kGrade + QStringLiteral("DBEditorIMPRIME_CANHOTO_PENDENTE_FAT");
const QString kCanhotoDias = kGrade + QStringLiteral("CANHOTO_PENDENTE_DIAS");
const QString kAtivarData = kGrade + QStringLiteral("DBEditorATIVAR_CONTROLE_DT_FATURAMENT");
const QString kDataInicio = kGrade + QStringLiteral("DBEditorDATA_INICIO_CONTROLE_FAT");
const QString kCota = kGrade + QStringLiteral("UTILIZA_FATURAMENTO_COTA");
const QString kContaEspecie = kGrade + QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO");
const QString kCotaAte = kGrade + QStringLiteral("COTA_FATURAMENTO_ATE");
const QString kCotaDias = kGrade + QStringLiteral("COTA_QUANTIDADE_DIAS");
const QString kHoraSaida = kGrade + QStringLiteral("DBEditorHORA_SAIDA_FATURAMENTO");
const QString kTermo = kGrade + QStringLiteral("DESCRICAO_TERMO_COMPROMISSO");
const QString kEspecie = kGrade + QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA");
const QString kCobranca = kGrade + QStringLiteral("DESCRICAO_ESPECIE_COBRANCA");
const QString kCategoriaFaturamento = kGrade + QStringLiteral("CategoryParmetrosFaturamento");
const QString kCategoriaProduto = kGrade + QStringLiteral("CategoryProdutoPredominante");

// The grid's three look-up rows: the search list, the column the dialog returns, its default
// column and operator; the check of typed text (one bound parameter, :TEXTO); the stored and the
// display column; the warning.
struct BuscaGrade {
  const char* pesquisa;
  int resultado;
  int operador;
  const char* chaveDescricao;  // the display text of a picked code (bound :CODIGO)
  const char* validacao;       // the code and display text of a typed text (bound :TEXTO)
  const char* colunaCodigo;
  const char* colunaDescricao;
  const char* aviso;
};

const BuscaGrade kTermoCompromisso{
    "SELECT MD.ID_MODELO_DOCUMENTO \"Código\", MD.DESCRICAO \"Descrição\"\n"
    "  FROM VORTA.MODELO_DOCUMENTO MD\n"
    " WHERE EXISTS (SELECT 1 FROM VORTA.MODELO_DOCUMENTO_PARAMETRO MDP\n"
    "                WHERE MDP.ID_MODELO_DOCUMENTO = MD.ID_MODELO_DOCUMENTO\n"
    "                  AND MDP.NOME = 'SEQUENCIAL_ROMANEIO')\n"
    " ORDER BY MD.ID_MODELO_DOCUMENTO ASC",
    1,
    2,
    "SELECT MD.DESCRICAO FROM VORTA.MODELO_DOCUMENTO MD\n"
    " WHERE MD.ID_MODELO_DOCUMENTO = :CODIGO\n"
    "   AND EXISTS (SELECT 1 FROM VORTA.MODELO_DOCUMENTO_PARAMETRO MDP\n"
    "                WHERE MDP.ID_MODELO_DOCUMENTO = MD.ID_MODELO_DOCUMENTO\n"
    "                  AND MDP.NOME = 'SEQUENCIAL_ROMANEIO')",
    "SELECT ID_MODELO_DOCUMENTO, DESCRICAO FROM VORTA.MODELO_DOCUMENTO\n"
    " WHERE UPPER(DESCRICAO) = UPPER(:TEXTO)",
    "ID_DOCUMENTO_TERMO_COMPROMISSO",
    "DESCRICAO_TERMO_COMPROMISSO",
    "Termo Compromisso não cadastrado !"};

const BuscaGrade kEspecieTitulo{
    "SELECT CODIGO_ESPECIE \"Espécie Titulo\", DESCRICAO \"Descrição\"\n"
    "  FROM VORTA_FIN.ESPECIE_TITULO",
    1,
    2,
    "SELECT DESCRICAO FROM VORTA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO",
    "SELECT CODIGO_ESPECIE, DESCRICAO FROM VORTA_FIN.ESPECIE_TITULO\n"
    " WHERE UPPER(CODIGO_ESPECIE) = UPPER(:TEXTO)",
    "CODIGO_ESPECIE_MEIA_NOTA",
    "DESCRICAO_ESPECIE_MEIA_NOTA",
    "Espécie Titulo não cadastrado !"};

const BuscaGrade kEspecieCobranca{
    "SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\"\n"
    "  FROM VORTA_FIN.ESPECIE_COBRANCA",
    2,
    1,
    "SELECT DESCRICAO FROM VORTA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :CODIGO",
    "SELECT ID_ESPECIE_COBRANCA, DESCRICAO FROM VORTA_FIN.ESPECIE_COBRANCA\n"
    " WHERE UPPER(DESCRICAO) = UPPER(:TEXTO)",
    "ESPECIE_COBRANCA_MEIA_NOTA",
    "DESCRICAO_ESPECIE_COBRANCA",
    "Espécie Cobrança não cadastrado !"};

const char kVariaveisSql[] =
    "SELECT CAMPO \"Campo\", SIGNIFICADO \"Significado\"\n"
    "  FROM TABLE(VORTA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL)";
const QString kTrechoConsumidor = QStringLiteral("<trecho_observacoes_consumidor_final>");
const QString kInicioTrecho = QStringLiteral("<inicio_trecho_consumidor_final>");
const QString kFinalTrecho = QStringLiteral("<final_trecho_consumidor_final>");

const char kExcluiContingenciaSql[] =
    "Delete from vorta_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = "
    ":id_param_nfe_contingencia";

const char kEntidadeSql[] =
    "SELECT E.CODIGO_ENTIDADE, E.NOME, E.TIPO_ENTIDADE,\n"
    "       SUBSTR(CASE E.TIPO_ENTIDADE WHEN 'F' THEN VORTA.FORMATA_CPF(E.CPF_CNPJ)\n"
    "                                   WHEN 'J' THEN VORTA.FORMATA_CNPJ(E.CPF_CNPJ)\n"
    "              END, 1, 19) CPF_CNPJ\n"
    "  FROM VORTA_VEN.ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = :ID_ENTIDADE";

const char* const kCodigosFundeinfra[] = {"dbeEmpresaLocal", "dbeEspecie",
                                          "dbeFornecedor",   "dbeContaContabil",
                                          "dbeObjetoCusto",  "dbeTipoImpostoFundeinfra"};
const char* const kBotoesFundeinfra[] = {
    "btnEmpresaLocalFundeinfra",  "btnEspecieFundeinfra",     "btnFornecedorFundeinfra",
    "btnContaContabilFundeinfra", "btnObjetoCustoFundeinfra", "btPesquisaImpostoFundeinfra"};
const char* const kRotulosFundeinfra[] = {
    "lblDescricaoEmpresaLocal",  "lblDescricaoEspecie",     "lblDescricaoFornecedor",
    "lblDescricaoContaContabil", "lblDescricaoObjetoCusto", "lblDescricaoImpostoFundeinfra"};
const char* const kColunasFundeinfra[] = {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA",
                                          "FORNECEDOR_FUNDEINFRA",    "CONTA_CONTABIL_FUNDEINFRA",
                                          "OBJETO_CUSTO_FUNDEINFRA",  "TIPO_IMPOSTO_FUNDEINFRA"};

Value Pesquisa(erp::db::Connection* conexao, const QString& sql, int resultado, int coluna,
               int operador) {
  if (F_PesquisaGlobalXE != nullptr) {
    F_PesquisaGlobalXE->SetConnection(conexao);
    return F_PesquisaGlobalXE->Open(sql, resultado, coluna, operador, pgWordSearch);
  }
  TF_PesquisaGlobalXE dialogo(conexao);
  return dialogo.Open(sql, resultado, coluna, operador, pgWordSearch);
}

void LigaClique(QAbstractButton* botao, std::function<void()> acao) {
  if (!botao) return;
  QObject::connect(botao, &QAbstractButton::clicked, botao, erp::ui::GuardedSlot(std::move(acao)));
}

// F3 in the DANFE memo inserts a variable, as its button does; leaving the group list posts the
// mark being edited.
class Evento : public QObject {
 public:
  enum Tipo { TeclaF3, Saida };
  Evento(QObject* parent, Tipo tipo, std::function<void()> acao)
      : QObject(parent), tipo_(tipo), acao_(std::move(acao)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (tipo_ == TeclaF3 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
      erp::ui::RunGuarded(acao_);
      return true;
    }
    if (tipo_ == Saida && event->type() == QEvent::FocusOut) erp::ui::RunGuarded(acao_);
    return QObject::eventFilter(watched, event);
  }

 private:
  Tipo tipo_;
  std::function<void()> acao_;
};

// The start date of a contingency range is typed through the mask "99/99/9999"; an empty mask
// clears the date, a date that does not exist is refused and nothing is written.
class MascaraData : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("edtDataInicioContingencia"));
    edit->setInputMask(QStringLiteral("99/99/9999;_"));
    return edit;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    const QString texto = static_cast<QLineEdit*>(editor)->text();
    QString digitos = texto;
    digitos.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (digitos.trimmed().isEmpty()) {
      model->setData(index, QString(), Qt::EditRole);
      return;
    }
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid()) {
      erp::ui::RunGuarded(
          [&] { Messages().Warning(QStringLiteral("\"%1\" não é uma data válida.").arg(texto)); });
      return;
    }
    model->setData(index, data.toString(Qt::ISODate), Qt::EditRole);
  }
};

// The billing tab's ten sub-tabs share one strip: with a narrower margin each caption stays whole
// at the editor's default width instead of scrolling the first ones away.
class AbasCompactas : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int valor = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? std::min(valor, 8) : valor;
  }
};

}  // namespace

Faturamento::Faturamento(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet5") {
  FIND_CONTROL(DBCheckBox47);
  FIND_CONTROL(DBCheckBox12);
  FIND_CONTROL(CB_Imprime_NSServicoFormulario);
  FIND_CONTROL(cxDBRadioGroup1);
  FIND_CONTROL(cxDBRadioGroup4);
  FIND_CONTROL(DBEdit69);
  FIND_CONTROL(SpeedButton35);
  FIND_CONTROL(chkExigeRecpFisRetEstCancelamento);
  FIND_CONTROL(cxRetornoAutomatico);
  FIND_CONTROL(cbkGerarFundeinfra);
  FIND_CONTROL(GroupBox17);
  FIND_CONTROL(PageControl4);
  FIND_CONTROL(PageControl5);
  FIND_CONTROL(PageControl9);
  FIND_CONTROL(DBEdit11);
  FIND_CONTROL(edtDestinoRecep);
  FIND_CONTROL(btnDestino);
  FIND_CONTROL(dbeContaContabil);
  FIND_CONTROL(dbeObjetoCusto);
  FIND_CONTROL(DBCheckBox63);
  FIND_CONTROL(DBEdit93);
  FIND_CONTROL(DBEdit94);
  FIND_CONTROL(SpeedButton42);
  FIND_CONTROL(SpeedButton43);
  FIND_CONTROL(pnlEtqOV);
  FIND_CONTROL(cxGrid1);
  FIND_CONTROL(b_SelecionarTodosEtqOV);
  FIND_CONTROL(b_DesmarcarTodosEtqOv);
  FIND_CONTROL(b_InverterSelecaoEtqOV);
  FIND_CONTROL(mmDados);
  FIND_CONTROL(bAdicionaVariavelDados);
  FIND_CONTROL(b_modificaDanfe);
  FIND_CONTROL(DBCheckBox37);
  FIND_CONTROL(DBCheckBox52);
  FIND_CONTROL(chkRetencaoICMSFrete);
  FIND_CONTROL(edtAliquotaICMSFrete);
  FIND_CONTROL(edtCFOPICMSFrete);
  FIND_CONTROL(DBVerticalGrid_Faturamento);

  // Rules that only enable, follow the row's data.
  Follow("DBCheckBox47Click", {"UTILIZA_NFE", "IDENTIFICACAO_AMBIENTE_NFE"},
         [this] { DBCheckBox47Click(); });
  Follow("HabilitaContaEspecieCota", {"UTILIZA_FATURAMENTO_COTA"},
         [this] { HabilitaContaEspecieCota(); });
  Follow("HabilitaDataInicioControleFaturamento", {"ATIVAR_CONTROLE_DT_FATURAMENTO"},
         [this] { HabilitaDataInicioControleFaturamento(); });
  Follow("cxRetornoAutomaticoClick", {"EXIGE_RECEPCAO_CANCELAMENTO", "REALIZA_RECEPCAO_AUTO"},
         [this] { HabilitaRetornoEstoque(); });
  Follow("cbkGerarFundeinfraClick", {"GERAR_CONTRIBUICAO_FUNDEINFRA"},
         [this] { cbkGerarFundeinfraClick(); });
  Follow("HabilitaSaidaEstoqueImportacao", {"GERA_ESTOQUE_IMPORTACAO_NOTA"},
         [this] { HabilitaSaidaEstoqueImportacao(); });
  Follow("HabilitaFechamentoFrete", {"FECHAMENTO_FRETE_FATURAMENTO"},
         [this] { HabilitaFechamentoFrete(); });
  Follow("HabilitaRetencaoIcmsFrete", {"RETENCAO_ICMS_FRETE"},
         [this] { HabilitaRetencaoIcmsFrete(); });

  LigaGrade();
  LigaControles();
  LigaListas();
  historico_ = std::make_unique<TF_ParametrosVendaDetalheHistoricoDadosAdicionais>(&editor);
  historico_->Retorna = [this](const QString& texto) {
    if (!mmDados) return;
    if (auto* b = qobject_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(mmDados))) {
      b->SetText(texto);
      b->UpdateData();
    } else {
      mmDados->setPlainText(texto);
    }
  };
}

Faturamento::~Faturamento() = default;

// ---------------------------------------------------------------------------------------------
// Wiring

void Faturamento::LigaGrade() {
  auto* g = DBVerticalGrid_Faturamento;
  if (!g) return;
  g->OnValueChanged(kCanhoto, [this] { ImprimeCanhotoPendenteAlterado(); });
  g->OnValueChanged(kAtivarData, [this] { AtivarControleDataAlterado(); });
  g->OnValueChanged(kCota, [this] { UtilizaFaturamentoCotaAlterado(); });
  g->OnValueChanged(kCotaAte, [this] { CotaFaturamentoAteAlterado(); });
  g->OnValueChanged(kHoraSaida, [this] { HoraSaidaFaturamentoAlterado(); });
  g->OnValueChanged(kTermo, [this] { ValidaTermoCompromisso(); });
  g->OnValueChanged(kEspecie, [this] { ValidaEspecieTitulo(); });
  g->OnValueChanged(kCobranca, [this] { ValidaEspecieCobranca(); });
  g->OnButton(kTermo, [this] { PesquisaTermoCompromisso(); });
  g->OnButton(kEspecie, [this] { PesquisaEspecieTitulo(); });
  g->OnButton(kCobranca, [this] { PesquisaEspecieCobranca(); });
}

void Faturamento::LigaControles() {
  if (QTabBar* abas = PageControl4 ? PageControl4->findChild<QTabBar*>() : nullptr) {
    auto* estilo = new AbasCompactas;
    estilo->setParent(abas);
    abas->setStyle(estilo);
  }
  if (PageControl4) {
    QObject::connect(PageControl4, &QTabWidget::currentChanged, PageControl4,
                     erp::ui::GuardedSlot([this] { PageControl4Change(); }));
  }
  // Leaving any of these series edits defaults the outbound series.
  for (const char* nome : {"DBEdit11", "DBEdit42", "DBEdit43", "DBEdit44", "DBEnfSE"}) {
    if (auto* b = erp::ui::FieldBinding::Of(editor.Controle(QString::fromLatin1(nome)))) {
      b->OnExit = [this] { DBEdit11Exit(); };
    }
  }
  // The user's clicks (the binding has written the column when these run).
  LigaClique(chkExigeRecpFisRetEstCancelamento,
             [this] { chkExigeRecpFisRetEstCancelamentoClick(); });
  LigaClique(cxRetornoAutomatico, [this] { cxRetornoAutomaticoClick(); });
  LigaClique(DBCheckBox47, [this] { VerificaTipoNF(); });
  LigaClique(DBCheckBox12, [this] { VerificaTipoNF(); });
  if (auto* b =
          qobject_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(cxDBRadioGroup4))) {
    // After the group's own handler has written the choice.
    if (QButtonGroup* grupo = b->Button(0) ? b->Button(0)->group() : nullptr) {
      QObject::connect(grupo, &QButtonGroup::idClicked, grupo, erp::ui::GuardedSlot([this, b](int) {
                         if (b->ItemIndex() == 0) cxDBRadioGroup4Click();
                       }));
    }
  }
  LigaClique(SpeedButton35, [this] { SpeedButton35Click(); });
  LigaClique(b_SelecionarTodosEtqOV, [this] { MarcaGrupos(Marcacao::Todas); });
  LigaClique(b_DesmarcarTodosEtqOv, [this] { MarcaGrupos(Marcacao::Nenhuma); });
  LigaClique(b_InverterSelecaoEtqOV, [this] { MarcaGrupos(Marcacao::Inverte); });
  LigaClique(bAdicionaVariavelDados, [this] { bAdicionaVariavelDadosClick(); });
  if (mmDados) {
    mmDados->installEventFilter(
        new Evento(mmDados, Evento::TeclaF3, [this] { bAdicionaVariavelDadosClick(); }));
  }
  if (cxGrid1) {
    cxGrid1->installEventFilter(new Evento(cxGrid1, Evento::Saida, [this] {
      // A cell editor of the list itself is not leaving it.
      QWidget* foco = QApplication::focusWidget();
      if (foco && cxGrid1->isAncestorOf(foco)) return;
      if (ListaFilha* grupos = Lista("Q_GeraSaidaEstoque")) {
        if (grupos->Consulta().IsEditing()) grupos->Consulta().Post();
      }
    }));
  }
  LigaClique(b_modificaDanfe, [this] { b_modificaDanfeClick(); });
  if (QWidget* imposto = editor.Controle(QStringLiteral("dbeTipoImpostoFundeinfra"))) {
    imposto->installEventFilter(
        new Evento(imposto, Evento::Saida, [this] { MostraDescricaoImposto(); }));
  }
  for (int i = 0; i < static_cast<int>(std::size(kCodigosFundeinfra)); ++i) {
    if (auto* e = editor.ControleAs<QLineEdit>(QString::fromLatin1(kCodigosFundeinfra[i]))) {
      QObject::connect(e, &QLineEdit::textChanged, e,
                       erp::ui::GuardedSlot([this, i] { CodigoFundeinfraAlterado(i); }));
    }
  }
  LigaClique(DBCheckBox37, [this] { DBCheckBox37Click(); });
  LigaClique(chkRetencaoICMSFrete, [this] { chkRetencaoICMSFreteClick(); });
}

erp::parameters::ListaFilha* Faturamento::Lista(const char* nome) const {
  return editor.Listas().Lista(QString::fromLatin1(nome));
}

void Faturamento::LigaListas() {
  // The billing lists show their codes and names whole; the last column takes what is left.
  for (const char* nome : {"Q_NFE_Contingencia", "Q_Autorizacao_Download_XML", "Q_GeraSaidaEstoque",
                           "Q_VolumeProduto", "Q_ModalidadeFrete"}) {
    ListaFilha* lista = Lista(nome);
    if (!lista) continue;
    Query& q = lista->Consulta();
    q.AfterOpen = [anterior = q.AfterOpen, lista](Query& consulta) {
      if (anterior) anterior(consulta);
      erp::ui::DataGrid* grade = lista->Grade();
      if (!grade) return;
      grade->resizeColumnsToContents();
      // Sized while shown, the last column takes the rest of the line again.
      grade->horizontalHeader()->setStretchLastSection(false);
      grade->horizontalHeader()->setStretchLastSection(true);
    };
  }
  if (ListaFilha* contingencia = Lista("Q_NFE_Contingencia")) LigaContingencia(*contingencia);
  if (ListaFilha* xml = Lista("Q_Autorizacao_Download_XML")) {
    // The new row shows its entity's code, name and document at once.
    xml->AntesDePostar = [](Query& q) {
      Query entidade(q.GetConnection());
      entidade.SetSQL(QString::fromLatin1(kEntidadeSql));
      entidade.ParamByName(QStringLiteral("ID_ENTIDADE")) =
          q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsValue();
      entidade.Open();
      if (entidade.IsEmpty()) return;
      for (const char* c : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ", "TIPO_ENTIDADE"}) {
        const QString nome = QString::fromLatin1(c);
        if (erp::db::Field* f = q.FindField(nome))
          f->SetValue(entidade.FieldByName(nome).AsValue());
      }
    };
  }
}

void Faturamento::LigaContingencia(ListaFilha& contingencia) {
  // A range runs upwards; its quantity counts both ends.
  contingencia.AntesDePostar = [](Query& q) {
    const double inicial = q.FieldByName(QStringLiteral("NUMERO_INICIAL")).AsFloat();
    const double final_ = q.FieldByName(QStringLiteral("NUMERO_FINAL")).AsFloat();
    if (final_ <= inicial) {
      Messages().Warning(QStringLiteral("O Número Inicial deve ser menor que o Número Final"));
      erp::db::Abort();
    }
    q.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(Value(final_ - inicial + 1));
  };
  // The range is removed by its identifier at once (an empty list removes nothing).
  contingencia.AoExcluir = [this](ListaFilha& lista) {
    Query& q = lista.Consulta();
    if (!q.Active()) return;
    if (q.State() == erp::db::DataSetState::Insert) {
      q.Cancel();
      return;
    }
    lista.ExigeEscrita(ListaFilha::Escrita::Exclui);
    if (!Messages().YesNo(QStringLiteral("Deseja excluir o registro?"))) return;
    const Value id = q.IsEmpty()
                         ? Value(0)
                         : q.FieldByName(QStringLiteral("ID_PARAM_NFE_CONTINGENCIA")).AsValue();
    Query exclui(q.GetConnection());
    exclui.SetSQL(QString::fromLatin1(kExcluiContingenciaSql));
    exclui.ParamByName(QStringLiteral("id_param_nfe_contingencia")) = id;
    exclui.ExecSQL();
    lista.Reabre();
  };

  // Stored ranges are only read: the list takes typing while a new range is being entered, and
  // its start date through the date mask.
  ListaFilha* lista = &contingencia;
  Query& q = contingencia.Consulta();
  const auto somenteLeitura = [lista](bool on) {
    if (erp::ui::DataGrid* grade = lista->Grade())
      grade->SetReadOnly(on || lista->EhSomenteLeitura());
  };
  q.AfterOpen = [anterior = q.AfterOpen, somenteLeitura, lista](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(true);
    if (erp::ui::DataGrid* grade = lista->Grade()) {
      const int coluna = grade->Model()->ColumnOf(QStringLiteral("DATA_INICIO"));
      if (coluna >= 0 && !dynamic_cast<MascaraData*>(grade->itemDelegateForColumn(coluna))) {
        grade->setItemDelegateForColumn(coluna, new MascaraData(grade));
      }
    }
  };
  q.AfterInsert = [anterior = q.AfterInsert, somenteLeitura](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(false);
  };
  q.AfterCancel = [anterior = q.AfterCancel, somenteLeitura](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(true);
  };
  // A range posted (and written) is read back from the table; during the editor's save the row
  // waits for the row's transaction and the editor closes afterwards.
  q.AfterPost = [anterior = q.AfterPost, somenteLeitura, lista](Query& consulta) {
    if (anterior) anterior(consulta);
    somenteLeitura(true);
    if (!lista->Gravando()) lista->Reabre();
  };
}

// ---------------------------------------------------------------------------------------------
// The property grid

void Faturamento::HabilitaContaEspecieCota() {
  if (DBVerticalGrid_Faturamento) {
    DBVerticalGrid_Faturamento->SetRowLocked(kContaEspecie,
                                             Number("UTILIZA_FATURAMENTO_COTA") == 0);
  }
}

void Faturamento::HabilitaDataInicioControleFaturamento() {
  if (DBVerticalGrid_Faturamento) {
    DBVerticalGrid_Faturamento->SetRowLocked(kDataInicio,
                                             Number("ATIVAR_CONTROLE_DT_FATURAMENTO") == 0);
  }
}

void Faturamento::HabilitaCotaFaturamentoDias(bool status) {
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCotaDias, !status);
  if (!status) ClearWhileEditing("COTA_QUANTIDADE_DIAS");
}

void Faturamento::habilitaQuantidadeDiasPendentes(bool status) {
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCanhotoDias, !status);
  if (!status) ClearWhileEditing("CANHOTO_PENDENTE_DIAS");
}

void Faturamento::HabilitaDiasDaGrade() {
  // A new row keeps the rows as they start; an altered row shows them as its switches say.
  if (Inserting()) return;
  HabilitaCotaFaturamentoDias(Number("COTA_FATURAMENTO_ATE") == 1);
  habilitaQuantidadeDiasPendentes(Number("IMPRIME_CANHOTO_PENDENTE_FAT") == 1);
}

void Faturamento::ImprimeCanhotoPendenteAlterado() {
  // Switched on, the days start empty; switched off, they stay as they were (read-only).
  const bool ligado = Number("IMPRIME_CANHOTO_PENDENTE_FAT") != 0;
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCanhotoDias, !ligado);
  if (ligado) ClearWhileEditing("CANHOTO_PENDENTE_DIAS");
}

void Faturamento::AtivarControleDataAlterado() {
  if (Number("ATIVAR_CONTROLE_DT_FATURAMENTO") != 0) {
    erp::db::Field* data = Column("DATA_INICIO_CONTROLE_FAT");
    if (data && data->IsNull() && Editing()) {
      data->SetValue(Value(QDateTime(QDate::currentDate().addDays(-10), QTime(0, 0))));
    }
  } else {
    ClearWhileEditing("DATA_INICIO_CONTROLE_FAT");
  }
  HabilitaDataInicioControleFaturamento();
}

void Faturamento::UtilizaFaturamentoCotaAlterado() {
  if (Number("UTILIZA_FATURAMENTO_COTA") == 0 && Editing()) {
    Define("NAO_UTILIZA_CONTA_ESPECPADRAO", Value(QStringLiteral("0")));
  }
  HabilitaContaEspecieCota();
}

void Faturamento::CotaFaturamentoAteAlterado() {
  const bool ligado = Number("COTA_FATURAMENTO_ATE") != 0;
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCotaDias, !ligado);
  if (!ligado) ClearWhileEditing("COTA_QUANTIDADE_DIAS");
}

void Faturamento::HoraSaidaFaturamentoAlterado() {
  if (Number("HORA_SAIDA_FATURAMENTO") != 1) return;
  erp::db::Connection* conexao = editor.MainTable->GetConnection();
  if (conexao && Fn_CalculoFaturamentoMetodoM(*conexao)) return;
  Messages().Warning(
      QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o método "
                     "de faturamente for \"M\""));
  Define("HORA_SAIDA_FATURAMENTO", Value(0));
  erp::db::Abort();
}

namespace {

// A pick of the search stores the code and the display text of the code.
void PesquisaDaGrade(TF_ParametrosVendaDetalhe& editor, const BuscaGrade& b) {
  if (!editor.MainTable || !editor.MainTable->IsEditing()) return;
  erp::db::Connection* conexao = editor.MainTable->GetConnection();
  const Value codigo = Pesquisa(conexao, QString::fromUtf8(b.pesquisa), b.resultado, 1, b.operador);
  if (codigo.IsNull()) return;
  Query descricao(conexao);
  descricao.SetSQL(QString::fromUtf8(b.chaveDescricao));
  descricao.ParamByName(QStringLiteral("CODIGO")) = codigo;
  descricao.Open();
  editor.MainTable->FieldByName(QString::fromLatin1(b.colunaCodigo)).SetValue(codigo);
  editor.MainTable->FieldByName(QString::fromLatin1(b.colunaDescricao))
      .SetValue(descricao.IsEmpty() ? Value() : descricao.Fields().front()->AsValue());
}

}  // namespace

void Faturamento::PesquisaTermoCompromisso() {
  PesquisaDaGrade(editor, kTermoCompromisso);
}
void Faturamento::PesquisaEspecieTitulo() {
  PesquisaDaGrade(editor, kEspecieTitulo);
}
void Faturamento::PesquisaEspecieCobranca() {
  PesquisaDaGrade(editor, kEspecieCobranca);
}

namespace {

// Typed text: empty clears code and text; a text found (whatever its case) takes the code and
// the text as stored; a text not found is refused, its code emptied, and the same text is not
// checked again until it changes.
void ValidaDaGrade(TF_ParametrosVendaDetalhe& editor, const BuscaGrade& b, const char* colunaTexto,
                   QString& valida) {
  if (valida != QLatin1String("N") || !editor.MainTable || !editor.MainTable->IsEditing()) return;
  erp::db::Field& codigo = editor.MainTable->FieldByName(QString::fromLatin1(b.colunaCodigo));
  erp::db::Field& descricao = editor.MainTable->FieldByName(QString::fromLatin1(b.colunaDescricao));
  const QString texto = editor.MainTable->FieldByName(QString::fromLatin1(colunaTexto)).AsString();
  if (texto.isEmpty()) {
    codigo.Clear();
    descricao.Clear();
    return;
  }
  Query q(editor.MainTable->GetConnection());
  q.SetSQL(QString::fromUtf8(b.validacao));
  q.ParamByName(QStringLiteral("TEXTO")) = Value(texto);
  q.Open();
  if (q.IsEmpty()) {
    Messages().Warning(QString::fromUtf8(b.aviso));
    valida = QStringLiteral("S");
    codigo.Clear();
    erp::db::Abort();
  }
  codigo.SetValue(q.Fields()[0]->AsValue());
  descricao.SetValue(q.Fields()[1]->AsValue());
}

}  // namespace

void Faturamento::ValidaTermoCompromisso() {
  ValidaBuscaGridFaturamento = QStringLiteral("N");  // the text changed
  ValidaDaGrade(editor, kTermoCompromisso, "DESCRICAO_TERMO_COMPROMISSO",
                ValidaBuscaGridFaturamento);
}
void Faturamento::ValidaEspecieTitulo() {
  ValidaBuscaGridFaturamento = QStringLiteral("N");
  ValidaDaGrade(editor, kEspecieTitulo, "CODIGO_ESPECIE_MEIA_NOTA", ValidaBuscaGridFaturamento);
}
void Faturamento::ValidaEspecieCobranca() {
  ValidaBuscaGridFaturamento = QStringLiteral("N");
  ValidaDaGrade(editor, kEspecieCobranca, "DESCRICAO_ESPECIE_COBRANCA", ValidaBuscaGridFaturamento);
}

void Faturamento::ReiniciaValidacaoDaGrade() {
  ValidaBuscaGridFaturamento = QStringLiteral("N");
}

// ---------------------------------------------------------------------------------------------
// Inner pages

void Faturamento::MostraPaginasIniciais() {
  FrontPage(editor.Controle(QStringLiteral("TabSheet18")));
  FrontPage(editor.Controle(QStringLiteral("TabSheet21")));
}

void Faturamento::PageShown() {
  for (const char* nome : {"Qr_TipoCarga", "Qr_ProdutoPredominante"}) {
    if (Query* q = editor.Consulta(QString::fromLatin1(nome))) {
      q->Close();
      q->Open();
    }
  }
  if (DBVerticalGrid_Faturamento) {
    DBVerticalGrid_Faturamento->Model().ReloadLists();
    DBVerticalGrid_Faturamento->Expand(kCategoriaFaturamento);
    DBVerticalGrid_Faturamento->Expand(kCategoriaProduto);
  }
}

void Faturamento::FechaListasDaGrade() {
  for (const char* nome : {"Qr_TipoCarga", "Qr_ProdutoPredominante"}) {
    if (Query* q = editor.Consulta(QString::fromLatin1(nome))) q->Close();
  }
}

void Faturamento::PageControl4Change() {
  if (!PageControl4 || !editor.MainTable || !editor.MainTable->Active()) return;
  const QString pagina =
      PageControl4->currentWidget() ? PageControl4->currentWidget()->objectName() : QString();
  if (pagina == QLatin1String("TabSheet23")) {
    if (ListaFilha* grupos = Lista("Q_GeraSaidaEstoque")) {
      grupos->Fecha();
      grupos->Abre(editor.MainTable->GetConnection());
    }
  } else if (pagina == QLatin1String("tsVolumeProduto")) {
    if (ListaFilha* volumes = Lista("Q_VolumeProduto")) {
      volumes->Fecha();
      volumes->Abre(editor.MainTable->GetConnection());
    }
  } else if (pagina == QLatin1String("tbsFundeinfra")) {
    if (Inserting()) RecolhimentoFundeinfraPadrao();
    tbsFundeinfraShow();
  } else if (pagina == QLatin1String("tbFrete")) {
    FrontPage(editor.Controle(QStringLiteral("tbFreteGeral")));
  }
}

// ---------------------------------------------------------------------------------------------
// Species and series, cancellation

void Faturamento::DBEdit11Exit() {
  if (!DBEdit11 || !Editing() || !DBEdit11->text().trimmed().isEmpty()) return;
  Define("SERIE", Value(QStringLiteral("-")));
}

void Faturamento::HabilitaRetornoEstoque() {
  const bool exige = Number("EXIGE_RECEPCAO_CANCELAMENTO") == 1;
  const bool automatico = Number("REALIZA_RECEPCAO_AUTO") == 1;
  // Each box is closed while the other is ticked; a ticked box stays open, so a row stored with
  // both ticked can still be put right.
  if (cxRetornoAutomatico) cxRetornoAutomatico->setEnabled(!exige || automatico);
  if (chkExigeRecpFisRetEstCancelamento) {
    chkExigeRecpFisRetEstCancelamento->setEnabled(!automatico || exige);
  }
  if (edtDestinoRecep) erp::ui::SetEnabledWithColour(edtDestinoRecep, automatico);
  if (btnDestino) btnDestino->setEnabled(automatico);
}

void Faturamento::chkExigeRecpFisRetEstCancelamentoClick() {
  if (Number("EXIGE_RECEPCAO_CANCELAMENTO") != 1) return;
  // Physical reception excludes the automatic return and its destination.
  if (Number("REALIZA_RECEPCAO_AUTO") == 1 && Editing()) {
    Define("REALIZA_RECEPCAO_AUTO", Value(QStringLiteral("0")));
    cxRetornoAutomaticoClick();
  }
  if (edtDestinoRecep) edtDestinoRecep->clear();
  ClearWhileEditing("CODIGO_DESTINO");
}

void Faturamento::cxRetornoAutomaticoClick() {
  if (Number("REALIZA_RECEPCAO_AUTO") == 1) return;
  if (edtDestinoRecep) edtDestinoRecep->clear();
  if (auto* rotulo = editor.ControleAs<QLabel>(QStringLiteral("txtDestino"))) rotulo->clear();
  ClearWhileEditing("CODIGO_DESTINO");
  ClearWhileEditing("DESC_DESTINO_RECEP");
  ClearWhileEditing("ID_DESTINO_RECEPCAO");
}

void Faturamento::NormalizaRetornoAutomatico() {
  StoreNullAsUnchecked(cxRetornoAutomatico);
}

// ---------------------------------------------------------------------------------------------
// NF-e

bool Faturamento::Fixo(QWidget* grupo) const {
  return (grupo == cxDBRadioGroup1 && ambienteFixo_) || (grupo == cxDBRadioGroup4 && emissorFixo_);
}

void Faturamento::DBCheckBox47Click() {
  const bool nfe = Number("UTILIZA_NFE") == 1;
  if (GroupBox17) erp::ui::SetChildrenEnabled(GroupBox17, nfe);
  // Inside the group, the service-invoice box and the fixed radio groups keep their own state.
  if (CB_Imprime_NSServicoFormulario) {
    CB_Imprime_NSServicoFormulario->setEnabled(nfe && Number("IDENTIFICACAO_AMBIENTE_NFE") == 1);
  }
  for (QGroupBox* g : {cxDBRadioGroup1, cxDBRadioGroup4}) {
    if (g && Fixo(g)) g->setEnabled(false);
  }
}

void Faturamento::VerificaTipoNF() {
  const bool permite = Number("UTILIZA_NFE") == 1 && Number("IDENTIFICACAO_AMBIENTE_NFE") == 1;
  if (CB_Imprime_NSServicoFormulario) CB_Imprime_NSServicoFormulario->setEnabled(permite);
  if (!permite && Editing() && Number("IMPRIME_NOTA_AVULSA_PAPEL") != 0) {
    Define("IMPRIME_NOTA_AVULSA_PAPEL", Value(QStringLiteral("0")));
  }
}

void Faturamento::FixaAmbienteEmissor() {
  ambienteFixo_ = Number("IDENTIFICACAO_AMBIENTE_NFE") == 1;
  emissorFixo_ = Number("TIPO_EMISSOR") == 1;
  if (cxDBRadioGroup1) cxDBRadioGroup1->setEnabled(!ambienteFixo_);
  if (cxDBRadioGroup4) cxDBRadioGroup4->setEnabled(!emissorFixo_);
}

void Faturamento::cxDBRadioGroup4Click() {
  auto* b = qobject_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(cxDBRadioGroup4));
  if (!b || b->ItemIndex() != 0) return;
  if (Messages().YesNo(QStringLiteral("Uma vez escolhido Emissor Vorta, não será possível voltar "
                                      "para Emissor Sefaz.\rDeseja Continuar?"))) {
    Define("TIPO_EMISSOR", Value(QStringLiteral("1")));
    emissorFixo_ = true;
    if (cxDBRadioGroup4) cxDBRadioGroup4->setEnabled(false);
  } else {
    b->SetItemIndex(1);
  }
}

void Faturamento::SpeedButton35Click() {
  if (!Editing() || !DBEdit69) return;
  const QString pasta = EscolhePasta(&editor, QStringLiteral("Destino"), DBEdit69->text());
  if (!pasta.isEmpty()) Define("PASTA_DESTINO_NFE", Value(pasta));
}

// ---------------------------------------------------------------------------------------------
// Fundeinfra

void Faturamento::cbkGerarFundeinfraClick() {
  HabilitaFundeinfra(Number("GERAR_CONTRIBUICAO_FUNDEINFRA") == 1, true);
}

void Faturamento::HabilitaFundeinfra(bool status, bool limpa) {
  for (const char* nome : kCodigosFundeinfra) {
    if (QWidget* w = editor.Controle(QString::fromLatin1(nome))) {
      w->setEnabled(status);
      erp::ui::SetEditColour(w, status ? erp::ui::EditColour::Window : erp::ui::EditColour::Menu);
    }
  }
  for (const char* nome : kBotoesFundeinfra) {
    if (QWidget* w = editor.Controle(QString::fromLatin1(nome))) w->setEnabled(status);
  }
  // Unticked, the title's codes go (also when a row is displayed that still holds some).
  if (!status && limpa && Editing()) {
    for (const char* coluna : kColunasFundeinfra) {
      erp::db::Field* f = Column(coluna);
      if (f && !f->IsNull()) f->Clear();
    }
  }
  for (const char* nome : kRotulosFundeinfra) {
    if (auto* l = editor.ControleAs<QLabel>(QString::fromLatin1(nome))) l->clear();
  }
}

void Faturamento::CodigoFundeinfraAlterado(int indice) {
  auto* e = editor.ControleAs<QLineEdit>(QString::fromLatin1(kCodigosFundeinfra[indice]));
  if (!e || !e->text().trimmed().isEmpty()) return;
  if (auto* l = editor.ControleAs<QLabel>(QString::fromLatin1(kRotulosFundeinfra[indice]))) {
    l->clear();
  }
  // The tax type shows a description column of the row.
  if (std::string_view(kCodigosFundeinfra[indice]) == "dbeTipoImpostoFundeinfra") {
    ClearWhileEditing("DESCRICAO_IMPOSTO");
  }
}

void Faturamento::MostraDescricaoImposto() {
  // The tax type's description is a column of the row: emptied on the label only, the label shows
  // the column again once the code is checked.
  if (auto* b = erp::ui::FieldBinding::Of(
          editor.Controle(QStringLiteral("lblDescricaoImpostoFundeinfra")))) {
    b->Refresh();
  }
}

void Faturamento::tbsFundeinfraShow() {
  // The descriptions are the exit checks' to show; a failing one speaks on entry to the page.
  for (const char* nome : kCodigosFundeinfra) {
    if (auto* b = erp::ui::FieldBinding::Of(editor.Controle(QString::fromLatin1(nome)))) {
      erp::ui::RunGuarded([b] { b->RunExit(); });
    }
  }
  MostraDescricaoImposto();
  if (Number("GERAR_CONTRIBUICAO_FUNDEINFRA") != 1) {
    for (const char* nome : kCodigosFundeinfra) {
      if (QWidget* w = editor.Controle(QString::fromLatin1(nome))) {
        erp::ui::SetEditColour(w, erp::ui::EditColour::Menu);
      }
    }
  }
}

void Faturamento::ValoresIniciaisFundeinfra() {
  if (!Inserting()) return;
  Define("PREFIXO_DOCUMENTO_FUNDEINFRA", Value(QStringLiteral("FUNDEINFRA / ")));
  Define("DIAS_VENCIMENTO_FUNDEINFRA", Value(20));
  Define("VENCIMENTO_PROX_MES_FUNDEINFRA", Value(1));
  Define("RECOLHIMENTO_FUNDEINFRA", Value(QStringLiteral("A")));
}

void Faturamento::RecolhimentoFundeinfraPadrao() {
  Define("RECOLHIMENTO_FUNDEINFRA", Value(QStringLiteral("A")));
}

void Faturamento::ChecaContaFundeinfra() {
  if (!cbkGerarFundeinfra || !cbkGerarFundeinfra->isChecked()) return;
  const auto vazio = [](const QLineEdit* e) { return !e || e->text().trimmed().isEmpty(); };
  if (Number("CONTA_CONTABIL_FUNDEINFRA") == 0 || vazio(dbeContaContabil)) {
    editor.Refuse(
        QStringLiteral("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é "
                       "obrigatório informar o campo \"Conta Contábil\"."));
  }
  if (editor.ContaPossuiCentroCusto(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA")) &&
      (Number("OBJETO_CUSTO_FUNDEINFRA") == 0 || vazio(dbeObjetoCusto))) {
    editor.Refuse(
        QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                       "informada na aba \"Faturamento -> Fundeinfra\"."));
  }
}

// ---------------------------------------------------------------------------------------------
// Invoice import, DANFE text

void Faturamento::HabilitaSaidaEstoqueImportacao() {
  const bool gera = Number("GERA_ESTOQUE_IMPORTACAO_NOTA") == 1;
  for (QLineEdit* e : {DBEdit93, DBEdit94}) {
    if (!e) continue;
    e->setEnabled(gera);
    erp::ui::SetEditColour(e, gera ? erp::ui::EditColour::Window : erp::ui::EditColour::Menu);
  }
  for (QWidget* w : {static_cast<QWidget*>(SpeedButton42), static_cast<QWidget*>(SpeedButton43),
                     pnlEtqOV, static_cast<QWidget*>(cxGrid1)}) {
    if (w) w->setEnabled(gera);
  }
}

void Faturamento::MarcaGrupos(Marcacao como) {
  ListaFilha* grupos = Lista("Q_GeraSaidaEstoque");
  if (!grupos) return;
  Query& q = grupos->Consulta();
  if (!q.Active()) grupos->Abre(editor.MainTable->GetConnection());
  if (q.IsEditing()) q.Post();
  const QString flag = QStringLiteral("BAIXA_ESTOQUE_IMPORTACAO_NOTA");
  // Each group is posted (and written to the ERP's groups) on its own.
  for (q.First(); !q.Eof(); q.Next()) {
    const bool marcado = q.FieldByName(flag).AsFloat() == 1;
    bool novo = marcado;
    switch (como) {
      case Marcacao::Todas:
        novo = true;
        break;
      case Marcacao::Nenhuma:
        novo = false;
        break;
      case Marcacao::Inverte:
        novo = !marcado;
        break;
    }
    if (novo == marcado) continue;
    q.Edit();
    q.FieldByName(flag).SetValue(Value(novo ? 1 : 0));
    q.Post();
  }
  q.First();
}

void Faturamento::bAdicionaVariavelDadosClick() {
  if (!mmDados) return;
  mmDados->setFocus(Qt::OtherFocusReason);
  const Value escolha = Pesquisa(editor.MainTable ? editor.MainTable->GetConnection() : nullptr,
                                 QString::fromLatin1(kVariaveisSql), 1, 2, 1);
  if (escolha.IsNull()) return;
  const QString variavel = escolha.AsString();
  if (variavel == kTrechoConsumidor) {
    // The user types the passage between the two markers.
    mmDados->insertPlainText(kInicioTrecho + QLatin1Char(' ') + kFinalTrecho);
    const int at = mmDados->toPlainText().indexOf(kFinalTrecho);
    QTextCursor cursor = mmDados->textCursor();
    cursor.setPosition(at);
    mmDados->setTextCursor(cursor);
  } else {
    mmDados->insertPlainText(variavel);
  }
  if (auto* b = erp::ui::FieldBinding::Of(mmDados)) b->UpdateData();
}

void Faturamento::b_modificaDanfeClick() {
  if (!editor.MainTable) return;
  historico_->Mostra(editor.MainTable->GetConnection(),
                     editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString());
}

// ---------------------------------------------------------------------------------------------
// Freight

void Faturamento::ReabreModalidades() {
  editor.Q_ModalidadePadrao.Close();
  editor.Q_ModalidadePadrao.Open();
  // Q_ModalidadeFrete opens with the company's child lists.
}

void Faturamento::HabilitaFechamentoFrete() {
  const bool fecha = Number("FECHAMENTO_FRETE_FATURAMENTO") == 1;
  if (DBCheckBox52) DBCheckBox52->setEnabled(fecha);
  if (chkRetencaoICMSFrete) chkRetencaoICMSFrete->setEnabled(fecha);
}

void Faturamento::DBCheckBox37Click() {
  if (Number("FECHAMENTO_FRETE_FATURAMENTO") == 1 || !Editing()) return;
  // Without freight closing there is no automatic calculation and no retention.
  for (const char* coluna : {"CALCULA_FRETE_AUTOMATICO", "RETENCAO_ICMS_FRETE"}) {
    erp::db::Field* f = Column(coluna);
    if (f && (f->IsNull() || f->AsFloat() != 0)) Define(coluna, Value(QStringLiteral("0")));
  }
  ClearWhileEditing("RETENCAO_ICMS_FRETE_ALIQUOTA");
  ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP");
  chkRetencaoICMSFreteClick();
}

void Faturamento::HabilitaRetencaoIcmsFrete() {
  const bool retem = Number("RETENCAO_ICMS_FRETE") == 1;
  for (QLineEdit* e : {edtAliquotaICMSFrete, edtCFOPICMSFrete}) {
    if (e) erp::ui::SetReadOnlyWithColour(e, !retem);
  }
}

void Faturamento::MostraRetencaoIcmsFrete() {
  if (Number("RETENCAO_ICMS_FRETE") == 1) return;
  ClearWhileEditing("RETENCAO_ICMS_FRETE_ALIQUOTA");
  ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP");
  ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP_DESC");
}

void Faturamento::chkRetencaoICMSFreteClick() {
  if (!Editing()) return;
  if (Number("RETENCAO_ICMS_FRETE") == 1) {
    Define("RETENCAO_ICMS_FRETE_ALIQUOTA", Value(0));
  } else {
    ClearWhileEditing("RETENCAO_ICMS_FRETE_ALIQUOTA");
    ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP");
    ClearWhileEditing("RETENCAO_ICMS_FRETE_CFOP_DESC");
  }
}

void Faturamento::Define(const char* coluna, const Value& valor) const {
  erp::db::Field* f = Column(coluna);
  if (!f || !editor.MainTable) return;
  if (!editor.MainTable->IsEditing()) editor.MainTable->Edit();
  f->SetValue(valor);
}

}  // namespace erp::parameters::tabs
