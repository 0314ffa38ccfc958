#pragma once

// Turns the editor's structure, declared as data (EditorLayout.h, PropertyGrids.h), into widgets
// and data bindings: page controls, pages, group boxes and panels, every bound control named as in
// the design, and the two property grids. Controls are laid out in simple grids per container: a
// caption label and the control; a look-up code field is its code edit, a "..." search button and
// the description label. Enabling rules, exit checks and save checks are not the builder's: they
// reach the controls by name afterwards.

#include <QString>
#include <functional>
#include <map>

#include "platform/db/Query.h"

class QWidget;
class QTabWidget;

namespace erp::ui {
class PropertyGrid;
}

namespace erp::parameters {

class EditorBuilder {
 public:
  // Controls bound to the parameter row use mainSource; those the design binds to another data
  // set use the source registered under that name (unbound when none is).
  EditorBuilder(QWidget* form, erp::db::DataSource* mainSource);

  void AddSource(const QString& name, erp::db::DataSource* source) { sources_[name] = source; }
  // The list query of look-up combo boxes and property-grid list rows (rows without one show no
  // items).
  void AddList(const QString& name, erp::db::Query* list) { lists_[name] = list; }

  // Builds everything under `parent` (its layout receives the main page control). Returns the
  // main page control `PageControl1`.
  QTabWidget* Build(QWidget* parent);

  // Figures of what was built.
  int ControlCount() const { return controls_; }
  int WidgetCount() const { return widgets_; }

 private:
  struct Place;
  QWidget* MakeContainer(int index, QWidget* parentWidget);
  void MakeControl(int index, Place& place);
  void FillPropertyGrid(erp::ui::PropertyGrid* grid, const QString& name);
  erp::db::DataSource* SourceFor(int controlIndex) const;

  QWidget* form_;
  erp::db::DataSource* mainSource_;
  std::map<QString, erp::db::DataSource*> sources_;
  std::map<QString, erp::db::Query*> lists_;
  std::map<int, QWidget*> containers_;
  std::map<int, Place*> places_;
  int controls_ = 0;
  int widgets_ = 0;
};

}  // namespace erp::parameters
