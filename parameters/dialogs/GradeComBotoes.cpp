/*
 * Builds and drives the parts shared by small list dialogs. One function lays out a grid with its
 * column of buttons, another strips a form's toolbar, and two handle the list's query:
 * MostraColunas decides which fields are shown and which are written, and GravaJa sends the
 * pending change to the database. The flags set by the former govern what the latter writes, so
 * they must be set before a change is stored.
 */
#include "parameters/dialogs/GradeComBotoes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/C_DetailGridXE.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Icons.h"

namespace erp::parameters::dialogs {

std::vector<QToolButton*> GradeComBotoes(QWidget* area, erp::ui::DataGrid* grid,
                                         std::initializer_list<BotaoLateral> botoes) {
  auto* layout = new QHBoxLayout(area);
  layout->setContentsMargins(4, 4, 4, 4);
  grid->SetReadOnly(true);
  layout->addWidget(grid, 1);
  auto* coluna = new QVBoxLayout;
  std::vector<QToolButton*> feitos;
  for (const BotaoLateral& b : botoes) {
    auto* botao = new QToolButton(area);
    botao->setObjectName(QString::fromLatin1(b.nome));
    botao->setIcon(erp::ui::ActionIcon(QString::fromLatin1(b.icone)));
    botao->setToolTip(QString::fromUtf8(b.dica));
    botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
    erp::ui::MakeSpeedButton(botao);
    coluna->addWidget(botao);
    feitos.push_back(botao);
  }
  // The stretch takes the spare height, which keeps the buttons together at the top.
  coluna->addStretch(1);
  layout->addLayout(coluna);
  return feitos;
}

void SoSair(TCF_DetailGridXE& form) {
  form.SetToolButtonVisible(form.B_Novo, false);
  form.SetToolButtonVisible(form.B_Grava, false);
  for (QAction* a : {form.Novo1, form.Grava1}) {
    if (a) a->setVisible(false);
  }
  for (QAction* a : form.ToolBar1->actions()) {
    if (a->isSeparator()) a->setVisible(false);
  }
}

void MostraColunas(erp::db::Query& lista, const QString& chave,
                   std::initializer_list<std::pair<const char*, const char*>> mostradas) {
  for (const auto& f : lista.Fields()) {
    const QString nome = f->FieldName();
    f->SetVisible(false);
    // The key matches in any letter case, while shown columns must match exactly. The key skips
    // the loop below, so it stays hidden even if it is also listed there.
    if (nome.compare(chave, Qt::CaseInsensitive) == 0) {
      f->SetFlags(erp::db::pfInUpdate | erp::db::pfInWhere | erp::db::pfInKey);
      continue;
    }
    f->SetFlags(erp::db::pfInUpdate);
    for (const auto& [coluna, titulo] : mostradas) {
      if (nome == QLatin1String(coluna)) {
        f->SetFlags(0);
        f->SetVisible(true);
        f->SetDisplayLabel(QString::fromUtf8(titulo));
      }
    }
  }
}

void GravaJa(erp::db::Query& lista, const std::function<void()>& reabre) {
  erp::db::ScopedTransaction t(*lista.GetConnection());
  try {
    // A count above zero means rows were refused; throwing sends that case down the same rollback
    // path as an exception.
    if (lista.ApplyUpdates() > 0) throw lista.UpdateError();
    t.Commit();
  } catch (...) {
    t.Rollback();
    lista.CancelUpdates();
    reabre();
    throw;
  }
  // Inside an outer transaction the cached changes stay pending, because the outer owner may still
  // roll back.
  if (t.Owns()) lista.CommitUpdates();
}

}  // namespace erp::parameters::dialogs
