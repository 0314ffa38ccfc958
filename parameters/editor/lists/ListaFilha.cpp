/*
 * Runs one child list of the editor from its declaration: it opens the query for the company,
 * fills and checks new rows, and serves the grid and the add and delete buttons. Edits go through
 * the query's cached updates, and the event handlers set in the constructor write them at once,
 * except for a row posted during the editor's save. That save calls PostaPendente before the
 * transaction's AplicaNaTransacao, then GravacaoConcluida after the commit or GravacaoDesfeita
 * after a failure. Changes of state are reported through AoMudar, and PrendeEmpresa tells whether
 * the list still ties the row to its company.
 */
#include "parameters/editor/lists/ListaFilha.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QWidget>

#include "framework/C_DetailGridXE.h"
#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "parameters/dialogs/DialogosDeLista.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WidgetIndex.h"

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters {

namespace {

// Declared names are separated by spaces: "A B" gives two names, and an empty declaration gives an
// empty list.
QStringList Nomes(QStringView texto) {
  return texto.toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool Contem(const QStringList& nomes, const QString& nome) {
  return nomes.contains(nome, Qt::CaseInsensitive);
}

// Text wins when it is given; an entry without text yields its number, so no text and valor 1
// gives the number 1.
Value ValorDe(const ValorFixo& v) {
  if (!v.texto.isEmpty()) return Value(v.texto.toString());
  return Value(v.valor);
}

// Text made of spaces alone counts as empty, while a numeric 0 reads as "0" and counts as filled.
bool Vazio(const erp::db::Field& f) {
  return f.IsNull() || f.AsString().trimmed().isEmpty();
}

const QString kSemEmpresa =
    QStringLiteral("Informe a empresa antes de incluir registros nesta lista.");

}  // namespace

// The list's own data source tells it when its data set changes state.
class ListaFilha::Vigia : public erp::db::DataLink {
 public:
  explicit Vigia(ListaFilha& lista) : lista_(lista) {}
  void StateChanged() override { lista_.Mudou(); }

 private:
  ListaFilha& lista_;
};

ListaFilha::ListaFilha(const ListaFilhaDecl& decl, TCF_DetailGridXE* form, QObject* parent)
    : QObject(parent), decl_(decl), form_(form) {
  setObjectName(decl.consulta.toString());
  consulta_.SetName(decl.consulta.toString());
  consulta_.SetSQL(decl.sql.toString());
  // Changes stay in the query's log until ApplyUpdates, which lets the same row be written at once
  // or inside the editor's transaction.
  consulta_.SetCachedUpdates(true);
  consulta_.SetUpdateTableName(decl.tabela.toString());
  fonte_.SetName(QStringLiteral("DS_") + consulta_.Name());
  fonte_.SetDataSet(&consulta_);
  vigia_ = std::make_unique<Vigia>(*this);
  fonte_.AddLink(vigia_.get());

  consulta_.AfterOpen = [this](Query&) { Configura(); };
  // These checks run for each insert, whether it comes from a button or from typing in the grid.
  // An AoAdicionar hook lifts the silent refusal, since it may add rows to a list declared without
  // additions.
  consulta_.BeforeInsert = [this](Query&) {
    // A list that never adds rows refuses a new one without a word.
    if (decl_.adicao == ModoAdicao::Nenhum && !AoAdicionar) erp::db::Abort();
    ExigeEscrita(Escrita::Insere);
    ExigeEmpresa();
  };
  consulta_.OnNewRecord = [this](Query&) { NovaLinha(); };
  consulta_.BeforePost = [this](Query& q) {
    // A row whose insert is still in the log is new to the table even when it is being edited
    // again, so it needs the insert right and not the update right.
    const bool nova = q.State() == erp::db::DataSetState::Insert ||
                      q.CurrentUpdateStatus() == erp::db::UpdateStatus::Inserted;
    ExigeEscrita(nova ? Escrita::Insere : Escrita::Altera);
    ChecaObrigatorias();
    if (AntesDePostar) AntesDePostar(q);
  };
  consulta_.AfterPost = [this](Query&) {
    // During the editor's save the row waits for the row's transaction.
    if (decl_.gravacao == Gravacao::ComGrava && gravando_) return;
    AplicaJa();
  };
  consulta_.BeforeDelete = [this](Query&) { ExigeEscrita(Escrita::Exclui); };
  // A delete is applied at once even for a ComGrava list; it does not look at gravando_.
  consulta_.AfterDelete = [this](Query&) { AplicaJa(); };
}

ListaFilha::~ListaFilha() {
  // Cleared first, because taking the data set apart below may report a state change, and the
  // owner should not be called back from a list being destroyed.
  AoMudar = nullptr;
  fonte_.RemoveLink(vigia_.get());
  fonte_.SetDataSet(nullptr);
  if (grade_) grade_->SetDataSet(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Binding

void ListaFilha::Liga(const erp::ui::WidgetIndex& controles) {
  grade_ = controles.Find<erp::ui::DataGrid>(decl_.grade);
  if (grade_) {
    grade_->SetDataSet(&consulta_);
    // Passing the current mode changes neither button state; it just gives the newly found grid
    // its read-only setting.
    SomenteLeitura(somenteLeitura_);
  }
  if (!decl_.botaoAdiciona.isEmpty()) {
    adiciona_ = controles.Find<QAbstractButton>(decl_.botaoAdiciona);
    if (adiciona_) {
      connect(adiciona_, &QAbstractButton::clicked, this,
              erp::ui::GuardedSlot([this] { Adiciona(); }));
    }
  }
  if (!decl_.botaoExclui.isEmpty()) {
    exclui_ = controles.Find<QAbstractButton>(decl_.botaoExclui);
    if (exclui_) {
      connect(exclui_, &QAbstractButton::clicked, this, erp::ui::GuardedSlot([this] { Exclui(); }));
    }
  }
  // caixa_ stays null for a list with any other kind of opening, and Abre reads that as "open at
  // once".
  if (decl_.abertura == Abertura::SeMarcada && !decl_.caixaAbertura.isEmpty()) {
    caixa_ = controles.Find<QCheckBox>(decl_.caixaAbertura);
    if (caixa_) {
      connect(caixa_, &QCheckBox::toggled, this,
              erp::ui::GuardedSlot([this](bool marcada) { SegueCaixa(marcada); }));
    }
  }
}

// The grid's columns: captions, formats, which may be typed; every other field stays hidden.
// Only the table's own columns are written, the key locates the row.
void ListaFilha::Configura() {
  // Runs after each opening, because flags, captions and formats are set on the fields of the open
  // query.
  const QStringList chave = Nomes(decl_.chave);
  const QStringList exibicao = Nomes(decl_.somenteExibicao);
  for (const auto& f : consulta_.Fields()) {
    const QString nome = f->FieldName();
    if (Contem(chave, nome)) {
      // The key is the one part that goes into the WHERE, so an update finds its row by key alone,
      // whatever the other columns held when they were read.
      f->SetFlags(erp::db::pfInUpdate | erp::db::pfInWhere | erp::db::pfInKey);
    } else if (Contem(exibicao, nome)) {
      // Columns brought in for display take no part in the write, neither as values nor to locate
      // the row.
      f->SetFlags(0);
    } else {
      f->SetFlags(erp::db::pfInUpdate);
    }
    const ColunaLista* coluna = nullptr;
    for (const ColunaLista& c : decl_.colunas) {
      if (!c.campo.isEmpty() && c.campo.compare(nome, Qt::CaseInsensitive) == 0) coluna = &c;
    }
    f->SetVisible(coluna != nullptr);
    if (!coluna) continue;
    f->SetDisplayLabel(coluna->titulo.toString());
    if (coluna->flags & kColunaInteira) f->SetDisplayFormat(QStringLiteral("0"));
    if (coluna->flags & kColunaValor) f->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    if (grade_) {
      grade_->Model()->SetColumnReadOnly(nome, (coluna->flags & kColunaEditavel) == 0);
      if (coluna->flags & kColunaCaixa) {
        grade_->Model()->SetCheckBoxColumn(nome, Value(1), Value(0));
      }
    }
  }
  // With no editable column the whole grid is read-only, whatever the mode.
  if (grade_) grade_->SetReadOnly(somenteLeitura_ || !TemColunaEditavel());
}

bool ListaFilha::TemColunaEditavel() const {
  for (const ColunaLista& c : decl_.colunas) {
    if (c.flags & kColunaEditavel) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Opening

bool ListaFilha::PorEmpresa() const {
  // A list belongs to a company when its query filters by one or its rows store one; either is
  // enough.
  return !decl_.parametroEmpresa.isEmpty() || !decl_.colunaEmpresa.isEmpty();
}

Value ListaFilha::Empresa() const {
  return empresaDe_ ? empresaDe_() : Value();
}

void ListaFilha::Abre(erp::db::Connection* connection, const Value& empresa) {
  // A fixed company is wrapped in a function, so the rest of the list reads it in the same way as
  // one that is followed.
  SegueEmpresa([empresa] { return empresa; });
  Abre(connection);
}

void ListaFilha::Abre(erp::db::Connection* connection) {
  // A null connection keeps the one the query already has.
  if (connection) consulta_.SetConnection(connection);
  // From here on SegueCaixa obeys the check box; toggles that come before the first opening are
  // ignored.
  aberturaPedida_ = true;
  escreveu_ = false;
  // A list that follows its check box stays closed while the box is not checked.
  if (caixa_ && !caixa_->isChecked()) {
    // Closes the list and turns its buttons off as well, as unchecking the box would.
    SegueCaixa(false);
    return;
  }
  ReabreEm(Value());
}

void ListaFilha::Reabre() {
  // The key is read as the argument, before ReabreEm closes the query and the current row is lost.
  ReabreEm(ChaveAtual());
}

void ListaFilha::ReabreEm(const Value& chave) {
  // Closed before the parameters are set, so that Open runs the statement again with the new
  // values.
  consulta_.Close();
  empresaAberta_ = Empresa();
  if (!decl_.parametroEmpresa.isEmpty()) {
    consulta_.ParamByName(decl_.parametroEmpresa.toString()) = empresaAberta_;
  }
  for (const ValorFixo& p : decl_.parametros) {
    if (!p.nome.isEmpty()) consulta_.ParamByName(p.nome.toString()) = ValorDe(p);
  }
  if (!decl_.chaveMestre.isEmpty()) {
    // When the master list is closed or empty the key is bound as 0, so the parameter does not
    // keep the key of an earlier master row.
    Value mestre(0);
    if (mestre_ && mestre_->Consulta().Active() && !mestre_->Consulta().IsEmpty()) {
      mestre = mestre_->Consulta().FieldByName(decl_.chaveMestre.toString()).AsValue();
    }
    consulta_.ParamByName(decl_.chaveMestre.toString()) = mestre;
  }
  consulta_.Open();
  const QStringList chaves = Nomes(decl_.chave);
  // The cursor returns to a row just when the key is a single column; with a composite key, or a
  // null one, it stays where Open put it.
  if (!chave.IsNull() && chaves.size() == 1) consulta_.Locate(chaves.front(), {chave});
}

void ListaFilha::Fecha() {
  // A half-typed row is dropped before closing, so that it is not posted on the way out.
  if (consulta_.Active() && consulta_.IsEditing()) consulta_.Cancel();
  consulta_.Close();
}

void ListaFilha::SegueCaixa(bool marcada) {
  if (!aberturaPedida_) return;
  if (marcada) {
    ReabreEm(Value());
  } else {
    Fecha();
  }
  // In read-only mode the buttons belong to SomenteLeitura, so the box leaves them alone.
  if (!somenteLeitura_) {
    for (QAbstractButton* b : {adiciona_.data(), exclui_.data()}) {
      if (b) b->setEnabled(marcada);
    }
  }
}

Value ListaFilha::ChaveAtual() {
  const QStringList chaves = Nomes(decl_.chave);
  // Null stands for "no row to return to": closed or empty list, no current row, or a key of
  // several columns. ReabreEm then skips its search.
  if (!consulta_.Active() || consulta_.IsEmpty() || consulta_.RecNo() == 0 || chaves.size() != 1) {
    return {};
  }
  const erp::db::Field* f = consulta_.FindField(chaves.front());
  return f ? f->AsValue() : Value();
}

// ---------------------------------------------------------------------------------------------
// Rows

void ListaFilha::NovaLinha() {
  if (!decl_.sequencia.isEmpty()) {
    // The whole key declaration is used as one field name here, so a list with a sequence needs a
    // key of a single column.
    consulta_.FieldByName(decl_.chave.toString())
        .SetValue(Value(ProximaSequencia(decl_.sequencia.toString())));
  }
  if (!decl_.colunaEmpresa.isEmpty()) {
    consulta_.FieldByName(decl_.colunaEmpresa.toString()).SetValue(Empresa());
  }
  // Set after the company and before the master's key, so where two of them name the same column
  // the later one stays.
  for (const ValorFixo& v : decl_.novaLinha) {
    if (!v.nome.isEmpty()) consulta_.FieldByName(v.nome.toString()).SetValue(ValorDe(v));
  }
  if (!decl_.chaveMestre.isEmpty() && mestre_ && mestre_->Consulta().Active() &&
      !mestre_->Consulta().IsEmpty()) {
    consulta_.FieldByName(decl_.chaveMestre.toString())
        .SetValue(mestre_->Consulta().FieldByName(decl_.chaveMestre.toString()).AsValue());
  }
  // The hook comes last and sees the row with its defaults, which it may still change.
  if (AposInserir) AposInserir(consulta_);
}

void ListaFilha::ChecaObrigatorias() {
  for (const Obrigatoria& o : decl_.obrigatorias) {
    if (o.coluna.isEmpty()) continue;
    const erp::db::Field* f = consulta_.FindField(o.coluna.toString());
    // A declared column that the query does not bring is treated like an empty one and refuses the
    // row.
    if (f && !Vazio(*f)) continue;
    if (decl_.obrigatoriaComErro) {
      Messages().Error(o.mensagem.toString());
    } else {
      Messages().Warning(o.mensagem.toString());
    }
    // Abort leaves by exception, so one message is shown per attempt, for the first unfilled
    // column in declaration order.
    erp::db::Abort();
  }
}

// A write the user has no right to is refused with the editor's message: read-only mode refuses
// every write; otherwise adding needs the insert right, typing the update right, removing the
// delete right.
void ListaFilha::ExigeEscrita(Escrita tipo) const {
  if (somenteLeitura_) {
    Messages().Warning(TCF_DetailGridXE::UpdateDeniedText());
    erp::db::Abort();
  }
  if (!form_) return;
  using Kind = TCF_DetailGridXE::WriteKind;
  form_->RequireWriteRight(tipo == Escrita::Insere   ? Kind::Insert
                           : tipo == Escrita::Altera ? Kind::Update
                                                     : Kind::Delete);
}

void ListaFilha::ExigeEmpresa() const {
  if (!PorEmpresa() || !Empresa().IsNull()) return;
  Messages().Warning(kSemEmpresa);
  erp::db::Abort();
}

bool ListaFilha::PrendeEmpresa() const {
  if (!PorEmpresa()) return false;
  // A write already made ties the company even when nothing is pending, until the list is opened
  // by Abre or the editor's save concludes.
  if (escreveu_) return true;
  return consulta_.Active() && (consulta_.IsEditing() || consulta_.UpdatesPending());
}

void ListaFilha::MarcaEscrita() {
  escreveu_ = true;
  Mudou();
}

void ListaFilha::Mudou() {
  if (AoMudar) AoMudar();
}

// Writes the cached changes now: inside a transaction that is already open (whoever opened it
// commits and clears the log), else in one of the list's own.
void ListaFilha::AplicaJa() {
  // Read before applying, because CommitUpdates empties the log and the answer would then be lost.
  const bool havia = consulta_.UpdatesPending();
  const bool propria = NaTransacao([this] {
    if (consulta_.ApplyUpdates() > 0) throw consulta_.UpdateError();
  });
  // Inside somebody else's transaction the log is kept: if that one rolls back, the changes are
  // still there to be applied again.
  if (propria) consulta_.CommitUpdates();
  if (havia) MarcaEscrita();
}

bool ListaFilha::NaTransacao(const std::function<void()>& escreve) {
  // An exception from escreve skips Commit, so nothing is committed from here. The result tells
  // the caller whether this call started the transaction or joined an open one.
  erp::db::ScopedTransaction t(*consulta_.GetConnection());
  escreve();
  t.Commit();
  return t.Owns();
}

// The flag of the table's row with that key, in a transaction of its own. Names come from the
// declaration; the values are bound.
void ListaFilha::Marca(const Value& chave, int valor) {
  // This writes straight to the table, past the query's log and events. Callers check the right
  // beforehand and reopen the list afterwards. For example, key 15 with valor 1 sets the flag of
  // row 15 to 1.
  erp::db::Connection& c = *consulta_.GetConnection();
  const QString sql =
      QStringLiteral("UPDATE %1 SET %2 = :MARCA WHERE %3 = :CHAVE")
          .arg(decl_.tabela.toString(), decl_.marca.toString(), decl_.chave.toString());
  erp::db::ParamList params;
  params.Set(QStringLiteral("MARCA"), Value(valor));
  params.Set(QStringLiteral("CHAVE"), chave);
  NaTransacao([&] { c.Execute(sql, params); });
}

Value ListaFilha::Pesquisa() {
  const QString sql = decl_.pesquisaSql.toString();
  erp::db::ParamList params;
  // The company is bound just when the search statement names it, since a statement without the
  // parameter has no place for it.
  if (sql.contains(QLatin1String(":CODIGO_EMPRESA"), Qt::CaseInsensitive)) {
    params.Set(QStringLiteral("CODIGO_EMPRESA"), Empresa());
  }
  // The shared search window is used when there is one; otherwise a temporary one is made on the
  // list's own connection.
  if (F_PesquisaGlobalXE != nullptr) {
    return F_PesquisaGlobalXE->Open(sql, decl_.resultado, decl_.colunaPadrao, decl_.operador,
                                    pgWordSearch, {}, params);
  }
  TF_PesquisaGlobalXE dialog(consulta_.GetConnection());
  return dialog.Open(sql, decl_.resultado, decl_.colunaPadrao, decl_.operador, pgWordSearch, {},
                     params);
}

// ---------------------------------------------------------------------------------------------
// The buttons

void ListaFilha::Adiciona() {
  // Before any search or dialog: a row of no company would be written for none (or, worse, for
  // the company the list happened to show).
  ExigeEmpresa();
  // A hook replaces the declared way of adding altogether, and runs even when the list is closed.
  if (AoAdicionar) {
    AoAdicionar(*this);
    return;
  }
  if (!consulta_.Active()) return;
  switch (decl_.adicao) {
    case ModoAdicao::Nenhum:
      return;
    case ModoAdicao::Dialogo:
      // The sub-dialog saves the row itself.
      AbreDialogo(OperacaoDialogo::Novo);
      return;
    case ModoAdicao::Digitacao:
      // Pressed again while a row is being typed, the row is posted.
      if (consulta_.State() == erp::db::DataSetState::Insert) {
        consulta_.Post();
        return;
      }
      ExigeEscrita(Escrita::Insere);
      consulta_.Append();
      if (grade_) {
        // The cursor goes to the first editable column in declaration order, ready for typing.
        for (const ColunaLista& c : decl_.colunas) {
          if (c.flags & kColunaEditavel) {
            grade_->setFocus(Qt::OtherFocusReason);
            grade_->SelectField(c.campo.toString());
            break;
          }
        }
      }
      return;
    case ModoAdicao::PesquisaMarca: {
      // Marca does not pass through BeforeInsert, so the insert right has to be asked here, before
      // the search opens.
      ExigeEscrita(Escrita::Insere);
      const Value escolha = Pesquisa();
      if (escolha.IsNull()) return;
      Marca(escolha, 1);
      ReabreEm(escolha);
      return;
    }
    case ModoAdicao::PesquisaInsere: {
      // BeforeInsert asks again at Append, but asking now spares the user a search whose choice
      // would be refused.
      ExigeEscrita(Escrita::Insere);
      const Value escolha = Pesquisa();
      if (escolha.IsNull()) return;
      // A row still being typed is posted first; if its checks refuse it, the exception stops the
      // new row from being started.
      if (consulta_.IsEditing()) consulta_.Post();
      consulta_.Append();
      try {
        consulta_.FieldByName(decl_.colunaEscolha.toString()).SetValue(escolha);
        consulta_.Post();
      } catch (...) {
        // If the chosen value or the post is refused, the unfinished row is taken out of the grid
        // and the error goes on to the caller.
        if (consulta_.IsEditing()) consulta_.Cancel();
        throw;
      }
      // Read again: the look-up columns of the new row come from the list's own statement.
      ReabreEm(ChaveAtual());
      return;
    }
  }
}

void ListaFilha::AbreDialogo(OperacaoDialogo operacao) {
  const auto temLinha = [this] {
    return consulta_.Active() && !consulta_.IsEmpty() && consulta_.RecNo() != 0;
  };
  if (!consulta_.Active()) return;
  // Changing and deleting need a current row, while a new one may start from an empty list.
  if (operacao != OperacaoDialogo::Novo && !temLinha()) return;
  const FazDialogoDeLista faz = DialogoDeListaPeloNome(decl_.dialogo);
  if (!faz) {
    throw erp::db::Error(
        QStringLiteral("A lista %1 não tem o diálogo %2.").arg(Nome(), decl_.dialogo));
  }
  if (AntesDoDialogo) AntesDoDialogo(*this, operacao);
  // Checked a second time because the hook just called may have closed the list.
  if (!consulta_.Active()) return;
  // Read again however the dialog ends: a refusal of the database leaves the list as the table is.
  struct Releitura {
    // Declared before the dialog, so it is destroyed after it: the list is read again once the
    // dialog, which works on the same data source, is gone.
    ListaFilha& lista;
    ~Releitura() {
      // The destructor may run while an exception is already passing through, and a second one
      // leaving it would end the program, so a failed reading is swallowed.
      try {
        lista.Reabre();
      } catch (...) {
      }
    }
  } releitura{*this};
  const std::unique_ptr<TCF_DetailGridXE> dialogo = faz(&fonte_, form_.data());
  switch (operacao) {
    case OperacaoDialogo::Novo:
      dialogo->NovoRegistro(consulta_);
      break;
    case OperacaoDialogo::Altera:
      dialogo->AlteraRegistro(consulta_);
      break;
    case OperacaoDialogo::Exclui:
      dialogo->ExcluiRegistro(consulta_);
      break;
  }
}

void ListaFilha::Exclui() {
  if (AoExcluir) {
    AoExcluir(*this);
    return;
  }
  if (!consulta_.Active()) return;
  // The row being typed is not in the table yet, so it is just cancelled, with no question and no
  // right required.
  if (consulta_.State() == erp::db::DataSetState::Insert) {
    consulta_.Cancel();
    return;
  }
  if (consulta_.IsEmpty() || consulta_.RecNo() == 0) return;
  if (decl_.adicao == ModoAdicao::Dialogo) {
    // The sub-dialog's delete asks its own question.
    AbreDialogo(OperacaoDialogo::Exclui);
    return;
  }
  const QStringList chaves = Nomes(decl_.chave);
  for (const QString& c : chaves) {
    // Without its full key the row could not be located in the table, so the button does nothing.
    if (consulta_.FieldByName(c).IsNull()) return;
  }
  // The right is checked before the question, so nobody confirms a deletion that is then refused.
  ExigeEscrita(Escrita::Exclui);
  if (!Messages().YesNo(decl_.pergunta.toString(), {},
                        decl_.perguntaComAviso ? erp::ui::MessageKind::Warning
                                               : erp::ui::MessageKind::Question)) {
    return;
  }
  // Such a list shows rows of a table by their flag: removing one sets the flag to 0 and leaves
  // the row stored. In the other modes Delete fires AfterDelete, which writes at once.
  if (decl_.adicao == ModoAdicao::PesquisaMarca) {
    Marca(ChaveAtual(), 0);
  } else {
    consulta_.Delete();
  }
  Reabre();
}

// ---------------------------------------------------------------------------------------------
// Read-only mode

void ListaFilha::SomenteLeitura(bool on) {
  // The buttons get back the state they had before the mode, whatever rules ran meanwhile.
  if (on && !somenteLeitura_) {
    // Remembered just on entering the mode; a second call with true would otherwise record the
    // buttons as disabled and they would stay so on leaving it.
    adicionaHabilitado_ = !adiciona_ || adiciona_->isEnabled();
    excluiHabilitado_ = !exclui_ || exclui_->isEnabled();
    if (adiciona_) adiciona_->setEnabled(false);
    if (exclui_) exclui_->setEnabled(false);
  } else if (!on && somenteLeitura_) {
    if (adiciona_) adiciona_->setEnabled(adicionaHabilitado_);
    if (exclui_) exclui_->setEnabled(excluiHabilitado_);
  }
  somenteLeitura_ = on;
  if (grade_) grade_->SetReadOnly(on || !TemColunaEditavel());
}

// ---------------------------------------------------------------------------------------------
// The editor's save

void ListaFilha::PostaPendente() {
  // A list of another kind takes no part in the save; with gravando_ left false, AplicaNaTransacao
  // does nothing for it.
  if (decl_.gravacao != Gravacao::ComGrava) return;
  // Set before Post, because AfterPost reads it to leave the row in the log for the transaction.
  // If Post refuses the row, the flag stays on until GravacaoDesfeita or Descarta clears it.
  gravando_ = true;
  if (consulta_.Active() && consulta_.IsEditing()) consulta_.Post();
}

void ListaFilha::AplicaNaTransacao() {
  if (!gravando_ || !consulta_.Active() || !consulta_.UpdatesPending()) return;
  // The log is not cleared here, since the transaction may still fail; GravacaoConcluida does that
  // after the commit.
  if (consulta_.ApplyUpdates() > 0) {
    throw consulta_.UpdateError();
  }
}

void ListaFilha::GravacaoDesfeita() {
  // The pending changes stay in the log, so the next save can apply them again.
  gravando_ = false;
}

void ListaFilha::GravacaoConcluida() {
  // Has to come after the commit: once the log is cleared, a rollback could no longer be followed
  // by another attempt.
  if (gravando_ && consulta_.Active()) consulta_.CommitUpdates();
  gravando_ = false;
  // The row is stored with its company: nothing the list wrote ties a new row any more.
  escreveu_ = false;
  // Tells the owner that PrendeEmpresa may now give another answer.
  Mudou();
}

void ListaFilha::Descarta() {
  gravando_ = false;
  if (!consulta_.Active()) return;
  if (consulta_.IsEditing()) consulta_.Cancel();
  // This undoes just what is still in the log; rows that AplicaJa committed in a transaction of
  // its own remain stored.
  consulta_.CancelUpdates();
}

}  // namespace erp::parameters
