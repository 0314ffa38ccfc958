// erpdb: the command-line tool of the embedded ERP database.
//
//   erpdb create FILE        creates FILE with the schema and the demo data (no users)
//   erpdb passwd FILE USER   sets USER's password, read from standard input (one line); creates
//                            the user when missing, with every company permitted
//   erpdb sql FILE USER      logs in as USER (password in the environment variable
//                            ERPDB_PASSWORD), reads one Oracle-dialect statement from standard
//                            input, runs it and prints the rows as tab-separated text
//
// FILE may also be a PostgreSQL server's database, postgresql://[ADMIN@]HOST[:PORT]/DB: create
// makes the database there (the administrator's password in the file named by
// ERPDB_ADMIN_PASSWORD_FILE, or in ERPDB_ADMIN_PASSWORD; the administrator defaults to erpadmin),
// passwd makes or changes a login role, sql logs in as USER on that database.
//
// Exit status: 0 done, 1 the database refused or failed (the reason on standard error), 2 a wrong
// command line. Passwords are never echoed or printed.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "database/Database.h"
#include "database/PostgresDatabase.h"
#include "database/ServerAddress.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/sql/Translator.h"
#include "platform/ui/TabSeparated.h"

namespace {

// The exit statuses, listed in the help.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char kHelp[] =
    "erpdb: ferramenta do banco de dados do módulo de vendas.\n"
    "\n"
    "Uso:\n"
    "  erpdb create BANCO          cria o banco com o esquema e os dados de demonstração (sem\n"
    "                              usuários)\n"
    "  erpdb passwd BANCO USUÁRIO  define a senha de USUÁRIO, lida da entrada padrão (sem eco\n"
    "                              num terminal); cria o usuário, com todas as empresas, se falta\n"
    "  erpdb sql BANCO USUÁRIO     entra como USUÁRIO (senha na variável ERPDB_PASSWORD), lê uma\n"
    "                              instrução em SQL do Oracle da entrada padrão, executa-a e "
    "mostra\n"
    "                              as linhas separadas por tabulação\n"
    "\n"
    "BANCO: o caminho de um arquivo (ou sqlite:CAMINHO), ou um banco num servidor PostgreSQL,\n"
    "postgresql://[ADMINISTRADOR@]SERVIDOR[:PORTA]/BANCO. No servidor, create e passwd entram "
    "como\n"
    "o administrador (padrão erpadmin), com a senha do arquivo indicado em\n"
    "ERPDB_ADMIN_PASSWORD_FILE ou da variável ERPDB_ADMIN_PASSWORD; sql entra como USUÁRIO.\n"
    "Um arquivo feito por uma versão anterior é atualizado ao ser aberto.\n"
    "\n"
    "Opções:\n"
    "  -h, --help     esta ajuda\n"
    "  -v, --version  a versão do erpdb\n"
    "\n"
    "Código de saída: 0 feito; 1 o banco recusou ou falhou (o motivo na saída de erros);\n"
    "2 linha de comando errada.\n";

int Usage(const QString& problem) {
  std::cerr << "erpdb: " << problem.toStdString() << " (veja erpdb --help)\n";
  return kExitUsage;
}

QString ReadAllStdin() {
  std::string text, line;
  while (std::getline(std::cin, line)) {
    text += line;
    text += '\n';
  }
  return QString::fromStdString(text);
}

// On a terminal the typed password is not echoed.
QString ReadOneLineStdin() {
  termios saved{};
  const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    std::cerr << "Senha: " << std::flush;
  }
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << '\n';
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return QString::fromStdString(line);
}

// Whether the statement returns rows (a query), judged from its translated text.
bool ReturnsRows(const QString& oracleSql) {
  const auto t = erp::sql::TranslateForSqlite(oracleSql);
  if (t->kind != erp::sql::Translation::Kind::Statement) return false;
  QString s = t->sql.trimmed();
  while (true) {
    if (s.startsWith(QLatin1String("/*"))) {
      const qsizetype end = s.indexOf(QLatin1String("*/"));
      s = end < 0 ? QString() : s.mid(end + 2).trimmed();
    } else if (s.startsWith(QLatin1String("--"))) {
      const qsizetype end = s.indexOf(u'\n');
      s = end < 0 ? QString() : s.mid(end + 1).trimmed();
    } else {
      break;
    }
  }
  return s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
         s.startsWith(QLatin1String("WITH"), Qt::CaseInsensitive) || s.startsWith(u'(');
}

// On the embedded file the logins' salts, hashes, rights and companies are rows like any other:
// through erpdb only the login ADMIN (the one the README has made first) may name them, or the
// catalogue and file-level commands that would reach them by another name. Whoever owns the file
// can still do anything with it; its file mode is what keeps others out.
constexpr char kFileAdministrator[] = "ADMIN";

bool TouchesLogins(const QString& oracleSql) {
  static const QRegularExpression names(
      QStringLiteral("ERPDB_USUARIO|sqlite_(master|schema|temp_master|temp_schema)|\\bPRAGMA\\b|"
                     "\\bATTACH\\b|\\bDETACH\\b|\\bVACUUM\\b"),
      QRegularExpression::CaseInsensitiveOption);
  if (names.match(oracleSql).hasMatch()) return true;
  const auto t = erp::sql::TranslateForSqlite(oracleSql);
  return t->kind == erp::sql::Translation::Kind::Statement && names.match(t->sql).hasMatch();
}

int RunSql(const QString& file, const QString& user) {
  const QByteArray password = qgetenv("ERPDB_PASSWORD");
  if (password.isEmpty()) {
    std::cerr << "erpdb: defina a senha na variável de ambiente ERPDB_PASSWORD.\n";
    return kExitFailure;
  }
  QString sql = ReadAllStdin().trimmed();
  // One statement: a trailing ";" of a plain statement is dropped (blocks keep their "END;").
  if (sql.endsWith(u';') && !sql.endsWith(QLatin1String("END;"), Qt::CaseInsensitive)) {
    sql.chop(1);
  }
  if (sql.isEmpty()) {
    std::cerr << "erpdb: nenhuma instrução na entrada padrão.\n";
    return kExitFailure;
  }

  erp::db::Connection connection;
  const auto address = erp::database::ParseServerAddress(file);
  if (address.kind != erp::database::ServerAddress::Kind::Embedded &&
      address.kind != erp::database::ServerAddress::Kind::Postgres) {
    std::cerr << "erpdb: o banco deve ser um arquivo ou um servidor PostgreSQL.\n";
    return kExitUsage;
  }
  connection.SetDriverName(address.driver);
  connection.SetHostName(address.host);
  connection.SetPort(address.port);
  connection.SetDatabaseName(address.database);
  connection.SetUserName(user);
  connection.SetPassword(QString::fromUtf8(password));
  connection.Open();
  if (connection.IsEmbedded()) {
    erp::database::UpgradeSchema(connection.SqliteHandle(), address.database);
  }
  if (connection.IsEmbedded() && TouchesLogins(sql) &&
      user.trimmed().compare(QLatin1String(kFileAdministrator), Qt::CaseInsensitive) != 0) {
    std::cerr << "erpdb: somente o administrador (" << kFileAdministrator
              << ") consulta ou altera os logins e as empresas permitidas deles.\n";
    return kExitFailure;
  }

  QTextStream out(stdout);
  if (ReturnsRows(sql)) {
    auto cursor = connection.OpenCursor(sql);
    QStringList header;
    for (const auto& column : cursor->Columns()) header << column.name;
    out << header.join(u'\t') << '\n';
    std::vector<erp::db::Value> row;
    while (cursor->Next(row)) {
      QStringList cells;
      // Tabs and line breaks inside values would break the table.
      for (const auto& v : row) cells << erp::ui::EscapeTabField(v.AsString());
      out << cells.join(u'\t') << '\n';
    }
  } else {
    const int changed = connection.Execute(sql);
    out << "linhas afetadas\n" << changed << '\n';
  }
  out.flush();
  connection.Close();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A crash leaves no core file: the memory holds the passwords read from standard input and the
  // environment. Set before anything is read.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("erpdb"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ERP_VERSION));

  QCommandLineParser parser;
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("comando"), {});
  // Options stop at the command: what follows it is the command's (a file named "-x").
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  if (!parser.parse(app.arguments())) {
    const QStringList unknown = parser.unknownOptionNames();
    // The one other refusal of these options is a value given to one (--help=x).
    return Usage(unknown.isEmpty()
                     ? QStringLiteral("as opções --help e --version não levam valor")
                     : QStringLiteral("opção desconhecida: %1%2")
                           .arg(unknown.first().size() == 1 ? "-" : "--", unknown.first()));
  }
  if (parser.isSet(help)) {
    std::cout << kHelp;
    return 0;
  }
  if (parser.isSet(version)) {
    std::cout << "erpdb " << ERP_VERSION << '\n';
    return 0;
  }
  const QStringList args = parser.positionalArguments();
  if (args.isEmpty()) return Usage(QStringLiteral("falta o comando: create, passwd ou sql"));
  const QString command = args[0];
  const int wanted = command == u"create" ? 2 : command == u"passwd" || command == u"sql" ? 3 : 0;
  if (wanted == 0) {
    return Usage(QStringLiteral("comando desconhecido: %1; os comandos são create, passwd e sql")
                     .arg(command));
  }
  if (args.size() != wanted) {
    return Usage(wanted == 2 ? QStringLiteral("uso: erpdb create BANCO")
                             : QStringLiteral("uso: erpdb %1 BANCO USUÁRIO").arg(command));
  }
  const QString file = args[1];
  try {
    erp::database::PostgresServer server;
    const bool postgres = command != u"sql" && erp::database::ParsePostgresAddress(file, server);
    if (!postgres && command != u"sql" &&
        erp::database::AddressKind(file) != erp::database::ServerAddress::Kind::Embedded) {
      return Usage(QStringLiteral("o banco deve ser um arquivo ou um servidor PostgreSQL"));
    }
    const QString path =
        postgres || command == u"sql" ? file : erp::database::ParseServerAddress(file).database;
    if (command == u"create") {
      if (postgres) {
        erp::database::CreatePostgresDatabase(server);
      } else {
        erp::database::CreateDatabase(path);
      }
      return 0;
    }
    if (command == u"passwd") {
      const QString password = ReadOneLineStdin();
      if (postgres) {
        erp::database::SetPostgresPassword(server, args[2], password);
      } else {
        erp::database::SetPassword(path, args[2], password);
      }
      return 0;
    }
    return RunSql(file, args[2]);
  } catch (const erp::db::Error& e) {
    std::cerr << "erpdb: " << e.Message().toStdString() << '\n';
  } catch (const std::exception& e) {
    std::cerr << "erpdb: " << e.what() << '\n';
  }
  return kExitFailure;
}
