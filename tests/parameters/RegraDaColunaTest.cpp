// The rule of every stored column, derived from its declaration: for each column a value of its
// kind that it must take and the values it must refuse, and every row of the demo data obeys the
// rule of every column (so the save's last check never refuses a row that was stored as it is).
#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>
#include <vector>

#include "parameters/record/RegraDaColuna.h"
#include "platform/db/Query.h"
#include "tests/support/TempDatabase.h"

namespace erp::parameters {
namespace {

using erp::db::Value;

// A value the column takes: the ticked value, the first item, a number within its limits, a text
// as wide as the column, a time within the day.
Value Aceito(const ColumnInfo& c) {
  // Kinds that share a case must take the same sample. Columns that take any of several values are
  // only tried with one of them.
  switch (c.kind) {
    case ColumnKind::Flag:
    case ColumnKind::FlagValues:
      return Value(c.checkedValue.toString());
    case ColumnKind::Choice:
    case ColumnKind::List:
      // An item is passed as text even when the column stores numbers, so the rule has to read "1"
      // as well as 1. With no declared items there is nothing to pick, and 1 stands in.
      return c.values.empty() ? Value(1) : Value(c.values.front().value.toString());
    case ColumnKind::DayFraction:
      return Value(0.25);
    case ColumnKind::Date:
    case ColumnKind::Time:
      return Value(QDateTime(QDate(2025, 3, 15), QTime(8, 30)));
    case ColumnKind::Text:
    case ColumnKind::Password:
    case ColumnKind::Memo:
      // Width 0 means no declared limit, so 5000 characters are tried. The 'ç' is one QChar but
      // two bytes in UTF-8: a rule that counted bytes would refuse a width 10 text as 20.
      return Value(QString(c.width ? c.width : 5000, QChar(u'ç')));
    case ColumnKind::Number:
    case ColumnKind::Reference:
    case ColumnKind::JobNumber:
      // The upper limit itself must be accepted, so the bound is inclusive. An infinite limit
      // means none was declared, and 1.0 is used.
      return Value(std::isfinite(c.greatest) ? c.greatest : 1.0);
  }
  return {};
}

// An aggregate without a constructor, so the emplace_back calls below need C++20's parenthesised
// aggregate initialisation.
struct Recusado {
  const char* caso;
  Value valor;
};

// Values the column refuses, each with the case's name.
std::vector<Recusado> Recusados(const ColumnInfo& c) {
  std::vector<Recusado> v;
  v.reserve(8);
  // Tested on the stored type and not on the kind, so a choice or flag kept as text gets these
  // cases too.
  if (c.valueType == ValueType::Text || c.valueType == ValueType::LargeText) {
    v.emplace_back("NUL", Value(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")));
    if (c.width) v.emplace_back("too wide", Value(QString(c.width + 1, QChar(u'x'))));
  }
  switch (c.kind) {
    case ColumnKind::Flag:
    case ColumnKind::FlagValues:
      v.emplace_back("flag 7", Value(7));
      break;
    case ColumnKind::Choice:
    case ColumnKind::List:
      if (!c.values.empty()) {
        v.emplace_back("not an item", c.valueType == ValueType::Number ? Value(987) : Value("Z"));
      }
      break;
    case ColumnKind::DayFraction:
      v.emplace_back("5.75 days", Value(5.75));
      v.emplace_back("-0.5 days", Value(-0.5));
      break;
    case ColumnKind::Number:
    case ColumnKind::Reference:
      // A column of these kinds that doesn't store a number could validly hold "abc", so none of
      // the numeric cases apply.
      if (c.valueType != ValueType::Number) break;
      v.emplace_back("letters", Value("abc"));
      // Above 2^53 (about 9.0e15) a double no longer holds every whole number.
      v.emplace_back("beyond exact digits", Value(123456789012345678.0));
      if (c.decimals == 0) v.emplace_back("fraction", Value(1.5));
      // One step outside each inclusive limit: for 0 to 100 the refused values are -1 and 101.
      if (std::isfinite(c.least)) v.emplace_back("below least", Value(c.least - 1));
      if (std::isfinite(c.greatest)) v.emplace_back("above greatest", Value(c.greatest + 1));
      // The smallest whole number with one digit too many: 3 digits give 1000.
      if (c.digits) v.emplace_back("too many digits", Value(std::pow(10.0, c.digits)));
      break;
    case ColumnKind::Date:
    case ColumnKind::Time:
      v.emplace_back("not a date", Value("31/02/2025x"));
      break;
    default:
      break;
  }
  return v;
}

TEST(RegraDaColuna, EveryColumnTakesItsValuesAndRefusesOthers) {
  int refusals = 0;
  for (const ColumnInfo& c : AllColumns()) {
    const QString name = c.name.toString();
    // An empty message means accepted, and null must be accepted by every column.
    EXPECT_EQ(RecusaDoValor(c, Value()), QString()) << qPrintable(name) << ": null";
    EXPECT_EQ(RecusaDoValor(c, Aceito(c)), QString()) << qPrintable(name);
    for (const Recusado& r : Recusados(c)) {
      EXPECT_NE(RecusaDoValor(c, r.valor), QString()) << qPrintable(name) << ": " << r.caso;
      ++refusals;
    }
  }
  // Fails if the loops produced no refusal case, for instance because the column list was empty;
  // otherwise the test would pass without checking anything.
  EXPECT_GT(refusals, 0);
}

TEST(RegraDaColuna, MessagesSayWhatIsWrongInTheEditorsWords) {
  struct Caso {
    const char* coluna;
    Value valor;
    QString mensagem;
  };
  // Whole messages are compared, so rewording one breaks this test. The second case is also above
  // 100 yet expects the digits message, which fixes that check ahead of the range check. Its
  // number ends in 680 because that is the nearest double to the literal.
  const Caso casos[] = {
      {"PERCENTUAL_LIMITE_TROCA", Value(-50), QStringLiteral("O valor deve estar entre 0 e 100.")},
      {"PERCENTUAL_LIMITE_TROCA", Value(123456789012345678.0),
       QStringLiteral("'123456789012345680' tem mais algarismos do que o campo guarda (até 15 "
                      "antes da vírgula).")},
      {"HR_EXECUCAO_JOB_PONTUALIDADE", Value(5.75),
       QStringLiteral("Atenção! Hora Inválida. Por favor verifique.")},
      {"CONDICAO_DESCONTO", Value("Z"),
       QStringLiteral("'Z' não é uma das opções: D (Detalhado), C (Por Cliente).")},
      {"PEDIDO_TROCA_ROMANEIO", Value(7),
       QStringLiteral("'7' não é um valor da marcação: marcada grava 1, desmarcada 0.")},
      {"DIAS_DATA_ROMANEIO", Value(2.5), QStringLiteral("'2,5' não é um número inteiro válido.")},
  };
  for (const Caso& c : casos) {
    const ColumnInfo* coluna = FindColumn(QString::fromLatin1(c.coluna));
    // ASSERT rather than EXPECT, since the pointer is dereferenced next.
    ASSERT_NE(coluna, nullptr) << c.coluna;
    EXPECT_EQ(RecusaDoValor(*coluna, c.valor), c.mensagem) << c.coluna;
  }
}

TEST(RegraDaColuna, TheDemoRowsObeyEveryRule) {
  // Declaration order matters: locals are destroyed in reverse, so the query goes before its
  // connection and the connection before the database.
  erp::test::TempDatabase banco;
  auto conexao = banco.Connect();
  erp::db::Query linhas(conexao.get());
  linhas.SetSQL(QStringLiteral("SELECT * FROM VORTA_VEN.PARAMETROS"));
  linhas.Open();
  // Without rows the loop below would pass vacuously.
  ASSERT_FALSE(linhas.IsEmpty());
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    for (const ColumnInfo& c : AllColumns()) {
      const erp::db::Field* campo = linhas.FindField(c.name.toString());
      // Every declared column must exist in the table; a missing one ends the test before the null
      // pointer is used.
      ASSERT_NE(campo, nullptr) << qPrintable(c.name.toString());
      EXPECT_EQ(RecusaDoValor(c, campo->AsValue()), QString())
          << "company " << linhas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() << " "
          << qPrintable(c.name.toString()) << " = " << qPrintable(campo->AsValue().AsString());
    }
  }
}

}  // namespace
}  // namespace erp::parameters
