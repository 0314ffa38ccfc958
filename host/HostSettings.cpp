/*
 * Gathers what erphost needs to start the module from the arguments, an optional key=value file
 * and the environment, and prepares the demo database when no server was named. Sources are read
 * from strongest to weakest, and an empty text field means "not set yet", so a weaker source fills
 * only what is still empty. One option table feeds the parser, the help and the refusal messages.
 * Functions that can fail return the message to show, and nullopt means success. main parses
 * before it creates the QApplication, calls PrepareDemoDatabase only if server stayed empty, and
 * then passes SettingsText to the module.
 */
#include "host/HostSettings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>
#include <vector>

#include "database/Database.h"
#include "platform/db/Errors.h"

namespace {

// An unset variable and an empty one both give empty text, which ParseHostSettings treats as "not
// given".
QString Env(const char* name) {
  return QString::fromLocal8Bit(qgetenv(name));
}

// Draws each character independently from the operating system's generator, which needs no seed.
// bounded(n) gives 0 to n-1, so the alphabet must not be empty.
QString RandomText(int length, const QString& alphabet) {
  QString s;
  auto* rng = QRandomGenerator::system();
  for (int i = 0; i < length; ++i) s += alphabet[rng->bounded(static_cast<int>(alphabet.size()))];
  return s;
}

// A file that cannot be opened and a blank first line both give empty text; callers take either as
// "no password". Trimming drops the line end, and with it any spaces around the password.
QString ReadFirstLine(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(f.readLine()).trimmed();
}

// Only a file that cannot be opened is an error; unknown keys are skipped. Each field is written
// only while empty, so command line values survive, and of two lines with the same key the first
// non-empty one wins.
std::optional<QString> ReadConfigFile(const QString& path, HostSettings& out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
    return QStringLiteral("Não foi possível ler o arquivo de configuração %1.").arg(path);
  }
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const int eq = line.indexOf(QLatin1Char('='));
    // Skips lines without '=' (-1) and lines with nothing before it (0).
    if (eq <= 0) continue;
    const QString key = line.left(eq).trimmed().toLower();
    // Only the first '=' separates, so "server=odbc:a=b" keeps the value "odbc:a=b".
    const QString value = line.mid(eq + 1).trimmed();
    if (key == QLatin1String("server") && out.server.isEmpty()) out.server = value;
    if (key == QLatin1String("user") && out.user.isEmpty()) out.user = value;
    if (key == QLatin1String("company") && out.company.isEmpty()) out.company = value;
    if (key == QLatin1String("module") && out.modulePath.isEmpty()) out.modulePath = value;
    if (key == QLatin1String("password_file") && out.password.isEmpty()) {
      // An unreadable file leaves the password empty without an error here, so ERP_PASSWORD can
      // still supply it.
      out.password = ReadFirstLine(value);
    }
  }
  return std::nullopt;
}

// The options of erphost, one row each: the parser and the help are made from this table.
struct HostOption {
  // Without dashes. The long name comes last, because the refusal messages quote names.last().
  QStringList names;
  QString value;  // empty: a switch
  // Each '\n' starts a new line in the help column of HostHelp.
  QString help;
};

// Built on the first call and kept until the program ends, so the pointers FindOption returns into
// it stay valid. The row order is the order of the help.
const std::vector<HostOption>& HostOptions() {
  static const std::vector<HostOption> options = {
      {{QStringLiteral("server")},
       QStringLiteral("ENDEREÇO"),
       QStringLiteral("banco de dados (variável ERP_SERVER): caminho de um arquivo SQLite\n"
                      "(ou sqlite:CAMINHO), postgresql://[USUÁRIO@]SERVIDOR[:PORTA]/BANCO,\n"
                      "oracle://[USUÁRIO@]SERVIDOR[:PORTA]/SERVIÇO ou odbc:DSN")},
      {{QStringLiteral("user")},
       QStringLiteral("USUÁRIO"),
       QStringLiteral("usuário do banco (variável ERP_USER)")},
      {{QStringLiteral("password-file")},
       QStringLiteral("ARQ"),
       QStringLiteral("arquivo cuja primeira linha é a senha; sem ele a senha vem da variável\n"
                      "ERP_PASSWORD. A senha nunca é aceita na linha de comando.")},
      {{QStringLiteral("company")},
       QStringLiteral("CÓDIGO"),
       QStringLiteral("empresa inicial, \"DEFAULT COMPANY\" (variável ERP_COMPANY)")},
      {{QStringLiteral("config")},
       QStringLiteral("ARQ"),
       QStringLiteral("arquivo de configuração com linhas chave=valor: server, user, company,\n"
                      "password_file, module")},
      {{QStringLiteral("module")},
       QStringLiteral("ARQ"),
       QStringLiteral("a biblioteca do módulo (padrão: a instalada com o erphost)")},
      {{QStringLiteral("non-modal")},
       {},
       QStringLiteral("mostra a tela sem esperar (o erphost espera a janela fechar)")},
      {{QStringLiteral("h"), QStringLiteral("help")}, {}, QStringLiteral("esta ajuda")},
      {{QStringLiteral("v"), QStringLiteral("version")}, {}, QStringLiteral("a versão do erphost")},
  };
  return options;
}

QString OptionName(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// "-h, --help", "--server ENDEREÇO": as the help lists it.
QString OptionSpelling(const HostOption& o) {
  QStringList names;
  for (const QString& n : o.names) names << OptionName(n);
  QString s = names.join(QStringLiteral(", "));
  if (!o.value.isEmpty()) s += QLatin1Char(' ') + o.value;
  return s;
}

// Expects the name without dashes or "=value"; the match is exact and case-sensitive. Null means
// no such option.
const HostOption* FindOption(const QString& name) {
  for (const HostOption& o : HostOptions()) {
    if (o.names.contains(name)) return &o;
  }
  return nullptr;
}

// Why QCommandLineParser refused the arguments, in this program's words: its own texts are
// English. The refusals left after unknown options are a value missing after an option that
// takes one (the option last) and a value given to a switch (--non-modal=1).
QString RefusalOf(const QCommandLineParser& parser, const QStringList& args) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty()) {
    const QString name = unknown.first();
    return QStringLiteral("Opção desconhecida: %1 (veja erphost --help).").arg(OptionName(name));
  }
  for (int i = 1; i < args.size(); ++i) {
    QString name = args[i];
    while (name.startsWith(u'-')) name.remove(0, 1);
    // For "--non-modal=1" the stripped text is "non-modal=1" and eq is 9, so the lookup uses
    // "non-modal", a switch, and the message says it takes no value.
    const qsizetype eq = name.indexOf(u'=');
    const HostOption* o = FindOption(eq < 0 ? name : name.left(eq));
    // Arguments without a dash are values, even when one happens to spell an option's name, as in
    // "--user server".
    if (o == nullptr || !args[i].startsWith(u'-')) continue;
    if (o->value.isEmpty() && eq >= 0) {
      return QStringLiteral("A opção %1 não leva valor.").arg(OptionName(o->names.last()));
    }
    // With the arguments "erphost --user", i is 1 and i + 1 equals the size 2, so the value is
    // missing. "--user=" has eq >= 0 and is not reported here.
    if (!o->value.isEmpty() && eq < 0 && i + 1 == args.size()) {
      return QStringLiteral("Falta o valor de %1.").arg(OptionName(o->names.last()));
    }
  }
  return QStringLiteral("Linha de comando inválida (veja erphost --help).");
}

}  // namespace

// Each value must stay on one line, since a line end closes the entry for the module's reader. The
// result holds the password in plain text; main overwrites its copy once DBSyncXE has returned.
QByteArray HostSettings::SettingsText() const {
  QByteArray text;
  text += "SERVER NAME=" + server.toUtf8() + "\n";
  text += "USER NAME=" + user.toUtf8() + "\n";
  text += "PASSWORD=" + password.toUtf8() + "\n";
  if (!company.isEmpty()) text += "DEFAULT COMPANY=" + company.toUtf8() + "\n";
  return text;
}

// The generic location does not include the application name, so the path is the same before and
// after main sets one; the help is printed before that.
QString DemoFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/erp-vendas");
}

// Must be the same path as the module's ConfigFilePath, or the module would not find the role
// password that PrepareDemoDatabase writes.
QString ModuleConfigFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/erp-vendas/modulo.conf");
}

QString HostHelp() {
  QString text = QStringLiteral(
      "erphost: abre a tela \"Parâmetros Módulo de Vendas\" do módulo de vendas.\n"
      "\n"
      "Uso: erphost [opções]\n"
      "\n"
      "Opções:\n");
  constexpr int kColumn = 27;
  for (const HostOption& o : HostOptions()) {
    QString first = QStringLiteral("  ") + OptionSpelling(o);
    const QStringList lines = o.help.split(u'\n');
    // The extra 1 keeps a space before the help text: a spelling of 26 characters still shares its
    // line, one of 27 gets a line of its own. "  --server ENDEREÇO" has 19 and is padded to 27.
    if (first.size() + 1 > kColumn) {
      text += first + u'\n';
      first.clear();
    }
    for (const QString& line : lines) {
      text += first.leftJustified(kColumn) + line + u'\n';
      // Once cleared, it pads the following lines with 27 blanks, which aligns them under the
      // first.
      first.clear();
    }
  }
  // Both paths go in through one arg() call, so a '%' sequence inside the first path is not taken
  // for a placeholder.
  text += QStringLiteral(
              "\n"
              "Sem --server, usa o banco de demonstração, criado na primeira execução:\n"
              "  %1/demo.db\n"
              "O usuário ADMIN recebe uma senha gerada, guardada num arquivo legível só pelo "
              "dono:\n"
              "  %1/demo.senha\n"
              "Um banco feito por uma versão anterior é atualizado ao ser aberto.\n"
              "\n"
              "A senha do papel VORTA_USER (29 letras maiúsculas e dígitos) vem da variável\n"
              "ERP_VENDAS_ROLE_PASSWORD ou da linha ROLE_PASSWORD= de\n"
              "  %2\n"
              "Para o banco de demonstração o erphost gera uma quando falta.\n"
              "\n"
              "Registro (desligado por padrão), pela variável QT_LOGGING_RULES:\n"
              "  erp.sql.debug=true     cada instrução enviada ao banco, com os nomes dos\n"
              "                         parâmetros (nunca os valores)\n"
              "  erp.module.debug=true  cada função do módulo chamada e o seu resultado\n"
              "\n"
              "Código de saída:\n"
              "  0  a tela foi fechada (ou --help, --version)\n"
              "  1  falha do módulo ou do banco de dados (a mensagem na saída de erros e, com\n"
              "     tela gráfica, numa janela)\n"
              "  2  linha de comando errada, ou não há tela gráfica\n")
              .arg(DemoFolder(), ModuleConfigFile());
  return text;
}

// args[0] must be the program name. After an error, out may be partly filled and must not be used.
// For example, with --server a.db, a file holding server=b.db and user=ana, and ERP_USER=bob with
// ERP_COMPANY=3, the result is a.db, ana and 3.
std::optional<QString> ParseHostSettings(const QStringList& args, HostSettings& out) {
  // A password given on the command line is visible to every user of the machine (ps): refused
  // before anything else, in any spelling.
  for (int i = 1; i < args.size(); ++i) {
    QString a = args[i];
    while (a.startsWith(u'-')) a.remove(0, 1);
    // "-password", "--password" and "--password=x" all match; "--password-file" does not, because
    // '-' follows the word instead of '='. The message does not repeat the argument.
    if (args[i].startsWith(u'-') && (a == u"password" || a.startsWith(u"password="))) {
      return QStringLiteral(
          "A senha não é aceita na linha de comando; use --password-file ou ERP_PASSWORD.");
    }
  }
  QCommandLineParser parser;
  // Makes "-server X" mean the same as "--server X" instead of a run of one-letter options;
  // RefusalOf strips any number of dashes to match.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  std::vector<QCommandLineOption> options;
  for (const HostOption& o : HostOptions()) {
    // An empty value name is what makes the option a switch for Qt.
    options.emplace_back(o.names, o.help, o.value);
    parser.addOption(options.back());
  }
  // parse() reports failure to the caller, whereas process() would print Qt's own text and end the
  // program.
  if (!parser.parse(args)) return RefusalOf(parser, args);
  if (!parser.positionalArguments().isEmpty()) {
    return QStringLiteral("Argumento inesperado: %1 (veja erphost --help).")
        .arg(parser.positionalArguments().first());
  }
  const auto value = [&](const char* name) { return parser.value(QString::fromLatin1(name)); };
  out.help = parser.isSet(QStringLiteral("help"));
  out.version = parser.isSet(QStringLiteral("version"));
  // Returns before any file is read, so --help works even beside a --config that cannot be opened.
  if (out.help || out.version) return std::nullopt;
  out.server = value("server");
  out.user = value("user");
  out.company = value("company");
  out.modulePath = value("module");
  if (parser.isSet(QStringLiteral("non-modal"))) out.modal = false;
  const QString passwordFile = value("password-file");
  if (!passwordFile.isEmpty()) {
    out.password = ReadFirstLine(passwordFile);
    // A password file named explicitly must deliver: falling through to ERP_PASSWORD would log in
    // with a password the user did not choose.
    if (out.password.isEmpty()) {
      return QStringLiteral("O arquivo de senha %1 está vazio ou não pode ser lido.")
          .arg(passwordFile);
    }
  }
  const QString config = value("config");
  if (!config.isEmpty()) {
    if (auto error = ReadConfigFile(config, out)) return error;
  }
  // The weakest source comes last. The module path has no variable here; left empty, main looks
  // for the library itself.
  if (out.server.isEmpty()) out.server = Env("ERP_SERVER");
  if (out.user.isEmpty()) out.user = Env("ERP_USER");
  if (out.password.isEmpty()) out.password = Env("ERP_PASSWORD");
  if (out.company.isEmpty()) out.company = Env("ERP_COMPANY");
  return std::nullopt;
}

std::optional<QString> WritePrivateFile(const QString& path, const QByteArray& content) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder))
    return QStringLiteral("Não foi possível criar a pasta %1.").arg(folder);
  constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  // QSaveFile writes into a new file made with the mode of the one it replaces: that one is made
  // owner-only first (created empty so when missing), so no file that ever holds the content is
  // readable by others, not even for a moment.
  QFile target(path);
  if (!target.exists()) {
    // NewOnly makes the open fail if a file has appeared since the check, and the mode is applied
    // at creation.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
      return QStringLiteral("Não foi possível criar %1: %2").arg(path, target.errorString());
    }
    target.close();
  } else if (!target.setPermissions(kOwnerOnly)) {
    return QStringLiteral("Não foi possível proteger %1: %2").arg(path, target.errorString());
  }
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(kOwnerOnly)) {
    // Drops the temporary file, so the target keeps its previous content.
    f.cancelWriting();
    return QStringLiteral("Não foi possível gravar %1: %2").arg(path, f.errorString());
  }
  // The result needs no check here: QSaveFile remembers a failed write, and commit() then returns
  // false and leaves the target as it was.
  f.write(content);
  if (!f.commit()) {
    return QStringLiteral("Não foi possível gravar %1: %2").arg(path, f.errorString());
  }
  return std::nullopt;
}

// Call only when no server was given, since it overwrites settings.server. Later runs reuse the
// database, password and role setting they find.
std::optional<QString> PrepareDemoDatabase(HostSettings& settings) {
  const QString folder = DemoFolder();
  const QString database = folder + QStringLiteral("/demo.db");
  const QString secretFile = folder + QStringLiteral("/demo.senha");
  if (!QFileInfo(folder).isDir()) {
    // Only the user reaches the demo's files, its folder included.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    if (!QDir().mkdir(folder,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
      return QStringLiteral("Não foi possível criar a pasta %1.").arg(folder);
    }
  }
  // Database and password file are a pair. If demo.senha is missing or blank, the existing
  // database keeps its data and ADMIN gets a new password; if demo.db is missing, it is created
  // and the password file is rewritten.
  if (!QFile::exists(database) || ReadFirstLine(secretFile).isEmpty()) {
    const QString password =
        RandomText(24, QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789"));
    try {
      // The file holds the login hashes: it is made readable by its owner alone.
      if (!QFile::exists(database)) erp::database::CreateDatabase(database);
      // Set before the file is written: a first run that stops in between leaves no readable
      // password, so the next run sets another.
      erp::database::SetPassword(database, QStringLiteral("ADMIN"), password);
    } catch (const erp::db::Error& e) {
      return QStringLiteral("Não foi possível preparar o banco de demonstração %1: %2")
          .arg(database, e.Message());
    }
    if (auto error = WritePrivateFile(secretFile, (password + QLatin1Char('\n')).toUtf8())) {
      return error;
    }
  }
  settings.server = database;
  // A user or password already given is kept; the demo's values fill only the gaps.
  if (settings.user.isEmpty()) settings.user = QStringLiteral("ADMIN");
  if (settings.password.isEmpty()) settings.password = ReadFirstLine(secretFile);

  // The module reads the role password from its own settings; the demo gets one of its own.
  const QString moduleConfig = ModuleConfigFile();
  // Either source of the setting is enough, and an existing file is left untouched, whatever it
  // holds.
  if (Env("ERP_VENDAS_ROLE_PASSWORD").isEmpty() && !QFile::exists(moduleConfig)) {
    // Length and alphabet must match what IsValidRolePassword accepts.
    const QString role = RandomText(29, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"));
    if (auto error = WritePrivateFile(moduleConfig,
                                      (QStringLiteral("ROLE_PASSWORD=") + role + '\n').toUtf8())) {
      return error;
    }
  }
  return std::nullopt;
}
