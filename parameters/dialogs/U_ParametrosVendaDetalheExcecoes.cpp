/*
 * Shows and edits one company's list of exempt products. Unlike the workstation dialog, FormShow
 * does not open the query: the caller opens it, and until then both click handlers return without
 * doing anything. An addition appends a row, asks for the product and posts it; a removal deletes
 * the current row; both then go through GravaJa to the database. Reabre binds the company again
 * and reloads the list, and every opening runs Configura for the columns.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoes.h"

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

// The join supplies the product's code and description for display; an exception itself holds only
// the product's sequential number, the company and its own key.
const char kParametrosProdutoExpedicaoSql[] =
    "SELECT PR.CODIGO_PRODUTO \n"
    "      , PR.DESCRICAO\n"
    "      , P.CODIGO_EMPRESA\n"
    "      , P.SEQUENCIAL_PRODUTO\n"
    "      , P.ID_PARAMETRO_EXPEDICAO_TENDAL\n"
    "  FROM VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL  P ,\n"
    "             VORTA_VEN.PRODUTO PR \n"
    "WHERE P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO \n"
    "      AND P.CODIGO_EMPRESA   = :CODIGO_EMPRESA";

// Bone-in products ('CCO') that are not yet an exception of the company.
const char kProdutosSql[] =
    "SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\"\n"
    "  FROM VORTA_VEN.PRODUTO PR\n"
    " WHERE PR.TIPO_CLASSIFICACAO = 'CCO'\n"
    "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL P\n"
    "                    WHERE P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "                      AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

const QString kChave = QStringLiteral("ID_PARAMETRO_EXPEDICAO_TENDAL");
// Serves as field name for new rows and as parameter name for both queries, so it has to match the
// :CODIGO_EMPRESA in their texts.
const QString kEmpresa = QStringLiteral("CODIGO_EMPRESA");

}  // namespace

TF_ParametrosVendaDetalheExcecoes::TF_ParametrosVendaDetalheExcecoes(
    erp::db::Connection* connection, const Value& empresa, QWidget* parent)
    : TCF_DetailGridXE(parent), empresa_(empresa) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheExcecoes"));
  setWindowTitle(QStringLiteral("Confirmação de Peso na Expedição de Tendal - Exceções"));

  // Only "&Sair": every change is written as it is made.
  erp::parameters::dialogs::SoSair(*this);

  Query& q = Q_ParametrosProdutoExpedicao;
  q.SetName(QStringLiteral("Q_ParametrosProdutoExpedicao"));
  q.SetConnection(connection);
  q.SetSQL(QString::fromUtf8(kParametrosProdutoExpedicaoSql));
  // Posted and deleted rows wait in the cache until GravaJa writes them to the table named below,
  // the only one of the two joined tables that is changed.
  q.SetCachedUpdates(true);
  q.SetUpdateTableName(QStringLiteral("VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL"));
  q.AfterOpen = [this](Query&) { Configura(); };
  // Runs during Append, so a new row has its company and key before the product is chosen.
  q.OnNewRecord = [this](Query& novo) {
    novo.FieldByName(kEmpresa).SetValue(empresa_);
    novo.FieldByName(kChave).SetValue(
        Value(ProximaSequencia(QStringLiteral("VORTA_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL"))));
  };

  grdProdutos = new erp::ui::DataGrid(QStringLiteral("grdProdutos"), ClientArea());
  grdProdutos->SetDataSet(&q);
  grdProdutos->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  const auto botoes = erp::parameters::dialogs::GradeComBotoes(
      ClientArea(), grdProdutos,
      {{"btnAdicionarProduto", "list-add", "Inclui Matéria-Prima"},
       {"btnExcluirProduto", "list-remove", "Exclui Matéria-Prima"}});
  btnAdicionarProduto = botoes[0];
  btnExcluirProduto = botoes[1];
  connect(btnAdicionarProduto, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnAdicionarProdutoClick(); }));
  connect(btnExcluirProduto, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnExcluirProdutoClick(); }));

  SetActiveControl(grdProdutos);
  AttachHandlers(hShow);
  resize(560, 320);
}

TF_ParametrosVendaDetalheExcecoes::~TF_ParametrosVendaDetalheExcecoes() {
  // The grid outlives the query, which is a member and goes before the base class deletes its
  // child widgets; it must let go of the query first.
  grdProdutos->SetDataSet(nullptr);
}

void TF_ParametrosVendaDetalheExcecoes::FormShow() {
  TCF_DetailGridXE::FormShow();
  // A user whom the ERP denies a change cannot make it here either.
  btnAdicionarProduto->setEnabled(!NO_Update && !NO_Insert);
  // The removal needs the update right too, as btnExcluirProdutoClick requires.
  btnExcluirProduto->setEnabled(!NO_Update && !NO_Delete);
}

// "Produto" and "Descrição"; only the exception's own columns are written.
void TF_ParametrosVendaDetalheExcecoes::Configura() {
  erp::parameters::dialogs::MostraColunas(
      Q_ParametrosProdutoExpedicao, kChave,
      {{"CODIGO_PRODUTO", "Produto"}, {"DESCRICAO", "Descrição"}});
}

void TF_ParametrosVendaDetalheExcecoes::Reabre() {
  Query& q = Q_ParametrosProdutoExpedicao;
  q.Close();
  // Bound on every reload, so the list is that of the company given to the constructor, whatever
  // the parameter held before.
  q.ParamByName(kEmpresa) = empresa_;
  q.Open();
}

void TF_ParametrosVendaDetalheExcecoes::GravaJa() {
  erp::parameters::dialogs::GravaJa(Q_ParametrosProdutoExpedicao, [this] { Reabre(); });
}

void TF_ParametrosVendaDetalheExcecoes::btnAdicionarProdutoClick() {
  Query& q = Q_ParametrosProdutoExpedicao;
  if (!q.Active()) return;
  RequireUpdateRight();
  RequireInsertRight();
  // The row exists before the product is picked, so each way out from here has to post it or
  // cancel it.
  q.Append();
  try {
    erp::db::ParamList params;
    params.Set(kEmpresa, empresa_);
    const QString sql = QString::fromUtf8(kProdutosSql);
    Value codigo;
    if (F_PesquisaGlobalXE != nullptr) {
      // The search gives back the product's code, not its sequential number; the company parameter
      // keeps out products already exempt there.
      codigo = F_PesquisaGlobalXE->Open(sql, 1, 2, 1, pgWordSearch, {}, params);
    } else {
      TF_PesquisaGlobalXE pesquisa(q.GetConnection());
      codigo = pesquisa.Open(sql, 1, 2, 1, pgWordSearch, {}, params);
    }
    if (codigo.IsNull()) {
      // Nothing was picked: the appended row is withdrawn and nothing is written.
      q.Cancel();
      return;
    }
    // The table refers to products by SEQUENCIAL_PRODUTO, so the code picked is translated through
    // the product table before the post.
    q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .SetValue(RetornaCampo(QStringLiteral("VORTA_VEN.PRODUTO"),
                               QStringLiteral("SEQUENCIAL_PRODUTO"),
                               QStringLiteral("CODIGO_PRODUTO"), {}, codigo));
    q.Post();
  } catch (...) {
    // Also covers an error in the search or in the lookup, since both run while the new row is
    // open. The error is passed on after the row is dropped.
    if (q.IsEditing()) q.Cancel();
    throw;
  }
  GravaJa();
  // CODIGO_PRODUTO and DESCRICAO belong to the joined product table and were not filled in on the
  // new row; the reload brings them.
  Reabre();
}

void TF_ParametrosVendaDetalheExcecoes::btnExcluirProdutoClick() {
  Query& q = Q_ParametrosProdutoExpedicao;
  if (!q.Active() || q.IsEmpty()) return;
  RequireUpdateRight();
  RequireDeleteRight();
  q.Delete();
  // Delete changed only the cached list; this call writes the removal. After a success the list is
  // already right, so it is not reloaded.
  GravaJa();
}
