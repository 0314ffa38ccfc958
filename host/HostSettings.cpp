/*
 * Collects the host's settings from arguments, file and environment, and prepares the demo
 * database when no server was named. Sources are read from strongest to weakest and each later one
 * fills only fields still empty, so the first non-empty value stands. ParseHostSettings must run
 * first, since PrepareDemoDatabase overwrites the server and fills in a missing user and password.
 * SettingsText then writes the result in the NAME=VALUE form that the module's SettingValue reads.
 * Functions returning an optional text use an empty optional for success.
 */
#include "host/HostSettings.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>

namespace {

QString Env(const char* name) {
  return QString::fromLocal8Bit(qgetenv(name));
}

// The alphabet must not be empty. bounded(n) gives 0 to n-1, so each index stays inside it, and
// the system generator suits passwords because its output cannot be predicted from a seed.
QString RandomText(int length, const QString& alphabet) {
  QString s;
  auto* rng = QRandomGenerator::system();
  for (int i = 0; i < length; ++i) s += alphabet[rng->bounded(static_cast<int>(alphabet.size()))];
  return s;
}

// A file that only its owner can read and write.
bool WritePrivateFile(const QString& path, const QString& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // The permissions are narrowed while the file is still empty, before the secret is written into
  // it.
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  f.write(content.toUtf8());
  // Writes are buffered, so a full disk may show only here; closing the file in the destructor
  // would report nothing.
  return f.flush();
}

// An unreadable file and a blank first line both give empty text, and callers treat them alike.
// Trimming removes the line ending along with any spaces around the value.
QString ReadFirstLine(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(f.readLine()).trimmed();
}

std::optional<QString> ReadConfigFile(const QString& path, HostSettings& out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path);
  }
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    // '#' starts a comment only at the beginning of a line; later in a line it belongs to the
    // value.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0) continue;
    const QString key = line.left(eq).trimmed().toLower();
    const QString value = line.mid(eq + 1).trimmed();
    // The emptiness test keeps command-line values and also makes the first of two repeated keys
    // win. Unknown keys are ignored without an error.
    if (key == QLatin1String("server") && out.server.isEmpty()) out.server = value;
    if (key == QLatin1String("user") && out.user.isEmpty()) out.user = value;
    if (key == QLatin1String("company") && out.company.isEmpty()) out.company = value;
    if (key == QLatin1String("module") && out.modulePath.isEmpty()) out.modulePath = value;
    if (key == QLatin1String("password_file") && out.password.isEmpty()) {
      // The key holds a path, not the password. If nothing can be read there, the password stays
      // empty and ParseHostSettings goes on to ERP_PASSWORD.
      out.password = ReadFirstLine(value);
    }
  }
  return std::nullopt;
}

}  // namespace

// The text is UTF-8 because DBSyncXE decodes it as such. The company line is left out when empty;
// the module reads a missing name as empty text and starts with company 0.
QByteArray HostSettings::SettingsText() const {
  QByteArray text;
  text += "SERVER NAME=" + server.toUtf8() + "\n";
  text += "USER NAME=" + user.toUtf8() + "\n";
  text += "PASSWORD=" + password.toUtf8() + "\n";
  if (!company.isEmpty()) text += "DEFAULT COMPANY=" + company.toUtf8() + "\n";
  return text;
}

// Building the text needs no QApplication, which lets main print it before it looks for a display.
QString HostHelp() {
  return QStringLiteral(
      "erphost: abre a tela \"Parâmetros Módulo de Vendas\" do módulo de vendas.\n"
      "\n"
      "Uso: erphost [opções]\n"
      "\n"
      "  --server ORIGEM      banco de dados: caminho de um arquivo SQLite (ou sqlite:CAMINHO),\n"
      "                       oracle://HOST[:PORTA]/SERVIÇO, postgresql://HOST[:PORTA]/BANCO ou\n"
      "                       odbc:DSN (variável ERP_SERVER)\n"
      "  --user USUÁRIO       usuário do banco (variável ERP_USER)\n"
      "  --password-file ARQ  arquivo cuja primeira linha é a senha; sem ele a senha vem da\n"
      "                       variável ERP_PASSWORD. A senha nunca é aceita na linha de comando.\n"
      "  --company CÓDIGO     empresa inicial, \"DEFAULT COMPANY\" (variável ERP_COMPANY)\n"
      "  --config ARQ         arquivo de configuração com linhas chave=valor: server, user,\n"
      "                       company, password_file, module\n"
      "  --module ARQ         a biblioteca do módulo (padrão: a que acompanha o erphost)\n"
      "  --non-modal          mostra a tela sem esperar (o erphost espera a janela fechar)\n"
      "  --help               esta ajuda\n"
      "\n"
      "Sem --server, usa o banco de demonstração em $XDG_DATA_HOME/erp-vendas/demo.db, criado na\n"
      "primeira execução com \"erpdb create\"; o usuário ADMIN recebe uma senha gerada, guardada "
      "em\n"
      "$XDG_DATA_HOME/erp-vendas/demo.senha, legível só pelo dono.\n"
      "\n"
      "A senha do papel VORTA_USER (29 letras maiúsculas e dígitos) vem da variável\n"
      "ERP_VENDAS_ROLE_PASSWORD ou da linha ROLE_PASSWORD= de ~/.config/erp-vendas/modulo.conf;\n"
      "para o banco de demonstração o erphost gera uma quando falta.\n");
}

std::optional<QString> ParseHostSettings(const QStringList& args, HostSettings& out) {
  QString config;
  QString passwordFile;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Takes the next argument as the value and moves the loop index past it, so it is not read as
    // an option itself. The value is not inspected: "--user --server" sets the user to "--server".
    // The reference to the option's own name stays valid for the error text because args does not
    // change.
    const auto value = [&](QString& target) -> std::optional<QString> {
      if (i + 1 >= args.size()) return QStringLiteral("Falta o valor de %1.").arg(a);
      target = args[++i];
      return std::nullopt;
    };
    std::optional<QString> error;
    if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      out.help = true;
    } else if (a == QLatin1String("--server")) {
      error = value(out.server);
    } else if (a == QLatin1String("--user")) {
      error = value(out.user);
    } else if (a == QLatin1String("--company")) {
      error = value(out.company);
    } else if (a == QLatin1String("--config")) {
      error = value(config);
    } else if (a == QLatin1String("--password-file")) {
      error = value(passwordFile);
    } else if (a == QLatin1String("--module")) {
      error = value(out.modulePath);
    } else if (a == QLatin1String("--non-modal")) {
      out.modal = false;
    } else if (a == QLatin1String("--password")) {
      // Refused outright because a process's arguments can be listed by other users of the
      // machine.
      return QStringLiteral(
          "A senha não é aceita na linha de comando; use --password-file ou ERP_PASSWORD.");
    } else {
      return QStringLiteral("Opção desconhecida: %1 (veja erphost --help).").arg(a);
    }
    if (error) return error;
  }
  // Read before the configuration file, so this password outranks the one from password_file. An
  // explicitly named file that yields nothing is an error, not a reason to try the next source.
  if (!passwordFile.isEmpty()) {
    out.password = ReadFirstLine(passwordFile);
    if (out.password.isEmpty()) {
      return QStringLiteral("O arquivo de senha %1 está vazio ou não pode ser lido.")
          .arg(passwordFile);
    }
  }
  if (!config.isEmpty()) {
    if (auto error = ReadConfigFile(config, out)) return error;
  }
  // The environment comes last. With --server a.db, server=b.db in the file and ERP_SERVER=c.db,
  // the result is a.db.
  if (out.server.isEmpty()) out.server = Env("ERP_SERVER");
  if (out.user.isEmpty()) out.user = Env("ERP_USER");
  if (out.password.isEmpty()) out.password = Env("ERP_PASSWORD");
  if (out.company.isEmpty()) out.company = Env("ERP_COMPANY");
  return std::nullopt;
}

std::optional<QString> PrepareDemoDatabase(HostSettings& settings, const QString& erpdbPath) {
  QString dataHome = Env("XDG_DATA_HOME");
  if (dataHome.isEmpty()) dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  const QString folder = dataHome + QStringLiteral("/erp-vendas");
  const QString database = folder + QStringLiteral("/demo.db");
  const QString secretFile = folder + QStringLiteral("/demo.senha");
  QDir().mkpath(folder);

  // Either file missing leads to a new password. When only the secret is missing, the database and
  // its data stay and just ADMIN's password is replaced.
  if (!QFile::exists(database) || ReadFirstLine(secretFile).isEmpty()) {
    const QString password =
        RandomText(24, QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789"));
    if (!QFile::exists(database)) {
      QProcess create;
      create.start(erpdbPath, {QStringLiteral("create"), database});
      if (!create.waitForFinished(120000) || create.exitCode() != 0) {
        // A half-made file must go, because the next run takes the file's existence as proof that
        // the database was created.
        QFile::remove(database);
        return QStringLiteral("Não foi possível criar o banco de demonstração: %1")
            .arg(QString::fromUtf8(create.readAllStandardError()).trimmed());
      }
      // It holds the login hashes: only its owner reads it.
      QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QProcess passwd;
    passwd.start(erpdbPath, {QStringLiteral("passwd"), database, QStringLiteral("ADMIN")});
    // The password goes through standard input so that it does not show in the process list;
    // closing the channel then signals the end of input.
    passwd.write((password + QLatin1Char('\n')).toUtf8());
    passwd.closeWriteChannel();
    if (!passwd.waitForFinished(60000) || passwd.exitCode() != 0) {
      return QStringLiteral("Não foi possível definir a senha do usuário ADMIN: %1")
          .arg(QString::fromUtf8(passwd.readAllStandardError()).trimmed());
    }
    // On a first run the secret is stored only after erpdb accepted the password. If that step
    // fails there is no secret file, and the next run sets a password again.
    if (!WritePrivateFile(secretFile, password + QLatin1Char('\n'))) {
      return QStringLiteral("Não foi possível gravar %1.").arg(secretFile);
    }
  }
  settings.server = database;
  if (settings.user.isEmpty()) settings.user = QStringLiteral("ADMIN");
  if (settings.password.isEmpty()) settings.password = ReadFirstLine(secretFile);

  // The module reads the role password from its own settings; the demo gets one of its own.
  QString configHome = Env("XDG_CONFIG_HOME");
  if (configHome.isEmpty()) configHome = QDir::homePath() + QStringLiteral("/.config");
  const QString moduleConfig = configHome + QStringLiteral("/erp-vendas/modulo.conf");
  // An existing configuration file is never overwritten, since it may hold the user's own role
  // password.
  if (Env("ERP_VENDAS_ROLE_PASSWORD").isEmpty() && !QFile::exists(moduleConfig)) {
    // Length and alphabet match what IsValidRolePassword accepts; a value of another form would
    // make every connection fail.
    const QString role = RandomText(29, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
    if (!WritePrivateFile(moduleConfig, QStringLiteral("ROLE_PASSWORD=") + role + '\n')) {
      return QStringLiteral("Não foi possível gravar %1.").arg(moduleConfig);
    }
  }
  return std::nullopt;
}
