#pragma once
// Anonymous blocks of the ERP's SQL, internal to platform/sql: `BEGIN step; step; ... END;` read
// into the steps the connection runs one after another.

#include <QString>
#include <vector>

#include "platform/sql/Tokenizer.h"
#include "platform/sql/Translator.h"

namespace erp::sql::detail {

// The steps of the block whose BEGIN is the token `begin` of `raw` (the tokens of `text`).
// Throws TranslationError for a statement a block may not hold, an unknown procedure or a call
// with the wrong number of arguments.
std::vector<BlockStep> ParseBlock(const QString& text, const std::vector<Token>& raw,
                                  Dialect dialect, int begin);

}  // namespace erp::sql::detail
