#pragma once
// The one check of a value for a column of the parameter row, for every path that writes one:
// typing leaves its control through it at the save, the grids, an imported file and a copy from
// another company are checked with it before anything is set, and the save runs it over every
// changed column last. It is the column's declared rule (parameters/record/RegraDaColuna.h) and,
// for a code of another table, the look-up of the control that edits it: the same routine and
// the same words as the control's exit check, without its message box or its changes to the row.

#include <QString>
#include <map>

#include "platform/db/Value.h"

namespace erp::parameters {

class LookupEngine;
struct Parametro;

class VerificaParametro {
 public:
  explicit VerificaParametro(LookupEngine& lookups) : lookups_(lookups) {}

  // Why `valor` cannot be stored in `coluna`; empty when it can. The values of other columns the
  // check needs are read from `valores` first (upper-case names), then from the row.
  QString Recusa(const QString& coluna, const erp::db::Value& valor,
                 const std::map<QString, erp::db::Value>* valores = nullptr) const;
  // The same, saying which setting: "Limite Troca: O valor deve estar entre 0 e 100."
  QString RecusaComLegenda(const QString& coluna, const erp::db::Value& valor,
                           const std::map<QString, erp::db::Value>* valores = nullptr) const;

 private:
  QString RecusaDeReferencia(const Parametro* p, const QString& coluna, const erp::db::Value& valor,
                             const std::map<QString, erp::db::Value>* valores) const;

  LookupEngine& lookups_;
};

}  // namespace erp::parameters
