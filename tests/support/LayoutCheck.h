#pragma once
// What a user would call a broken page, found on real widgets after layout: visible siblings that
// overlap, a control cut off by its parent (outside a scroll area), a button that shows nothing or
// an internal name, a caption cut short without its full text at hand.

#include <QString>
#include <QStringList>

class QWidget;

namespace erp::test {

// The faults of what is visible under `root` now, one line each ("<widget path>: <fault>").
QStringList LayoutFaults(QWidget* root);

// Shows every page of every page control under `root` in turn (nested pages included) and
// collects the faults of each; the line says on which page.
QStringList LayoutFaultsOfEveryPage(QWidget* root);

}  // namespace erp::test
