/*
 * Splits the tokens of an anonymous block at the semicolons outside parentheses and turns each
 * piece into a step that is ready to run. Parse cuts the pieces and hands them to Step, which
 * decides by the first word: DML is rewritten for the dialect, COMMIT and NULL vanish, and what no
 * other rule claims is read as a procedure call. Step answers true at END, and Finish then makes
 * sure that nothing follows and gives the collected steps away. Whatever does not fit throws
 * TranslationError, so a caller gets the whole list or none of it.
 */
#include "platform/sql/BlockParser.h"

#include <array>

#include "platform/sql/RoutineNames.h"
#include "platform/sql/StatementRewriter.h"
#include "platform/sql/TranslatorText.h"

namespace erp::sql::detail {

namespace {

// Statements a block may not contain; the translator names them when it refuses.
constexpr std::array<std::string_view, 18> kBlockRefused = {
    "DECLARE", "BEGIN", "IF",       "LOOP",      "FOR",  "WHILE", "EXCEPTION", "RAISE", "EXECUTE",
    "RETURN",  "GOTO",  "ROLLBACK", "SAVEPOINT", "OPEN", "FETCH", "CLOSE",     "EXIT",  "CASE",
};

// The text is tokenized afresh because token positions count from the start of the text they were
// cut from; the block's own tokens would point to the wrong places in this slice.
QString TranslateStatementText(const QString& text, Dialect dialect) {
  StatementRewriter rewriter(text, dialect);
  return rewriter.Statement(Tokenize(text));
}

// A step is a procedure call, one DML statement, COMMIT (dropped: the caller's transaction
// commits once) or NULL.
class BlockParser {
 public:
  // Text and tokens are kept by reference, so both must outlive the parser, and the positions in
  // `raw` must belong to exactly this `text`.
  BlockParser(const QString& text, const std::vector<Token>& raw, Dialect dialect)
      : text_(text), raw_(raw), dialect_(dialect) {}

  // Only Punct tokens are examined, so a semicolon held inside a token of another kind splits
  // nothing. For `BEGIN A; B(1, 2); END;` the pieces are `A`, `B(1, 2)` and `END`; the last makes
  // Step return true, and the search stops there.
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
  // Gives `end` itself when nothing significant is left, so callers test the result against their
  // own bound before using it as an index.
  int NextSig(int i, int end) const {
    for (int k = i; k < end; ++k) {
      if (IsSignificant(raw_[static_cast<size_t>(k)])) return k;
    }
    return end;
  }
  // Gives -1 for a range without significant tokens; callers first make sure with NextSig that
  // there is one.
  int LastSig(int b, int e) const {
    for (int k = e - 1; k >= b; --k) {
      if (IsSignificant(raw_[static_cast<size_t>(k)])) return k;
    }
    return -1;
  }
  // Cuts from the start of the first token to the end of the last, keeping whatever stands between
  // them as it was written.
  QString Text(int first, int last) const {
    const Token& a = raw_[static_cast<size_t>(first)];
    const Token& z = raw_[static_cast<size_t>(last)];
    return text_.mid(a.pos, z.pos + z.len - a.pos);
  }

  // Moves the steps out, which leaves the parser empty: one parser serves one Parse.
  std::vector<BlockStep> Finish(int after) {
    if (NextSig(after, static_cast<int>(raw_.size())) < static_cast<int>(raw_.size())) {
      throw TranslationError("text after the END of a block");
    }
    return std::move(steps_);
  }

  // Handles the statement in [b, e); true when it was the block's END.
  bool Step(int b, int e) {
    const int first = NextSig(b, e);
    // An empty piece, as between two semicolons in a row, is no error and yields no step.
    if (first >= e) return false;
    const int last = LastSig(b, e);
    const Token& head = raw_[static_cast<size_t>(first)];
    if (head.kind != TokenKind::Word) throw TranslationError("unsupported statement in a block");
    const QString word = Upper(View(head));
    if (word == u"END") {
      // END may stand alone or be followed by one word, as in `END NAME`; a second word or any
      // other token is refused.
      if (last != first && !(last == NextSig(first + 1, e) &&
                             raw_[static_cast<size_t>(last)].kind == TokenKind::Word)) {
        throw TranslationError("unsupported END in a block");
      }
      return true;
    }
    if (word == u"COMMIT" || word == u"NULL") {
      // Accepted are a bare COMMIT, `COMMIT WORK` and a bare NULL. None of them adds a step.
      if (last != first &&
          !(word == u"COMMIT" && last == NextSig(first + 1, e) && IsWordAt(last, "WORK"))) {
        throw TranslationError("unsupported " + ToStd(word) + " in a block");
      }
      return false;
    }
    if (word == u"INSERT" || word == u"UPDATE" || word == u"DELETE") {
      BlockStep step;
      step.kind = BlockStep::Kind::Statement;
      // The slice ends at the last significant token, so the semicolon does not reach the
      // rewriter.
      step.sql = TranslateStatementText(Text(first, last), dialect_);
      steps_.push_back(std::move(step));
      return false;
    }
    if (word == u"SELECT" || word == u"WITH") {
      throw TranslationError("SELECT ... INTO inside a block");
    }
    if (word == u"MERGE") throw TranslationError("MERGE");
    // Without this list a bare `EXIT` would go on to Procedure and be reported as an unknown
    // procedure instead of by its construct.
    if (InList(word, kBlockRefused)) throw TranslationError(ToStd(word) + " inside a block");
    Procedure(first, last + 1);
    return false;
  }

  // Reads the dotted name, then the arguments, and checks both against kBlockProcedures. The
  // lookup result is judged only after the form of the call, so `X := 1` is reported as an
  // assignment and not as an unknown procedure X.
  void Procedure(int first, int e) {
    QString name;
    int k = first;
    for (;;) {
      if (raw_[static_cast<size_t>(k)].kind != TokenKind::Word) {
        throw TranslationError("unsupported statement in a block");
      }
      if (!name.isEmpty()) name += u'.';
      name += Upper(View(raw_[static_cast<size_t>(k)]));
      // The parts of a name must be neighbouring tokens: for `A.B.C` k moves from A to B to C, two
      // tokens at a time, and stays on the last part.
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
    // A name with nothing after it is a call without arguments and skips the parenthesis reading.
    if (next < e) {
      if (!IsPunctAt(next, u"(")) throw TranslationError("unsupported statement in a block");
      int depth = 0;
      int argStart = next + 1;
      int close = -1;
      bool sawComma = false;
      // Starts on the opening parenthesis itself, so depth is 1 among the call's own arguments. In
      // `P(A, F(B, C))` only the first comma separates; the inner one is met at depth 2, giving
      // `A` and `F(B, C)`.
      for (int i = next; i < e && close < 0; ++i) {
        if (raw_[static_cast<size_t>(i)].kind != TokenKind::Punct) continue;
        const QStringView v = View(raw_[static_cast<size_t>(i)]);
        if (v == u"(") {
          ++depth;
        } else if (v == u")") {
          if (--depth == 0) {
            close = i;
            // `P()` yields no argument, but after a comma the last place must be filled: `P(A,)`
            // reaches Argument with an empty range and is refused.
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
      // Refuses both a parenthesis that was never closed and anything significant after the
      // closing one.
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

  // Each argument is rewritten alone as an expression, with tokens of its own text, and appended
  // in call order.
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

}  // namespace

std::vector<BlockStep> ParseBlock(const QString& text, const std::vector<Token>& raw,
                                  Dialect dialect, int begin) {
  return BlockParser(text, raw, dialect).Parse(begin);
}

}  // namespace erp::sql::detail
