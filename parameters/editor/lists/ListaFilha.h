#pragma once

// One child list of the parameter editor, driven by its declaration (ListasFilhas.h): the data set
// with its SQL, update table, key and sequence; the grid and the add and remove buttons the
// builder made, found by their names; opening for the row's company; adding a row (search,
// flag, sub-dialog or typing), removing it after the list's question, writing the change at once
// or with the editor's save; and a read-only mode for users whom the ERP denies changes.
//
// The company of a list is never a copy: it is read from where the list takes it (the parameter
// row's CODIGO_EMPRESA, in the editor) each time it is needed — when the list opens, when a row
// is made, when its search is built — so a list, its new rows and its searches always name the
// company the row has at that moment.
//
// What a tab does beyond the declaration goes into the hooks below; an unset hook does nothing.

#include <QAbstractButton>
#include <QCheckBox>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "framework/C_DetailGridXE.h"
#include "parameters/editor/lists/ListasFilhas.h"
#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"

namespace erp::ui {
class WidgetIndex;
}

namespace erp::parameters {

class ListaFilha : public QObject {
  Q_OBJECT

 public:
  // form: the editor whose rights (NO_Insert, NO_Update, NO_Delete) the list's writes obey; may
  // be null (every write allowed).
  ListaFilha(const ListaFilhaDecl& decl, TCF_DetailGridXE* form, QObject* parent = nullptr);
  ~ListaFilha() override;

  const ListaFilhaDecl& Decl() const { return decl_; }
  QString Nome() const { return consulta_.Name(); }
  erp::db::Query& Consulta() { return consulta_; }
  // The data source sub-dialogs bind their controls to.
  erp::db::DataSource& Fonte() { return fonte_; }

  // Finds the grid, the buttons and the check box it follows in the form's index of controls by
  // their design names, and binds them.
  void Liga(const erp::ui::WidgetIndex& controles);
  erp::ui::DataGrid* Grade() const { return grade_; }
  QAbstractButton* BotaoAdiciona() const { return adiciona_; }
  QAbstractButton* BotaoExclui() const { return exclui_; }

  // The master of a detail list: its current row's key is the detail's parameter.
  void SetMestre(ListaFilha* mestre) { mestre_ = mestre; }

  // Where the list reads its company (the editor's lists: the parameter row's CODIGO_EMPRESA).
  void SegueEmpresa(std::function<erp::db::Value()> empresa) { empresaDe_ = std::move(empresa); }
  // True for a list of one company (filtered by it, or its new rows take it).
  bool PorEmpresa() const;
  // The company as it is now; null when none is chosen.
  erp::db::Value Empresa() const;
  // The company the list was last opened for.
  const erp::db::Value& EmpresaAberta() const { return empresaAberta_; }

  // Opens for the company it follows (the company parameter; new rows and searches read it when
  // they are made); a list that is not filtered by company ignores it. What it held of an
  // earlier opening is forgotten (see PrendeEmpresa).
  void Abre(erp::db::Connection* connection);
  // A list outside an editor: follows that fixed company, and opens.
  void Abre(erp::db::Connection* connection, const erp::db::Value& empresa);
  // Closes and opens again for the company it follows; the current row stays on the same key when
  // it is still there.
  void Reabre();
  void Fecha();

  // True while the list holds something of its company since it was opened for it: a row it
  // wrote (added, changed or removed), or a change not yet written (a row being typed or edited,
  // a posted change waiting for the save). A new parameter row keeps its company from then on.
  bool PrendeEmpresa() const;
  // A tab that writes the list's table itself (not through the list's rows) says so.
  void MarcaEscrita();
  // A row of a list of one company needs the company: refused with a message while there is none
  // (every add asks first; so does a tab that writes the list's table itself).
  void ExigeEmpresa() const;

  // The buttons' actions.
  void Adiciona();
  void Exclui();

  // The rights of a write into the list, whoever makes it (the list, a tab's own action, a
  // dialog): refused with the editor's denial message while the list is read-only, else the
  // editor's right of that kind (TCF_DetailGridXE::RequireWriteRight).
  enum class Escrita { Insere, Altera, Exclui };
  void ExigeEscrita(Escrita tipo) const;

  // Read-only: buttons disabled, grid not editable, and every write refused.
  void SomenteLeitura(bool on);
  bool EhSomenteLeitura() const { return somenteLeitura_; }

  // The editor's save. Before the row's transaction: a row still being edited is posted (its
  // checks may refuse it). Inside the transaction: the cached changes are written. After a
  // rollback they stay due; after the commit the change log is cleared.
  void PostaPendente();
  // True from the editor's posting of the pending rows to the end of its save.
  bool Gravando() const { return gravando_; }
  void AplicaNaTransacao();
  void GravacaoDesfeita();
  void GravacaoConcluida();
  // Closing without saving: cached changes and a row being edited are discarded.
  void Descarta();

  // A Dialogo list: its declared dialog (ListaFilhaDecl::dialogo, made by DialogosDeLista) for a
  // new row, or for the current row changed or removed. Nothing while the list is closed, or
  // without a current row for a change or a removal. AntesDoDialogo runs first; the list is read
  // again afterwards, also after an error, so that it shows the table as it is.
  enum class OperacaoDialogo { Novo, Altera, Exclui };
  void AbreDialogo(OperacaoDialogo operacao);

  // Hooks of the tab that owns the list.
  std::function<void(ListaFilha&)> AoAdicionar;  // replaces the declared add
  std::function<void(ListaFilha&)> AoExcluir;    // replaces the declared removal
  // Dialogo: the tab's own steps before the dialog opens (a rights check, storing a new
  // parameter row first); a refusal there opens nothing.
  std::function<void(ListaFilha&, OperacaoDialogo)> AntesDoDialogo;
  std::function<void(erp::db::Query&)> AposInserir;    // values of a new row beyond the declared
  std::function<void(erp::db::Query&)> AntesDePostar;  // checks beyond the required columns
  // For the owner: the list's state changed (a row edited, posted, cancelled, written; opened or
  // closed), so PrendeEmpresa may have changed.
  std::function<void()> AoMudar;

 private:
  void Mudou();
  void Configura();
  void NovaLinha();
  void ChecaObrigatorias();
  void AplicaJa();
  // Runs `escreve` in the transaction already open, or in one of its own; true when it was its own
  // (then committed).
  bool NaTransacao(const std::function<void()>& escreve);
  bool TemColunaEditavel() const;
  void Marca(const erp::db::Value& chave, int valor);
  erp::db::Value Pesquisa();
  erp::db::Value ChaveAtual();
  void ReabreEm(const erp::db::Value& chave);
  void SegueCaixa(bool marcada);

  const ListaFilhaDecl& decl_;
  QPointer<TCF_DetailGridXE> form_;
  erp::db::Query consulta_;
  erp::db::DataSource fonte_;
  QPointer<erp::ui::DataGrid> grade_;
  QPointer<QAbstractButton> adiciona_;
  QPointer<QAbstractButton> exclui_;
  QPointer<QCheckBox> caixa_;  // the check box the list follows, when it follows one
  ListaFilha* mestre_ = nullptr;
  class Vigia;
  std::unique_ptr<Vigia> vigia_;  // watches the list's state for AoMudar
  std::function<erp::db::Value()> empresaDe_;
  erp::db::Value empresaAberta_;
  bool escreveu_ = false;  // wrote for its company since it was opened for it
  bool somenteLeitura_ = false;
  bool gravando_ = false;
  bool aberturaPedida_ = false;  // opened once by the editor (the check box may follow)
  bool adicionaHabilitado_ = true;
  bool excluiHabilitado_ = true;
};

}  // namespace erp::parameters
