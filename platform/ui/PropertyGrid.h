#pragma once
// The vertical property grid: a QTreeView over a model of row descriptors. Category rows
// group editor rows (nested, possibly collapsed); editor rows are bound to columns of a
// DataSource and edited in place by an editor of their kind; rows can be locked (read-only,
// grey text) or hidden by code, carry a button, and are reached by their name.
//
// A value edited in a row is written into its column as soon as it changes, and then the row's
// OnValueChanged rule runs: a pick, a tick or a radio item at once; typed text (text, number, date,
// time) on every keystroke that leaves an acceptable value, while the cell stays open. Text that
// does not convert yet, or that the column's rule refuses, writes nothing while it is typed and
// shows its message when the cell is left (rows whose typed text is validated by a search post
// only then). A column set by code (a rule) shows its new value without running its own rule.

#include <QAbstractItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/db/Query.h"

namespace erp::ui {

enum class PropertyKind {
  Category,
  Text,
  Number,    // nullable number; decimals 0 = integer spin
  CheckBox,  // stored checked/unchecked values, shown "Sim"/"Não"
  Choice,    // fixed items with stored values: radio items in the cell, or a drop-down
  Lookup,    // drop-down over a list query: stores the key, shows the text
  Time,      // "hh:mm", a fraction of a day
  Date,      // "dd/mm/yyyy"
  Button,    // not bound: a value computed by a callback, grey, and a button
};

struct PropertyRow {
  QString name;     // the design name by which code reaches the row
  QString caption;  // the header text
  PropertyKind kind = PropertyKind::Text;
  QString column;  // bound column (editor rows)
  QString parent;  // name of the parent row (a category or an editor row); empty: top level
  db::Value checkedValue = db::Value(QStringLiteral("1"));
  db::Value uncheckedValue = db::Value(QStringLiteral("0"));
  QStringList items;               // Choice: captions
  std::vector<db::Value> values;   // Choice: stored values
  bool radio = false;              // Choice: radio items inside the cell instead of a drop-down
  db::Query* listQuery = nullptr;  // Lookup
  QString listKey;
  QString listText;
  // Lookup: the list's fields the drop-down shows, in columns under their names (the cell shows
  // listText); empty: one column of listText.
  QStringList listColumns;
  QString displayFormat;       // Number
  int decimals = -1;           // Number: -1 any, 0 whole numbers
  bool spinButtons = false;    // Number with decimals 0: step buttons left and right of the value
  bool postsOnAccept = false;  // typed text is written when the cell is left, not while typing
  bool locked = false;
  bool hidden = false;
  bool collapsed = false;
  QString hint;
  // Non-empty: the row has a button, shown while the row is focused (a Button row always has one,
  // always shown).
  QString buttonText;

  static PropertyRow Category(const QString& name, const QString& caption,
                              const QString& parent = {});
  static PropertyRow Editor(PropertyKind kind, const QString& name, const QString& caption,
                            const QString& column, const QString& parent = {});
};

class PropertyGrid;

class PropertyGridModel : public QAbstractItemModel, public db::DataLink {
  Q_OBJECT

 public:
  enum Column { CaptionColumn = 0, ValueColumn = 1, ButtonColumn = 2 };
  explicit PropertyGridModel(QObject* parent = nullptr);
  ~PropertyGridModel() override;

  void SetDataSource(db::DataSource* source);
  db::DataSource* Source() const { return source_; }
  // Adds a row; its parent must have been added before. Returns its node number.
  int AddRow(const PropertyRow& row);
  const PropertyRow* Row(const QString& name) const;
  QModelIndex IndexOf(const QString& name, int column = ValueColumn) const;
  QString NameOf(const QModelIndex& index) const;
  const PropertyRow* RowAt(const QModelIndex& index) const;
  void SetLocked(const QString& name, bool locked);
  // The text of the value cell as shown.
  QString DisplayText(const QString& name) const;
  // Writes a value given as text into the row's column, as the row's editor does, and runs the
  // row's rule. False when it was refused (a message was shown).
  bool SetValueText(const QString& name, const QString& text);
  // Whether the last value written from an editor was refused.
  bool LastWriteRefused() const { return lastWriteRefused_; }
  // Writes text being typed in a row's cell when it converts and its column's rule accepts it;
  // otherwise the column goes back to `opened`, the value it held when the cell opened, and
  // nothing is shown (the cell's exit shows why): a refused value never leaves a prefix of itself
  // behind ("150" against a limit of 100 does not leave 15). True when the text was written.
  bool PostTyped(const QModelIndex& index, const QString& text, const db::Value& opened);
  // Whether the text means the value the row's column holds (an open cell need not be refilled).
  bool TextHoldsValue(const PropertyRow& row, const QString& text) const;
  // True while PostTyped puts a column back under an open cell (which keeps its text).
  bool RestoringTyped() const { return restoringTyped_; }

  std::map<QString, std::function<void()>> valueChanged;  // per row name
  // Why a value may not be written into a row's column (the column's rule, the same that every
  // other path into the row obeys); empty when it may. A refusal writes nothing and shows the
  // message, as a value that does not convert does.
  std::function<QString(const PropertyRow& row, const db::Value& value)> Verifica;
  std::map<QString, std::function<QString()>> computed;  // Button rows

  // QAbstractItemModel.
  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // DataLink.
  void RecordChanged(db::Field* field) override;
  void StateChanged() override;

  db::Field* FieldOf(const PropertyRow& row) const;
  // The text of a value for a row (display or edit form).
  QString TextOf(const PropertyRow& row, bool forEdit) const;
  // The keys and texts of a look-up row's list (read once; ReloadLists reads them again, as
  // does displaying a new row).
  const std::pair<std::vector<db::Value>, QStringList>& ListOf(const PropertyRow& row) const;
  void ReloadLists();
  // Gives a look-up row its list query (one that did not exist when the rows were added).
  void SetListQuery(const QString& name, db::Query* list);
  // The drop-down rows of a look-up row's list: one text per list column.
  std::vector<QStringList> ListColumnsOf(const PropertyRow& row) const;

 private:
  struct Node {
    PropertyRow row;
    int parent = -1;
    std::vector<int> children;
  };
  int NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOfNode(int node, int column) const;
  // Writes the value into the row's column and runs the row's rule; `checked`: held to Verifica
  // first (a refusal throws ConversionError and writes nothing).
  void Write(const PropertyRow& row, const db::Value& value, bool checked = true);
  db::Value Parse(const PropertyRow& row, const QVariant& value) const;

  std::vector<Node> nodes_;
  std::vector<int> roots_;
  std::map<QString, int> byName_;
  mutable std::map<QString, std::pair<std::vector<db::Value>, QStringList>> lists_;
  db::DataSource* source_ = nullptr;
  bool writing_ = false;
  bool lastWriteRefused_ = false;
  bool restoringTyped_ = false;
};

class PropertyGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override;
};

class PropertyGrid : public QTreeView {
  Q_OBJECT

 public:
  explicit PropertyGrid(QWidget* parent = nullptr);

  PropertyGridModel& Model() { return *model_; }
  void SetDataSource(db::DataSource* source) { model_->SetDataSource(source); }
  // Adds the rows (parents before children) and builds their buttons and states.
  void AddRows(const std::vector<PropertyRow>& rows);
  // The caption column is as wide as its longest caption, never narrower than captionMinimum and
  // never so wide that the value column keeps less than about two fifths of the grid; the value
  // column is never narrower than valueMinimum (the grid scrolls sideways instead). A width the
  // user drags the caption column to is kept within the same bounds.
  void SetColumnMinimums(int captionMinimum, int valueMinimum);
  int CaptionMinimum() const { return captionMinimum_; }
  int ValueMinimum() const { return valueMinimum_; }

  // Row states by name.
  void SetRowLocked(const QString& name, bool locked);
  bool IsRowLocked(const QString& name) const;
  void SetRowVisible(const QString& name, bool visible);
  bool IsRowVisible(const QString& name) const;
  void SetRowHint(const QString& name, const QString& hint);
  void SetButtonEnabled(const QString& name, bool enabled);
  void Expand(const QString& name, bool expanded = true);

  // Focusing from code.
  bool CanFocusGrid() const;
  void FocusRow(const QString& name);
  QString FocusedRowName() const;
  // Whether a row's editor is open.
  bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
  // Writes the value being typed in the open cell into its column (the grid's exit check, which a
  // save runs first); false when the value was refused (its message was shown).
  bool CommitOpenEditor();

  // Hooks by row name: the rule run after a user's edit was written; the button's click; the
  // value of a Button row.
  void OnValueChanged(const QString& name, std::function<void()> rule);
  void OnButton(const QString& name, std::function<void()> click);
  void ComputedValue(const QString& name, std::function<QString()> value);
  // Presses the button of the current row (F3), when it has an enabled one.
  void PressButton(const QString& name);
  QToolButton* ButtonOf(const QString& name) const;
  // Whether the row's button is shown (Button rows always; the others on the focused row).
  bool IsButtonShown(const QString& name) const;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowFocusedButtons();
  void LayOutColumns();
  int CaptionTextWidth() const;
  QModelIndex NextEditable(const QModelIndex& from, bool forward) const;
  std::vector<QModelIndex> VisibleRows() const;
  PropertyGridModel* model_;
  std::map<QString, std::function<void()>> buttonClicks_;
  std::map<QString, QToolButton*> buttons_;
  int captionMinimum_ = 450;
  int valueMinimum_ = 60;
  int userCaptionWidth_ = 0;  // 0: sized to the captions
  bool layingOut_ = false;
};

}  // namespace erp::ui
