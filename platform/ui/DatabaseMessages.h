#pragma once
// The words a user reads when the database refuses a statement. A duplicate key, a broken
// reference and a busy database are told in Portuguese, in the words of the screen that wrote the
// row where that screen has given them (SayDuplicateAs); the database's own text goes under the
// message box's details, for support. Errors of other kinds keep their own text.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/db/Errors.h"

namespace erp::ui {

// The words for a duplicate of one table's unique key. `values` are the row's values of the key's
// columns, in the order registered; empty when the data set that wrote the row could not say.
using DuplicateWords = std::function<QString(const std::vector<db::Value>& values)>;

// Registers (or replaces) the words for a duplicate of `columns` in `table` ("SCHEMA.TABLE" as the
// screens write it; the embedded database's flat name matches it too).
void SayDuplicateAs(const QString& table, const QStringList& columns, DuplicateWords words);

// The text shown for a database error: the user's words for the kinds above, the error's own
// message otherwise.
QString DatabaseErrorText(const db::DatabaseError& error);

// The database's own text to show as the details of the message, or empty when the message
// already is that text.
QString DatabaseErrorDetails(const db::DatabaseError& error);

}  // namespace erp::ui
