#pragma once

// The makers of the editor's controls, one per control kind: each turns one data row of the
// layout (ControlInfo) into its widgets and binding. The builder keeps them in a registry by kind
// and calls the one of each row's kind; a maker knows nothing of other kinds.

#include <QString>
#include <functional>

#include "parameters/editor/EditorLayout.h"

class QWidget;

namespace erp::db {
class DataSource;
}
namespace erp::ui {
class FieldBinding;
}

namespace erp::parameters {

class EditorBuilder;

// What a maker is given: the row, the widget its widgets go into, the data source the row is bound
// to (null when unbound) and the builder (lists, the main source, the widget index).
struct MakerInput {
  const ControlInfo& info;
  QWidget* owner;
  erp::db::DataSource* source;
  EditorBuilder& builder;
};

// What a maker made.
struct MadeControl {
  QWidget* control = nullptr;  // what the container's layout receives
  QWidget* named = nullptr;    // the widget carrying the row's name (the code edit of a row)
  erp::ui::FieldBinding* binding = nullptr;
};

using ControlMaker = std::function<MadeControl(const MakerInput&)>;

// The folder pick of the editor's folder buttons: the system's folder dialog (with its button for
// a new folder), shown through the modal helper, starting from the folder `atual` names (or the
// nearest folder above it that exists; the user's home folder when none does). Returns the
// confirmed folder, empty when the dialog was cancelled.
QString EscolhePasta(QWidget* parent, const QString& titulo, const QString& atual);
// The file pick of Exportar (`salvar`: a name to write, asked again before replacing a file) and
// Importar (an existing file): the program's own file dialog, through the modal helper, as the
// folder pick. Returns the confirmed file, empty when cancelled.
QString EscolheArquivo(QWidget* parent, const QString& titulo, const QString& sugerido,
                       const QString& filtro, bool salvar);

// The maker registered by default for a kind.
ControlMaker DefaultMaker(ControlKind kind);

// Controls that take the whole width of their container.
bool IsWide(ControlKind kind);
// Controls that show their caption themselves (no caption label beside them).
bool OwnCaption(ControlKind kind);

}  // namespace erp::parameters
