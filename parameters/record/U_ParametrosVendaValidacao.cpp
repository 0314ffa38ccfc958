#include "parameters/record/U_ParametrosVendaValidacao.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <cmath>

#include "globals/Funcoes.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "parameters/record/RegraDaColuna.h"
#include "parameters/record/U_ParametrosVendaJobs.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

using erp::db::ColumnDesc;
using erp::db::Connection;
using erp::db::Param;
using erp::db::ParamList;
using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters {

// ------------------------------------------------------------------------------------------------
// Small tools shared by the checks.

Value LinhaConsulta::Campo(const QString& nome) const {
  for (std::size_t i = 0; i < colunas.size() && i < valores.size(); ++i) {
    if (colunas[i].name.compare(nome, Qt::CaseInsensitive) == 0) return valores[i];
  }
  throw erp::db::Error(QStringLiteral("Campo %1 não encontrado.").arg(nome));
}

LinhaConsulta PrimeiraLinha(Connection& conexao, const QString& sql, const ParamList& params) {
  LinhaConsulta linha;
  auto cursor = conexao.OpenCursor(sql, params);
  linha.colunas = cursor->Columns();
  linha.existe = cursor->Next(linha.valores);
  return linha;
}

ParamList Parametros(std::initializer_list<Param> params) {
  ParamList lista;
  for (const Param& p : params) lista.Set(p.name, p.value);
  return lista;
}

RegistroEmGravacao::RegistroEmGravacao(Query& mainTable, EditorAccess& editor,
                                       Query* observacaoBloqueio)
    : MainTable(mainTable), Editor(editor), ObservacaoBloqueio(observacaoBloqueio) {}

Connection& RegistroEmGravacao::Conexao() const {
  Connection* c = MainTable.GetConnection();
  if (!c) throw erp::db::Error(QStringLiteral("Os parâmetros não estão ligados a uma conexão."));
  return *c;
}

bool RegistroEmGravacao::Alterado(const QString& coluna) const {
  if (Novo()) return true;
  const erp::db::Field& f = Campo(coluna);
  return !(f.AsValue() == f.OldValue());
}

void RegistroEmGravacao::RecusaErro(const QString& texto, const QString& foco) const {
  Messages().Error(texto);
  if (!foco.isEmpty()) Foca(foco);
  erp::db::Abort();
}

void RegistroEmGravacao::RecusaAviso(const QString& texto, const QString& foco) const {
  Messages().Warning(texto);
  if (!foco.isEmpty()) Foca(foco);
  erp::db::Abort();
}

namespace {

// A control can take the focus when it and every parent are visible and enabled (a control on a
// tab that is not showing cannot).
bool PodeFocar(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

}  // namespace

void RegistroEmGravacao::Foca(const QString& controle) const {
  QWidget* w = Editor.Controle(controle);
  if (PodeFocar(w)) w->setFocus(Qt::OtherFocusReason);
}

void RegistroEmGravacao::MostraAba(const QString& abaOuPagina, int indice) const {
  QWidget* w = Editor.Controle(abaOuPagina);
  if (!w) return;
  if (indice >= 0) {
    if (auto* paginas = qobject_cast<QTabWidget*>(w)) paginas->setCurrentIndex(indice);
    return;
  }
  // A tab sheet lives in the stacked widget of its page control.
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (auto* paginas = qobject_cast<QTabWidget*>(p)) {
      const int i = paginas->indexOf(w);
      if (i >= 0) paginas->setCurrentIndex(i);
      return;
    }
    if (!qobject_cast<QStackedWidget*>(p)) return;
  }
}

bool RegistroEmGravacao::TemFoco(const QString& controle) const {
  const QWidget* w = Editor.Controle(controle);
  return w && w->hasFocus();
}

QString RegistroEmGravacao::TextoControle(const QString& controle) const {
  QWidget* w = Editor.Controle(controle);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return {};
}

bool Fn_CalculoFaturamentoMetodoM(Connection& conexao) {
  return PrimeiraLinha(conexao, QStringLiteral("select calculo_faturamento from vorta.config_vorta "
                                               "t where calculo_faturamento = 'METODO_M'"))
      .existe;
}

bool ExisteInconsistenciaNumeroTabela(Connection& conexao, bool descentralizada,
                                      double codigoEmpresa) {
  auto cursor = conexao.OpenCursor(
      QStringLiteral(
          "SELECT * FROM (SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) "
          "tabela, COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas FROM "
          "vorta_ven.tabela_preco tb WHERE tb.codigo_empresa = "
          "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)) WHERE qtd_tabelas > 1"),
      Parametros({{QStringLiteral("descentralizada"), Value(descentralizada ? 1 : 0)},
                  {QStringLiteral("codigo_empresa"), Value(codigoEmpresa)}}));
  int coluna = -1;
  for (std::size_t i = 0; i < cursor->Columns().size(); ++i) {
    if (cursor->Columns()[i].name.compare(QLatin1String("TABELA"), Qt::CaseInsensitive) == 0) {
      coluna = static_cast<int>(i);
    }
  }
  std::vector<Value> linha;
  QString texto = QStringLiteral("As Tabelas à seguir estão com número idênticos:");
  bool algum = false;
  while (cursor->Next(linha)) {
    algum = true;
    texto += QStringLiteral("\r-> ") + linha[static_cast<std::size_t>(coluna)].AsString();
  }
  if (!algum) return false;
  texto += QStringLiteral("\r\r");
  texto += descentralizada
               ? QStringLiteral(
                     "Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma "
                     "Empresa marcando a opção \"Filtrar Tabela de Preço por Empresa\".")
               : QStringLiteral(
                     "Você não pode ter \"Tabelas de Preço\" com mesmo número "
                     "desmarcando a opção \"Filtrar Tabela de Preço por Empresa\".");
  Messages().Warning(texto, QStringLiteral(".:: Advertência ::."));
  return true;
}

// ------------------------------------------------------------------------------------------------
// The sequence.

namespace {

const QString kObjetoCustoPermitido = QStringLiteral(
    "SELECT O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM "
    "VORTA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND EXISTS (SELECT 1 FROM "
    "vorta_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = "
    "o.codigo_objeto_custo AND co.codigo_conta_contabil = :codigo_conta_contabil) AND "
    "O.codigo_objeto_custo = :codigo_objeto_custo");

const QString kContaFinanceira = QStringLiteral(
    "SELECT E.CODIGO_EMPENHO FROM VORTA_GER.EMPENHO E WHERE E.ATIVO = 1 AND "
    "E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");

const QString kCategoriaEntrada = QStringLiteral(
    "SELECT ATIVA FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
    ":SEQUENCIAL_CATEGORIA_ENTRADA");

const QString kTipoDespesa = QStringLiteral(
    "SELECT T.SEQUENCIAL_TIPO_DESPESA, T.DESCRICAO, T.TIPO_DESPESA FROM VORTA_FRO.TIPO_DESPESA T "
    "WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA");

const QString kEmitenteCte = QStringLiteral(
    "SELECT E.ID_ENTIDADE FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.TRANSPORTADORA TR WHERE "
    "E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE AND E.ID_ENTIDADE = TR.ID_ENTIDADE AND "
    "TR.GERAR_CONHECIMENTO_TRANSPORTE = 1");

const QString kMensagemIcmsStAntecipado = QStringLiteral(
    "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver "
    "preenchido, os demais também deverão conter valores! ");

const QString kMensagemDespesaCredito =
    QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");

// A stored key set from a look-up: the text found, as a number, or null.
Value ChaveNumerica(const Value& v) {
  if (v.IsNull()) return {};
  try {
    return Value(v.AsFloat());
  } catch (const erp::db::ConversionError&) {
    return {};
  }
}

// A look-up value taken as text; empty text looks nothing up.
Value ValorTexto(const QString& texto) {
  return texto.isEmpty() ? Value() : Value(texto);
}

class Validacao : public RegistroEmGravacao {
 public:
  using RegistroEmGravacao::RegistroEmGravacao;

  void Executa() {
    // Row rules and the stored keys of the typed codes.
    LimiteDataRomaneio();
    HoraMaiorAcumuloNula();
    HoraBloqueioInatividadeNula();
    RotinaBloqueioInadimplenciaPadrao();
    SerieNfeEntradaProdutorRural();
    SerieNfeSaidaProdutorRural();
    BloqueioInatividade();
    TipoBaixaCancelamentoNota();
    InstrucaoCancelamentoNota();
    ValidaLinhaProdPedidoWebNula();
    MarcadoresConsumidorFinalDanfe();
    ObrigaNumeroLoteRecepcao();
    ObrigaDataValidadeRecepcao();
    CategoriaFreteSaida();
    CategoriaTransferencia();
    RazaoSocialDaEmpresa();
    SituacoesClienteDosCodigos();
    VisualizarTipoAgente();
    EspeciesEContaDosCodigos();
    AbatimentoTituloDevolucao();
    IcmsStAntecipado();
    CategoriaViagemDoCodigo();
    OperacaoCategoriaTransferencia();
    // Accounts, categories and master data.
    ContasECategoriasDeEntrada();
    NumerosTabelaPrecoDuplicados();
    RemessaArmazenagem();
    EstoqueImportacaoNota();
    LimiteQuebraPesoNulo();
    EspecieComissaoCancelamento();
    EmitenteCte();
    LayoutTesteiraRecepcao();
    LayoutTendalRecepcao();
    LayoutEtiquetaClienteExpedicao();
    TipoMovEstornoEstoque();
    CanhotoPendenteDias();
    DespesaDescarga();
    DespesaTaxaEntrega();
    AlmoxarifadoPadraoRecepcao();
    CondicaoDescontoPorCliente();
    EntidadesAtivas();
    // Scheduled jobs and the Safe Trace integration.
    ReservaJobs(*this);
    JobNotificacaoTitulos(*this);
    JobCancelamentoPedidos(*this);
    IntegracaoSafeTrace(*this);
    JobPontualidade(*this);
    JobInatividade(*this);
    JobInadimplencia(*this);
    JobMaiorAcumulo(*this);
    JobMaiorExposicao(*this);
    // Integrations, billing and reception.
    EspecieCobrancaUltimaVenda();
    DespesaPedagioRoteirizacao();
    CotaFaturamento();
    HoraSaidaFaturamentoManual();
    PreCadastroCliente();
    TituloFundeinfra();
    TipoCadastroPreCadastro();
    HorarioDigitacaoPedidos();
    NotificacaoLiberacaoPreco();
    RetornoAutomaticoEstoque();
    ControleDataFaturamento();
    AutoTextoFechamentoFrete();
    BloqueioEtiquetasDevolucao();
    ContaCorrenteFlex();
    IntegracaoMultiCte();
    // Last, every value that changed obeys its column's rule, whichever path wrote it.
    ValoresNasRegras();
  }

 private:
  bool Existe(const QString& sql, std::initializer_list<Param> params) const {
    return PrimeiraLinha(Conexao(), sql, Parametros(params)).existe;
  }
  LinhaConsulta Linha(const QString& sql, std::initializer_list<Param> params) const {
    return PrimeiraLinha(Conexao(), sql, Parametros(params));
  }
  bool ObjetoCustoPermitido(const Value& conta, const Value& objeto) const {
    return Existe(kObjetoCustoPermitido, {{QStringLiteral("codigo_conta_contabil"), conta},
                                          {QStringLiteral("codigo_objeto_custo"), objeto}});
  }
  bool ContaFinanceiraValida(const QString& coluna) const {
    return Existe(kContaFinanceira, {{QStringLiteral("CODIGO_EMPENHO"), Campo(coluna).AsValue()}});
  }
  bool CategoriaEntradaAtiva(const QString& coluna) const {
    const LinhaConsulta l =
        Linha(kCategoriaEntrada,
              {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), Campo(coluna).AsValue()}});
    return l.existe && l.Campo(QStringLiteral("ATIVA")).AsFloat() != 0;
  }
  // Focuses the property grid and its row when the grid can take the focus.
  void FocaLinhaGrade(const QString& grade, const QString& linha) const {
    if (PodeFocar(Editor.Controle(grade))) Editor.MostraControle(linha);
  }
  bool GradeNaLinha(const QString& grade, const QString& linha) const {
    const QWidget* w = Editor.Controle(grade);
    if (!w) return false;
    if (w->hasFocus()) return true;
    const auto* g = qobject_cast<const erp::ui::PropertyGrid*>(w);
    return g && g->FocusedRowName() == linha;
  }
  // A rural-producer series outside 920..969 (or not a number at all) is refused.
  void SerieProdutorRural(const QString& coluna, const QString& mensagem) const {
    const QString texto = Texto(coluna).trimmed();
    if (Vazio(coluna)) return;
    bool ok = false;
    const double serie = texto.toDouble(&ok);
    if (!ok || serie < 920 || serie > 969) RecusaErro(mensagem);
  }

  // The last check of every changed column, so that no path into the row (a grid, an import, a
  // copy, a dialog, code) stores what typing into its control would refuse.
  void ValoresNasRegras() {
    for (const ColumnInfo& c : AllColumns()) {
      if (!ColunaDoUsuario(c)) continue;
      const QString coluna = c.name.toString();
      erp::db::Field* f = MainTable.FindField(coluna);
      if (!f || f->IsNull() || !Alterado(coluna)) continue;
      QString alvo;
      const QString recusa = Editor.RecusaDaColuna(coluna, f->AsValue(), &alvo);
      if (recusa.isEmpty()) continue;
      Messages().Warning(recusa);
      if (!alvo.isEmpty()) Editor.MostraControle(alvo);
      erp::db::Abort();
    }
  }
  void LimiteDataRomaneio() {
    if (Numero(QStringLiteral("LIMITA_DATA_ROMANEIO")) == 1 &&
        Numero(QStringLiteral("DIAS_DATA_ROMANEIO")) <= 0) {
      RecusaErro(QStringLiteral(
          "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"));
    }
  }
  void HoraMaiorAcumuloNula() {
    if (Nulo(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO"))) {
      Define(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO"), 0);
    }
  }
  void HoraBloqueioInatividadeNula() {
    if (Nulo(QStringLiteral("HORA_BLOQUEIO_INATIVIDADE"))) {
      Define(QStringLiteral("HORA_BLOQUEIO_INATIVIDADE"), 0);
    }
  }
  void RotinaBloqueioInadimplenciaPadrao() {
    if (Numero(QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO")) == 1 &&
        Nulo(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"))) {
      Define(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"),
             QStringLiteral("VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
    }
  }
  void SerieNfeEntradaProdutorRural() {
    SerieProdutorRural(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL"),
                       QStringLiteral("Série de NF-e Entrada Produtor Rural fora do intervalo "
                                      "permitido (920 a 969)! Por favor, verifique!"));
  }
  void SerieNfeSaidaProdutorRural() {
    SerieProdutorRural(QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL"),
                       QStringLiteral("Série de NF-e Saída Produtor Rural fora do intervalo "
                                      "permitido (920 a 969)! Por favor, verifique!"));
  }
  void BloqueioInatividade() {
    if (Numero(QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE")) != 1) return;
    if (Nulo(QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO"))) {
      RecusaErro(
          QStringLiteral("Por Favor preencha o campo \" Desbloqueado a mais de \" na aba "
                         "Bloqueio / Desbloqueio Cliente"));
    }
    if (Nulo(QStringLiteral("ULTIMA_COMPRA_REALIZADA"))) {
      RecusaErro(
          QStringLiteral("Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" "
                         "na aba Bloqueio / Desbloqueio Cliente"));
    }
  }
  void TipoBaixaCancelamentoNota() {
    if (Nulo(QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA"))) {
      RecusaErro(
          QStringLiteral("É necessário informar o \"Tipo Baixa\", aba Faturamento / "
                         "Cancelamento Nota. Verifique!"));
    }
  }
  void InstrucaoCancelamentoNota() {
    if (Nulo(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO"))) {
      RecusaErro(
          QStringLiteral("É necessário informar a \"Instrução\", aba Faturamento / "
                         "Cancelamento Nota. Verifique!"));
    }
  }
  void ValidaLinhaProdPedidoWebNula() {
    if (Nulo(QStringLiteral("VALIDA_LINHA_PROD_PEDIDO_WEB"))) {
      Define(QStringLiteral("VALIDA_LINHA_PROD_PEDIDO_WEB"), 0);
    }
  }
  // The consumer section of the additional DANFE data must open before it closes.
  void MarcadoresConsumidorFinalDanfe() {
    const QString dados = TextoControle(QStringLiteral("mmDados"));
    const qsizetype inicio = dados.indexOf(QLatin1String("<inicio_trecho_consumidor_final>")) + 1;
    const qsizetype fim = dados.indexOf(QLatin1String("<final_trecho_consumidor_final>")) + 1;
    if (inicio > 0 && fim < inicio) {
      RecusaAviso(
          QStringLiteral("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de "
                         "observação para consumidor final.\r\nA variável "
                         "<inicio_trecho_consumidor_final> deve estar posicionada ANTES "
                         "da variável <final_trecho_consumidor_final> "));
    }
  }
  void ObrigaNumeroLoteRecepcao() {
    if (Numero(QStringLiteral("UTILIZA_NUMERO_LOTE_RECEPCAO")) == 0) {
      Define(QStringLiteral("OBRIGA_NUMERO_LOTE_RECEPCAO"), 0);
    }
  }
  void ObrigaDataValidadeRecepcao() {
    if (Numero(QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO")) == 0) {
      Define(QStringLiteral("OBRIGA_DATA_VALIDADE_RECEPCAO"), 0);
    }
  }
  // The category check shows its own message.
  void CategoriaPedido(const QString& coluna, const QString& foco) {
    if (!Alterado(coluna)) return;
    if (!CategoriaPedidoAtiva(Numero(coluna))) {
      Foca(foco);
      erp::db::Abort();
    }
  }
  void CategoriaFreteSaida() {
    CategoriaPedido(QStringLiteral("CATEGORIA_FRETE_SAIDA"), QStringLiteral("DBEdit58"));
  }
  void CategoriaTransferencia() {
    CategoriaPedido(QStringLiteral("CATEGORIA_TRANSFERENCIA"), QStringLiteral("DBEdit57"));
  }
  // Refreshes the name the browse list shows, from the row's own company: the company list is
  // placed on it first (after an Alter nothing else has moved the list).
  void RazaoSocialDaEmpresa() {
    Query* empresas = Editor.Consulta(QStringLiteral("Q_Empresa"));
    if (!empresas || !empresas->Active() || empresas->IsEmpty()) return;
    if (!empresas->Locate(QStringLiteral("CODIGO_EMPRESA"),
                          {Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()})) {
      return;
    }
    Define(QStringLiteral("RAZAO_SOCIAL"), empresas->FieldByName(QStringLiteral("nome")).AsValue());
  }
  void SituacoesClienteDosCodigos() {
    static const std::pair<const char*, const char*> pares[] = {
        {"CODIGO_SITUACAO", "SITUACAO_CLIENTE_AUTO_BLOQUEIO"},
        {"CODIGO_SITUACAO_DESBLOQUEIO", "SITUACAO_CLIENTE_DESBLOQUEADO"},
        {"CODIGO_SITUACAO_INATIVO", "SITUACAO_CLIENTE_INATIVO"},
        {"COD_SIT_CLI_PRECAD", "SITUACAO_CLIENTE_PRECADASTRADO"},
    };
    for (const auto& [codigo, chave] : pares) {
      const QString colunaCodigo = QString::fromLatin1(codigo);
      Value valor;
      if (!Nulo(colunaCodigo)) {
        valor = ChaveNumerica(RetornaCampo(QStringLiteral("vorta_fin.situacao_cliente"),
                                           QStringLiteral("sequencial_situacao_cliente"),
                                           QStringLiteral("codigo_situacao"), {},
                                           Campo(colunaCodigo).AsValue()));
      }
      Define(QString::fromLatin1(chave), valor);
    }
  }
  void VisualizarTipoAgente() {
    const Value empresa = Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue();
    bool temLinhas = false;
    if (Query* q = Editor.Consulta(QStringLiteral("Q_Permissao_Agente"))) {
      q->Close();
      q->ParamByName(QStringLiteral("id_parametro")) = empresa;
      q->Open();
      temLinhas = !q->IsEmpty();
    } else {
      temLinhas = Existe(QStringLiteral("SELECT 1 FROM vorta_ven.permissao_tipo_agente WHERE "
                                        "id_parametro = :id_parametro"),
                         {{QStringLiteral("id_parametro"), empresa}});
    }
    Define(QStringLiteral("VISUALIZAR_TIPO_AGENTE"), temLinhas ? 1 : 0);
  }
  Value EspecieTitulo(const QString& colunaCodigo) const {
    return ChaveNumerica(RetornaCampo(
        QStringLiteral("VORTA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("CODIGO_ESPECIE"), {}, ValorTexto(Texto(colunaCodigo))));
  }
  // The account of this number that belongs to the row's company or its head office; any account
  // of that number only when the company has none, so that existing rows keep working.
  Value ContaContabilDoNumero(const QString& conta) const {
    if (conta.isEmpty()) return {};
    const LinhaConsulta daEmpresa = Linha(
        QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL FROM VORTA_FIS.CONTA_CONTABIL C WHERE "
                       "C.CONTA = :CONTA AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR "
                       "C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F "
                       "WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)) ORDER BY "
                       "C.CODIGO_CONTA_CONTABIL"),
        {{QStringLiteral("CONTA"), Value(conta)},
         {QStringLiteral("CODIGO_EMPRESA"), Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()}});
    if (daEmpresa.existe) return ChaveNumerica(daEmpresa.valores[0]);
    return ChaveNumerica(RetornaCampo(QStringLiteral("vorta_fis.conta_contabil"),
                                      QStringLiteral("CODIGO_CONTA_CONTABIL"),
                                      QStringLiteral("CONTA"), {}, Value(conta)));
  }
  void EspeciesEContaDosCodigos() {
    Define(QStringLiteral("ESPECIE_TITULO_ICMS"), EspecieTitulo(QStringLiteral("CODIGO_ESPECIE")));
    Define(QStringLiteral("ESPECIE_TITULO_ICMSST_ANT"),
           EspecieTitulo(QStringLiteral("CODIGO_ESPECIE_ANT")));
    Define(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT"),
           ContaContabilDoNumero(Texto(QStringLiteral("CONTA"))));
    Define(QStringLiteral("ESPECIE_TITULO_MEIA_NOTA"),
           EspecieTitulo(QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA")));
  }
  void AbatimentoTituloDevolucao() {
    if (Numero(QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO")) == 1 &&
        Nulo(QStringLiteral("CODIGO_BAIXA_DEVOLUCAO"))) {
      RecusaErro(QStringLiteral("Se utiliza Abatimento de Título na Devolução, é necessário "
                                "informar o Tipo de Baixa!"),
                 QStringLiteral("DBEdit23"));
    }
  }
  // The advance ICMS-ST guide needs all three settings or none.
  void IcmsStAntecipado() {
    const QString empresa = QStringLiteral("EMPRESA_LOCAL_ICMSST_ANT");
    const QString conta = QStringLiteral("CONTA");
    const QString especie = QStringLiteral("CODIGO_ESPECIE_ANT");
    const QString objeto = QStringLiteral("OBJETO_CUSTO_ICMSST_ANT");
    const bool nenhum = Numero(empresa) <= 0 && Numero(conta) <= 0 && Vazio(especie);
    const bool todos = !Nulo(empresa) && !Nulo(conta) && !Vazio(especie);
    if (!nenhum && !todos) RecusaErro(kMensagemIcmsStAntecipado);
    const int plano = Editor.PlanoContasUnificado();
    if (plano == 0 && !Nulo(conta) && Nulo(objeto)) RecusaErro(kMensagemIcmsStAntecipado);
    Query* contaAnt = Editor.Consulta(QStringLiteral("Q_ContaContabilAnt"));
    if (!contaAnt || !contaAnt->Active() || plano != 1) return;
    if (contaAnt->FieldByName(QStringLiteral("possui_centro_custo")).AsFloat() == 1 &&
        !Nulo(conta) && Nulo(objeto)) {
      RecusaErro(
          QStringLiteral("É necessário informar o Objeto de Custo da aba ICMS, Parâmetros "
                         "para Pagamentos da Guia de ICMS-ST Antecipado! "));
    }
    if (contaAnt->FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() >= 1 &&
        !Nulo(conta) &&
        !ObjetoCustoPermitido(
            contaAnt->FieldByName(QStringLiteral("codigo_conta_contabil")).AsValue(),
            Campo(objeto).AsValue())) {
      RecusaErro(
          QStringLiteral("Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia "
                         "de ICMS-ST Antecipado não permitido para esta Conta Contábil! "
                         "Verificar Tabela de Rateio! "));
    }
  }
  void CategoriaViagemDoCodigo() {
    Define(QStringLiteral("ID_CATEGORIA_VIAGEM"),
           ChaveNumerica(
               RetornaCampo(QStringLiteral("VORTA_FRO.CATEGORIA_VIAGEM"),
                            QStringLiteral("ID_CATEGORIA_VIAGEM"), QStringLiteral("CODIGO"), {},
                            ValorTexto(Texto(QStringLiteral("CODIGO_CATEGORIA_VIAGEM"))))));
  }
  void OperacaoCategoriaTransferencia() {
    if (Nulo(QStringLiteral("CATEGORIA_TRANSFERENCIA"))) return;
    if (!Existe(QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"CÓDIGO\" FROM "
                               "VORTA_VEN.CATEGORIA_PEDIDO C WHERE C.OPERACAO = 'R' AND "
                               "C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO"),
                {{QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                  Campo(QStringLiteral("CATEGORIA_TRANSFERENCIA")).AsValue()}})) {
      RecusaErro(QStringLiteral("Categoria de Saída de Transferência inválida! "));
    }
  }
  // Only with the unified chart of accounts.
  void ContasECategoriasDeEntrada() {
    if (Editor.PlanoContasUnificado() != 1) return;
    Editor.verifica_conta_contabil(Numero(QStringLiteral("EMPENHO_ICMS")));
    Query* contaIcms = Editor.Consulta(QStringLiteral("Q_ContaContabil"));
    if (contaIcms && contaIcms->Active() && !contaIcms->IsEmpty() &&
        contaIcms->FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() >= 1 &&
        !ObjetoCustoPermitido(
            contaIcms->FieldByName(QStringLiteral("codigo_conta_contabil")).AsValue(),
            Campo(QStringLiteral("OBJETO_CUSTO_ICMS")).AsValue())) {
      RecusaErro(
          QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar "
                         "Tabela de Rateio! "));
    }
    if (!Nulo(QStringLiteral("EMPENHO_ICMS")) &&
        !ContaFinanceiraValida(QStringLiteral("EMPENHO_ICMS"))) {
      RecusaErro(
          QStringLiteral("Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! "
                         "É necessário configurá-la no cadastro de Plano de Contas! "));
    }
    if (!Nulo(QStringLiteral("CATEGORIA_FRETE_VENDA")) &&
        !CategoriaEntradaAtiva(QStringLiteral("CATEGORIA_FRETE_VENDA"))) {
      RecusaErro(QStringLiteral("Categoria de Entrada de venda não está ativa! "));
    }
    if (!Nulo(QStringLiteral("CATEGORIA_FRETE_TRANSFERENCIA")) &&
        !CategoriaEntradaAtiva(QStringLiteral("CATEGORIA_FRETE_TRANSFERENCIA"))) {
      RecusaErro(QStringLiteral("Categoria de Entrada de transferência não está ativa! "));
    }
    if (!Nulo(QStringLiteral("CATEGORIA_ENTRADA")) &&
        !CategoriaEntradaAtiva(QStringLiteral("CATEGORIA_ENTRADA"))) {
      RecusaErro(QStringLiteral("Categoria de Entrada não está ativa! "));
    }
    if (!Nulo(QStringLiteral("EMPENHO_FRETE")) &&
        !ContaFinanceiraValida(QStringLiteral("EMPENHO_FRETE"))) {
      RecusaErro(
          QStringLiteral("Conta Contábil Frete inválida ou não visível no Módulo Financeiro! "
                         "É necessário configurá-la no cadastro de Plano de Contas! "));
    }
    const QString receber = QStringLiteral(
        "Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo "
        "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
    if (!Nulo(QStringLiteral("EMPENHO_RECEBER_DE_FRETE")) &&
        !ContaFinanceiraValida(QStringLiteral("EMPENHO_RECEBER_DE_FRETE"))) {
      RecusaErro(receber);
    }
    if (!Nulo(QStringLiteral("EMPENHO_RECEBER_FE_FRETE")) &&
        !ContaFinanceiraValida(QStringLiteral("EMPENHO_RECEBER_FE_FRETE"))) {
      RecusaErro(receber);
    }
  }
  // The editor's check shows the list of tables itself.
  void NumerosTabelaPrecoDuplicados() {
    if (Editor.ExisteInconsistenciaNumeroTabela(
            Numero(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")) == 1,
            Numero(QStringLiteral("CODIGO_EMPRESA")))) {
      erp::db::Abort();
    }
  }
  void RemessaArmazenagem() {
    if (Numero(QStringLiteral("UTILIZA_REMESSA_ARMAZENAGEM")) == 1 &&
        Nulo(QStringLiteral("TIPO_MOV_ARMAZENAGEM"))) {
      RecusaErro(
          QStringLiteral("A opção Utiliza Remessa Armazenagem está preenchida! Informe o "
                         "campo Tipo Mov. Estoque corretamente ! "));
    }
  }
  void EstoqueImportacaoNota() {
    if (Numero(QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA")) != 1) return;
    if (Nulo(QStringLiteral("ALMOXARIFADO_ESTOQUE_NOTA"))) {
      RecusaErro(
          QStringLiteral("É necessário informar o Almoxarifado corretamente na \"Aba "
                         "Importação Nota Saída\" ! "));
    }
    if (Nulo(QStringLiteral("TIPO_MOVIMENTACAO_IMPORTACAO"))) {
      RecusaErro(
          QStringLiteral("É necessário informar o Tipo de Movimentação corretamente na "
                         "\"Aba Importação Nota Saída\" ! "));
    }
  }
  void LimiteQuebraPesoNulo() {
    if (Vazio(QStringLiteral("LIMITE_QUEBRA_PESO")))
      Define(QStringLiteral("LIMITE_QUEBRA_PESO"), 0);
  }
  // A commission code that names no commission kind is refused with its own message.
  void EspecieComissaoCancelamento() {
    const QString especie = QStringLiteral("ESPECIE_COMISSAO_CANCELAMENTO");
    if (Nulo(QStringLiteral("CODIGO_ESPECIE_CREDITO"))) {
      Limpa(especie);
    } else {
      const Value encontrada = ChaveNumerica(RetornaCampo(
          QStringLiteral("vorta_fin.especie_comissao"),
          QStringLiteral("SEQUENCIAL_ESPECIE_COMISSAO"), QStringLiteral("codigo_especie"), {},
          Campo(QStringLiteral("CODIGO_ESPECIE_CREDITO")).AsValue()));
      if (encontrada.IsNull()) {
        Limpa(especie);
        RecusaErro(QStringLiteral("Espécie de estorno do conta corrente agente \"%1\" não "
                                  "cadastrada! Verifique!")
                       .arg(Texto(QStringLiteral("CODIGO_ESPECIE_CREDITO"))));
      }
      Define(especie, encontrada);
    }
    if (!Nulo(QStringLiteral("OCORRENCIA_PAGAR_CANCELAMENTO")) && Nulo(especie)) {
      RecusaErro(
          QStringLiteral("Não foi configurado a espécie de estorno do conta corrente agente "
                         "para os casos de devolução com titulo a pagar! "));
    }
  }
  // An emptied issuer code clears the stored issuer too.
  Value EntidadeEmitente() const {
    const LinhaConsulta l = Linha(
        kEmitenteCte,
        {{QStringLiteral("CODIGO_ENTIDADE"), Campo(QStringLiteral("CODIGO_EMITENTE")).AsValue()}});
    return l.existe ? ChaveNumerica(l.valores[0]) : Value();
  }
  void EmitenteCte() {
    if (Nulo(QStringLiteral("CODIGO_EMITENTE"))) {
      Limpa(QStringLiteral("EMITENTE_ID_ENTIDADE"));
      return;
    }
    const Value id = EntidadeEmitente();
    if (id.IsNull()) {
      if (!TemFoco(QStringLiteral("edtEmitente"))) {
        Messages().Warning(
            QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!"));
        Foca(QStringLiteral("edtEmitente"));
      }
      erp::db::Abort();
    }
    Define(QStringLiteral("EMITENTE_ID_ENTIDADE"), id);
  }
  void LayoutRecepcao(const QString& coluna, const QString& controle, const QString& nome) {
    if (Nulo(coluna) || LayoutExportacaoAtivo(Numero(coluna)) != 0) return;
    if (!TemFoco(controle)) {
      Messages().Warning(
          QStringLiteral("O \"%1\" (").arg(nome) + TextoControle(controle) +
          QStringLiteral(") da aba \"Recepção de Produtos\" encontra-se inativo! Por "
                         "favor, verifique! "));
      Foca(controle);
    }
    erp::db::Abort();
  }
  void LayoutTesteiraRecepcao() {
    LayoutRecepcao(QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO"),
                   QStringLiteral("dbLayoutTesteira"), QStringLiteral("Layout Testeira"));
  }
  void LayoutTendalRecepcao() {
    LayoutRecepcao(QStringLiteral("ID_LAYOUT_TENDAL_RECEPCAO"), QStringLiteral("dbLayoutTendal"),
                   QStringLiteral("Layout Tendal"));
  }
  void LayoutEtiquetaClienteExpedicao() {
    const QString coluna = QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    if (Nulo(coluna) || LayoutExportacaoAtivo(Numero(coluna)) != 0) return;
    const QString grade = QStringLiteral("cxDBVerticalGrid1");
    const QString linha = QStringLiteral("cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO");
    if (!GradeNaLinha(grade, linha)) {
      Messages().Warning(QStringLiteral("O \"Layout Etiqueta\" (") + Texto(coluna) +
                         QStringLiteral(") da aba \"Expedição\" encontra-se inativo! Por favor, "
                                        "verifique! "));
      FocaLinhaGrade(grade, linha);
    }
    erp::db::Abort();
  }
  void TipoMovEstornoEstoque() {
    if (Nulo(QStringLiteral("TIPO_MOV_ESTOQUE_CANCELAMENTO"))) return;
    if (!Existe(
            QStringLiteral("SELECT T.CODIGO_TIPO_MOVIMENTACAO, T.DESCRICAO FROM "
                           "VORTA_MAT.TIPO_MOVIMENTACAO T, VORTA_MAT.ESPECIE E WHERE "
                           "T.CODIGO_ESPECIE = E.CODIGO_ESPECIE AND T.CODIGO_TIPO_MOVIMENTACAO = "
                           ":CODIGO_TIPO_MOVIMENTACAO AND T.OPERACAO = 'E' AND "
                           "E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0"),
            {{QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"),
              Campo(QStringLiteral("TIPO_MOV_ESTOQUE_CANCELAMENTO")).AsValue()}})) {
      RecusaErro(
          QStringLiteral("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar "
                         "Tipo de Movimentação de Entrada e que não incida no Custo Médio. "));
    }
  }
  void CanhotoPendenteDias() {
    if (Numero(QStringLiteral("IMPRIME_CANHOTO_PENDENTE_FAT")) == 1 &&
        Numero(QStringLiteral("CANHOTO_PENDENTE_DIAS")) < 0) {
      RecusaErro(
          QStringLiteral("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual "
                         "a zero. Por favor verifique."));
    }
  }
  void DespesaDescarga() {
    const QString codigo = QStringLiteral("CODIGO_DESPESA_DESCARGA");
    if (Nulo(codigo)) return;
    const LinhaConsulta l =
        Linha(kTipoDespesa, {{QStringLiteral("CODIGO_DESPESA"), Campo(codigo).AsValue()}});
    const auto recusa = [this](const QString& texto) {
      Limpa(QStringLiteral("DESCRICAO_DESPESA_DESCARGA"));
      Limpa(QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"));
      RecusaAviso(texto, QStringLiteral("edtDespesaDescarga"));
    };
    if (!l.existe) recusa(QStringLiteral("Tipo Despesa inválido ou não cadastrado."));
    if (l.Campo(QStringLiteral("TIPO_DESPESA")).AsString() != QLatin1String("C")) {
      recusa(kMensagemDespesaCredito);
    }
    Define(QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"),
           l.Campo(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")));
  }
  void DespesaTaxaEntrega() {
    if (Numero(QStringLiteral("TAXA_ENTREGA_SETOR")) != 1) {
      Limpa(QStringLiteral("DESPESA_TAXA_ENTREGA"));
      return;
    }
    const QString foco = QStringLiteral("edtDespesaTaxaEntrega");
    const QString codigo = QStringLiteral("CODIGO_DESPESA_TAXA_ENTREGA");
    if (Nulo(codigo)) {
      RecusaErro(QStringLiteral("ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor "
                                "verifique."),
                 foco);
    }
    const LinhaConsulta l =
        Linha(kTipoDespesa, {{QStringLiteral("CODIGO_DESPESA"), Campo(codigo).AsValue()}});
    const auto recusa = [&](const QString& texto) {
      Limpa(QStringLiteral("DESCRICAO_DESPESA_TAXA_ENTREGA"));
      Limpa(QStringLiteral("DESPESA_TAXA_ENTREGA"));
      RecusaAviso(texto, foco);
    };
    if (!l.existe) recusa(QStringLiteral("Tipo Despesa Taxa Entrega inválido ou não cadastrado."));
    if (l.Campo(QStringLiteral("TIPO_DESPESA")).AsString() != QLatin1String("C")) {
      recusa(kMensagemDespesaCredito);
    }
    Define(QStringLiteral("DESPESA_TAXA_ENTREGA"),
           l.Campo(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")));
  }
  void AlmoxarifadoPadraoRecepcao() {
    if (Numero(QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO")) != 1) return;
    if (Numero(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")) == 0) {
      RecusaAviso(
          QStringLiteral("É Necessário Informar o Almoxarifado Padrão para a Recepção, "
                         "verifique a aba Recepção Produtos!"));
    }
    if (!Existe(
            QStringLiteral("SELECT nome FROM vorta_mat.v_almoxarifado WHERE codigo_almoxarifado = "
                           ":codigo_almoxarifado AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            {{QStringLiteral("codigo_almoxarifado"),
              Campo(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")).AsValue()},
             {QStringLiteral("CODIGO_EMPRESA"),
              Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()}})) {
      RecusaAviso(
          QStringLiteral("Almoxarifado Informado na Recepção não Pertence a esta Empresa!"));
    }
  }
  void CondicaoDescontoPorCliente() {
    if (Texto(QStringLiteral("CONDICAO_DESCONTO")) != QLatin1String("C")) return;
    if (Existe(QStringLiteral("SELECT CODIGO_CLIENTE FROM VORTA_VEN.CONDICAO_DESCONTO WHERE "
                              "CODIGO_EMPRESA = :CODIGO_EMPRESA GROUP BY CODIGO_CLIENTE HAVING "
                              "COUNT(CODIGO_CLIENTE) > 1"),
               {{QStringLiteral("CODIGO_EMPRESA"),
                 Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()}})) {
      RecusaErro(
          QStringLiteral("Não é possível definir a Condição de Desconto por Cliente pois no "
                         "cadastro de Desconto por Condição existem clientes cadastrados "
                         "mais de uma vez! Verifique!"));
    }
  }
  // A code naming no entity (or an entity without id) reads as an inactive entity.
  void EntidadesAtivas() {
    struct Entidade {
      const char* coluna;
      const char* tabela;
      const char* campo;
      const char* chave;
      const char* mensagem;
    };
    static const Entidade entidades[] = {
        {"SEQUENCIAL_TRANSPORTADORA", "VORTA_VEN.transportadora", "id_entidade",
         "Sequencial_Transportadora",
         "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
         "Verificar o Cadastro de Entidades! "},
        {"TRANSPORTADORA_TRANSFERENCIA", "VORTA_VEN.transportadora", "id_entidade",
         "Sequencial_Transportadora",
         "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se "
         "inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"FORNECEDOR_TITULO_FRETE", "VORTA_mat.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o "
         "Cadastro de Entidades! "},
        {"FORNECEDOR_IMPORT_FRETE", "VORTA_mat.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o "
         "Cadastro de Entidades! "},
        {"CODIGO_AGENTE_RECEBER_FRETE", "VORTA_FIN.REPRESENTANTE", "ID_ENTIDADE",
         "CODIGO_REPRESENTANTE",
         "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro "
         "de Entidades! "},
        {"CODIGO_EMITENTE", nullptr, nullptr, nullptr,
         "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o "
         "Cadastro de Entidades! "},
        {"FORNECEDOR_ICMS", "VORTA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o "
         "Cadastro de Entidades! "},
        {"FORNECEDOR_FRETE", "VORTA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro "
         "de Entidades! "},
    };
    for (const Entidade& e : entidades) {
      const QString coluna = QString::fromLatin1(e.coluna);
      if (Nulo(coluna) || Texto(coluna) == QLatin1String("0")) continue;
      const Value id = e.tabela ? ChaveNumerica(RetornaCampo(
                                      QString::fromLatin1(e.tabela), QString::fromLatin1(e.campo),
                                      QString::fromLatin1(e.chave), {}, Campo(coluna).AsValue()))
                                : EntidadeEmitente();
      if (EntidadeAtiva(id.AsFloat()) == 0) RecusaErro(QString::fromUtf8(e.mensagem));
    }
  }
  void EspecieCobrancaUltimaVenda() {
    if (Numero(QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA")) != 0) {
      if (Vazio(QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"))) {
        RecusaAviso(
            QStringLiteral("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda "
                           "Faturada está marcado, portando é necessário preencher o campo "
                           "Espécie Cobrança Padrão. "));
      }
    } else {
      Limpa(QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"));
    }
  }
  // The toll expense belongs to the "Pathfind" layout (3) only.
  void DespesaPedagioRoteirizacao() {
    const QString descricao = QStringLiteral("DESCRICAO_DESPESA_PEDAGIO");
    const QString id = QStringLiteral("ID_TIPO_DESPESA_PEDAGIO");
    const QString codigo = QStringLiteral("CODIGO_DESPESA_PEDAGIO");
    if (Numero(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")) != 3) {
      Limpa(descricao);
      Limpa(id);
      Limpa(codigo);
      return;
    }
    if (Nulo(codigo)) return;
    const LinhaConsulta l =
        Linha(kTipoDespesa, {{QStringLiteral("CODIGO_DESPESA"), Campo(codigo).AsValue()}});
    const auto recusa = [&](const QString& texto) {
      Limpa(descricao);
      Limpa(id);
      RecusaAviso(texto);
    };
    if (!l.existe) recusa(QStringLiteral("Tipo Despesa inválido ou não cadastrado."));
    if (l.Campo(QStringLiteral("TIPO_DESPESA")).AsString() != QLatin1String("C")) {
      recusa(kMensagemDespesaCredito);
    }
    Define(descricao, l.Campo(QStringLiteral("DESCRICAO")));
    Define(id, l.Campo(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")));
  }
  void CotaFaturamento() {
    if (Numero(QStringLiteral("COTA_FATURAMENTO_ATE")) != 1) return;
    const QString dias = Texto(QStringLiteral("COTA_QUANTIDADE_DIAS")).trimmed();
    if (!dias.isEmpty() && Numero(QStringLiteral("COTA_QUANTIDADE_DIAS")) > 0) return;
    Messages().Warning(
        QStringLiteral("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento "
                       "deverá ser maior que zero. Por favor verifique."));
    MostraAba(QStringLiteral("PageControl1"), 3);
    FocaLinhaGrade(QStringLiteral("DBVerticalGrid_Faturamento"),
                   QStringLiteral("DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"));
    erp::db::Abort();
  }
  void HoraSaidaFaturamentoManual() {
    if (Numero(QStringLiteral("HORA_SAIDA_FATURAMENTO")) != 1 ||
        Fn_CalculoFaturamentoMetodoM(Conexao())) {
      return;
    }
    Messages().Warning(
        QStringLiteral("Informar manualmente o horário de saída é permitido somente "
                       "quando o método de faturamente for \"M\""));
    MostraAba(QStringLiteral("PageControl1"), 3);
    FocaLinhaGrade(QStringLiteral("DBVerticalGrid_Faturamento"),
                   QStringLiteral("DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"));
    erp::db::Abort();
  }
  void PreCadastroCliente() {
    if (Numero(QStringLiteral("OBRIG_INF_ADIC_PRE_CADASTRO")) != 1) return;
    for (const char* coluna :
         {"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS",
          "ID_CLIENTE_FUNCIONARIOS", "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"}) {
      if (Nulo(QString::fromLatin1(coluna))) {
        RecusaErro(
            QStringLiteral("Se Informações Comerciais Obrigatórias no Pré Cadastro de "
                           "Cliente estiver marcado, todos os campos da aba integração pré "
                           "cadastro devem ser preenchidos!! "));
      }
    }
  }
  void TituloFundeinfra() {
    if (Numero(QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA")) != 1) return;
    for (const char* coluna : {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA",
                               "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA"}) {
      if (Nulo(QString::fromLatin1(coluna))) {
        RecusaAviso(
            QStringLiteral("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos "
                           "os campos para geração do Título a Pagar devem ser "
                           "preenchidos!! "));
      }
    }
  }
  // Changing the registration type needs the user's right to it; without it the save goes on
  // with the type the row had.
  void TipoCadastroPreCadastro() {
    const QString controle = QStringLiteral("DBEdittipocadastro");
    const QString tipo = Editor.Controle(controle) ? TextoControle(controle)
                                                   : Texto(QStringLiteral("CODIGO_TIPO_CADASTRO"));
    const QString chave = QStringLiteral("ID_TIPO_CADASTRO");
    if (tipo.trimmed().isEmpty()) {
      Limpa(chave);
      return;
    }
    const Value id = ChaveNumerica(RetornaCampo(QStringLiteral("VORTA_FIN.TIPO_CADASTRO"),
                                                QStringLiteral("ID_TIPO_CADASTRO"),
                                                QStringLiteral("Codigo"), {}, Value(tipo)));
    if (id.IsNull()) {
      Messages().Plain(QStringLiteral("Tipo Cadastro não encontrado!"));
      Foca(controle);
      erp::db::Abort();
    }
    if (id.AsFloat() == Numero(chave) && !Nulo(chave)) return;
    const LinhaConsulta direito =
        Linha(QStringLiteral("Select T.codigo From Vorta_Fin.tipo_cadastro_usuario U , "
                             "Vorta_Fin.Tipo_Cadastro T WHERE T.id_tipo_cadastro = "
                             "U.id_tipo_cadastro AND T.codigo = :Codigo AND U.usuario = :usuario"),
              {{QStringLiteral("Codigo"), Value(tipo)},
               {QStringLiteral("usuario"), Value(RetornaUsuario())}});
    if (!direito.existe || direito.valores[0].AsString() != tipo) {
      Messages().Warning(QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!"));
      return;
    }
    Define(chave, id);
  }
  void HorarioDigitacaoPedidos() {
    if (Numero(QStringLiteral("ATIVA_HORARIO_PEDIDOS")) != 1) return;
    if (Nulo(QStringLiteral("HORA_INICIAL"))) {
      RecusaErro(
          QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o "
                         "Horário Inicial não foi configurado, por favor verifique!"));
    }
    if (Nulo(QStringLiteral("HORA_FINAL"))) {
      RecusaErro(
          QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o "
                         "Horário Final não foi configurado, por favor verifique!"));
    }
    const QDateTime inicial = Campo(QStringLiteral("HORA_INICIAL")).AsDateTime();
    const QDateTime final_ = Campo(QStringLiteral("HORA_FINAL")).AsDateTime();
    if (inicial > final_) {
      RecusaErro(
          QStringLiteral("Atenção! Hora inicial não pode ser maior que a hora final, por "
                         "favor verifique."));
    }
    if (inicial == final_) {
      RecusaErro(
          QStringLiteral("Horário Inicial e Horário Final não podem ser iguais. Por favor "
                         "verifique!"));
    }
  }
  void NotificacaoLiberacaoPreco() {
    const QString id = QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO");
    if (Numero(QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO")) != 1) {
      Limpa(id);
      Limpa(QStringLiteral("DESC_AUTO_TEXTO_LIB_PRECO"));
      return;
    }
    if (Vazio(id)) {
      RecusaErro(
          QStringLiteral("Atenção! Não foi informado o auto texto da notificação de Agente de "
                         "Vendas na Liberação de Preço Pedido, por favor verifique!"));
    }
    if (!Existe(
            QStringLiteral("SELECT 1 FROM VORTA.AUTO_TEXTO AT WHERE AT.ID_PROCESSO_NOTIFICACAO = "
                           "7 AND AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
            {{QStringLiteral("ID_AUTO_TEXTO"), Campo(id).AsValue()}})) {
      RecusaAviso(
          QStringLiteral("Auto Texto Liberação Preço Pedido não localizado. Por favor "
                         "verifique."));
    }
  }
  void RetornoAutomaticoEstoque() {
    if (Numero(QStringLiteral("REALIZA_RECEPCAO_AUTO")) == 1 &&
        Nulo(QStringLiteral("CODIGO_DESTINO"))) {
      RecusaAviso(
          QStringLiteral("O parâmetro \"Realiza retorno automático do estoque\" na aba "
                         "Faturamento - Cancelamento Nota, está marcado. Informe o destino "
                         "recepção!"));
    }
  }
  // The workstation's date; today is accepted.
  void ControleDataFaturamento() {
    if (Numero(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO")) != 1) return;
    if (Vazio(QStringLiteral("DATA_INICIO_CONTROLE_FAT"))) {
      RecusaErro(
          QStringLiteral("Precisa ser informado data \"Validar Notas A Partir de\" no botão "
                         "Ativar Controle Data Faturamento, Verifique!"));
    }
    if (Campo(QStringLiteral("DATA_INICIO_CONTROLE_FAT")).AsDateTime().date() >
        QDate::currentDate()) {
      RecusaErro(
          QStringLiteral("A Data informada para o Controle de Data de Faturamento é "
                         "inválida, porque é maior que a data atual!"));
    }
  }
  void AutoTextoFechamentoFrete() {
    const QString id = QStringLiteral("ID_AUTO_TEXTO_LOGISTICA");
    if (VazioSemBrancos(id)) return;
    const LinhaConsulta l =
        Linha(QStringLiteral("SELECT T.NOME, T.ID_AUTO_TEXTO, T.ID_PROCESSO_NOTIFICACAO FROM "
                             "VORTA.AUTO_TEXTO T WHERE T.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
              {{QStringLiteral("ID_AUTO_TEXTO"), Campo(id).AsValue()}});
    QString texto;
    if (!l.existe) {
      texto = QStringLiteral(
          "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de "
          "Vendas não cadastrado.");
    } else if (l.Campo(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).AsFloat() != 5) {
      texto = QStringLiteral(
          "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de "
          "Vendas não é do Tipo Logística.");
    } else {
      return;
    }
    Messages().Warning(texto);
    MostraAba(QStringLiteral("TabSheet6"));
    MostraAba(QStringLiteral("tabFechamentoFreteVenda"));
    Foca(QStringLiteral("edtAutoTextoEmail"));
    erp::db::Abort();
  }
  [[noreturn]] void RecusaBloqueioDevolucao(bool erro, const QString& texto,
                                            const QString& foco) const {
    if (erro) {
      Messages().Error(texto);
    } else {
      Messages().Warning(texto);
    }
    MostraAba(QStringLiteral("TabSheet15"));
    MostraAba(QStringLiteral("tabRecProdutoDevEntradaFisica"));
    Foca(foco);
    erp::db::Abort();
  }
  QString ObservacaoBloqueioDevolucao() const {
    Query* q = ObservacaoBloqueio
                   ? ObservacaoBloqueio
                   : Editor.Consulta(QStringLiteral("Q_ObservacaoBloqueioDevolucao"));
    if (q && q->Active() && !q->IsEmpty()) {
      return q->FieldByName(QStringLiteral("OBSERVACAO")).AsString();
    }
    return {};
  }
  void BloqueioEtiquetasDevolucao() {
    if (Numero(QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO")) != 1) return;
    const QString setor = QStringLiteral("Edit_CodigoSetor");
    const QString motivo = QStringLiteral("Edt_CodigoMotivoBloqueio");
    const QString aba =
        QStringLiteral(" para a aba Recepção de Produtos- > Devolução Entrada Física.");
    if (VazioSemBrancos(QStringLiteral("ID_SETOR_INDUSTRIA"))) {
      RecusaBloqueioDevolucao(
          true, QStringLiteral("Atenção! Não foi informado o Setor Responsável") + aba, setor);
    }
    if (VazioSemBrancos(QStringLiteral("ID_MOTIVO_BLOQUEIO"))) {
      RecusaBloqueioDevolucao(
          true, QStringLiteral("Atenção! Não foi informado o Motivo Bloqueio") + aba, motivo);
    }
    if (ObservacaoBloqueioDevolucao().trimmed().isEmpty()) {
      RecusaBloqueioDevolucao(
          true,
          QStringLiteral("Atenção! Não foi informado a Observação do Bloqueio Automático de "
                         "Etiquetas Recepcionadas por Devolução") +
              aba,
          QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"));
    }
    const LinhaConsulta s = Linha(
        QStringLiteral("SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO,0)ATIVO "
                       "FROM VORTA_PCP.SETOR_INDUSTRIA T WHERE CODIGO_SETOR = :CODIGO_SETOR"),
        {{QStringLiteral("CODIGO_SETOR"), Campo(QStringLiteral("CODIGO_SETOR")).AsValue()}});
    if (!s.existe) {
      RecusaBloqueioDevolucao(
          false, QStringLiteral("Setor Responsável inválido ou não cadastrado."), setor);
    }
    if (s.Campo(QStringLiteral("ATIVO")).AsFloat() == 0) {
      RecusaBloqueioDevolucao(false,
                              QStringLiteral("Setor Responsável ") +
                                  s.Campo(QStringLiteral("DESCRICAO")).AsString() +
                                  QStringLiteral(" inativo no sistema."),
                              setor);
    }
    const LinhaConsulta m =
        Linha(QStringLiteral("SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO,0)ATIVO FROM "
                             "VORTA_PCP.MOTIVO_BLOQUEIO T WHERE CODIGO_MOTIVO_BLOQUEIO = "
                             ":CODIGO_MOTIVO_BLOQUEIO"),
              {{QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"),
                Campo(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO")).AsValue()}});
    if (!m.existe) {
      RecusaBloqueioDevolucao(false, QStringLiteral("Motivo Bloqueio inválido ou não cadastrado."),
                              motivo);
    }
    const QString descricao = m.Campo(QStringLiteral("DESCRICAO")).AsString();
    if (m.Campo(QStringLiteral("ATIVO")).AsFloat() == 0) {
      RecusaBloqueioDevolucao(
          false,
          QStringLiteral("Motivo Bloqueio ") + descricao + QStringLiteral(" inativo no sistema."),
          motivo);
    }
    if (m.Campo(QStringLiteral("TIPO")).AsString() != QLatin1String("B")) {
      RecusaBloqueioDevolucao(false,
                              QStringLiteral("Motivo Bloqueio ") + descricao +
                                  QStringLiteral(" não é do tipo de Bloqueio."),
                              motivo);
    }
  }
  void ContaCorrenteFlex() {
    const QString inicio = QStringLiteral("CONTA_CORRENTE_FLEX_INICIO");
    if (Numero(QStringLiteral("CONTA_CORRENTE_FLEX_UTILIZA")) != 1) {
      Limpa(inicio);
      return;
    }
    // A date at or before the zero date of day-count dates (30/12/1899 00:00) holds no date.
    static const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    const QDateTime data = Campo(inicio).AsDateTime();
    if (!data.isValid() || data <= zero) {
      RecusaAviso(
          QStringLiteral("Atenção! É necessário informar a Data Início da Conta Corrente "
                         "Flex. Por favor verifique"));
    }
  }
  void IntegracaoMultiCte() {
    const QString filial = QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE");
    const QString api = QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE");
    if (Numero(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")) != 1) {
      Limpa(filial);
      Limpa(api);
      Limpa(QStringLiteral("DESC_INTEGRACAO_API_MULTI_CTE"));
      return;
    }
    if (Numero(filial) <= 0) {
      RecusaAviso(
          QStringLiteral("Atenção! É necessário informar o Código Filial da Integração "
                         "Multi CTe. Por favor verifique"));
    }
    if (Numero(api) <= 0) {
      RecusaAviso(
          QStringLiteral("Atenção! É necessário informar a API da Integração Multi CTe. Por "
                         "favor verifique"));
    }
    if (!Existe(QStringLiteral("SELECT 1 FROM VORTA_MAT.INTEGRACAO_API IA WHERE "
                               "IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API"),
                {{QStringLiteral("ID_INTEGRACAO_API"), Campo(api).AsValue()}})) {
      RecusaAviso(QStringLiteral("API Integração Multi CTe não localizada. Por favor verifique."));
    }
  }
};

}  // namespace

void ValidaParametros(Query& mainTable, EditorAccess& editor, Query* observacaoBloqueio) {
  Validacao(mainTable, editor, observacaoBloqueio).Executa();
}

}  // namespace erp::parameters
