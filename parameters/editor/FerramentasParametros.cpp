#include "parameters/editor/FerramentasParametros.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSet>

#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoParametro.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/PropertyGrids.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "platform/db/Field.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters {
namespace {

const QString kHistorico = QStringLiteral("&Histórico do Parâmetro...");

}  // namespace

FerramentasParametros::FerramentasParametros(TF_ParametrosVendaDetalhe& editor)
    : QObject(&editor), editor_(editor) {
  LocalizaParametro1 = new QAction(QStringLiteral("&Localizar Parâmetro..."), &editor);
  LocalizaParametro1->setObjectName(QStringLiteral("LocalizaParametro1"));
  LocalizaParametro1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  LocalizaParametro1->setShortcutContext(Qt::WindowShortcut);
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
  // A disabled control gets no mouse events: its container asks for it by the point clicked.
  QSet<QWidget*> containers;
  for (const Parametro& p : IndiceParametros::Editor().Todos()) {
    if (!p.controle) continue;
    if (QWidget* w = editor.Controle(p.alvo)) {
      w->installEventFilter(this);
      if (w->parentWidget()) containers.insert(w->parentWidget());
    }
  }
  for (QWidget* c : containers) c->installEventFilter(this);
  for (QStringView grade : {kBillingGrid, kExpeditionGrid}) {
    if (auto* g = editor.ControleAs<erp::ui::PropertyGrid>(grade.toString())) {
      g->viewport()->installEventFilter(this);
    }
  }
}

void FerramentasParametros::LocalizaParametro() {
  TF_ParametrosVendaDetalheLocalizaParametro dialogo(&editor_);
  dialogo.Procura = [this](const QString& texto) {
    std::vector<ParametroAchado> achados;
    erp::db::Query* linha = editor_.MainTable;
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
      achados.push_back({p->alvo, p->abaLegenda, p->pagina, p->legenda, valor});
    }
    return achados;
  };
  dialogo.Atualiza();
  erp::ui::ShowModal(dialogo);
  if (!dialogo.Escolhido().isEmpty()) editor_.MostraControle(dialogo.Escolhido());
}

QString FerramentasParametros::ParametroFocado() const {
  const auto& indice = IndiceParametros::Editor();
  for (QWidget* w = editor_.focusWidget(); w && w != &editor_; w = w->parentWidget()) {
    if (auto* grade = qobject_cast<erp::ui::PropertyGrid*>(w)) {
      const QString linha = grade->FocusedRowName();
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

void FerramentasParametros::Historico(const QString& alvo) {
  const Parametro* p = IndiceParametros::Editor().DoAlvo(alvo);
  erp::db::Query* linha = editor_.MainTable;
  if (!p || !linha || !linha->Active()) return;
  erp::db::Connection* conexao = linha->GetConnection();
  const QString empresa = linha->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString();
  const LeDescricao descricao = DescricaoPelaTabela(*conexao);
  TF_ParametrosVendaDetalheHistoricoParametro dialogo(&editor_);
  dialogo.Mostra(*conexao, empresa, p->coluna, p->legenda, p->forma == FormaValor::Senha,
                 [&](const erp::db::Value& v) { return TextoDoValor(*p, v, descricao); });
}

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
  if (QWidget* filho = w->childAt(pos)) {
    if (const QString alvo = procura(filho); !alvo.isEmpty()) return alvo;
  }
  // A container is itself no setting.
  return indice.DoAlvo(w->objectName()) || qobject_cast<QLineEdit*>(w) ? procura(w) : QString();
}

QMenu* FerramentasParametros::MenuDoParametro(QWidget* w, const QPoint& pos) {
  const QString alvo = AlvoEm(w, pos);
  if (alvo.isEmpty()) return nullptr;
  auto* edit = qobject_cast<QLineEdit*>(w);
  QMenu* menu = edit ? edit->createStandardContextMenu() : new QMenu(w);
  menu->setObjectName(QStringLiteral("MenuParametro"));
  if (edit) menu->addSeparator();
  QAction* historico = menu->addAction(kHistorico);
  historico->setObjectName(QStringLiteral("HistoricoParametroMenu"));
  historico->setShortcut(HistoricoParametro1->shortcut());
  connect(historico, &QAction::triggered, this,
          erp::ui::GuardedSlot([this, alvo] { Historico(alvo); }));
  QAction* localiza = menu->addAction(LocalizaParametro1->text());
  localiza->setShortcut(LocalizaParametro1->shortcut());
  connect(localiza, &QAction::triggered, this,
          erp::ui::GuardedSlot([this] { LocalizaParametro(); }));
  return menu;
}

bool FerramentasParametros::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu) {
    auto* w = qobject_cast<QWidget*>(watched);
    const auto* pedido = static_cast<QContextMenuEvent*>(event);
    if (QMenu* menu = MenuDoParametro(w, pedido->pos())) {
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->popup(pedido->globalPos());
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace erp::parameters
