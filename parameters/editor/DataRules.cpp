/*
 * Keeps a list of callbacks and runs those whose columns include the changed field. The object
 * links itself to the source for its whole life, so the source must outlive it.
 */
#include "parameters/editor/DataRules.h"

#include "platform/db/Field.h"

namespace erp::parameters {

DataRules::DataRules(erp::db::DataSource& source) : source_(source) {
  source_.AddLink(this);
}

DataRules::~DataRules() {
  source_.RemoveLink(this);
}

void DataRules::Follow(const QString& name, const QStringList& columns,
                       std::function<void()> rule) {
  Rule r;
  r.name = name;
  for (const QString& c : columns) r.columns << c.toUpper();
  r.body = std::move(rule);
  rules_.push_back(std::move(r));
}

void DataRules::RunAll() {
  // Set before the loop, so a column changed by one rule already triggers the others that follow
  // it.
  active_ = true;
  for (Rule& r : rules_) Run(r);
}

QStringList DataRules::ColumnsOf(const QString& name) const {
  for (const Rule& r : rules_) {
    if (r.name == name) return r.columns;
  }
  return {};
}

void DataRules::RecordChanged(erp::db::Field* field) {
  if (!active_) return;
  erp::db::Query* dataSet = source_.DataSet();
  if (!dataSet || !dataSet->Active()) return;
  // No field means the whole record may differ, so column lists are ignored.
  if (!field) {
    for (Rule& r : rules_) Run(r);
    return;
  }
  const QString column = field->FieldName().toUpper();
  for (Rule& r : rules_) {
    if (r.columns.contains(column)) Run(r);
  }
}

void DataRules::Run(Rule& rule) {
  // A rule that changes a column it follows would otherwise call itself again.
  if (rule.running) return;
  rule.running = true;
  try {
    rule.body();
  } catch (...) {
    // Without this reset, a rule that threw once would be skipped from then on.
    rule.running = false;
    throw;
  }
  rule.running = false;
}

}  // namespace erp::parameters
