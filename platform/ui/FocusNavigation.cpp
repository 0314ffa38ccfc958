#include "platform/ui/FocusNavigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

#include "platform/db/Errors.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/MessageService.h"

namespace erp::ui {

namespace {

bool g_restoring = false;
// An exit check run by a focus change is in progress: its message box takes the window's focus
// away and gives it back to the control that was about to get it, which must not count as entering.
bool g_checking = false;

// The control whose exit check governs a focused widget, and how to run the check.
struct ExitTarget {
  QWidget* control = nullptr;
  std::function<void()> run;
};

ExitTarget ExitTargetFor(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* check = w->findChild<ExitCheck*>(QString(), Qt::FindDirectChildrenOnly)) {
      return {w, [check] { check->Run(); }};
    }
    if (auto* binding = FieldBinding::Of(w); binding && binding->HasExitCheck()) {
      return {w, [binding] { binding->RunExit(); }};
    }
    if (w->isWindow()) break;
  }
  return {};
}

// Runs an exit check as an entry from the event loop. False when the focus must stay.
bool RunExitCheck(const ExitTarget& target) {
  try {
    target.run();
    return true;
  } catch (const db::SilentAbort&) {
    return false;
  } catch (const std::exception& e) {
    ShowErrorMessage(ErrorText(e));
    return false;
  }
}

// Where a mouse press on widget would put the focus (what Qt's click-to-focus does), or null.
QWidget* ClickFocusTarget(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    QWidget* f = w;
    while (f->focusProxy()) f = f->focusProxy();
    if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) &&
        (f->focusPolicy() & Qt::ClickFocus)) {
      return f;
    }
    if (w->isWindow()) break;
  }
  return nullptr;
}

// The application-wide filter of exit checks (see the header for the mechanism).
class ExitCheckFilter : public QObject {
 public:
  static void EnsureInstalled() {
    static ExitCheckFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new ExitCheckFilter(qApp);
    qApp->installEventFilter(filter);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return MousePress(watched);
      case QEvent::MouseButtonRelease:
        checkedByPress_ = nullptr;
        break;
      case QEvent::FocusOut:
        return FocusOut(watched, static_cast<QFocusEvent*>(event));
      default:
        break;
    }
    return false;
  }

 private:
  using QObject::QObject;

  bool MousePress(QObject* watched) {
    if (g_restoring || !watched->isWidgetType()) return false;
    auto* clicked = static_cast<QWidget*>(watched);
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != clicked->window()) return false;
    const ExitTarget target = ExitTargetFor(focused);
    if (!target.control) return false;
    QWidget* next = ClickFocusTarget(clicked);
    if (!next || next == target.control || target.control->isAncestorOf(next)) return false;
    g_checking = true;
    const bool leaves = RunExitCheck(target);
    g_checking = false;
    if (!leaves) {
      // Refused: the press does not happen (the clicked button is not pressed either).
      if (!target.control->hasFocus() && target.control->isVisible()) Restore(target.control);
      return true;
    }
    checkedByPress_ = target.control;  // the FocusOut that follows needs no second run
    return false;
  }

  bool FocusOut(QObject* watched, QFocusEvent* event) {
    if (g_restoring || !watched->isWidgetType()) return false;
    const auto reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    auto* left = static_cast<QWidget*>(watched);
    const ExitTarget target = ExitTargetFor(left);
    if (!target.control) return false;
    // Moving inside the control (between the buttons of a radio group) is not leaving it.
    QWidget* now = QApplication::focusWidget();
    if (now && (now == target.control || target.control->isAncestorOf(now))) return false;
    if (checkedByPress_ == target.control) {
      checkedByPress_ = nullptr;
      return false;
    }
    // A control that is being hidden or disabled is not left by the user.
    if (!target.control->isVisible() || !target.control->isEnabled()) return false;
    g_checking = true;
    const bool leaves = RunExitCheck(target);
    g_checking = false;
    if (leaves) return false;
    Restore(left);
    return true;  // the control keeps the focus: it does not see this FocusOut
  }

  static void Restore(QWidget* w) {
    g_restoring = true;
    w->setFocus(Qt::OtherFocusReason);
    g_restoring = false;
  }

  QPointer<QWidget> checkedByPress_;
};

}  // namespace

ExitCheck::ExitCheck(QWidget* control, std::function<void()> check)
    : QObject(control), control_(control), check_(std::move(check)) {
  setObjectName(QStringLiteral("exitCheck"));
  ExitCheckFilter::EnsureInstalled();
}

ExitCheck* ExitCheck::Install(QWidget* control, std::function<void()> check) {
  if (auto* existing = control->findChild<ExitCheck*>(QString(), Qt::FindDirectChildrenOnly)) {
    existing->SetCheck(std::move(check));
    return existing;
  }
  return new ExitCheck(control, std::move(check));
}

ExitCheck* ExitCheck::For(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* check = w->findChild<ExitCheck*>(QString(), Qt::FindDirectChildrenOnly)) {
      return check;
    }
    if (w->isWindow()) break;
  }
  return nullptr;
}

void InstallExitCheckFilter() {
  ExitCheckFilter::EnsureInstalled();
}

void RunFocusedExitCheck(QWidget* root) {
  if (!root) return;
  QWidget* focused = root->window()->focusWidget();
  if (!focused || (focused != root && !root->isAncestorOf(focused))) return;
  const ExitTarget target = ExitTargetFor(focused);
  if (target.run) target.run();
}

bool RestoringFocus() {
  return g_restoring;
}

void ShowErrorMessage(const QString& text) {
  Messages().Error(text);
}

void RunGuarded(const std::function<void()>& fn) {
  Guarded(fn);
}

void FocusNextControl(QWidget* from) {
  if (!from) return;
  // A Tab key goes the way Tab goes: through the exit check of the control that is left.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(from, &tab);
}

EnterKeyNavigation::EnterKeyNavigation(QWidget* form, bool memosKeepEnter)
    : QObject(form), form_(form), memosKeepEnter_(memosKeepEnter) {
  setObjectName(QStringLiteral("enterKeyNavigation"));
}

EnterKeyNavigation* EnterKeyNavigation::Install(QWidget* form, bool memosKeepEnter) {
  auto* nav = new EnterKeyNavigation(form, memosKeepEnter);
  qApp->installEventFilter(nav);
  InstallExitCheckFilter();
  return nav;
}

bool EnterKeyNavigation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !form_ || !watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (w != QApplication::focusWidget()) return false;  // delivered to the focused control once
  if (w != form_ && !form_->isAncestorOf(w)) return false;
  if (w->property("erpKeepsEnter").toBool()) return false;
  if (memosKeepEnter_ && (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))) {
    return false;
  }
  // An open cell editor of a grid keeps its Enter (it commits the cell); so does any view that
  // is not a table grid (the property grid moves to its next row by itself).
  for (QWidget* p = w->parentWidget(); p && p != form_; p = p->parentWidget()) {
    if (qobject_cast<QAbstractItemView*>(p)) return false;
  }
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
    // A grid whose property "erpEnterLeaves" is true is left by Enter like any other control.
    if (view->property("erpEnterLeaves").toBool()) {
      // Not through a Tab key: a grid takes Tab as a move to its next cell.
      QWidget* next = w->nextInFocusChain();
      while (next != w && !((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
                            next->isVisible() && next->window() == w->window())) {
        next = next->nextInFocusChain();
      }
      if (next != w) next->setFocus(Qt::TabFocusReason);
      return true;
    }
    auto* table = qobject_cast<QTableView*>(view);
    if (!table || !table->model()) return false;
    const QModelIndex current = table->currentIndex();
    const int columns = table->model()->columnCount(table->rootIndex());
    if (!current.isValid() || columns == 0) return true;
    int column = current.column();
    // The next visible column to the right, from the last back to the first.
    for (int step = 0; step < columns; ++step) {
      column = (column + 1) % columns;
      if (!table->isColumnHidden(column)) break;
    }
    table->setCurrentIndex(current.sibling(current.row(), column));
    return true;
  }
  FocusNextControl(w);
  return true;
}

}  // namespace erp::ui
