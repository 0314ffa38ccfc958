/*
 * Completes and checks the row as a whole before it is stored. Two steps derive columns from other
 * data, the company's name and a flag telling whether agent permissions exist, and overwrite what
 * the row held. The other two look for reasons to refuse: entities that are no longer active, then
 * changed values that break their column's rule. Both stop at the first problem, so the user sees
 * one message per attempt.
 */
#include "parameters/record/checks/Registro.h"

#include "globals/Funcoes.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "parameters/record/RegraDaColuna.h"
#include "parameters/record/checks/Comum.h"
#include "platform/db/Errors.h"
#include "platform/ui/MessageService.h"

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters {

// Refreshes the name the browse list shows, from the row's own company: the company list is
// placed on it first (after an Alter nothing else has moved the list).
void RazaoSocialDaEmpresa(const RegistroEmGravacao& r) {
  Query* empresas = r.Editor.Consulta(QStringLiteral("Q_Empresa"));
  // Without an open, filled company list, or when the company is not in it, the row keeps the name
  // it already has.
  if (!empresas || !empresas->Active() || empresas->IsEmpty()) return;
  if (!empresas->Locate(QStringLiteral("CODIGO_EMPRESA"),
                        {r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue()})) {
    return;
  }
  r.Define(QStringLiteral("RAZAO_SOCIAL"), empresas->FieldByName(QStringLiteral("nome")).AsValue());
}

// Sets the flag from the existence of permission rows, so a value entered by hand does not
// survive. Two rows give 1, none gives 0. The company code serves as id_parametro.
void VisualizarTipoAgente(const RegistroEmGravacao& r) {
  const Value empresa = r.Campo(QStringLiteral("CODIGO_EMPRESA")).AsValue();
  bool temLinhas = false;
  if (Query* q = r.Editor.Consulta(QStringLiteral("Q_Permissao_Agente"))) {
    // Closed and opened again so that the new parameter takes effect; otherwise the rows of the
    // previously selected company could be counted. The editor's query stays open on this company
    // afterwards.
    q->Close();
    q->ParamByName(QStringLiteral("id_parametro")) = empresa;
    q->Open();
    temLinhas = !q->IsEmpty();
  } else {
    // Without the editor's query the same question is put straight to the table.
    temLinhas = Existe(r,
                       QStringLiteral("SELECT 1 FROM vorta_ven.permissao_tipo_agente WHERE "
                                      "id_parametro = :id_parametro"),
                       {{QStringLiteral("id_parametro"), empresa}});
  }
  r.Define(QStringLiteral("VISUALIZAR_TIPO_AGENTE"), temLinhas ? 1 : 0);
}

// A code naming no entity (or an entity without id) reads as an inactive entity.
void EntidadesAtivas(const RegistroEmGravacao& r) {
  // One column to check: chave is matched with the column's value in tabela, and campo is the
  // entity id read from that row. A null tabela means the id comes from EntidadeEmitente instead.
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
    // Null and 0 both mean that no entity was chosen. There is no test for a change, so an
    // untouched code is refused too once its entity becomes inactive.
    if (r.Nulo(coluna) || r.Texto(coluna) == QLatin1String("0")) continue;
    // For FORNECEDOR_FRETE 45, this reads ID_ENTIDADE from the VORTA_MAT.FORNECEDOR row whose
    // CODIGO_FORNECEDOR is 45, and that id is then tested for being active.
    const Value id = e.tabela ? ChaveNumerica(RetornaCampo(
                                    QString::fromLatin1(e.tabela), QString::fromLatin1(e.campo),
                                    QString::fromLatin1(e.chave), {}, r.Campo(coluna).AsValue()))
                              : EntidadeEmitente(r);
    // The messages hold accented letters and need fromUtf8; the table and column names are plain
    // ASCII, so fromLatin1 is enough for them.
    if (EntidadeAtiva(id.AsFloat()) == 0) r.RecusaErro(QString::fromUtf8(e.mensagem));
  }
}

// The last check of every changed column, so that no path into the row (a grid, an import, a
// copy, a dialog, code) stores what typing into its control would refuse.
void ValoresNasRegras(const RegistroEmGravacao& r) {
  for (const ColumnInfo& c : AllColumns()) {
    if (!ColunaDoUsuario(c)) continue;
    const QString coluna = c.name.toString();
    erp::db::Field* f = r.MainTable.FindField(coluna);
    // Only changed, filled columns are judged, so an old value that breaks a rule does not block
    // saving something else. Clearing a column is not judged here either.
    if (!f || f->IsNull() || !r.Alterado(coluna)) continue;
    QString alvo;
    // The refusal text is empty when the value is accepted. alvo receives the control to show and
    // may stay empty, in which case only the message appears.
    const QString recusa = r.Editor.RecusaDaColuna(coluna, f->AsValue(), &alvo);
    if (recusa.isEmpty()) continue;
    Messages().Warning(recusa);
    if (!alvo.isEmpty()) r.Editor.MostraControle(alvo);
    erp::db::Abort();
  }
}

}  // namespace erp::parameters
