/*
 * Fills defaults, requires the inactivity settings and resolves customer-situation codes for the
 * credit and collection data of the row. Missing hours and a missing routine name are set in
 * memory, so later steps find a value there. The inactivity check refuses through RecusaErro,
 * while the code look-up stores null and lets the save go on.
 */
#include "parameters/record/checks/CreditoCobranca.h"

#include "globals/Funcoes.h"
#include "parameters/record/checks/Comum.h"

using erp::db::Value;

namespace erp::parameters {

void HoraMaiorAcumuloNula(const RegistroEmGravacao& r) {
  if (r.Nulo(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO"))) {
    r.Define(QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO"), 0);
  }
}

void HoraBloqueioInatividadeNula(const RegistroEmGravacao& r) {
  if (r.Nulo(QStringLiteral("HORA_BLOQUEIO_INATIVIDADE"))) {
    r.Define(QStringLiteral("HORA_BLOQUEIO_INATIVIDADE"), 0);
  }
}

void RotinaBloqueioInadimplenciaPadrao(const RegistroEmGravacao& r) {
  // A null flag reads as 0 and so counts as off. A routine name already present is kept, and with
  // the flag off an empty one stays empty.
  if (r.Numero(QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO")) == 1 &&
      r.Nulo(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"))) {
    r.Define(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"),
             QStringLiteral("VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
  }
}

void BloqueioInatividade(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE")) != 1) return;
  // The test is for null, so 0 is accepted. The two fields are tested in turn and the first
  // refusal throws: with both empty, the user sees just this message.
  if (r.Nulo(QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO"))) {
    r.RecusaErro(
        QStringLiteral("Por Favor preencha o campo \" Desbloqueado a mais de \" na aba "
                       "Bloqueio / Desbloqueio Cliente"));
  }
  if (r.Nulo(QStringLiteral("ULTIMA_COMPRA_REALIZADA"))) {
    r.RecusaErro(
        QStringLiteral("Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" "
                       "na aba Bloqueio / Desbloqueio Cliente"));
  }
}

void SituacoesClienteDosCodigos(const RegistroEmGravacao& r) {
  // Each pair holds the column of the typed code and the column of the key stored for it. A
  // further situation needs only another pair.
  static const std::pair<const char*, const char*> pares[] = {
      {"CODIGO_SITUACAO", "SITUACAO_CLIENTE_AUTO_BLOQUEIO"},
      {"CODIGO_SITUACAO_DESBLOQUEIO", "SITUACAO_CLIENTE_DESBLOQUEADO"},
      {"CODIGO_SITUACAO_INATIVO", "SITUACAO_CLIENTE_INATIVO"},
      {"COD_SIT_CLI_PRECAD", "SITUACAO_CLIENTE_PRECADASTRADO"},
  };
  for (const auto& [codigo, chave] : pares) {
    const QString colunaCodigo = QString::fromLatin1(codigo);
    // Starts as null so that an emptied code also clears its key. Example: with CODIGO_SITUACAO
    // null, no look-up is made and SITUACAO_CLIENTE_AUTO_BLOQUEIO is set to null, dropping the
    // earlier key.
    Value valor;
    if (!r.Nulo(colunaCodigo)) {
      valor = ChaveNumerica(RetornaCampo(QStringLiteral("vorta_fin.situacao_cliente"),
                                         QStringLiteral("sequencial_situacao_cliente"),
                                         QStringLiteral("codigo_situacao"), {},
                                         r.Campo(colunaCodigo).AsValue()));
    }
    r.Define(QString::fromLatin1(chave), valor);
  }
}

}  // namespace erp::parameters
