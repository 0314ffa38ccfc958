#pragma once
// A new row keeps starting values that a save refuses (the rural-producer series "1") and lacks
// settings every save requires (the cancellation write-off and instruction, an ICMS supplier, a
// transfer category that is one); tests that store a new row fill these first.

#include <QString>
#include <utility>
#include <vector>

#include "platform/db/Query.h"

namespace erp::test {

inline const std::vector<std::pair<const char*, erp::db::Value>>& AjustesDaLinhaNova() {
  static const std::vector<std::pair<const char*, erp::db::Value>> ajustes = {
      {"SERIE_NFE_ENT_PRODUTOR_RURAL", erp::db::Value("920")},
      {"SERIE_NFE_SAI_PRODUTOR_RURAL", erp::db::Value("920")},
      {"CODIGO_BAIXA_CANCELAMENTO_NOTA", 3},
      {"CODIGO_INSTRUCAO_CANCELAMENTO", 1},
      {"FORNECEDOR_ICMS", 2},
      {"CATEGORIA_TRANSFERENCIA", 3},
  };
  return ajustes;
}

inline void AjustaLinhaNova(erp::db::Query& t) {
  for (const auto& [coluna, valor] : AjustesDaLinhaNova()) {
    t.FieldByName(QString::fromLatin1(coluna)).SetValue(valor);
  }
}

inline bool AjustadaNaLinhaNova(const QString& coluna) {
  for (const auto& a : AjustesDaLinhaNova()) {
    if (coluna == QLatin1String(a.first)) return true;
  }
  return false;
}

}  // namespace erp::test
