#include "platform/sql/Translator.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "platform/sql/RoutineNames.h"
#include "platform/sql/Tokenizer.h"

namespace erp::sql {

namespace {

// ---------------------------------------------------------------------------------------------
// Small text helpers

bool EqualsAscii(QStringView v, std::string_view word) {
  if (v.size() != static_cast<qsizetype>(word.size())) return false;
  for (qsizetype i = 0; i < v.size(); ++i) {
    char16_t c = v[i].unicode();
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    if (c != static_cast<unsigned char>(word[static_cast<size_t>(i)])) return false;
  }
  return true;
}

// True when folding to upper case changes the text.
bool NeedsUpper(QStringView v) {
  for (QChar c : v) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') return true;
    if (u >= 0x80 && c.isLower()) return true;
  }
  return false;
}

QString Upper(QStringView v) {
  bool ascii = true;
  for (QChar c : v) {
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (!ascii) return v.toString().toUpper();
  QString out(v.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (qsizetype i = 0; i < v.size(); ++i) {
    char16_t c = v[i].unicode();
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    d[i] = QChar(c);
  }
  return out;
}

QString ToQString(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// A name quoted in an error: a long one by its beginning only, so that a message never repeats
// an input of any length.
// The refusal with the position (1-based) of the token where it was found, once.
TranslationError At(const TranslationError& e, int pos) {
  const std::string what = e.what();
  if (pos < 0 || what.find(" at position ") != std::string::npos) return e;
  return TranslationError(what + " at position " + std::to_string(pos + 1));
}

std::string ToStd(const QString& s) {
  constexpr qsizetype kLongest = 64;
  return s.size() <= kLongest ? s.toStdString() : s.left(kLongest).toStdString() + "…";
}

bool IsErpSchema(QStringView upperName) {
  for (std::string_view schema : kErpSchemas) {
    if (EqualsAscii(upperName, schema)) return true;
  }
  return false;
}

template <size_t N>
bool InList(QStringView v, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words) {
    if (EqualsAscii(v, w)) return true;
  }
  return false;
}

// The routine that tells whether the login may see a company.
constexpr std::string_view kPermissaoEmpresa = "VORTA.PERMISSAO_EMPRESA";

// The most arguments one concatenation call is given (PostgreSQL's limit for any function).
constexpr size_t kMaxConcatArguments = 100;

// Words that end a value expression: a concatenation never extends over them.
constexpr std::array<std::string_view, 48> kExpressionStops = {
    "SELECT", "FROM",    "WHERE",  "AND",       "OR",        "NOT",       "IS",      "IN",
    "LIKE",   "BETWEEN", "ESCAPE", "AS",        "ON",        "BY",        "ORDER",   "GROUP",
    "HAVING", "UNION",   "ALL",    "EXCEPT",    "INTERSECT", "MINUS",     "THEN",    "ELSE",
    "WHEN",   "END",     "SET",    "VALUES",    "INTO",      "JOIN",      "LEFT",    "RIGHT",
    "INNER",  "OUTER",   "FULL",   "CROSS",     "USING",     "DISTINCT",  "ASC",     "DESC",
    "NULLS",  "LIMIT",   "OFFSET", "RETURNING", "OVER",      "PARTITION", "COLLATE", "EXISTS",
};

// Words before which an identifier is a column, never an alias (for the ROWID check).
constexpr std::array<std::string_view, 24> kColumnContext = {
    "SELECT", "DISTINCT", "UNIQUE", "ALL",    "WHERE", "AND",       "OR",      "NOT",
    "BY",     "ON",       "SET",    "WHEN",   "THEN",  "ELSE",      "IN",      "IS",
    "LIKE",   "CASE",     "HAVING", "VALUES", "PRIOR", "RETURNING", "BETWEEN", "FROM",
};

// Words that end the key list of an ORDER BY.
constexpr std::array<std::string_view, 10> kOrderByEnds = {
    "LIMIT", "OFFSET", "FETCH", "UNION", "INTERSECT", "EXCEPT", "FOR", "ROWS", "RANGE", "GROUPS",
};

// Statements a block may not contain; the translator names them when it refuses.
constexpr std::array<std::string_view, 18> kBlockRefused = {
    "DECLARE", "BEGIN", "IF",       "LOOP",      "FOR",  "WHILE", "EXCEPTION", "RAISE", "EXECUTE",
    "RETURN",  "GOTO",  "ROLLBACK", "SAVEPOINT", "OPEN", "FETCH", "CLOSE",     "EXIT",  "CASE",
};

// ---------------------------------------------------------------------------------------------
// The rewrite of one statement's tokens. Every token keeps its place in the source text unless a
// rule replaced it, so blanks, comments and literals come out exactly as written.

class StatementRewriter {
 public:
  StatementRewriter(QStringView src, Dialect dialect) : src_(src), dialect_(dialect) {}

  QStringView View(const Token& t) const {
    return t.text >= 0 ? QStringView(texts_[static_cast<size_t>(t.text)]) : src_.mid(t.pos, t.len);
  }

  // A token with its own text.
  Token Made(TokenKind kind, QString text) {
    Token t;
    t.kind = kind;
    t.len = static_cast<int>(text.size());
    t.text = static_cast<int>(texts_.size());
    texts_.push_back(std::move(text));
    return t;
  }
  bool IsPunct(const Token& t, QStringView p) const {
    return t.kind == TokenKind::Punct && View(t) == p;
  }
  bool IsWord(const Token& t, std::string_view w) const {
    return t.kind == TokenKind::Word && EqualsAscii(View(t), w);
  }

  // Whole statement: names, parameters, concatenation, NULL ordering, DML aliases.
  QString Statement(const std::vector<Token>& raw) {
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
    NullOrdering(tokens);
    DmlAlias(tokens);
    return Emit(tokens);
  }

  // One expression (a procedure argument).
  QString Expression(const std::vector<Token>& raw) {
    std::vector<Token> tokens = Names(raw, false);
    if (!permissions_.empty()) PermittedCompanies(tokens);
    if (hasConcat_) tokens = Concatenations(tokens);
    if (Pg() && hasDecode_) Decodes(tokens);
    if (Pg()) TypeNullTests(tokens);
    return Emit(tokens).trimmed();
  }

 private:
  static int NextSig(const std::vector<Token>& v, int i, int end) {
    for (int k = i; k < end; ++k) {
      if (IsSignificant(v[static_cast<size_t>(k)])) return k;
    }
    return end;
  }
  static int PrevSig(const std::vector<Token>& v, int i) {
    for (int k = i; k >= 0; --k) {
      if (IsSignificant(v[static_cast<size_t>(k)])) return k;
    }
    return -1;
  }

  std::vector<int> Matches(const std::vector<Token>& v) const {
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
  std::vector<int> CaseEnds(const std::vector<Token>& v) const {
    std::vector<int> ends(v.size(), -1);
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(v.size()); ++i) {
      const Token& t = v[static_cast<size_t>(i)];
      if (IsWord(t, "CASE")) {
        open.push_back(i);
      } else if (IsWord(t, "END") && !open.empty()) {
        ends[static_cast<size_t>(open.back())] = i;
        open.pop_back();
      }
    }
    return ends;
  }

  // ---- Pass 1: identifiers, parameters, schema names, routines, sequences, refusals ----------

  void PushWord(std::vector<Token>& out, const Token& t) {
    const QStringView v = View(t);
    if (NeedsUpper(v)) {
      out.push_back(Made(TokenKind::Word, Upper(v)));
    } else {
      out.push_back(t);
    }
  }

  // A quoted name all in upper case is, for Oracle, the unquoted name; PostgreSQL folded the
  // unquoted names of its schema to lower case, so there it is the quoted lower-case name.
  void PushQuoted(std::vector<Token>& out, const Token& t) {
    const QStringView v = View(t);
    if (!Pg() || v.size() < 3 || v.toString() != v.toString().toUpper() ||
        v.toString() == v.toString().toLower()) {
      out.push_back(t);
      return;
    }
    out.push_back(Made(TokenKind::QuotedIdent, v.toString().toLower()));
  }

  // An identifier here would be an alias (after AS, or right after a value).
  bool IsAliasPosition(const std::vector<Token>& raw, int p) const {
    if (p < 0) return false;
    const Token& t = raw[static_cast<size_t>(p)];
    switch (t.kind) {
      case TokenKind::Word:
        if (EqualsAscii(View(t), "AS")) return true;
        return !InList(View(t), kColumnContext);
      case TokenKind::Number:
      case TokenKind::String:
      case TokenKind::QuotedIdent:
      case TokenKind::Parameter:
        return true;
      case TokenKind::Punct:
        return IsPunct(t, u")");
      default:
        return false;
    }
  }

  std::vector<Token> Names(const std::vector<Token>& raw, bool wholeStatement) {
    std::vector<Token> out;
    out.reserve(raw.size() + 16);
    const int n = static_cast<int>(raw.size());
    const int first = NextSig(raw, 0, n);
    ddl_ = first < n && (IsWord(raw[static_cast<size_t>(first)], "CREATE") ||
                         IsWord(raw[static_cast<size_t>(first)], "ALTER") ||
                         IsWord(raw[static_cast<size_t>(first)], "DROP"));
    for (int i = 0; i < n; ++i) {
      const Token& t = raw[static_cast<size_t>(i)];
      try {
        NameToken(raw, wholeStatement, i, out);
      } catch (const TranslationError& e) {
        throw At(e, t.pos);
      }
    }
    return out;
  }

  // One token of the names pass; `i` moves past the tokens of a dotted name.
  void NameToken(const std::vector<Token>& raw, bool wholeStatement, int& i,
                 std::vector<Token>& out) {
    const int n = static_cast<int>(raw.size());
    const Token& t = raw[static_cast<size_t>(i)];
    {
      switch (t.kind) {
        case TokenKind::Parameter:
          PushWord(out, t);
          out.back().kind = TokenKind::Parameter;
          break;
        case TokenKind::Punct: {
          const QStringView v = View(t);
          if (v == u"(") {
            CheckOuterJoinMark(raw, i);
          } else if (v == u";") {
            if (!wholeStatement || NextSig(raw, i + 1, n) < n) {
              throw TranslationError("several statements in one text (;)");
            }
            return;  // a closing semicolon is dropped
          } else if (v == u":=") {
            throw TranslationError("assignment :=");
          } else if (v == u"||") {
            hasConcat_ = true;
          }
          out.push_back(t);
          break;
        }
        case TokenKind::Word:
          i = Word(raw, i, out);
          break;
        case TokenKind::QuotedIdent:
          PushQuoted(out, t);
          break;
        case TokenKind::String:
          // Oracle reads '' as null; PostgreSQL would keep an empty text.
          if (Pg() && t.len == 2) {
            out.push_back(Made(TokenKind::Word, QStringLiteral("NULL")));
          } else {
            out.push_back(t);
          }
          break;
        default:
          out.push_back(t);
          break;
      }
    }
  }

  void CheckOuterJoinMark(const std::vector<Token>& raw, int open) const {
    const int n = static_cast<int>(raw.size());
    const int a = NextSig(raw, open + 1, n);
    const int b = a < n ? NextSig(raw, a + 1, n) : n;
    if (b < n && IsPunct(raw[static_cast<size_t>(a)], u"+") &&
        IsPunct(raw[static_cast<size_t>(b)], u")")) {
      throw TranslationError("outer join operator (+)");
    }
  }

  // Rewrites the identifier (or dotted name) that starts at `i`; returns its last token's index.
  int Word(const std::vector<Token>& raw, int i, std::vector<Token>& out) {
    const int n = static_cast<int>(raw.size());
    std::array<int, 8> parts{};
    int count = 0;
    parts[static_cast<size_t>(count++)] = i;
    bool quoted = false;
    int j = i;
    while (j + 2 < n && IsPunct(raw[static_cast<size_t>(j + 1)], u".") &&
           (raw[static_cast<size_t>(j + 2)].kind == TokenKind::Word ||
            raw[static_cast<size_t>(j + 2)].kind == TokenKind::QuotedIdent)) {
      if (count == static_cast<int>(parts.size()))
        throw TranslationError("name with too many parts");
      j += 2;
      parts[static_cast<size_t>(count++)] = j;
      quoted = quoted || raw[static_cast<size_t>(j)].kind == TokenKind::QuotedIdent;
    }
    const int p = PrevSig(raw, i - 1);
    const int nx = NextSig(raw, j + 1, n);
    const bool callFollows = nx < n && IsPunct(raw[static_cast<size_t>(nx)], u"(");
    if (callFollows) CheckOuterJoinMark(raw, nx);
    const bool afterDot = p >= 0 && IsPunct(raw[static_cast<size_t>(p)], u".");

    if (count == 1 || quoted) {
      if (quoted) {
        // A name with a quoted part is nobody's schema object: copy it, folding the bare parts.
        for (int k = i; k <= j; ++k) {
          const Token& t = raw[static_cast<size_t>(k)];
          if (t.kind == TokenKind::Word) {
            PushWord(out, t);
          } else if (t.kind == TokenKind::QuotedIdent) {
            PushQuoted(out, t);
          } else {
            out.push_back(t);
          }
        }
        return j;
      }
      const Token& t = raw[static_cast<size_t>(i)];
      const QStringView v = View(t);
      if (EqualsAscii(v, "ROWNUM")) throw TranslationError("ROWNUM");
      if (EqualsAscii(v, "ROWID") && !IsAliasPosition(raw, p)) throw TranslationError("ROWID");
      if (!afterDot) {
        if (EqualsAscii(v, "CONNECT") && nx < n && IsWord(raw[static_cast<size_t>(nx)], "BY")) {
          throw TranslationError("CONNECT BY");
        }
        if (EqualsAscii(v, "LISTAGG") && callFollows) throw TranslationError("LISTAGG");
        if (EqualsAscii(v, "MERGE") && p < 0) throw TranslationError("MERGE");
        if (EqualsAscii(v, "TABLE") && callFollows) {
          const int end = TableFunction(raw, nx, out);
          if (end >= 0) return end;
        }
        if (EqualsAscii(v, "SYSDATE") && !callFollows) {
          // Local time to the second, as Oracle's DATE.
          out.push_back(Made(TokenKind::Word, Pg() ? QStringLiteral("LOCALTIMESTAMP(0)")
                                                   : QStringLiteral("SYSDATE()")));
          return i;
        }
        if (EqualsAscii(v, "USER") && !callFollows) {
          // The login, in upper case as Oracle names its users.
          out.push_back(Made(TokenKind::Word, Pg() ? QStringLiteral("UPPER(SESSION_USER)")
                                                   : QStringLiteral("ORA_USER()")));
          return i;
        }
        if (Pg() && callFollows && EqualsAscii(v, "NVL")) {
          // orafce's NVL cannot choose its types for a bound parameter; COALESCE can, and with
          // '' read as null it gives Oracle's answer.
          out.push_back(Made(TokenKind::Word, QStringLiteral("COALESCE")));
          return i;
        }
        if (Pg() && callFollows && EqualsAscii(v, "DECODE")) hasDecode_ = true;
        if (Pg() && callFollows && EqualsAscii(v, "TO_CHAR")) hasToChar_ = true;
        if (EqualsAscii(v, "MINUS")) {
          out.push_back(Made(TokenKind::Word, QStringLiteral("EXCEPT")));
          return i;
        }
      }
      PushWord(out, t);
      return i;
    }

    // A dotted name of bare identifiers.
    std::array<QString, 8> names;
    QString full;
    for (int k = 0; k < count; ++k) {
      names[static_cast<size_t>(k)] =
          Upper(View(raw[static_cast<size_t>(parts[static_cast<size_t>(k)])]));
      const QString& name = names[static_cast<size_t>(k)];
      if (name == u"ROWID" || name == u"ROWNUM") throw TranslationError(ToStd(name));
      if (k > 0) full += u'.';
      full += name;
    }
    const QString& last = names[static_cast<size_t>(count - 1)];
    if (last == u"NEXTVAL") {
      const QString sequence = full.left(full.size() - 8);
      out.push_back(Made(TokenKind::Word, QStringLiteral("NEXTVAL")));
      out.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
      out.push_back(Made(TokenKind::String, u'\'' + sequence + u'\''));
      out.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
      return j;
    }
    if (last == u"CURRVAL") throw TranslationError("CURRVAL of a sequence");
    for (const SqlRoutine& routine : kSqlFunctions) {
      if (EqualsAscii(full, routine.oracleName)) {
        if (callFollows && routine.oracleName == kPermissaoEmpresa) {
          permissions_.push_back(static_cast<int>(out.size()));
        }
        out.push_back(Made(TokenKind::Word, Pg()
                                                ? PostgresRoutineName(ToQString(routine.oracleName))
                                                : ToQString(routine.sqliteName)));
        if (!callFollows) {
          out.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
          out.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
        }
        return j;
      }
    }
    for (const BlockProcedure& procedure : kBlockProcedures) {
      if (EqualsAscii(full, procedure.oracleName)) {
        throw TranslationError("procedure " + ToStd(full) + " called inside SQL");
      }
    }
    for (const TableRoutine& table : kTableFunctions) {
      if (EqualsAscii(full, table.oracleName)) {
        throw TranslationError("table function " + ToStd(full) + " outside TABLE(...)");
      }
    }
    const bool tableContext =
        ddl_ || (p >= 0 && (IsWord(raw[static_cast<size_t>(p)], "INTO") ||
                            IsWord(raw[static_cast<size_t>(p)], "TABLE") ||
                            IsWord(raw[static_cast<size_t>(p)], "REFERENCES")));
    const bool call = callFollows && !tableContext;
    if (IsErpSchema(names[0])) {
      // The embedded file has one flat name per object; PostgreSQL has the schemas themselves.
      const QString joint = Pg() ? QStringLiteral(".") : QStringLiteral("__");
      if (!call && count == 2) {
        out.push_back(Made(TokenKind::Word, names[0] + joint + names[1]));
        return j;
      }
      if (!call && count == 3 && !names[1].startsWith(u"PKG_")) {
        out.push_back(Made(TokenKind::Word, names[0] + joint + names[1] + u'.' + names[2]));
        return j;
      }
      throw TranslationError("unknown routine " + ToStd(full));
    }
    if (call || count > 2) throw TranslationError("unknown routine " + ToStd(full));
    out.push_back(Made(TokenKind::Word, full));
    return j;
  }

  // `TABLE(<table function>)`: `open` is the "(" after TABLE. Returns the index of the closing
  // ")" once the seeded table is written, or -1 when the parentheses hold something else.
  int TableFunction(const std::vector<Token>& raw, int open, std::vector<Token>& out) {
    const int n = static_cast<int>(raw.size());
    int k = NextSig(raw, open + 1, n);
    QString full;
    int parts = 0;
    while (k < n && raw[static_cast<size_t>(k)].kind == TokenKind::Word) {
      if (parts++ > 0) full += u'.';
      full += Upper(View(raw[static_cast<size_t>(k)]));
      if (k + 2 < n && IsPunct(raw[static_cast<size_t>(k + 1)], u".")) {
        k += 2;
      } else {
        ++k;
        break;
      }
    }
    if (parts < 2) return -1;
    int close = NextSig(raw, k, n);
    if (close < n && IsPunct(raw[static_cast<size_t>(close)], u"(")) {  // an empty "()"
      const int inner = NextSig(raw, close + 1, n);
      if (inner < n && IsPunct(raw[static_cast<size_t>(inner)], u")"))
        close = NextSig(raw, inner + 1, n);
    }
    if (close >= n || !IsPunct(raw[static_cast<size_t>(close)], u")")) return -1;
    for (const TableRoutine& table : kTableFunctions) {
      if (EqualsAscii(full, table.oracleName)) {
        QString name = ToQString(table.tableName);
        if (Pg()) name.replace(name.indexOf(QStringLiteral("__")), 2, QStringLiteral("."));
        out.push_back(Made(TokenKind::Word, name));
        return close;
      }
    }
    throw TranslationError("unknown table function " + ToStd(full));
  }

  // ---- After the names: VORTA.PERMISSAO_EMPRESA(x) becomes a look-up in the permitted companies

  // The routine answers 1 when the login may see company x and 0 otherwise (a null x included).
  // Called once per row of a company list it runs a statement per row; the same answer as a
  // membership test reads the permitted companies once per statement. CASE keeps the routine's
  // value (never null), so the rewrite means the same in any place the call stands.
  void PermittedCompanies(std::vector<Token>& v) {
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
  void CopyPermitted(const std::vector<Token>& v, const std::vector<int>& match,
                     const std::vector<char>& call, int b, int e, std::vector<Token>& out) {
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

  struct Run {
    std::vector<std::pair<int, int>> terms;  // [first, end) of each operand
    std::vector<QStringView> ops;            // "||", "+" or "-" before terms[1..]
    std::vector<int> starts;                 // where each term and each factor begins
    int end = 0;
    bool concat = false;
  };

  std::vector<Token> Concatenations(const std::vector<Token>& in) {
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

  const Token& T(int i) const { return (*cur_)[static_cast<size_t>(i)]; }

  void Process(int b, int e, std::vector<Token>& out) {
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

  int Next(int i, int e) const { return NextSig(*cur_, i, e); }

  bool ParseAtom(int k, int e, int& end) const {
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

  bool ParseTerm(int k, int e, int& end, std::vector<int>& starts) const {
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

  bool ParseRun(int i, int e, Run& run) const {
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
  void EmitRun(const Run& run, std::vector<Token>& out) {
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

  // ---- Pass 3: Oracle's NULL ordering: NULLS LAST on ascending keys, NULLS FIRST on descending

  void NullOrdering(std::vector<Token>& v) const {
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
      i = by;
    }
  }

  void MarkKey(std::vector<Token>& v, int last) const {
    if (last < 0) return;
    Token& t = v[static_cast<size_t>(last)];
    if (IsWord(t, "FIRST") || IsWord(t, "LAST")) {
      const int p = PrevSig(v, last - 1);
      if (p >= 0 && IsWord(v[static_cast<size_t>(p)], "NULLS")) return;
    }
    t.suffix = IsWord(t, "DESC") ? 2 : 1;
  }

  // ---- Pass 4: `DELETE FROM t p` / `UPDATE t p SET`: SQLite needs AS before the alias --------

  void DmlAlias(std::vector<Token>& v) const {
    const int n = static_cast<int>(v.size());
    int k = NextSig(v, 0, n);
    if (k >= n) return;
    const bool del = IsWord(v[static_cast<size_t>(k)], "DELETE");
    const bool upd = IsWord(v[static_cast<size_t>(k)], "UPDATE");
    if (!del && !upd) return;
    k = NextSig(v, k + 1, n);
    if (del && k < n && IsWord(v[static_cast<size_t>(k)], "FROM")) k = NextSig(v, k + 1, n);
    if (k >= n) return;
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

  // ---- PostgreSQL: DECODE(e, s1, r1, ..., [d]) becomes a CASE (NULL matches NULL, as in
  // Oracle). orafce's DECODE cannot choose its types for bound parameters.

  void Decodes(std::vector<Token>& v) {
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
      if (args.size() < 3)
        throw At(TranslationError("DECODE with fewer than 3 arguments"),
                 v[static_cast<size_t>(i)].pos);
      std::vector<Token> out;
      auto word = [&](const char* w) {
        out.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
        out.push_back(Made(TokenKind::Word, QString::fromLatin1(w)));
        out.push_back(Made(TokenKind::Space, QStringLiteral(" ")));
      };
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
      for (; k + 1 < args.size(); k += 2) {
        word("WHEN");
        group(args[0]);
        word("IS NOT DISTINCT FROM");
        group(args[k]);
        word("THEN");
        group(args[k + 1]);
      }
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

  void PlainToChar(std::vector<Token>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
      if (!IsWord(v[static_cast<size_t>(i)], "TO_CHAR")) continue;
      const int n = static_cast<int>(v.size());
      const int open = NextSig(v, i + 1, n);
      if (open >= n || !IsPunct(v[static_cast<size_t>(open)], u"(")) continue;
      const std::vector<int> match = Matches(v);
      const int close = match[static_cast<size_t>(open)];
      bool comma = false;
      for (int k = open + 1; k < close && !comma; ++k) {
        if (IsPunct(v[static_cast<size_t>(k)], u"(")) {
          k = match[static_cast<size_t>(k)];
        } else if (IsPunct(v[static_cast<size_t>(k)], u",")) {
          comma = true;
        }
      }
      if (comma) continue;
      v[static_cast<size_t>(i)] = Made(TokenKind::Word, QStringLiteral("CAST"));
      v.insert(v.begin() + close, Made(TokenKind::Word, QStringLiteral(" AS TEXT")));
    }
  }

  // ---- PostgreSQL: `column IN (1, 2)` compares as numbers, as Oracle converts a text column
  // to a number there (a code kept as text, listed as numbers); a number column is unchanged.

  void NumberLists(std::vector<Token>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
      if (!IsWord(v[static_cast<size_t>(i)], "IN")) continue;
      const int n = static_cast<int>(v.size());
      const int open = NextSig(v, i + 1, n);
      if (open >= n || !IsPunct(v[static_cast<size_t>(open)], u"(")) continue;
      bool numbers = false;
      int k = NextSig(v, open + 1, n);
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
      if (last < 0 || v[static_cast<size_t>(last)].kind != TokenKind::Word ||
          InList(View(v[static_cast<size_t>(last)]), kExpressionStops)) {
        continue;
      }
      int first = last;
      for (;;) {
        const int dot = PrevSig(v, first - 1);
        if (dot < 0 || !IsPunct(v[static_cast<size_t>(dot)], u".")) break;
        const int name = PrevSig(v, dot - 1);
        if (name < 0 || v[static_cast<size_t>(name)].kind != TokenKind::Word) break;
        first = name;
      }
      v.insert(v.begin() + last + 1, Made(TokenKind::Word, QStringLiteral(" AS NUMERIC)")));
      v.insert(v.begin() + first, Made(TokenKind::Word, QStringLiteral("CAST(")));
    }
  }

  // ---- PostgreSQL: a subquery in FROM needs an alias, Oracle's does not ----------------------

  void SubqueryAliases(std::vector<Token>& v) {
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
      const bool aliased =
          next < n && (v[static_cast<size_t>(next)].kind == TokenKind::QuotedIdent ||
                       (v[static_cast<size_t>(next)].kind == TokenKind::Word &&
                        !InList(View(v[static_cast<size_t>(next)]), kAfterSource)));
      if (aliased) continue;
      const Token alias =
          Made(TokenKind::Word, QStringLiteral(" ORA_SUBCONSULTA_%1").arg(++serial));
      v.insert(v.begin() + close + 1, alias);
    }
  }

  bool Pg() const { return dialect_ == Dialect::Postgres; }

  // `:P` alone becomes `CAST(:P AS TEXT)`.
  void TypeLoneParameter(std::vector<Token>& v) {
    int only = -1;
    for (int k = 0; k < static_cast<int>(v.size()); ++k) {
      if (!IsSignificant(v[static_cast<size_t>(k)])) continue;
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
  void TypeNullTests(std::vector<Token>& v) {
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
      const Token parameter = v[static_cast<size_t>(i)];
      const std::vector<Token> cast = {Made(TokenKind::Word, QStringLiteral("CAST")),
                                       Made(TokenKind::Punct, QStringLiteral("(")), parameter,
                                       Made(TokenKind::Word, QStringLiteral(" AS TEXT")),
                                       Made(TokenKind::Punct, QStringLiteral(")"))};
      v.erase(v.begin() + i);
      v.insert(v.begin() + i, cast.begin(), cast.end());
      i += static_cast<int>(cast.size()) - 1;
    }
  }

  QString Emit(const std::vector<Token>& v) const {
    qsizetype size = 16;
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

  QStringView src_;
  Dialect dialect_;
  std::vector<QString> texts_;
  bool hasConcat_ = false;
  bool hasDecode_ = false;
  bool hasToChar_ = false;
  bool ddl_ = false;
  std::vector<int> permissions_;  // where the names pass put each call of PERMISSAO_EMPRESA
  const std::vector<Token>* cur_ = nullptr;
  std::vector<int> match_;
  std::vector<int> caseEnd_;  // the END of each CASE (-1 elsewhere)
  std::vector<char> plain_;   // starts of operands already known to hold no `||` run
};

// ---------------------------------------------------------------------------------------------
// Anonymous blocks: `BEGIN step; step; ... END;` where a step is a procedure call, one DML
// statement, COMMIT (dropped: the caller's transaction commits once) or NULL.

QString TranslateStatementText(const QString& text, Dialect dialect) {
  StatementRewriter rewriter(text, dialect);
  return rewriter.Statement(Tokenize(text));
}

class BlockParser {
 public:
  BlockParser(const QString& text, const std::vector<Token>& raw, Dialect dialect)
      : text_(text), raw_(raw), dialect_(dialect) {}

  std::vector<BlockStep> Parse(int begin) {
    const int n = static_cast<int>(raw_.size());
    int depth = 0;
    int chunk = begin + 1;
    for (int i = begin + 1; i < n; ++i) {
      const Token& t = raw_[static_cast<size_t>(i)];
      if (t.kind != TokenKind::Punct) continue;
      const QStringView v = View(t);
      if (v == u"(") ++depth;
      if (v == u")") --depth;
      if (v == u";" && depth == 0) {
        if (Step(chunk, i)) return Finish(i + 1);
        chunk = i + 1;
      }
    }
    if (Step(chunk, n)) return Finish(n);  // "END" without its semicolon
    throw TranslationError("block without END");
  }

 private:
  QStringView View(const Token& t) const { return QStringView(text_).mid(t.pos, t.len); }
  bool IsWordAt(int i, std::string_view w) const {
    const Token& t = raw_[static_cast<size_t>(i)];
    return t.kind == TokenKind::Word && EqualsAscii(View(t), w);
  }
  bool IsPunctAt(int i, QStringView p) const {
    const Token& t = raw_[static_cast<size_t>(i)];
    return t.kind == TokenKind::Punct && View(t) == p;
  }
  int NextSig(int i, int end) const {
    for (int k = i; k < end; ++k) {
      if (IsSignificant(raw_[static_cast<size_t>(k)])) return k;
    }
    return end;
  }
  int LastSig(int b, int e) const {
    for (int k = e - 1; k >= b; --k) {
      if (IsSignificant(raw_[static_cast<size_t>(k)])) return k;
    }
    return -1;
  }
  QString Text(int first, int last) const {
    const Token& a = raw_[static_cast<size_t>(first)];
    const Token& z = raw_[static_cast<size_t>(last)];
    return text_.mid(a.pos, z.pos + z.len - a.pos);
  }

  std::vector<BlockStep> Finish(int after) {
    if (NextSig(after, static_cast<int>(raw_.size())) < static_cast<int>(raw_.size())) {
      throw TranslationError("text after the END of a block");
    }
    return std::move(steps_);
  }

  // Handles the statement in [b, e); true when it was the block's END.
  bool Step(int b, int e) {
    const int first = NextSig(b, e);
    if (first >= e) return false;
    const int last = LastSig(b, e);
    const Token& head = raw_[static_cast<size_t>(first)];
    if (head.kind != TokenKind::Word) throw TranslationError("unsupported statement in a block");
    const QString word = Upper(View(head));
    if (word == u"END") {
      if (last != first && !(last == NextSig(first + 1, e) &&
                             raw_[static_cast<size_t>(last)].kind == TokenKind::Word)) {
        throw TranslationError("unsupported END in a block");
      }
      return true;
    }
    if (word == u"COMMIT" || word == u"NULL") {
      if (last != first &&
          !(word == u"COMMIT" && last == NextSig(first + 1, e) && IsWordAt(last, "WORK"))) {
        throw TranslationError("unsupported " + ToStd(word) + " in a block");
      }
      return false;
    }
    if (word == u"INSERT" || word == u"UPDATE" || word == u"DELETE") {
      BlockStep step;
      step.kind = BlockStep::Kind::Statement;
      step.sql = TranslateStatementText(Text(first, last), dialect_);
      steps_.push_back(std::move(step));
      return false;
    }
    if (word == u"SELECT" || word == u"WITH") {
      throw TranslationError("SELECT ... INTO inside a block");
    }
    if (word == u"MERGE") throw TranslationError("MERGE");
    if (InList(word, kBlockRefused)) throw TranslationError(ToStd(word) + " inside a block");
    Procedure(first, last + 1);
    return false;
  }

  void Procedure(int first, int e) {
    QString name;
    int k = first;
    for (;;) {
      if (raw_[static_cast<size_t>(k)].kind != TokenKind::Word) {
        throw TranslationError("unsupported statement in a block");
      }
      if (!name.isEmpty()) name += u'.';
      name += Upper(View(raw_[static_cast<size_t>(k)]));
      if (k + 2 < e && IsPunctAt(k + 1, u".")) {
        k += 2;
      } else {
        break;
      }
    }
    const BlockProcedure* procedure = nullptr;
    for (const BlockProcedure& p : kBlockProcedures) {
      if (EqualsAscii(name, p.oracleName)) procedure = &p;
    }
    BlockStep step;
    step.kind = BlockStep::Kind::Procedure;
    step.procedure = name;
    int next = NextSig(k + 1, e);
    if (next < e && IsPunctAt(next, u":=")) throw TranslationError("assignment := in a block");
    if (next < e) {
      if (!IsPunctAt(next, u"(")) throw TranslationError("unsupported statement in a block");
      int depth = 0;
      int argStart = next + 1;
      int close = -1;
      bool sawComma = false;
      for (int i = next; i < e && close < 0; ++i) {
        if (raw_[static_cast<size_t>(i)].kind != TokenKind::Punct) continue;
        const QStringView v = View(raw_[static_cast<size_t>(i)]);
        if (v == u"(") {
          ++depth;
        } else if (v == u")") {
          if (--depth == 0) {
            close = i;
            if (sawComma || NextSig(argStart, i) < i) Argument(argStart, i, step);
          }
        } else if (v == u"," && depth == 1) {
          sawComma = true;
          Argument(argStart, i, step);
          argStart = i + 1;
        } else if (v == u"=>" && depth == 1) {
          throw TranslationError("named argument => in a block");
        }
      }
      if (close < 0 || NextSig(close + 1, e) < e) {
        throw TranslationError("unsupported statement in a block");
      }
    }
    if (!procedure) throw TranslationError("unknown procedure " + ToStd(name));
    if (step.arguments.size() != static_cast<qsizetype>(procedure->arguments)) {
      throw TranslationError("procedure " + ToStd(name) + " takes " +
                             std::to_string(procedure->arguments) + " argument(s), not " +
                             std::to_string(step.arguments.size()));
    }
    if (dialect_ == Dialect::Postgres) {
      // The ERP's procedures are functions on PostgreSQL, called by a SELECT that the driver can
      // prepare with its parameters bound.
      step.kind = BlockStep::Kind::Statement;
      step.sql = QStringLiteral("SELECT ") + PostgresRoutineName(ToQString(procedure->oracleName)) +
                 u'(' + step.arguments.join(QStringLiteral(", ")) + u')';
    }
    steps_.push_back(std::move(step));
  }

  void Argument(int b, int e, BlockStep& step) {
    const int first = NextSig(b, e);
    if (first >= e) throw TranslationError("empty argument in a procedure call");
    const QString text = Text(first, LastSig(b, e));
    StatementRewriter rewriter(text, dialect_);
    step.arguments.push_back(rewriter.Expression(Tokenize(text)));
  }

  const QString& text_;
  const std::vector<Token>& raw_;
  Dialect dialect_;
  std::vector<BlockStep> steps_;
};

// Nesting deeper than this (parentheses, or CASE inside CASE) is refused: Oracle's own limits
// are of this order, and the rewrite recurses once per level.
constexpr int kMaxNesting = 255;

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
    result->steps = BlockParser(sql, raw, dialect).Parse(first);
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

QString EmbeddedTableName(const QString& oracleName) {
  return oracleName.toUpper().replace(QLatin1Char('.'), QStringLiteral("__"));
}

QString PostgresRoutineName(QStringView oracleName) {
  QString name = Upper(oracleName);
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
