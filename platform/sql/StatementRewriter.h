#pragma once
// The rewrite of one statement's tokens from Oracle SQL to the target's SQL, internal to
// platform/sql. Every token keeps its place in the source text unless a rule replaced it, so
// blanks, comments and literals come out exactly as written. The passes live in files by what
// they rewrite: names (StatementRewriterNames.cpp), functions and operators
// (StatementRewriterOperators.cpp), what PostgreSQL alone needs (StatementRewriterPostgres.cpp),
// and the clauses both targets share with the pass order (StatementRewriter.cpp).

#include <QString>
#include <QStringView>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sql/Tokenizer.h"
#include "platform/sql/Translator.h"
#include "platform/sql/TranslatorText.h"

namespace erp::sql::detail {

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
  QString Statement(const std::vector<Token>& raw);

  // One expression (a procedure argument).
  QString Expression(const std::vector<Token>& raw);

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
  bool Pg() const { return dialect_ == Dialect::Postgres; }

  std::vector<int> Matches(const std::vector<Token>& v) const;
  std::vector<int> CaseEnds(const std::vector<Token>& v) const;
  QString Emit(const std::vector<Token>& v) const;

  // ---- Pass 1: identifiers, parameters, schema names, routines, sequences, refusals
  void PushWord(std::vector<Token>& out, const Token& t);
  void PushQuoted(std::vector<Token>& out, const Token& t);
  bool IsAliasPosition(const std::vector<Token>& raw, int p) const;
  std::vector<Token> Names(const std::vector<Token>& raw, bool wholeStatement);
  void NameToken(const std::vector<Token>& raw, bool wholeStatement, int& i,
                 std::vector<Token>& out);
  void CheckOuterJoinMark(const std::vector<Token>& raw, int open) const;
  int Word(const std::vector<Token>& raw, int i, std::vector<Token>& out);
  int TableFunction(const std::vector<Token>& raw, int open, std::vector<Token>& out);

  // ---- After the names: VORTA.PERMISSAO_EMPRESA(x) as a look-up in the permitted companies
  void PermittedCompanies(std::vector<Token>& v);
  void CopyPermitted(const std::vector<Token>& v, const std::vector<int>& match,
                     const std::vector<char>& call, int b, int e, std::vector<Token>& out);

  // ---- Pass 2: `a || b || c` becomes ORA_CONCAT(a, b, c)
  struct Run {
    std::vector<std::pair<int, int>> terms;  // [first, end) of each operand
    std::vector<QStringView> ops;            // "||", "+" or "-" before terms[1..]
    std::vector<int> starts;                 // where each term and each factor begins
    int end = 0;
    bool concat = false;
  };
  std::vector<Token> Concatenations(const std::vector<Token>& in);
  const Token& T(int i) const { return (*cur_)[static_cast<size_t>(i)]; }
  int Next(int i, int e) const { return NextSig(*cur_, i, e); }
  void Process(int b, int e, std::vector<Token>& out);
  bool ParseAtom(int k, int e, int& end) const;
  bool ParseTerm(int k, int e, int& end, std::vector<int>& starts) const;
  bool ParseRun(int i, int e, Run& run) const;
  void EmitRun(const Run& run, std::vector<Token>& out);

  // ---- Pass 3: Oracle's NULL ordering; pass 4: the alias of DELETE and UPDATE
  void NullOrdering(std::vector<Token>& v) const;
  void MarkKey(std::vector<Token>& v, int last) const;
  void DmlAlias(std::vector<Token>& v) const;

  // ---- PostgreSQL only
  void Decodes(std::vector<Token>& v);
  void PlainToChar(std::vector<Token>& v);
  void NumberLists(std::vector<Token>& v);
  void SubqueryAliases(std::vector<Token>& v);
  void TypeLoneParameter(std::vector<Token>& v);
  void TypeNullTests(std::vector<Token>& v);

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

}  // namespace erp::sql::detail
