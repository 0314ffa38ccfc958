#pragma once

// Turns the editor's structure, declared as data (EditorLayout.h, PropertyGrids.h), into widgets
// and data bindings: page controls, pages, group boxes and panels, every bound control named as in
// the design, and the two property grids. Each container lays its controls and nested containers
// out in the order of declaration, as the data says (EditorLayout.h: column pairs, captions above
// or beside, controls on one line, containers side by side, matrices); a look-up code field is its
// code edit, a search button and the description label. Enabling rules, exit checks and save checks
// are not the builder's: they reach the controls by name afterwards, through the index the builder
// fills (Index()).
//
// Each control kind is made by a small maker registered for that kind (ControlMakers.h); a maker
// is configured only by the control's data row.

#include <QString>
#include <QtCore/QStringView>
#include <array>
#include <map>
#include <vector>

#include "parameters/editor/ControlMakers.h"
#include "parameters/editor/EditorLayout.h"
#include "platform/db/Query.h"
#include "platform/ui/WidgetIndex.h"

class QWidget;
class QTabWidget;
class QGridLayout;

namespace erp::parameters {

class EditorBuilder {
 public:
  // Controls bound to the parameter row use mainSource; those the design binds to another data
  // set use the source registered under that name (unbound when none is).
  EditorBuilder(QWidget* form, erp::db::DataSource* mainSource);
  ~EditorBuilder();
  EditorBuilder(const EditorBuilder&) = delete;
  EditorBuilder& operator=(const EditorBuilder&) = delete;

  void AddSource(const QString& name, erp::db::DataSource* source) { sources_[name] = source; }
  // The list query of look-up combo boxes and property-grid list rows (rows without one show no
  // items).
  void AddList(const QString& name, erp::db::Query* list) { lists_[name] = list; }
  // Replaces the maker of one control kind (the default makers are registered at construction).
  void SetMaker(ControlKind kind, ControlMaker maker);

  // Builds everything under `parent` (its layout receives the main page control). Returns the
  // main page control `PageControl1`.
  QTabWidget* Build(QWidget* parent);

  // Every widget built that has a name in the data: containers, controls, their search and folder
  // buttons, description labels (unnamed ones under DescriptionLabelKey), caption labels and the
  // property grids.
  const erp::ui::WidgetIndex& Index() const { return index_; }

  // Figures of what was built.
  int ControlCount() const { return controls_; }
  int WidgetCount() const { return widgets_; }

  // What the makers use of the builder.
  QWidget* Form() const { return form_; }
  erp::db::DataSource* MainSource() const { return mainSource_; }
  erp::db::Query* List(QStringView name) const;
  void Register(QStringView name, QWidget* widget) { index_.Add(name, widget); }

 private:
  struct Item;
  struct Place;
  QWidget* MakeContainer(const ContainerInfo& info, QWidget* parentWidget, bool scrolls);
  void MakeControl(const ControlInfo& info, Place& place);
  QString NameFromPlace(const ControlInfo& info, const Place& place) const;
  void LayOut(Place& place);
  void LayOutMatrix(Place& place, QGridLayout& grid);
  bool ContainerGrows(const ContainerInfo& info) const;
  erp::db::DataSource* SourceFor(const ControlInfo& info) const;

  QWidget* form_;
  erp::db::DataSource* mainSource_;
  std::map<QString, erp::db::DataSource*> sources_;
  std::map<QString, erp::db::Query*> lists_;
  std::array<ControlMaker, kControlKindCount> makers_{};
  std::map<QString, Place*> places_;  // by container name; "" is the form's own area
  std::map<QString, bool> grows_;     // containers laid out that hold something growing in height
  erp::ui::WidgetIndex index_;
  int controls_ = 0;
  int widgets_ = 0;
};

}  // namespace erp::parameters
