/*
 * Lists the logged values of one parameter field for a company and hands the chosen one to a
 * callback. The constructor prepares the query, the grid and the reused save button once; Mostra
 * then binds the company, reads the log and shows the dialog. Retornar, reached from the button or
 * a double-click, passes the text to Retorna and closes. Retorna has to be set beforehand for the
 * choice to have an effect.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include <QAction>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/Modal.h"

namespace {

// The log keeps the key as text, so company 5 is found as 'CODIGO_EMPRESA: 5'; the company must be
// passed exactly as it was logged. VERSAO carries the whole text, VALOR_ANTERIOR the first 255
// characters of the same column.
const char kHistoricoSql[] =
    " SELECT /*PRG 8882*/ \n"
    "               USUARIO, \n"
    "               DATA_ALTERACAO,\n"
    "               SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR,\n"
    "               VALOR_ATUAL VERSAO\n"
    "   FROM VORTA.PARAMETRO_LOG\n"
    " WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n"
    "      AND NOME_CAMPO   = 'DADOS_ADICIONAIS_DANFE'\n"
    "      AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n"
    "  ORDER BY DATA_ALTERACAO DESC";

}  // namespace

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::
    TF_ParametrosVendaDetalheHistoricoDadosAdicionais(QWidget* parent)
    : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheHistoricoDadosAdicionais"));
  setWindowTitle(QStringLiteral("Detalhe Vendas  Histórico Dados Adicionais"));
  Q_historico.SetName(QStringLiteral("Q_historico"));
  Q_historico.SetSQL(QString::fromLatin1(kHistoricoSql));
  Q_historico.AfterOpen = [](erp::db::Query& q) {
    // All columns are hidden first and the three named ones shown again, so VALOR_ANTERIOR stays
    // out of the grid, as would a column added to the query later.
    for (const auto& f : q.Fields()) f->SetVisible(false);
    const std::pair<const char*, const char*> colunas[] = {{"USUARIO", "Usuário"},
                                                           {"DATA_ALTERACAO", "Data Alteração"},
                                                           {"VERSAO", "Versão Anterior"}};
    for (const auto& [campo, titulo] : colunas) {
      if (erp::db::Field* f = q.FindField(QString::fromLatin1(campo))) {
        f->SetVisible(true);
        f->SetDisplayLabel(QString::fromUtf8(titulo));
      }
    }
  };

  // Only going back to a version and leaving: no new row here.
  SetToolButtonVisible(B_Novo, false);
  if (Novo1) Novo1->setVisible(false);
  B_Grava->setText(QStringLiteral("&Retornar Observação para o Valor Selecionado"));
  B_Grava->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Removes the click connections this form already has on the button, so that a click runs
  // Retornar alone. It must come before the connect below, which it would otherwise cut as well.
  disconnect(B_Grava, SIGNAL(clicked(bool)), this, nullptr);
  connect(B_Grava, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { Retornar(); }));

  auto* layout = new QVBoxLayout(ClientArea());
  grdHistorico = new erp::ui::DataGrid(QStringLiteral("grdHistorico"), ClientArea());
  grdHistorico->SetDataSet(&Q_historico);
  grdHistorico->SetReadOnly(true);
  grdHistorico->setWordWrap(true);
  layout->addWidget(grdHistorico);
  connect(grdHistorico, &QAbstractItemView::doubleClicked, this,
          erp::ui::GuardedSlot([this] { Retornar(); }));
  SetActiveControl(grdHistorico);
  resize(820, 420);
}

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::
    ~TF_ParametrosVendaDetalheHistoricoDadosAdicionais() {
  // The query is a member and is destroyed before the base class deletes the child widgets, so the
  // grid has to let go of it first.
  grdHistorico->SetDataSet(nullptr);
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::Mostra(erp::db::Connection* conexao,
                                                               const QString& empresa) {
  Q_historico.Close();
  Q_historico.SetConnection(conexao);
  Q_historico.ParamByName(QStringLiteral("EMPRESA")) = erp::db::Value(empresa);
  Q_historico.Open();
  Q_historico.First();
  // Row heights depend on the wrapped text, so they are computed after the rows have been read.
  grdHistorico->resizeRowsToContents();
  erp::ui::ShowModal(*this);
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::Retornar() {
  QString versao;
  // The version comes from the query's current row. With no row versao stays empty, and Retorna is
  // still called.
  if (Q_historico.Active() && !Q_historico.IsEmpty()) {
    versao = Q_historico.FieldByName(QStringLiteral("VERSAO")).AsString();
  }
  if (Retorna) Retorna(versao);
  close();
}
