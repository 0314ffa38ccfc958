#pragma once

// What the record logic (checks before a row is stored, the scheduled jobs, the storing) needs of
// the open parameter editor: its controls and queries by their design names, the tab-and-focus
// move towards a control, and the few editor routines the checks run. The editor implements it;
// the record logic never includes the editor itself.

#include <QString>
#include <QWidget>

namespace erp::db {
class Query;
class Value;
}  // namespace erp::db

class EditorAccess {
 public:
  virtual ~EditorAccess() = default;

  // The control of that name (objectName), or null.
  virtual QWidget* Controle(const QString& name) const = 0;
  template <class T>
  T* ControleAs(const QString& name) const {
    return qobject_cast<T*>(Controle(name));
  }
  // Shows the tab(s) on the way to the control (or property-grid row) of that name and gives it
  // the focus.
  virtual void MostraControle(const QString& name) = 0;
  // The editor's query of that name (Q_Empresa, Q_Permissao_Agente, Q_ContaContabil, ...), or null.
  virtual erp::db::Query* Consulta(const QString& name) = 0;

  // 1 when the company uses the unified chart of accounts (read when the editor is shown).
  virtual int PlanoContasUnificado() const = 0;
  // Reopens Q_ContaContabil for the account of that commitment code and fills or clears
  // OBJETO_CUSTO_ICMS.
  virtual void verifica_conta_contabil(double codigoEmpenho) = 0;
  // Why the value cannot be stored in the row's column, with the setting's caption: the column's
  // declared rule and, for a code of another table, the look-up of the control that edits it;
  // empty when it can. `alvo`, when given, gets the control or grid row that edits the column.
  virtual QString RecusaDaColuna(const QString& coluna, const erp::db::Value& valor,
                                 QString* alvo = nullptr) = 0;
  // True (after showing the list of tables) when price tables share a number.
  virtual bool ExisteInconsistenciaNumeroTabela(bool descentralizada, double codigoEmpresa) = 0;
};
