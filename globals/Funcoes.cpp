/*
 * Answers the module's small database questions and holds a few text helpers. Each database
 * function opens a short-lived Query on the connection supplied by Db(), which depends on
 * Global_Library having been created, and reads the first row only. Names that cannot be bound as
 * parameters are checked against a pattern before being joined into SQL, while key values are
 * bound. What an absent row means differs by function: null, zero or false with a message.
 */
#include "globals/Funcoes.h"

#include <QRegularExpression>
#include <QSysInfo>

#include "globals/Global_Library.h"
#include "platform/sql/EmbeddedServices.h"
#include "platform/ui/MessageService.h"

using erp::db::Query;
using erp::db::Value;

namespace {

// Called for each query, so a call made while Global_Library is null ends in a DatabaseError
// instead of a null pointer access.
erp::db::Connection* Db() {
  if (Global_Library == nullptr) {
    throw erp::db::DatabaseError(QStringLiteral("O módulo não está conectado ao banco de dados."));
  }
  return &Global_Library->DBXConnection;
}

// Identifier texts pasted into SQL: names, qualified names and comma-separated lists with
// aliases. Anything else is a programming error, refused before any SQL runs.
void RequireIdentifierText(const QString& text) {
  // Compiled once and reused. The pattern needs at least one character, so an empty name is
  // refused too.
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_$#.,\\s]+$"));
  if (!pattern.match(text).hasMatch()) {
    throw erp::db::Error(
        QStringLiteral("Texto inválido para um nome de tabela ou coluna: %1").arg(text.left(60)));
  }
}

// Refuses a statement separator or the start of a comment anywhere in the text, even inside a
// quoted literal: a condition comparing with 'a--b' is rejected. An empty condition passes.
void RequireConditionText(const QString& text) {
  if (text.contains(QLatin1Char(';')) || text.contains(QLatin1String("--")) ||
      text.contains(QLatin1String("/*"))) {
    throw erp::db::Error(QStringLiteral("Condição inválida: %1").arg(text.left(60)));
  }
}

}  // namespace

// Returns the first column of the first matching row as text, whatever its type; no row and a null
// column both give null.
Value RetornaCampo(const QString& tabela, const QString& campo, const QString& chave,
                   const QString& condicao, const Value& valorChave) {
  RequireIdentifierText(tabela);
  RequireIdentifierText(campo);
  RequireIdentifierText(chave);
  RequireConditionText(condicao);
  Query q(Db());
  q.SQL() << QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela +
                 QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :1");
  // The parentheses keep an OR within the condition from overriding the key test: with "a = 1 OR b
  // = 2" the key must still match.
  if (!condicao.isEmpty()) q.SQL() << QStringLiteral("AND (") + condicao + QStringLiteral(")");
  q.ParamByName(QStringLiteral("1")) = valorChave;
  q.Open();
  if (q.IsEmpty()) return {};
  const Value v = q.FieldAt(0).AsValue();
  return v.IsNull() ? Value() : Value(v.AsString());
}

Value RetornaConfiguracao(const QString& campo) {
  RequireIdentifierText(campo);
  Query q(Db());
  q.SQL() << QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM VORTA.CONFIG_VORTA");
  q.Open();
  if (q.IsEmpty()) return {};
  // The result column carries no table prefix, so only the part after the last dot is looked up:
  // "CONFIG_VORTA.NOME" is read as "NOME". Unlike RetornaCampo, the value keeps its type.
  return q.FieldByName(campo.section(QLatin1Char('.'), -1).trimmed()).AsValue();
}

qint64 RetornaEmpresa() {
  Query q(Db());
  q.SQL() << QStringLiteral("select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual");
  // A select from dual yields exactly one row, so there is no check for an empty result.
  q.Open();
  return q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
}

QString RetornaUsuario() {
  Query q(Db());
  // USER is a reserved word in Oracle, so the alias must be quoted.
  q.SQL() << QStringLiteral("select user \"USER\" from dual");
  q.Open();
  return q.FieldByName(QStringLiteral("USER")).AsString();
}

// Each call uses up a number, which a rollback does not give back. The name is held to one
// identifier with at most one schema prefix, stricter than the lists RequireIdentifierText admits.
double ProximaSequencia(const QString& sequencia) {
  const QString nome = sequencia.trimmed();
  const QString erro = QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!");
  static const QRegularExpression pattern(
      QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
  if (!pattern.match(nome).hasMatch()) throw erp::db::DatabaseError(erro);
  try {
    Query q(Db());
    q.SQL() << QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL");
    q.Open();
    return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
  } catch (const std::exception&) {
    // A std::exception raised while reading is replaced by the same message an ill-formed name
    // gets, so the caller handles one kind of error.
    throw erp::db::DatabaseError(erro);
  }
}

QDateTime DataHoraServidor() {
  Query q(Db());
  q.SQL() << QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL");
  q.Open();
  return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

// Tells whether the current row has something to save. While editing, each field is compared as
// text with its old value; while inserting, one non-null field is enough, even if a default filled
// it. A null, closed or empty data set counts as unchanged.
bool RegistroAlterado(Query* dataSet) {
  if (dataSet == nullptr || !dataSet->Active() || dataSet->IsEmpty()) return false;
  for (const auto& f : dataSet->Fields()) {
    const bool large =
        f->DataType() == erp::db::FieldType::Memo || f->DataType() == erp::db::FieldType::Blob;
    // Memo and blob fields go by their modified flag in every state, which avoids comparing their
    // contents.
    if (large) {
      if (f->BlobModified()) return true;
      continue;
    }
    if (dataSet->State() == erp::db::DataSetState::Edit) {
      if (f->AsValue().AsString() != f->OldValue().AsString()) return true;
    } else if (dataSet->State() == erp::db::DataSetState::Insert) {
      if (!f->IsNull()) return true;
    }
  }
  return false;
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
  // An empty search text would be found at the same position forever, so the loop below would not
  // end.
  if (antigo.isEmpty()) return texto;
  QString result;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = texto.indexOf(antigo, from);
    if (at < 0) break;
    result += texto.mid(from, at - from);
    result += novo;
    // Continues in the original text after the match, so inserted text is not searched again and
    // matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    from = at + antigo.size();
  }
  result += texto.mid(from);
  return result;
}

namespace erp::module {

bool CodigoEmpresaValido(double codigo) {
  return erp::sql::IsCompanyCode(codigo);
}

// The range in the message is plain text, not taken from the check in CodigoEmpresaValido, so the
// two must be kept in step.
QString MensagemCodigoEmpresaInvalido(const QString& informado) {
  // A long text is quoted by its beginning only.
  const QString shown =
      informado.size() > 40 ? informado.left(40) + QStringLiteral("…") : informado;
  return QStringLiteral(
             "Código de empresa inválido: \"%1\". Informe um número inteiro de 0 a "
             "2147483647.")
      .arg(shown);
}

// Prefers the client name and falls back to the first 15 characters of the computer name when the
// client name is unusable; "PC1", with three characters, is too short. Trimming serves the tests
// only: an accepted client name keeps its outer spaces and full length.
QString NomeTerminalDe(const QString& clientName, const QString& computerName) {
  const QString trimmed = clientName.trimmed();
  const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                           trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 ||
                           clientName.contains(QLatin1Char('?')) ||
                           clientName.contains(QChar(0x00FF));
  QString name = useComputer ? computerName.left(15) : clientName;
  // Only a-z change: accented letters stay as they are.
  for (auto& ch : name) {
    // Lower and upper case lie 32 apart in ASCII, so 'a' (97) becomes 'A' (65).
    if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ch = QChar(ch.unicode() - 32);
  }
  return name;
}

}  // namespace erp::module

QString NomeTerminal() {
  // An unset ClientName reads as empty, which selects the machine's host name.
  return erp::module::NomeTerminalDe(QString::fromLocal8Bit(qgetenv("ClientName")),
                                     QSysInfo::machineHostName());
}

// Category 0 passes without a query. For an unknown or inactive category the user has already been
// told when false comes back, so callers need no message of their own.
bool CategoriaPedidoAtiva(double categoria) {
  if (categoria == 0) return true;
  Query q(Db());
  q.SQL() << QStringLiteral(
      "SELECT Ativa FROM VORTA_VEN.CATEGORIA_PEDIDO WHERE sequencial_categoria_pedido = "
      ":sequencial_categoria_pedido");
  q.ParamByName(QStringLiteral("sequencial_categoria_pedido")) = Value(categoria);
  q.Open();
  if (q.IsEmpty()) {
    erp::ui::Messages().Warning(QStringLiteral("Categoria não cadastrada!"),
                                QStringLiteral("Atenção"));
    return false;
  }
  if (q.FieldByName(QStringLiteral("Ativa")).AsFloat() == 0) {
    erp::ui::Messages().Error(QStringLiteral("Atenção! Esta categoria está desativada!"),
                              QStringLiteral("Atenção"));
    return false;
  }
  return true;
}

int EntidadeAtiva(double idEntidade) {
  Query q(Db());
  q.SQL() << QStringLiteral(" select ativa ") << QStringLiteral("   from vorta_ven.entidade ")
          << QStringLiteral("  where id_entidade = :id_entidade ");
  q.ParamByName(QStringLiteral("id_entidade")) = Value(idEntidade);
  q.Open();
  // An unknown entity gives 0, the same as one whose flag is 0, and no message is shown here,
  // unlike in CategoriaPedidoAtiva.
  if (q.IsEmpty()) return 0;
  return static_cast<int>(q.FieldByName(QStringLiteral("ativa")).AsInteger());
}

// Returns the flag itself as a number, with 0 also standing for a layout that is not found.
double LayoutExportacaoAtivo(double idLayout) {
  Query q(Db());
  q.SQL() << QStringLiteral(
      "SELECT ativo FROM vorta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp");
  q.ParamByName(QStringLiteral("id_layout_exp")) = Value(idLayout);
  q.Open();
  if (q.IsEmpty()) return 0;
  return q.FieldByName(QStringLiteral("ativo")).AsFloat();
}
