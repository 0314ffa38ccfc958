#pragma once
// Widgets that must exist for a screen's result, built bare (no bindings, no rules, no data
// layer): the floors' share of the window system's work.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QStringList>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "parameters/editor/EditorBuilder.h"

namespace erp::bench {

// The editor's widgets without their bindings and rules, built once; Show gives them a row's
// values (as texts, in turn), shows and paints them, then hides them again.
class BareEditor {
 public:
  explicit BareEditor(QSize size) {
    auto* layout = new QVBoxLayout(&dialog_);
    layout->setContentsMargins(0, 0, 0, 0);
    erp::parameters::EditorBuilder builder(&dialog_, nullptr);
    builder.Build(&dialog_);  // into the dialog's layout
    dialog_.resize(size);
    edits_ = dialog_.findChildren<QLineEdit*>();
    checks_ = dialog_.findChildren<QCheckBox*>();
    combos_ = dialog_.findChildren<QComboBox*>();
    memos_ = dialog_.findChildren<QPlainTextEdit*>();
  }
  void Show(const std::vector<QString>& row) {
    std::size_t v = 0;
    auto next = [&]() -> const QString& {
      static const QString none;
      return row.empty() ? none : row[v++ % row.size()];
    };
    for (QLineEdit* e : edits_) e->setText(next());
    for (QCheckBox* c : checks_) c->setChecked(next() == QLatin1String("1"));
    for (QComboBox* c : combos_) c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    for (QPlainTextEdit* m : memos_) m->setPlainText(next());
    dialog_.show();
    QCoreApplication::processEvents();
    dialog_.hide();
  }

 private:
  QDialog dialog_;
  QList<QLineEdit*> edits_;
  QList<QCheckBox*> checks_;
  QList<QComboBox*> combos_;
  QList<QPlainTextEdit*> memos_;
};

// A combo box over a list of names that does not measure them (its width is set, not computed
// from every item): what a choice among many companies needs.
inline QComboBox* BareCombo(QWidget* parent, const QStringList& names) {
  auto* combo = new QComboBox(parent);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(40);
  auto* model = new QStandardItemModel(combo);
  model->setRowCount(static_cast<int>(names.size()));
  for (int i = 0; i < names.size(); ++i) model->setItem(i, new QStandardItem(names[i]));
  combo->setModel(model);
  return combo;
}

// Rows into a plain tree, painted.
inline void FillTree(QTreeWidget& tree, const std::vector<QStringList>& rows) {
  tree.clear();
  QList<QTreeWidgetItem*> items;
  for (const QStringList& r : rows) items.append(new QTreeWidgetItem(r));
  tree.addTopLevelItems(items);
  tree.repaint();
}

}  // namespace erp::bench
