#pragma once
// The root form of every screen: fixed window centred on the screen, the toolbar strip at the
// top, Enter as "next control" (in a grid: next column, from the last back to the first), the
// form's show, activate and close handlers, and the two calls that tell a data set which columns
// are written back and which locate the row.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/db/Query.h"

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;

namespace erp::ui {
class EnterKeyNavigation;
}

// How read-only mode and the toolbar rules tell the kinds of controls apart: the design's class
// name of a control, kept in the property "erpClass". Without the property, a named tool button is
// "TSpeedButton", a data grid "TDBGrid" and a named item of a menu "TMenuItem" (actions made by
// AddMenuItem are marked so). A screen marks the grids that read-only mode leaves alone with
// another class ("TcxGrid").
inline constexpr char kDesignClassProperty[] = "erpClass";
QString DesignClassOf(const QObject* object);
void SetDesignClass(QObject* object, const QString& className);

class TCF_Global_FormXE : public QDialog {
  Q_OBJECT

 public:
  explicit TCF_Global_FormXE(QWidget* parent = nullptr);
  ~TCF_Global_FormXE() override;

  // Update flags of the data set's columns (see erp::db::SetFlagKey and SetFlagField).
  static void SetFlagKey(erp::db::Query& dataSet, const QString& keyName);
  static void SetFlagField(erp::db::Query& dataSet, const QStringList& names,
                           erp::db::ProviderFlags flags);

  QWidget* Panel_ToolBar = nullptr;
  QWidget* Panel_TopToolBar = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QFrame* Bevel_Panel = nullptr;
  // Where a derived form puts its controls (below the toolbar strip).
  QWidget* ClientArea() const { return client_; }

  // A control of the form by its design name (null when there is none).
  template <typename T = QObject>
  T* Control(const QString& name) const {
    return findChild<T*>(name);
  }

  // The form's event handlers, attached by a derived form when it uses them (a handler can be
  // detached and re-attached at run time, as read-only mode does with the show handler).
  std::function<void()> OnShow;
  std::function<void()> OnActivate;
  // False keeps the form open.
  std::function<bool()> OnCloseQuery;

  // The control that has the focus when the form is first shown (the design's active control).
  void SetActiveControl(QWidget* control) { activeControl_ = control; }
  QWidget* ActiveControl() const { return activeControl_; }

  // Shows or hides a button of ToolBar1 (its place in the toolbar carries the visibility); a
  // button of another parent is shown or hidden directly.
  void SetToolButtonVisible(QToolButton* button, bool visible);
  bool ToolButtonVisible(const QToolButton* button) const;

  // Whether a control can take the focus now: visible and enabled (with its parents) and
  // accepting focus.
  static bool CanFocus(const QWidget* control);

 protected:
  // Adds a flat toolbar button (picture above the caption, caption with its accelerator, the hint
  // as tool tip; it takes no focus, so clicking it does not leave the edit being typed in).
  QToolButton* AddToolButton(const QString& name, const QString& caption, const QString& hint);
  void AddToolSeparator(const QString& name = {});
  // Adds a context-menu entry; with a button, the entry does what the button does and acts only
  // while the button is enabled.
  QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                       const QKeySequence& shortcut = {}, QToolButton* button = nullptr);
  // The Enter key of this form: multi-line texts keep it as a new line when memosKeepEnter.
  void InstallEnterKey(bool memosKeepEnter);
  void RemoveEnterKey();

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 public slots:
  // Escape and the window's close button go through the close handler, as closing does.
  void reject() override;

 private:
  QWidget* client_ = nullptr;
  QPointer<QWidget> activeControl_;
  QPointer<erp::ui::EnterKeyNavigation> enterKey_;
  bool closing_ = false;
  bool centred_ = false;
};
