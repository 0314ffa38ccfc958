#include "platform/ui/LookupField.h"

#include <QKeyEvent>

#include "platform/db/Errors.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/FocusNavigation.h"

namespace erp::ui {

LookupField::LookupField(QLineEdit* codeEdit, QToolButton* button, QLabel* label,
                         db::DataSource* source, LookupFieldConfig config)
    : QObject(codeEdit),
      config_(std::move(config)),
      source_(source),
      code_(new EditBinding(codeEdit, source, config_.codeColumn)),
      button_(button),
      label_(label) {
  setObjectName(QStringLiteral("lookupField"));
  code_->OnExit = [this] { CheckExit(); };
  code_->OnKeyDown = [this](QKeyEvent& key) {
    if (key.key() != Qt::Key_F3 || key.modifiers() != Qt::NoModifier) return false;
    if (config_.guarded && button_ && !button_->isEnabled()) return true;
    Search();
    return true;
  };
  if (button_) {
    MakeSpeedButton(button_);
    connect(button_, &QToolButton::clicked, this, [this] { RunGuarded([this] { Search(); }); });
  }
  if (label_ && !config_.descriptionColumn.isEmpty()) {
    new LabelBinding(label_, source, config_.descriptionColumn);
  }
}

db::Field* LookupField::FieldNamed(const QString& name) const {
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  return q && q->Active() && !name.isEmpty() ? q->FindField(name) : nullptr;
}

db::Value LookupField::CodeValue() const {
  const db::Field* f = FieldNamed(config_.codeColumn);
  return f ? f->AsValue() : db::Value();
}

bool LookupField::CodeIsEmpty() const {
  const db::Value v = CodeValue();
  if (v.IsNull()) return true;
  if (v.IsText() && v.AsString().trimmed().isEmpty()) return true;
  if (config_.zeroIsEmpty) {
    try {
      return v.AsFloat() == 0;
    } catch (const db::ConversionError&) {
      return false;
    }
  }
  return false;
}

db::Value LookupField::Lookup(const db::Value& code) const {
  if (KeyLookup) return KeyLookup(code);
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  db::Connection* connection = q ? q->GetConnection() : nullptr;
  if (!connection || config_.lookupTable.isEmpty()) return {};
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODIGO")
                    .arg(config_.lookupColumn, config_.lookupTable, config_.lookupKey);
  if (!config_.lookupCondition.isEmpty()) sql += QStringLiteral(" AND ") + config_.lookupCondition;
  db::ParamList params;
  params.Set(QStringLiteral("CODIGO"), config_.codeAsText ? db::Value(code.AsString()) : code);
  auto cursor = connection->OpenCursor(sql, params);
  std::vector<db::Value> row;
  if (!cursor->Next(row) || row.empty()) return {};
  return row.front();
}

void LookupField::SetDescription(const db::Value& description) {
  db::Field* f = FieldNamed(config_.descriptionColumn);
  if (!f) return;
  if (f->AsValue() == description) return;
  if (!source_->BeginEditing()) return;
  f->SetValue(description);
}

void LookupField::Reject(const LookupMessage& message) {
  Messages().Show(message.kind, MessageButtons::Ok, message.text.arg(CodeValue().AsString()),
                  message.caption);
  SetDescription({});
  if (config_.clearsCode) {
    if (db::Field* f = FieldNamed(config_.codeColumn); f && source_->BeginEditing()) f->Clear();
  }
  db::Abort();
}

void LookupField::CheckExit() {
  using K = LookupExitKind;
  const K kind = config_.exitKind;
  if (kind == K::Custom) {
    if (CustomCheck) CustomCheck(*this);
    return;
  }
  const bool empty = CodeIsEmpty();
  switch (kind) {
    case K::DescribeKeepWhenEmpty:
      if (CodeValue().IsNull()) return;
      break;
    case K::DescribeClearWhenEmpty:
    case K::RejectMissing:
    case K::RejectMissingOrInactive:
      if (empty) {
        SetDescription({});
        return;
      }
      break;
    case K::WarnOnly:
      if (empty) return;
      break;
    default:
      break;
  }
  const db::Value description = empty ? db::Value() : Lookup(CodeValue());
  const bool found = !description.IsNull();
  switch (kind) {
    case K::RejectMissing:
    case K::RejectMissingOrInactive:
      if (!found) Reject(config_.missingMessage);
      if (kind == K::RejectMissingOrInactive && IsActive && !IsActive(CodeValue())) {
        Reject(config_.inactiveMessage);
      }
      SetDescription(description);
      break;
    case K::WarnOnly:
      if (!found) {
        Messages().Show(config_.missingMessage.kind, MessageButtons::Ok,
                        config_.missingMessage.text.arg(CodeValue().AsString()),
                        config_.missingMessage.caption);
      }
      break;
    default:
      SetDescription(description);
      break;
  }
}

void LookupField::Search() {
  if (config_.guarded && button_ && !button_->isEnabled()) return;
  QLineEdit* edit = CodeEdit();
  if (CanFocus(edit)) edit->setFocus(Qt::OtherFocusReason);
  if (!search_) return;
  SearchRequest request;
  request.sql = config_.searchSql;
  if (SearchParams) request.params = SearchParams();
  request.resultColumn = config_.resultColumn;
  request.defaultColumn = config_.defaultColumn;
  request.searchOperator = config_.searchOperator;
  const db::Value picked = search_(request);
  if (picked.IsNull()) return;
  db::Field* code = FieldNamed(config_.codeColumn);
  if (!code || !source_->BeginEditing()) return;
  code->SetValue(picked);
  CheckExit();
}

void LookupField::SetEnabled(bool enabled) {
  code_->SetEnabled(enabled);
  if (button_) button_->setEnabled(enabled);
  if (label_) label_->setEnabled(enabled);
}

}  // namespace erp::ui
