#pragma once
// What the data set's units share and nobody else needs.

#include "platform/db/Value.h"

namespace erp::db::detail {

// Two values as the data set compares a field with what it read: numbers as numbers, dates as
// dates, anything else as text; null equals only null.
inline bool SameValue(const Value& a, const Value& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  if (a.IsNumber() && b.IsNumber()) return a.AsFloat() == b.AsFloat();
  if (a.IsDateTime() || b.IsDateTime()) return a.AsDateTime() == b.AsDateTime();
  return a.AsString() == b.AsString();
}

}  // namespace erp::db::detail
