/*
 * Turns the text of a server address into a ServerAddress: Qt driver, host, port, user and
 * database. The scheme alone decides the kind; PostgreSQL and Oracle addresses are then parsed and
 * checked as URLs, while ODBC and embedded ones are cut out of the text by position. Text without
 * a known server scheme counts as the path of an embedded file, so a mistyped scheme is not
 * reported here. Refusals are DatabaseError with a Portuguese message that quotes the address and
 * shows the expected form.
 */
#include "database/ServerAddress.h"

#include <QRegularExpression>
#include <QUrl>

#include "platform/db/Errors.h"

namespace erp::database {

namespace {

using erp::db::DatabaseError;

bool HasScheme(const QString& text, QLatin1String scheme) {
  return text.startsWith(scheme, Qt::CaseInsensitive) && text.size() > scheme.size() &&
         text.at(scheme.size()) == u':';
}

// An address quoted in a message: a password written into it masked, long ones by their
// beginning only.
QString Quoted(const QString& text) {
  static const QRegularExpression password(QStringLiteral("^([^:/]+://[^/@]*?:)[^/]*@"));
  QString shown = text;
  shown.replace(password, QStringLiteral("\\1********@"));
  return shown.size() > 200 ? shown.left(200) + QStringLiteral("…") : shown;
}

ServerAddress ParseServerUrl(const QString& text, ServerAddress::Kind kind) {
  const bool postgres = kind == ServerAddress::Kind::Postgres;
  const QString form = postgres ? QStringLiteral("postgresql://[USUÁRIO@]SERVIDOR[:PORTA]/BANCO")
                                : QStringLiteral("oracle://[USUÁRIO@]SERVIDOR[:PORTA]/SERVIÇO");
  // Returns the exception instead of throwing it, so each check below keeps a visible throw.
  const auto refuse = [&](const QString& why) {
    return DatabaseError(QStringLiteral("Endereço do servidor inválido (%1): %2. Use %3.")
                             .arg(Quoted(text), why, form));
  };
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid()) throw refuse(QStringLiteral("não é um endereço bem formado"));
  // user:password@host: a password in an address ends up in shell histories and settings files.
  if (url.userInfo(QUrl::FullyEncoded).contains(u':')) {
    throw refuse(QStringLiteral("a senha não faz parte do endereço; informe-a à parte"));
  }
  if (url.hasQuery() || url.hasFragment()) {
    throw refuse(QStringLiteral("opções (?…, #…) não são aceitas"));
  }
  if (url.host().isEmpty()) throw refuse(QStringLiteral("falta o servidor"));
  // QUrl gives -1 for a missing port and rejects numbers above 65535 as invalid, which leaves 0 to
  // be refused here.
  if (url.port() == 0) throw refuse(QStringLiteral("a porta deve estar entre 1 e 65535"));
  const QString path = url.path(QUrl::FullyDecoded);
  // Exactly one segment is accepted: "/vendas" passes, while "/" is too short and "/a/b" has a
  // second slash.
  if (!path.startsWith(u'/') || path.size() < 2 || path.indexOf(u'/', 1) >= 0) {
    throw refuse(postgres ? QStringLiteral("falta o nome do banco, um só, depois da barra")
                          : QStringLiteral("falta o serviço, um só, depois da barra"));
  }
  ServerAddress a;
  a.kind = kind;
  a.driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QOCI");
  a.host = url.host(QUrl::FullyDecoded);
  a.port = url.port(-1);
  a.user = url.userName(QUrl::FullyDecoded);
  a.database = path.mid(1);
  // "Vendas" becomes "vendas", but "Minha-Base" and Oracle service names keep their spelling.
  if (postgres && IsPlainDatabaseName(a.database)) a.database = a.database.toLower();
  return a;
}

}  // namespace

bool IsPlainDatabaseName(const QString& name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
  return plain.match(name).hasMatch();
}

ServerAddress::Kind AddressKind(const QString& input) {
  const QString text = input.trimmed();
  if (HasScheme(text, QLatin1String("postgresql")) || HasScheme(text, QLatin1String("postgres"))) {
    return ServerAddress::Kind::Postgres;
  }
  if (HasScheme(text, QLatin1String("oracle"))) return ServerAddress::Kind::Oracle;
  if (HasScheme(text, QLatin1String("odbc"))) return ServerAddress::Kind::Odbc;
  return ServerAddress::Kind::Embedded;
}

ServerAddress ParseServerAddress(const QString& input) {
  const QString text = input.trimmed();
  ServerAddress a;
  a.kind = AddressKind(text);
  switch (a.kind) {
    case ServerAddress::Kind::Postgres:
    case ServerAddress::Kind::Oracle:
      return ParseServerUrl(text, a.kind);
    case ServerAddress::Kind::Odbc:
      a.driver = QStringLiteral("QODBC");
      // 5 is the length of "odbc:". The DSN is kept as written; the trim below serves just to
      // detect an empty one.
      a.database = text.mid(5);
      if (a.database.trimmed().isEmpty()) {
        throw DatabaseError(QStringLiteral("Endereço do servidor inválido (%1): falta o nome da "
                                           "fonte de dados. Use odbc:DSN.")
                                .arg(Quoted(text)));
      }
      return a;
    case ServerAddress::Kind::Embedded:
      break;
  }
  a.driver = QStringLiteral("QSQLITE");
  // 7 is the length of "sqlite:". A "file:" prefix is not cut and stays part of the database name.
  a.database = HasScheme(text, QLatin1String("sqlite")) ? text.mid(7) : text;
  return a;
}

}  // namespace erp::database
