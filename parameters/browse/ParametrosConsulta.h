#pragma once

// The query of the parameter data set (MainTable of TF_ParametrosVenda): every stored column of
// VORTA_VEN.PARAMETROS, the descriptions of the referenced rows, the run dates of the scheduled
// jobs and the derived columns, for the companies the user may see. The text is Oracle SQL, built
// once from the column catalogue; the connection translates it for other databases.
//
// The row has well over a hundred look-ups, more than some databases join in one SELECT (SQLite
// stops at 64): the first sixty are outer joins, the others scalar subqueries, which on a unique
// key give exactly what the outer join gives.

#include <QString>
#include <QStringList>
#include <vector>

namespace erp::parameters {

// The SELECT statement (one select item per line).
const QString& ParametrosVendaSql();

// The list of the browse screen reads only what it shows and locates by: the company's code and
// name, in the same order and for the same companies as ParametrosVendaSql.
const QString& ParametrosVendaListaSql();

// One company's whole row (:CODIGO_EMPRESA), as ParametrosVendaSql reads it; nothing for a
// company the user may not see.
const QString& ParametrosVendaLinhaSql();

// The result columns, in select order (each name once).
const QStringList& ParametrosVendaColumns();

// The columns that are shown but never written back: the company name, the descriptions, the job
// run dates and the derived columns.
const QStringList& ParametrosVendaNeverWritten();

// Columns read with a starting value (NVL) and that value, as the column stores it.
struct ReadDefault {
  QString column;
  QString value;
  bool text;
};
const std::vector<ReadDefault>& ParametrosVendaReadDefaults();

// A derived column listing, separated by ';', the columns of the row that were null in the
// table and are shown with their starting value; the save writes those values back.
inline constexpr char kColunasLidasNulas[] = "COLUNAS_LIDAS_NULAS";

// The observation of the automatic blocking of returned labels, read and written apart.
const QString& ObservacaoBloqueioDevolucaoSql();

}  // namespace erp::parameters
