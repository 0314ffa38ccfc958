/*
 * Runs the credit and collection tab: it enables controls by the parameter row, checks credit
 * users, value bands and band users before they are posted, removes them, and copies the rules to
 * other branches. The constructor registers each rule with Follow under the columns it depends on,
 * and LigaListas puts the checks on the lists' hooks, where a refusal shows a message and calls
 * Abort(). Bands are the master of the band users, so they open first and close last.
 * ValidaBuscaUsuarioAlcada is "S" after a refused band user and goes back to "N" on insert, typing
 * or post.
 */
#include "parameters/editor/tabs/CreditoCobranca.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/PtBr.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters::tabs {

namespace {

// Data set names. Lista() wraps them in a QStringView, while editor.Consulta takes a QString and
// needs them through fromUtf16.
constexpr char16_t kAnaliseCredito[] = u"Q_AnaliseCredito";
constexpr char16_t kFaixas[] = u"Qr_Alcada_Limite_Credito";
constexpr char16_t kUsuariosFaixa[] = u"Qr_Alcada_Limite_Credito_Usuario";
constexpr char16_t kUsuariosCobranca[] = u"QParametroUsuarioCobranca";

const QString kUsuario = QStringLiteral("USUARIO");
const QString kOperacao = QStringLiteral("OPERACAO");
const QString kIdFaixa = QStringLiteral("ID_ALCADA_LIMITE_CREDITO");
// The column name really ends in USUAR. The same spelling is the bind name in kUsuarioNaFaixaSql,
// so field, parameter and statement must change together.
const QString kIdUsuarioFaixa = QStringLiteral("ID_ALCADA_LIMITE_CREDITO_USUAR");
const QString kInicial = QStringLiteral("VALOR_INICIAL");
const QString kFinal = QStringLiteral("VALOR_FINAL");

// QR_TipoOperacao: what a band user may do in the band.
struct TipoOperacao {
  const char* codigo;
  const char* descricao;
};
// The row stores the code and the screen shows the description. The order matters: the cell editor
// falls back to the first entry when the row's code is empty or unknown. The descriptions hold
// accents and are read as UTF-8.
constexpr TipoOperacao QR_TipoOperacao[] = {{"A", "Aprovação"}, {"V", "Visto"}};

// Gives the text the grid shows for a stored code: "V" becomes "Visto". The comparison respects
// case, and a code outside the table is shown as it is stored instead of as a blank cell.
QString DescricaoOperacao(const Value& codigo) {
  for (const TipoOperacao& t : QR_TipoOperacao) {
    if (codigo.AsString() == QLatin1String(t.codigo)) return QString::fromUtf8(t.descricao);
  }
  return codigo.AsString();
}

// Users of the database who have an employee row and are not yet in the company's credit list.
const char kUsuariosAnaliseCreditoSql[] =
    "SELECT U.USERNAME \"Usuário\"\n"
    "  FROM ALL_USERS U, VORTA_RH.FUNCIONARIO F\n"
    " WHERE F.USERNAME = U.USERNAME\n"
    "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO P\n"
    "                    WHERE P.USUARIO = U.USERNAME AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The row's own key is excluded so that it does not count itself. In SQL a comparison with a null
// key is not true for any row and the count would be 0, so the key must be filled before this
// runs.
const char kUsuarioRepetidoSql[] =
    "SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND UPPER(USUARIO) = UPPER(:USUARIO)\n"
    "   AND ID_PERMISSAO_CREDITO <> :ID_PERMISSAO_CREDITO";

// A band overlaps another when either holds a bound of the other (bounds inclusive).
const char kFaixaSobrepostaSql[] =
    "SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO\n"
    " WHERE ID_ALCADA_LIMITE_CREDITO <> :ID_ALCADA_LIMITE_CREDITO\n"
    "   AND ((:VALOR_INICIAL BETWEEN VALOR_INICIAL AND VALOR_FINAL)\n"
    "     OR (:VALOR_FINAL BETWEEN VALOR_INICIAL AND VALOR_FINAL)\n"
    "     OR (VALOR_INICIAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL)\n"
    "     OR (VALOR_FINAL BETWEEN :VALOR_INICIAL AND :VALOR_FINAL))";

// Guards the removal of a band. It counts rows in the database, whatever the users' grid shows at
// that moment.
const char kUsuariosDaFaixaSql[] =
    "SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO\n"
    " WHERE ID_ALCADA_LIMITE_CREDITO = :ID_ALCADA_LIMITE_CREDITO";

// Database users with an employee row, not yet authorised in the band.
const char kUsuariosForaDaFaixaSql[] =
    "SELECT U.USERNAME \"Usuário\", F.NOME \"Nome\"\n"
    "  FROM ALL_USERS U, VORTA_RH.FUNCIONARIO F\n"
    " WHERE F.USERNAME = U.USERNAME\n"
    "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO A\n"
    "                    WHERE A.USUARIO = U.USERNAME\n"
    "                      AND A.ID_ALCADA_LIMITE_CREDITO = :ID_ALCADA_LIMITE_CREDITO)";

// A user counts as existing only with both a database account and an employee row; the join drops
// accounts that have no employee.
const char kUsuarioExisteSql[] =
    "SELECT COUNT(*) FROM ALL_USERS U, VORTA_RH.FUNCIONARIO F\n"
    " WHERE F.USERNAME = U.USERNAME AND UPPER(U.USERNAME) = UPPER(:USUARIO)";

// Finds the same user, whatever the case, in another row of the band. The last condition leaves
// out the row being posted, so an existing row can be stored again without clashing with itself.
const char kUsuarioNaFaixaSql[] =
    "SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO\n"
    " WHERE ID_ALCADA_LIMITE_CREDITO = :ID_ALCADA_LIMITE_CREDITO\n"
    "   AND UPPER(USUARIO) = UPPER(:USUARIO)\n"
    "   AND ID_ALCADA_LIMITE_CREDITO_USUAR <> :ID_ALCADA_LIMITE_CREDITO_USUAR";

// The block commits by itself, so the copy is final once Execute returns. A rollback by the caller
// afterwards cannot undo it, and other work pending in the same database transaction is committed
// with it.
const char kCopiaRegrasSql[] =
    "BEGIN VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,"
    ":P_ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,"
    ":P_APROVAR_DESBLOQ_INADIMPLENTE); COMMIT; END;";

// A value of a band as the user reads it ("1.000,01"; whole values without decimals).
QString Valor(const erp::db::Field& f) {
  // A value is whole when it survives the trip through qint64 unchanged: 2500.0 is shown as
  // "2.500", while 2500.5 fails the comparison and is shown with two decimals as "2.500,50". The
  // cast needs a value within the range of qint64.
  const double v = f.AsFloat();
  const QLocale& ptBr = erp::ptbr::Locale();
  return v == static_cast<double>(static_cast<qint64>(v)) ? ptBr.toString(static_cast<qint64>(v))
                                                          : ptBr.toString(v, 'f', 2);
}

// The band users' grid: "Usuário" typed in upper case, "Operação" picked from its list.
// The cell editor of "Usuário": the upper-case text and, at its right, the search button.
QLineEdit* TextoDoUsuario(QWidget* editor) {
  // The editor may be the line edit itself or the frame that createEditor builds around one. Both
  // cases are resolved here so that loading and storing the cell share one path. A null editor
  // gives null.
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) return edit;
  return editor ? editor->findChild<QLineEdit*>() : nullptr;
}

// Supplies the cell editors of the band users' grid: a combo for the operation, an upper-case text
// with a search button for the user, and the default editor elsewhere. Columns are recognised by
// field name, so their order in the grid may change. Storing a cell only writes to the model; the
// row is posted by UsuarioDigitado, which the tab connects to the model's CellEdited signal.
class DelegadoUsuarios : public QStyledItemDelegate {
 public:
  // `pesquisa` is the column's search button: it finds the user and stores the row.
  DelegadoUsuarios(erp::ui::DataGrid* grid, std::function<void()> pesquisa)
      : QStyledItemDelegate(grid), grid_(grid), pesquisa_(std::move(pesquisa)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    const QString campo = Campo(index);
    if (campo == kOperacao) {
      auto* combo = new QComboBox(parent);
      for (const TipoOperacao& t : QR_TipoOperacao) {
        combo->addItem(QString::fromUtf8(t.descricao), QString::fromLatin1(t.codigo));
      }
      // Closing the list commits the choice (the row is then posted).
      QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [this, combo](int) {
        // createEditor is const but the delegate's signals are not, hence the cast. commitData
        // must come before closeEditor, because the view reads the choice from the combo while the
        // combo is still open.
        auto* self = const_cast<DelegadoUsuarios*>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
      });
      return combo;
    }
    if (campo != kUsuario) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* cell = new QFrame(parent);
    cell->setObjectName(QStringLiteral("edtUsuarioAlcada"));
    cell->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* edit = new QLineEdit(cell);
    edit->setFrame(false);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
      // setText moves the cursor to the end, so its position is saved and put back; otherwise a
      // letter typed in the middle of a name would throw the cursor to the end. setText does not
      // emit textEdited, so the handler does not call itself.
      const int at = edit->cursorPosition();
      edit->setText(text.toUpper());
      edit->setCursorPosition(at);
    });
    auto* busca = new QToolButton(cell);
    busca->setObjectName(QStringLiteral("btnUsuarioAlcada"));
    busca->setText(QStringLiteral("..."));
    busca->setToolTip(QStringLiteral("Pesquisa o usuário"));
    // Clicking the button leaves the keyboard focus in the text.
    busca->setFocusPolicy(Qt::NoFocus);
    row->addWidget(edit, 1);
    row->addWidget(busca);
    // The view gives the focus to the editor widget it was handed, which is the frame. The proxy
    // passes it on to the text, so typing works as soon as the cell opens.
    cell->setFocusProxy(edit);
    // The search stores the row itself: the cell closes without writing what it holds.
    QObject::connect(busca, &QToolButton::clicked, cell, erp::ui::GuardedSlot([this, cell] {
                       auto* self = const_cast<DelegadoUsuarios*>(this);
                       emit self->closeEditor(cell, QAbstractItemDelegate::NoHint);
                       if (pesquisa_) pesquisa_();
                     }));
    return cell;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      const erp::db::Field* f = grid_->Model()->FieldAt(index.column());
      // The code is read from the field and looked up among the combo's item data, since the
      // combo's visible texts are descriptions. With no field or an unknown code the index is -1,
      // and the first entry, "Aprovação", is preselected.
      const int at = f ? combo->findData(f->AsString()) : -1;
      combo->setCurrentIndex(at < 0 ? 0 : at);
      return;
    }
    if (QLineEdit* edit = Campo(index) == kUsuario ? TextoDoUsuario(editor) : nullptr) {
      edit->setText(index.data(Qt::EditRole).toString());
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      // Stores the item's data, "A" or "V", and not the description the user sees.
      model->setData(index, combo->currentData(), Qt::EditRole);
      return;
    }
    if (QLineEdit* edit = Campo(index) == kUsuario ? TextoDoUsuario(editor) : nullptr) {
      // Blanks at the ends are dropped here and the case is forced once more: " ana " reaches the
      // model as "ANA".
      model->setData(index, edit->text().trimmed().toUpper(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  QString Campo(const QModelIndex& index) const {
    // Upper case makes the name comparable with the constants above whatever case the data set
    // reports. A column without a field gives an empty string, which matches none of them.
    const erp::db::Field* f = grid_->Model()->FieldAt(index.column());
    return f ? f->FieldName().toUpper() : QString();
  }
  erp::ui::DataGrid* grid_;
  std::function<void()> pesquisa_;
};

// Runs a SELECT COUNT(*) and returns the first column of its first row, or 0 when no row comes
// back. Callers compare the result with 0 only. Database errors are not caught here and reach the
// caller.
int Contagem(erp::db::Connection& c, const char* sql, const erp::db::ParamList& params) {
  auto cursor = c.OpenCursor(QString::fromUtf8(sql), params);
  std::vector<Value> row;
  return cursor->Next(row) && !row.empty() ? static_cast<int>(row[0].AsFloat()) : 0;
}

// Uses the application's shared search form when it exists and builds one on the given connection
// otherwise. AdicionaUsuarioAlcada takes a null result to mean that nothing was chosen.
Value Pesquisa(erp::db::Connection* c, const char* sql, int colunaPadrao, int operador,
               const erp::db::ParamList& params) {
  if (F_PesquisaGlobalXE != nullptr) {
    return F_PesquisaGlobalXE->Open(QString::fromUtf8(sql), 1, colunaPadrao, operador, pgWordSearch,
                                    {}, params);
  }
  TF_PesquisaGlobalXE dialog(c);
  return dialog.Open(QString::fromUtf8(sql), 1, colunaPadrao, operador, pgWordSearch, {}, params);
}

}  // namespace

// The controls are looked up first because the bindings, connections, list hooks and menus set up
// below use the pointers at once. Later code tests a pointer before using it, so a new rule should
// do the same.
CreditoCobranca::CreditoCobranca(TF_ParametrosVendaDetalhe& e, DataRules& rules)
    : TabUnit(e, rules, "TabSheet9") {
  FIND_CONTROL(pgCreditoCobranca);
  FIND_CONTROL(tabAnaliseCredito);
  FIND_CONTROL(chkAtivarControlePontualidade);
  FIND_CONTROL(edtHoraPontualidade);
  FIND_CONTROL(chkAtivarBloqueioPorInadimplencia);
  FIND_CONTROL(DBEdit103);
  FIND_CONTROL(DBEdit101);
  FIND_CONTROL(chkAlterarSituacaoInadimplencia);
  FIND_CONTROL(DBEdit3);
  FIND_CONTROL(B_Situacao);
  FIND_CONTROL(dbChkBloqueioEmRede);
  FIND_CONTROL(chkExecutaBloqueioDiasUteis);
  FIND_CONTROL(edtRotinaInadimplencia);
  FIND_CONTROL(edtHoraInadimplencia);
  FIND_CONTROL(chkAtivarBloqueioInatividade);
  FIND_CONTROL(edtUltimaCompraRealizada);
  FIND_CONTROL(edtQtdDiasDesbloqueado);
  FIND_CONTROL(chkAlterarSituacaoInatividade);
  FIND_CONTROL(DBEdit56);
  FIND_CONTROL(btnSituacaoInativo);
  FIND_CONTROL(edtHoraInatividade);
  FIND_CONTROL(chkDesbloqueioPorInadimplencia);
  FIND_CONTROL(DBEdit7);
  FIND_CONTROL(DBCheckBox10);
  FIND_CONTROL(DBChkValidarExistenciaTitulosVencidos);
  FIND_CONTROL(chkAlterarSituacaoDesbloqueio);
  FIND_CONTROL(DBEdit8);
  FIND_CONTROL(SpeedButton2);
  FIND_CONTROL(chkAtivarAcumulo);
  FIND_CONTROL(btn_Empresas);
  FIND_CONTROL(btn_Reprocessar);
  FIND_CONTROL(edtHrExec);
  FIND_CONTROL(chkAtivarAcumuloMEC);
  FIND_CONTROL(btn_EmpresasMEC);
  FIND_CONTROL(btn_ReprocessarMEC);
  FIND_CONTROL(edtHrExecMEC);
  FIND_CONTROL(chkAtivarControleAnaliseCredito);
  FIND_CONTROL(RG_AlcadaParaAprovacao);
  FIND_CONTROL(RG_DesbloqueioManualInadimplentes);
  FIND_CONTROL(RG_DesbloqueioManualInativos);
  FIND_CONTROL(SpB_CopiarRegrasAnaliseCredito);
  FIND_CONTROL(Pn_AlcadaParaAprovacao);
  FIND_CONTROL(Grid_Alcadas);
  FIND_CONTROL(Grid_UsuarioAutorizados);
  FIND_CONTROL(gridAnaliseCredito);
  FIND_CONTROL(btnAdicionaAnaliseCredito);
  FIND_CONTROL(btnExcluiAnaliseCredito);
  FIND_CONTROL(DBPermiteOutroExcluir);
  FIND_CONTROL(btn_Add_Usuario);
  FIND_CONTROL(btn_Del_Usuario);
  FIND_CONTROL(chkJob);
  FIND_CONTROL(edtHoraLembreteTitulo);
  FIND_CONTROL(edtAutoTextoLembrete);
  FIND_CONTROL(btnAutoTextoLembrete);

  Follow("chkAtivarControlePontualidadeClick", {"ATIVA_POLITICA_PONTUALIDADE"},
         [this] { HabilitaPoliticaPontualidade(); });
  Follow("chkAtivarBloqueioPorInadimplenciaClick", {"PROCESSA_BLOQUEIO_AUTOMATICO"},
         [this] { chkAtivarBloqueioPorInadimplenciaClick(); });
  Follow("chkAtivarBloqueioInatividadeClick", {"PROCESSA_BLOQUEIO_INATIVIDADE"},
         [this] { chkAtivarBloqueioInatividadeClick(); });
  Follow("chkDesbloqueioPorInadimplenciaClick", {"PROCESSA_AUTO_DESBLOQUEIO"},
         [this] { chkDesbloqueioPorInadimplenciaClick(); });
  // This rule depends on three pairs of columns, so all six are listed. If one were left out, a
  // change to it would not refresh the status edit and button that it controls.
  Follow("HabilitaSituacoes",
         {"PROCESSA_BLOQUEIO_AUTOMATICO", "ALTERAR_SITUACAO_BLOQUEIO_AUT",
          "PROCESSA_BLOQUEIO_INATIVIDADE", "ALTERAR_SITUACAO_BLOQUEIO_INA",
          "PROCESSA_AUTO_DESBLOQUEIO", "ALTERAR_SITUACAO_DESBLOQUEIO"},
         [this] { HabilitaSituacoes(); });
  Follow("DBCheckBox10Click", {"DESBLOQUEIO_REDE"}, [this] { MostraValidaTitulosVencidos(); });
  Follow("validarBotaoMaiorAcumulo", {"PROCESSA_MAIOR_ACUMULO"},
         [this] { validarBotaoMaiorAcumulo(); });
  Follow("chkAtivarAcumuloMECClick", {"PROCESSA_MAIOR_EXPOSICAO"},
         [this] { chkAtivarAcumuloMECClick(); });
  Follow("chkAtivarControleAnaliseCreditoClick", {"ATIVAR_CONTROLE_ANALI_CREDITO"},
         [this] { chkAtivarControleAnaliseCreditoClick(); });
  Follow("HabilitaAlcadaAprovacao", {"ALCADA_APROVAR_AVFINANCEIRA"},
         [this] { HabilitaAlcadaAprovacao(Number("ALCADA_APROVAR_AVFINANCEIRA") == 1); });
  Follow("DBPermiteOutroExcluirClick", {"BO_PERMITE_OUTROS_EXCLUIR"},
         [this] { HabilitaUsuariosComentario(); });
  Follow("chkJobClick", {"NOTIFICAR_TITULO_VENCENDO"}, [this] { chkJobClick(); });

  // The default routine: a click on "Ativar Bloqueio por Inadimplência" or entering "Rotina".
  if (auto* b = erp::ui::FieldBinding::Of(chkAtivarBloqueioPorInadimplencia)) {
    b->OnUserChange = [this] { PreencheRotinaPadrao(); };
  }
  if (auto* b = erp::ui::FieldBinding::Of(edtRotinaInadimplencia)) {
    b->OnEnter = [this] { PreencheRotinaPadrao(); };
  }
  if (pgCreditoCobranca) {
    QObject::connect(pgCreditoCobranca, &QTabWidget::currentChanged, pgCreditoCobranca,
                     erp::ui::GuardedSlot([this] { EvAtivaAnaliseCreditoChange(); }));
  }
  const auto liga = [](QToolButton* b, std::function<void()> acao) {
    // Accepts a null button and then connects nothing. The button is also the context object, so
    // the connection ends with it.
    if (b) QObject::connect(b, &QToolButton::clicked, b, erp::ui::GuardedSlot(std::move(acao)));
  };
  liga(btn_Empresas, [this] { btn_EmpresasClick(); });
  liga(btn_EmpresasMEC, [this] { btn_EmpresasClick(); });
  liga(btn_Reprocessar, [this] { btn_ReprocessarClick(); });
  liga(btn_ReprocessarMEC, [this] { btn_ReprocessarMECClick(); });
  liga(SpB_CopiarRegrasAnaliseCredito, [this] { SpB_CopiarRegrasAnaliseCreditoClick(); });
  LigaListas();
  LigaMenus();
}

CreditoCobranca::~CreditoCobranca() = default;

// ---------------------------------------------------------------------------------------------
// Helpers

ListaFilha* CreditoCobranca::Lista(const char16_t* nome) const {
  return editor.Listas().Lista(QStringView(nome));
}

// Gives the query that belongs to the list, or null when the list is not found. A result that is
// not null may still be closed, so callers test Active() before reading fields.
Query* CreditoCobranca::Faixas() const {
  ListaFilha* l = Lista(kFaixas);
  return l ? &l->Consulta() : nullptr;
}

Query* CreditoCobranca::UsuariosFaixa() const {
  ListaFilha* l = Lista(kUsuariosFaixa);
  return l ? &l->Consulta() : nullptr;
}

// Tells whether the credit analysis page is the selected one of the inner tab control. It says
// nothing about the outer tab, so it can be true while another tab of the editor is shown.
bool CreditoCobranca::PaginaAnaliseCreditoVisivel() const {
  return pgCreditoCobranca && tabAnaliseCredito &&
         pgCreditoCobranca->currentWidget() == tabAnaliseCredito;
}

// A button needs both the rule and a list that can be written: with the rule on and a read-only
// list it stays disabled. When no list of that name is found, the rule alone decides.
void CreditoCobranca::HabilitaBotaoLista(QToolButton* botao, const char16_t* lista, bool on) const {
  if (!botao) return;
  const ListaFilha* l = Lista(lista);
  botao->setEnabled(on && !(l && l->EhSomenteLeitura()));
}

void CreditoCobranca::ExigeDireitoAlteracao() const {
  editor.RequireUpdateRight();
}

// ---------------------------------------------------------------------------------------------
// Steps of the show and the save

void CreditoCobranca::MostraBloqueioDesbloqueio() {
  // Selecting the first page emits currentChanged only when another page was selected.
  // EvAtivaAnaliseCreditoChange then runs, and returns at once unless the credit analysis page is
  // the one now shown.
  if (pgCreditoCobranca && pgCreditoCobranca->count() > 0) pgCreditoCobranca->setCurrentIndex(0);
}

void CreditoCobranca::NormalizaProcessamentos() {
  for (QCheckBox* box :
       {chkAtivarAcumulo, chkAtivarBloqueioPorInadimplencia, chkAtivarBloqueioInatividade}) {
    StoreNullAsUnchecked(box);
  }
}

void CreditoCobranca::NormalizaBloqueioNaAlteracao() {
  // This box is not a member of the tab, so it is fetched from the editor by its object name.
  StoreNullAsUnchecked(editor.Controle(QStringLiteral("DBCheckBox4")));
}

void CreditoCobranca::HabilitaUsuariosComentario() {
  const bool permite = Number("BO_PERMITE_OUTROS_EXCLUIR") == 1;
  HabilitaBotaoLista(btn_Add_Usuario, kUsuariosCobranca, permite);
  HabilitaBotaoLista(btn_Del_Usuario, kUsuariosCobranca, permite);
}

void CreditoCobranca::MostraValidaTitulosVencidos() {
  if (DBChkValidarExistenciaTitulosVencidos) {
    DBChkValidarExistenciaTitulosVencidos->setVisible(Number("DESBLOQUEIO_REDE") == 1);
  }
}

void CreditoCobranca::chkJobClick() {
  const bool on = Number("NOTIFICAR_TITULO_VENCENDO") == 1;
  // The casts give the list a single element type; pointers to different widget classes would not
  // deduce one.
  for (QWidget* w : {static_cast<QWidget*>(edtHoraLembreteTitulo),
                     static_cast<QWidget*>(edtAutoTextoLembrete)}) {
    if (w) erp::ui::SetEnabledWithColour(w, on);
  }
  if (btnAutoTextoLembrete) btnAutoTextoLembrete->setEnabled(on);
}

void CreditoCobranca::HabilitaPoliticaPontualidade() {
  if (edtHoraPontualidade) {
    erp::ui::SetEnabledWithColour(edtHoraPontualidade, Number("ATIVA_POLITICA_PONTUALIDADE") == 1);
  }
}

void CreditoCobranca::ChecaHoraMaiorAcumulo() {
  // A masked time edit keeps its separator, so only an edit without its mask reads empty.
  if (edtHrExec && edtHrExec->text().isEmpty()) {
    erp::ui::Messages().Plain(QStringLiteral("informe uma hora"));
    erp::db::Abort();
  }
}

void CreditoCobranca::PostaListas() {
  // Q_AnaliseCredito, Qr_Alcada_Limite_Credito and Qr_Alcada_Limite_Credito_Usuario are
  // declared to be written with the row's save: the editor has posted them with its other child
  // lists and writes them in the row's transaction.
}

void CreditoCobranca::FechaListas() {
  // A credit-limit user still being edited is posted (and so written) before the list closes.
  if (ListaFilha* l = Lista(kAnaliseCredito)) {
    Query& q = l->Consulta();
    // The post runs AntesDePostarAnaliseCredito. A repeated user aborts there, before Close(), so
    // the list stays open and the bands below are not closed either.
    if (q.Active() && q.IsEditing()) q.Post();
    q.Close();
  }
  // Band users are closed before the bands, detail before master, since their rows depend on a
  // band's key.
  for (const char16_t* nome : {kUsuariosFaixa, kFaixas}) {
    if (ListaFilha* l = Lista(nome)) l->Fecha();
  }
}

// ---------------------------------------------------------------------------------------------
// Rules

void CreditoCobranca::chkAtivarBloqueioPorInadimplenciaClick() {
  // The status edit and button of this group are not in the list below. They need a second flag as
  // well and are set by HabilitaSituacoes.
  const bool on = Number("PROCESSA_BLOQUEIO_AUTOMATICO") == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{
           dbChkBloqueioEmRede, DBEdit103, DBEdit101, edtHoraInadimplencia,
           chkAlterarSituacaoInadimplencia, chkExecutaBloqueioDiasUteis, edtRotinaInadimplencia}) {
    if (w) erp::ui::SetEnabledWithColour(w, on);
  }
}

void CreditoCobranca::chkAtivarBloqueioInatividadeClick() {
  const bool on = Number("PROCESSA_BLOQUEIO_INATIVIDADE") == 1;
  for (QWidget* w :
       std::initializer_list<QWidget*>{chkAlterarSituacaoInatividade, edtHoraInatividade,
                                       edtUltimaCompraRealizada, edtQtdDiasDesbloqueado}) {
    if (w) erp::ui::SetEnabledWithColour(w, on);
  }
}

void CreditoCobranca::chkDesbloqueioPorInadimplenciaClick() {
  const bool on = Number("PROCESSA_AUTO_DESBLOQUEIO") == 1;
  // "Validar Existência Títulos Vencidos" belongs to the unblocking group: it opens with it (it
  // is shown only with "Desbloqueio em Rede de Lojas").
  for (QWidget* w :
       std::initializer_list<QWidget*>{DBCheckBox10, DBEdit7, chkAlterarSituacaoDesbloqueio,
                                       DBChkValidarExistenciaTitulosVencidos}) {
    if (w) erp::ui::SetEnabledWithColour(w, on);
  }
}

void CreditoCobranca::HabilitaSituacoes() {
  const auto situacao = [this](QLineEdit* edit, QToolButton* botao, const char* ativa,
                               const char* altera) {
    // Both flags must be 1: with the automatic process on but the change of status off, the status
    // edit and its button stay disabled. Switching the process off disables them even if the
    // second flag remains 1 in the row.
    const bool on = Number(ativa) == 1 && Number(altera) == 1;
    if (edit) erp::ui::SetEnabledWithColour(edit, on);
    if (botao) botao->setEnabled(on);
  };
  situacao(DBEdit3, B_Situacao, "PROCESSA_BLOQUEIO_AUTOMATICO", "ALTERAR_SITUACAO_BLOQUEIO_AUT");
  situacao(DBEdit56, btnSituacaoInativo, "PROCESSA_BLOQUEIO_INATIVIDADE",
           "ALTERAR_SITUACAO_BLOQUEIO_INA");
  situacao(DBEdit8, SpeedButton2, "PROCESSA_AUTO_DESBLOQUEIO", "ALTERAR_SITUACAO_DESBLOQUEIO");
}

void CreditoCobranca::validarBotaoMaiorAcumulo() {
  const bool on = Number("PROCESSA_MAIOR_ACUMULO") == 1;
  if (btn_Empresas) btn_Empresas->setEnabled(on);
  if (btn_Reprocessar) btn_Reprocessar->setEnabled(on);
  if (edtHrExec) erp::ui::SetEnabledWithColour(edtHrExec, on);
}

void CreditoCobranca::chkAtivarAcumuloMECClick() {
  const bool on = Number("PROCESSA_MAIOR_EXPOSICAO") == 1;
  if (btn_EmpresasMEC) btn_EmpresasMEC->setEnabled(on);
  if (btn_ReprocessarMEC) btn_ReprocessarMEC->setEnabled(on);
  if (edtHrExecMEC) erp::ui::SetEnabledWithColour(edtHrExecMEC, on);
}

void CreditoCobranca::chkAtivarControleAnaliseCreditoClick() {
  const bool on = Number("ATIVAR_CONTROLE_ANALI_CREDITO") == 1;
  // The two buttons go through HabilitaBotaoLista because they must also respect a read-only list.
  // The grids, the option groups and the copy button below follow the flag alone.
  HabilitaBotaoLista(btnAdicionaAnaliseCredito, kAnaliseCredito, on);
  HabilitaBotaoLista(btnExcluiAnaliseCredito, kAnaliseCredito, on);
  for (QWidget* w : std::initializer_list<QWidget*>{
           gridAnaliseCredito, RG_AlcadaParaAprovacao, RG_DesbloqueioManualInadimplentes,
           RG_DesbloqueioManualInativos, Grid_Alcadas, Grid_UsuarioAutorizados,
           SpB_CopiarRegrasAnaliseCredito}) {
    if (w) w->setEnabled(on);
  }
}

// Applies the choice between bands and a plain approval right: it shows or hides the band panel,
// switches the approval column the opposite way, and opens or closes the two band lists. With
// reabre the lists are read again even if already open, which EvAtivaAnaliseCreditoChange asks for
// when the page is entered.
void CreditoCobranca::HabilitaAlcadaAprovacao(bool usaAlcadas, bool reabre) {
  if (Pn_AlcadaParaAprovacao) Pn_AlcadaParaAprovacao->setVisible(usaAlcadas);
  // With bands in use the approval right comes from the bands.
  if (gridAnaliseCredito) {
    if (usaAlcadas) {
      gridAnaliseCredito->HideColumn(QStringLiteral("APROVAR_CREDITO"));
    } else {
      gridAnaliseCredito->ShowColumn(QStringLiteral("APROVAR_CREDITO"));
    }
  }
  ListaFilha* faixas = Lista(kFaixas);
  ListaFilha* usuarios = Lista(kUsuariosFaixa);
  if (!faixas || !usuarios || !editor.MainTable) return;
  // The bands are read while their page is looked at. Bands already open stay as they are (a
  // band being typed is not lost when the row is shown again after its save).
  const bool abertas = faixas->Consulta().Active() && usuarios->Consulta().Active();
  // Bands in use are not enough: while another page is selected the lists are closed by the other
  // branch, and they open when the credit analysis page is chosen. If just one of the two is open,
  // both are closed and opened again together.
  if (usaAlcadas && PaginaAnaliseCreditoVisivel()) {
    if (!abertas || reabre) {
      usuarios->Fecha();
      faixas->Fecha();
      erp::db::Connection* c = editor.MainTable->GetConnection();
      // The bands must be open before their users, because the users listed are those of a band.
      faixas->Abre(c);
      usuarios->Abre(c);
    }
  } else {
    usuarios->Fecha();
    faixas->Fecha();
  }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void CreditoCobranca::PreencheRotinaPadrao() {
  // The default goes in only when the edit is empty and the row is being edited. A routine the
  // user typed is kept, and entering the field while just viewing the row changes nothing.
  if (!edtRotinaInadimplencia || !edtRotinaInadimplencia->text().isEmpty() || !Editing()) return;
  if (erp::db::Field* f = Column("ROTINA_BLOQUEIO_INADIMPLENCIA")) {
    f->SetValue(Value(QString::fromUtf16(kRotinaInadimplenciaPadrao)));
  }
}

void CreditoCobranca::EvAtivaAnaliseCreditoChange() {
  // Moving to another page returns here without touching the lists. Coming back to the credit
  // analysis page reads the bands again and then applies the enabling rule to the controls.
  if (!PaginaAnaliseCreditoVisivel()) return;
  HabilitaAlcadaAprovacao(Number("ALCADA_APROVAR_AVFINANCEIRA") == 1, true);
  chkAtivarControleAnaliseCreditoClick();
}

void CreditoCobranca::btn_EmpresasClick() {
  if (!editor.MainTable) return;
  // Unlike the two reprocessing handlers, this one does not demand the update right; it hands the
  // editor's NO_Update to the dialog instead. The companies are loaded before the dialog is shown.
  TF_ParametrosVendaDetalheParticipaCreditoCobranca dialogo(editor.MainTable->GetConnection(),
                                                            editor.NO_Update, &editor);
  dialogo.AbreEmpresas();
  erp::ui::ShowModal(dialogo);
}

void CreditoCobranca::btn_ReprocessarClick() {
  if (!editor.MainTable) return;
  // Reprocessing writes in the database: it needs the right to change data.
  ExigeDireitoAlteracao();
  TF_ParametrosVendaDetalheReprocessarMaiorAcumulo dialogo(editor.MainTable->GetConnection(),
                                                           &editor);
  erp::ui::ShowModal(dialogo);
}

void CreditoCobranca::btn_ReprocessarMECClick() {
  if (!editor.MainTable) return;
  ExigeDireitoAlteracao();
  TF_ParametrosVendaDetalheReprocessarMaiorExposicao dialogo(editor.MainTable->GetConnection(),
                                                             &editor);
  erp::ui::ShowModal(dialogo);
}

// Copies the credit rules in a fixed order: check the right, refuse when there is nothing to copy,
// store what is pending, ask, then run the database procedure. The storing comes before the
// question, so answering no cancels the copy but keeps the changes already saved.
void CreditoCobranca::SpB_CopiarRegrasAnaliseCreditoClick() {
  if (!editor.MainTable) return;
  ExigeDireitoAlteracao();
  Query* analise = editor.Consulta(QString::fromUtf16(kAnaliseCredito));
  Query* faixas = Faixas();
  Query* usuarios = UsuariosFaixa();
  // A closed list (bands not in use) has nothing to copy.
  const auto vazia = [](Query* q) { return !q || !q->Active() || q->IsEmpty(); };
  // The refusal needs all three lists to be empty or closed. With bands not in use, a single
  // credit user is enough to go on.
  if (vazia(analise) && vazia(faixas) && vazia(usuarios)) {
    Messages().Warning(QStringLiteral("Não existe parametrização para ser copiada."));
    erp::db::Abort();
  }
  // The row and the lists are stored as they stand before they are copied.
  if (editor.MainTable->IsEditing()) {
    // The qualified name calls the base class's Grava directly, without virtual dispatch, so an
    // override in the editor does not run. Edit() then puts the row back in the state the user
    // left it in.
    editor.TCF_DetailGridXE::Grava();
    editor.MainTable->Edit();
  }
  for (Query* q : {analise, faixas, usuarios}) {
    if (q && q->Active() && q->IsEditing()) {
      // Each post runs that list's checks, and a refusal aborts before the question is asked.
      // Bands come before band users so that a new band is posted before the users that refer to
      // it. Edit() lets the user continue on the same row.
      q->Post();
      q->Edit();
    }
  }
  if (!Messages().YesNo(QStringLiteral(
          "Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?"))) {
    return;
  }
  CopiaRegrasAnaliseCredito();
}

void CreditoCobranca::CopiaRegrasAnaliseCredito() {
  // The company and the three approval settings come from the parameter row, which the caller has
  // just stored. The lists themselves are not passed as parameters.
  erp::db::ParamList params;
  params.Set(QStringLiteral("P_CODIGO_EMPRESA"), Column("CODIGO_EMPRESA")->AsValue());
  params.Set(QStringLiteral("P_ALCADA_APROVAR_AVFINANCEIRA"),
             Column("ALCADA_APROVAR_AVFINANCEIRA")->AsValue());
  params.Set(QStringLiteral("P_APROVAR_DESBLOQUEIO_INATIVOS"),
             Column("APROVAR_DESBLOQUEIO_INATIVOS")->AsValue());
  params.Set(QStringLiteral("P_APROVAR_DESBLOQ_INADIMPLENTE"),
             Column("APROVAR_DESBLOQ_INADIMPLENTE")->AsValue());
  try {
    editor.MainTable->GetConnection()->Execute(QString::fromUtf8(kCopiaRegrasSql), params);
  } catch (const erp::db::SilentAbort&) {
    // A silent abort has to pass through unchanged. The handler below would otherwise turn it into
    // an error box.
    throw;
  } catch (const std::exception& e) {
    // The database layer's own error carries its text as a QString; other exceptions offer only
    // what(), read as UTF-8.
    const auto* erro = dynamic_cast<const erp::db::Error*>(&e);
    Messages().Error(QStringLiteral("Erro ao realizar a copia.") + QLatin1Char('\n') +
                     (erro ? erro->Message() : QString::fromUtf8(e.what())));
    // Leaves the method here, so the success message below is not shown after a failure.
    erp::db::Abort();
  }
  Messages().Information(QStringLiteral("Copia realizada com sucesso"));
}

// ---------------------------------------------------------------------------------------------
// The credit lists

void CreditoCobranca::LigaListas() {
  if (ListaFilha* l = Lista(kAnaliseCredito)) {
    l->AntesDePostar = [this](Query& q) { AntesDePostarAnaliseCredito(q); };
  }
  if (ListaFilha* l = Lista(kFaixas)) {
    // The hook receives only the query, so the list is captured too: GravaLinhaParametros has to
    // ask it whether the editor's save is running.
    l->AntesDePostar = [this, l](Query& q) { AntesDePostarFaixa(*l, q); };
    // The grid's menu calls the same method, so both ways of removing a band go through the check
    // for authorised users and the same question.
    l->AoExcluir = [this](ListaFilha&) { ExcluiFaixa(); };
  }
  if (ListaFilha* l = Lista(kUsuariosFaixa)) {
    l->AntesDePostar = [this, l](Query& q) { AntesDePostarUsuarioFaixa(*l, q); };
    l->AposInserir = [this](Query&) { ValidaBuscaUsuarioAlcada = QStringLiteral("N"); };
    l->AoAdicionar = [this](ListaFilha&) { AdicionaUsuario(); };
    l->AoExcluir = [this](ListaFilha&) { ExcluiUsuario(); };
    // The band users' columns: the operation by its description, typed cells posted at once.
    Query& q = l->Consulta();
    // The handler already on the query is copied into the lambda before it is replaced, and is
    // called first. Assigning a plain handler would drop whatever was attached to the post before.
    q.AfterPost = [this, anterior = q.AfterPost](Query& u) {
      if (anterior) anterior(u);
      ValidaBuscaUsuarioAlcada = QStringLiteral("N");
    };
  }
  if (Grid_UsuarioAutorizados) {
    Grid_UsuarioAutorizados->Model()->SetLookupColumn(kOperacao, DescricaoOperacao);
    // A view does not take ownership of its delegate. The grid is passed as the delegate's parent,
    // and that is what deletes it.
    Grid_UsuarioAutorizados->setItemDelegate(
        new DelegadoUsuarios(Grid_UsuarioAutorizados, [this] { AdicionaUsuarioAlcada(); }));
    QObject::connect(
        Grid_UsuarioAutorizados->Model(), &erp::ui::QueryModel::CellEdited, Grid_UsuarioAutorizados,
        erp::ui::GuardedSlot([this](int, const QString& campo) { UsuarioDigitado(campo); }));
  }
  // A tick in the credit-limit grid is stored at once.
  if (gridAnaliseCredito) {
    QObject::connect(gridAnaliseCredito->Model(), &erp::ui::QueryModel::CellEdited,
                     gridAnaliseCredito, erp::ui::GuardedSlot([this](int, const QString&) {
                       Query* q = editor.Consulta(QString::fromUtf16(kAnaliseCredito));
                       if (q && q->Active() && q->IsEditing()) q->Post();
                     }));
  }
}

void CreditoCobranca::LigaMenus() {
  // Builds the context menu as a child of its grid and returns null when there is no grid. The two
  // conditions below assign and test that result, so no items are added to a missing menu.
  const auto menu = [](erp::ui::DataGrid* grid, const char* nome) -> QMenu* {
    if (!grid) return nullptr;
    auto* m = new QMenu(grid);
    m->setObjectName(QString::fromLatin1(nome));
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, m,
                     [grid, m](const QPoint& at) { m->popup(grid->viewport()->mapToGlobal(at)); });
    return m;
  };
  const auto item = [](QMenu* m, const char* nome, const QString& texto,
                       std::function<void()> acao) {
    QAction* a = m->addAction(texto);
    a->setObjectName(QString::fromLatin1(nome));
    QObject::connect(a, &QAction::triggered, m, erp::ui::GuardedSlot(std::move(acao)));
    return a;
  };
  if ((PopupMenuAlcadas = menu(Grid_Alcadas, "PopupMenuAlcadas"))) {
    item(PopupMenuAlcadas, "Adiciona1", QStringLiteral("Ad&iciona"), [this] { AdicionaFaixa(); });
    item(PopupMenuAlcadas, "Modifica1", QStringLiteral("Modi&fica"), [this] { ModificaFaixa(); });
    item(PopupMenuAlcadas, "Exclui1", QStringLiteral("Excl&ui"), [this] { ExcluiFaixa(); });
  }
  if ((PopupMenuUsuarios = menu(Grid_UsuarioAutorizados, "PopupMenuUsuarios"))) {
    item(PopupMenuUsuarios, "Adiciona2", QStringLiteral("Ad&iciona"),
         [this] { AdicionaUsuario(); });
    item(PopupMenuUsuarios, "Modifica2", QStringLiteral("Modi&fica"), [] {})->setVisible(false);
    item(PopupMenuUsuarios, "Exclui2", QStringLiteral("Excl&ui"), [this] { ExcluiUsuario(); });
  }
}

void CreditoCobranca::AntesDePostarAnaliseCredito(Query& q) {
  // Only a new row can bring in a repeated user. A tick stored in an existing row skips the query.
  if (q.State() != erp::db::DataSetState::Insert) return;
  erp::db::ParamList p;
  p.Set(QStringLiteral("CODIGO_EMPRESA"),
        q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue());
  p.Set(kUsuario, q.FieldByName(kUsuario).AsValue());
  p.Set(QStringLiteral("ID_PERMISSAO_CREDITO"),
        q.FieldByName(QStringLiteral("ID_PERMISSAO_CREDITO")).AsValue());
  // The comparison ignores case within the company: with "ANA" in the list, a new row for "ana"
  // counts 1 and is refused.
  if (Contagem(*q.GetConnection(), kUsuarioRepetidoSql, p) > 0) {
    Messages().Plain(QStringLiteral("Usuário Já Selecionado, Selecione Outro!"));
    erp::db::Abort();
  }
}

// True means a clash, not a valid band. The bounds are inclusive: with a band from 1000 to 2000
// stored, a new one from 2000 to 3000 shares the value 2000 and gives true, while 2000.01 to 3000
// gives false. A band from 500 to 5000 clashes too, because it holds both stored bounds. The id
// keeps an edited band from clashing with itself.
bool CreditoCobranca::ValidaFaixaAlcada(double id, double inicial, double final) const {
  erp::db::ParamList p;
  p.Set(kIdFaixa, Value(id));
  p.Set(kInicial, Value(inicial));
  p.Set(kFinal, Value(final));
  return Contagem(*editor.MainTable->GetConnection(), kFaixaSobrepostaSql, p) > 0;
}

void CreditoCobranca::AntesDePostarFaixa(ListaFilha& lista, Query& q) {
  // The required values were checked by the list.
  const erp::db::Field& inicial = q.FieldByName(kInicial);
  const erp::db::Field& final = q.FieldByName(kFinal);
  // Equal bounds are accepted, so a band may cover a single value. From 1000 to 500 is refused,
  // before the overlap query runs, because that query relies on ordered bounds.
  if (inicial.AsFloat() > final.AsFloat()) {
    Messages().Warning(QStringLiteral("Atenção! O Valor Final [ ") + Valor(final) +
                       QStringLiteral(" ] não pode ser Menor que Valor Inicial [ ") +
                       Valor(inicial) + QStringLiteral(" ]."));
    erp::db::Abort();
  }
  if (ValidaFaixaAlcada(q.FieldByName(kIdFaixa).AsFloat(), inicial.AsFloat(), final.AsFloat())) {
    Messages().Warning(QStringLiteral(
        "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"));
    erp::db::Abort();
  }
  // Comes last on purpose: a refused band aborts above, and the parameter row is then not stored
  // on its account.
  GravaLinhaParametros(lista);
}

// Refuses a band user who does not exist or is already in the current band. It returns normally
// when the user is acceptable or the name is blank, so an empty name is not reported here. A
// refusal leaves through Abort(), and the caller's next step does not run.
void CreditoCobranca::ValidaUsuarioAlcada(const QString& usuario) {
  if (usuario.trimmed().isEmpty()) return;
  erp::db::Connection& c = *editor.MainTable->GetConnection();
  const auto recusa = [this](const QString& texto) {
    // The mark is set before the message and the abort, because nothing after Abort() runs.
    ValidaBuscaUsuarioAlcada = QStringLiteral("S");
    Messages().Warning(texto);
    erp::db::Abort();
  };
  erp::db::ParamList existe;
  existe.Set(kUsuario, Value(usuario));
  if (Contagem(c, kUsuarioExisteSql, existe) == 0) {
    recusa(QStringLiteral("Usuário não cadastrado!"));
  }
  Query* faixas = Faixas();
  Query* usuarios = UsuariosFaixa();
  // Without an open band there is nothing to compare the user with, so only the existence check
  // above applies.
  if (!faixas || !usuarios || !faixas->Active() || faixas->IsEmpty()) return;
  // Say "ANA" is in the band under id 7. A new row with id 9 for "ANA" counts 1 and is refused,
  // while row 7 itself, posted again after a change of operation, counts 0 and passes.
  erp::db::ParamList p;
  p.Set(kIdFaixa, faixas->FieldByName(kIdFaixa).AsValue());
  p.Set(kUsuario, Value(usuario));
  p.Set(kIdUsuarioFaixa,
        usuarios->Active() ? usuarios->FieldByName(kIdUsuarioFaixa).AsValue() : Value(0));
  if (Contagem(c, kUsuarioNaFaixaSql, p) > 0) {
    recusa(QStringLiteral("Usuário ") + usuario + QStringLiteral(" já cadastrado para a faixa ") +
           Valor(faixas->FieldByName(kInicial)) + QStringLiteral(" a ") +
           Valor(faixas->FieldByName(kFinal)) + QStringLiteral("!"));
  }
}

void CreditoCobranca::AntesDePostarUsuarioFaixa(ListaFilha& lista, Query& q) {
  // The user is checked before the parameter row is stored, so a refusal leaves that row as it
  // was.
  ValidaUsuarioAlcada(q.FieldByName(kUsuario).AsString());
  GravaLinhaParametros(lista);
}

// Stores the parameter row together with a band or band user posted from the grid, then returns it
// to editing. Nothing happens during the editor's own save, which would otherwise start a second
// save inside the first, nor for a new parameter row or one not being edited.
void CreditoCobranca::GravaLinhaParametros(ListaFilha& lista) {
  // The editor's own save posts the list itself and saves the row afterwards.
  if (lista.Gravando() || !editor.MainTable || Inserting() || !Editing()) return;
  editor.TCF_DetailGridXE::Grava();
  editor.MainTable->Edit();
}

// Called after a cell of the band users' grid was edited; it posts the row for the user and
// operation columns and ignores other columns. The row must still be in edit, so a call after the
// row was already posted or cancelled does nothing.
void CreditoCobranca::UsuarioDigitado(const QString& campo) {
  Query* q = UsuariosFaixa();
  if (!q || !q->Active() || !q->IsEditing()) return;
  if (campo.compare(kUsuario, Qt::CaseInsensitive) == 0) {
    ValidaBuscaUsuarioAlcada = QStringLiteral("N");
    erp::db::Field& f = q->FieldByName(kUsuario);
    const QString texto = f.AsString().trimmed().toUpper();
    // The field is written only when trimming or upper case changes it. A text of blanks alone
    // becomes a null value instead of an empty string.
    if (f.AsString() != texto) f.SetValue(texto.isEmpty() ? Value() : Value(texto));
    // The post checks the user (ValidaUsuarioAlcada) with the band's other checks.
    q->Post();
  } else if (campo.compare(kOperacao, Qt::CaseInsensitive) == 0) {
    // Closing the operation's list posts the row.
    q->Post();
  }
}

// --- Bands --------------------------------------------------------------------------------

void CreditoCobranca::AdicionaFaixa() {
  if (ListaFilha* l = Lista(kFaixas); l && l->Consulta().Active()) l->Adiciona();
}

void CreditoCobranca::ModificaFaixa() {
  ListaFilha* l = Lista(kFaixas);
  if (!l || !l->Consulta().Active() || l->Consulta().IsEmpty()) return;
  // A row already being typed is not put into edit a second time. The focus then goes to the
  // initial value, where the change starts.
  if (!l->Consulta().IsEditing()) l->Consulta().Edit();
  if (Grid_Alcadas) {
    Grid_Alcadas->setFocus(Qt::OtherFocusReason);
    Grid_Alcadas->SelectField(kInicial);
  }
}

// Removes the current band. A band not yet posted is simply cancelled; a stored one must have no
// users in the database, then needs the right to delete and a confirmed question. The user check
// comes first, so the question is not asked for a band that cannot go.
void CreditoCobranca::ExcluiFaixa() {
  ListaFilha* l = Lista(kFaixas);
  if (!l || !l->Consulta().Active()) return;
  Query& q = l->Consulta();
  if (q.State() == erp::db::DataSetState::Insert) {
    q.Cancel();
    return;
  }
  // Record number 0 means there is no current row to delete, even if the list is not empty.
  if (q.IsEmpty() || q.RecNo() == 0) return;
  erp::db::ParamList p;
  p.Set(kIdFaixa, q.FieldByName(kIdFaixa).AsValue());
  if (Contagem(*q.GetConnection(), kUsuariosDaFaixaSql, p) > 0) {
    Messages().Warning(QStringLiteral("Existe Usuários Autorizados Cadastrado para essa faixa."));
    erp::db::Abort();
  }
  l->ExigeEscrita(ListaFilha::Escrita::Exclui);
  if (!Messages().YesNo(QStringLiteral("Deseja excluir registro?"), {},
                        erp::ui::MessageKind::Warning)) {
    return;
  }
  // Pending changes are dropped first, so the delete starts from the stored row and does not have
  // to deal with a half-typed band.
  if (q.IsEditing()) q.Cancel();
  q.Delete();  // written at once by the list
  l->Reabre();
  // After the removal another band is current, or none. The users are read again so that the
  // second grid matches it.
  if (ListaFilha* u = Lista(kUsuariosFaixa); u && u->Consulta().Active()) u->Reabre();
}

// --- Band users ---------------------------------------------------------------------------

void CreditoCobranca::AdicionaUsuario() {
  Query* faixas = Faixas();
  // A band user is stored with the key of a band, so without one the search is not even opened.
  if (!faixas || !faixas->Active() || faixas->IsEmpty()) {
    Messages().Warning(QStringLiteral("Atenção! Não existe faixa de Alçada Cadastrado."));
    erp::db::Abort();
  }
  AdicionaUsuarioAlcada();
}

// Lets the user be picked in the search and stores the row at once. It is reached from
// AdicionaUsuario and from the search button inside the cell, and the search offers only users not
// yet in the band.
void CreditoCobranca::AdicionaUsuarioAlcada() {
  ListaFilha* l = Lista(kUsuariosFaixa);
  Query* faixas = Faixas();
  if (!l || !faixas) return;
  Query& q = l->Consulta();
  if (!q.Active()) return;
  // A band still being typed is stored first: its users hang on its key.
  if (faixas->IsEditing()) faixas->Post();
  // From the cell's button the row may already be in edit; the pick then replaces the user of that
  // row instead of creating another one.
  if (!q.IsEditing()) q.Append();
  erp::db::ParamList p;
  // Read after the band's post above, so the search is limited by the key of the stored band.
  p.Set(kIdFaixa, faixas->FieldByName(kIdFaixa).AsValue());
  Value escolha;
  try {
    escolha = Pesquisa(q.GetConnection(), kUsuariosForaDaFaixaSql, 1, 1, p);
  } catch (...) {
    // If the search fails, the row opened for it is cancelled before the error goes on; otherwise
    // an empty line would stay in the grid.
    if (q.IsEditing()) q.Cancel();
    throw;
  }
  if (escolha.IsNull()) {
    // Closing the search without a choice also gives up the row. For an existing row this discards
    // its unposted changes and keeps what was stored.
    if (q.IsEditing()) q.Cancel();
    return;
  }
  q.FieldByName(kUsuario).SetValue(escolha);
  // The post runs AntesDePostarUsuarioFaixa, so a picked user passes the same checks as a typed
  // one. This call is outside the try block above: a refusal here does not cancel the row.
  q.Post();
}

// Works like ExcluiFaixa, but has no dependent rows to look for: an unposted row is cancelled
// without a question, while a stored one needs the right to delete and a confirmation.
void CreditoCobranca::ExcluiUsuario() {
  ListaFilha* l = Lista(kUsuariosFaixa);
  if (!l || !l->Consulta().Active()) return;
  Query& q = l->Consulta();
  if (q.State() == erp::db::DataSetState::Insert) {
    q.Cancel();
    return;
  }
  if (q.IsEmpty() || q.RecNo() == 0) return;
  l->ExigeEscrita(ListaFilha::Escrita::Exclui);
  if (!Messages().YesNo(QStringLiteral("Deseja excluir registro?"), {},
                        erp::ui::MessageKind::Warning)) {
    return;
  }
  // Unposted changes are cancelled so that the stored row is the one deleted. The list is then
  // reopened to show what the database holds.
  if (q.IsEditing()) q.Cancel();
  q.Delete();
  l->Reabre();
}

}  // namespace erp::parameters::tabs
