/*
 * Adds the tools around the parameter editor: finding a setting, showing and restoring its
 * history, exporting and importing the row as text, and filling a new row from another company's.
 * The constructor hooks them into the editor through actions, toolbar buttons and event filters,
 * so the editor's controls must already be built. A setting is passed about by its target name
 * (alvo), which the index resolves to a control or a grid row. Restoring, importing and copying
 * share one path: values are checked through Verificacao(), accepted ones are written into
 * MainTable, and Regras().RunAll() follows once. None of these tools posts the row; the changes
 * stay in the open edit.
 */
#include "parameters/editor/FerramentasParametros.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QSet>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "parameters/dialogs/U_ParametrosVendaDetalheCopiaEmpresa.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoParametro.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheImportaParametros.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"
#include "parameters/editor/ArquivoParametros.h"
#include "parameters/editor/ControlMakers.h"
#include "parameters/editor/DataRules.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/VerificaParametro.h"
#include "platform/db/Field.h"
#include "platform/db/PtBr.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/Formats.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters {
namespace {

// Shared by the window action and the context-menu entry, so that both show the same text and the
// same mnemonic.
const QString kHistorico = QStringLiteral("&Histórico do Parâmetro...");

// A control (or grid row) that the row's settings hide: a hidden widget on the way to it that is
// not merely a page behind another, or a page whose tab is hidden.
bool OcultoRegra(QWidget* w) {
  // Climbs one parent at a time up to the window. A null widget, or one with nothing hidden on the
  // way, counts as not hidden.
  for (; w && !w->isWindow(); w = w->parentWidget()) {
    QWidget* pai = w->parentWidget();
    auto* pilha = qobject_cast<QStackedWidget*>(pai);
    // QTabWidget keeps its pages inside an internal QStackedWidget, so a tab page is recognised by
    // its parent being a stack and its grandparent a tab widget.
    auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    if (abas) {
      // The stack hides each page but the current one, so isHidden() would report every setting on
      // a background tab as hidden. What counts here is whether the page's tab is visible.
      if (!erp::ui::IsPageVisible(abas, w)) return true;
    } else if (w->isHidden()) {
      // isHidden() tells of a widget's own hiding, not of a hidden ancestor, which is why the loop
      // has to ask at every level.
      return true;
    }
  }
  return false;
}

}  // namespace

// A grid row is hidden when its grid is missing, when the grid hides that row, or when the grid
// itself lies under something hidden. Other targets are judged by their widget alone, and a target
// without a widget counts as visible.
bool FerramentasParametros::OcultoPorRegra(const QString& alvo) const {
  if (const GridRowInfo* linha = FindGridRow(alvo)) {
    auto* grade = editor_.ControleAs<erp::ui::PropertyGrid>(linha->grid.toString());
    return !grade || !grade->IsRowVisible(alvo) || OcultoRegra(grade);
  }
  return OcultoRegra(editor_.Controle(alvo));
}

// The editor is the QObject parent, so this object, its connections and its event filters end with
// the editor, and the editor_ reference does not outlive it.
FerramentasParametros::FerramentasParametros(TF_ParametrosVendaDetalhe& editor)
    : QObject(&editor), editor_(editor) {
  LocalizaParametro1 = new QAction(QStringLiteral("&Localizar Parâmetro..."), &editor);
  LocalizaParametro1->setObjectName(QStringLiteral("LocalizaParametro1"));
  LocalizaParametro1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  LocalizaParametro1->setShortcutContext(Qt::WindowShortcut);
  // The action sits in no menu or toolbar; a window shortcut works only once the action belongs to
  // a widget of that window.
  editor.addAction(LocalizaParametro1);
  connect(LocalizaParametro1, &QAction::triggered, this,
          erp::ui::GuardedSlot([this] { LocalizaParametro(); }));

  HistoricoParametro1 = new QAction(kHistorico, &editor);
  HistoricoParametro1->setObjectName(QStringLiteral("HistoricoParametro1"));
  HistoricoParametro1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
  HistoricoParametro1->setShortcutContext(Qt::WindowShortcut);
  editor.addAction(HistoricoParametro1);
  connect(HistoricoParametro1, &QAction::triggered, this,
          erp::ui::GuardedSlot([this] { HistoricoDoFocado(); }));

  // Every setting's control, and the rows of the two grids, offer their history on a right click.
  // "Copiar de...", "Exportar" and "Importar" after "Grava", before the separator of "Sair".
  QAction* antes = nullptr;
  // Looks for the action named ToolButton1 as the insertion point; when there is none, the buttons
  // go to the end of the toolbar.
  for (QAction* a : editor.ToolBar1->actions()) {
    if (a->objectName() == u"ToolButton1") antes = a;
  }
  // Each button is inserted before the same action, so the buttons stand in the order in which
  // they are created: copy, export, import.
  const auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
    auto* b = new QToolButton(editor.ToolBar1);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setStatusTip(dica);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    // A click therefore leaves the focus in the control being edited, and that control gets no
    // focus-out event. This is why Exporta, Importa and CopiaDeEmpresa call ExecutaOnExit
    // themselves before they use the row.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(70, 26);
    if (antes) {
      editor.ToolBar1->insertWidget(antes, b);
    } else {
      editor.ToolBar1->addWidget(b);
    }
    return b;
  };
  B_CopiaEmpresa =
      botao("B_CopiaEmpresa", QStringLiteral("&Copiar de..."),
            QStringLiteral("Iniciar o registro novo com os parâmetros de outra empresa"));
  B_Exporta = botao("B_Exporta", QStringLiteral("E&xportar"),
                    QStringLiteral("Gravar os parâmetros em um arquivo de texto"));
  B_Importa = botao("B_Importa", QStringLiteral("I&mportar"),
                    QStringLiteral("Ler os parâmetros de um arquivo de texto, vendo antes o "
                                   "que muda"));
  // Exporting only reads the row: read-only mode, which disables the toolbar's buttons, leaves it.
  SetDesignClass(B_Exporta, QStringLiteral("TButton"));
  connect(B_CopiaEmpresa, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { CopiaDeEmpresa(); }));
  connect(B_Exporta, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { Exporta(); }));
  connect(B_Importa, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { Importa(); }));
  // Held in a member that the callers test for null before use; they take an empty name as a
  // cancelled choice.
  EscolheArquivo = [this](bool salvar, const QString& sugerido) {
    // The qualified name reaches the free function. Unqualified, the name would find the member
    // being assigned here, and the lambda would call itself.
    return erp::parameters::EscolheArquivo(
        &editor_,
        salvar ? QStringLiteral("Exportar Parâmetros") : QStringLiteral("Importar Parâmetros"),
        sugerido, QStringLiteral("Parâmetros (*.txt);;Todos os arquivos (*)"), salvar);
  };
  // Novo saves and starts another new row: the button follows (this runs after the editor's own
  // handler, connected before).
  connect(editor.B_Novo, &QToolButton::clicked, this, [this] { AtualizaCopia(); });
  // The editor is watched for its Show event, at which the copy and import buttons are shown or
  // hidden to suit the row's state.
  editor.installEventFilter(this);

  // A disabled control gets no mouse events: its container asks for it by the point clicked.
  QSet<QWidget*> containers;
  for (const Parametro& p : IndiceParametros::Editor().Todos()) {
    // Settings without a control entry are skipped here; grid rows are covered further down
    // through the viewports of the two grids.
    if (!p.controle) continue;
    if (QWidget* w = editor.Controle(p.alvo)) {
      w->installEventFilter(this);
      if (w->parentWidget()) containers.insert(w->parentWidget());
    }
  }
  for (QWidget* c : containers) c->installEventFilter(this);
  for (QStringView grade : {kBillingGrid, kExpeditionGrid}) {
    if (auto* g = editor.ControleAs<erp::ui::PropertyGrid>(grade.toString())) {
      // In a Qt item view the viewport receives the mouse and context-menu events, with positions
      // in the coordinates indexAt() expects. AlvoEm relies on this when it takes the watched
      // widget's parent as the grid.
      g->viewport()->installEventFilter(this);
    }
  }
}

// The dialog calls back into Procura for its results, and the editor moves to the chosen setting
// only after the dialog has closed. Settings hidden by rules are still listed, each carrying a
// flag that says so.
void FerramentasParametros::LocalizaParametro() {
  TF_ParametrosVendaDetalheLocalizaParametro dialogo(&editor_);
  dialogo.Procura = [this](const QString& texto) {
    std::vector<ParametroAchado> achados;
    erp::db::Query* linha = editor_.MainTable;
    // Without an open row the search still finds settings; only their values stay blank.
    const bool comLinha = linha && linha->Active();
    for (const Parametro* p : IndiceParametros::Editor().Procura(texto)) {
      QString valor = comLinha ? TextoNaLinha(*p, *linha) : QString();
      // A look-up combo shows the text of its list, which the catalogue may not know.
      if (p->controle && p->controle->kind == ControlKind::LookupComboBox) {
        if (auto* combo = editor_.ControleAs<QComboBox>(p->alvo);
            combo && !combo->currentText().isEmpty()) {
          valor = combo->currentText();
        }
      }
      achados.push_back(
          {p->alvo, p->abaLegenda, p->pagina, p->legenda, valor, OcultoPorRegra(p->alvo)});
    }
    return achados;
  };
  // The last text looked for comes back, selected, so that typing replaces it.
  dialogo.edtProcura->setText(ultimaProcura_);
  dialogo.edtProcura->selectAll();
  dialogo.Atualiza();
  erp::ui::ShowModal(dialogo);
  // Kept even when nothing was chosen, so a cancelled search can be taken up again.
  ultimaProcura_ = dialogo.edtProcura->text();
  if (!dialogo.Escolhido().isEmpty()) editor_.MostraControle(dialogo.Escolhido());
}

// Gives the target name of the setting that has the focus, or an empty string. It climbs from the
// focused widget because the focus may sit in an inner part, such as the line edit inside a combo
// box, that is no setting by its own name.
QString FerramentasParametros::ParametroFocado() const {
  const auto& indice = IndiceParametros::Editor();
  for (QWidget* w = editor_.focusWidget(); w && w != &editor_; w = w->parentWidget()) {
    if (auto* grade = qobject_cast<erp::ui::PropertyGrid*>(w)) {
      const QString linha = grade->FocusedRowName();
      // Within a grid the answer is final: a focused row that is not in the index gives an empty
      // name, and the climb does not go on to the grid's containers.
      return indice.DoAlvo(linha) ? linha : QString();
    }
    if (!w->objectName().isEmpty() && indice.DoAlvo(w->objectName())) return w->objectName();
  }
  return {};
}

void FerramentasParametros::HistoricoDoFocado() {
  const QString alvo = ParametroFocado();
  if (alvo.isEmpty()) {
    erp::ui::Messages().Information(
        QStringLiteral("Posicione o cursor em um parâmetro para ver o seu histórico."));
    return;
  }
  Historico(alvo);
}

// Does nothing for an unknown target or without an open row. The company is taken from the row on
// screen, so the history belongs to the company being edited.
void FerramentasParametros::Historico(const QString& alvo) {
  const Parametro* p = IndiceParametros::Editor().DoAlvo(alvo);
  erp::db::Query* linha = editor_.MainTable;
  if (!p || !linha || !linha->Active()) return;
  erp::db::Connection* conexao = linha->GetConnection();
  const QString empresa = linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString();
  const LeDescricao descricao = DescricaoPelaTabela(*conexao);
  TF_ParametrosVendaDetalheHistoricoParametro dialogo(&editor_);
  // Restoring is changing the row: offered only to a user who may.
  if (!editor_.NO_Update) {
    dialogo.Restaura = [this, p](const erp::db::Value& v) { return Restaura(*p, v); };
  }
  // The formatter turns each logged value into the text the setting would show, with descriptions
  // looked up over the row's own connection.
  dialogo.Mostra(*conexao, empresa, p->coluna, p->legenda,
                 [&](const erp::db::Value& v) { return TextoDoValor(*p, v, descricao); });
}

// Finds the setting under a point given in the coordinates of `w`, which may be a grid's viewport,
// a setting's control or a container of controls. An empty result means that no setting lies
// there.
QString FerramentasParametros::AlvoEm(QWidget* w, const QPoint& pos) const {
  const auto& indice = IndiceParametros::Editor();
  if (auto* grade = w ? qobject_cast<erp::ui::PropertyGrid*>(w->parentWidget()) : nullptr) {
    const QString linha = grade->Model().NameOf(grade->indexAt(pos));
    return indice.DoAlvo(linha) ? linha : QString();
  }
  const auto procura = [&](QWidget* de) -> QString {
    for (; de && de != &editor_; de = de->parentWidget()) {
      if (!de->objectName().isEmpty() && indice.DoAlvo(de->objectName())) return de->objectName();
    }
    return {};
  };
  if (!w) return {};
  // childAt() gives the innermost visible child, disabled ones included, and the climb from it
  // reaches the first ancestor named in the index. This is how a right click on a locked control
  // still finds its setting.
  if (QWidget* filho = w->childAt(pos)) {
    if (const QString alvo = procura(filho); !alvo.isEmpty()) return alvo;
  }
  // A container is itself no setting.
  return indice.DoAlvo(w->objectName()) || qobject_cast<QLineEdit*>(w) ? procura(w) : QString();
}

// Returns null when no setting lies at the point, so the caller can let the event take its normal
// course. Otherwise the caller receives a new menu and has to see to its deletion.
QMenu* FerramentasParametros::MenuDoParametro(QWidget* w, const QPoint& pos) {
  const QString alvo = AlvoEm(w, pos);
  if (alvo.isEmpty()) return nullptr;
  auto* edit = qobject_cast<QLineEdit*>(w);
  // A line edit keeps its standard entries (cut, copy, paste and so on), with the setting's
  // entries added below a separator. Without them the filter, which consumes the event, would take
  // those commands from the user.
  QMenu* menu = edit ? edit->createStandardContextMenu() : new QMenu(w);
  menu->setObjectName(QStringLiteral("MenuParametro"));
  if (edit) menu->addSeparator();
  QAction* historico = menu->addAction(kHistorico);
  historico->setObjectName(QStringLiteral("HistoricoParametroMenu"));
  historico->setShortcut(HistoricoParametro1->shortcut());
  // The target is captured by value because the menu is still open after this method has returned.
  connect(historico, &QAction::triggered, this,
          erp::ui::GuardedSlot([this, alvo] { Historico(alvo); }));
  QAction* localiza = menu->addAction(LocalizaParametro1->text());
  localiza->setShortcut(LocalizaParametro1->shortcut());
  connect(localiza, &QAction::triggered, this,
          erp::ui::GuardedSlot([this] { LocalizaParametro(); }));
  return menu;
}

namespace {

// The companies whose rows the user may see, other than the row's own.
const char kEmpresasComParametrosSql[] =
    "SELECT P.CODIGO_EMPRESA, E.RAZAO_SOCIAL\n"
    "  FROM VORTA_VEN.PARAMETROS P, VORTA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND VORTA.PERMISSAO_EMPRESA(P.CODIGO_EMPRESA) = 1\n"
    " ORDER BY P.CODIGO_EMPRESA";

// The settings a new company may take from another, with the descriptions of their codes, read
// from the other company's row. Table and column names are the catalogue's own.
const QString& CopiaSql() {
  // Built once, at the first call, and reused afterwards. Every copyable column C gives `P.C`; if
  // C is a look-up, each shown field adds a subselect that fetches it by the code in `P.C`.
  static const QString sql = [] {
    QStringList itens;
    for (const Parametro* p : IndiceParametros::Editor().Copiaveis()) {
      itens << QStringLiteral("P.") + p->coluna;
      if (const LookupJoin* j = FindLookup(p->coluna)) {
        for (const LookupField& f : j->shown) {
          // The subselect is aliased with the look-up field's name, so CopiaParametros can match
          // it to the row's field of that name exactly as it matches plain columns.
          itens << QStringLiteral("(SELECT T.%1 FROM %2 T WHERE T.%3 = P.%4) %5")
                       .arg(f.source.toString(), j->table.toString(), j->key.toString(), p->coluna,
                            f.name.toString());
        }
      }
    }
    // The permission test stands here as well as in the company list, so a company the user may
    // not see yields no row, and CopiaParametros then copies nothing.
    return QStringLiteral("SELECT ") + itens.join(QStringLiteral(",\n       ")) +
           QStringLiteral(
               "\n  FROM VORTA_VEN.PARAMETROS P\n WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               "   AND VORTA.PERMISSAO_EMPRESA(P.CODIGO_EMPRESA) = 1");
  }();
  return sql;
}

}  // namespace

// Copying is offered only while a new row is being inserted and the user may insert. It has to be
// called again whenever the row's state may have changed; here that is when the editor is shown
// and after B_Novo.
void FerramentasParametros::AtualizaCopia() {
  erp::db::Query* linha = editor_.MainTable;
  const bool novo = linha && linha->State() == erp::db::DataSetState::Insert && !editor_.NO_Insert;
  editor_.SetToolButtonVisible(B_CopiaEmpresa, novo);
  // A user who may not change the row reads its settings but imports none.
  editor_.SetToolButtonVisible(B_Importa, !editor_.NO_Update);
}

void FerramentasParametros::Exporta() {
  erp::db::Query* linha = editor_.MainTable;
  if (!linha || !linha->Active()) return;
  // Has to come before the row is read, or what the exit handling of the focused control still
  // changes would be missing from the file.
  editor_.ExecutaOnExit();
  const QString empresa = linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString();
  const QString arquivo =
      EscolheArquivo
          ? EscolheArquivo(true, QStringLiteral("parametros-empresa-%1.txt").arg(empresa))
          : QString();
  if (arquivo.isEmpty()) return;
  const QString cabecalho =
      QStringLiteral(
          "Parâmetros Módulo de Vendas da empresa %1, exportados em %2.\n"
          "Senhas, números de serviços agendados e códigos de empresa não são "
          "exportados.")
          .arg(empresa, QDateTime::currentDateTime().toString(erp::ptbr::kDataHoraMinuto));
  // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failure on
  // the way leaves an existing file of that name as it was.
  QSaveFile f(arquivo);
  const QByteArray texto = ExportaParametros(*linha, cabecalho).toUtf8();
  // write() counts bytes, so the comparison is with the UTF-8 length, not the number of
  // characters: "Parâmetros" has 10 characters but 11 bytes. The short-circuit keeps commit() from
  // running after a failed or partial write.
  if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit()) {
    erp::ui::Messages().Error(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()));
    return;
  }
  erp::ui::Messages().Information(QStringLiteral("Parâmetros exportados para %1.").arg(arquivo));
}

// Works in stages: read and decode the file, keep the values that differ from the row, drop those
// a rule refuses, show the rest, and write only after the user applies. Up to that last step the
// row is changed by nothing but ExecutaOnExit.
void FerramentasParametros::Importa() {
  erp::db::Query* linha = editor_.MainTable;
  if (!linha || !linha->IsEditing() || editor_.NO_Update) return;
  editor_.ExecutaOnExit();
  const QString arquivo = EscolheArquivo ? EscolheArquivo(false, {}) : QString();
  if (arquivo.isEmpty()) return;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) {
    erp::ui::Messages().Error(
        QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, f.errorString()));
    return;
  }
  // Read no further than the limit, whatever size the file says it has.
  const QByteArray bytes = f.read(kTamanhoMaximoParametros + 1);
  // One byte more than the limit was asked for, which tells a file of exactly the limit, which is
  // accepted, from a longer one.
  if (bytes.size() > kTamanhoMaximoParametros) {
    erp::ui::Messages().Error(
        QStringLiteral("O arquivo %1 é grande demais para um arquivo de parâmetros.").arg(arquivo));
    return;
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString texto = utf8.decode(bytes);
  const Importacao lida = ImportaParametros(texto);
  // Tested before the encoding, so a file of quite another kind is reported as such instead of
  // with the advice to save it again as UTF-8.
  if (lida.naoEParametros) {
    erp::ui::Messages().Error(
        QStringLiteral("O arquivo %1 não é um arquivo de parâmetros.").arg(arquivo));
    return;
  }
  // Accents of another encoding would reach the row as replacement characters.
  if (utf8.hasError()) {
    erp::ui::Messages().Error(QStringLiteral("O arquivo %1 não está gravado em UTF-8: grave-o "
                                             "nessa codificação e importe-o de novo.")
                                  .arg(arquivo));
    return;
  }
  erp::db::Connection* conexao = linha->GetConnection();
  const LeDescricao descricao = DescricaoPelaTabela(*conexao);
  std::vector<ValorImportado> mudam;
  for (const ValorImportado& v : lida.valores) {
    erp::db::Field* campo = linha->FindField(v.parametro->coluna);
    // Values whose column the open row lacks, and values equal to the current one, are left out
    // without a message, so the dialog lists real changes only.
    if (campo && !MesmoValor(*v.parametro, campo->AsValue(), v.valor)) mudam.push_back(v);
  }
  // Each value that would change is held to its column's rule, as the file would leave the row
  // (a cost object is checked against the account the same file gives); a refused line is listed
  // with its number, setting and reason, and changes nothing.
  std::map<QString, erp::db::Value> doArquivo;
  // Holds every value of the file, unchanged ones included, because the rule for a changed column
  // may depend on a column that stays the same.
  for (const ValorImportado& v : lida.valores) doArquivo[v.parametro->coluna] = v.valor;
  const VerificaParametro verifica = editor_.Verificacao();
  QStringList recusadas;
  // The predicate does two jobs: it removes the refused value from `mudam` and records the reason
  // for the dialog.
  std::erase_if(mudam, [&](const ValorImportado& v) {
    const QString recusa = verifica.RecusaComLegenda(v.parametro->coluna, v.valor, &doArquivo);
    if (recusa.isEmpty()) return false;
    recusadas << QStringLiteral("Linha %1: ").arg(v.linha) + recusa;
    return true;
  });
  // Shown in the editor's order, whatever the order of the file's lines.
  std::stable_sort(mudam.begin(), mudam.end(),
                   [](const ValorImportado& a, const ValorImportado& b) {
                     // Comparing addresses gives the editor's order only as long as the index
                     // stores its settings in one sequence in that order. std::less is defined for
                     // any two pointers, and the stable sort keeps lines for the same setting in
                     // file order.
                     return std::less<const Parametro*>()(a.parametro, b.parametro);
                   });
  std::vector<ParametroImportado> mostradas;
  for (const ValorImportado& v : mudam) {
    const Parametro* p = v.parametro;
    // The current text comes from the row and the new one from the file's value, so this has to
    // run before anything is written.
    mostradas.push_back({p->abaLegenda, p->pagina, p->legenda, TextoNaLinha(*p, *linha),
                         TextoDoValor(*p, v.valor, descricao)});
  }
  TF_ParametrosVendaDetalheImportaParametros dialogo(&editor_);
  // Shown even when `mudam` is empty, so the user still learns which lines were refused or
  // ignored.
  dialogo.Mostra(arquivo, mostradas, recusadas + lida.ignoradas);
  if (!dialogo.Aplicar()) return;
  for (const auto& [p, valor, numero] : mudam) PoeNaLinha(*p, valor, descricao);
  // Run once after all the values are in, so the rules judge the finished combination and not a
  // half-imported row.
  editor_.Regras().RunAll();
}

// Writes a value together with the columns that merely display it. It checks nothing, so callers
// must have passed the value through the column's rule first, and must run the editor's rules
// afterwards.
void FerramentasParametros::PoeNaLinha(const Parametro& p, const erp::db::Value& valor,
                                       const LeDescricao& descricao) {
  erp::db::Query* linha = editor_.MainTable;
  linha->FieldByName(p.coluna).SetValue(valor);
  if (p.forma == FormaValor::Referencia && !p.colunaDescricao.isEmpty()) {
    // Display columns are looked up with FindField because a row may lack them. The description is
    // rewritten even for a null or unknown code; otherwise the old description would stay beside
    // the new code.
    if (erp::db::Field* d = linha->FindField(p.colunaDescricao)) {
      const QString texto = valor.IsNull() ? QString() : descricao(p, valor);
      d->SetValue(texto.isEmpty() ? erp::db::Value() : erp::db::Value(texto));
    }
  }
  // This kind of control is bound to a text column, while the stored time lies in `p.coluna`.
  // Setting the time alone would leave the old text on screen; an empty text is stored as null.
  if (p.controle && p.controle->kind == ControlKind::MaskedTimeEdit) {
    if (erp::db::Field* texto = linha->FindField(p.controle->column.toString())) {
      const QString mostrado = TextoDoValor(p, valor);
      texto->SetValue(mostrado.isEmpty() ? erp::db::Value() : erp::db::Value(mostrado));
    }
  }
}

// Returns true only when the value was written to the row. Missing rights, a row not in edit state
// or a setting without a catalogue entry give false without a message; the later refusals tell the
// user why.
bool FerramentasParametros::Restaura(const Parametro& p, const erp::db::Value& bruto) {
  erp::db::Query* linha = editor_.MainTable;
  if (editor_.NO_Update || !linha || !linha->IsEditing() || !p.catalogo) return false;
  // The log keeps the value as stored text: read back as the column holds it.
  erp::db::Value valor;
  const QString texto = bruto.AsString().trimmed();
  bool lido = true;
  if (!bruto.IsNull() && p.catalogo->valueType == ValueType::Number) {
    double d = 0;
    // The logged text is read with a decimal point, whatever notation the editor uses on screen:
    // "12.5" gives twelve and a half.
    lido = erp::ui::ReadNumberText(texto, erp::ui::NumberNotation::DecimalPoint, &d);
    valor = erp::db::Value(d);
  } else if (!bruto.IsNull() && p.catalogo->valueType == ValueType::DateTime) {
    const QDateTime dt = erp::db::FromIsoText(texto);
    lido = dt.isValid();
    valor = erp::db::Value(dt);
  } else {
    // Text values, and a null of any type, pass through unchanged; `lido` stays true, so a null
    // can be restored and empties the setting.
    valor = bruto;
  }
  if (!lido) {
    erp::ui::Messages().Warning(
        QStringLiteral("O valor \"%1\" do histórico não pode ser lido para %2.")
            .arg(bruto.AsString(), p.legenda));
    return false;
  }
  // What the user could not type into now (a rule of the tab locked it), the history does not
  // put there either.
  QWidget* w = editor_.Controle(p.alvo);
  // isEnabled() is also false when an enclosing container is disabled, so locking a group box
  // locks what it holds. A setting without a widget counts as not locked here.
  bool bloqueado = w && !w->isEnabled();
  // A row has no widget that could be disabled, so for grid settings the grid's own lock replaces
  // the test above.
  if (p.linhaGrade) {
    if (auto* grade = editor_.ControleAs<erp::ui::PropertyGrid>(p.linhaGrade->grid.toString())) {
      bloqueado = grade->IsRowLocked(p.alvo);
    }
  }
  if (bloqueado) {
    erp::ui::Messages().Warning(
        QStringLiteral("%1: o parâmetro está bloqueado pelas outras configurações da aba \"%2\"; "
                       "o valor não foi restaurado.")
            .arg(p.legenda, p.abaLegenda));
    return false;
  }
  const QString recusa = editor_.Verificacao().RecusaComLegenda(p.coluna, valor);
  if (!recusa.isEmpty()) {
    erp::ui::Messages().Warning(recusa);
    return false;
  }
  PoeNaLinha(p, valor, DescricaoPelaTabela(*linha->GetConnection()));
  editor_.Regras().RunAll();
  // Comes after the rules have run, since these may show or hide controls, and brings the restored
  // setting into view.
  editor_.MostraControle(p.alvo);
  return true;
}

void FerramentasParametros::CopiaDeEmpresa() {
  erp::db::Query* linha = editor_.MainTable;
  if (!linha || linha->State() != erp::db::DataSetState::Insert) return;
  editor_.ExecutaOnExit();
  // Read after ExecutaOnExit, so that a company code just typed into the new row is the one left
  // out of the list.
  const erp::db::Value propria = linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue();
  std::vector<EmpresaDeOrigem> empresas;
  erp::db::Query lista(linha->GetConnection());
  lista.SetSQL(QString::fromLatin1(kEmpresasComParametrosSql));
  lista.Open();
  for (lista.First(); !lista.Eof(); lista.Next()) {
    const int codigo =
        static_cast<int>(lista.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    // While the new row has no company yet, nothing is left out and every permitted company is
    // offered.
    if (!propria.IsNull() && propria.AsFloat() == codigo) continue;
    empresas.push_back({codigo, lista.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()});
  }
  if (empresas.empty()) {
    erp::ui::Messages().Information(
        QStringLiteral("Não há outra empresa com parâmetros para copiar."));
    return;
  }
  TF_ParametrosVendaDetalheCopiaEmpresa dialogo(&editor_);
  dialogo.DefineEmpresas(empresas);
  erp::ui::ShowModal(dialogo);
  // A negative number means that the dialog was closed without a choice.
  if (dialogo.Escolhida() >= 0) CopiaParametros(dialogo.Escolhida());
}

// Works in two passes: every copyable value is checked first, then the accepted ones are set. The
// source row as a whole goes into each check, so values that depend on each other are judged
// together.
void FerramentasParametros::CopiaParametros(int origem) {
  erp::db::Query* linha = editor_.MainTable;
  if (!linha || linha->State() != erp::db::DataSetState::Insert) return;
  erp::db::Query fonte(linha->GetConnection());
  fonte.SetSQL(CopiaSql());
  fonte.ParamByName(QStringLiteral("CODIGO_EMPRESA")) = erp::db::Value(origem);
  fonte.Open();
  // No row comes back when the company has no settings or the user lacks permission for it; the
  // new row then stays as it was.
  if (fonte.IsEmpty()) return;
  // Each value is held to its column's rule for the new company before anything is set (an
  // account or a warehouse of the other company may not be this one's); the others are copied.
  std::map<QString, erp::db::Value> copiados;
  // Keys are upper-cased here, but the search below uses the catalogue's column name as it stands,
  // so a column not in upper case there would be passed over by the check.
  for (const auto& campo : fonte.Fields())
    copiados[campo->FieldName().toUpper()] = campo->AsValue();
  const VerificaParametro verifica = editor_.Verificacao();
  QSet<QString> recusados;
  QStringList motivos;
  for (const Parametro* p : IndiceParametros::Editor().Copiaveis()) {
    const auto it = copiados.find(p->coluna);
    if (it == copiados.end()) continue;
    const QString recusa = verifica.RecusaComLegenda(p->coluna, it->second, &copiados);
    if (recusa.isEmpty()) continue;
    recusados << p->coluna;
    // The description is refused along with its code; otherwise the other company's description
    // would appear beside a code that was not copied.
    if (!p->colunaDescricao.isEmpty()) recusados << p->colunaDescricao.toUpper();
    motivos << QStringLiteral("- ") + recusa;
  }
  for (const auto& campo : fonte.Fields()) {
    if (recusados.contains(campo->FieldName().toUpper())) continue;
    if (erp::db::Field* destino = linha->FindField(campo->FieldName())) {
      // Equal values are not assigned again, so fields that already agree are left untouched.
      if (destino->AsValue() != campo->AsValue()) destino->SetValue(campo->AsValue());
    }
  }
  // A time edited as a text shows its text column: it is set from the stored time.
  for (const Parametro* p : IndiceParametros::Editor().Copiaveis()) {
    if (!p->controle || p->controle->kind != ControlKind::MaskedTimeEdit) continue;
    if (erp::db::Field* texto = linha->FindField(p->controle->column.toString())) {
      // The time is taken from the row being filled, not from the source, so when a time was
      // refused the text still matches what the row really holds.
      const erp::db::Value hora = linha->FieldByName(p->coluna).AsValue();
      const QString mostrado = TextoDoValor(*p, hora);
      texto->SetValue(mostrado.isEmpty() ? erp::db::Value() : erp::db::Value(mostrado));
    }
  }
  editor_.Regras().RunAll();
  // The warning comes after the rules have run, so the editor behind the message already shows the
  // final state.
  if (!motivos.isEmpty()) {
    erp::ui::Messages().Warning(
        QStringLiteral("Estes parâmetros da empresa %1 não servem para esta e não foram "
                       "copiados:\n")
            .arg(origem) +
        motivos.join(u'\n'));
  }
}

// Serves two kinds of watched objects: the editor, for its Show event, and the controls,
// containers and grid viewports, for right clicks. The editor's branch returns first, so a right
// click on the bare editor opens no setting menu.
bool FerramentasParametros::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &editor_) {
    if (event->type() == QEvent::Show) AtualizaCopia();
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::ContextMenu) {
    auto* w = qobject_cast<QWidget*>(watched);
    const auto* pedido = static_cast<QContextMenuEvent*>(event);
    if (QMenu* menu = MenuDoParametro(w, pedido->pos())) {
      // popup() returns at once, so the menu cannot be deleted here; it deletes itself when it
      // closes.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(pedido->globalPos());
      // Consumes the event, which keeps the widget from opening its own context menu as well. With
      // no setting under the point, the event goes on as usual.
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace erp::parameters
