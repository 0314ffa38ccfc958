#include <algorithm>

#include "platform/sql/StatementRewriter.h"

namespace erp::sql::detail {

namespace {

// The most arguments one concatenation call is given (PostgreSQL's limit for any function).
constexpr size_t kMaxConcatArguments = 100;

}  // namespace

// ---- After the names: VORTA.PERMISSAO_EMPRESA(x) becomes a look-up in the permitted companies

// The routine answers 1 when the login may see company x and 0 otherwise (a null x included).
// Called once per row of a company list it runs a statement per row; the same answer as a
// membership test reads the permitted companies once per statement. CASE keeps the routine's
// value (never null), so the rewrite means the same in any place the call stands.
void StatementRewriter::PermittedCompanies(std::vector<Token>& v) {
  const std::vector<int> match = Matches(v);
  std::vector<char> call(v.size(), 0);
  for (int i : permissions_) call[static_cast<size_t>(i)] = 1;
  permissions_.clear();
  std::vector<Token> out;
  out.reserve(v.size() + 64);
  CopyPermitted(v, match, call, 0, static_cast<int>(v.size()), out);
  v = std::move(out);
}

// Copies [b, e) of v, each call of the routine rewritten (those in its argument too).
void StatementRewriter::CopyPermitted(const std::vector<Token>& v, const std::vector<int>& match,
                                      const std::vector<char>& call, int b, int e,
                                      std::vector<Token>& out) {
  for (int i = b; i < e; ++i) {
    if (!call[static_cast<size_t>(i)]) {
      out.push_back(v[static_cast<size_t>(i)]);
      continue;
    }
    const int open = NextSig(v, i + 1, e);
    const int close = open < e && IsPunct(v[static_cast<size_t>(open)], u"(")
                          ? match[static_cast<size_t>(open)]
                          : -1;
    // One argument, or the call is left to the database, which names the fault.
    bool single = close > 0 && NextSig(v, open + 1, close) < close;
    for (int k = open + 1; single && k < close; ++k) {
      const Token& t = v[static_cast<size_t>(k)];
      if (IsPunct(t, u"(")) {
        k = match[static_cast<size_t>(k)];
      } else if (IsPunct(t, u",")) {
        single = false;
      }
    }
    if (!single) {
      out.push_back(v[static_cast<size_t>(i)]);
      continue;
    }
    auto word = [&](const QString& w) { out.push_back(Made(TokenKind::Word, w)); };
    auto punct = [&](const QString& p) { out.push_back(Made(TokenKind::Punct, p)); };
    auto space = [&] { out.push_back(Made(TokenKind::Space, QStringLiteral(" "))); };
    punct(QStringLiteral("("));
    word(QStringLiteral("CASE"));
    space();
    word(QStringLiteral("WHEN"));
    space();
    punct(QStringLiteral("("));
    CopyPermitted(v, match, call, open + 1, close, out);
    punct(QStringLiteral(")"));
    space();
    word(QStringLiteral("IN"));
    space();
    punct(QStringLiteral("("));
    word(QStringLiteral("SELECT"));
    space();
    word(QStringLiteral("ORA_PERMITIDA"));
    punct(QStringLiteral("."));
    word(QStringLiteral("CODIGO_EMPRESA"));
    space();
    word(QStringLiteral("FROM"));
    space();
    word(Pg() ? QStringLiteral("VORTA.EMPRESAS_PERMITIDAS")
              : QStringLiteral("VORTA__EMPRESAS_PERMITIDAS"));
    space();
    word(QStringLiteral("ORA_PERMITIDA"));
    punct(QStringLiteral(")"));
    space();
    word(QStringLiteral("THEN"));
    space();
    out.push_back(Made(TokenKind::Number, QStringLiteral("1")));
    space();
    word(QStringLiteral("ELSE"));
    space();
    out.push_back(Made(TokenKind::Number, QStringLiteral("0")));
    space();
    word(QStringLiteral("END"));
    punct(QStringLiteral(")"));
    i = close;
  }
}

// ---- Pass 2: `a || b || c` becomes ORA_CONCAT(a, b, c) ----------------------------------

std::vector<Token> StatementRewriter::Concatenations(const std::vector<Token>& in) {
  cur_ = &in;
  match_ = Matches(in);
  caseEnd_ = CaseEnds(in);
  plain_.assign(in.size(), 0);
  std::vector<Token> out;
  out.reserve(in.size() + 16);
  Process(0, static_cast<int>(in.size()), out);
  cur_ = nullptr;
  return out;
}

void StatementRewriter::Process(int b, int e, std::vector<Token>& out) {
  int i = b;
  while (i < e) {
    const Token& t = T(i);
    if (!IsSignificant(t)) {
      out.push_back(t);
      ++i;
      continue;
    }
    // A run without `||` gives runs without `||` from each of its later terms and factors too:
    // they are not parsed again, so a long chain costs its length once.
    if (!plain_[static_cast<size_t>(i)]) {
      Run run;
      if (ParseRun(i, e, run)) {
        if (run.concat) {
          EmitRun(run, out);
          i = run.end;
          continue;
        }
        for (int start : run.starts) plain_[static_cast<size_t>(start)] = 1;
      }
    }
    if (IsPunct(t, u"(")) {
      const int close = match_[static_cast<size_t>(i)];
      out.push_back(t);
      Process(i + 1, close, out);
      out.push_back(T(close));
      i = close + 1;
      continue;
    }
    out.push_back(t);
    ++i;
  }
}

bool StatementRewriter::ParseAtom(int k, int e, int& end) const {
  const Token& t = T(k);
  switch (t.kind) {
    case TokenKind::String:
    case TokenKind::Number:
    case TokenKind::Parameter:
      end = k + 1;
      return true;
    case TokenKind::QuotedIdent:
      end = k + 1;
      while (end + 1 < e && IsPunct(T(end), u".") &&
             (T(end + 1).kind == TokenKind::Word || T(end + 1).kind == TokenKind::QuotedIdent)) {
        end += 2;
      }
      return true;
    case TokenKind::Punct:
      if (!IsPunct(t, u"(")) return false;
      end = match_[static_cast<size_t>(k)] + 1;
      return true;
    case TokenKind::Word: {
      const QStringView v = View(t);
      if (EqualsAscii(v, "CASE")) {
        const int close = caseEnd_[static_cast<size_t>(k)];
        if (close < 0 || close >= e) return false;
        end = close + 1;
        return true;
      }
      if (InList(v, kExpressionStops)) return false;
      end = k + 1;
      int m = Next(end, e);
      if (m < e && IsPunct(T(m), u"(")) {
        end = match_[static_cast<size_t>(m)] + 1;
        m = Next(end, e);
        if (m < e && IsWord(T(m), "OVER")) {
          const int w = Next(m + 1, e);
          if (w < e && IsPunct(T(w), u"(")) end = match_[static_cast<size_t>(w)] + 1;
        }
      }
      return true;
    }
    default:
      return false;
  }
}

bool StatementRewriter::ParseTerm(int k, int e, int& end, std::vector<int>& starts) const {
  while (k < e && (IsPunct(T(k), u"-") || IsPunct(T(k), u"+"))) k = Next(k + 1, e);
  if (k >= e || !ParseAtom(k, e, end)) return false;
  starts.push_back(k);
  for (;;) {
    int m = Next(end, e);
    if (m >= e || !(IsPunct(T(m), u"*") || IsPunct(T(m), u"/"))) return true;
    m = Next(m + 1, e);
    while (m < e && (IsPunct(T(m), u"-") || IsPunct(T(m), u"+"))) m = Next(m + 1, e);
    int next = 0;
    if (m >= e || !ParseAtom(m, e, next)) return true;
    starts.push_back(m);
    end = next;
  }
}

bool StatementRewriter::ParseRun(int i, int e, Run& run) const {
  int end = 0;
  if (!ParseTerm(i, e, end, run.starts)) return false;
  run.starts.push_back(i);
  run.terms.push_back({i, end});
  for (;;) {
    const int op = Next(end, e);
    if (op >= e) break;
    const Token& o = T(op);
    if (!(IsPunct(o, u"||") || IsPunct(o, u"+") || IsPunct(o, u"-"))) break;
    const int start = Next(op + 1, e);
    int next = 0;
    if (start >= e || !ParseTerm(start, e, next, run.starts)) break;
    run.starts.push_back(start);
    run.ops.push_back(View(o));
    run.terms.push_back({start, next});
    run.concat = run.concat || IsPunct(o, u"||");
    end = next;
  }
  run.end = end;
  return true;
}

// Emits the operands left-associatively, as Oracle evaluates `||`, `+` and `-` (same
// precedence): consecutive `||` become one ORA_CONCAT call.
void StatementRewriter::EmitRun(const Run& run, std::vector<Token>& out) {
  auto operand = [this](std::pair<int, int> range) {
    std::vector<Token> v;
    Process(range.first, range.second, v);
    // PostgreSQL cannot type a bare parameter given to CONCAT; Oracle's || reads it as text.
    if (Pg()) TypeLoneParameter(v);
    return v;
  };
  const QString concat = Pg() ? QStringLiteral("CONCAT") : QStringLiteral("ORA_CONCAT");
  auto call = [&](std::vector<std::vector<Token>>::iterator from,
                  std::vector<std::vector<Token>>::iterator to) {
    std::vector<Token> v;
    v.push_back(Made(TokenKind::Word, concat));
    v.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
    for (auto it = from; it != to; ++it) {
      if (it != from) {
        v.push_back(Made(TokenKind::Punct, QStringLiteral(",")));
        v.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
      }
      v.insert(v.end(), it->begin(), it->end());
    }
    v.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
    return v;
  };
  auto wrap = [&](std::vector<std::vector<Token>>& args) {
    // A function takes at most 100 arguments on PostgreSQL (and 127 on SQLite): a longer chain
    // is concatenated in groups, whose results are concatenated in turn. Concatenation is
    // associative and both skip nulls, so the result is the same.
    while (args.size() > kMaxConcatArguments) {
      std::vector<std::vector<Token>> groups;
      for (size_t k = 0; k < args.size(); k += kMaxConcatArguments) {
        const size_t end = std::min(args.size(), k + kMaxConcatArguments);
        groups.push_back(call(args.begin() + static_cast<std::ptrdiff_t>(k),
                              args.begin() + static_cast<std::ptrdiff_t>(end)));
      }
      args = std::move(groups);
    }
    std::vector<Token> v;
    // PostgreSQL's CONCAT skips nulls as Oracle's || does; an all-null or empty result is
    // null in Oracle, hence the NULLIF.
    if (Pg()) {
      v.push_back(Made(TokenKind::Word, QStringLiteral("NULLIF")));
      v.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
    }
    const std::vector<Token> whole = call(args.begin(), args.end());
    v.insert(v.end(), whole.begin(), whole.end());
    if (Pg()) {
      v.push_back(Made(TokenKind::Punct, QStringLiteral(",")));
      v.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
      v.push_back(Made(TokenKind::String, QStringLiteral("''")));
      v.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
    }
    args.clear();
    return v;
  };
  std::vector<Token> acc = operand(run.terms[0]);
  std::vector<std::vector<Token>> args;
  for (size_t k = 0; k < run.ops.size(); ++k) {
    std::vector<Token> term = operand(run.terms[k + 1]);
    if (run.ops[k] == u"||") {
      if (args.empty()) args.push_back(std::move(acc));
      args.push_back(std::move(term));
    } else {
      if (!args.empty()) acc = wrap(args);
      acc.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
      acc.push_back(Made(TokenKind::Punct, run.ops[k].toString()));
      acc.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
      acc.insert(acc.end(), term.begin(), term.end());
    }
  }
  if (!args.empty()) acc = wrap(args);
  out.insert(out.end(), acc.begin(), acc.end());
}

}  // namespace erp::sql::detail
