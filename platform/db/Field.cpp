#include "platform/db/Field.h"

#include <QLocale>

#include "platform/db/Errors.h"
#include "platform/db/PtBr.h"
#include "platform/db/Query.h"

namespace erp::db {

Field::Field(Query* owner, int index, QString name, FieldType type, int size)
    : owner_(owner), index_(index), name_(std::move(name)), type_(type), size_(size) {}

Value Field::AsValue() const {
  return owner_->CurrentValue(index_);
}
Value Field::OldValue() const {
  return owner_->StoredValue(index_);
}

void Field::SetValue(const Value& v) {
  if (v.IsText() && v.AsString().isEmpty()) {
    owner_->SetFieldValue(index_, Value());
    return;
  }
  // A text that is written back fits its column, whoever sets it: the database would refuse it
  // (or, on the embedded file, keep more than the column declares).
  if (v.IsText() && (flags_ & pfInUpdate) &&
      (type_ == FieldType::Text || type_ == FieldType::Memo)) {
    if (const QString refusal = TextRefusal(v.AsString(), type_ == FieldType::Text ? size_ : 0);
        !refusal.isEmpty()) {
      throw ConversionError(refusal);
    }
  }
  owner_->SetFieldValue(index_, v);
}

void Field::SetAsString(const QString& text) {
  // Tested before the type switch, so clearing a number or date field stores null instead of
  // attempting a conversion.
  if (text.isEmpty()) {
    SetValue(Value());
    return;
  }
  switch (type_) {
    case FieldType::Number:
      SetValue(Value(Value(text).AsFloat()));
      break;
    case FieldType::DateTime:
      SetValue(Value(Value(text).AsDateTime()));
      break;
    default:
      SetValue(Value(text));
  }
}

QString Field::DisplayText() const {
  const Value v = AsValue();
  if (v.IsNull()) return {};
  if (v.IsNumber()) {
    if (!displayFormat_.isEmpty()) return FormatNumber(v.AsFloat(), displayFormat_);
    return erp::ptbr::LocaleWithoutGroups().toString(v.AsFloat(), 'g', 15);
  }
  if (v.IsDateTime()) {
    const QDateTime dt = v.AsDateTime();
    if (!displayFormat_.isEmpty()) return dt.toString(displayFormat_);
    return erp::ptbr::DataOuDataHora(dt);
  }
  return v.AsString();
}

bool Field::BlobModified() const {
  return owner_->FieldBlobModified(index_);
}

void Field::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  // A grid already showing the data set lays its columns out again.
  if (owner_ && owner_->Active()) owner_->NotifyDataSet();
}

}  // namespace erp::db
