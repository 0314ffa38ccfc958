#include "globals/Global_Library.h"

#include "database/Database.h"
#include "database/ServerAddress.h"
#include "globals/Funcoes.h"
#include "platform/db/Errors.h"
#include "platform/sql/EmbeddedServices.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>

// Null until the module's load-time function creates the object, and null again after LibExit, so
// callers test it before use. As a constant initial value it is in place before any load-time code
// runs and cannot overwrite the pointer set there.
TGlobal_Library* Global_Library = nullptr;

namespace erp::module {

QString ConfigFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/erp-vendas/modulo.conf");
}

// A non-empty variable ends the search even if it holds only spaces: trimming then gives empty
// text, which the caller reports as not configured, and the file is not read.
QString RolePassword() {
  const QByteArray env = qgetenv("ERP_VENDAS_ROLE_PASSWORD");
  if (!env.isEmpty()) return QString::fromLatin1(env).trimmed();
  QFile file(ConfigFilePath());
  if (!file.exists()) return {};
  // A file that others may change could hand the module a role password of their choosing.
  if (file.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)) {
    // Throwing, rather than returning empty text, tells the user the real cause. With mode 664 the
    // group may write and the file is refused; with 644 it is read.
    throw erp::db::DatabaseError(
        QStringLiteral("O arquivo %1 pode ser alterado por outros usuários; a senha do papel não "
                       "é lida dele. Deixe-o gravável só pelo dono (chmod go-w).")
            .arg(file.fileName()));
  }
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const int eq = line.indexOf(QLatin1Char('='));
    // An '=' in the first column has no name before it, so the line is skipped. The first matching
    // line wins, even when its value is empty.
    if (eq > 0 &&
        line.left(eq).trimmed().compare(QLatin1String("ROLE_PASSWORD"), Qt::CaseInsensitive) == 0) {
      return line.mid(eq + 1).trimmed();
    }
  }
  return {};
}

bool IsValidRolePassword(const QString& password) {
  static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9]{29}$"));
  return pattern.match(password).hasMatch();
}

// The value is everything after the first '=', with its spaces kept, because a password may begin
// or end with one. "PASSWORD=a=b" therefore gives "a=b". Callers trim the settings where spaces
// carry no meaning.
QString SettingValue(const QString& settings, const QString& name) {
  const QStringList lines = settings.split(QLatin1Char('\n'));
  for (QString line : lines) {
    // Splitting on the line feed leaves the carriage return of a CRLF ending, which would
    // otherwise become part of the value.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    if (line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
  }
  return {};
}

void ConfigureConnection(erp::db::Connection& connection, const QString& settings) {
  const auto address =
      erp::database::ParseServerAddress(SettingValue(settings, QStringLiteral("SERVER NAME")));
  QString user = SettingValue(settings, QStringLiteral("USER NAME")).trimmed();
  if (user.isEmpty()) {
    user = address.user;
  } else if (!address.user.isEmpty() && address.user.compare(user, Qt::CaseInsensitive) != 0) {
    throw erp::db::DatabaseError(
        QStringLiteral("O usuário do endereço do servidor (%1) não é o de USER NAME (%2): informe "
                       "um só.")
            .arg(address.user, user));
  }
  connection.SetDriverName(address.driver);
  connection.SetHostName(address.host);
  connection.SetPort(address.port);
  connection.SetDatabaseName(address.database);
  connection.SetUserName(user);
  connection.SetPassword(SettingValue(settings, QStringLiteral("PASSWORD")));
  connection.SetParam(QStringLiteral("DEFAULT COMPANY"),
                      SettingValue(settings, QStringLiteral("DEFAULT COMPANY")).trimmed());
}

}  // namespace erp::module

TGlobal_Library::TGlobal_Library() {
  DBXConnection.AfterConnect = [this](erp::db::Connection& c) { DBXConnectionAfterConnect(c); };
}

TGlobal_Library::~TGlobal_Library() {
  // A destructor is noexcept by default, so an exception leaving it would end the host's process.
  try {
    DBXConnection.Close();
  } catch (...) {
  }
}

void TGlobal_Library::DBXConnectionAfterConnect(erp::db::Connection& connection) {
  using erp::db::DatabaseError;
  // 0. An embedded file made by an older build is brought to this build's schema first (or
  //    refused), before any screen reads it.
  if (connection.IsEmbedded()) {
    erp::database::UpgradeSchema(connection.SqliteHandle(), connection.DatabaseName());
  }
  // 1. The application role. SET ROLE takes no bound parameter, so the password is pasted: only a
  // value of the one expected form is, and it never appears in a message.
  const QString role = erp::module::RolePassword();
  if (role.isEmpty()) {
    throw DatabaseError(QStringLiteral("A senha do papel VORTA_USER não está configurada (variável "
                                       "ERP_VENDAS_ROLE_PASSWORD ou "
                                       "arquivo %1).")
                            .arg(erp::module::ConfigFilePath()));
  }
  if (!erp::module::IsValidRolePassword(role)) {
    throw DatabaseError(QStringLiteral(
        "A senha configurada para o papel VORTA_USER não tem o formato esperado (29 letras "
        "maiúsculas e dígitos)."));
  }
  try {
    connection.Execute(QStringLiteral("SET ROLE VORTA_USER IDENTIFIED BY ") + role);
  } catch (const DatabaseError&) {
    throw DatabaseError(QStringLiteral("Não foi possível habilitar o papel VORTA_USER."));
  }
  // 2. Language and format parameters of the session.
  connection.Execute(QStringLiteral("BEGIN VORTA.SET_NLS_PARAMETERS; END;"));
  // 3. The current company: "DEFAULT COMPANY" as a company code; empty or a text that is no
  //    number at all gives 0. Anything with a digit in it, or a number's spelling ("inf"), must
  //    be a code written plainly: "1e400", "2,5" or a 300-digit number are refused, never 0.
  const QString text = connection.Param(QStringLiteral("DEFAULT COMPANY")).trimmed();
  qint64 company = 0;
  if (!erp::sql::ParseCompanyCode(text, &company)) {
    bool number = false;
    text.toDouble(&number);
    if (number || std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
      throw DatabaseError(erp::module::MensagemCodigoEmpresaInvalido(text));
    }
    company = 0;
  }
  erp::db::ParamList params;
  params.Set(QStringLiteral("empresa"), company);
  connection.Execute(QStringLiteral("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;"), params);
}
