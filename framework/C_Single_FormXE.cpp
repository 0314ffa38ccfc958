/*
 * Builds the exit button and context menu of a simple form and ties the two filter entries to
 * callbacks a derived form may supply. The constructor runs before any callback can be assigned,
 * so it ends by hiding those entries; a form that sets FilterLocate later must call LocalizaFiltro
 * again to bring them back.
 */
#include "framework/C_Single_FormXE.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "platform/ui/EventLoopGuard.h"

TCF_Single_FormXE::TCF_Single_FormXE(QWidget* parent) : TCF_Global_FormXE(parent) {
  B_Sair = AddToolButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                         QStringLiteral("Fechar a janela"));
  connect(B_Sair, &QToolButton::clicked, this, erp::ui::GuardedSlot([this] { close(); }));

  Main_PopupMenu = new QMenu(this);
  Main_PopupMenu->setObjectName(QStringLiteral("Main_PopupMenu"));
  Localizar1 = AddMenuItem(Main_PopupMenu, QStringLiteral("Localizar1"),
                           QStringLiteral("Localizar"), QKeySequence(Qt::Key_F9));
  LimparFiltro1 = AddMenuItem(Main_PopupMenu, QStringLiteral("LimparFiltro1"),
                              QStringLiteral("Limpar Filtro"), QKeySequence(Qt::Key_F10));
  Main_PopupMenu->addSeparator()->setObjectName(QStringLiteral("N1"));
  Sair1 = AddMenuItem(Main_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                      QKeySequence(Qt::CTRL | Qt::Key_F4), B_Sair);
  // The callback is looked up when the entry is triggered, so one assigned after construction is
  // used and an empty one is skipped.
  connect(Localizar1, &QAction::triggered, this, erp::ui::GuardedSlot([this] {
            if (FilterLocate) FilterLocate();
          }));
  connect(LimparFiltro1, &QAction::triggered, this, erp::ui::GuardedSlot([this] {
            if (FilterClear) FilterClear();
          }));
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Main_PopupMenu->popup(mapToGlobal(at)); });

  LocalizaFiltro();
}

void TCF_Single_FormXE::LocalizaFiltro() {
  // FilterLocate alone decides for both entries: a form with only FilterClear shows neither.
  // Disabling them along with hiding keeps F9 and F10 inactive.
  const bool hasFilter = static_cast<bool>(FilterLocate);
  Localizar1->setVisible(hasFilter);
  Localizar1->setEnabled(hasFilter);
  LimparFiltro1->setVisible(hasFilter);
  LimparFiltro1->setEnabled(hasFilter);
}
