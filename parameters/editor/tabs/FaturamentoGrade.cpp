/*
 * Connects rows of the billing property grid to handlers that keep dependent rows and columns of
 * the edited record consistent. LigaGrade registers the handlers; a changed switch then reads its
 * column from the record, writes or clears the dependent column and locks or unlocks its row. The
 * Habilita methods set such locks without a change by the user. The look-up rows share two
 * routines, one for the search button and one for typed text, and a BuscaGrade constant supplies
 * their SQL, columns and warning. The typed-text checks also share one flag,
 * ValidaBuscaGridFaturamento.
 */
#include <QDate>
#include <QDateTime>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/tabs/Faturamento.h"
#include "parameters/editor/tabs/FaturamentoComum.h"
#include "parameters/record/U_ParametrosVendaValidacao.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/PropertyGrid.h"

// The "Faturamento" tab's property grid: its enabling rules, the switches the user turns, its
// three look-up rows (the search and the typed text) and its two look-up lists.

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters::tabs {

namespace {

using faturamento::Pesquisa;

// Row keys are the grid's name followed by the row's name. kGrade has to stay first: these
// constants are initialised in the order they are defined, and a key placed above it would be
// built from a string not yet constructed.
const QString kGrade = QStringLiteral("DBVerticalGrid_Faturamento");
const QString kCanhoto = kGrade + QStringLiteral("DBEditorIMPRIME_CANHOTO_PENDENTE_FAT");
const QString kCanhotoDias = kGrade + QStringLiteral("CANHOTO_PENDENTE_DIAS");
// The key ends in FATURAMENT while the column read by the handlers is
// ATIVAR_CONTROLE_DT_FATURAMENTO; keys and column names are separate strings and are not
// interchangeable.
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
  // Counts from 1 in the order of the SELECT list: 1 in kTermoCompromisso is ID_MODELO_DOCUMENTO,
  // 2 in kEspecieCobranca is ID_ESPECIE_COBRANCA. Reordering the columns of pesquisa means
  // changing this number too.
  int resultado;
  int operador;
  const char* chaveDescricao;  // the display text of a picked code (bound :CODIGO)
  // Must select the code first and the display text second, because ValidaDaGrade reads the result
  // by position.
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

// Here the user types the code itself, so the typed column and the code column are the same, and
// the description is a separate column filled from the match. Typing "dup" finds a stored "DUP",
// and the record takes the stored spelling.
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

// The search list puts the description first, hence result column 2. The typed text is the
// description, while the code goes to ESPECIE_COBRANCA_MEIA_NOTA.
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

}  // namespace

void Faturamento::LigaGrade() {
  auto* g = DBVerticalGrid_Faturamento;
  if (!g) return;
  // The callbacks hold a plain pointer to this tab, so the tab has to live as long as the grid can
  // call them.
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

// ---------------------------------------------------------------------------------------------
// The property grid

void Faturamento::HabilitaContaEspecieCota() {
  // Sets the lock alone and leaves the value untouched; resetting the value is left to
  // UtilizaFaturamentoCotaAlterado.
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

// Unlike the two methods above, the state comes from the caller and switching off also empties the
// days, so a call with false can change the record.
void Faturamento::HabilitaCotaFaturamentoDias(bool status) {
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCotaDias, !status);
  if (!status) ClearWhileEditing("COTA_QUANTIDADE_DIAS");
}

// Empties the days when status is false, whereas ImprimeCanhotoPendenteAlterado empties them when
// the switch goes on, so one cannot stand in for the other.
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
    // The default is written only over an empty date, so a date already entered survives. It is
    // ten days before today at midnight: on 15 March the row gets 5 March 00:00.
    if (data && data->IsNull() && Editing()) {
      data->SetValue(Value(QDateTime(QDate::currentDate().addDays(-10), QTime(0, 0))));
    }
  } else {
    // While the record is being edited, switching the control off and on again therefore gives a
    // new default instead of the earlier date.
    ClearWhileEditing("DATA_INICIO_CONTROLE_FAT");
  }
  HabilitaDataInicioControleFaturamento();
}

void Faturamento::UtilizaFaturamentoCotaAlterado() {
  // With the quota off, the dependent option goes back to "0" before its row is locked, so no old
  // choice stays behind a row the user cannot change. Outside editing just the lock is refreshed.
  if (Number("UTILIZA_FATURAMENTO_COTA") == 0 && Editing()) {
    Define("NAO_UTILIZA_CONTA_ESPECPADRAO", Value(QStringLiteral("0")));
  }
  HabilitaContaEspecieCota();
}

void Faturamento::CotaFaturamentoAteAlterado() {
  const bool ligado = Number("COTA_FATURAMENTO_ATE") != 0;
  // The lock follows the switch in both directions, but the days are cleared only on switching
  // off; a number already there is kept when it goes on.
  if (DBVerticalGrid_Faturamento) DBVerticalGrid_Faturamento->SetRowLocked(kCotaDias, !ligado);
  if (!ligado) ClearWhileEditing("COTA_QUANTIDADE_DIAS");
}

void Faturamento::HoraSaidaFaturamentoAlterado() {
  // Only the value 1 needs the check, so a repeated call after the reset to 0 below would end
  // here.
  if (Number("HORA_SAIDA_FATURAMENTO") != 1) return;
  erp::db::Connection* conexao = editor.MainTable->GetConnection();
  // Without a connection the method cannot be confirmed, and the choice is refused just as when
  // the method is not M.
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
  // A null result leaves both columns as they were.
  if (codigo.IsNull()) return;
  // The dialog hands back one value, so the display text is read by a second query. It is opened
  // before either column is written, so an exception here leaves the old code and text together.
  Query descricao(conexao);
  descricao.SetSQL(QString::fromUtf8(b.chaveDescricao));
  descricao.ParamByName(QStringLiteral("CODIGO")) = codigo;
  descricao.Open();
  editor.MainTable->FieldByName(QString::fromLatin1(b.colunaCodigo)).SetValue(codigo);
  // A code that the description query does not find stores a null text, not the text of the
  // previous code.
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
  // "N" marks a text still to be checked. The flag is passed by reference so that the "S" set on
  // refusal stays in the tab after this routine ends.
  if (valida != QLatin1String("N") || !editor.MainTable || !editor.MainTable->IsEditing()) return;
  erp::db::Field& codigo = editor.MainTable->FieldByName(QString::fromLatin1(b.colunaCodigo));
  erp::db::Field& descricao = editor.MainTable->FieldByName(QString::fromLatin1(b.colunaDescricao));
  // Taken as a copy before anything is cleared, since for kEspecieTitulo the typed column is the
  // code column itself.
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
  // The flag and the emptied code must be in place before Abort, and the reads below rely on Abort
  // not coming back, as an empty result has no row to give.
  if (q.IsEmpty()) {
    Messages().Warning(QString::fromUtf8(b.aviso));
    valida = QStringLiteral("S");
    codigo.Clear();
    erp::db::Abort();
  }
  // Values come from the first row; if several descriptions differ only in case, the further
  // matches are not looked at.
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

// Drops a refusal recorded by whichever look-up row came last, since the three share this flag.
void Faturamento::ReiniciaValidacaoDaGrade() {
  ValidaBuscaGridFaturamento = QStringLiteral("N");
}

void Faturamento::PageShown() {
  // Closing first makes Open run the query again, so rows changed since the last display are
  // picked up. A name for which the editor returns no query is skipped.
  for (const char* nome : {"Qr_TipoCarga", "Qr_ProdutoPredominante"}) {
    if (Query* q = editor.Consulta(QString::fromLatin1(nome))) {
      q->Close();
      q->Open();
    }
  }
  if (DBVerticalGrid_Faturamento) {
    // Comes after the queries are reopened, so that lists drawn from them are filled with current
    // rows.
    DBVerticalGrid_Faturamento->Model().ReloadLists();
    DBVerticalGrid_Faturamento->Expand(kCategoriaFaturamento);
    DBVerticalGrid_Faturamento->Expand(kCategoriaProduto);
  }
}

// Counterpart of PageShown, which opens the same two queries again; the names have to match in
// both.
void Faturamento::FechaListasDaGrade() {
  for (const char* nome : {"Qr_TipoCarga", "Qr_ProdutoPredominante"}) {
    if (Query* q = editor.Consulta(QString::fromLatin1(nome))) q->Close();
  }
}

}  // namespace erp::parameters::tabs
