// Translation of the browse screen's main query (about a hundred outer-joined look-ups over
// schema-qualified tables): first translation, cached repeat, and a plain hash-map lookup of the
// same text for comparison.
#include <benchmark/benchmark.h>

#include <QHash>
#include <QString>
#include <memory>
#include <unordered_map>

#include "platform/sql/Translator.h"

namespace {

// Builds large SQL texts and times how long TranslateForSqlite takes on them. One group uses a
// query with a hundred joins: translated with the cache emptied each pass, repeated with the cache
// filled, and set beside a bare hash-map find. The other group grows a text by length or by
// nesting and passes its size to the library. The translation cache is shared by the whole
// process, so each benchmark puts it in the state it needs.
QString MainQuery() {
  static const char* const kSchemas[] = {"VORTA",     "VORTA_VEN", "VORTA_FIS", "VORTA_FIN",
                                         "VORTA_MAT", "VORTA_PCP", "VORTA_GER", "VORTA_FRO"};
  QString columns = "SELECT /*PRG#1*/ P.*, E.RAZAO_SOCIAL";
  QString joins =
      "\n  FROM VORTA_VEN.PARAMETROS P\n INNER JOIN VORTA_FIS.EMPRESA E ON "
      "E.CODIGO_EMPRESA = P.CODIGO_EMPRESA";
  for (int i = 1; i <= 100; ++i) {
    const QString alias = QStringLiteral("L%1").arg(i);
    // The remainder cycles through the eight schemas: i = 1 gives VORTA_VEN, i = 8 wraps to VORTA.
    const QString table = QStringLiteral("%1.Tabela_Look_Up_%2").arg(kSchemas[i % 8]).arg(i);
    // The first arg fills every %1 with the number, the second fills %2 with the alias:
    // "NVL(P.COLUNA_1, 0) COLUNA_1, L1.DESCRICAO DESC_COLUNA_1".
    columns +=
        QStringLiteral(",\n       NVL(P.COLUNA_%1, 0) COLUNA_%1, %2.DESCRICAO DESC_COLUNA_%1")
            .arg(i)
            .arg(alias);
    joins += QStringLiteral(
                 "\n  LEFT OUTER JOIN %1 %2 ON %2.ID_CHAVE = P.COLUNA_%3 AND "
                 "%2.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
                 .arg(table, alias)
                 .arg(i);
  }
  return columns + joins +
         "\n WHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS X)"
         "\n ORDER BY P.CODIGO_EMPRESA";
}

QString Copy(const QString& s) {
  // Plain assignment would share the original's buffer; building from pointer and length allocates
  // equal text at another address.
  return QString(s.constData(), s.size());
}

void BM_FirstTranslation(benchmark::State& state) {
  const QString text = MainQuery();
  for (auto _ : state) {
    // Emptying the cache is part of the timed pass; without it only the first pass would
    // translate.
    erp::sql::ClearTranslationCache();
    benchmark::DoNotOptimize(erp::sql::TranslateForSqlite(text));
  }
  state.counters["chars"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FirstTranslation)->Unit(benchmark::kMicrosecond);

void BM_CachedRepeat(benchmark::State& state) {
  const QString text = MainQuery();
  // Fills the cache before timing starts.
  erp::sql::TranslateForSqlite(text);
  const QString lookup = Copy(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(erp::sql::TranslateForSqlite(lookup));
  }
}
BENCHMARK(BM_CachedRepeat)->Unit(benchmark::kMicrosecond);

struct TextHash {
  size_t operator()(const QString& s) const noexcept { return qHash(s); }
};

void BM_HashMapLookup(benchmark::State& state) {
  const QString text = MainQuery();
  std::unordered_map<QString, std::shared_ptr<const erp::sql::Translation>, TextHash> map;
  // The stored value stays empty because only the find is measured.
  map.emplace(text, std::make_shared<erp::sql::Translation>());
  const QString lookup = Copy(text);
  for (auto _ : state) {
    auto it = map.find(lookup);
    benchmark::DoNotOptimize(it->second);
  }
}
BENCHMARK(BM_HashMapLookup)->Unit(benchmark::kMicrosecond);

// Growth with the length of the text: a chain of N arithmetic terms ending in `||`, and N
// concatenations each in parentheses at the deepest nesting allowed. The time per term should
// stay flat as N grows (linear work).
void BM_OperatorChain(benchmark::State& state) {
  QString text = QStringLiteral("SELECT 1");
  for (int64_t i = 0; i < state.range(0); ++i) text += QStringLiteral(" + 1 * 2");
  text += QStringLiteral(" || 'x' FROM DUAL");
  for (auto _ : state) {
    erp::sql::ClearTranslationCache();
    benchmark::DoNotOptimize(erp::sql::TranslateForSqlite(text));
  }
  state.SetComplexityN(state.range(0));
}
// The sizes run are the lower bound, the powers of 4 between, and the upper bound: 1000, 1024,
// 4096, 16384 and 64000.
BENCHMARK(BM_OperatorChain)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_NestedCaseConcatenation(benchmark::State& state) {
  QString inner = QStringLiteral("'a'");
  for (int64_t i = 0; i < state.range(0); ++i) {
    // Each turn wraps the previous text, so two turns give CASE WHEN 1 = 1 THEN CASE WHEN 1 = 1
    // THEN 'a' || 'x' END || 'x' END.
    inner = QStringLiteral("CASE WHEN 1 = 1 THEN ") + inner + QStringLiteral(" || 'x' END");
  }
  const QString text = QStringLiteral("SELECT ") + inner + QStringLiteral(" FROM DUAL");
  for (auto _ : state) {
    erp::sql::ClearTranslationCache();
    benchmark::DoNotOptimize(erp::sql::TranslateForSqlite(text));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NestedCaseConcatenation)->Arg(64)->Arg(128)->Arg(255)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
