/*
 * Runs a modal grid in which suppliers are added to and removed from one company's list. Mostra
 * stores the connection and the company and shows the form; the showing runs FormShow, which opens
 * the query, and AfterOpen runs Configura. Adding goes from the search through Append, where
 * OnNewRecord fills key and company, to Post, where AntesDePostar checks the row, and then to
 * Aplica. Removing goes from Delete to Aplica. Both work on cached updates, so a refused change
 * can be undone in memory before the exception goes on.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheFornecedorUF.h"

#include <QHeaderView>
#include <QToolButton>

#include "framework/C_DetailGridXE.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "parameters/dialogs/GradeComBotoes.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace {

// These names serve both as field names and as parameter names, so a change here has to be matched
// in the columns and the :CODIGO_EMPRESA, :UF and :ID_PARAMETROS_FORNECEDOR_UF markers of the
// queries below.
const QString kEmpresa = QStringLiteral("CODIGO_EMPRESA");
const QString kChave = QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF");
const QString kUf = QStringLiteral("UF");
const QString kFornecedor = QStringLiteral("CODIGO_FORNECEDOR");
const QString kRazaoSocial = QStringLiteral("RAZAO_SOCIAL");

const char kListaSql[] =
    "SELECT P.ID_PARAMETROS_FORNECEDOR_UF, P.CODIGO_EMPRESA, P.UF, P.CODIGO_FORNECEDOR,\n"
    "       F.RAZAO_SOCIAL\n"
    "  FROM VORTA_VEN.PARAMETROS_FORNECEDOR_UF P\n"
    "  JOIN VORTA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.CODIGO_FORNECEDOR\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY P.ID_PARAMETROS_FORNECEDOR_UF";

// Suppliers with an entity, neither listed for the company nor of a state it already has.
const char kPesquisaSql[] =
    "SELECT F.CODIGO_FORNECEDOR \"Código\", F.UF, F.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM VORTA_MAT.FORNECEDOR F\n"
    "  JOIN VORTA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS_FORNECEDOR_UF P\n"
    "                    WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "                      AND (P.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR OR P.UF = F.UF))\n"
    " ORDER BY F.CODIGO_FORNECEDOR";

const char kFornecedorSql[] =
    "SELECT UF, RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = "
    ":codigo_fornecedor";

// Counts the company's other rows with the same state. The row's own key has to be filled by then:
// compared with a null key, <> is never true in SQL and the count would be 0.
const char kUfRepetidaSql[] =
    "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_FORNECEDOR_UF\n"
    " WHERE UF = :UF AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND ID_PARAMETROS_FORNECEDOR_UF <> :ID_PARAMETROS_FORNECEDOR_UF";

// Runs the query and returns its first row, or an empty vector when there is none, so callers test
// the size before they index.
std::vector<Value> PrimeiraLinha(erp::db::Connection& c, const char* sql,
                                 const erp::db::ParamList& params) {
  auto cursor = c.OpenCursor(QString::fromUtf8(sql), params);
  std::vector<Value> row;
  if (!cursor->Next(row)) row.clear();
  return row;
}

}  // namespace

TF_ParametrosVendaDetalheFornecedorUF::TF_ParametrosVendaDetalheFornecedorUF(
    TCF_DetailGridXE* direitos, QWidget* parent)
    : TCF_Single_FormXE(parent), direitos_(direitos) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheFornecedorUF"));
  setWindowTitle(QStringLiteral("Fornecedores por UF"));

  Q_parametros_uf.SetName(QStringLiteral("Q_parametros_uf"));
  Q_parametros_uf.SetSQL(QString::fromUtf8(kListaSql));
  // Post and Delete change only the cached rows; the table is touched when Aplica calls
  // ApplyUpdates. CancelUpdates depends on this to restore the list.
  Q_parametros_uf.SetCachedUpdates(true);
  Q_parametros_uf.SetUpdateTableName(QStringLiteral("VORTA_VEN.PARAMETROS_FORNECEDOR_UF"));
  Q_parametros_uf.AfterOpen = [this](Query&) { Configura(); };
  // Append gives the row its key and company at once, since neither is shown for the user to fill
  // and AntesDePostar reads both.
  Q_parametros_uf.OnNewRecord = [this](Query& q) {
    q.FieldByName(kChave).SetValue(
        Value(ProximaSequencia(QStringLiteral("vorta_ven.seq_parametros_fornecedor_uf"))));
    q.FieldByName(kEmpresa).SetValue(empresa_);
  };
  Q_parametros_uf.BeforePost = [this](Query& q) { AntesDePostar(q); };

  grdFornecedorUF = new erp::ui::DataGrid(QStringLiteral("grdFornecedorUF"), ClientArea());
  grdFornecedorUF->SetDataSet(&Q_parametros_uf);
  grdFornecedorUF->horizontalHeader()->setStretchLastSection(true);
  // In this dialog Enter goes on to the next control from the list too.
  grdFornecedorUF->setProperty("erpEnterLeaves", true);
  const auto botoes = erp::parameters::dialogs::GradeComBotoes(
      ClientArea(), grdFornecedorUF,
      {{"btnAdiciona", "list-add", "Adiciona Fornecedor de UF ainda não utilizada"},
       {"btnExcluir", "list-remove", "Exclui Fornecedor"}});
  btnAdiciona = botoes[0];
  btnExcluir = botoes[1];
  connect(btnAdiciona, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnAdicionaClick(); }));
  connect(btnExcluir, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnExcluirClick(); }));

  OnShow = [this] { FormShow(); };
  resize(640, 320);
}

TF_ParametrosVendaDetalheFornecedorUF::~TF_ParametrosVendaDetalheFornecedorUF() {
  // The query is a member and is destroyed before the base class destroys the child widgets, so
  // the grid lets go of it first.
  grdFornecedorUF->SetDataSet(nullptr);
}

void TF_ParametrosVendaDetalheFornecedorUF::Mostra(erp::db::Connection* conexao,
                                                   const Value& empresa) {
  // Both have to be set before ShowModal, because the showing runs FormShow, which opens the query
  // with them.
  Q_parametros_uf.SetConnection(conexao);
  empresa_ = empresa;
  erp::ui::ShowModal(*this);
}

void TF_ParametrosVendaDetalheFornecedorUF::FormShow() {
  // Nothing of an earlier showing survives: a row refused then is discarded.
  if (Q_parametros_uf.Active()) {
    if (Q_parametros_uf.IsEditing()) Q_parametros_uf.Cancel();
    Q_parametros_uf.CancelUpdates();
  }
  Q_parametros_uf.Close();
  Q_parametros_uf.ParamByName(kEmpresa) = empresa_;
  Q_parametros_uf.Open();
  // The state and the code are short; the name takes the rest of the line.
  QHeaderView* titulos = grdFornecedorUF->horizontalHeader();
  // Widths are measured in the header's own font, plus 24 pixels: a text 80 pixels wide gives a
  // section of 104.
  const QFontMetrics medida(titulos->font());
  for (const auto& [campo, texto] : {std::pair{kUf, QStringLiteral("UF")},
                                     std::pair{kFornecedor, QStringLiteral("Código 00000")}}) {
    const int coluna = grdFornecedorUF->Model()->ColumnOf(campo);
    if (coluna >= 0) titulos->resizeSection(coluna, medida.horizontalAdvance(texto) + 24);
  }
}

void TF_ParametrosVendaDetalheFornecedorUF::Configura() {
  // The key alone locates a row; the supplier's name is only shown.
  SetFlagKey(Q_parametros_uf, kChave);
  SetFlagField(Q_parametros_uf, {kRazaoSocial}, 0);
  for (const auto& f : Q_parametros_uf.Fields()) {
    const QString nome = f->FieldName().toUpper();
    // The key and the company stay in the dataset, where the update and the checks need them, but
    // are not shown.
    f->SetVisible(nome == kUf || nome == kFornecedor || nome == kRazaoSocial);
    if (nome == kUf) f->SetDisplayLabel(QStringLiteral("UF"));
    if (nome == kFornecedor) {
      f->SetDisplayLabel(QStringLiteral("Código"));
      f->SetDisplayFormat(QStringLiteral("0"));
    }
    if (nome == kRazaoSocial) f->SetDisplayLabel(QStringLiteral("Razão Social"));
  }
}

void TF_ParametrosVendaDetalheFornecedorUF::ExigeDireito(bool inserir) const {
  if (!direitos_) return;
  // Neither caller tests a result, so a missing right has to stop them by an exception from this
  // call.
  direitos_->RequireWriteRight(inserir ? TCF_DetailGridXE::WriteKind::Insert
                                       : TCF_DetailGridXE::WriteKind::Delete);
}

void TF_ParametrosVendaDetalheFornecedorUF::btnAdicionaClick() {
  if (!Q_parametros_uf.Active()) return;
  ExigeDireito(true);
  erp::db::ParamList params;
  params.Set(kEmpresa, empresa_);
  const QString sql = QString::fromUtf8(kPesquisaSql);
  Value escolha;
  // The global search form is used when it exists, otherwise a local one on this query's
  // connection. Both calls take the same arguments and have to be changed together.
  if (F_PesquisaGlobalXE != nullptr) {
    escolha = F_PesquisaGlobalXE->Open(sql, 1, 3, 3, pgWordSearch, {}, params);
  } else {
    TF_PesquisaGlobalXE pesquisa(Q_parametros_uf.GetConnection());
    escolha = pesquisa.Open(sql, 1, 3, 3, pgWordSearch, {}, params);
  }
  // A null choice means nothing was picked; no row has been appended yet, so there is nothing to
  // undo.
  if (escolha.IsNull()) return;
  const double entidade =
      RetornaCampo(QStringLiteral("VORTA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                   QStringLiteral("CODIGO_FORNECEDOR"), {}, escolha)
          .AsFloat();
  if (EntidadeAtiva(entidade) == 0) {
    Messages().Error(
        QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                       "Cadastro de Entidades! "));
    erp::db::Abort();
  }
  erp::db::ParamList fornecedor;
  fornecedor.Set(QStringLiteral("codigo_fornecedor"), escolha);
  const std::vector<Value> dados =
      PrimeiraLinha(*Q_parametros_uf.GetConnection(), kFornecedorSql, fornecedor);
  Q_parametros_uf.Append();
  try {
    Q_parametros_uf.FieldByName(kFornecedor).SetValue(escolha);
    if (dados.size() == 2) {
      Q_parametros_uf.FieldByName(kUf).SetValue(dados[0]);
      Q_parametros_uf.FieldByName(kRazaoSocial).SetValue(dados[1]);
    }
    // Either call may throw. If AntesDePostar refuses, the row is still being edited and Cancel
    // drops it; if Aplica fails, the row is already posted to the cache and CancelUpdates drops
    // it.
    Q_parametros_uf.Post();
    Aplica();
  } catch (...) {
    // A refused row is never written and leaves the list as it was.
    if (Q_parametros_uf.IsEditing()) Q_parametros_uf.Cancel();
    Q_parametros_uf.CancelUpdates();
    throw;
  }
}

void TF_ParametrosVendaDetalheFornecedorUF::btnExcluirClick() {
  Query& q = Q_parametros_uf;
  if (!q.Active() || q.IsEmpty() || q.RecNo() == 0) return;
  ExigeDireito(false);
  if (!Messages().YesNo(QStringLiteral("Deseja Realmente excluir este fornecedor?"))) return;
  q.Delete();
  try {
    Aplica();
  } catch (...) {
    // The row comes back: the list shows the table as it is.
    q.CancelUpdates();
    FormShow();
    throw;
  }
}

// Runs before each Post and repeats the search's test on the state, since the table may have
// changed after the search was opened. With SP already stored for the company under key 10, a new
// SP row with key 11 counts 1 and is refused, while posting row 10 again counts 0 and passes. The
// second check compares the row's state with the one the supplier has now.
void TF_ParametrosVendaDetalheFornecedorUF::AntesDePostar(Query& q) {
  erp::db::Connection& c = *q.GetConnection();
  const Value uf = q.FieldByName(kUf).AsValue();
  erp::db::ParamList params;
  params.Set(kUf, uf);
  params.Set(kEmpresa, q.FieldByName(kEmpresa).AsValue());
  params.Set(kChave, q.FieldByName(kChave).AsValue());
  const std::vector<Value> repetida = PrimeiraLinha(c, kUfRepetidaSql, params);
  if (!repetida.empty() && repetida[0].AsFloat() > 0) {
    Messages().Error(
        QStringLiteral("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor "
                       "Verifique!"));
    erp::db::Abort();
  }
  erp::db::ParamList fornecedor;
  fornecedor.Set(QStringLiteral("codigo_fornecedor"), q.FieldByName(kFornecedor).AsValue());
  const std::vector<Value> dados = PrimeiraLinha(c, kFornecedorSql, fornecedor);
  if (!dados.empty() && dados[0].AsString() != uf.AsString()) {
    Messages().Error(QStringLiteral("UF escolhida ") + uf.AsString() +
                     QStringLiteral(" é diferente da UF ") + dados[0].AsString() +
                     QStringLiteral(" do Fornecedor! Por Favor Verifique!"));
    erp::db::Abort();
  }
}

// The change is written at once, in a transaction of its own (the database's refusal is shown by
// the default error display).
void TF_ParametrosVendaDetalheFornecedorUF::Aplica() {
  Query& q = Q_parametros_uf;
  erp::db::ScopedTransaction t(*q.GetConnection());
  // ApplyUpdates returns how many rows were refused. Throwing here skips Commit, and the callers
  // then undo the cached change.
  if (q.ApplyUpdates() > 0) throw q.UpdateError();
  t.Commit();
  // The cache is settled only after Commit, and only when this object owns the transaction;
  // otherwise the changes stay pending in it.
  if (t.Owns()) q.CommitUpdates();
}
