/*
 * Translates between a scroll bar's positions and the numbers shown for them. Reading applies the
 * bar's scale; setting and stepping undo it and end in UserScroll.
 */
#include "platform/accessible_value.h"

#include <algorithm>
#include <cmath>

namespace klangvirke::platform {
namespace {

// Rounded to millionths, so that 4400 tenths read as 440 and not as the
// nearest double of 4400 * 0.1.
double NumberAt(const ScrollBar& bar, int position) {
  const double number = bar.Scale().offset + bar.Scale().factor * position;
  return std::round(number * 1e6) / 1e6;
}

}  // namespace

double AccessibleNumber(const ScrollBar& bar) {
  return NumberAt(bar, bar.Position());
}

double AccessibleMinimum(const ScrollBar& bar) {
  // A negative factor makes the lowest position show the largest number, so both ends are
  // compared.
  return std::min(NumberAt(bar, bar.Min()), NumberAt(bar, bar.Max()));
}

double AccessibleMaximum(const ScrollBar& bar) {
  return std::max(NumberAt(bar, bar.Min()), NumberAt(bar, bar.Max()));
}

double AccessibleStep(const ScrollBar& bar) {
  return std::round(std::abs(bar.Scale().factor) * bar.SmallChange() * 1e6) / 1e6;
}

void UserSetAccessibleNumber(ScrollBar& bar, double number) {
  const double factor = bar.Scale().factor;
  // A factor of 0 shows one number for every position, so there is none to go back to.
  if (factor == 0 || !std::isfinite(number)) {
    return;
  }
  // With offset 1 and factor -0.01, 0.25 gives position 75.
  const double position = std::round((number - bar.Scale().offset) / factor);
  // Beyond the bar's ends the bar stops at them.
  const double clamped =
      std::clamp(position, static_cast<double>(bar.Min()), static_cast<double>(bar.Max()));
  // Clamped while still a double, since converting one beyond int's range is undefined.
  bar.UserScroll(static_cast<int>(clamped));
}

void UserStepAccessibleNumber(ScrollBar& bar, bool up) {
  const bool positionUp = (bar.Scale().factor >= 0) == up;
  bar.UserScroll(bar.Position() + (positionUp ? bar.SmallChange() : -bar.SmallChange()));
}

}  // namespace klangvirke::platform
