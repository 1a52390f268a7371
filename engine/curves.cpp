#include "engine/curves.h"

#include "engine/curve_formulas.h"

namespace klangvirke {

// Evaluated in long double, the widest real type at hand, so that the drawn
// curves and the reference sound use the same values.
double CurveValue(int CurveNo, double X) {
  return curve_formulas::Curve<long double>(CurveNo, X);
}

double VibDampValue(const ToneSettings& settings, int CurveNo, double X) {
  return HasVibrato(settings) ? CurveValue(CurveNo, X) : 0;
}

}  // namespace klangvirke
