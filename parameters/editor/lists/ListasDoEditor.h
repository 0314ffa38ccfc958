#pragma once

// The child lists of one parameter editor: one ListaFilha per declaration, bound to the grids and
// buttons the builder made, and the editor's other queries that the save's checks read by name.
// The editor owns one of these and calls it from its show, save and close steps.
//
// Every list of one company reads it from the parameter row (CODIGO_EMPRESA) when it opens, when
// it makes a row and when it builds its search. When the company of a new row changes, the lists
// open again for the new one; once a list holds something of the company (a row it wrote, a
// change not yet written), the new row keeps that company: nothing moves to another company and
// nothing is dropped.

#include <functional>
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
  // user may not change the row. From then on the lists follow the row's company until the row
  // is stored.
  void AbreDaEmpresa(erp::db::Query& linha, bool somenteLeitura);
  void SomenteLeitura(bool on);

  // The show's reads that the declarations give, as they will be opened for the row `linha` of
  // company `empresa` (added to `leituras`, so that they travel together): every list
  // AbreDaEmpresa opens (one that follows its check box while the row's column is 1), the
  // queries filtered by company, and the queries that bind nothing, which their tabs read again
  // at each show (the expedition grid's lists, the user's permission).
  void AnunciaExibicao(erp::db::Query& linha, const erp::db::Value& empresa,
                       std::vector<erp::db::AnnouncedRead>& leituras) const;
  // One of the other queries, by name, as a step of the show reads it for that company.
  void AnunciaConsulta(const QString& nome, const erp::db::Value& empresa,
                       std::vector<erp::db::AnnouncedRead>& leituras) const;

  // The company the lists show (that of the last opening for the row).
  const erp::db::Value& EmpresaDasListas() const { return empresa_; }
  // True while a list holds something of that company (ListaFilha::PrendeEmpresa): a new row
  // can no longer take another company.
  bool PrendemEmpresa() const;
  // Text of the refusal (and of the company combo's hint) while the lists hold the company.
  static QString EmpresaPresaText();
  // A list's state changed (PrendemEmpresa may have changed).
  std::function<void()> AoMudar;
  // The lists were opened again for another company of the row; what else the editor shows of
  // the company follows.
  std::function<void()> AposTrocarEmpresa;

  // The editor's save (see ListaFilha).
  void PostaPendentes();
  void AplicaNaTransacao();
  void GravacaoDesfeita();
  void GravacaoConcluida();
  void Descarta();

 private:
  class Seguidor;
  erp::db::Query* Linha() const;
  erp::db::Value EmpresaDaLinha() const;
  void AbreConsultas(const erp::db::Value& empresa);
  // The row's company changed (any path: the company combo, code): the lists open again for it,
  // or, while they hold the previous one, the change is undone and refused.
  void EmpresaMudou(erp::db::Field& campo);

  TCF_DetailGridXE* form_;
  erp::db::Query* linha_ = nullptr;
  erp::db::Value empresa_;
  bool seguindo_ = false;  // from the show until the row is stored
  erp::db::DataSource fonteLinha_;
  std::unique_ptr<Seguidor> seguidor_;
  std::vector<std::unique_ptr<ListaFilha>> listas_;
  std::vector<std::pair<const ConsultaDecl*, std::unique_ptr<erp::db::Query>>> consultas_;
};

}  // namespace erp::parameters
