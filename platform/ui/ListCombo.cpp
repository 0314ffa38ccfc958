#include "platform/ui/ListCombo.h"

#include <QFontMetrics>
#include <QListView>
#include <algorithm>
#include <vector>

namespace erp::ui {

namespace {

// How many of the longest texts are measured: the widest text in pixels is among the longest in
// characters but for glyphs of very different widths, and a handful of candidates covers that.
constexpr qsizetype kMeasured = 16;

// The width in pixels of the widest of the longest texts (of none, Qt's width of an empty combo).
int WidestText(const QFontMetrics& metrics, const QStringList& texts) {
  if (texts.isEmpty()) return 7 * metrics.horizontalAdvance(QLatin1Char('x'));
  std::vector<qsizetype> longest;
  longest.reserve(static_cast<std::size_t>(std::min(kMeasured, texts.size())));
  const auto shorter = [&](qsizetype a, qsizetype b) {
    return texts[a].size() > texts[b].size();  // a min-heap on the length
  };
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (static_cast<qsizetype>(longest.size()) < kMeasured) {
      longest.push_back(i);
      std::push_heap(longest.begin(), longest.end(), shorter);
    } else if (texts[i].size() > texts[longest.front()].size()) {
      std::pop_heap(longest.begin(), longest.end(), shorter);
      longest.back() = i;
      std::push_heap(longest.begin(), longest.end(), shorter);
    }
  }
  int widest = 0;
  for (qsizetype i : longest) widest = std::max(widest, metrics.boundingRect(texts[i]).width());
  return widest;
}

}  // namespace

void FillListCombo(QComboBox& combo, const QStringList& texts, const QList<QVariant>& data,
                   int minimumCharacters) {
  combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  if (auto* list = qobject_cast<QListView*>(combo.view())) list->setUniformItemSizes(true);
  combo.clear();
  combo.addItems(texts);
  for (qsizetype i = 0; i < data.size() && i < texts.size(); ++i) {
    combo.setItemData(static_cast<int>(i), data[i]);
  }
  // The combo's width is a number of 'X' characters, with room for an icon beside them.
  const QFontMetrics metrics = combo.fontMetrics();
  const int x = std::max(1, metrics.horizontalAdvance(QLatin1Char('X')));
  const int text = std::max(0, WidestText(metrics, texts) - (combo.iconSize().width() + 4));
  combo.setMinimumContentsLength(std::max(minimumCharacters, (text + x - 1) / x));
}

}  // namespace erp::ui
