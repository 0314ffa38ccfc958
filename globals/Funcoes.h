#pragma once
// Small database and text routines every screen uses. Each database routine runs one statement on
// its own query over Global_Library's connection and reads at most the first row. Table, column
// and condition texts come from the program's own constants; values always travel as bound
// parameters.

#include <QDateTime>
#include <QString>

#include "platform/db/Query.h"

// The column's value as text, or null when no row matches the key.
erp::db::Value RetornaCampo(const QString& tabela, const QString& campo, const QString& chave,
                            const QString& condicao, const erp::db::Value& valorChave);
// The value of a column of the first row of VORTA.CONFIG_VORTA, typed as the column is.
erp::db::Value RetornaConfiguracao(const QString& campo);
qint64 RetornaEmpresa();
QString RetornaUsuario();
// The sequence's next value; any failure becomes "Sequence <name> não existe!".
double ProximaSequencia(const QString& sequencia);
QDateTime DataHoraServidor();
bool RegistroAlterado(erp::db::Query* dataSet);
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
QString NomeTerminal();
bool CategoriaPedidoAtiva(double categoria);
int EntidadeAtiva(double idEntidade);
double LayoutExportacaoAtivo(double idLayout);

namespace erp::module {
// A company code is a whole number from 0 to 2147483647; anything else (not a number, infinite,
// negative, fractional, too large) is refused with this message before it reaches the database.
bool CodigoEmpresaValido(double codigo);
QString MensagemCodigoEmpresaInvalido(const QString& informado);

// The workstation name from the terminal-server variable or the computer's own name; split out
// so that the rule can be checked with any pair of values.
QString NomeTerminalDe(const QString& clientName, const QString& computerName);
}  // namespace erp::module
