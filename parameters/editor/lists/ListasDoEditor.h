#pragma once

// The child lists of one parameter editor: one ListaFilha per declaration, bound to the grids and
// buttons the builder made, and the editor's other queries that the save's checks read by name.
// The editor owns one of these and calls it from its show, save and close steps.

#include <memory>
#include <vector>

#include "parameters/editor/lists/ListaFilha.h"

class TCF_DetailGridXE;

namespace erp::ui {
class WidgetIndex;
}

namespace erp::parameters {

class ListasDoEditor {
 public:
  explicit ListasDoEditor(TCF_DetailGridXE* form);
  ~ListasDoEditor();
  ListasDoEditor(const ListasDoEditor&) = delete;
  ListasDoEditor& operator=(const ListasDoEditor&) = delete;

  // Binds every list to its grid and buttons (found in the form's index of controls), and the
  // lists that open a sub-dialog to it.
  void Liga(const erp::ui::WidgetIndex& controles);

  // The list of that data set or grid name; null when there is none.
  ListaFilha* Lista(QStringView nome) const;
  const std::vector<std::unique_ptr<ListaFilha>>& Todas() const { return listas_; }
  // A list's data set or one of the other queries, by name; null when there is none.
  erp::db::Query* Consulta(const QString& nome) const;

  // When the editor is shown: every list that opens then, and the queries filtered by company,
  // opened for the row's company on the row's connection; the lists are read-only when the
  // user may not change the row.
  void AbreDaEmpresa(erp::db::Query& linha, bool somenteLeitura);
  void SomenteLeitura(bool on);

  // The editor's save (see ListaFilha).
  void PostaPendentes();
  void AplicaNaTransacao();
  void GravacaoDesfeita();
  void GravacaoConcluida();
  void Descarta();

 private:
  TCF_DetailGridXE* form_;
  std::vector<std::unique_ptr<ListaFilha>> listas_;
  std::vector<std::pair<const ConsultaDecl*, std::unique_ptr<erp::db::Query>>> consultas_;
};

}  // namespace erp::parameters
