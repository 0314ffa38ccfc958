/*
 * Switches the stock-output controls of invoice import, marks the groups that take part in it, and
 * edits the DANFE's additional-data text. The controls follow a column of the parameter row, while
 * the group marks live in a separate child list that is opened on demand and posted row by row.
 * Variables picked in the global search go into the memo at its cursor, and the memo's binding is
 * then updated. The history dialog opens for the current row's company.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListaFilha.h"
#include "parameters/editor/tabs/Faturamento.h"
#include "parameters/editor/tabs/FaturamentoComum.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"

// The "Faturamento" tab's invoice import (stock output and the groups it marks) and the DANFE's
// additional-data text (its variables and its history).

using erp::db::Query;
using erp::db::Value;

namespace erp::parameters::tabs {

namespace {

using faturamento::Pesquisa;

const char kVariaveisSql[] =
    "SELECT CAMPO \"Campo\", SIGNIFICADO \"Significado\"\n"
    "  FROM TABLE(VORTA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL)";
// Picking this name inserts the two markers below in its place.
const QString kTrechoConsumidor = QStringLiteral("<trecho_observacoes_consumidor_final>");
const QString kInicioTrecho = QStringLiteral("<inicio_trecho_consumidor_final>");
const QString kFinalTrecho = QStringLiteral("<final_trecho_consumidor_final>");

}  // namespace

// ---------------------------------------------------------------------------------------------
// Invoice import, DANFE text

void Faturamento::HabilitaSaidaEstoqueImportacao() {
  const bool gera = Number("GERA_ESTOQUE_IMPORTACAO_NOTA") == 1;
  for (QLineEdit* e : {DBEdit93, DBEdit94}) {
    if (!e) continue;
    e->setEnabled(gera);
    erp::ui::SetEditColour(e, gera ? erp::ui::EditColour::Window : erp::ui::EditColour::Menu);
  }
  // The casts give the braced list a single element type, which the loop needs to deduce it.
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
  // An edit still open on the current group is posted before the loop moves off it.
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
    // Groups already in the wanted state are not written: with flags 1, 0, 1, Todas posts only the
    // second, while Inverte posts all three as 0, 1, 0.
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
  // Nothing picked leaves the text as it was.
  if (escolha.IsNull()) return;
  const QString variavel = escolha.AsString();
  if (variavel == kTrechoConsumidor) {
    // The user types the passage between the two markers.
    mmDados->insertPlainText(kInicioTrecho + QLatin1Char(' ') + kFinalTrecho);
    // In an empty memo the opening marker takes 32 characters and the space one, so the cursor
    // lands at 33, just before the closing marker.
    const int at = mmDados->toPlainText().indexOf(kFinalTrecho);
    QTextCursor cursor = mmDados->textCursor();
    cursor.setPosition(at);
    mmDados->setTextCursor(cursor);
  } else {
    mmDados->insertPlainText(variavel);
  }
  // Runs after both branches, so the bound field gets the markers as well as plain variables.
  if (auto* b = erp::ui::FieldBinding::Of(mmDados)) b->UpdateData();
}

void Faturamento::b_modificaDanfeClick() {
  if (!editor.MainTable) return;
  historico_->Mostra(editor.MainTable->GetConnection(),
                     editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString());
}

}  // namespace erp::parameters::tabs
