/*
 * Resolves the title species and account codes of the ICMS settings into stored keys, and checks
 * that the advance ICMS-ST settings are complete. EspeciesEContaDosCodigos writes the keys through
 * Define, using two local lookups. IcmsStAntecipado then judges the typed codes rather than those
 * keys, and its cost object rules change with the value of PlanoContasUnificado.
 */
#include "parameters/record/checks/Icms.h"

#include "globals/Funcoes.h"
#include "parameters/record/checks/Comum.h"

using erp::db::Query;
using erp::db::Value;

namespace erp::parameters {

namespace {

const QString kMensagemIcmsStAntecipado = QStringLiteral(
    "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver "
    "preenchido, os demais também deverão conter valores! ");

Value EspecieTitulo(const RegistroEmGravacao& r, const QString& colunaCodigo) {
  // The species is searched by its code as text, and ChaveNumerica turns the result into the key
  // value to store.
  return ChaveNumerica(RetornaCampo(
      QStringLiteral("VORTA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
      QStringLiteral("CODIGO_ESPECIE"), {}, ValorTexto(r.Texto(colunaCodigo))));
}

// The account of this number that belongs to the row's company or its head office; any account
// of that number only when the company has none, so that existing rows keep working.
Value ContaContabilDoNumero(const RegistroEmGravacao& r, const QString& conta) {
  // An empty number yields an empty Value at once, without a search, so the caller stores no
  // account.
  if (conta.isEmpty()) return {};
  // The company's own accounts and those of its head office are searched together and sorted by
  // key, so neither group has priority: if keys 40 and 55 both carry the number, 40 is used.
  const LinhaConsulta daEmpresa = Linha(
      r,
      QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL FROM VORTA_FIS.CONTA_CONTABIL C WHERE "
                     "C.CONTA = :CONTA AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR "
                     "C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F "
                     "WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)) ORDER BY "
                     "C.CODIGO_CONTA_CONTABIL"),
      {{QStringLiteral("CONTA"), Value(conta)},
       {QStringLiteral("CODIGO_EMPRESA"), r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()}});
  if (daEmpresa.existe) return ChaveNumerica(daEmpresa.valores[0]);
  return ChaveNumerica(RetornaCampo(QStringLiteral("vorta_fis.conta_contabil"),
                                    QStringLiteral("CODIGO_CONTA_CONTABIL"),
                                    QStringLiteral("CONTA"), {}, Value(conta)));
}

}  // namespace

void EspeciesEContaDosCodigos(const RegistroEmGravacao& r) {
  r.Define(QStringLiteral("ESPECIE_TITULO_ICMS"),
           EspecieTitulo(r, QStringLiteral("CODIGO_ESPECIE")));
  r.Define(QStringLiteral("ESPECIE_TITULO_ICMSST_ANT"),
           EspecieTitulo(r, QStringLiteral("CODIGO_ESPECIE_ANT")));
  // CONTA holds the account number the user sees; the key found for it goes to a separate column.
  r.Define(QStringLiteral("CONTA_CONTABIL_ICMSST_ANT"),
           ContaContabilDoNumero(r, r.Texto(QStringLiteral("CONTA"))));
  r.Define(QStringLiteral("ESPECIE_TITULO_MEIA_NOTA"),
           EspecieTitulo(r, QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA")));
}

// The advance ICMS-ST guide needs all three settings or none.
void IcmsStAntecipado(const RegistroEmGravacao& r) {
  const QString empresa = QStringLiteral("EMPRESA_LOCAL_ICMSST_ANT");
  const QString conta = QStringLiteral("CONTA");
  const QString especie = QStringLiteral("CODIGO_ESPECIE_ANT");
  const QString objeto = QStringLiteral("OBJETO_CUSTO_ICMSST_ANT");
  const bool nenhum = r.Numero(empresa) <= 0 && r.Numero(conta) <= 0 && r.Vazio(especie);
  const bool todos = !r.Nulo(empresa) && !r.Nulo(conta) && !r.Vazio(especie);
  if (!nenhum && !todos) r.RecusaErro(kMensagemIcmsStAntecipado);
  const int plano = r.Editor.PlanoContasUnificado();
  // With the plan value 0, a filled account always requires a cost object. With 1 it depends on
  // the account's own flags, tested below.
  if (plano == 0 && !r.Nulo(conta) && r.Nulo(objeto)) r.RecusaErro(kMensagemIcmsStAntecipado);
  Query* contaAnt = r.Editor.Consulta(QStringLiteral("Q_ContaContabilAnt"));
  // The rules below read fields of the account query, so they are skipped when it is absent or
  // closed, and for plan values other than 1.
  if (!contaAnt || !contaAnt->Active() || plano != 1) return;
  if (contaAnt->FieldByName(QStringLiteral("possui_centro_custo")).AsFloat() == 1 &&
      !r.Nulo(conta) && r.Nulo(objeto)) {
    r.RecusaErro(
        QStringLiteral("É necessário informar o Objeto de Custo da aba ICMS, Parâmetros "
                       "para Pagamentos da Guia de ICMS-ST Antecipado! "));
  }
  // Having a cost object is not enough for an account with possui_objeto_custo of 1 or more: the
  // pair of account and object must also be accepted by ObjetoCustoPermitido.
  if (contaAnt->FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() >= 1 &&
      !r.Nulo(conta) &&
      !ObjetoCustoPermitido(
          r, contaAnt->FieldByName(QStringLiteral("codigo_conta_contabil")).AsValue(),
          r.Campo(objeto).AsValue())) {
    r.RecusaErro(
        QStringLiteral("Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia "
                       "de ICMS-ST Antecipado não permitido para esta Conta Contábil! "
                       "Verificar Tabela de Rateio! "));
  }
}

}  // namespace erp::parameters
