// The rules of the formula sequence that need no window: what a piece does
// when formula P gives way to formula Q, where a staying piece stands at a
// glide step, and by how much the short form of the glide skips ahead.
#pragma once

#include "tutorial/formula_placement.h"

namespace klangvirke {

enum class PieceRole {
  Absent,   // in neither formula
  Leaving,  // in P only
  Staying,  // in both
  New,      // in Q only
};

PieceRole RoleOf(const FormulaPlacement& placement, int p, int q, int k);

// The steps of the sequence, one a tick of its timer; the steps between
// do nothing.
constexpr int kFadeLeavingToBlackStep = 1;
constexpr int kFadeLeavingToGreyStep = 5;
constexpr int kFadeLeavingToSilverStep = 7;
constexpr int kHideLeavingStep = 9;
constexpr int kHideLeavingAgainStep = 15;
// The steps between which staying pieces glide from P's places to Q's.
constexpr int kFirstGlideStep = 16;
constexpr int kLastGlideStep = 30;
constexpr int kShowNewFormulaStep = 33;  // complete, its new pieces in silver
constexpr int kGreyNewStep = 35;
constexpr int kBlackenNewFormulaStep = 37;
constexpr int kFinishStep = 40;  // stops and plays the example tone

// The left edge of a piece at glide step s (16..30), on the straight way
// from fromLeft (at step 15) to toLeft (at step 30).
int GlidingLeft(int s, int fromLeft, int toLeft);

// Whether the glide from P to Q takes its short form of six frames: when
// only the envelope, the vibrato or the damping changed, except when damping
// is switched on.
bool TakesShortGlide(int p, int q);

// What the short-glide test at step s adds to the step: 2 after the glide's
// first step and every third after it (16, 19, 22 and 25), 1 after 28,
// nothing at other steps.
int ShortGlideSkip(int s);

}  // namespace klangvirke
