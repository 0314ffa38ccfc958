/*
 * Cuts SQL text into tokens in one left-to-right scan, with each character landing in exactly one
 * token, so the pieces joined in order give back the text. Each turn of the loop looks at one
 * character and the one after it, picks the token kind, moves `i` past the token and pushes its
 * offset and length; no text is copied. Later branches rely on the earlier ones having taken their
 * cases first.
 */
#include "platform/sql/Tokenizer.h"

#include <string>

#include "platform/sql/Translator.h"

namespace erp::sql {

namespace {

bool IsWordStart(QChar c) {
  return c.isLetter() || c == u'_';
}
// Digits, `$` and `#` may continue a name but not begin one, so `T$1` is one word.
bool IsWordChar(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}
bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

std::vector<Token> Tokenize(QStringView sql) {
  std::vector<Token> tokens;
  tokens.reserve(static_cast<size_t>(sql.size() / 3 + 8));
  const qsizetype n = sql.size();
  qsizetype i = 0;
  auto push = [&tokens](TokenKind kind, qsizetype from, qsizetype to) {
    Token t;
    t.kind = kind;
    t.pos = static_cast<int>(from);
    t.len = static_cast<int>(to - from);
    tokens.push_back(std::move(t));
  };
  while (i < n) {
    const QChar c = sql[i];
    // Past the end `next` is a null QChar, which equals none of the second characters tested
    // below.
    const QChar next = i + 1 < n ? sql[i + 1] : QChar();
    const qsizetype start = i;
    if (c.isSpace()) {
      while (i < n && sql[i].isSpace()) ++i;
      push(TokenKind::Space, start, i);
    } else if (c == u'-' && next == u'-') {
      while (i < n && sql[i] != u'\n') ++i;
      push(TokenKind::Comment, start, i);
    } else if (c == u'/' && next == u'*') {
      const qsizetype close = sql.indexOf(u"*/", i + 2);
      if (close < 0) {
        throw TranslationError("unterminated comment /* at position " + std::to_string(start + 1));
      }
      i = close + 2;
      push(TokenKind::Comment, start, i);
    } else if (c == u'\'' || c == u'"') {
      ++i;
      for (;;) {
        if (i >= n) {
          throw TranslationError(std::string(c == u'\'' ? "unterminated string literal"
                                                        : "unterminated quoted identifier") +
                                 " at position " + std::to_string(start + 1));
        }
        if (sql[i] == c) {
          // A doubled delimiter stands for itself inside the literal, so `'it''s'` is one token of
          // seven characters.
          if (i + 1 < n && sql[i + 1] == c) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      push(c == u'\'' ? TokenKind::String : TokenKind::QuotedIdent, start, i);
    } else if (IsWordStart(c)) {
      while (i < n && IsWordChar(sql[i])) ++i;
      push(TokenKind::Word, start, i);
    } else if (IsDigit(c) || (c == u'.' && IsDigit(next))) {
      while (i < n && IsDigit(sql[i])) ++i;
      // A dot followed by another dot is left alone, so `1..10` does not lose its first dot to the
      // number.
      if (i < n && sql[i] == u'.' && !(i + 1 < n && sql[i + 1] == u'.')) {
        ++i;
        while (i < n && IsDigit(sql[i])) ++i;
      }
      if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
        // The exponent is taken only when a digit follows: `1e3` is one number, while `1em` gives
        // the number `1` and the word `em`.
        qsizetype j = i + 1;
        if (j < n && (sql[j] == u'+' || sql[j] == u'-')) ++j;
        if (j < n && IsDigit(sql[j])) {
          i = j;
          while (i < n && IsDigit(sql[i])) ++i;
        }
      }
      push(TokenKind::Number, start, i);
    } else if (c == u':' && i + 1 < n && IsWordChar(next)) {
      ++i;
      while (i < n && IsWordChar(sql[i])) ++i;
      push(TokenKind::Parameter, start, i);
    } else {
      static constexpr char16_t kPairs[][2] = {{u'|', u'|'}, {u'<', u'='}, {u'>', u'='},
                                               {u'<', u'>'}, {u'!', u'='}, {u':', u'='},
                                               {u'=', u'>'}};
      i += 1;
      for (const auto& p : kPairs) {
        if (c == p[0] && next == p[1]) {
          i += 1;
          break;
        }
      }
      push(TokenKind::Punct, start, i);
    }
  }
  return tokens;
}

}  // namespace erp::sql
