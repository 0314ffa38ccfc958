#pragma once

// The file of a company's settings that "Exportar" writes and "Importar" reads: one setting a
// line, in tab-separated fields (platform/ui/TabSeparated), over the settings index.

#include <QString>
#include <QStringList>
#include <vector>

#include "parameters/editor/IndiceParametros.h"

namespace erp::db {
class Query;
}  // namespace erp::db

namespace erp::parameters {

// The settings of a row as a text that a person reads and edits, one setting a line: the column,
// where the setting is and what it is called, and its value, separated by tabs. Values are written
// as the screen shows them: numbers with a decimal comma ("7,5"), times of day "08:30", dates
// "dd/mm/aaaa"; check boxes, choices and codes as stored ("1", "D"), what a check box's or a
// choice's stored values mean written beside the caption. A tab, a carriage return, a line break
// or a backslash in a text is written as \t, \r, \n or \\, so that a text comes back byte for
// byte. What a company may not take from another (the key, job numbers, passwords, codes naming
// a company) is left out.
QString ExportaParametros(erp::db::Query& linha, const QString& cabecalho);

// A value of the text read back, with the line (from 1) it was read from.
struct ValorImportado {
  const Parametro* parametro = nullptr;
  erp::db::Value valor;
  int linha = 0;
};

// How many of the lines left out are listed one by one; the others are counted in one line.
inline constexpr int kIgnoradasListadas = 50;

// A text read back: the value of each setting it names, in the order of the text, and the lines
// left out with the reason ("Linha 5: ..."; after kIgnoradasListadas of them, "… e mais N
// linhas."). Values are read in the screen's forms ("7,5", "08:30", "15/03/2025") and in the
// stored ones that earlier exports wrote ("7.5", "0.25", "1899-12-30 08:00:00", "2025-03-15"); a
// value that cannot be read as its column's type is a line left out. Blank lines and lines that
// start with "#" are skipped.
struct Importacao {
  std::vector<ValorImportado> valores;
  QStringList ignoradas;
  // True when no line names a column of the row: the text is not a file of settings.
  bool naoEParametros = false;
};
Importacao ImportaParametros(const QString& texto);
}  // namespace erp::parameters
