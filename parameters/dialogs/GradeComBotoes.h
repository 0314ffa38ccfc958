#pragma once
// What the editor's small list dialogs share: a list grid that takes the dialog's area with a
// column of picture buttons at its right, and a toolbar reduced to "Sair" for the dialogs whose
// every change is written as it is made.

#include <QString>
#include <initializer_list>
#include <vector>

class QToolButton;
class QWidget;
class TCF_DetailGridXE;

namespace erp::ui {
class DataGrid;
}

namespace erp::parameters::dialogs {

struct BotaoLateral {
  const char* nome;   // objectName
  const char* icone;  // freedesktop icon name
  const char* dica;   // the action, shown as the hint (UTF-8)
};

// Lays `grid` (read-only) into `area` with the buttons at its right, top to bottom, each a speed
// button showing its picture with the action as hint; returns the buttons in the order given.
std::vector<QToolButton*> GradeComBotoes(QWidget* area, erp::ui::DataGrid* grid,
                                         std::initializer_list<BotaoLateral> botoes);

// Hides Novo and Grava (buttons, menu entries and the toolbar's separators).
void SoSair(TCF_DetailGridXE& form);

}  // namespace erp::parameters::dialogs
