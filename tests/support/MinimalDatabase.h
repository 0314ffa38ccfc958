#pragma once
// A database file that holds only what a login needs (the users table with this run's user, and
// Oracle's one-row table), for tests of the data and widget layers that bring their own tables and
// need none of the ERP's schema. The password hash has one iteration, so connecting is instant.

#include <QString>
#include <QTemporaryDir>

#include "platform/db/Connection.h"

namespace erp::test {

class MinimalDatabase {
 public:
  explicit MinimalDatabase(const QString& fileName = QStringLiteral("teste.db"));
  const QString& Path() const { return path_; }
  // Points the connection at the file with the test login, and opens it.
  void Open(erp::db::Connection& connection) const;

 private:
  QTemporaryDir dir_;
  QString path_;
  QString password_;
};

}  // namespace erp::test
