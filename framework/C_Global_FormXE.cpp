/*
 * Builds the fixed frame shared by the derived forms, a white toolbar strip above an empty client
 * area, and turns Qt's show, activate and close events into calls of replaceable handlers. The
 * constructor lays out the strip and client area; a derived form then adds buttons and menu items,
 * which are tagged with a design class that other code can read back. The handlers run through
 * erp::ui::Guarded. Closing and rejecting share one path: a visible form is asked through
 * OnCloseQuery first, and closing_ stops the two from calling each other without end.
 */
#include "framework/C_Global_FormXE.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QShowEvent>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/Modal.h"

QString DesignClassOf(const QObject* object) {
  if (!object) return {};
  // An explicit mark wins over the type checks below, even when it is an empty string: such a mark
  // takes a named button or a grid out of its default class.
  const QVariant marked = object->property(kDesignClassProperty);
  if (marked.isValid()) return marked.toString();
  if (qobject_cast<const erp::ui::DataGrid*>(object)) return QStringLiteral("TDBGrid");
  // Named tool buttons are the design's flat buttons (toolbars, search buttons beside edits);
  // Qt's own inner buttons carry no name or a "qt_" one, and a tab bar's scroll arrows, named
  // too, are the tab bar's.
  const QString name = object->objectName();
  const bool named = !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
  if (qobject_cast<const QToolButton*>(object)) {
    if (named && !qobject_cast<const QTabBar*>(object->parent())) {
      return QStringLiteral("TSpeedButton");
    }
  }
  // The named items of a form's menus (a grid's context menu: "Adiciona", "Exclui") are menu
  // items as AddMenuItem's are; separators are not.
  if (const auto* action = qobject_cast<const QAction*>(object)) {
    // Only an action whose parent is the menu counts; one owned by the form and merely inserted
    // into a menu gets no class here.
    if (named && !action->isSeparator() && qobject_cast<const QMenu*>(action->parent())) {
      return QStringLiteral("TMenuItem");
    }
  }
  return {};
}

void SetDesignClass(QObject* object, const QString& className) {
  object->setProperty(kDesignClassProperty, className);
}

TCF_Global_FormXE::TCF_Global_FormXE(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("<Inserir um Título>"));
  // Fixed single border: a dialog frame that is not resized by the user.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel_ToolBar = new QWidget(this);
  Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
  // Without the filled background the white set in the palette would not be painted.
  Panel_ToolBar->setAutoFillBackground(true);
  QPalette white = Panel_ToolBar->palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel_ToolBar->setPalette(white);
  // With no margins or spacing, Panel_TopToolBar takes 5 of these 37 pixels, which leaves at least
  // 32 for ToolBar1 and Bevel_Panel.
  Panel_ToolBar->setMinimumHeight(37);
  auto* strip = new QVBoxLayout(Panel_ToolBar);
  strip->setContentsMargins(0, 0, 0, 0);
  strip->setSpacing(0);

  Panel_TopToolBar = new QWidget(Panel_ToolBar);
  Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
  Panel_TopToolBar->setFixedHeight(5);
  Panel_TopToolBar->setAutoFillBackground(true);
  Panel_TopToolBar->setPalette(white);
  strip->addWidget(Panel_TopToolBar);

  ToolBar1 = new QToolBar(Panel_ToolBar);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setFocusPolicy(Qt::NoFocus);
  strip->addWidget(ToolBar1);

  Bevel_Panel = new QFrame(Panel_ToolBar);
  Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
  Bevel_Panel->setFrameShape(QFrame::HLine);
  Bevel_Panel->setFrameShadow(QFrame::Sunken);
  strip->addWidget(Bevel_Panel);
  layout->addWidget(Panel_ToolBar);

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("ClientArea"));
  // The stretch of 1 gives the client area the height that the strip does not need.
  layout->addWidget(client_, 1);

  // A default only: a derived form may call this again with true, which replaces the handling
  // installed here.
  InstallEnterKey(false);
}

TCF_Global_FormXE::~TCF_Global_FormXE() = default;

void TCF_Global_FormXE::SetFlagKey(erp::db::Query& dataSet, const QString& keyName) {
  // The namespace must be spelled out: an unqualified name would find this method itself and
  // recurse.
  erp::db::SetFlagKey(dataSet, keyName);
}

void TCF_Global_FormXE::SetFlagField(erp::db::Query& dataSet, const QStringList& names,
                                     erp::db::ProviderFlags flags) {
  erp::db::SetFlagField(dataSet, names, flags);
}

// The answer holds for this moment only: before the form is shown isVisible() is false, so each
// control is refused then.
bool TCF_Global_FormXE::CanFocus(const QWidget* control) {
  if (!control || control->focusPolicy() == Qt::NoFocus) return false;
  return control->isVisible() && control->isEnabled();
}

QToolButton* TCF_Global_FormXE::AddToolButton(const QString& name, const QString& caption,
                                              const QString& hint) {
  auto* button = new QToolButton(ToolBar1);
  button->setObjectName(name);
  button->setText(caption);
  button->setToolTip(hint);
  button->setStatusTip(hint);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setMinimumSize(70, 26);
  SetDesignClass(button, QStringLiteral("TSpeedButton"));
  ToolBar1->addWidget(button);
  return button;
}

// A QToolBar wraps an added widget in an action and lays it out by that action, so the action must
// be hidden; hiding the button itself does not work there.
void TCF_Global_FormXE::SetToolButtonVisible(QToolButton* button, bool visible) {
  for (QAction* a : ToolBar1->actions()) {
    if (ToolBar1->widgetForAction(a) == button) {
      a->setVisible(visible);
      return;
    }
  }
  button->setVisible(visible);
}

bool TCF_Global_FormXE::ToolButtonVisible(const QToolButton* button) const {
  for (QAction* a : ToolBar1->actions()) {
    if (ToolBar1->widgetForAction(a) == button) return a->isVisible();
  }
  // isHidden() reads the button's own setting, so a button not hidden explicitly still counts as
  // visible before its form is shown.
  return !button->isHidden();
}

void TCF_Global_FormXE::AddToolSeparator(const QString& name) {
  QAction* separator = ToolBar1->addSeparator();
  if (!name.isEmpty()) separator->setObjectName(name);
}

QAction* TCF_Global_FormXE::AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                        const QKeySequence& shortcut, QToolButton* button) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  SetDesignClass(action, QStringLiteral("TMenuItem"));
  menu->addAction(action);
  // Menu and form hold the same action, so disabling it turns off the entry and its key together.
  addAction(action);  // the shortcut works while the menu is closed
  if (button) {
    QPointer<QToolButton> target(button);
    connect(action, &QAction::triggered, this, [target] {
      // The visibility test is needed because click() ignores only disabled buttons and would
      // still fire a hidden one. The QPointer covers a button deleted before its menu entry.
      if (target && target->isEnabled() && target->isVisible()) target->click();
    });
  }
  return action;
}

void TCF_Global_FormXE::InstallEnterKey(bool memosKeepEnter) {
  // Removing the earlier object first keeps at most one per form, whatever the number of calls.
  RemoveEnterKey();
  enterKey_ = erp::ui::EnterKeyNavigation::Install(this, memosKeepEnter);
}

void TCF_Global_FormXE::RemoveEnterKey() {
  // Deleting null does nothing, and the QPointer clears itself, so repeated calls are harmless.
  delete enterKey_.data();
}

void TCF_Global_FormXE::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous events come from the window system, for example on restoring a minimized window;
  // they must neither move the form nor run OnShow again.
  if (event->spontaneous()) return;
  if (!parentWidget() && erp::ui::OwnerWindow(*this) != nullptr) {
    // Opened from another window (the search list from the editor): centred on that window.
    centred_ = true;
    // Repeated at each such show, since the owner may have moved; the screen centring below is
    // done once, so a form reopened later stays where the user left it.
    erp::ui::CentreOn(*this, *erp::ui::OwnerWindow(*this));
  } else if (!centred_ && !parentWidget()) {
    centred_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      // The frame rectangle includes the title bar, and move() places the frame's corner, so the
      // whole window is centred and not just its contents.
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  if (OnShow) erp::ui::Guarded([this] { OnShow(); });
}

// The base class handles the event first. OnActivate runs each time the window becomes active, not
// just after the first show.
bool TCF_Global_FormXE::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate && OnActivate) {
    erp::ui::Guarded([this] { OnActivate(); });
  }
  return handled;
}

void TCF_Global_FormXE::closeEvent(QCloseEvent* event) {
  if (OnCloseQuery) {
    // Starts as false so that a handler that fails before answering leaves the form open.
    bool canClose = false;
    erp::ui::Guarded([&] { canClose = OnCloseQuery(); });
    if (!canClose) {
      event->ignore();
      return;
    }
  }
  // QDialog::closeEvent calls the virtual reject() on a visible dialog; the flag makes that call
  // end the dialog instead of starting another close.
  closing_ = true;
  QDialog::closeEvent(event);
  closing_ = false;
}

void TCF_Global_FormXE::reject() {
  // A hidden form has nothing to close, so it is rejected at once without asking OnCloseQuery. For
  // a visible one, Escape arrives here, close() leads to closeEvent, and on consent reject() is
  // entered a second time with closing_ set.
  if (closing_ || !isVisible()) {
    QDialog::reject();
    return;
  }
  close();
}
