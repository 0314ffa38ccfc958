#pragma once
// Combo boxes that list rows read from the database (companies, look-up lists). Such a list may
// hold a hundred thousand items: Qt's default sizing measures the text of every item whenever the
// combo's size is asked for, and its popup lays every item out on its own. A list combo is sized
// from its longest texts and its popup takes one item's height for all.

#include <QComboBox>
#include <QList>
#include <QStringList>
#include <QVariant>

namespace erp::ui {

// Replaces the items with `texts` (and `data` as each item's user data, when given), and sizes
// the combo to hold the widest of them, or `minimumCharacters` characters if that is wider.
// Signals the combo sends for the change are the caller's to block.
void FillListCombo(QComboBox& combo, const QStringList& texts, const QList<QVariant>& data = {},
                   int minimumCharacters = 0);

}  // namespace erp::ui
