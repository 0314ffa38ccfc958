#include "parameters/dialogs/GradeComBotoes.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/C_DetailGridXE.h"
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

}  // namespace erp::parameters::dialogs
