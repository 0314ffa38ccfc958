/*
 * Runs the order tab of the sales parameter editor: it finds the tab's controls, enables them from
 * the row's flag columns and keeps the child lists for delivery dates, order-entry hours and
 * expedition users. The constructor does the wiring, so control then comes in through column
 * followers, user-change hooks and list hooks. The delivery-date rules and the expedition users go
 * straight to the database, without waiting for the row to be saved, while plain columns stay
 * pending in the row. For the delivery dates, the company and the selected strip tab decide which
 * rules the grid shows, and the validation type column decides whether a tab's key means a region
 * or a product line. That is why the strip is rebuilt, the key selected and the grid's query
 * reopened in that order after every change to the set of exceptions.
 */
#include "parameters/editor/tabs/Pedido.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/PtBr.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CheckBoxBinding.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"

using erp::db::Query;
using erp::db::Value;
using erp::ui::Messages;

namespace erp::parameters::tabs {

namespace {

// Shared by the cell editor and the check before posting, so an hour refused in either place reads
// the same to the user.
const QString kHoraInvalida = QStringLiteral("Atenção! Hora Inválida. Por favor verifique.");

// The tabs of the delivery-date strip: "Geral", then the regions with rules of the company, then
// the product lines with rules, each placed by its name.
const char kAbasDataEntregaSql[] =
    "SELECT 0 INDICE, 0 SEQUENCIAL, 'Geral' DESCRICAO FROM DUAL\n"
    "UNION ALL\n"
    "SELECT ROW_NUMBER() OVER (ORDER BY R.NOME) INDICE, R.SEQUENCIAL_REGIAO_VENDA SEQUENCIAL,\n"
    "       R.NOME DESCRICAO\n"
    "  FROM VORTA_FIN.REGIAO_VENDA R\n"
    " WHERE R.SEQUENCIAL_REGIAO_VENDA IN\n"
    "       (SELECT P.SEQUENCIAL_REGIAO_VENDA FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "         WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "         GROUP BY P.SEQUENCIAL_REGIAO_VENDA)\n"
    "UNION ALL\n"
    "SELECT ROW_NUMBER() OVER (ORDER BY L.DESCRICAO) INDICE, L.SEQUENCIAL_LINHA SEQUENCIAL,\n"
    "       L.DESCRICAO DESCRICAO\n"
    "  FROM VORTA_VEN.LINHA L\n"
    " WHERE L.SEQUENCIAL_LINHA IN\n"
    "       (SELECT P.SEQUENCIAL_LINHA FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "         WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "         GROUP BY P.SEQUENCIAL_LINHA)\n"
    " ORDER BY 1";

// Offers regions of the company that have no rule yet, so a region cannot be picked for a second
// set of rules.
const char kRegioesSemRegraSql[] =
    "SELECT R.SEQUENCIAL_REGIAO_VENDA \"Código\", R.NOME \"Descrição\"\n"
    "  FROM VORTA_FIN.REGIAO_VENDA R\n"
    " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "                    WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "                      AND P.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA)\n"
    " ORDER BY R.NOME";

// Lines are not filtered by company; only the search for existing rules is. The code returned here
// is CODIGO_LINHA, while the rules are keyed by SEQUENCIAL_LINHA, so the caller has to translate
// it.
const char kLinhasSemRegraSql[] =
    "SELECT L.CODIGO_LINHA \"Código\", L.DESCRICAO \"Descrição\"\n"
    "  FROM VORTA_VEN.LINHA L\n"
    " WHERE NOT EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "                    WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "                      AND P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA)\n"
    " ORDER BY L.DESCRICAO";

const char kTemRegraGeralSql[] =
    "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_REGIAO_VENDA IS NULL";

// The general rules are the rows with neither region nor line. InsereExcecaoDataEntrega reads
// these columns by position, so their order here must match its indexes 0 to 4.
const char kRegrasGeraisSql[] =
    "SELECT DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS\n"
    "  FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS NULL\n"
    " ORDER BY DIA_SEMANA";

// Used for both kinds of rule: the general ones bind null to region and line, an exception binds
// its key to one of the two.
const char kInsereRegraSql[] =
    "INSERT INTO VORTA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
    "  (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS,\n"
    "   APOS_HORARIO, APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_LINHA)\n"
    "VALUES (:ID, :CODIGO_EMPRESA, :DIA_SEMANA, :ATE_HORARIO, :ATE_NUMERO_DIAS, :APOS_HORARIO,\n"
    "        :APOS_NUMERO_DIAS, :SEQUENCIAL_REGIAO_VENDA, :SEQUENCIAL_LINHA)";

// Leaves out employees without a user name and users already listed for the company.
const char kUsuariosFormaExpedicaoSql[] =
    "SELECT F.USERNAME \"Usuário\"\n"
    "  FROM VORTA_RH.FUNCIONARIO F\n"
    " WHERE LENGTH(TRIM(F.USERNAME)) > 0\n"
    "   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.USUARIO_FORMA_EXPEDICAO L\n"
    "                    WHERE L.USUARIO = F.USERNAME AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
    " ORDER BY F.USERNAME";

// Time of day as a fraction of a day: 17:00 gives 17/24, about 0.7083, and 10:30 gives 10/24 +
// 30/1440 = 0.4375.
double Hora(int h, int m) {
  return h / 24.0 + m / 1440.0;
}

// "hh:mm" with its blanks as zeros; false when the hours or minutes are out of range.
bool LeHora(QString texto, QString* fixo, double* fracao) {
  // Both the mask's underscore and a plain space count as blanks, so "1_:3_" becomes "10:30" with
  // fraction 0.4375, and " 7:30" becomes "07:30".
  texto.replace(QLatin1Char('_'), QLatin1Char('0'));
  texto.replace(QLatin1Char(' '), QLatin1Char('0'));
  bool okH = false;
  bool okM = false;
  // Hours and minutes are taken by position, characters 0-1 and 3-4, so the text must keep its
  // full width. The range checks apply only to parts that parse as numbers, and the fraction stays
  // 0 unless both parse and a colon stands between them.
  const int h = texto.mid(0, 2).toInt(&okH);
  const int m = texto.mid(3, 2).toInt(&okM);
  if (okH && h > 23) return false;
  if (okM && m > 59) return false;
  *fixo = texto;
  *fracao = okH && okM && texto.size() >= 5 && texto.at(2) == QLatin1Char(':') ? Hora(h, m) : 0;
  return true;
}

// Searches in the shared dialog when the program has one, otherwise in one that lives only for
// this call. The company is bound as CODIGO_EMPRESA, which each SQL passed here uses. Callers take
// a null result as nothing chosen.
Value Pesquisa(erp::db::Connection* conexao, const QString& sql, int coluna, int operador,
               const Value& empresa) {
  erp::db::ParamList params;
  params.Set(QStringLiteral("CODIGO_EMPRESA"), empresa);
  if (F_PesquisaGlobalXE != nullptr) {
    return F_PesquisaGlobalXE->Open(sql, 1, coluna, operador, pgWordSearch, {}, params);
  }
  TF_PesquisaGlobalXE dialog(conexao);
  return dialog.Open(sql, 1, coluna, operador, pgWordSearch, {}, params);
}

// Runs `escreve` in the transaction already open, or in one of its own.
void NaTransacao(erp::db::Connection& c, const std::function<void()>& escreve) {
  // An exception from escreve leaves before Commit, so the writes made inside it are never
  // committed half done by this function.
  erp::db::ScopedTransaction t(c);
  escreve();
  t.Commit();
}

// The "Até Horário" cell is typed through the time mask; an hour out of range is refused and
// the cell editor opens again.
class HoraDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    auto* edit = new QLineEdit(parent);
    // The mask fixes the width of the text, which is what lets LeHora read the digits by position.
    edit->setInputMask(erp::ptbr::kMascaraHora);
    (void)option;
    (void)index;
    return edit;
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* edit = static_cast<QLineEdit*>(editor);
    QString fixo;
    double fracao = 0;
    // displayText keeps the mask's blanks, whereas text would drop them and shift the minutes out
    // of their place.
    if (!LeHora(edit->displayText(), &fixo, &fracao)) {
      Messages().Error(kHoraInvalida);
      auto* view = qobject_cast<QAbstractItemView*>(parent());
      // The cell is reopened from the event loop, once the present editor has finished closing.
      // The index is persistent because the model may change before then, and the view is the
      // timer's context, so nothing runs if the grid is gone by that time.
      const QPersistentModelIndex at(index);
      QTimer::singleShot(0, view, [view, at] {
        if (at.isValid()) view->edit(at);
      });
      return;
    }
    // The completed text is stored, not the typed one, so the model never receives mask blanks
    // from this editor.
    model->setData(index, fixo, Qt::EditRole);
  }
};

}  // namespace

Pedido::Pedido(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet7") {
  // The lookups come first because the wiring below uses these pointers. The methods test most of
  // them before use, so a control that is not there is skipped.
  FIND_CONTROL(chkTabelaPrecoDescentralizada);
  FIND_CONTROL(pgPedidos);
  FIND_CONTROL(cxRgFiltroPedido);
  FIND_CONTROL(cxRgFiltroCategoriaPed);
  FIND_CONTROL(chkEspecieCobranca);
  FIND_CONTROL(edt_EspecieCobranca);
  FIND_CONTROL(B_EspecieCobranca);
  FIND_CONTROL(chkCancelarAutPedidos);
  FIND_CONTROL(edtHorarioCancelamentoPedido);
  FIND_CONTROL(edtDiasCancelamento);
  FIND_CONTROL(grbExcecaoAgentes);
  FIND_CONTROL(ckbValidarDataEntregaPedido);
  FIND_CONTROL(rdgTipoValidacaoData);
  FIND_CONTROL(btnAdicionarExcecaoRegiaoVenda);
  FIND_CONTROL(btnExcluirExcecaoRegiaoVenda);
  FIND_CONTROL(tabControlDataEntrega);
  FIND_CONTROL(cxGridDataEntregaPedidoDBTV);
  FIND_CONTROL(dbchkAtivaHorario);
  FIND_CONTROL(cxdbedtHoraInicial);
  FIND_CONTROL(cxdbedtHoraFinal);
  FIND_CONTROL(btnAdicionarHorarioPedido);
  FIND_CONTROL(btnExcluirHorarioPedido);
  FIND_CONTROL(btnAtualizaHorarioPedido);
  FIND_CONTROL(cxgExcecoes);
  FIND_CONTROL(ckbUtilizaNotificacaoLiberacaoPreco);
  FIND_CONTROL(edtAutoTextoLiberacaoPreco);
  FIND_CONTROL(btnAutoTextoLiberacaoPreco);
  FIND_CONTROL(ckbContaCorrenteFlexUtiliza);
  FIND_CONTROL(edtContaCorrenteFlexInicio);
  FIND_CONTROL(dbchk_bloqueia_formaexpedicao);
  FIND_CONTROL(btn_adicionarUsuarioExpedicao);
  FIND_CONTROL(btn_ExcluirUsuarioExpedicao);
  FIND_CONTROL(cxGRD_UsuarioFormaExpedicao);

  Q_DescricaoAbaDataEntrega.SetName(QStringLiteral("Q_DescricaoAbaDataEntrega"));
  // Only the name and text are set here; CarregaAbasDataEntrega gives the query its connection and
  // company each time the strip is loaded.
  Q_DescricaoAbaDataEntrega.SetSQL(QString::fromUtf8(kAbasDataEntregaSql));

  // Each follower is tied to the one column its method reads. These methods only enable or disable
  // controls; whatever writes data or empties columns hangs on the user-change hooks further down.
  Follow("chkEspecieCobrancaClick", {"BUSCA_ESPECIE_COBRANCA_VENDA"},
         [this] { chkEspecieCobrancaClick(); });
  Follow("chkCancelarAutPedidosClick", {"CANCELAR_AUT_PEDIDOS"},
         [this] { chkCancelarAutPedidosClick(); });
  Follow("HabilitaHorarioDigitacao", {"ATIVA_HORARIO_PEDIDOS"},
         [this] { HabilitaHorarioDigitacao(); });
  Follow("HabilitaNotificacaoLiberacaoPreco", {"UTILIZA_NOTIFICACAO_LIB_PRECO"},
         [this] { HabilitaNotificacaoLiberacaoPreco(); });
  Follow("ckbContaCorrenteFlexUtilizaClick", {"CONTA_CORRENTE_FLEX_UTILIZA"},
         [this] { ckbContaCorrenteFlexUtilizaClick(); });
  Follow("HabilitaUsuarioFormaExpedicao", {"BLOQUEIA_FORMA_EXPEDICAO"},
         [this] { HabilitaUsuarioFormaExpedicao(); });

  // What the user's own changes do beyond enabling.
  if (auto* b = erp::ui::FieldBinding::Of(chkTabelaPrecoDescentralizada)) {
    b->OnUserChange = [this] { chkTabelaPrecoDescentralizadaClick(); };
  }
  // This flag has no follower above because changing it inserts or deletes rules in the database,
  // which must happen only when the user does it and not when a row is merely shown.
  if (auto* b = erp::ui::FieldBinding::Of(ckbValidarDataEntregaPedido)) {
    b->OnUserChange = [this] { ckbValidarDataEntregaPedidoChange(); };
  }
  if (auto* b = erp::ui::FieldBinding::Of(ckbUtilizaNotificacaoLiberacaoPreco)) {
    // Switched off, the release notification forgets its auto-text.
    b->OnUserChange = [this] {
      // By the time the hook runs the column already holds the new value, so 1 means just switched
      // on and there is nothing to forget. Both the id and the description are emptied, otherwise
      // the screen would go on showing a text that is no longer referenced.
      if (Number("UTILIZA_NOTIFICACAO_LIB_PRECO") == 1) return;
      ClearWhileEditing("ID_AUTO_TEXTO_LIBERACAO_PRECO");
      ClearWhileEditing("DESC_AUTO_TEXTO_LIB_PRECO");
    };
  }
  if (erp::ui::TabStrip* strip = Strip()) {
    // Rebuilding the strip and selecting a key can also signal a change. The flag keeps those from
    // reopening the grid, as CarregaAbasDataEntrega loads it once itself at the end.
    strip->OnChange = [this] {
      if (!carregandoAbas_) tabControlDataEntregaChange();
    };
  }

  // The delivery-date rules: the strip's buttons add and remove whole exceptions, the grid's
  // hour is typed through the time mask and each row is posted (and written) as it is left.
  if (ListaFilha* regras = Lista(u"Q_TabelaHorariosDataEntrega")) {
    regras->AoAdicionar = [this](ListaFilha&) { btnAdicionarExcecaoRegiaoVendaClick(); };
    regras->AoExcluir = [this](ListaFilha&) { btnExcluirExcecaoRegiaoVendaClick(); };
    // Posting goes through this hook, which derives the columns the user does not type; a post
    // that bypassed it would leave the "after" half of the rule out of step with the "until" half.
    regras->AntesDePostar = [this](Query& q) { AntesDePostarDataEntrega(q); };
    if (erp::ui::DataGrid* grade = regras->Grade()) {
      // Column 1 is the position of the hour in the grid, so the delegate must move with it if the
      // columns are reordered. The grid is its parent, which both owns it and lets it find the
      // view to reopen the cell.
      grade->setItemDelegateForColumn(1, new HoraDelegate(grade));
      QObject::connect(grade->Model(), &erp::ui::QueryModel::CellEdited, grade,
                       erp::ui::GuardedSlot([regras](int, const QString&) {
                         Query& q = regras->Consulta();
                         // An edit that left the query out of edit mode has nothing to post, hence
                         // the test.
                         if (q.Active() && q.IsEditing()) q.Post();
                       }));
    }
  }
  if (ListaFilha* horarios = Lista(u"Q_ExcecoesUsuarioPedidos")) {
    // The dialog hook checks rights and stores a new company before anything is typed; the posting
    // hook below checks the hours once they are typed.
    horarios->AntesDoDialogo = [this](ListaFilha& lista, ListaFilha::OperacaoDialogo operacao) {
      AntesDoDialogoExcecaoHorario(lista, operacao);
    };
    horarios->AntesDePostar = [this](Query& q) { AntesDePostarExcecaoHorario(q); };
  }
  if (btnAtualizaHorarioPedido) {
    QObject::connect(btnAtualizaHorarioPedido, &QToolButton::clicked, btnAtualizaHorarioPedido,
                     erp::ui::GuardedSlot([this] { btnAtualizaHorarioPedidoClick(); }));
  }
  if (ListaFilha* expedicao = Lista(u"Q_UsuarioFormaExpedicao")) {
    expedicao->AoAdicionar = [this](ListaFilha&) { btn_adicionarUsuarioExpedicaoClick(); };
    Query& q = expedicao->Consulta();
    // The handler already on the query is kept and run first, because assigning AfterOpen replaces
    // it. The delete button is then set again after each opening, since it depends on whether the
    // list has rows.
    q.AfterOpen = [this, anterior = q.AfterOpen](Query& aberta) {
      if (anterior) anterior(aberta);
      HabilitaExclusaoFormaExpedicao();
    };
  }
}

Pedido::~Pedido() = default;

// ---------------------------------------------------------------------------------------------
// Helpers

erp::ui::TabStrip* Pedido::Strip() const {
  // The strip is looked up at each call as a child of the tab control. It is null when either is
  // absent, and callers must test for that.
  return tabControlDataEntrega ? tabControlDataEntrega->findChild<erp::ui::TabStrip*>() : nullptr;
}

ListaFilha* Pedido::Lista(const char16_t* nome) const {
  return editor.Listas().Lista(QStringView(nome));
}

// Gives a null value when the row has no company column.
Value Pedido::Empresa() const {
  const erp::db::Field* f = Column("CODIGO_EMPRESA");
  return f ? f->AsValue() : Value();
}

// A read-only list keeps its buttons disabled whatever the flag says. A null list counts as one
// that can be written, so the flag alone decides.
void Pedido::HabilitaBotao(ListaFilha* lista, QAbstractButton* botao, bool on) {
  if (botao) botao->setEnabled(on && !(lista && lista->EhSomenteLeitura()));
}

void Pedido::ExigeAlteracao() const {
  editor.RequireUpdateRight();
}

void Pedido::GravaLinhaAntes() {
  // Saves the pending row and puts it back in edit mode, so that rows about to be written for the
  // company refer to a stored one and the user can go on editing. Without a row in edit there is
  // nothing to do. If saving throws, the caller stops before writing anything.
  if (!editor.MainTable || !editor.MainTable->IsEditing()) return;
  editor.Grava();
  editor.MainTable->Edit();
}

// ---------------------------------------------------------------------------------------------
// Upper panel, price tables, cancellation

void Pedido::FiltraTabelasPorEmpresa() {
  // The check box's binding is used when there is one; the column is set directly only when it is
  // not.
  if (auto* b = qobject_cast<erp::ui::CheckBoxBinding*>(
          erp::ui::FieldBinding::Of(chkTabelaPrecoDescentralizada))) {
    b->SetChecked(true);
  } else if (erp::db::Field* f = Column("TABELA_PRECO_DESCENTRALIZADA")) {
    f->SetValue(Value(1));
  }
}

void Pedido::MostraPedidoWeb() {
  if (pgPedidos && pgPedidos->count() > 0) pgPedidos->setCurrentIndex(0);
}

void Pedido::PageShown() {
  for (QWidget* w : {cxRgFiltroPedido, cxRgFiltroCategoriaPed}) {
    if (!w) continue;
    // The font is copied and only its weight changed, so size and family stay as they are.
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
  }
}

void Pedido::chkEspecieCobrancaClick() {
  const bool on = Number("BUSCA_ESPECIE_COBRANCA_VENDA") == 1;
  if (edt_EspecieCobranca) {
    erp::ui::SetEnabledWithColour(edt_EspecieCobranca, on);
    // The description beside the code follows it.
    if (QWidget* row = edt_EspecieCobranca->parentWidget()) {
      for (QLabel* label : row->findChildren<QLabel*>()) label->setEnabled(on);
    }
  }
  if (B_EspecieCobranca) B_EspecieCobranca->setEnabled(on);
}

void Pedido::chkTabelaPrecoDescentralizadaClick() {
  // Outside editing the change is no decision of the user to be checked, so the price tables are
  // not examined.
  if (!Editing()) return;
  // The check gets the new state of the flag together with the company; an inconsistency aborts
  // the change.
  if (editor.ExisteInconsistenciaNumeroTabela(Number("TABELA_PRECO_DESCENTRALIZADA") == 1,
                                              Number("CODIGO_EMPRESA"))) {
    erp::db::Abort();
  }
}

void Pedido::chkCancelarAutPedidosClick() {
  const bool on = Number("CANCELAR_AUT_PEDIDOS") == 1;
  for (QWidget* w : {static_cast<QWidget*>(edtHorarioCancelamentoPedido),
                     static_cast<QWidget*>(edtDiasCancelamento)}) {
    if (w) erp::ui::SetEnabledWithColour(w, on);
  }
  // The whole group is switched first and the list's own buttons after it. In the opposite order,
  // enabling the group could switch on the buttons of a read-only list.
  if (grbExcecaoAgentes) erp::ui::SetChildrenEnabled(grbExcecaoAgentes, on);
  if (ListaFilha* agentes = Lista(u"Q_ExcecaoPorAgenteVendas")) {
    HabilitaBotao(agentes, agentes->BotaoAdiciona(), on);
    HabilitaBotao(agentes, agentes->BotaoExclui(), on);
  }
}

// ---------------------------------------------------------------------------------------------
// Delivery dates

void Pedido::HabilitaDataEntrega() {
  ListaFilha* regras = Lista(u"Q_TabelaHorariosDataEntrega");
  const bool on = Number("VALIDAR_DATA_ENTREGA_PEDIDO") == 1;
  // The delete button set here is provisional: when the rules are on, loading the tabs selects the
  // general one, and tabControlDataEntregaChange then disables it.
  HabilitaBotao(regras, btnAdicionarExcecaoRegiaoVenda, on);
  HabilitaBotao(regras, btnExcluirExcecaoRegiaoVenda, on);
  if (erp::ui::TabStrip* strip = Strip()) strip->SetEnabled(on);
  if (on) {
    CarregaAbasDataEntrega(0);
    return;
  }
  // With the check off, the grid, the tab query and the strip are all emptied, so no rules of an
  // earlier company or state remain on screen. A strip with no tabs also keeps the validation type
  // disabled.
  if (regras) regras->Fecha();
  Q_DescricaoAbaDataEntrega.Close();
  if (erp::ui::TabStrip* strip = Strip()) strip->SetTabs({}, {});
}

void Pedido::CarregaAbasDataEntrega(double sequencial) {
  erp::ui::TabStrip* strip = Strip();
  if (!strip || !editor.MainTable) return;
  Q_DescricaoAbaDataEntrega.SetConnection(editor.MainTable->GetConnection());
  // The query is closed before its company is bound, so reopening reads the tabs anew, including
  // an exception just added or removed.
  Q_DescricaoAbaDataEntrega.Close();
  Q_DescricaoAbaDataEntrega.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = Empresa();
  Q_DescricaoAbaDataEntrega.Open();
  carregandoAbas_ = true;
  try {
    strip->Rebuild(Q_DescricaoAbaDataEntrega, QStringLiteral("SEQUENCIAL"),
                   QStringLiteral("DESCRICAO"));
    // The wanted key may not exist, for example when its rules were not created; the general tab,
    // key 0, is then selected.
    if (!strip->SelectKey(Value(sequencial))) strip->SelectKey(Value(0));
  } catch (...) {
    // The flag must be lowered on failure too, otherwise the strip would ignore the user's tab
    // changes from then on.
    carregandoAbas_ = false;
    throw;
  }
  carregandoAbas_ = false;
  // Called by hand because the strip's own signals were ignored while it was being rebuilt.
  tabControlDataEntregaChange();
  if (tabControlDataEntrega) tabControlDataEntrega->update();
}

void Pedido::tabControlDataEntregaChange() {
  erp::ui::TabStrip* strip = Strip();
  ListaFilha* regras = Lista(u"Q_TabelaHorariosDataEntrega");
  if (!strip || !regras || !editor.MainTable) return;
  const double sequencial = strip->CurrentKey().AsFloat();
  const bool porRegiao = Column("TIPO_VALIDACAO_DATA_ENTREGA") &&
                         Column("TIPO_VALIDACAO_DATA_ENTREGA")->AsString() == QLatin1String("R");
  Query& q = regras->Consulta();
  q.SetConnection(editor.MainTable->GetConnection());
  q.Close();
  q.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = Empresa();
  q.ParamByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")) = Value(porRegiao ? sequencial : 0);
  q.ParamByName(QStringLiteral("SEQUENCIAL_LINHA")) = Value(porRegiao ? 0 : sequencial);
  q.Open();
  HabilitaBotao(regras, btnAdicionarExcecaoRegiaoVenda, true);
  // The general rules cannot be deleted by themselves: their key is 0, and only an exception's key
  // is greater. They go only when the whole check is switched off.
  HabilitaBotao(regras, btnExcluirExcecaoRegiaoVenda, sequencial > 0);
}

void Pedido::HabilitaTipoValidacaoData() {
  erp::ui::TabStrip* strip = Strip();
  // The type can be changed only while the general tab stands alone. Exceptions are stored under a
  // region or a line according to the type, so changing it with exceptions present would make
  // their keys be read as the wrong kind. An empty strip, with the check off, disables it as well.
  if (rdgTipoValidacaoData) rdgTipoValidacaoData->setEnabled(strip && strip->Count() == 1);
}

void Pedido::ckbValidarDataEntregaPedidoChange() {
  auto* caixa = qobject_cast<erp::ui::CheckBoxBinding*>(
      erp::ui::FieldBinding::Of(ckbValidarDataEntregaPedido));
  // The column already holds the new value here, so putting the box back means setting the
  // opposite of marcada.
  const bool marcada = Number("VALIDAR_DATA_ENTREGA_PEDIDO") == 1;
  if (editor.NO_Update) {
    // The rules are written at once: a user who may not change the company's data cannot.
    if (caixa) caixa->SetChecked(!marcada);
    ExigeAlteracao();
  }
  if (marcada) {
    // The rules are written for the row's company at once: there must be one.
    if (ListaFilha* regras = Lista(u"Q_TabelaHorariosDataEntrega")) {
      try {
        regras->ExigeEmpresa();
      } catch (...) {
        if (caixa) caixa->SetChecked(false);
        throw;
      }
    }
    // The general rules must exist before the tabs and the grid are loaded, or the grid would open
    // empty.
    InsereDataEntregaGeral();
    HabilitaDataEntrega();
  } else {
    ListaFilha* regras = Lista(u"Q_TabelaHorariosDataEntrega");
    // Looks at the rows now open in the grid. With none open there is nothing to ask about and the
    // controls are simply switched off.
    const bool temRegras = regras && regras->Consulta().Active() && !regras->Consulta().IsEmpty();
    if (!temRegras) {
      HabilitaDataEntrega();
    } else if (Messages().YesNo(QStringLiteral("Atenção! Está operação irá excluir toda a "
                                               "parametrização de Data Entrega. Deseja "
                                               "continuar?"),
                                {}, erp::ui::MessageKind::Warning)) {
      // An empty condition deletes every rule of the company, exceptions included, and does so at
      // once rather than when the row is saved. The grid is closed only afterwards.
      ExcluiDataEntrega({}, Value());
      HabilitaDataEntrega();
    } else if (caixa) {
      // Only the box goes back: every other change the user made to the row stays pending.
      caixa->SetChecked(true);
    }
  }
  // Runs after each outcome, since the number of tabs may have changed.
  HabilitaTipoValidacaoData();
}

void Pedido::InsereDataEntregaGeral() {
  erp::db::Connection& c = *editor.MainTable->GetConnection();
  const Value empresa = Empresa();
  bool inseriu = false;
  NaTransacao(c, [&] {
    erp::db::ParamList p;
    p.Set(QStringLiteral("CODIGO_EMPRESA"), empresa);
    auto existe = c.OpenCursor(QString::fromUtf8(kTemRegraGeralSql), p);
    std::vector<Value> linha;
    // Returning leaves only the lambda: the transaction still ends normally, and inseriu stays
    // false, so the list is not marked as written. This makes ticking the box again harmless to
    // rules already there.
    if (existe->Next(linha) && linha[0].AsFloat() > 0) return;
    // The cursor is closed before the inserts start on the same connection.
    existe.reset();
    inseriu = true;
    for (int dia = 1; dia <= 7; ++dia) {
      // Saturday closes earlier and delivers a day later.
      const bool sabado = dia == 7;
      // Days run from 1 to 7, with 7 as Saturday. An order on another day has 1 day up to 17:00
      // and 2 after it; on Saturday it has 2 days up to 11:00 and 3 after it. Both halves share
      // the same hour, so no time of day is left without a rule.
      const double hora = sabado ? Hora(11, 0) : Hora(17, 0);
      const int dias = sabado ? 2 : 1;
      erp::db::ParamList r;
      r.Set(QStringLiteral("ID"),
            Value(ProximaSequencia(QStringLiteral("VORTA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED"))));
      r.Set(QStringLiteral("CODIGO_EMPRESA"), empresa);
      r.Set(QStringLiteral("DIA_SEMANA"), Value(dia));
      r.Set(QStringLiteral("ATE_HORARIO"), Value(hora));
      r.Set(QStringLiteral("ATE_NUMERO_DIAS"), Value(dias));
      r.Set(QStringLiteral("APOS_HORARIO"), Value(hora));
      r.Set(QStringLiteral("APOS_NUMERO_DIAS"), Value(dias + 1));
      r.Set(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), Value());
      r.Set(QStringLiteral("SEQUENCIAL_LINHA"), Value());
      c.Execute(QString::fromUtf8(kInsereRegraSql), r);
    }
  });
  // Rules written for the company tie a new row to it, as the rows of its lists do.
  if (ListaFilha* regras = Lista(u"Q_TabelaHorariosDataEntrega"); regras && inseriu) {
    regras->MarcaEscrita();
  }
}

// Gives one region or one line its own copy of the general rules, for the user to adjust
// afterwards. Callers pass 0 for the one that does not apply, and 0 is stored as null. For region
// 12, each general day is repeated with region 12 and no line. Without general rules nothing is
// inserted.
void Pedido::InsereExcecaoDataEntrega(double regiao, double linha) {
  erp::db::Connection& c = *editor.MainTable->GetConnection();
  const Value empresa = Empresa();
  NaTransacao(c, [&] {
    erp::db::ParamList p;
    p.Set(QStringLiteral("CODIGO_EMPRESA"), empresa);
    std::vector<std::vector<Value>> gerais;
    {
      // The rows are read in full and the cursor closed before the inserts, which go to the same
      // table being read.
      auto cursor = c.OpenCursor(QString::fromUtf8(kRegrasGeraisSql), p);
      std::vector<Value> l;
      while (cursor->Next(l)) gerais.push_back(l);
    }
    for (const std::vector<Value>& g : gerais) {
      erp::db::ParamList r;
      r.Set(QStringLiteral("ID"),
            Value(ProximaSequencia(QStringLiteral("VORTA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED"))));
      r.Set(QStringLiteral("CODIGO_EMPRESA"), empresa);
      r.Set(QStringLiteral("DIA_SEMANA"), g[0]);
      r.Set(QStringLiteral("ATE_HORARIO"), g[1]);
      r.Set(QStringLiteral("ATE_NUMERO_DIAS"), g[2]);
      r.Set(QStringLiteral("APOS_HORARIO"), g[3]);
      r.Set(QStringLiteral("APOS_NUMERO_DIAS"), g[4]);
      r.Set(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao != 0 ? Value(regiao) : Value());
      r.Set(QStringLiteral("SEQUENCIAL_LINHA"), linha != 0 ? Value(linha) : Value());
      c.Execute(QString::fromUtf8(kInsereRegraSql), r);
    }
  });
}

// Deletes the company's rules, all of them or those of one region or line (the condition names
// a column of the program's own; the values are bound).
void Pedido::ExcluiDataEntrega(const QString& condicao, const Value& escopo) {
  erp::db::Connection& c = *editor.MainTable->GetConnection();
  erp::db::ParamList p;
  p.Set(QStringLiteral("CODIGO_EMPRESA"), Empresa());
  QString sql = QStringLiteral(
      "DELETE FROM VORTA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  if (!condicao.isEmpty()) {
    // A column name cannot be a bound parameter, so it goes into the text; for that reason
    // condicao must come from the program's own constants, never from input.
    sql += QStringLiteral(" AND %1 = :ESCOPO").arg(condicao);
    p.Set(QStringLiteral("ESCOPO"), escopo);
  }
  NaTransacao(c, [&] { c.Execute(sql, p); });
  // Marked only after the transaction has ended, so a failed delete leaves no mark.
  if (ListaFilha* regras = Lista(u"Q_TabelaHorariosDataEntrega")) regras->MarcaEscrita();
}

void Pedido::btnAdicionarExcecaoRegiaoVendaClick() {
  // The list's add hook leads here too, so the button's state is tested again instead of relying
  // on the click having been possible.
  if (!btnAdicionarExcecaoRegiaoVenda || !btnAdicionarExcecaoRegiaoVenda->isEnabled()) return;
  ExigeAlteracao();
  // The exception is written at once, so the company's pending row is stored before it. This
  // happens even if the user then picks nothing in the search.
  GravaLinhaAntes();
  erp::db::Connection* c = editor.MainTable->GetConnection();
  const bool porRegiao = Column("TIPO_VALIDACAO_DATA_ENTREGA") &&
                         Column("TIPO_VALIDACAO_DATA_ENTREGA")->AsString() == QLatin1String("R");
  if (porRegiao) {
    const Value regiao = Pesquisa(c, QString::fromUtf8(kRegioesSemRegraSql), 2, 2, Empresa());
    if (!regiao.IsNull()) {
      InsereExcecaoDataEntrega(regiao.AsFloat(), 0);
      // The strip is reloaded with the new region's key, which leaves the user on the tab just
      // created.
      CarregaAbasDataEntrega(regiao.AsFloat());
    }
  } else {
    const Value codigo = Pesquisa(c, QString::fromUtf8(kLinhasSemRegraSql), 2, 2, Empresa());
    if (!codigo.IsNull()) {
      // Turns the picked line code into the key used both by the rules and by the strip's tabs.
      const double linha =
          RetornaCampo(QStringLiteral("VORTA_VEN.LINHA"), QStringLiteral("SEQUENCIAL_LINHA"),
                       QStringLiteral("CODIGO_LINHA"), {}, codigo)
              .AsFloat();
      InsereExcecaoDataEntrega(0, linha);
      CarregaAbasDataEntrega(linha);
    }
  }
  HabilitaTipoValidacaoData();
}

void Pedido::btnExcluirExcecaoRegiaoVendaClick() {
  erp::ui::TabStrip* strip = Strip();
  if (!strip || !btnExcluirExcecaoRegiaoVenda || !btnExcluirExcecaoRegiaoVenda->isEnabled()) {
    return;
  }
  const QString aba = tabControlDataEntrega->tabText(tabControlDataEntrega->currentIndex());
  if (!Messages().YesNo(
          QStringLiteral("Deseja excluir a Exceção por Região Venda (%1)?").arg(aba))) {
    return;
  }
  const double sequencial = strip->CurrentKey().AsFloat();
  // Key 0, the general tab, passes through without deleting anything.
  if (sequencial > 0) {
    ExigeAlteracao();
    const bool porRegiao = Column("TIPO_VALIDACAO_DATA_ENTREGA") &&
                           Column("TIPO_VALIDACAO_DATA_ENTREGA")->AsString() == QLatin1String("R");
    // The column is chosen by the type, the same way the tab's key was read when the grid was
    // opened. The company condition is added by ExcluiDataEntrega, so other companies' rules for
    // the same region or line stay.
    ExcluiDataEntrega(
        porRegiao ? QStringLiteral("SEQUENCIAL_REGIAO_VENDA") : QStringLiteral("SEQUENCIAL_LINHA"),
        Value(sequencial));
    // The deleted tab is gone, so the strip returns to the general one.
    CarregaAbasDataEntrega(0);
  }
  HabilitaTipoValidacaoData();
}

// The user types the "until" hour and its days; the rest is derived here. "16:30" with 1 day
// stores 0.6875 in both hour columns, copies the text to the "after" hour and sets 2 days after
// it. An hour out of range aborts the post.
void Pedido::AntesDePostarDataEntrega(Query& q) {
  erp::db::Field& texto = q.FieldByName(QStringLiteral("DESC_ATE_HORARIO"));
  QString fixo;
  double hora = 0;
  if (!LeHora(texto.AsString(), &fixo, &hora)) {
    Messages().Error(kHoraInvalida);
    erp::db::Abort();
  }
  // Written back only when filling the blanks changed it.
  if (texto.AsString() != fixo) texto.SetValue(Value(fixo));
  q.FieldByName(QStringLiteral("ATE_HORARIO")).SetValue(Value(hora));
  q.FieldByName(QStringLiteral("DESC_APOS_HORARIO")).SetValue(Value(fixo));
  q.FieldByName(QStringLiteral("APOS_HORARIO")).SetValue(Value(hora));
  q.FieldByName(QStringLiteral("APOS_NUMERO_DIAS"))
      .SetValue(Value(q.FieldByName(QStringLiteral("ATE_NUMERO_DIAS")).AsFloat() + 1));
}

// ---------------------------------------------------------------------------------------------
// Order-entry hours

void Pedido::HabilitaHorarioDigitacao() {
  const bool on = Number("ATIVA_HORARIO_PEDIDOS") == 1;
  ListaFilha* horarios = Lista(u"Q_ExcecoesUsuarioPedidos");
  for (QLineEdit* edit : {cxdbedtHoraInicial, cxdbedtHoraFinal}) {
    if (edit) erp::ui::SetEnabledWithColour(edit, on);
  }
  for (QToolButton* b :
       {btnAdicionarHorarioPedido, btnExcluirHorarioPedido, btnAtualizaHorarioPedido}) {
    // Goes through HabilitaBotao so that a read-only list keeps its buttons off even with the hour
    // rule on.
    HabilitaBotao(horarios, b, on);
  }
  if (cxgExcecoes) cxgExcecoes->setEnabled(on);
}

void Pedido::btnAdicionarHorarioPedidoClick() {
  if (ListaFilha* l = Lista(u"Q_ExcecoesUsuarioPedidos")) {
    l->AbreDialogo(ListaFilha::OperacaoDialogo::Novo);
  }
}

void Pedido::btnAtualizaHorarioPedidoClick() {
  if (ListaFilha* l = Lista(u"Q_ExcecoesUsuarioPedidos")) {
    l->AbreDialogo(ListaFilha::OperacaoDialogo::Altera);
  }
}

void Pedido::btnExcluirHorarioPedidoClick() {
  if (ListaFilha* l = Lista(u"Q_ExcecoesUsuarioPedidos")) {
    l->AbreDialogo(ListaFilha::OperacaoDialogo::Exclui);
  }
}

void Pedido::AntesDoDialogoExcecaoHorario(ListaFilha& lista, ListaFilha::OperacaoDialogo operacao) {
  using Operacao = ListaFilha::OperacaoDialogo;
  // The right matching the operation is demanded before the row is saved below, so a user who is
  // refused does not cause a save.
  lista.ExigeEscrita(operacao == Operacao::Novo     ? ListaFilha::Escrita::Insere
                     : operacao == Operacao::Altera ? ListaFilha::Escrita::Altera
                                                    : ListaFilha::Escrita::Exclui);
  // A new company's row is saved first, so that its exceptions belong to a stored company.
  if (operacao == ListaFilha::OperacaoDialogo::Novo && Inserting()) GravaLinhaAntes();
}

void Pedido::AntesDePostarExcecaoHorario(Query& q) {
  // The window is checked only while the company's hour rule is on.
  if (Number("ATIVA_HORARIO_PEDIDOS") != 1) return;
  const erp::db::Field& inicial = q.FieldByName(QStringLiteral("HORARIO_INICIAL"));
  const erp::db::Field& final_ = q.FieldByName(QStringLiteral("HORARIO_FINAL"));
  // Missing hours are refused before the comparison, which needs both.
  if (inicial.IsNull()) {
    Messages().Warning(QStringLiteral(
        "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi "
        "configurado, por favor verifique!"));
    erp::db::Abort();
  }
  if (final_.IsNull()) {
    Messages().Warning(QStringLiteral(
        "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi "
        "configurado, por favor verifique!"));
    erp::db::Abort();
  }
  // Only the time of day is compared, whatever date the fields carry. The end must be later on the
  // same day: 08:00 to 18:00 passes, while 22:00 to 06:00 is refused, so a window cannot cross
  // midnight.
  const QTime de = inicial.AsDateTime().time();
  const QTime ate = final_.AsDateTime().time();
  if (ate < de) {
    Messages().Error(
        QStringLiteral("Hora inicial não pode ser maior que hora final. Por favor verifique!"));
    erp::db::Abort();
  }
  if (ate == de) {
    Messages().Error(QStringLiteral(
        "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"));
    erp::db::Abort();
  }
}

// ---------------------------------------------------------------------------------------------
// Order closing

void Pedido::HabilitaNotificacaoLiberacaoPreco() {
  const bool on = Number("UTILIZA_NOTIFICACAO_LIB_PRECO") == 1;
  // The text is made read-only rather than disabled; its search button is what gets disabled.
  if (edtAutoTextoLiberacaoPreco) erp::ui::SetReadOnlyWithColour(edtAutoTextoLiberacaoPreco, !on);
  if (btnAutoTextoLiberacaoPreco) btnAutoTextoLiberacaoPreco->setEnabled(on);
}

void Pedido::ckbContaCorrenteFlexUtilizaClick() {
  if (edtContaCorrenteFlexInicio) {
    erp::ui::SetEnabledWithColour(edtContaCorrenteFlexInicio,
                                  Number("CONTA_CORRENTE_FLEX_UTILIZA") == 1);
  }
}

// ---------------------------------------------------------------------------------------------
// Expedition form

void Pedido::HabilitaUsuarioFormaExpedicao() {
  const bool on = Number("BLOQUEIA_FORMA_EXPEDICAO") == 1;
  HabilitaBotao(Lista(u"Q_UsuarioFormaExpedicao"), btn_adicionarUsuarioExpedicao, on);
  if (cxGRD_UsuarioFormaExpedicao) cxGRD_UsuarioFormaExpedicao->setEnabled(on);
  // The delete button needs rows as well as the flag, so it is worked out separately and not
  // switched together with the add button.
  HabilitaExclusaoFormaExpedicao();
}

void Pedido::HabilitaExclusaoFormaExpedicao() {
  ListaFilha* lista = Lista(u"Q_UsuarioFormaExpedicao");
  // A closed list counts as having no rows. This is worked out again when the flag changes and
  // after each opening of the list, which covers additions because they end by reopening it.
  const bool temLinhas = lista && lista->Consulta().Active() && !lista->Consulta().IsEmpty();
  HabilitaBotao(lista, btn_ExcluirUsuarioExpedicao,
                temLinhas && Number("BLOQUEIA_FORMA_EXPEDICAO") == 1);
}

// A user picked in the search is stored at once, in a transaction; when the database refuses the
// row, the transaction is rolled back, the list shows the table as it is and the user is told.
void Pedido::btn_adicionarUsuarioExpedicaoClick() {
  ListaFilha* lista = Lista(u"Q_UsuarioFormaExpedicao");
  if (!lista || !lista->Consulta().Active()) return;
  lista->ExigeEscrita(ListaFilha::Escrita::Insere);
  Query& q = lista->Consulta();
  // The company comes from the list and not from the tab's column, so the search leaves out the
  // users of the same company the list is showing.
  const Value usuario = Pesquisa(q.GetConnection(), QString::fromUtf8(kUsuariosFormaExpedicaoSql),
                                 1, 1, lista->Empresa());
  if (usuario.IsNull()) return;
  // Opened only after the user has chosen, so no transaction stays open while the search dialog
  // waits.
  erp::db::ScopedTransaction t(*q.GetConnection());
  try {
    q.Append();
    q.FieldByName(QStringLiteral("USUARIO")).SetValue(usuario);
    q.Post();  // applied at once, inside this transaction
    t.Commit();
  } catch (...) {
    t.Rollback();
    // A failed post can leave the query still in edit mode. The row is cancelled first and the
    // updates still held are dropped next, so the refused user is not sent again later.
    if (q.IsEditing()) q.Cancel();
    q.CancelUpdates();
    try {
      // A failure while reopening is swallowed so that the database's original refusal is the
      // error that reaches the user.
      lista->Reabre();
    } catch (...) {
    }
    throw;
  }
  // The pending updates are cleared only once the transaction has been committed; until then the
  // catch above may still have to cancel them. Reopening then shows the stored rows and sets the
  // delete button again.
  q.CommitUpdates();
  lista->Reabre();
}

}  // namespace erp::parameters::tabs
