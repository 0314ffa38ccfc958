#pragma once
// Small pieces the forms of the framework share.

#include <QApplication>
#include <QString>

namespace erp::framework {

// A column name as an SQL quoted identifier ("Razão Social"), an inner double quote doubled.
inline QString QuotedIdentifier(QString name) {
  return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

// The busy cursor for the life of the object, restored also when an error escapes.
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace erp::framework
