#pragma once
// Small text helpers the translator's files share, internal to platform/sql: ASCII-folded word
// tests, the upper-case fold of unquoted names, and the wording of a refusal.

#include <QString>
#include <QStringView>
#include <array>
#include <string>
#include <string_view>

#include "platform/sql/Translator.h"

namespace erp::sql::detail {

inline bool EqualsAscii(QStringView v, std::string_view word) {
  if (v.size() != static_cast<qsizetype>(word.size())) return false;
  for (qsizetype i = 0; i < v.size(); ++i) {
    char16_t c = v[i].unicode();
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    if (c != static_cast<unsigned char>(word[static_cast<size_t>(i)])) return false;
  }
  return true;
}

// True when folding to upper case changes the text.
inline bool NeedsUpper(QStringView v) {
  for (QChar c : v) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') return true;
    if (u >= 0x80 && c.isLower()) return true;
  }
  return false;
}

inline QString Upper(QStringView v) {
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

inline QString ToQString(std::string_view s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The refusal with the position (1-based) of the token where it was found, once.
inline TranslationError At(const TranslationError& e, int pos) {
  const std::string what = e.what();
  if (pos < 0 || what.find(" at position ") != std::string::npos) return e;
  return TranslationError(what + " at position " + std::to_string(pos + 1));
}

// A name quoted in an error: a long one by its beginning only, so that a message never repeats
// an input of any length.
inline std::string ToStd(const QString& s) {
  constexpr qsizetype kLongest = 64;
  return s.size() <= kLongest ? s.toStdString() : s.left(kLongest).toStdString() + "…";
}

template <size_t N>
bool InList(QStringView v, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words) {
    if (EqualsAscii(v, w)) return true;
  }
  return false;
}

// Words that end a value expression: a concatenation never extends over them.
inline constexpr std::array<std::string_view, 48> kExpressionStops = {
    "SELECT", "FROM",    "WHERE",  "AND",       "OR",        "NOT",       "IS",      "IN",
    "LIKE",   "BETWEEN", "ESCAPE", "AS",        "ON",        "BY",        "ORDER",   "GROUP",
    "HAVING", "UNION",   "ALL",    "EXCEPT",    "INTERSECT", "MINUS",     "THEN",    "ELSE",
    "WHEN",   "END",     "SET",    "VALUES",    "INTO",      "JOIN",      "LEFT",    "RIGHT",
    "INNER",  "OUTER",   "FULL",   "CROSS",     "USING",     "DISTINCT",  "ASC",     "DESC",
    "NULLS",  "LIMIT",   "OFFSET", "RETURNING", "OVER",      "PARTITION", "COLLATE", "EXISTS",
};

}  // namespace erp::sql::detail
