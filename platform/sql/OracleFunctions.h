#pragma once
// Oracle's built-in SQL functions and comparison rules on an SQLite handle, so that the module's
// statements give the results they give on Oracle: NVL, NVL2, DECODE, TO_CHAR, TO_NUMBER, TRUNC,
// SYSDATE(), ORA_CONCAT (the translation of ||), Unicode UPPER/LOWER, case-sensitive LIKE and no
// double-quoted string literals. Dates are ISO-8601 local-time text ('YYYY-MM-DD HH:MM:SS').

struct sqlite3;

namespace erp::sql {

// Registers the functions and sets the pragmas on an open handle. Throws std::runtime_error when
// SQLite refuses a registration.
void RegisterOracleFunctions(sqlite3* db);

}  // namespace erp::sql
