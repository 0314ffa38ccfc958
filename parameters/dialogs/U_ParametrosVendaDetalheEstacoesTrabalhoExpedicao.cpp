/*
 * Shows and edits the workstations permitted for one kind of product in one company. FormShow
 * turns v_caixaria into the query's parameters and opens it; each opening runs Configura, which
 * sets up the grid's columns. Additions and removals go first into the query's cached updates and
 * are then written by GravaJa, with Reabre as the way to read the list again. The query, the grid
 * and both click handlers share the company in empresa_, and the handlers take the kind from
 * v_caixaria, so it must not change while the dialog is open.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"

#include <QHeaderView>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "parameters/dialogs/GradeComBotoes.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"

using erp::db::Query;
using erp::db::Value;

namespace {

// The permissions of the company for one kind, with their workstation. The kind filter takes four
// parameters: a filter that is off (0) lets every row through.
const char kParametrosEstacaoSql[] =
    "SELECT PEXPED.ID_PARAMETRO_ESTACAO_EXPEDICAO, PEXPED.ID_PARAMETRO_BALANCA,\n"
    "       PEXPED.CODIGO_EMPRESA, PEXPED.PERMITE_CARNE_COM_OSSO, PEXPED.PERMITE_CAIXARIA,\n"
    "       PB.ESTACAO, PB.NOME_ALIAS\n"
    "  FROM VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO PEXPED, VORTA_PCP.PARAMETRO_BALANCA PB\n"
    " WHERE PB.ID_PARAMETRO_BALANCA = PEXPED.ID_PARAMETRO_BALANCA\n"
    "   AND PEXPED.CODIGO_EMPRESA = :codigo_empresa\n"
    "   and ((:filtra_carne_osso = 0) or ((:filtra_carne_osso = 1) and "
    "(pexped.permite_carne_com_osso = :permite_carne_com_osso)))\n"
    "   and ((:filtra_caixaria = 0) or ((:filtra_caixaria = 1) and "
    "(pexped.permite_caixaria = :permite_caixaria)))\n"
    " ORDER BY PB.ESTACAO";

// The company's workstations without a permission of the kind yet (one text per kind: the flag
// column is the program's own).
#define ERP_ESTACOES_SEM(flag)                                                      \
  "SELECT p.estacao \"Nome Computador\", p.nome_alias \"Estação de Trabalho\",\n" \
  "       p.id_parametro_balanca \"Id\"\n"                                          \
  "  FROM VORTA_PCP.PARAMETRO_BALANCA p\n"                                          \
  " WHERE p.codigo_empresa = :CODIGO_EMPRESA\n"                                     \
  "   AND NOT EXISTS (SELECT 1 FROM vorta_ven.parametros_estacao_expedicao pe\n"    \
  "                    WHERE pe.id_parametro_balanca = p.id_parametro_balanca\n"    \
  "                      AND pe." flag                                              \
  " = 1)\n"                                                                         \
  " ORDER BY p.nome_alias"
// The flag's name is joined into the text at compile time, because a column name cannot be bound
// as a parameter; the company still is.
const char kEstacoesSemCaixariaSql[] = ERP_ESTACOES_SEM("permite_caixaria");
const char kEstacoesSemCarneOssoSql[] = ERP_ESTACOES_SEM("permite_carne_com_osso");
#undef ERP_ESTACOES_SEM

// Used both to fill the key of a new row and to tell MostraColunas which column is the key.
const QString kChave = QStringLiteral("ID_PARAMETRO_ESTACAO_EXPEDICAO");
const QString kCaixaria = QStringLiteral("PERMITE_CAIXARIA");
const QString kCarneOsso = QStringLiteral("PERMITE_CARNE_COM_OSSO");

}  // namespace

TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::
    TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(erp::db::Connection* connection,
                                                       const Value& empresa, QWidget* parent)
    : TCF_DetailGridXE(parent), empresa_(empresa) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheEstacoesTrabalhoExpedicao"));
  setWindowTitle(QStringLiteral("Estações de Trabalho - Expedição"));

  // Only "&Sair": every change is written as it is made.
  erp::parameters::dialogs::SoSair(*this);

  Q_ParametrosEstacao.SetName(QStringLiteral("Q_ParametrosEstacao"));
  Q_ParametrosEstacao.SetConnection(connection);
  Q_ParametrosEstacao.SetSQL(QString::fromUtf8(kParametrosEstacaoSql));
  // Post and Delete change only the cached rows; nothing reaches the table until GravaJa runs.
  Q_ParametrosEstacao.SetCachedUpdates(true);
  // The query joins two tables, so the one to write is named here; the workstation's own table is
  // only read.
  Q_ParametrosEstacao.SetUpdateTableName(QStringLiteral("VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO"));
  // Tied to the opening rather than to FormShow, so the columns are set up again after every
  // Reabre too.
  Q_ParametrosEstacao.AfterOpen = [this](Query&) { Configura(); };
  // Runs inside Append, so company and key are in place before btnAdicionarProdutoClick fills in
  // the workstation and the flags.
  Q_ParametrosEstacao.OnNewRecord = [this](Query& q) {
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa_);
    q.FieldByName(kChave).SetValue(
        Value(ProximaSequencia(QStringLiteral("VORTA_VEN.SQ_parametro_estacao_expedicao"))));
  };

  grdEstacoes = new erp::ui::DataGrid(QStringLiteral("grdEstacoes"), ClientArea());
  grdEstacoes->SetDataSet(&Q_ParametrosEstacao);
  grdEstacoes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  const auto botoes = erp::parameters::dialogs::GradeComBotoes(
      ClientArea(), grdEstacoes,
      {{"btnAdicionarProduto", "list-add", "Inclui Matéria-Prima"},
       {"btnExcluirProduto", "list-remove", "Exclui Matéria-Prima"}});
  // The buttons come back in the order they were listed above: index 0 adds, index 1 removes.
  btnAdicionarProduto = botoes[0];
  btnExcluirProduto = botoes[1];
  connect(btnAdicionarProduto, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnAdicionarProdutoClick(); }));
  connect(btnExcluirProduto, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnExcluirProdutoClick(); }));

  SetActiveControl(grdEstacoes);
  AttachHandlers(hShow);
  resize(560, 320);
}

TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::
    ~TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao() {
  // The query is a member and is destroyed before the base class deletes its child widgets, the
  // grid among them. Without this the grid would still point to a query that no longer exists.
  grdEstacoes->SetDataSet(nullptr);
}

// The kind is read here, not in the constructor, since the caller sets v_caixaria after creating
// the dialog. The title and the list follow from the same test.
void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::FormShow() {
  TCF_DetailGridXE::FormShow();
  const bool caixaria = v_caixaria == 1;
  setWindowTitle(caixaria ? QStringLiteral("Estações de Trabalho Permitidas - Caixaria")
                          : QStringLiteral("Estações de Trabalho Permitidas - Carne com Osso"));
  Query& q = Q_ParametrosEstacao;
  q.Close();
  q.ParamByName(QStringLiteral("codigo_empresa")) = empresa_;
  // Exactly one filter is on. With v_caixaria = 1 the boxed-goods filter is 1 and asks for
  // PERMITE_CAIXARIA = 1, while the bone-in filter is 0 and lets every row through; a row made for
  // bone-in meat has PERMITE_CAIXARIA = 0 and so stays out. With any other value the roles are
  // swapped.
  q.ParamByName(QStringLiteral("filtra_caixaria")) = Value(caixaria ? 1 : 0);
  q.ParamByName(QStringLiteral("permite_caixaria")) = Value(caixaria ? 1 : 0);
  q.ParamByName(QStringLiteral("filtra_carne_osso")) = Value(caixaria ? 0 : 1);
  q.ParamByName(QStringLiteral("permite_carne_com_osso")) = Value(caixaria ? 0 : 1);
  q.Open();
  // A user whom the ERP denies a change cannot make it here either.
  btnAdicionarProduto->setEnabled(!NO_Update && !NO_Insert);
  // Both buttons need the update right besides their own, the same pairs that the click handlers
  // require.
  btnExcluirProduto->setEnabled(!NO_Update && !NO_Delete);
}

// "Nome Computador" and "Estação de Trabalho"; only the permission's own columns are written.
void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::Configura() {
  erp::parameters::dialogs::MostraColunas(
      Q_ParametrosEstacao, kChave,
      {{"ESTACAO", "Nome Computador"}, {"NOME_ALIAS", "Estação de Trabalho"}});
}

// The parameters bound in FormShow are not set again, so the list comes back for the same company
// and kind. FormShow must have run first.
void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::Reabre() {
  Q_ParametrosEstacao.Close();
  Q_ParametrosEstacao.Open();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::GravaJa() {
  erp::parameters::dialogs::GravaJa(Q_ParametrosEstacao, [this] { Reabre(); });
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnAdicionarProdutoClick() {
  // Checked here as well as through the button's state, because the method is public and can be
  // called without the button.
  RequireUpdateRight();
  RequireInsertRight();
  Query& q = Q_ParametrosEstacao;
  if (!q.Active()) return;
  const bool caixaria = v_caixaria == 1;
  erp::db::ParamList params;
  params.Set(QStringLiteral("CODIGO_EMPRESA"), empresa_);
  // The kind picks the search text: for boxed goods it leaves out workstations that already have a
  // row with PERMITE_CAIXARIA = 1, but still offers those permitted only for bone-in meat.
  const QString sql =
      QString::fromUtf8(caixaria ? kEstacoesSemCaixariaSql : kEstacoesSemCarneOssoSql);
  Value escolha;
  // The application's shared search form is used when there is one; otherwise a local one is made
  // on this query's connection and lives only for this search.
  if (F_PesquisaGlobalXE != nullptr) {
    escolha = F_PesquisaGlobalXE->Open(sql, 3, 2, 1, pgWordSearch, {}, params);
  } else {
    TF_PesquisaGlobalXE pesquisa(q.GetConnection());
    escolha = pesquisa.Open(sql, 3, 2, 1, pgWordSearch, {}, params);
  }
  // The choice comes before Append, so leaving the search without one has no row to undo.
  if (escolha.IsNull()) return;
  q.Append();
  try {
    q.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA")).SetValue(escolha);
    // Both flags start at 0 and then only the current kind's becomes 1, so neither is left null.
    // For boxed goods the row ends with PERMITE_CAIXARIA = 1 and PERMITE_CARNE_COM_OSSO = 0, which
    // is what the list's filter looks for.
    q.FieldByName(kCaixaria).SetValue(Value(0));
    q.FieldByName(kCarneOsso).SetValue(Value(0));
    q.FieldByName(caixaria ? kCaixaria : kCarneOsso).SetValue(Value(1));
    q.Post();
  } catch (...) {
    // A failure while the row is being filled or posted would leave it half made in the grid. It
    // is dropped if still in editing, and the error goes on to the caller.
    if (q.IsEditing()) q.Cancel();
    throw;
  }
  GravaJa();
  // The new row holds no ESTACAO or NOME_ALIAS, which come from the joined table; reading again
  // brings them and puts the row in its place in the order by ESTACAO.
  Reabre();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnExcluirProdutoClick() {
  Query& q = Q_ParametrosEstacao;
  // Without an open list or a current row there is nothing to remove, and the rights are not even
  // asked for.
  if (!q.Active() || q.IsEmpty()) return;
  RequireUpdateRight();
  RequireDeleteRight();
  q.Delete();
  // No Reabre after a success, unlike the addition: the removed row has already left the list and
  // the others have not changed.
  GravaJa();
}
