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
// Errors go to standard error, with a non-zero exit status. Passwords are never echoed or printed.

#include <sys/prctl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>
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
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/sql/Translator.h"

namespace {

int Usage() {
  std::cerr << "uso:\n"
               "  erpdb create ARQUIVO|postgresql://[ADMIN@]SERVIDOR[:PORTA]/BANCO\n"
               "  erpdb passwd ARQUIVO USUARIO   (senha lida da entrada padrão)\n"
               "  erpdb sql ARQUIVO USUARIO      (senha em ERPDB_PASSWORD; instrução lida da "
               "entrada padrão)\n";
  return 2;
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

// A cell of the output: tabs and line breaks inside values would break the table.
QString Cell(const erp::db::Value& v) {
  QString s = v.AsString();
  s.replace(u'\\', QStringLiteral("\\\\"));
  s.replace(u'\t', QStringLiteral("\\t"));
  s.replace(u'\n', QStringLiteral("\\n"));
  s.replace(u'\r', QStringLiteral("\\r"));
  return s;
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
    return 1;
  }
  QString sql = ReadAllStdin().trimmed();
  // One statement: a trailing ";" of a plain statement is dropped (blocks keep their "END;").
  if (sql.endsWith(u';') && !sql.endsWith(QLatin1String("END;"), Qt::CaseInsensitive)) {
    sql.chop(1);
  }
  if (sql.isEmpty()) {
    std::cerr << "erpdb: nenhuma instrução na entrada padrão.\n";
    return 1;
  }

  erp::db::Connection connection;
  erp::database::PostgresServer server;
  if (erp::database::ParsePostgresAddress(file, server)) {
    connection.SetDriverName(QStringLiteral("QPSQL"));
    connection.SetHostName(server.host);
    connection.SetPort(server.port);
    connection.SetDatabaseName(server.database);
  } else {
    connection.SetDatabaseName(file);
  }
  connection.SetUserName(user);
  connection.SetPassword(QString::fromUtf8(password));
  connection.Open();
  if (connection.IsEmbedded() && TouchesLogins(sql) &&
      user.trimmed().compare(QLatin1String(kFileAdministrator), Qt::CaseInsensitive) != 0) {
    std::cerr << "erpdb: somente o administrador (" << kFileAdministrator
              << ") consulta ou altera os logins e as empresas permitidas deles.\n";
    return 1;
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
      for (const auto& v : row) cells << Cell(v);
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
  const QStringList args = app.arguments();
  if (args.size() < 3) return Usage();
  const QString command = args[1];
  const QString file = args[2];
  try {
    erp::database::PostgresServer server;
    const bool postgres = command != u"sql" && erp::database::ParsePostgresAddress(file, server);
    if (command == u"create" && args.size() == 3) {
      if (postgres) {
        erp::database::CreatePostgresDatabase(server);
      } else {
        erp::database::CreateDatabase(file);
      }
      return 0;
    }
    if (command == u"passwd" && args.size() == 4) {
      const QString password = ReadOneLineStdin();
      if (postgres) {
        erp::database::SetPostgresPassword(server, args[3], password);
      } else {
        erp::database::SetPassword(file, args[3], password);
      }
      return 0;
    }
    if (command == u"sql" && args.size() == 4) return RunSql(file, args[3]);
    return Usage();
  } catch (const erp::db::Error& e) {
    std::cerr << "erpdb: " << e.Message().toStdString() << '\n';
  } catch (const std::exception& e) {
    std::cerr << "erpdb: " << e.what() << '\n';
  }
  return 1;
}
