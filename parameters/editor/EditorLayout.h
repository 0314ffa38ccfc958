#pragma once

// The static structure of the parameter editor (TF_ParametrosVendaDetalhe): its page controls and
// pages, the group boxes and panels that hold controls, and every bound control with the names it
// has in the design. One builder turns this table into widgets and bindings; enabling rules, exit
// checks and save checks are hand-written and reach the controls by these names.
//
// Stored values of check boxes and radio groups, and captions, come from the column catalogue when
// the bound column is catalogued; a control carries its own values only when its column is not
// catalogued, and its own caption only where it shows another text than its column's.
//
// Names marked `designNamed == false` are not given by the design; they are derived here (from the
// column or data set) so that every control can still be addressed by one unique name.

#include "parameters/record/ParametrosCatalogo.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstdint>
#include <span>
#include <vector>

namespace erp::parameters {

enum class ContainerKind : std::uint8_t {
  PageControl,  // a page control (tabs)
  Page,         // one page of a page control
  TabStrip,     // a tab strip whose tabs are built at run time
  GroupBox,     // a framed group
  Panel,        // a panel without frame
  Matrix,       // a table of controls: one row per caption, one column per heading
};

// Small facts of a control or container stated by the design.
enum ControlFlag : std::uint16_t {
  kNoFlags = 0,
  kInitiallyDisabled = 1 << 0,  // disabled in the initial form state
  kReadOnly = 1 << 1,           // the edit never takes typing
  kInitiallyHidden = 1 << 2,    // visible = false in the initial form state
  kFirstFocused = 1 << 3,       // the first focused control when an existing row is edited
  kOtherDataSource = 1 << 4,    // bound to another data set than the parameter row
  kDigitsOnly = 1 << 5,         // accepts only digits, backspace and copy/paste/cut
  kKeyClicksButton = 1 << 6,    // any key in the edit clicks its button
  kUpperCase = 1 << 7,          // typed text upper-cased
  kNoFocusButton = 1 << 8,      // its button leaves the focus where it is
  // Placement (controls): on the line of the control before it; its caption after it (a unit such
  // as "Dias"); a line of its own across every column of its container.
  kSameLine = 1 << 9,
  kCaptionAfter = 1 << 10,
  kFullRow = 1 << 11,
  // Placement (containers): captions above their controls instead of beside them; beside the
  // container before it instead of below it.
  kCaptionsAbove = 1 << 12,
  kBeside = 1 << 13,
};

struct ContainerInfo {
  QStringView name{};  // design name, or a derived one (designNamed false)
  ContainerKind kind = ContainerKind::Panel;
  QStringView caption{};  // tab caption or group title; may be empty
  QStringView parent{};   // the name of the container it lies in; empty for the form itself
  int order = 0;          // position among the containers of the same parent
  ParamTab tab = ParamTab::NotOnTab;  // the editor tab it lies on; NotOnTab for `PageControl1`
  std::uint16_t flags = kNoFlags;     // ControlFlag bits
  bool designNamed = true;
  int columns = 0;         // caption + control pairs side by side; 0: as many as its size needs
  QStringView headings{};  // matrix: the column headings, separated by '|'
  int sequence =
      0;  // position among its parent's children: controls and containers interleave by it
};

enum class ControlKind : std::uint8_t {
  NumericEdit,      // single-line edit of a number
  TextEdit,         // single-line edit of a text
  PasswordEdit,     // shows "*" for every character
  MaskedTimeEdit,   // "HH:MM" through the mask "!90:00;1;_", bound to a display text column
  TimeEdit,         // nullable hours and minutes
  DateEdit,         // nullable date
  SpinEdit,         // whole number with spin buttons
  Memo,             // multi-line text
  CheckBox,         // checked / unchecked values (catalogue or own)
  RadioGroup,       // items with stored values (catalogue or own), `columns` columns
  LookupComboBox,   // drop-down over a list query (`listSource`, key `listKey`, shown `listField`)
  DataLabel,        // read-only label bound to a column
  LookupCodeField,  // code edit + search button + description label (see LookupMembers.h)
  FolderEdit,       // read-only edit with a folder button that picks a folder
  Grid,             // a child list over the data set `dataSet`
  Button,           // a plain or speed button (action by name)
  PropertyGrid,     // a vertical property grid (rows in PropertyGrids.h)
};
inline constexpr int kControlKindCount = static_cast<int>(ControlKind::PropertyGrid) + 1;

struct ControlInfo {
  QStringView name{};          // the control (the code edit of a look-up code field)
  QStringView buttonName{};    // search or folder button; empty when there is none
  QStringView labelName{};     // description label of a look-up code field; empty when unnamed
  QStringView captionLabel{};  // the caption label, when rules address it by name
  QStringView caption{};       // caption, or the label text beside it; may be empty
  ControlKind kind = ControlKind::TextEdit;
  QStringView column{};             // bound column (code column); empty for grids and buttons
  QStringView descriptionColumn{};  // look-up code fields: the display-only description column
  QStringView moreColumns{};        // further columns it writes, blank-separated (stored time, ...)
  QStringView dataSet{};            // grids: their data set; other data sets than the row: its name
  QStringView container{};          // the name of its container; empty for the form's own area
  int order = 0;                    // position among the controls of that container
  std::span<const StoredValue> items{};  // own radio items when the column is not catalogued
  QStringView checkedValue{};            // own check-box values when the column is not catalogued
  QStringView uncheckedValue{};
  int columns = 0;                 // radio group column count; 0 when the design does not say
  QStringView listSource{};        // look-up combo box: its list query
  QStringView listKey{};           // key field of the list
  QStringView listField{};         // shown field of the list
  QStringView hint{};              // hint text stated by the design
  std::uint16_t flags = kNoFlags;  // ControlFlag bits
  bool designNamed = true;
  int width = 0;  // width of the edit in characters; 0: the usual width of its kind
  int sequence =
      0;  // position among its container's children: controls and containers interleave by it
  QStringView icon{};  // buttons: the icon's name in the icon theme (the action as its hint)
  QStringView unit{};  // a unit shown after the control ("%", "KG", "Dias"), its caption before
  // True when the layout gives the control a caption of its own; otherwise a control bound to a
  // catalogued column shows that column's caption (ColumnInfo::caption).
  bool ownCaption = false;
};

std::span<const ContainerInfo> EditorContainers();
std::span<const ControlInfo> EditorControls();

// The container named `name` (ASCII case ignored); null when there is none.
const ContainerInfo* FindContainer(QStringView name);
int ContainerIndex(QStringView name);
// The control whose name, button name or label name is `name` (ASCII case ignored).
const ControlInfo* FindControl(QStringView name);
// The name a look-up code field's description label is found by: its design name, or, for the
// labels the design leaves unnamed, the code edit's name followed by ".descricao".
QString DescriptionLabelKey(const ControlInfo& control);
// The editor tab that a container lies on.
ParamTab TabOf(const ControlInfo& control);
// The controls bound to `column` (code, description or further column), in table order.
std::vector<const ControlInfo*> ControlsOfColumn(QStringView column);

// Values of check boxes and radio groups: the control's own when it has them, otherwise those of
// the catalogued column.
std::span<const StoredValue> RadioItems(const ControlInfo& control);
QStringView CheckedValue(const ControlInfo& control);
QStringView UncheckedValue(const ControlInfo& control);

inline constexpr QStringView kTimeMask = u"!90:00;1;_";

}  // namespace erp::parameters
