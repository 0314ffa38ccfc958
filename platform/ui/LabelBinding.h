#pragma once
// A label that shows a column (a description, a job's information) with the field's display
// format, refreshed whenever the row or the column changes.

#include <QLabel>

#include "platform/ui/FieldBinding.h"

namespace erp::ui {

class LabelBinding : public FieldBinding {
  Q_OBJECT

 public:
  LabelBinding(QLabel* label, db::DataSource* source, const QString& fieldName);
  QLabel* Label() const { return static_cast<QLabel*>(Widget()); }
  bool HasExitCheck() const override { return false; }

 protected:
  void ShowValue(const db::Field* field) override;
  void StoreValue(db::Field&) override {}
  bool TakesEditColour() const override { return false; }
};

}  // namespace erp::ui
