#include "tutorial/formula_placement.h"

#include <initializer_list>

#include "engine/round_half_even.h"

namespace klangvirke {
namespace {

constexpr int kFirstLinePieces = 10;
constexpr int kBandWidth = 668;
constexpr int kBandLeft = 8;

constexpr PieceRow kPieceWidth = {0, 72, 48, 33, 32, 158, 23, 37, 209, 25, 41, 449, 122};

// The pieces of formulas 1..8; formulas 9..12 are 5..8 with piece 12.
const std::initializer_list<int> kPiecesOf[] = {
    {},
    {1, 5, 7},
    {1, 3, 4, 5, 7, 8, 10},
    {1, 2, 5, 7},
    {1, 2, 3, 4, 5, 7, 8, 10},
    {1, 5, 6, 7, 11},
    {1, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {1, 2, 5, 6, 7, 11},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
};

void FillPresence(FormulaPlacement& p) {
  for (int n = 1; n <= 8; ++n) {
    for (const int k : kPiecesOf[n]) {
      p.PiecePresent[n][k] = 1;
    }
  }
  for (int n = 9; n <= 12; ++n) {
    p.PiecePresent[n] = p.PiecePresent[n - 4];
    p.PiecePresent[n][12] = 1;
  }
}

// An absent piece takes no room and gets the left edge of the next piece.
void PlaceFirstLine(FormulaPlacement& p, int n) {
  int width = 0;
  for (int k = 1; k <= kFirstLinePieces; ++k) {
    width += p.PiecePresent[n][k] * p.PieceWidth[k];
  }
  p.FormulaStart[n] = RoundHalfEven((kBandWidth - width) / 2.0) + kBandLeft;
  p.PieceLeft[n][1] = p.FormulaStart[n];
  for (int k = 1; k < kFirstLinePieces; ++k) {
    p.PieceLeft[n][k + 1] = p.PieceLeft[n][k] + p.PiecePresent[n][k] * p.PieceWidth[k];
  }
}

// The second line moves left when the damping piece joins it.
void PlaceSecondLine(FormulaPlacement& p, int n) {
  const bool damped = n >= 9;
  p.PieceLeft[n][11] = damped ? 48 : 108;
  p.PieceLeft[n][12] = damped ? 513 : 457;
}

}  // namespace

FormulaPlacement ComputeFormulaPlacement() {
  FormulaPlacement p;
  p.PieceWidth = kPieceWidth;
  FillPresence(p);
  for (int n = 1; n < kFormulaCount; ++n) {
    PlaceFirstLine(p, n);
    PlaceSecondLine(p, n);
  }
  return p;
}

}  // namespace klangvirke
