/*
 * Writes and reads records of tab-separated text. TabLine escapes each field before joining, so a
 * tab found in a line is always a separator; SplitTabLine can therefore cut at the tabs first and
 * unescape each piece afterwards.
 */
#include "platform/ui/TabSeparated.h"

namespace erp::ui {

QString EscapeTabField(QStringView field) {
  QString out;
  out.reserve(field.size());
  for (QChar c : field) {
    if (c == u'\\') {
      out += QStringLiteral("\\\\");
    } else if (c == u'\t') {
      out += QStringLiteral("\\t");
    } else if (c == u'\n') {
      out += QStringLiteral("\\n");
    } else if (c == u'\r') {
      out += QStringLiteral("\\r");
    } else {
      out += c;
    }
  }
  return out;
}

QString UnescapeTabField(QStringView field) {
  QString out;
  out.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    const QChar c = field[i];
    // A backslash at the very end has no partner to look at, so it is kept as it is.
    if (c != u'\\' || i + 1 == field.size()) {
      out += c;
      continue;
    }
    const QChar n = field[i + 1];
    if (n == u't') {
      out += u'\t';
    } else if (n == u'n') {
      out += u'\n';
    } else if (n == u'r') {
      out += u'\r';
    } else if (n == u'\\') {
      out += u'\\';
    } else {
      // Only the backslash is written here; the character after it takes its own turn in the next
      // pass.
      out += c;
      continue;
    }
    // Skips the second character of the pair, so an escaped backslash followed by t does not turn
    // into a tab.
    ++i;
  }
  return out;
}

QString TabLine(std::initializer_list<QStringView> fields) {
  QString out;
  bool first = true;
  for (QStringView f : fields) {
    if (!first) out += u'\t';
    first = false;
    out += EscapeTabField(f);
  }
  return out;
}

QStringList SplitTabLine(QStringView line) {
  QStringList out;
  for (QStringView f : line.split(u'\t')) out << UnescapeTabField(f);
  return out;
}

}  // namespace erp::ui
