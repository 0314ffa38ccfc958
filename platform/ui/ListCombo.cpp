#include "platform/ui/ListCombo.h"

#include <QAbstractListModel>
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

// The items of a list combo: a text and a user value each, in two arrays. A combo's own model
// makes an item object of each row, with a map of its values: for a list of companies that is
// most of the time spent filling it and destroying it.
class ListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Reset(const QStringList& texts, const QList<QVariant>& data) {
    beginResetModel();
    texts_ = texts;
    data_ = data;
    data_.resize(texts_.size());
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= texts_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return texts_[index.row()];
    if (role == Qt::UserRole) return data_[index.row()];
    return {};
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (!index.isValid() || index.row() >= texts_.size()) return false;
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
      texts_[index.row()] = value.toString();
    } else if (role == Qt::UserRole) {
      data_[index.row()] = value;
    } else {
      return false;
    }
    emit dataChanged(index, index, {role});
    return true;
  }
  bool insertRows(int row, int count, const QModelIndex& parent = {}) override {
    if (parent.isValid() || row < 0 || row > texts_.size() || count <= 0) return false;
    beginInsertRows(parent, row, row + count - 1);
    texts_.insert(row, count, QString());
    data_.insert(row, count, QVariant());
    endInsertRows();
    return true;
  }
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > texts_.size()) return false;
    beginRemoveRows(parent, row, row + count - 1);
    texts_.remove(row, count);
    data_.remove(row, count);
    endRemoveRows();
    return true;
  }

 private:
  QStringList texts_;
  QList<QVariant> data_;
};

}  // namespace

void FillListCombo(QComboBox& combo, const QStringList& texts, const QList<QVariant>& data,
                   int minimumCharacters) {
  combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  if (auto* list = qobject_cast<QListView*>(combo.view())) list->setUniformItemSizes(true);
  auto* items = dynamic_cast<ListModel*>(combo.model());
  if (!items) {
    items = new ListModel(&combo);
    combo.setModel(items);  // the combo's own model goes with it
  }
  items->Reset(texts, data);
  // The combo's width is a number of 'X' characters, with room for an icon beside them.
  const QFontMetrics metrics = combo.fontMetrics();
  const int x = std::max(1, metrics.horizontalAdvance(QLatin1Char('X')));
  const int text = std::max(0, WidestText(metrics, texts) - (combo.iconSize().width() + 4));
  combo.setMinimumContentsLength(std::max(minimumCharacters, (text + x - 1) / x));
}

}  // namespace erp::ui
