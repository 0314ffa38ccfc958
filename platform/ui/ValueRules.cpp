#include "platform/ui/ValueRules.h"

#include <QLocale>
#include <cmath>

#include "platform/db/PtBr.h"
#include "platform/ui/Formats.h"

namespace erp::ui {
namespace {

QString Shown(double v) {
  const QLocale& l = erp::ptbr::LocaleWithoutGroups();
  // A number too long to keep exactly is still shown with all its digits, not as a power of ten.
  if (std::fabs(v) >= 1e15 && std::isfinite(v)) return l.toString(v, 'f', 0);
  return l.toString(v, 'g', kExactDigits);
}

// Whether `value` has at most `decimals` decimals, read as the decimal the user wrote (0.1 is
// one decimal although its double is not).
bool FitsDecimals(double value, int decimals) {
  const double scaled = value * std::pow(10.0, decimals);
  return std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled));
}

}  // namespace

QString NumberRefusal(double value, const NumberLimits& limits, const QString& typed) {
  const QString text = typed.isEmpty() ? Shown(value) : typed;
  if (!std::isfinite(value)) return QStringLiteral("'%1' não é um número válido.").arg(text);
  if (limits.decimals == 0 && value != std::floor(value)) {
    return QStringLiteral("'%1' não é um número inteiro válido.").arg(text);
  }
  if (limits.decimals > 0 && !FitsDecimals(value, limits.decimals)) {
    return QStringLiteral("'%1' tem mais de %2 casas decimais.").arg(text).arg(limits.decimals);
  }
  // Digits before the decimal comma: those of the type, or all a number keeps exactly.
  const int whole = limits.digits > 0 ? limits.digits - std::max(limits.decimals, 0) : kExactDigits;
  if (std::fabs(value) >= std::pow(10.0, whole)) {
    return QStringLiteral(
               "'%1' tem mais algarismos do que o campo guarda (até %2 antes da vírgula).")
        .arg(text)
        .arg(whole);
  }
  const bool below = value < limits.least;
  const bool above = value > limits.greatest;
  if (below || above) {
    if (std::isfinite(limits.least) && std::isfinite(limits.greatest)) {
      return QStringLiteral("O valor deve estar entre %1 e %2.")
          .arg(Shown(limits.least), Shown(limits.greatest));
    }
    return below ? QStringLiteral("O valor não pode ser menor que %1.").arg(Shown(limits.least))
                 : QStringLiteral("O valor não pode ser maior que %1.").arg(Shown(limits.greatest));
  }
  return {};
}

QString DayFractionRefusal(double value) {
  return value >= 0 && value < 1 ? QString() : InvalidTimeMessage();
}

}  // namespace erp::ui
