// The database keeps each column's declared rule itself: whoever writes the parameter row (a
// login's own SQL tool, another program), a flag holds one of its two values, a choice one of its
// items, a time of day lies within the day, a number within its limits and a text within its
// width, on the embedded file and on the shared server alike. The cases come from the catalogue.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <functional>
#include <vector>

#include "parameters/record/ParametrosCatalogo.h"
#include "parameters/record/RegraDaColuna.h"
#include "platform/db/Connection.h"
#include "tests/support/PostgresTestServer.h"
#include "tests/support/TempDatabase.h"

namespace {

using erp::db::Value;
using erp::parameters::ColumnInfo;
using erp::parameters::ColumnKind;
using erp::parameters::ValueType;

// Values the column's rule refuses that the table itself can tell.
std::vector<Value> RecusadosPelaTabela(const ColumnInfo& c) {
  std::vector<Value> v;
  const bool numero = c.sqlType.startsWith(u"NUMBER");
  if (c.width) v.emplace_back(QString(c.width + 1, QChar(u'x')));
  switch (c.kind) {
    case ColumnKind::Flag:
    case ColumnKind::FlagValues:
      v.emplace_back(numero ? Value(7) : Value("7"));
      break;
    case ColumnKind::Choice:
    case ColumnKind::List:
      if (!c.values.empty()) v.emplace_back(numero ? Value(987) : Value("Z"));
      break;
    case ColumnKind::DayFraction:
      v.emplace_back(5.75);
      v.emplace_back(-0.5);
      break;
    case ColumnKind::Number:
      if (std::isfinite(c.least)) v.emplace_back(c.least - 1);
      if (std::isfinite(c.greatest)) v.emplace_back(c.greatest + 1);
      if (c.sqlType == u"NUMBER" && !std::isfinite(c.least) && !std::isfinite(c.greatest)) {
        v.emplace_back(1e16);
      }
      if (c.sqlType == u"NUMBER" && c.decimals == 0) v.emplace_back(1.5);
      break;
    default:
      break;
  }
  return v;
}

void TodasAsRegrasNaTabela(erp::db::Connection& c) {
  int recusas = 0;
  for (const ColumnInfo& col : erp::parameters::AllColumns()) {
    if (!erp::parameters::ColunaDoUsuario(col)) continue;
    const QString sql =
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 = :V WHERE CODIGO_EMPRESA = 1")
            .arg(col.name.toString());
    for (const Value& ruim : RecusadosPelaTabela(col)) {
      ASSERT_FALSE(erp::parameters::RecusaDoValor(col, ruim).isEmpty())
          << qPrintable(col.name.toString()) << " " << qPrintable(ruim.AsString().left(20));
      erp::db::ParamList p;
      p.Set(QStringLiteral("V"), ruim);
      EXPECT_ANY_THROW(c.Execute(sql, p))
          << qPrintable(col.name.toString()) << " = " << qPrintable(ruim.AsString().left(20));
      ++recusas;
    }
  }
  EXPECT_GT(recusas, 300);
  // What a control stores is taken.
  EXPECT_EQ(c.Execute(QStringLiteral(
                "UPDATE VORTA_VEN.PARAMETROS SET PEDIDO_TROCA_ROMANEIO = 1, CONDICAO_DESCONTO = "
                "'C', HR_EXECUCAO_JOB_PONTUALIDADE = 0.25, PERCENTUAL_LIMITE_TROCA = 100 WHERE "
                "CODIGO_EMPRESA = 1")),
            1);
}

TEST(RegrasNoBanco, TheEmbeddedFileRefusesWhatNoControlWouldStore) {
  erp::test::TempDatabase banco;
  auto c = banco.Connect();
  TodasAsRegrasNaTabela(*c);
}

TEST(RegrasNoBanco, TheSharedServerRefusesWhatNoControlWouldStore) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server;
  auto c = server.Connect();
  TodasAsRegrasNaTabela(*c);
}

}  // namespace
