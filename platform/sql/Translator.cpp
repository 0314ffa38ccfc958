#include "platform/sql/Translator.h"

#include <QHash>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "platform/sql/BlockParser.h"
#include "platform/sql/StatementRewriter.h"
#include "platform/sql/Tokenizer.h"
#include "platform/sql/TranslatorText.h"

// The entry points of the translator and its cache; the rewrite of a statement is
// StatementRewriter's, the reading of a block BlockParser's.

namespace erp::sql {

namespace {

using detail::EqualsAscii;
using detail::StatementRewriter;

// Nesting deeper than this (parentheses, or CASE inside CASE) is refused: Oracle's own limits
// are of this order, and the rewrite recurses once per level.
constexpr int kMaxNesting = 255;

// Runs on the raw tokens before anything recurses. Parentheses inside literals and comments do not
// count, as those are tokens of other kinds. Level 255 is still accepted and level 256 is refused.
void CheckNesting(QStringView sql, const std::vector<Token>& raw) {
  int parens = 0;
  int cases = 0;
  for (const Token& t : raw) {
    if (t.kind == TokenKind::Punct && t.len == 1) {
      const QChar c = sql[t.pos];
      if (c == u'(') ++parens;
      if (c == u')') --parens;
    } else if (t.kind == TokenKind::Word) {
      const QStringView w = sql.mid(t.pos, t.len);
      if (EqualsAscii(w, "CASE")) ++cases;
      if (EqualsAscii(w, "END") && cases > 0) --cases;
    } else {
      continue;
    }
    if (parens > kMaxNesting || cases > kMaxNesting) {
      throw TranslationError("nesting deeper than " + std::to_string(kMaxNesting) + " levels of " +
                             (parens > kMaxNesting ? "parentheses" : "CASE") + " at position " +
                             std::to_string(t.pos + 1));
    }
  }
}

std::shared_ptr<const Translation> Translate(Dialect dialect, const QString& sql) {
  auto result = std::make_shared<Translation>();
  const std::vector<Token> raw = Tokenize(sql);
  CheckNesting(sql, raw);
  const int n = static_cast<int>(raw.size());
  int first = 0;
  while (first < n && !IsSignificant(raw[static_cast<size_t>(first)])) ++first;
  if (first >= n) throw TranslationError("empty statement");
  int second = first + 1;
  while (second < n && !IsSignificant(raw[static_cast<size_t>(second)])) ++second;
  auto wordAt = [&](int i, std::string_view w) {
    return i < n && raw[static_cast<size_t>(i)].kind == TokenKind::Word &&
           EqualsAscii(QStringView(sql).mid(raw[static_cast<size_t>(i)].pos,
                                            raw[static_cast<size_t>(i)].len),
                       w);
  };
  if (wordAt(first, "BEGIN") &&
      !(second >= n || wordAt(second, "TRANSACTION") || wordAt(second, "DEFERRED") ||
        wordAt(second, "IMMEDIATE") || wordAt(second, "EXCLUSIVE"))) {
    result->kind = Translation::Kind::Block;
    result->steps = detail::ParseBlock(sql, raw, dialect, first);
    return result;
  }
  if (wordAt(first, "DECLARE")) throw TranslationError("DECLARE block");
  if (wordAt(first, "SET") && wordAt(second, "ROLE")) {
    // The role and its password mean nothing to the embedded database; the text (which holds
    // the password) is neither kept nor shown.
    result->kind = Translation::Kind::NoOp;
    return result;
  }
  result->kind = Translation::Kind::Statement;
  StatementRewriter rewriter(sql, dialect);
  result->sql = rewriter.Statement(raw);
  return result;
}

struct TextHash {
  size_t operator()(const QString& s) const noexcept { return qHash(s); }
};

// Lookups take the mutex shared, insertions and clearing take it exclusively. The translations are
// constant and owned jointly, so one already handed out survives the clearing of the map.
struct Cache {
  std::shared_mutex mutex;
  std::unordered_map<QString, std::shared_ptr<const Translation>, TextHash> map;
};

// One cache per target.
Cache& TheCache(Dialect dialect) {
  static Cache caches[2];
  return caches[dialect == Dialect::Postgres ? 1 : 0];
}

// Texts with pasted values (a job number, a company) are all distinct; the cache is emptied
// when it grows past this many entries rather than growing without end.
constexpr size_t kCacheLimit = 4096;

}  // namespace

std::shared_ptr<const Translation> TranslateFor(Dialect dialect, const QString& oracleSql) {
  Cache& cache = TheCache(dialect);
  {
    std::shared_lock lock(cache.mutex);
    const auto it = cache.map.find(oracleSql);
    if (it != cache.map.end()) return it->second;
  }
  std::shared_ptr<const Translation> translation = Translate(dialect, oracleSql);
  // A SET ROLE text carries the role's password: it is not kept as a key of the cache.
  if (translation->kind == Translation::Kind::NoOp) return translation;
  std::unique_lock lock(cache.mutex);
  if (cache.map.size() >= kCacheLimit) cache.map.clear();
  return cache.map.emplace(oracleSql, std::move(translation)).first->second;
}

// Follows the naming that the names pass gives to two-part names, and the two have to stay in
// step: `vorta.t` becomes `VORTA__T`. Every dot is replaced here, so a column must not be part of
// the argument.
QString EmbeddedTableName(const QString& oracleName) {
  return oracleName.toUpper().replace(QLatin1Char('.'), QStringLiteral("__"));
}

QString PostgresRoutineName(QStringView oracleName) {
  QString name = detail::Upper(oracleName);
  const qsizetype dot = name.indexOf(u'.');
  if (dot < 0) return name;
  return name.left(dot + 1) + name.mid(dot + 1).replace(u'.', QStringLiteral("__"));
}

void ClearTranslationCache() {
  for (Dialect dialect : {Dialect::Sqlite, Dialect::Postgres}) {
    Cache& cache = TheCache(dialect);
    std::unique_lock lock(cache.mutex);
    cache.map.clear();
  }
}

}  // namespace erp::sql
