#pragma once

// The checks a parameter row passes before it is stored (the before-post step of MainTable): one
// ordered sequence of small routines that refuse a row breaking a business rule, fill the stored
// keys from the codes the user typed, clear dependent columns and keep the scheduled jobs in step.
// The first refusal shows its message (after moving to the tab and control it is about) and stops
// the save with the silent abort; nothing after it runs.

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

#include "parameters/record/EditorAccess.h"
#include "platform/db/Query.h"

namespace erp::parameters {

// The first row of a statement's result, looked up by column name (ignoring case).
struct LinhaConsulta {
  bool existe = false;
  std::vector<erp::db::ColumnDesc> colunas;
  std::vector<erp::db::Value> valores;
  erp::db::Value Campo(const QString& nome) const;
};
LinhaConsulta PrimeiraLinha(erp::db::Connection& conexao, const QString& sql,
                            const erp::db::ParamList& params = {});
erp::db::ParamList Parametros(std::initializer_list<erp::db::Param> params);

// The row being saved and the open editor, as the save's checks see them.
class RegistroEmGravacao {
 public:
  RegistroEmGravacao(erp::db::Query& mainTable, EditorAccess& editor,
                     erp::db::Query* observacaoBloqueio);

  erp::db::Connection& Conexao() const;
  bool Novo() const { return MainTable.State() == erp::db::DataSetState::Insert; }
  bool Editando() const { return MainTable.State() == erp::db::DataSetState::Edit; }

  erp::db::Field& Campo(const QString& coluna) const { return MainTable.FieldByName(coluna); }
  // The column as a number; null reads as 0.
  double Numero(const QString& coluna) const { return Campo(coluna).AsFloat(); }
  bool Nulo(const QString& coluna) const { return Campo(coluna).IsNull(); }
  QString Texto(const QString& coluna) const { return Campo(coluna).AsString(); }
  bool Vazio(const QString& coluna) const { return Texto(coluna).isEmpty(); }
  bool VazioSemBrancos(const QString& coluna) const { return Texto(coluna).trimmed().isEmpty(); }
  void Define(const QString& coluna, const erp::db::Value& valor) const {
    Campo(coluna).SetValue(valor);
  }
  void Limpa(const QString& coluna) const { Campo(coluna).Clear(); }
  // The value differs from the one read (every column of a new row counts as changed).
  bool Alterado(const QString& coluna) const;

  // A refusal: the message box of that kind, the focus moved to the control (when named and able
  // to take it), then the silent abort.
  [[noreturn]] void RecusaErro(const QString& texto, const QString& foco = {}) const;
  [[noreturn]] void RecusaAviso(const QString& texto, const QString& foco = {}) const;
  // Gives the control the focus when it and its parents are visible and enabled.
  void Foca(const QString& controle) const;
  // Makes the tab sheet the current page of the page control that holds it.
  void MostraAba(const QString& abaOuPagina, int indice = -1) const;
  bool TemFoco(const QString& controle) const;
  // The text a control shows (line edit, memo, combo box); empty when there is no such control.
  QString TextoControle(const QString& controle) const;

  erp::db::Query& MainTable;
  EditorAccess& Editor;
  erp::db::Query* ObservacaoBloqueio;
  // Set while a row is checked without being stored: the control a refusal would focus is handed
  // here instead of being focused (the editor is not on screen then).
  std::function<void(const QString& controle)> Aponta;
};

// The billing method is "M" when the configuration says so ("METODO_M").
bool Fn_CalculoFaturamentoMetodoM(erp::db::Connection& conexao);

// Duplicate price-table numbers: with the decentralised flag, this company's tables; without it,
// every company's. Shows the list of tables in a warning box and returns true when there are any.
bool ExisteInconsistenciaNumeroTabela(erp::db::Connection& conexao, bool descentralizada,
                                      double codigoEmpresa);

// What a step of the save may do beyond reading the database and setting fields of the row being
// saved. A step marked Jobs holds the job-queue locks, creates, removes or renumbers jobs, or
// writes rows other than the one being saved (other companies' job times, clients); every other
// step only reads and changes the row in memory, so the list without the Jobs steps checks a row
// without storing anything and without touching a job.
enum class EfeitoDoPasso { Linha, Jobs };

struct PassoDaGravacao {
  void (*executa)(const RegistroEmGravacao& r);
  EfeitoDoPasso efeito = EfeitoDoPasso::Linha;
};

// The steps of ValidaParametros, in the order they run.
std::span<const PassoDaGravacao> PassosDaGravacao();

// The whole sequence, in order. Returns when the row is accepted; throws erp::db::SilentAbort
// after the message of the first refusal. observacaoBloqueio is the browse screen's
// Q_ObservacaoBloqueioDevolucao (the observation of the automatic blocking of returned labels).
void ValidaParametros(erp::db::Query& mainTable, EditorAccess& editor,
                      erp::db::Query* observacaoBloqueio);

// What checking a row without storing it found.
struct RecusaSemGravar {
  bool recusada = false;
  QString mensagem;  // the last message the checks showed (the refusal's own)
  QString controle;  // the control or grid row the refusal moves to; empty when it names none
};

// The save's checks of the row as it stands, without storing anything and without touching a
// job: `antes` (what must run first under the same transaction and capture, when given: the
// editor's show of the row and its own checks before a post), then every step of
// ValidaParametros but those marked Jobs. Runs in a transaction of its own, rolled back before it
// returns, whatever a step sent; the message boxes are kept, not shown. A database error is a
// refusal with its message. Refused when a transaction is already open (it could not be undone
// alone).
RecusaSemGravar ValidaSemGravar(erp::db::Query& mainTable, EditorAccess& editor,
                                erp::db::Query* observacaoBloqueio,
                                const std::function<void()>& antes = {});

}  // namespace erp::parameters
