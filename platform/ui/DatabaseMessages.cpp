/*
 * Turns a database error into the words of the message box and the text of its details. Screens
 * register wording for a unique key; DatabaseErrorText looks it up by the table and columns the
 * error reports and otherwise uses a general sentence or the error's own message.
 * DatabaseErrorDetails calls it first, to leave out a text the user already sees.
 */
#include "platform/ui/DatabaseMessages.h"

#include "platform/sql/Translator.h"

#include <map>
#include <utility>

namespace erp::ui {

namespace {

QString KeyOf(const QString& table, const QStringList& columns) {
  QStringList upper;
  for (const QString& c : columns) upper << c.toUpper();
  // VORTA_VEN.PARAMETROS with the columns codigo and empresa gives
  // "VORTA_VEN__PARAMETROS|CODIGO,EMPRESA". The columns are not sorted, so a registration matches
  // only when it lists them in the order the error does.
  return erp::sql::EmbeddedTableName(table) + QLatin1Char('|') + upper.join(QLatin1Char(','));
}

std::map<QString, DuplicateWords>& Registered() {
  static std::map<QString, DuplicateWords> words;
  return words;
}

}  // namespace

void SayDuplicateAs(const QString& table, const QStringList& columns, DuplicateWords words) {
  Registered()[KeyOf(table, columns)] = std::move(words);
}

QString DatabaseErrorText(const db::DatabaseError& error) {
  // A driver that fails without a word (a dead connection's later statements) must not give an
  // empty message box.
  if (error.Message().trimmed().isEmpty()) {
    return QStringLiteral(
        "O banco de dados recusou a operação sem informar o motivo. Nada foi gravado; tente "
        "novamente.");
  }
  if (!error.FromDatabase()) return error.Message();
  switch (error.Failure()) {
    case db::DatabaseFailure::Duplicate: {
      const auto it = Registered().find(KeyOf(error.Table(), error.Columns()));
      // Without column names the error cannot tell which key was duplicated, so the general
      // sentence is used.
      if (it != Registered().end() && !error.Columns().isEmpty()) return it->second(error.Values());
      return QStringLiteral(
          "Já existe um registro com estes dados. Verifique os valores "
          "informados.");
    }
    case db::DatabaseFailure::ForeignKey:
      return QStringLiteral(
          "O registro não pode ser gravado ou excluído: um código informado não "
          "existe no cadastro, ou o registro ainda é usado em outro lugar.");
    case db::DatabaseFailure::Busy:
      return QStringLiteral(
          "O banco de dados está ocupado por outro usuário. Aguarde alguns "
          "instantes e tente novamente.");
    case db::DatabaseFailure::ConnectionLost:
    case db::DatabaseFailure::Other:
      break;
  }
  return error.Message();
}

QString DatabaseErrorDetails(const db::DatabaseError& error) {
  const QString text = DatabaseErrorText(error);
  if (!error.FromDatabase()) return text == error.DatabaseText() ? QString() : error.DatabaseText();
  return text == error.Message() ? QString() : error.Message();
}

}  // namespace erp::ui
