#include "platform/ui/DataGrid.h"

#include <QHeaderView>

#include "platform/ui/EventLoopGuard.h"

namespace erp::ui {

namespace {

// The header of row numbers: its width is that of the first and the last number. Qt's own header
// measures up to two hundred numbers again each time the rows are read again (a locate in the
// search list, every reopening of a child list), most of the work of showing a new page of rows.
class RowNumberHeader : public QHeaderView {
 public:
  explicit RowNumberHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
  QSize sizeHint() const override {
    if (count() == 0) return QHeaderView::sizeHint();
    return sectionSizeFromContents(0).expandedTo(sectionSizeFromContents(count() - 1));
  }
};

}  // namespace

DataGrid::DataGrid(const QString& name, QWidget* parent)
    : QTableView(parent), model_(new QueryModel(nullptr, this)) {
  setObjectName(name);
  setVerticalHeader(new RowNumberHeader(this));
  setModel(model_);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAlternatingRowColors(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  // The last column takes the width that is left, so no grid ends in an empty band.
  horizontalHeader()->setStretchLastSection(true);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (const db::Field* f = model_->FieldAt(section)) emit TitleClicked(f->FieldName());
  });
  connect(model_, &QueryModel::CurrentRowChanged, this, &DataGrid::FollowDataSet);
  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    FitColumnsToTitles();
    FollowDataSet(model_->CurrentRow());
  });
}

// Every column is at least as wide as its title, so no title is cut.
void DataGrid::FitColumnsToTitles() {
  QHeaderView* header = horizontalHeader();
  const QFontMetrics metrics(header->font());
  for (int c = 0; c < model_->columnCount(); ++c) {
    const QString title = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const int wanted = metrics.horizontalAdvance(title) + 24;
    if (header->sectionSize(c) < wanted) header->resizeSection(c, wanted);
  }
}

void DataGrid::SetDataSet(db::Query* dataSet) {
  model_->SetDataSet(dataSet);
}

void DataGrid::SetReadOnly(bool readOnly) {
  model_->SetReadOnly(readOnly);
  setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                           : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
  emit ReadOnlySet(readOnly);
}

db::Field* DataGrid::SelectedField() const {
  const QModelIndex current = currentIndex();
  return model_->FieldAt(current.isValid() ? current.column() : 0);
}

bool DataGrid::SelectField(const QString& fieldName) {
  const int column = model_->ColumnOf(fieldName);
  if (column < 0) return false;
  const int row = std::max(0, currentIndex().row());
  if (row >= model_->rowCount()) return false;
  setCurrentIndex(model_->index(row, column));
  return true;
}

// The data set moved: the grid follows without moving the data set again.
void DataGrid::FollowDataSet(int row) {
  if (following_) return;
  following_ = true;
  if (row < 0 || row >= model_->rowCount()) {
    selectionModel()->clearCurrentIndex();
  } else {
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    if (column < model_->columnCount()) {
      const QModelIndex target = model_->index(row, column);
      if (target != currentIndex()) {
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
      }
      scrollTo(target);
    }
  }
  following_ = false;
}

// The user moved in the grid: the data set follows. When it cannot (a pending edit refused on
// post), the grid goes back to the data set's row.
void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (following_ || !current.isValid()) return;
  db::Query* q = model_->DataSet();
  if (!q || !q->Active() || current.row() == q->RecNo() - 1) return;
  const bool moved = Guarded([&] { q->SetRecNo(current.row() + 1); });
  if (!moved) FollowDataSet(model_->CurrentRow());
}

}  // namespace erp::ui
