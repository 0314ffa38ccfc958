#pragma once
// The limits a value obeys before it may be stored, and the message that refuses it. Every path
// that writes a value (an edit as it is left, a grid cell, a file read back, a copy, the save's
// last check) asks these same questions, so a value refused while typing is refused everywhere,
// in the same words.

#include <QString>
#include <limits>

#include "platform/db/Value.h"

namespace erp::ui {

// What a numeric column holds: its digits (0: as many as a number of the program holds exactly,
// fifteen), its decimals (-1: any; 0: whole numbers) and its least and greatest value.
struct NumberLimits {
  int digits = 0;
  int decimals = -1;
  double least = -std::numeric_limits<double>::infinity();
  double greatest = std::numeric_limits<double>::infinity();
};

// The most significant digits a number keeps exactly (a double's 15).
inline constexpr int kExactDigits = 15;

// Why `value` cannot be stored under `limits`; empty when it can. `typed` is the text the user
// wrote, quoted in the message (the number itself when empty).
QString NumberRefusal(double value, const NumberLimits& limits, const QString& typed = {});
// Texts: db::TextRefusal (the data layer holds every written text to it).
using db::TextRefusal;
// Why a fraction of a day is no time of day (0 <= value < 1); empty when it is one.
QString DayFractionRefusal(double value);

}  // namespace erp::ui
