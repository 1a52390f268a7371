// How the tutorial's four choices name one of its twelve curves.
#pragma once

namespace klangvirke {

// The curve (1..12) that a choice code selects: the tone kind (0 sine,
// 1 composite, -1 none) plus 10 for the envelope, 100 for vibrato and 1000
// for damping. 0 for a code that selects nothing: no tone kind chosen, or
// damping without vibrato.
int CurveForChoiceCode(int code);

}  // namespace klangvirke
