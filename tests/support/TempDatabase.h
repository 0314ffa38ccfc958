#pragma once
// A fresh embedded ERP database (schema and demo data) in a temporary folder, with a test user
// whose password is made up for the run.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/db/Connection.h"

namespace erp::test {

class TempDatabase {
 public:
  TempDatabase();
  const QString& Path() const { return path_; }
  const QString& User() const { return user_; }
  const QString& Password() const { return password_; }
  // An open connection to the database, logged in as the test user.
  std::unique_ptr<erp::db::Connection> Connect() const;
  // Every row of every table, as text: two dumps are equal when the data is.
  QString Dump() const;

 private:
  QTemporaryDir dir_;
  QString path_;
  QString user_ = QStringLiteral("TESTE");
  QString password_;
};

}  // namespace erp::test
