/*
 * Turns Oracle names into the target's names, token by token, and refuses constructs that have no
 * translation. Names walks the raw tokens, NameToken treats each by kind, and Word consumes a
 * whole dotted name and returns the index of its last token, so the loop continues behind it. The
 * routine tables decide what a dotted name means before it can be taken for a table or column. On
 * the way the pass records concatenations, PERMISSAO_EMPRESA calls and, for PostgreSQL, DECODE and
 * TO_CHAR calls, which the later passes rely on.
 */
#include <array>

#include "platform/sql/RoutineNames.h"
#include "platform/sql/StatementRewriter.h"

namespace erp::sql::detail {

namespace {

// The routine that tells whether the login may see a company.
constexpr std::string_view kPermissaoEmpresa = "VORTA.PERMISSAO_EMPRESA";

// Words before which an identifier is a column, never an alias (for the ROWID check).
constexpr std::array<std::string_view, 24> kColumnContext = {
    "SELECT", "DISTINCT", "UNIQUE", "ALL",    "WHERE", "AND",       "OR",      "NOT",
    "BY",     "ON",       "SET",    "WHEN",   "THEN",  "ELSE",      "IN",      "IS",
    "LIKE",   "CASE",     "HAVING", "VALUES", "PRIOR", "RETURNING", "BETWEEN", "FROM",
};

bool IsErpSchema(QStringView upperName) {
  for (std::string_view schema : kErpSchemas) {
    if (EqualsAscii(upperName, schema)) return true;
  }
  return false;
}

}  // namespace

// A word that needs no folding keeps its place in the source text, so no new string is made for
// it.
void StatementRewriter::PushWord(std::vector<Token>& out, const Token& t) {
  const QStringView v = View(t);
  if (NeedsUpper(v)) {
    out.push_back(Made(TokenKind::Word, Upper(v)));
  } else {
    out.push_back(t);
  }
}

// A quoted name all in upper case is, for Oracle, the unquoted name; PostgreSQL folded the
// unquoted names of its schema to lower case, so there it is the quoted lower-case name.
void StatementRewriter::PushQuoted(std::vector<Token>& out, const Token& t) {
  const QStringView v = View(t);
  // Left as written are an empty pair of quotes, a name with a lower-case letter and a name
  // without letters. On PostgreSQL "CLIENTE" becomes "cliente", while "Cliente" and "12" stay.
  if (!Pg() || v.size() < 3 || v.toString() != v.toString().toUpper() ||
      v.toString() == v.toString().toLower()) {
    out.push_back(t);
    return;
  }
  out.push_back(Made(TokenKind::QuotedIdent, v.toString().toLower()));
}

// An identifier here would be an alias (after AS, or right after a value).
bool StatementRewriter::IsAliasPosition(const std::vector<Token>& raw, int p) const {
  if (p < 0) return false;
  const Token& t = raw[static_cast<size_t>(p)];
  switch (t.kind) {
    case TokenKind::Word:
      if (EqualsAscii(View(t), "AS")) return true;
      // A word outside the list is taken for a value that has just ended: in `SELECT x ROWID` the
      // ROWID is an alias, in `SELECT ROWID` it is the column.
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

std::vector<Token> StatementRewriter::Names(const std::vector<Token>& raw, bool wholeStatement) {
  std::vector<Token> out;
  out.reserve(raw.size() + 16);
  const int n = static_cast<int>(raw.size());
  const int first = NextSig(raw, 0, n);
  // Set before the loop because Word reads it: in DDL a parenthesis after a table name opens a
  // column list, not a call.
  ddl_ = first < n && (IsWord(raw[static_cast<size_t>(first)], "CREATE") ||
                       IsWord(raw[static_cast<size_t>(first)], "ALTER") ||
                       IsWord(raw[static_cast<size_t>(first)], "DROP"));
  for (int i = 0; i < n; ++i) {
    const Token& t = raw[static_cast<size_t>(i)];
    try {
      NameToken(raw, wholeStatement, i, out);
    } catch (const TranslationError& e) {
      // t was bound before NameToken could move i, so the position reported is the start of the
      // dotted name, not the part where the error arose.
      throw At(e, t.pos);
    }
  }
  return out;
}

// One token of the names pass; `i` moves past the tokens of a dotted name.
void StatementRewriter::NameToken(const std::vector<Token>& raw, bool wholeStatement, int& i,
                                  std::vector<Token>& out) {
  const int n = static_cast<int>(raw.size());
  const Token& t = raw[static_cast<size_t>(i)];
  {
    switch (t.kind) {
      case TokenKind::Parameter:
        PushWord(out, t);
        // PushWord makes a Word when it folds the name; without this the later passes would take
        // the parameter for an identifier.
        out.back().kind = TokenKind::Parameter;
        break;
      case TokenKind::Punct: {
        const QStringView v = View(t);
        if (v == u"(") {
          CheckOuterJoinMark(raw, i);
        } else if (v == u";") {
          // One semicolon is accepted in a whole statement, provided nothing but blanks and
          // comments follows it.
          if (!wholeStatement || NextSig(raw, i + 1, n) < n) {
            throw TranslationError("several statements in one text (;)");
          }
          return;  // a closing semicolon is dropped
        } else if (v == u":=") {
          throw TranslationError("assignment :=");
        } else if (v == u"||") {
          // Concatenation needs complete operands, so it is just noted here and rewritten after
          // all names are final.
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

void StatementRewriter::CheckOuterJoinMark(const std::vector<Token>& raw, int open) const {
  const int n = static_cast<int>(raw.size());
  const int a = NextSig(raw, open + 1, n);
  const int b = a < n ? NextSig(raw, a + 1, n) : n;
  // The parentheses must hold a lone plus, with blanks allowed around it; `(+1)` passes because a
  // number follows the sign.
  if (b < n && IsPunct(raw[static_cast<size_t>(a)], u"+") &&
      IsPunct(raw[static_cast<size_t>(b)], u")")) {
    throw TranslationError("outer join operator (+)");
  }
}

// Rewrites the identifier (or dotted name) that starts at `i`; returns its last token's index.
int StatementRewriter::Word(const std::vector<Token>& raw, int i, std::vector<Token>& out) {
  const int n = static_cast<int>(raw.size());
  std::array<int, 8> parts{};
  int count = 0;
  parts[static_cast<size_t>(count++)] = i;
  bool quoted = false;
  int j = i;
  // Dots join parts only when no blank stands around them. For `A.B.C` starting at index 0, parts
  // becomes 0, 2, 4 and j ends at 4; a ninth part is refused.
  while (j + 2 < n && IsPunct(raw[static_cast<size_t>(j + 1)], u".") &&
         (raw[static_cast<size_t>(j + 2)].kind == TokenKind::Word ||
          raw[static_cast<size_t>(j + 2)].kind == TokenKind::QuotedIdent)) {
    if (count == static_cast<int>(parts.size())) throw TranslationError("name with too many parts");
    j += 2;
    parts[static_cast<size_t>(count++)] = j;
    quoted = quoted || raw[static_cast<size_t>(j)].kind == TokenKind::QuotedIdent;
  }
  const int p = PrevSig(raw, i - 1);
  const int nx = NextSig(raw, j + 1, n);
  const bool callFollows = nx < n && IsPunct(raw[static_cast<size_t>(nx)], u"(");
  // Checked before the routine look-up, because `T.ID(+)` has the shape of a call and would
  // otherwise be reported as an unknown routine.
  if (callFollows) CheckOuterJoinMark(raw, nx);
  // True when the dot was not joined above, as after a quoted first part: in `"X".USER` the word
  // is a column, so the replacements below must not touch it.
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
    // ROWID is tolerated as an alias, as in `SELECT ID AS ROWID`; ROWNUM is refused in any
    // position.
    if (EqualsAscii(v, "ROWID") && !IsAliasPosition(raw, p)) throw TranslationError("ROWID");
    if (!afterDot) {
      if (EqualsAscii(v, "CONNECT") && nx < n && IsWord(raw[static_cast<size_t>(nx)], "BY")) {
        throw TranslationError("CONNECT BY");
      }
      // LISTAGG counts when called and MERGE when it opens the text, so columns with these names
      // pass.
      if (EqualsAscii(v, "LISTAGG") && callFollows) throw TranslationError("LISTAGG");
      if (EqualsAscii(v, "MERGE") && p < 0) throw TranslationError("MERGE");
      if (EqualsAscii(v, "TABLE") && callFollows) {
        const int end = TableFunction(raw, nx, out);
        // A negative result means nothing was written, and TABLE is then copied below like any
        // other word.
        if (end >= 0) return end;
      }
      // A SYSDATE that already has its parentheses is copied unchanged, which avoids a doubled
      // `()`.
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
      // The call is only flagged, since rewriting it needs the whole argument list. SQLite needs
      // no flag because both functions are registered on its handle.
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
    // Both pseudocolumns are refused as any part of a dotted name, so `T.ROWID` fails as well.
    if (name == u"ROWID" || name == u"ROWNUM") throw TranslationError(ToStd(name));
    if (k > 0) full += u'.';
    full += name;
  }
  const QString& last = names[static_cast<size_t>(count - 1)];
  if (last == u"NEXTVAL") {
    // Eight characters are ".NEXTVAL". `VORTA.SEQ_X.NEXTVAL` thus becomes
    // `NEXTVAL('VORTA.SEQ_X')`, written as four tokens.
    const QString sequence = full.left(full.size() - 8);
    out.push_back(Made(TokenKind::Word, QStringLiteral("NEXTVAL")));
    out.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
    out.push_back(Made(TokenKind::String, u'\'' + sequence + u'\''));
    out.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
    return j;
  }
  if (last == u"CURRVAL") throw TranslationError("CURRVAL of a sequence");
  // Routines are looked up before the schema rules, which would otherwise turn a two-part routine
  // name without parentheses into a table name.
  for (const SqlRoutine& routine : kSqlFunctions) {
    if (EqualsAscii(full, routine.oracleName)) {
      if (callFollows && routine.oracleName == kPermissaoEmpresa) {
        // Taken before the push, so the index is that of the routine's name token in the output.
        permissions_.push_back(static_cast<int>(out.size()));
      }
      out.push_back(Made(TokenKind::Word, Pg() ? PostgresRoutineName(ToQString(routine.oracleName))
                                               : ToQString(routine.sqliteName)));
      // Oracle lets a call without arguments omit its parentheses. On SQLite
      // `VORTA.PKG_VORTA.GET_EMPRESA` becomes `VORTA_PKG_VORTA_GET_EMPRESA()`.
      if (!callFollows) {
        out.push_back(Made(TokenKind::Punct, QStringLiteral("(")));
        out.push_back(Made(TokenKind::Punct, QStringLiteral(")")));
      }
      return j;
    }
  }
  // Without this check `VORTA.SET_NLS_PARAMETERS` would pass as a table, having two parts and no
  // parentheses.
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
  // After these words a parenthesis opens a column list: `INSERT INTO VORTA.CLIENTE (ID)` names a
  // table and calls nothing.
  const bool tableContext = ddl_ || (p >= 0 && (IsWord(raw[static_cast<size_t>(p)], "INTO") ||
                                                IsWord(raw[static_cast<size_t>(p)], "TABLE") ||
                                                IsWord(raw[static_cast<size_t>(p)], "REFERENCES")));
  const bool call = callFollows && !tableContext;
  if (IsErpSchema(names[0])) {
    // The embedded file has one flat name per object; PostgreSQL has the schemas themselves.
    const QString joint = Pg() ? QStringLiteral(".") : QStringLiteral("__");
    if (!call && count == 2) {
      // Schema and table become a single Word, `VORTA__CLIENTE` on SQLite; DmlAlias depends on
      // that to find the alias in the next token.
      out.push_back(Made(TokenKind::Word, names[0] + joint + names[1]));
      return j;
    }
    // Three parts are schema, table and column: `VORTA.CLIENTE.ID` becomes `VORTA__CLIENTE.ID` on
    // SQLite. A second part starting with PKG_ is a package, so the name ends as an unknown
    // routine.
    if (!call && count == 3 && !names[1].startsWith(u"PKG_")) {
      out.push_back(Made(TokenKind::Word, names[0] + joint + names[1] + u'.' + names[2]));
      return j;
    }
    throw TranslationError("unknown routine " + ToStd(full));
  }
  // Outside the ERP's schemas a two-part name such as `P.ID` is an alias with its column and
  // passes, folded to upper case. Longer names and calls are refused.
  if (call || count > 2) throw TranslationError("unknown routine " + ToStd(full));
  out.push_back(Made(TokenKind::Word, full));
  return j;
}

// `TABLE(<table function>)`: `open` is the "(" after TABLE. Returns the index of the closing
// ")" once the seeded table is written, or -1 when the parentheses hold something else.
int StatementRewriter::TableFunction(const std::vector<Token>& raw, int open,
                                     std::vector<Token>& out) {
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
  // A single name is not a routine of the table, so the caller handles the text as ordinary SQL.
  if (parts < 2) return -1;
  int close = NextSig(raw, k, n);
  if (close < n && IsPunct(raw[static_cast<size_t>(close)], u"(")) {  // an empty "()"
    const int inner = NextSig(raw, close + 1, n);
    if (inner < n && IsPunct(raw[static_cast<size_t>(inner)], u")"))
      close = NextSig(raw, inner + 1, n);
  }
  // Arguments or further text inside the parentheses end here. Nothing has been pushed to out yet,
  // so the caller can go on as if this had not been tried.
  if (close >= n || !IsPunct(raw[static_cast<size_t>(close)], u")")) return -1;
  for (const TableRoutine& table : kTableFunctions) {
    if (EqualsAscii(full, table.oracleName)) {
      QString name = ToQString(table.tableName);
      // Only the first double underscore separates schema and object:
      // `VORTA_NFE__PPL_VARIAVEIS_DADOS_INFCPL` becomes `VORTA_NFE.PPL_VARIAVEIS_DADOS_INFCPL`.
      if (Pg()) name.replace(name.indexOf(QStringLiteral("__")), 2, QStringLiteral("."));
      out.push_back(Made(TokenKind::Word, name));
      return close;
    }
  }
  // A dotted name alone in the parentheses can be nothing but a table function, so an unlisted one
  // is an error instead of -1.
  throw TranslationError("unknown table function " + ToStd(full));
}

}  // namespace erp::sql::detail
