#pragma once

// The sub-dialogs that child lists open, by the name a list's declaration gives them
// (ListaFilhaDecl::dialogo: the dialog's class name). A list opens its dialog from its declaration
// through this table, so that adding a list with a dialog is one declaration and one entry here,
// and a test holds every declared name to an entry.

#include <QStringView>
#include <memory>
#include <span>

#include "framework/C_DetailGridXE.h"

class QWidget;

namespace erp::db {
class DataSource;
}  // namespace erp::db

namespace erp::parameters {

// A dialog over a child list's rows: its controls bound to the list's data source, a child of
// the editor (whose rights it shows under).
using FazDialogoDeLista = std::unique_ptr<TCF_DetailGridXE> (*)(erp::db::DataSource* fonte,
                                                                QWidget* pai);

struct DialogoDeLista {
  QStringView nome;
  FazDialogoDeLista faz = nullptr;
};

// Every registered dialog.
std::span<const DialogoDeLista> DialogosDeLista();
// The maker of the dialog of that name; null when the name is none of them.
FazDialogoDeLista DialogoDeListaPeloNome(QStringView nome);

}  // namespace erp::parameters
