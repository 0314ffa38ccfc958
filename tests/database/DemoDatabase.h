/*
 * Gives each test a newly created database file holding one login, and a raw SQLite handle on
 * which the embedded services are installed for that login. The order in SetUp matters: the file
 * must exist before the password is stored, and before Open, which does not create files. Open
 * records each handle so that TearDown can close it. The query helpers take the handle as an
 * argument, so one test can compare the logged-in handle with a plain one from Open.
 */
#pragma once
// A fresh demo database in a temporary folder, with a login, and a raw handle logged in on it.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <map>
#include <vector>

#include "database/Database.h"
#include "platform/sql/EmbeddedServices.h"

namespace erp::testing {

inline constexpr const char* kDemoUser = "maria.silva";
inline constexpr const char* kDemoPassword = "Pa7-Cerrado!2024";

class DemoDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a path in a
    // folder that could not be made.
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("erp.db"));
    erp::database::CreateDatabase(path_);
    erp::database::SetPassword(path_, QString::fromUtf8(kDemoUser),
                               QString::fromUtf8(kDemoPassword));
    db_ = Open();
    erp::sql::EmbeddedServices::Install(db_, QString::fromUtf8(kDemoUser),
                                        QString::fromUtf8(kDemoPassword));
  }
  void TearDown() override {
    // db_ came from Open too, so it is closed here with the rest. SQLite refuses to close a handle
    // that still has an unfinalized statement. This runs before dir_ is destroyed and removes the
    // folder.
    for (sqlite3* h : opened_) sqlite3_close(h);
  }

  // A new handle on the file, without services; closed by the fixture.
  sqlite3* Open() {
    sqlite3* h = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    EXPECT_EQ(sqlite3_open_v2(path_.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // Recorded even when the open failed, because SQLite usually hands back a handle in that case
    // too and it still has to be closed.
    opened_.push_back(h);
    return h;
  }

  // Runs a statement with positional parameters and returns every row.
  static std::vector<std::vector<QVariant>> Rows(sqlite3* db, const QString& sql,
                                                 const std::vector<QVariant>& params = {}) {
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db) << " in " << utf8.constData();
      return {};
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
      const QVariant& v = params[i];
      // SQLite numbers parameters from 1, so params[0] goes to index 1.
      const int idx = static_cast<int>(i + 1);
      // Null is tested first, since the integer branch at the end would turn an invalid value into
      // 0.
      if (v.isNull()) {
        sqlite3_bind_null(stmt, idx);
      } else if (v.typeId() == QMetaType::QString) {
        const QByteArray t = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes: t is gone at the end of this branch,
        // before the statement is stepped.
        sqlite3_bind_text(stmt, idx, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(stmt, idx, v.toDouble());
      } else {
        // Everything else is bound as an integer, so true becomes 1.
        sqlite3_bind_int64(stmt, idx, v.toLongLong());
      }
    }
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::vector<QVariant> row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        // The type is that of the stored value in this row, not of the declared column, so one
        // column can yield different QVariant types from row to row.
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER:
            row.emplace_back(static_cast<qint64>(sqlite3_column_int64(stmt, c)));
            break;
          case SQLITE_FLOAT:
            row.emplace_back(sqlite3_column_double(stmt, c));
            break;
          case SQLITE_NULL:
            row.emplace_back();
            break;
          default:
            row.emplace_back(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))));
        }
      }
      rows.push_back(std::move(row));
    }
    // The loop also ends on an error. The failure is then recorded, but the rows read so far are
    // still returned.
    if (rc != SQLITE_DONE) ADD_FAILURE() << sqlite3_errmsg(db) << " in " << utf8.constData();
    sqlite3_finalize(stmt);
    return rows;
  }

  // The first column of the first row (invalid when there is no row).
  static QVariant Scalar(sqlite3* db, const QString& sql,
                         const std::vector<QVariant>& params = {}) {
    const auto rows = Rows(db, sql, params);
    // A NULL in the first column gives an invalid QVariant as well, so the result alone does not
    // tell it from a missing row.
    return rows.empty() || rows[0].empty() ? QVariant() : rows[0][0];
  }

  // The error message of a statement that must fail.
  static QString ErrorOf(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it.
    QString message = error ? QString::fromUtf8(error) : QString();
    sqlite3_free(error);
    EXPECT_NE(rc, SQLITE_OK) << sql.toStdString();
    return message;
  }

  static void Exec(sqlite3* db, const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << (error ? error : "?") << " in " << sql.toStdString();
    }
    sqlite3_free(error);
  }

  // Runs an Oracle anonymous block through the translator and the block runner.
  void RunBlock(const QString& oracle, const std::map<QString, QVariant>& params = {}) {
    RunBlockOn(db_, oracle, params);
  }
  static void RunBlockOn(sqlite3* db, const QString& oracle,
                         const std::map<QString, QVariant>& params) {
    const auto t = erp::sql::TranslateForSqlite(oracle);
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_EQ(t->kind, erp::sql::Translation::Kind::Block) << oracle.toStdString();
    erp::sql::EmbeddedServices::RunBlock(db, *t, [&params](const QString& name) {
      const auto it = params.find(name);
      return it == params.end() ? QVariant() : it->second;
    });
  }

  QTemporaryDir dir_;
  QString path_;
  sqlite3* db_ = nullptr;
  std::vector<sqlite3*> opened_;
};

}  // namespace erp::testing
