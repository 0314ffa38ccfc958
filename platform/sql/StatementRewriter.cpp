/*
 * Rewrites a tokenized Oracle statement or expression by running passes over one token vector and
 * joining the result into text. The names pass comes first, because it sets the flags and call
 * positions that decide which later passes run. The passes after it replace or mark tokens, and
 * Emit turns the marks into text. Unbalanced parentheses raise TranslationError when a pass asks
 * for the matching pairs.
 */
#include "platform/sql/StatementRewriter.h"

#include <array>

namespace erp::sql::detail {

namespace {

// Words that end the key list of an ORDER BY.
constexpr std::array<std::string_view, 10> kOrderByEnds = {
    "LIMIT", "OFFSET", "FETCH", "UNION", "INTERSECT", "EXCEPT", "FOR", "ROWS", "RANGE", "GROUPS",
};

}  // namespace

QString StatementRewriter::Statement(const std::vector<Token>& raw) {
  // PermittedCompanies has to follow at once: permissions_ holds indexes into the vector Names
  // returns, and a pass that adds or removes tokens would shift them.
  std::vector<Token> tokens = Names(raw, true);
  if (!permissions_.empty()) PermittedCompanies(tokens);
  if (hasConcat_) tokens = Concatenations(tokens);
  if (Pg()) {
    if (hasDecode_) Decodes(tokens);
    if (hasToChar_) PlainToChar(tokens);
    NumberLists(tokens);
    SubqueryAliases(tokens);
    TypeNullTests(tokens);
  }
  // These two passes add no tokens; they set marks on tokens that Emit prints, so they run once
  // the vector has its final shape.
  NullOrdering(tokens);
  DmlAlias(tokens);
  return Emit(tokens);
}

QString StatementRewriter::Expression(const std::vector<Token>& raw) {
  // Passing false makes the names pass refuse any semicolon, since an argument cannot end a
  // statement.
  std::vector<Token> tokens = Names(raw, false);
  if (!permissions_.empty()) PermittedCompanies(tokens);
  if (hasConcat_) tokens = Concatenations(tokens);
  if (Pg() && hasDecode_) Decodes(tokens);
  if (Pg()) TypeNullTests(tokens);
  return Emit(tokens).trimmed();
}

// Pairs parentheses with a stack and records each pair both ways, with -1 at other tokens. For the
// tokens `f`, `(`, `a`, `)` the result is -1, 3, -1, 1.
std::vector<int> StatementRewriter::Matches(const std::vector<Token>& v) const {
  std::vector<int> match(v.size(), -1);
  std::vector<int> stack;
  for (int i = 0; i < static_cast<int>(v.size()); ++i) {
    const Token& t = v[static_cast<size_t>(i)];
    if (t.kind != TokenKind::Punct) continue;
    if (IsPunct(t, u"(")) {
      stack.push_back(i);
    } else if (IsPunct(t, u")")) {
      if (stack.empty()) {
        throw TranslationError("unbalanced parentheses: ) at position " +
                               std::to_string(t.pos + 1));
      }
      match[static_cast<size_t>(stack.back())] = i;
      match[static_cast<size_t>(i)] = stack.back();
      stack.pop_back();
    }
  }
  if (!stack.empty()) {
    throw TranslationError("unbalanced parentheses: ( at position " +
                           std::to_string(v[static_cast<size_t>(stack.back())].pos + 1));
  }
  return match;
}

// The END that closes each CASE, found in one pass (-1 for a CASE without END).
std::vector<int> StatementRewriter::CaseEnds(const std::vector<Token>& v) const {
  std::vector<int> ends(v.size(), -1);
  std::vector<int> open;
  for (int i = 0; i < static_cast<int>(v.size()); ++i) {
    const Token& t = v[static_cast<size_t>(i)];
    if (IsWord(t, "CASE")) {
      open.push_back(i);
    } else if (IsWord(t, "END") && !open.empty()) {
      // An END closes the innermost CASE still open; one met with none open is passed over.
      ends[static_cast<size_t>(open.back())] = i;
      open.pop_back();
    }
  }
  return ends;
}

QString StatementRewriter::Emit(const std::vector<Token>& v) const {
  qsizetype size = 16;
  // The 12 extra characters are the length of " NULLS FIRST", the longest suffix.
  for (const Token& t : v) size += t.len + 12;
  QString out;
  out.reserve(size);
  for (const Token& t : v) {
    if (t.asPrefix) out += u"AS ";
    out += View(t);
    if (t.suffix == 1) out += u" NULLS LAST";
    if (t.suffix == 2) out += u" NULLS FIRST";
  }
  return out;
}

// ---- Pass 3: Oracle's NULL ordering: NULLS LAST on ascending keys, NULLS FIRST on descending

void StatementRewriter::NullOrdering(std::vector<Token>& v) const {
  const int n = static_cast<int>(v.size());
  std::vector<int> match;
  for (int i = 0; i < n; ++i) {
    if (!IsWord(v[static_cast<size_t>(i)], "ORDER")) continue;
    const int by = NextSig(v, i + 1, n);
    if (by >= n || !IsWord(v[static_cast<size_t>(by)], "BY")) continue;
    if (match.empty()) match = Matches(v);
    int last = -1;
    int m = by + 1;
    for (; m < n; ++m) {
      Token& t = v[static_cast<size_t>(m)];
      if (!IsSignificant(t)) continue;
      if (IsPunct(t, u"(")) {
        // Jumping to the closing parenthesis hides the commas inside: `ORDER BY f(a, b) DESC, c`
        // has two keys, marked on DESC and on c.
        last = m = match[static_cast<size_t>(m)];
        continue;
      }
      if (IsPunct(t, u")") || IsPunct(t, u";")) break;
      if (t.kind == TokenKind::Word && InList(View(t), kOrderByEnds)) break;
      if (IsPunct(t, u",")) {
        MarkKey(v, last);
        last = -1;
        continue;
      }
      last = m;
    }
    MarkKey(v, last);
    // The scan resumes right after BY, not at the end of the keys, so an ORDER BY nested inside a
    // key is found too.
    i = by;
  }
}

void StatementRewriter::MarkKey(std::vector<Token>& v, int last) const {
  if (last < 0) return;
  Token& t = v[static_cast<size_t>(last)];
  // FIRST or LAST counts as an explicit ordering just after NULLS; a column named LAST still gets
  // its suffix.
  if (IsWord(t, "FIRST") || IsWord(t, "LAST")) {
    const int p = PrevSig(v, last - 1);
    if (p >= 0 && IsWord(v[static_cast<size_t>(p)], "NULLS")) return;
  }
  t.suffix = IsWord(t, "DESC") ? 2 : 1;
}

// ---- Pass 4: `DELETE FROM t p` / `UPDATE t p SET`: SQLite needs AS before the alias --------

void StatementRewriter::DmlAlias(std::vector<Token>& v) const {
  const int n = static_cast<int>(v.size());
  int k = NextSig(v, 0, n);
  if (k >= n) return;
  const bool del = IsWord(v[static_cast<size_t>(k)], "DELETE");
  const bool upd = IsWord(v[static_cast<size_t>(k)], "UPDATE");
  if (!del && !upd) return;
  k = NextSig(v, k + 1, n);
  if (del && k < n && IsWord(v[static_cast<size_t>(k)], "FROM")) k = NextSig(v, k + 1, n);
  if (k >= n) return;
  // The table counts as one token here because the names pass has already joined schema and table.
  const int alias = NextSig(v, k + 1, n);
  if (alias >= n) return;
  Token& t = v[static_cast<size_t>(alias)];
  if (t.kind == TokenKind::QuotedIdent ||
      (t.kind == TokenKind::Word &&
       !InList(View(t), std::array<std::string_view, 6>{"WHERE", "SET", "AS", "INDEXED", "NOT",
                                                        "RETURNING"}))) {
    t.asPrefix = true;
  }
}

}  // namespace erp::sql::detail
