#pragma once

// Rules that follow the data: an enabling, showing or caption rule declares the columns it reads
// and runs whenever one of them changes (typed, clicked or set by code), whenever another row is
// shown, and once when the editor is shown. A rule runs only after that first showing, so rules
// never see a half-prepared editor.

#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

#include "platform/db/Query.h"

namespace erp::parameters {

class DataRules : public erp::db::DataLink {
 public:
  explicit DataRules(erp::db::DataSource& source);
  ~DataRules() override;
  DataRules(const DataRules&) = delete;
  DataRules& operator=(const DataRules&) = delete;

  // Declares a rule, named after the routine it runs.
  void Follow(const QString& name, const QStringList& columns, std::function<void()> rule);

  // Runs every rule in the order declared; from then on the rules follow the data.
  void RunAll();
  // The rules stop following the data (the editor is closing).
  void Stop() { active_ = false; }

  // The columns a rule follows (upper case); empty for an unknown rule.
  QStringList ColumnsOf(const QString& name) const;

  void RecordChanged(erp::db::Field* field) override;

 private:
  struct Rule {
    QString name;
    QStringList columns;  // upper case
    std::function<void()> body;
    bool running = false;
  };
  void Run(Rule& rule);

  erp::db::DataSource& source_;
  std::vector<Rule> rules_;
  bool active_ = false;
};

}  // namespace erp::parameters
