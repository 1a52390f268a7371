// The formula pieces' placement table and the rules of the formula
// sequence that need no window.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "tutorial/formula_placement.h"
#include "tutorial/formula_sequence.h"

namespace klangvirke {
namespace {

// Left edges of pieces 1..12 in formulas 1..12, as the layout must give them.
constexpr std::array<std::array<int, 12>, 12> kExpectedLefts = {{
    {208, 280, 280, 280, 280, 438, 438, 475, 475, 475, 108, 457},
    {51, 123, 123, 156, 188, 346, 346, 383, 592, 592, 108, 457},
    {184, 256, 304, 304, 304, 462, 462, 499, 499, 499, 108, 457},
    {27, 99, 147, 180, 212, 370, 370, 407, 616, 616, 108, 457},
    {197, 269, 269, 269, 269, 427, 450, 487, 487, 487, 108, 457},
    {27, 99, 99, 132, 164, 322, 345, 382, 591, 616, 108, 457},
    {173, 245, 293, 293, 293, 451, 474, 511, 511, 511, 108, 457},
    {3, 75, 123, 156, 188, 346, 369, 406, 615, 640, 108, 457},
    {197, 269, 269, 269, 269, 427, 450, 487, 487, 487, 48, 513},
    {27, 99, 99, 132, 164, 322, 345, 382, 591, 616, 48, 513},
    {173, 245, 293, 293, 293, 451, 474, 511, 511, 511, 48, 513},
    {3, 75, 123, 156, 188, 346, 369, 406, 615, 640, 48, 513},
}};

const std::array<std::set<int>, 13> kPiecesOf = {{
    {},
    {1, 5, 7},
    {1, 3, 4, 5, 7, 8, 10},
    {1, 2, 5, 7},
    {1, 2, 3, 4, 5, 7, 8, 10},
    {1, 5, 6, 7, 11},
    {1, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 2, 5, 6, 7, 11},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 5, 6, 7, 11, 12},
    {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    {1, 2, 5, 6, 7, 11, 12},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
}};

class Placement : public ::testing::Test {
 protected:
  const FormulaPlacement p = ComputeFormulaPlacement();
};

TEST_F(Placement, EveryFormulaHasItsPieces) {
  for (int n = 0; n <= 12; ++n) {
    for (int k = 1; k <= 12; ++k) {
      EXPECT_EQ(p.PiecePresent[n][k], kPiecesOf[n].count(k) ? 1 : 0) << "formula " << n << " " << k;
    }
  }
}

TEST_F(Placement, EveryPieceStandsAtItsPlace) {
  for (int n = 1; n <= 12; ++n) {
    for (int k = 1; k <= 12; ++k) {
      EXPECT_EQ(p.PieceLeft[n][k], kExpectedLefts[n - 1][k - 1]) << "formula " << n << " " << k;
    }
  }
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(p.PieceLeft[0][k], 0) << k;
  }
}

TEST_F(Placement, StartsRoundHalvesToEven) {
  EXPECT_EQ(p.FormulaStart[1], 208);  // (668 - 267) / 2 = 200.5
  EXPECT_EQ(p.FormulaStart[3], 184);  // (668 - 315) / 2 = 176.5
  EXPECT_EQ(p.FormulaStart[8], 3);
  // The layout's widths, not the panels' own, for F4 and F11.
  EXPECT_EQ(p.PieceWidth[4], 32);
  EXPECT_EQ(p.PieceWidth[11], 449);
}

TEST_F(Placement, RolesFollowBothFormulas) {
  EXPECT_EQ(RoleOf(p, 4, 2, 2), PieceRole::Leaving);  // I(x) * goes
  EXPECT_EQ(RoleOf(p, 4, 2, 1), PieceRole::Staying);
  EXPECT_EQ(RoleOf(p, 1, 2, 8), PieceRole::New);
  EXPECT_EQ(RoleOf(p, 1, 2, 11), PieceRole::Absent);
  EXPECT_EQ(RoleOf(p, 0, 5, 11), PieceRole::New);  // from the bare centre line
  EXPECT_EQ(RoleOf(p, 9, 5, 12), PieceRole::Leaving);
}

TEST(GlideRules, StayingPiecesGlideInAStraightLine) {
  struct Case {
    int s, from, to, left;
  };
  const Case cases[] = {
      {16, 208, 51, 198}, {16, 280, 188, 274}, {16, 438, 346, 432},  // formula 1 -> 2
      {30, 208, 51, 51},  {23, 100, 200, 153}, {19, 0, 15, 4},
      {22, 0, 30, 14},  // 14.0 exactly
      {24, 0, 5, 3},    // 9 * 5 / 15 = 3
      {17, 1, 0, 1},    // 13 / 15 rounds up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GlidingLeft(c.s, c.from, c.to), c.left) << c.s << " " << c.from << " " << c.to;
  }
}

TEST(GlideRules, ShortFormOnlyWhenOneOfTheLaterChoicesChanged) {
  struct Case {
    int p, q;
    bool isShort;
  };
  const Case cases[] = {
      {1, 2, false}, {2, 1, false},  {3, 2, false},  // tone kind changed
      {1, 3, true},  {4, 2, true},                   // envelope
      {1, 5, true},  {6, 2, true},                   // vibrato on or off
      {5, 9, false}, {8, 12, false},                 // damping switched on
      {9, 5, true},  {12, 8, true},                  // damping switched off
      {3, 3, true},  {2, 4, true},   {0, 4, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TakesShortGlide(c.p, c.q), c.isShort) << c.p << " -> " << c.q;
  }
}

TEST(GlideRules, ShortFormMovesAtSixSteps) {
  // Follow the step counter as the sequence does: each tick adds one, the
  // test at a glide step adds its skip.
  std::vector<int> moves;
  for (int s = 1; s <= 40; ++s) {
    if (s >= kFirstGlideStep && s <= kLastGlideStep) {
      moves.push_back(s);
    }
    s += ShortGlideSkip(s);
  }
  EXPECT_EQ(moves, (std::vector<int>{16, 19, 22, 25, 28, 30}));
  EXPECT_EQ(ShortGlideSkip(17), 0);
  EXPECT_EQ(ShortGlideSkip(30), 0);
}

}  // namespace
}  // namespace klangvirke
