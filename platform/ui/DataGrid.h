#pragma once
// The data grid of the screens: a QTableView over a QueryModel, with the data set's current row
// and the grid's current row kept in step both ways, a read-only switch, a signal for a click on
// a column title, and columns hidden by field name. Every setting of the read-only switch is
// signalled, so that a screen's read-only mode can hold it.

#include <QTableView>

#include "platform/ui/QueryModel.h"

namespace erp::ui {

class DataGrid : public QTableView {
  Q_OBJECT

 public:
  // name: the grid's design name (its objectName).
  explicit DataGrid(const QString& name, QWidget* parent = nullptr);

  // The data set shown (the grid keeps its own model of it).
  void SetDataSet(db::Query* dataSet);
  db::Query* DataSet() const { return model_->DataSet(); }
  QueryModel* Model() const { return model_; }

  void SetReadOnly(bool readOnly);
  bool ReadOnly() const { return model_->ReadOnly(); }
  void HideColumn(const QString& fieldName) { model_->SetColumnHidden(fieldName, true); }
  void ShowColumn(const QString& fieldName) { model_->SetColumnHidden(fieldName, false); }

  // The field of the current column (null when none).
  db::Field* SelectedField() const;
  // Makes the column of that field current; false when it is not shown.
  bool SelectField(const QString& fieldName);

 signals:
  // A column title was clicked.
  void TitleClicked(const QString& fieldName);
  // SetReadOnly ran (also when the switch already stood so).
  void ReadOnlySet(bool readOnly);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void FollowDataSet(int row);
  void FitColumnsToTitles();

  QueryModel* model_;
  bool following_ = false;
};

}  // namespace erp::ui
