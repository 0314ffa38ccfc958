/*
 * Checks the settings for routing export, client pre-registration and the Multi CTe integration,
 * and keeps their stored keys in step with the typed codes. When a feature is switched off, the
 * toll and Multi CTe functions clear the columns that depend on it; when it is on, they validate
 * them against the database. Most failures stop the save, but a missing right to change the
 * registration type just warns and leaves the stored key as it was.
 */
#include "parameters/record/checks/Integracao.h"

#include "globals/Funcoes.h"
#include "parameters/record/checks/Comum.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"

using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters {

// The toll expense belongs to the "Pathfind" layout (3) only.
void DespesaPedagioRoteirizacao(const RegistroEmGravacao& r) {
  const QString descricao = QStringLiteral("DESCRICAO_DESPESA_PEDAGIO");
  const QString id = QStringLiteral("ID_TIPO_DESPESA_PEDAGIO");
  const QString codigo = QStringLiteral("CODIGO_DESPESA_PEDAGIO");
  // With another layout the description, key and code are cleared together, so no part of a former
  // toll expense stays in the row.
  if (r.Numero(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")) != 3) {
    r.Limpa(descricao);
    r.Limpa(id);
    r.Limpa(codigo);
    return;
  }
  if (r.Nulo(codigo)) return;
  const LinhaConsulta l =
      Linha(r, kTipoDespesa, {{QStringLiteral("CODIGO_DESPESA"), r.Campo(codigo).AsValue()}});
  // The typed code is kept so the user can correct it, while the description and key, which were
  // derived from it, are cleared. The clearing comes first because RecusaAviso is expected not to
  // return, and the lines after each recusa rely on that.
  const auto recusa = [&](const QString& texto) {
    r.Limpa(descricao);
    r.Limpa(id);
    r.RecusaAviso(texto);
  };
  if (!l.existe) recusa(QStringLiteral("Tipo Despesa inválido ou não cadastrado."));
  if (l.Campo(QStringLiteral("TIPO_DESPESA")).AsString() != QLatin1String("C")) {
    recusa(kMensagemDespesaCredito);
  }
  // Description and key come from the same looked-up row, so they cannot disagree with each other.
  r.Define(descricao, l.Campo(QStringLiteral("DESCRICAO")));
  r.Define(id, l.Campo(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")));
}

void PreCadastroCliente(const RegistroEmGravacao& r) {
  if (r.Numero(QStringLiteral("OBRIG_INF_ADIC_PRE_CADASTRO")) != 1) return;
  // With the switch on, a single null column among these is enough to refuse; the message names
  // the group, not the column.
  for (const char* coluna :
       {"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS",
        "ID_CLIENTE_FUNCIONARIOS", "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"}) {
    if (r.Nulo(QString::fromLatin1(coluna))) {
      r.RecusaErro(
          QStringLiteral("Se Informações Comerciais Obrigatórias no Pré Cadastro de "
                         "Cliente estiver marcado, todos os campos da aba integração pré "
                         "cadastro devem ser preenchidos!! "));
    }
  }
}

// Changing the registration type needs the user's right to it; without it the save goes on
// with the type the row had.
void TipoCadastroPreCadastro(const RegistroEmGravacao& r) {
  const QString controle = QStringLiteral("DBEdittipocadastro");
  // The text in the control takes precedence over the column, which serves as the fallback when
  // the form has no such control.
  const QString tipo = r.Editor.Controle(controle)
                           ? r.TextoControle(controle)
                           : r.Texto(QStringLiteral("CODIGO_TIPO_CADASTRO"));
  const QString chave = QStringLiteral("ID_TIPO_CADASTRO");
  if (tipo.trimmed().isEmpty()) {
    r.Limpa(chave);
    return;
  }
  const Value id = ChaveNumerica(RetornaCampo(QStringLiteral("VORTA_FIN.TIPO_CADASTRO"),
                                              QStringLiteral("ID_TIPO_CADASTRO"),
                                              QStringLiteral("Codigo"), {}, Value(tipo)));
  if (id.IsNull()) {
    Messages().Plain(QStringLiteral("Tipo Cadastro não encontrado!"));
    r.Foca(controle);
    erp::db::Abort();
  }
  // An unchanged type returns before the rights query, so a user without the right can still save
  // other settings. The null test keeps an unset key from being taken as unchanged.
  if (id.AsFloat() == r.Numero(chave) && !r.Nulo(chave)) return;
  const LinhaConsulta direito =
      Linha(r,
            QStringLiteral("Select T.codigo From Vorta_Fin.tipo_cadastro_usuario U , "
                           "Vorta_Fin.Tipo_Cadastro T WHERE T.id_tipo_cadastro = "
                           "U.id_tipo_cadastro AND T.codigo = :Codigo AND U.usuario = :usuario"),
            {{QStringLiteral("Codigo"), Value(tipo)},
             {QStringLiteral("usuario"), Value(RetornaUsuario())}});
  // The right is a row linking this user to the type, and its code must equal the typed text
  // exactly. There is no Abort here, unlike for an unknown type: returning before Define is what
  // keeps the former key.
  if (!direito.existe || direito.valores[0].AsString() != tipo) {
    Messages().Warning(QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!"));
    return;
  }
  r.Define(chave, id);
}

void IntegracaoMultiCte(const RegistroEmGravacao& r) {
  const QString filial = QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE");
  const QString api = QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE");
  // Switching the integration off also removes the branch code, the API key and its description.
  if (r.Numero(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")) != 1) {
    r.Limpa(filial);
    r.Limpa(api);
    r.Limpa(QStringLiteral("DESC_INTEGRACAO_API_MULTI_CTE"));
    return;
  }
  // These tests refuse zero and negative values as well as unset ones. They come before the query,
  // so the database is asked about an API key just when it is positive.
  if (r.Numero(filial) <= 0) {
    r.RecusaAviso(
        QStringLiteral("Atenção! É necessário informar o Código Filial da Integração "
                       "Multi CTe. Por favor verifique"));
  }
  if (r.Numero(api) <= 0) {
    r.RecusaAviso(
        QStringLiteral("Atenção! É necessário informar a API da Integração Multi CTe. Por "
                       "favor verifique"));
  }
  // The constant 1 is selected because the presence of a row is all that matters; this catches a
  // key whose API record does not exist.
  if (!Existe(r,
              QStringLiteral("SELECT 1 FROM VORTA_MAT.INTEGRACAO_API IA WHERE "
                             "IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API"),
              {{QStringLiteral("ID_INTEGRACAO_API"), r.Campo(api).AsValue()}})) {
    r.RecusaAviso(QStringLiteral("API Integração Multi CTe não localizada. Por favor verifique."));
  }
}

}  // namespace erp::parameters
