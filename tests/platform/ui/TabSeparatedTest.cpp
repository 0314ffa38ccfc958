// Tab-separated fields: any text comes back byte for byte through a line, escapes are written
// for exactly the four characters that would break a line or a field, and a backslash typed by
// hand that starts no escape is kept.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/ui/TabSeparated.h"

namespace {

using erp::ui::EscapeTabField;
using erp::ui::SplitTabLine;
using erp::ui::TabLine;
using erp::ui::UnescapeTabField;

TEST(TabSeparated, EveryTextComesBackThroughALine) {
  struct Caso {
    const char* nome;
    QString texto;
    QString escrito;
  };
  const Caso casos[] = {
      {"tab", QStringLiteral("a\tb"), QStringLiteral("a\\tb")},
      {"carriage return", QStringLiteral("a\rb"), QStringLiteral("a\\rb")},
      {"line feed", QStringLiteral("a\nb"), QStringLiteral("a\\nb")},
      {"CR LF", QStringLiteral("linha 1\r\nlinha 2\r\n"),
       QStringLiteral("linha 1\\r\\nlinha 2\\r\\n")},
      {"backslash", QStringLiteral("C:\\pasta\\"), QStringLiteral("C:\\\\pasta\\\\")},
      {"backslash before a letter of an escape", QStringLiteral("\\t\\n\\r"),
       QStringLiteral("\\\\t\\\\n\\\\r")},
      {"accented text", QStringLiteral("Ação é não çãõ ÂÊ"), QStringLiteral("Ação é não çãõ ÂÊ")},
      {"empty", QString(), QString()},
      {"everything", QStringLiteral("\tÉ\\\r\n fim"), QStringLiteral("\\tÉ\\\\\\r\\n fim")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(EscapeTabField(c.texto), c.escrito);
    EXPECT_EQ(UnescapeTabField(c.escrito), c.texto);
    const QString linha = TabLine({u"COLUNA", c.texto, c.texto});
    EXPECT_FALSE(linha.contains(u'\n') || linha.contains(u'\r'));
    EXPECT_EQ(SplitTabLine(linha), (QStringList{QStringLiteral("COLUNA"), c.texto, c.texto}));
  }
}

// A file edited by hand: a backslash that starts no escape, or ends the field, stays as typed.
TEST(TabSeparated, ABackslashThatStartsNoEscapeIsKept) {
  for (const char* texto : {"C:\\pasta", "fim\\", "\\x41", "\\"}) {
    EXPECT_EQ(UnescapeTabField(QString::fromUtf8(texto)), QString::fromUtf8(texto)) << texto;
  }
  EXPECT_EQ(SplitTabLine(u"A\tC:\\pasta\\n\t"),
            (QStringList{QStringLiteral("A"), QStringLiteral("C:\\pasta\n"), QString()}));
}

}  // namespace
