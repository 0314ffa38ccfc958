/*
 * Runs the ordered list of steps that a parameter row goes through before it is stored, and offers
 * a second way to run them that leaves the database unchanged. Both entry points wrap the row and
 * the editor in a RegistroEmGravacao and hand it to the functions in kPassos, which read and set
 * fields through it and refuse by throwing. ValidaParametros runs the full list against the real
 * editor. ValidaSemGravar skips the job steps, captures messages and focus moves, and rolls back
 * its own transaction. The small query helpers at the top serve the steps in the checks units.
 */
#include "parameters/record/U_ParametrosVendaValidacao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include "parameters/record/U_ParametrosVendaJobs.h"
#include "parameters/record/checks/Comum.h"
#include "parameters/record/checks/CreditoCobranca.h"
#include "parameters/record/checks/DevolucaoNotaSaida.h"
#include "parameters/record/checks/Expedicao.h"
#include "parameters/record/checks/Faturamento.h"
#include "parameters/record/checks/Frete.h"
#include "parameters/record/checks/Gerais.h"
#include "parameters/record/checks/Icms.h"
#include "parameters/record/checks/Integracao.h"
#include "parameters/record/checks/Pedido.h"
#include "parameters/record/checks/RecepcaoProdutos.h"
#include "parameters/record/checks/Registro.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageService.h"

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
  // Both sizes bound the loop because the column list is filled even when no row came back. Asking
  // for a column of a missing row therefore ends in the error below instead of reading past the
  // values, so test existe first when a missing row is normal.
  for (std::size_t i = 0; i < colunas.size() && i < valores.size(); ++i) {
    if (colunas[i].name.compare(nome, Qt::CaseInsensitive) == 0) return valores[i];
  }
  throw erp::db::Error(QStringLiteral("Campo %1 não encontrado.").arg(nome));
}

LinhaConsulta PrimeiraLinha(Connection& conexao, const QString& sql, const ParamList& params) {
  LinhaConsulta linha;
  auto cursor = conexao.OpenCursor(sql, params);
  // The columns are taken before the first fetch, so they are known even for an empty result.
  // Further rows are not fetched; a statement that can return several needs its own ORDER BY if it
  // matters which one comes first.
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

// Turns a missing connection into an error with a clear text, so callers can use the reference
// without a null test.
Connection& RegistroEmGravacao::Conexao() const {
  Connection* c = MainTable.GetConnection();
  if (!c) throw erp::db::Error(QStringLiteral("Os parâmetros não estão ligados a uma conexão."));
  return *c;
}

bool RegistroEmGravacao::Alterado(const QString& coluna) const {
  // A new row has no earlier stored value to compare with, so the answer is given before OldValue
  // is consulted.
  if (Novo()) return true;
  const erp::db::Field& f = Campo(coluna);
  return !(f.AsValue() == f.OldValue());
}

void RegistroEmGravacao::RecusaErro(const QString& texto, const QString& foco) const {
  // The message goes first and Abort last because Abort throws: anything placed after it would not
  // run, and the step that called this does not resume.
  Messages().Error(texto);
  if (!foco.isEmpty()) Foca(foco);
  erp::db::Abort();
}

void RegistroEmGravacao::RecusaAviso(const QString& texto, const QString& foco) const {
  Messages().Warning(texto);
  if (!foco.isEmpty()) Foca(foco);
  erp::db::Abort();
}

void RegistroEmGravacao::Foca(const QString& controle) const {
  // With Aponta set, the name is handed over without looking the control up or asking PodeFocar,
  // since a control of an editor that is off screen would fail that test and the name would be
  // lost.
  if (Aponta) {
    Aponta(controle);
    return;
  }
  QWidget* w = Editor.Controle(controle);
  if (PodeFocar(w)) w->setFocus(Qt::OtherFocusReason);
}

void RegistroEmGravacao::MostraAba(const QString& abaOuPagina, int indice) const {
  QWidget* w = Editor.Controle(abaOuPagina);
  if (!w) return;
  // The index decides how the name is read. With 0 or more, it names the page control itself and
  // the index picks the page; with the default -1, it names a sheet whose page control is searched
  // for among its parents.
  if (indice >= 0) {
    if (auto* paginas = qobject_cast<QTabWidget*>(w)) paginas->setCurrentIndex(indice);
    return;
  }
  // A tab sheet lives in the stacked widget of its page control.
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    // In Qt a page's parent is the internal stacked widget and that one's parent is the
    // QTabWidget, so the search normally ends on its second turn.
    if (auto* paginas = qobject_cast<QTabWidget*>(p)) {
      const int i = paginas->indexOf(w);
      if (i >= 0) paginas->setCurrentIndex(i);
      return;
    }
    // A parent that is neither kind means the widget is not itself a sheet, so the search stops
    // rather than switch a page control further out.
    if (!qobject_cast<QStackedWidget*>(p)) return;
  }
}

bool RegistroEmGravacao::TemFoco(const QString& controle) const {
  const QWidget* w = Editor.Controle(controle);
  return w && w->hasFocus();
}

QString RegistroEmGravacao::TextoControle(const QString& controle) const {
  // The casts accept a null pointer and give null back, so an unknown name falls through to the
  // empty text without a separate test.
  QWidget* w = Editor.Controle(controle);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  return {};
}

// The condition is in the WHERE clause, so the mere existence of a row is the answer and no value
// needs reading.
bool Fn_CalculoFaturamentoMetodoM(Connection& conexao) {
  return PrimeiraLinha(conexao, QStringLiteral("select calculo_faturamento from vorta.config_vorta "
                                               "t where calculo_faturamento = 'METODO_M'"))
      .existe;
}

bool ExisteInconsistenciaNumeroTabela(Connection& conexao, bool descentralizada,
                                      double codigoEmpresa) {
  // The decode compares the company with the given one when the flag is 1, and with itself
  // otherwise, which lets other companies in. The count is made after that filter. Example: number
  // 5 used once in company 1 and once in company 2 counts 1 when the flag is 1 for company 1, so
  // nothing is found; with flag 0 it counts 2, and both tables are listed.
  auto cursor = conexao.OpenCursor(
      QStringLiteral(
          "SELECT * FROM (SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) "
          "tabela, COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas FROM "
          "vorta_ven.tabela_preco tb WHERE tb.codigo_empresa = "
          "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)) WHERE qtd_tabelas > 1"),
      Parametros({{QStringLiteral("descentralizada"), Value(descentralizada ? 1 : 0)},
                  {QStringLiteral("codigo_empresa"), Value(codigoEmpresa)}}));
  // The statement selects *, so the position of the text column is looked up by its alias instead
  // of being assumed. Renaming the alias in the SQL means changing the name here too.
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
  // The heading is already in texto at this point, so the flag, not the text, tells whether a
  // duplicate was found.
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
// The sequence: every step of the save, top to bottom in the order it runs, each in the unit of
// the tab it checks (parameters/record/checks/<Tab>, the jobs in U_ParametrosVendaJobs).

namespace {

// An entry with a single value gets the effect Linha. A new step that touches jobs or rows other
// than the one being saved must be marked Jobs, or ValidaSemGravar would run it as well. Position
// matters: a step sees the fields as the earlier ones left them, so defaults and looked-up keys
// belong before the steps that test them.
constexpr PassoDaGravacao kPassos[] = {
    // Row rules and the stored keys of the typed codes.
    {LimiteDataRomaneio},
    {HoraMaiorAcumuloNula},
    {HoraBloqueioInatividadeNula},
    {RotinaBloqueioInadimplenciaPadrao},
    {SerieNfeEntradaProdutorRural},
    {SerieNfeSaidaProdutorRural},
    {BloqueioInatividade},
    {TipoBaixaCancelamentoNota},
    {InstrucaoCancelamentoNota},
    {ValidaLinhaProdPedidoWebNula},
    {MarcadoresConsumidorFinalDanfe},
    {ObrigaNumeroLoteRecepcao},
    {ObrigaDataValidadeRecepcao},
    {CategoriaFreteSaida},
    {CategoriaTransferencia},
    {RazaoSocialDaEmpresa},
    {SituacoesClienteDosCodigos},
    {VisualizarTipoAgente},
    {EspeciesEContaDosCodigos},
    {AbatimentoTituloDevolucao},
    {IcmsStAntecipado},
    {CategoriaViagemDoCodigo},
    {OperacaoCategoriaTransferencia},
    // Accounts, categories and master data.
    {ContasECategoriasDeEntrada},
    {NumerosTabelaPrecoDuplicados},
    {RemessaArmazenagem},
    {EstoqueImportacaoNota},
    {LimiteQuebraPesoNulo},
    {EspecieComissaoCancelamento},
    {EmitenteCte},
    {LayoutTesteiraRecepcao},
    {LayoutTendalRecepcao},
    {LayoutEtiquetaClienteExpedicao},
    {TipoMovEstornoEstoque},
    {CanhotoPendenteDias},
    {DespesaDescarga},
    {DespesaTaxaEntrega},
    {AlmoxarifadoPadraoRecepcao},
    {CondicaoDescontoPorCliente},
    {EntidadesAtivas},
    // Scheduled jobs and the Safe Trace integration.
    {ReservaJobs, EfeitoDoPasso::Jobs},
    {JobNotificacaoTitulos, EfeitoDoPasso::Jobs},
    {JobCancelamentoPedidos, EfeitoDoPasso::Jobs},
    {IntegracaoSafeTrace, EfeitoDoPasso::Jobs},
    {JobPontualidade, EfeitoDoPasso::Jobs},
    {JobInatividade, EfeitoDoPasso::Jobs},
    {JobInadimplencia, EfeitoDoPasso::Jobs},
    {JobMaiorAcumulo, EfeitoDoPasso::Jobs},
    {JobMaiorExposicao, EfeitoDoPasso::Jobs},
    // Integrations, billing and reception.
    {EspecieCobrancaUltimaVenda},
    {DespesaPedagioRoteirizacao},
    {CotaFaturamento},
    {HoraSaidaFaturamentoManual},
    {PreCadastroCliente},
    {TituloFundeinfra},
    {TipoCadastroPreCadastro},
    {HorarioDigitacaoPedidos},
    {NotificacaoLiberacaoPreco},
    {RetornoAutomaticoEstoque},
    {ControleDataFaturamento},
    {AutoTextoFechamentoFrete},
    {BloqueioEtiquetasDevolucao},
    {ContaCorrenteFlex},
    {IntegracaoMultiCte},
    // Last, every value that changed obeys its column's rule, whichever path wrote it.
    {ValoresNasRegras},
};

}  // namespace

std::span<const PassoDaGravacao> PassosDaGravacao() {
  // The array has static storage, so the span stays valid for as long as the program runs.
  return kPassos;
}

void ValidaParametros(Query& mainTable, EditorAccess& editor, Query* observacaoBloqueio) {
  // Aponta stays unset here, so a refusal moves the real focus. No transaction is opened and no
  // exception caught: both are left to the caller, and fields set before a refusal keep their new
  // values in the row.
  const RegistroEmGravacao r(mainTable, editor, observacaoBloqueio);
  for (const PassoDaGravacao& passo : kPassos) passo.executa(r);
}

namespace {

// The editor as the checks see it, but the move to a control is noted as well (the editor is not
// on screen, so nothing would take the focus).
class EditorApontado : public EditorAccess {
 public:
  // Keeps references to the editor and to the caller's string, so the wrapper must not outlive
  // either of them.
  EditorApontado(EditorAccess& editor, QString& controle) : editor_(editor), controle_(controle) {}
  QWidget* Controle(const QString& name) const override { return editor_.Controle(name); }
  void MostraControle(const QString& name) override {
    // Noted before forwarding, so the name is kept even if the real editor throws while moving
    // there.
    controle_ = name;
    editor_.MostraControle(name);
  }
  Query* Consulta(const QString& name) override { return editor_.Consulta(name); }
  int PlanoContasUnificado() const override { return editor_.PlanoContasUnificado(); }
  void verifica_conta_contabil(double codigoEmpenho) override {
    editor_.verifica_conta_contabil(codigoEmpenho);
  }
  QString RecusaDaColuna(const QString& coluna, const Value& valor, QString* alvo) override {
    return editor_.RecusaDaColuna(coluna, valor, alvo);
  }
  bool ExisteInconsistenciaNumeroTabela(bool descentralizada, double codigoEmpresa) override {
    return editor_.ExisteInconsistenciaNumeroTabela(descentralizada, codigoEmpresa);
  }

 private:
  EditorAccess& editor_;
  QString& controle_;
};

}  // namespace

RecusaSemGravar ValidaSemGravar(Query& mainTable, EditorAccess& editor, Query* observacaoBloqueio,
                                const std::function<void()>& antes) {
  RecusaSemGravar out;
  // The control can arrive by two roads: MostraControle on this wrapper, used for grid rows, and
  // Aponta, used by Foca. Both write out.controle, so the later one wins.
  EditorApontado apontado(editor, out.controle);
  RegistroEmGravacao r(mainTable, apontado, observacaoBloqueio);
  r.Aponta = [&out](const QString& controle) { out.controle = controle; };
  Connection& conexao = r.Conexao();
  // The rollback below would also undo the work of a transaction that was already open. This is
  // thrown to the caller rather than reported as a refusal, because it says nothing about the row.
  if (conexao.InTransaction()) {
    throw erp::db::StateError(
        QStringLiteral("A verificação dos parâmetros não pode correr dentro de outra transação."));
  }
  // Every message a check shows is kept here instead of a box per row.
  erp::ui::ScriptedMessages mensagens;
  erp::db::ScopedTransaction transacao(conexao);
  try {
    // Runs inside the try and the transaction, so an abort or a database error raised by it counts
    // as a refusal just like one from a step.
    if (antes) antes();
    for (const PassoDaGravacao& passo : kPassos) {
      if (passo.efeito != EfeitoDoPasso::Jobs) passo.executa(r);
    }
  } catch (const erp::db::SilentAbort&) {
    // The abort brings no text of its own; the message is picked up from the captured ones after
    // the rollback.
    out.recusada = true;
  } catch (const erp::db::Error& e) {
    out.recusada = true;
    out.mensagem = e.Message();
  }
  // Reached for accepted and refused rows alike. It covers what was sent to the database; fields
  // that steps set on mainTable are not reset here.
  transacao.Rollback();
  // A database error keeps its own text, and an accepted row gets none even if a step showed a
  // warning. Example: with warning A shown first and refusal B after it, back() gives B.
  if (out.recusada && out.mensagem.isEmpty() && !mensagens.Shown().empty()) {
    out.mensagem = mensagens.Shown().back().text;
  }
  return out;
}

}  // namespace erp::parameters
