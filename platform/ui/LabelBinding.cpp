/*
 * Shows a field's display text in a label, reporting a change only when the text differs.
 */
#include "platform/ui/LabelBinding.h"

namespace erp::ui {

LabelBinding::LabelBinding(QLabel* label, db::DataSource* source, const QString& fieldName)
    : FieldBinding(label, source, fieldName) {
  label->setTextFormat(Qt::PlainText);
  // The base constructor cannot reach this class's ShowValue.
  Refresh();
}

void LabelBinding::ShowValue(const db::Field* field) {
  const QString text = field ? field->DisplayText() : QString();
  if (text == Label()->text()) return;
  Label()->setText(text);
  ShownChanged();
}

}  // namespace erp::ui
