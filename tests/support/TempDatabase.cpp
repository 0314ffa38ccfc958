/*
 * Gives each object its own database file, copied from a template that is built once in the
 * process. All copies share one random password, which Connect uses to log in. Dump turns the
 * stored tables into text, so that two states can be compared as strings.
 */
#include "tests/support/TempDatabase.h"

#include <sqlite3.h>

#include <QFile>
#include <QRandomGenerator>
#include <mutex>
#include <stdexcept>

#include "database/Database.h"

namespace erp::test {

namespace {

// Creating the schema and the demo data takes a while; every test copies one file made once.
const QString& TemplateFile(const QString& user, const QString& password) {
  static QTemporaryDir dir;
  static QString path;
  static std::once_flag once;
  // Threads that arrive together wait here until the file is complete. Only the first call's user
  // and password go into the template, so later callers must pass the same ones. If creation
  // throws, the next call tries again.
  std::call_once(once, [&] {
    path = dir.path() + QStringLiteral("/template.db");
    erp::database::CreateDatabase(path);
    erp::database::SetPassword(path, user, password);
  });
  return path;
}

const QString& RunPassword() {
  // Drawn once and kept, because the template accepts only the password it was made with.
  // bounded(26) gives 0 to 25, hence letters from a to z.
  static const QString password = [] {
    QString s;
    for (int i = 0; i < 20; ++i) {
      s += QChar('a' + static_cast<char>(QRandomGenerator::global()->bounded(26)));
    }
    return s;
  }();
  return password;
}

}  // namespace

TempDatabase::TempDatabase() : password_(RunPassword()) {
  path_ = dir_.path() + QStringLiteral("/erp.db");
  if (!QFile::copy(TemplateFile(user_, password_), path_)) {
    throw std::runtime_error("could not copy the template database");
  }
  QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

std::unique_ptr<erp::db::Connection> TempDatabase::Connect() const {
  auto c = std::make_unique<erp::db::Connection>();
  c->SetDatabaseName(path_);
  c->SetUserName(user_);
  c->SetPassword(password_);
  c->Open();
  return c;
}

QString TempDatabase::Dump() const {
  sqlite3* db = nullptr;
  // A separate read-only handle sees what is committed, not the changes of a transaction still
  // open on another connection.
  if (sqlite3_open_v2(path_.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("could not open the database to dump it");
  }
  QString out;
  QStringList tables;
  sqlite3_stmt* list = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                     "'sqlite_%' ORDER BY name",
                     -1, &list, nullptr);
  while (sqlite3_step(list) == SQLITE_ROW) {
    tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  }
  sqlite3_finalize(list);
  for (const QString& table : tables) {
    out += QStringLiteral("## ") + table + QLatin1Char('\n');
    sqlite3_stmt* rows = nullptr;
    // Sorted by the first column instead of being left in storage order.
    const QByteArray sql = ("SELECT * FROM \"" + table + "\" ORDER BY 1").toUtf8();
    // A table that cannot be read leaves only its heading in the text.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &rows, nullptr) != SQLITE_OK) continue;
    while (sqlite3_step(rows) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(rows); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, i));
        // Marks null so that it differs from an empty text.
        out += text ? QString::fromUtf8(text) : QStringLiteral("<null>");
        out += QLatin1Char('\t');
      }
      out += QLatin1Char('\n');
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return out;
}

}  // namespace erp::test
