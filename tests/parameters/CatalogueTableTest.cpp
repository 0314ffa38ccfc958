// The catalogue and the database agree: the parameter table holds exactly the catalogued columns,
// plus the observation that its own data set reads and writes.

#include <gtest/gtest.h>

#include <QSet>

#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Query.h"
#include "tests/support/ConnectedModule.h"

namespace {

TEST(CatalogueAndTable, TheTableHasExactlyTheCataloguedColumns) {
  erp::test::ConnectedModule module;
  erp::db::Query q(&module.Db());
  q.SetSQL(QStringLiteral("SELECT * FROM VORTA_VEN.PARAMETROS WHERE 1 = 0"));
  q.Open();
  QSet<QString> table;
  for (const auto& f : q.Fields()) table.insert(f->FieldName().toUpper());

  QSet<QString> catalogue;
  for (const auto& c : erp::parameters::AllColumns()) catalogue.insert(c.name.toString());
  catalogue.insert(QStringLiteral("OBSERVACAO"));

  for (const QString& c : catalogue - table)
    ADD_FAILURE() << "missing in the table: " << c.toStdString();
  for (const QString& c : table - catalogue) ADD_FAILURE() << "not catalogued: " << c.toStdString();
}

}  // namespace
