/*
 * Checks the freight settings of the row being saved and turns the codes typed by the user into
 * the keys stored with it. A lookup through Linha, Existe or RetornaCampo finds the record behind
 * a code; then the function either refuses or writes the key with Define. Where a setting no
 * longer applies, some functions clear its key with Limpa. The code after a refusal counts on
 * control not coming back, so a refusal must keep leaving the function.
 */
#include "parameters/record/checks/Frete.h"

#include "globals/Funcoes.h"
#include "parameters/record/checks/Comum.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters {

namespace {

// An account counts as valid for finance when it is active and flagged as a financial one. The key
// alone is not enough, which is why callers cannot replace this with a plain existence test.
const QString kContaFinanceira = QStringLiteral(
    "SELECT E.CODIGO_EMPENHO FROM VORTA_GER.EMPENHO E WHERE E.ATIVO = 1 AND "
    "E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");

const QString kCategoriaEntrada = QStringLiteral(
    "SELECT ATIVA FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
    ":SEQUENCIAL_CATEGORIA_ENTRADA");

bool ContaFinanceiraValida(const RegistroEmGravacao& r, const QString& coluna) {
  return Existe(r, kContaFinanceira,
                {{QStringLiteral("CODIGO_EMPENHO"), r.Campo(coluna).AsValue()}});
}

bool CategoriaEntradaAtiva(const RegistroEmGravacao& r, const QString& coluna) {
  const LinhaConsulta l =
      Linha(r, kCategoriaEntrada,
            {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), r.Campo(coluna).AsValue()}});
  // A category that is missing and one that is inactive both give false. Testing existe first
  // keeps ATIVA from being read when no row was found.
  return l.existe && l.Campo(QStringLiteral("ATIVA")).AsFloat() != 0;
}

}  // namespace

void CategoriaFreteSaida(const RegistroEmGravacao& r) {
  CategoriaPedido(r, QStringLiteral("CATEGORIA_FRETE_SAIDA"), QStringLiteral("DBEdit58"));
}

void CategoriaViagemDoCodigo(const RegistroEmGravacao& r) {
  // The key is rewritten from the typed code on each save, so the code is the source and any
  // earlier key is replaced by the lookup's result.
  r.Define(QStringLiteral("ID_CATEGORIA_VIAGEM"),
           ChaveNumerica(
               RetornaCampo(QStringLiteral("VORTA_FRO.CATEGORIA_VIAGEM"),
                            QStringLiteral("ID_CATEGORIA_VIAGEM"), QStringLiteral("CODIGO"), {},
                            ValorTexto(r.Texto(QStringLiteral("CODIGO_CATEGORIA_VIAGEM"))))));
}

// Only with the unified chart of accounts: the ICMS account and its cost object, the freight
// accounts and the entry categories of freight and of transfers. One step, kept with the tab that
// holds most of its settings.
void ContasECategoriasDeEntrada(const RegistroEmGravacao& r) {
  if (r.Editor.PlanoContasUnificado() != 1) return;
  // Q_ContaContabil is read after this call, which is given the account number of the row; keep
  // the two in this order.
  r.Editor.verifica_conta_contabil(r.Numero(QStringLiteral("EMPENHO_ICMS")));
  Query* contaIcms = r.Editor.Consulta(QStringLiteral("Q_ContaContabil"));
  // The order of these tests matters: the pointer, then the open state, then the presence of a
  // row, and just then the fields. The cost object is examined when possui_objeto_custo is 1 or
  // more; an account with 0 there skips ObjetoCustoPermitido.
  if (contaIcms && contaIcms->Active() && !contaIcms->IsEmpty() &&
      contaIcms->FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() >= 1 &&
      !ObjetoCustoPermitido(
          r, contaIcms->FieldByName(QStringLiteral("codigo_conta_contabil")).AsValue(),
          r.Campo(QStringLiteral("OBJETO_CUSTO_ICMS")).AsValue())) {
    r.RecusaErro(
        QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar "
                       "Tabela de Rateio! "));
  }
  // From here on a null account or category is optional and skipped, while a filled one must pass
  // its lookup. The first failure ends the chain, so the user sees one message at a time.
  if (!r.Nulo(QStringLiteral("EMPENHO_ICMS")) &&
      !ContaFinanceiraValida(r, QStringLiteral("EMPENHO_ICMS"))) {
    r.RecusaErro(
        QStringLiteral("Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! "
                       "É necessário configurá-la no cadastro de Plano de Contas! "));
  }
  if (!r.Nulo(QStringLiteral("CATEGORIA_FRETE_VENDA")) &&
      !CategoriaEntradaAtiva(r, QStringLiteral("CATEGORIA_FRETE_VENDA"))) {
    r.RecusaErro(QStringLiteral("Categoria de Entrada de venda não está ativa! "));
  }
  if (!r.Nulo(QStringLiteral("CATEGORIA_FRETE_TRANSFERENCIA")) &&
      !CategoriaEntradaAtiva(r, QStringLiteral("CATEGORIA_FRETE_TRANSFERENCIA"))) {
    r.RecusaErro(QStringLiteral("Categoria de Entrada de transferência não está ativa! "));
  }
  if (!r.Nulo(QStringLiteral("CATEGORIA_ENTRADA")) &&
      !CategoriaEntradaAtiva(r, QStringLiteral("CATEGORIA_ENTRADA"))) {
    r.RecusaErro(QStringLiteral("Categoria de Entrada não está ativa! "));
  }
  if (!r.Nulo(QStringLiteral("EMPENHO_FRETE")) &&
      !ContaFinanceiraValida(r, QStringLiteral("EMPENHO_FRETE"))) {
    r.RecusaErro(
        QStringLiteral("Conta Contábil Frete inválida ou não visível no Módulo Financeiro! "
                       "É necessário configurá-la no cadastro de Plano de Contas! "));
  }
  // Two receivable accounts share this text, so the message alone does not tell which of the two
  // columns failed.
  const QString receber = QStringLiteral(
      "Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo "
      "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
  if (!r.Nulo(QStringLiteral("EMPENHO_RECEBER_DE_FRETE")) &&
      !ContaFinanceiraValida(r, QStringLiteral("EMPENHO_RECEBER_DE_FRETE"))) {
    r.RecusaErro(receber);
  }
  if (!r.Nulo(QStringLiteral("EMPENHO_RECEBER_FE_FRETE")) &&
      !ContaFinanceiraValida(r, QStringLiteral("EMPENHO_RECEBER_FE_FRETE"))) {
    r.RecusaErro(receber);
  }
}

void EmitenteCte(const RegistroEmGravacao& r) {
  // Without a code there is no issuer, so the key is cleared too and the row does not keep the key
  // of a former one.
  if (r.Nulo(QStringLiteral("CODIGO_EMITENTE"))) {
    r.Limpa(QStringLiteral("EMITENTE_ID_ENTIDADE"));
    return;
  }
  const Value id = EntidadeEmitente(r);
  if (id.IsNull()) {
    // When the cursor is already in the issuer field the warning and the focus move are skipped,
    // but the save is still stopped by the Abort below.
    if (!r.TemFoco(QStringLiteral("edtEmitente"))) {
      Messages().Warning(QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!"));
      r.Foca(QStringLiteral("edtEmitente"));
    }
    erp::db::Abort();
  }
  r.Define(QStringLiteral("EMITENTE_ID_ENTIDADE"), id);
}

void DespesaDescarga(const RegistroEmGravacao& r) {
  const QString codigo = QStringLiteral("CODIGO_DESPESA_DESCARGA");
  if (r.Nulo(codigo)) return;
  const LinhaConsulta l =
      Linha(r, kTipoDespesa, {{QStringLiteral("CODIGO_DESPESA"), r.Campo(codigo).AsValue()}});
  // The description and the key are cleared before refusing, because nothing after RecusaAviso is
  // expected to run. This way the form does not keep showing data of an expense that was turned
  // down.
  const auto recusa = [&](const QString& texto) {
    r.Limpa(QStringLiteral("DESCRICAO_DESPESA_DESCARGA"));
    r.Limpa(QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"));
    r.RecusaAviso(texto, QStringLiteral("edtDespesaDescarga"));
  };
  if (!l.existe) recusa(QStringLiteral("Tipo Despesa inválido ou não cadastrado."));
  // Reached with a found row, since recusa does not come back. Expenses whose TIPO_DESPESA is
  // other than "C" are refused even though they exist.
  if (l.Campo(QStringLiteral("TIPO_DESPESA")).AsString() != QLatin1String("C")) {
    recusa(kMensagemDespesaCredito);
  }
  r.Define(QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR"),
           l.Campo(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")));
}

void DespesaTaxaEntrega(const RegistroEmGravacao& r) {
  // With the sector delivery fee off, the stored key is dropped and the code is not examined.
  if (r.Numero(QStringLiteral("TAXA_ENTREGA_SETOR")) != 1) {
    r.Limpa(QStringLiteral("DESPESA_TAXA_ENTREGA"));
    return;
  }
  const QString foco = QStringLiteral("edtDespesaTaxaEntrega");
  const QString codigo = QStringLiteral("CODIGO_DESPESA_TAXA_ENTREGA");
  // Unlike the unloading expense in DespesaDescarga, this one is mandatory once its switch is on,
  // so a null code is refused instead of skipped.
  if (r.Nulo(codigo)) {
    r.RecusaErro(QStringLiteral("ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor "
                                "verifique."),
                 foco);
  }
  const LinhaConsulta l =
      Linha(r, kTipoDespesa, {{QStringLiteral("CODIGO_DESPESA"), r.Campo(codigo).AsValue()}});
  const auto recusa = [&](const QString& texto) {
    r.Limpa(QStringLiteral("DESCRICAO_DESPESA_TAXA_ENTREGA"));
    r.Limpa(QStringLiteral("DESPESA_TAXA_ENTREGA"));
    r.RecusaAviso(texto, foco);
  };
  if (!l.existe) recusa(QStringLiteral("Tipo Despesa Taxa Entrega inválido ou não cadastrado."));
  if (l.Campo(QStringLiteral("TIPO_DESPESA")).AsString() != QLatin1String("C")) {
    recusa(kMensagemDespesaCredito);
  }
  // The row stores the sequential key of the expense type, not the code the user typed.
  r.Define(QStringLiteral("DESPESA_TAXA_ENTREGA"),
           l.Campo(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")));
}

void AutoTextoFechamentoFrete(const RegistroEmGravacao& r) {
  const QString id = QStringLiteral("ID_AUTO_TEXTO_LOGISTICA");
  if (r.VazioSemBrancos(id)) return;
  const LinhaConsulta l =
      Linha(r,
            QStringLiteral("SELECT T.NOME, T.ID_AUTO_TEXTO, T.ID_PROCESSO_NOTIFICACAO FROM "
                           "VORTA.AUTO_TEXTO T WHERE T.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
            {{QStringLiteral("ID_AUTO_TEXTO"), r.Campo(id).AsValue()}});
  // Both failures differ in text alone, so the branches just choose the message and the shared
  // steps below show it. The valid case, a template found with process 5, returns from the last
  // branch.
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
  // Both tabs are brought up before the focus is set, so that the field is on view when it
  // receives the cursor.
  r.MostraAba(QStringLiteral("TabSheet6"));
  r.MostraAba(QStringLiteral("tabFechamentoFreteVenda"));
  r.Foca(QStringLiteral("edtAutoTextoEmail"));
  erp::db::Abort();
}

}  // namespace erp::parameters
