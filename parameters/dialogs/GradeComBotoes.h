#pragma once
// What the editor's small list dialogs share: a list grid that takes the dialog's area with a
// column of picture buttons at its right, a toolbar reduced to "Sair", the list's columns shown and
// written, and the writing of each change as it is made.

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QToolButton;
class QWidget;
class TCF_DetailGridXE;

namespace erp::db {
class Query;
}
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

// The list's fields: `chave` locates a row; the `mostradas` (column, caption) are the only ones
// shown, under their captions, and never written (they come from joins); the others are written.
void MostraColunas(erp::db::Query& lista, const QString& chave,
                   std::initializer_list<std::pair<const char*, const char*>> mostradas);

// Writes the list's pending change now, in a transaction of its own (inside one already open,
// whose owner commits). A refusal of the database leaves the list as the database has it
// (`reabre`) and is passed on.
void GravaJa(erp::db::Query& lista, const std::function<void()>& reabre);

}  // namespace erp::parameters::dialogs
