/*
 * Token-level rewrites that turn Oracle constructs into ones PostgreSQL accepts. Each pass edits
 * the token list in place, matching words and punctuation rather than parsing expressions, and
 * leaves a construct it does not recognise as it stands. Inserting or erasing shifts later
 * indexes, so bracket matches are computed afresh for each candidate and never kept across an
 * edit. The passes that rewrite calls and lists walk backwards, the others forwards. The
 * lone-parameter cast works on one operand at a time, as the concatenation rewrite hands it over.
 */
#include <array>

#include "platform/sql/StatementRewriter.h"

namespace erp::sql::detail {

// ---- PostgreSQL: DECODE(e, s1, r1, ..., [d]) becomes a CASE (NULL matches NULL, as in
// Oracle). orafce's DECODE cannot choose its types for bound parameters.

void StatementRewriter::Decodes(std::vector<Token>& v) {
  // From the end back, a DECODE nested in an argument is already a CASE when the outer call copies
  // that argument, and an edit at i leaves the indexes still to be visited unchanged.
  for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
    if (!IsWord(v[static_cast<size_t>(i)], "DECODE")) continue;
    const int n = static_cast<int>(v.size());
    const int open = NextSig(v, i + 1, n);
    if (open >= n || !IsPunct(v[static_cast<size_t>(open)], u"(")) continue;
    const std::vector<int> match = Matches(v);
    const int close = match[static_cast<size_t>(open)];
    std::vector<std::vector<Token>> args(1);
    for (int k = open + 1; k < close; ++k) {
      const Token& t = v[static_cast<size_t>(k)];
      // A bracketed part is copied whole, so the comma in DECODE(NVL(a, b), 1, 2) inside NVL does
      // not split an argument.
      if (IsPunct(t, u"(")) {
        const int m = match[static_cast<size_t>(k)];
        args.back().insert(args.back().end(), v.begin() + k, v.begin() + m + 1);
        k = m;
      } else if (IsPunct(t, u",")) {
        args.emplace_back();
      } else {
        args.back().push_back(t);
      }
    }
    // The least that makes sense is expression, one search value and its result. An empty pair of
    // brackets still counts as one (empty) argument and is refused too.
    if (args.size() < 3)
      throw At(TranslationError("DECODE with fewer than 3 arguments"),
               v[static_cast<size_t>(i)].pos);
    std::vector<Token> out;
    auto word = [&](const char* w) {
      out.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
      out.push_back(Made(TokenKind::Word, QString::fromLatin1(w)));
      out.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
    };
    // The brackets keep an argument's own operators from binding with the words placed around it;
    // blanks at its ends are dropped.
    auto group = [&](const std::vector<Token>& a) {
      size_t b = 0;
      size_t e = a.size();
      while (b < e && a[b].kind == TokenKind::Space) ++b;
      while (e > b && a[e - 1].kind == TokenKind::Space) --e;
      out.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
      out.insert(out.end(), a.begin() + static_cast<std::ptrdiff_t>(b),
                 a.begin() + static_cast<std::ptrdiff_t>(e));
      out.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
    };
    out.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
    out.push_back(Made(TokenKind::Word, QStringLiteral("CASE")));
    size_t k = 1;
    // Pairs start at args[1]. DECODE(x, 1, 'a', 2, 'b', 'c') has 6 arguments: k = 1 and k = 3 give
    // the two WHENs, and k stops at 5, the default.
    for (; k + 1 < args.size(); k += 2) {
      word("WHEN");
      // The tested expression is written out again for each pair, parameters included.
      group(args[0]);
      // One token holds the whole operator, so a search for the word FROM does not stop here.
      // Unlike =, it is true when both sides are null.
      word("IS NOT DISTINCT FROM");
      group(args[k]);
      word("THEN");
      group(args[k + 1]);
    }
    // Without a default, k has reached args.size(): no ELSE is written and an unmatched value
    // gives null, as in DECODE.
    if (k < args.size()) {
      word("ELSE");
      group(args[k]);
    }
    out.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
    out.push_back(Made(TokenKind::Word, QStringLiteral("END")));
    out.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
    v.erase(v.begin() + i, v.begin() + close + 1);
    v.insert(v.begin() + i, out.begin(), out.end());
  }
}

// ---- PostgreSQL: TO_CHAR(x) without a format is the value as text -------------------------

void StatementRewriter::PlainToChar(std::vector<Token>& v) {
  for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
    if (!IsWord(v[static_cast<size_t>(i)], "TO_CHAR")) continue;
    const int n = static_cast<int>(v.size());
    const int open = NextSig(v, i + 1, n);
    if (open >= n || !IsPunct(v[static_cast<size_t>(open)], u"(")) continue;
    const std::vector<int> match = Matches(v);
    const int close = match[static_cast<size_t>(open)];
    bool comma = false;
    for (int k = open + 1; k < close && !comma; ++k) {
      // Only a comma at the call's own level marks a format: TO_CHAR(NVL(a, b)) has none and
      // becomes CAST(NVL(a, b) AS TEXT).
      if (IsPunct(v[static_cast<size_t>(k)], u"(")) {
        k = match[static_cast<size_t>(k)];
      } else if (IsPunct(v[static_cast<size_t>(k)], u",")) {
        comma = true;
      }
    }
    if (comma) continue;
    // Replacing the name in place keeps `close` valid for the insert that follows.
    v[static_cast<size_t>(i)] = Made(TokenKind::Word, QStringLiteral("CAST"));
    v.insert(v.begin() + close, Made(TokenKind::Word, QStringLiteral(" AS TEXT")));
  }
}

// ---- PostgreSQL: `column IN (1, 2)` compares as numbers, as Oracle converts a text column
// to a number there (a code kept as text, listed as numbers); a number column is unchanged.

void StatementRewriter::NumberLists(std::vector<Token>& v) {
  for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
    if (!IsWord(v[static_cast<size_t>(i)], "IN")) continue;
    const int n = static_cast<int>(v.size());
    const int open = NextSig(v, i + 1, n);
    if (open >= n || !IsPunct(v[static_cast<size_t>(open)], u"(")) continue;
    bool numbers = false;
    int k = NextSig(v, open + 1, n);
    // Accepts numbers, commas and minus signs only. A string, parameter or subquery ends the scan
    // on a token other than the closing bracket, and the list is left alone.
    for (; k < n; k = NextSig(v, k + 1, n)) {
      const Token& t = v[static_cast<size_t>(k)];
      if (t.kind == TokenKind::Number) {
        numbers = true;
      } else if (!(IsPunct(t, u",") || IsPunct(t, u"-"))) {
        break;
      }
    }
    if (!numbers || k >= n || !IsPunct(v[static_cast<size_t>(k)], u")")) continue;
    int last = PrevSig(v, i - 1);
    if (last >= 0 && IsWord(v[static_cast<size_t>(last)], "NOT")) last = PrevSig(v, last - 1);
    // The left side must end in a plain name; after a closing bracket, a literal or a keyword
    // nothing is cast.
    if (last < 0 || v[static_cast<size_t>(last)].kind != TokenKind::Word ||
        InList(View(v[static_cast<size_t>(last)]), kExpressionStops)) {
      continue;
    }
    // Steps back over a dotted name: for T.CODIGO, `last` is CODIGO and `first` becomes T, so the
    // cast encloses both.
    int first = last;
    for (;;) {
      const int dot = PrevSig(v, first - 1);
      if (dot < 0 || !IsPunct(v[static_cast<size_t>(dot)], u".")) break;
      const int name = PrevSig(v, dot - 1);
      if (name < 0 || v[static_cast<size_t>(name)].kind != TokenKind::Word) break;
      first = name;
    }
    // The later position goes first, so `first` still holds for the second insert. T.CODIGO NOT IN
    // (1, -2) becomes CAST(T.CODIGO AS NUMERIC) NOT IN (1, -2).
    v.insert(v.begin() + last + 1, Made(TokenKind::Word, QStringLiteral(" AS NUMERIC)")));
    v.insert(v.begin() + first, Made(TokenKind::Word, QStringLiteral("CAST(")));
  }
}

// ---- PostgreSQL: a subquery in FROM needs an alias, Oracle's does not ----------------------

void StatementRewriter::SubqueryAliases(std::vector<Token>& v) {
  // Words that can follow a source in FROM and so are not read as its alias.
  static constexpr std::array<std::string_view, 16> kAfterSource = {
      "WHERE", "ORDER", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "MINUS",
      "JOIN",  "LEFT",  "RIGHT", "INNER",  "CROSS", "FULL",      "ON",     "CONNECT"};
  int serial = 0;
  for (int i = 0; i < static_cast<int>(v.size()); ++i) {
    if (!IsPunct(v[static_cast<size_t>(i)], u"(")) continue;
    const int p = PrevSig(v, i - 1);
    if (p < 0 ||
        !(IsWord(v[static_cast<size_t>(p)], "FROM") || IsWord(v[static_cast<size_t>(p)], "JOIN")))
      continue;
    const int n = static_cast<int>(v.size());
    const int first = NextSig(v, i + 1, n);
    if (first >= n || !(IsWord(v[static_cast<size_t>(first)], "SELECT") ||
                        IsWord(v[static_cast<size_t>(first)], "WITH")))
      continue;
    const int close = Matches(v)[static_cast<size_t>(i)];
    const int next = NextSig(v, close + 1, n);
    // Any other word, or a quoted name, counts as an alias already given; a comma, a closing
    // bracket or the end of the text means there is none.
    const bool aliased = next < n && (v[static_cast<size_t>(next)].kind == TokenKind::QuotedIdent ||
                                      (v[static_cast<size_t>(next)].kind == TokenKind::Word &&
                                       !InList(View(v[static_cast<size_t>(next)]), kAfterSource)));
    if (aliased) continue;
    const Token alias = Made(TokenKind::Word, QStringLiteral(" ORA_SUBCONSULTA_%1").arg(++serial));
    // The insert lies beyond i, so the scan goes on into the subquery: an outer one is numbered
    // before those nested in it.
    v.insert(v.begin() + close + 1, alias);
  }
}

// `:P` alone becomes `CAST(:P AS TEXT)`.
void StatementRewriter::TypeLoneParameter(std::vector<Token>& v) {
  int only = -1;
  for (int k = 0; k < static_cast<int>(v.size()); ++k) {
    if (!IsSignificant(v[static_cast<size_t>(k)])) continue;
    // A second significant token, or one that is not a parameter, leaves the operand unchanged;
    // blanks and comments do not count.
    if (only >= 0 || v[static_cast<size_t>(k)].kind != TokenKind::Parameter) return;
    only = k;
  }
  if (only < 0) return;
  const Token parameter = v[static_cast<size_t>(only)];
  v.erase(v.begin() + only);
  const std::vector<Token> cast = {Made(TokenKind::Word, QStringLiteral("CAST")),
                                   Made(TokenKind::Punct, QStringLiteral("(")), parameter,
                                   Made(TokenKind::Word, QStringLiteral(" AS TEXT")),
                                   Made(TokenKind::Punct, QStringLiteral(")"))};
  v.insert(v.begin() + only, cast.begin(), cast.end());
}

// `:P IS [NOT] NULL`: PostgreSQL cannot type the parameter; its null-ness is the same as text.
void StatementRewriter::TypeNullTests(std::vector<Token>& v) {
  for (int i = 0; i < static_cast<int>(v.size()); ++i) {
    if (v[static_cast<size_t>(i)].kind != TokenKind::Parameter) continue;
    const int n = static_cast<int>(v.size());
    const int is = NextSig(v, i + 1, n);
    if (is >= n || !IsWord(v[static_cast<size_t>(is)], "IS")) continue;
    int next = NextSig(v, is + 1, n);
    if (next < n && IsWord(v[static_cast<size_t>(next)], "NOT")) next = NextSig(v, next + 1, n);
    if (next >= n || !IsWord(v[static_cast<size_t>(next)], "NULL")) continue;
    const int p = PrevSig(v, i - 1);
    if (p >= 0 && IsWord(v[static_cast<size_t>(p)], "CAST")) continue;
    // The copy is taken before the erase and keeps the token's place in the source, from which its
    // name is read.
    const Token parameter = v[static_cast<size_t>(i)];
    const std::vector<Token> cast = {Made(TokenKind::Word, QStringLiteral("CAST")),
                                     Made(TokenKind::Punct, QStringLiteral("(")), parameter,
                                     Made(TokenKind::Word, QStringLiteral(" AS TEXT")),
                                     Made(TokenKind::Punct, QStringLiteral(")"))};
    v.erase(v.begin() + i);
    v.insert(v.begin() + i, cast.begin(), cast.end());
    // Moves to the cast's closing bracket (i + 4 for its 5 tokens), so the parameter just wrapped
    // is not visited again.
    i += static_cast<int>(cast.size()) - 1;
  }
}

}  // namespace erp::sql::detail
