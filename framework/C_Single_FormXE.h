#pragma once
// A root form with a close button and a small context menu.

#include "framework/C_Global_FormXE.h"

class TCF_Single_FormXE : public TCF_Global_FormXE {
  Q_OBJECT

 public:
  explicit TCF_Single_FormXE(QWidget* parent = nullptr);

  QToolButton* B_Sair = nullptr;
  QMenu* Main_PopupMenu = nullptr;
  QAction* Localizar1 = nullptr;
  QAction* LimparFiltro1 = nullptr;
  QAction* Sair1 = nullptr;

  // "Localizar" and "Limpar Filtro" are shown only on a form that carries a filter component, and
  // then run its locate and clear commands; no form of this module carries one.
  void LocalizaFiltro();

  // A filter component of the form: its locate and clear commands (empty: none).
  std::function<void()> FilterLocate;
  std::function<void()> FilterClear;
};
