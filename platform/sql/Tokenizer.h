#pragma once
// Splits Oracle SQL text into tokens that keep their place in the text, so that a rewrite can copy
// everything it does not touch (blanks, comments, literals) exactly as written.

#include <QString>
#include <QStringView>
#include <vector>

namespace erp::sql {

enum class TokenKind : unsigned char {
  Space,        // blanks and line breaks
  Comment,      // /* ... */ or -- ... (up to the line break)
  String,       // '...' with '' inside
  QuotedIdent,  // "..."
  Word,         // unquoted identifier or keyword
  Number,       // 12, 1.5, .5, 1e3
  Parameter,    // :name or :1
  Punct,        // operators and punctuation; "||", "<=", ">=", "<>", "!=", ":=", "=>" are one token
};

struct Token {
  int pos = -1;  // offset in the source; -1 for a token the translator made
  int len = 0;
  int text = -1;  // index of the token's own text (made or rewritten) in the rewriter's list
  TokenKind kind = TokenKind::Punct;
  bool asPrefix = false;     // write "AS " before the token
  unsigned char suffix = 0;  // 1: " NULLS LAST" after the token, 2: " NULLS FIRST"
};

// Throws TranslationError for an unterminated literal, quoted name or comment.
std::vector<Token> Tokenize(QStringView sql);

inline bool IsSignificant(const Token& t) {
  return t.kind != TokenKind::Space && t.kind != TokenKind::Comment;
}

}  // namespace erp::sql
