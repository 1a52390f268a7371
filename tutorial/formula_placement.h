// Which of the twelve formula pieces each tutorial formula uses and where
// each piece stands in it: the first line (pieces 1..10) centred in a band
// 668 pixels wide from column 8, the second line (pieces 11 and 12) at fixed
// places. Pure computation, no window involved.
#pragma once

#include <array>

#include "engine/tone_settings.h"

namespace klangvirke {

constexpr int kFormulaPieceCount = 12;  // pieces 1..12
constexpr int kFormulaCount = 13;       // formulas 0..12; 0 has no pieces

using PieceRow = OneBased<int, kFormulaPieceCount>;

struct FormulaPlacement {
  PieceRow PieceWidth{};                               // the width the layout gives each piece
  std::array<PieceRow, kFormulaCount> PiecePresent{};  // 1 when piece k is in formula n
  std::array<int, kFormulaCount> FormulaStart{};       // left edge of formula n's first line
  std::array<PieceRow, kFormulaCount> PieceLeft{};     // left edge of piece k in formula n
};

FormulaPlacement ComputeFormulaPlacement();

}  // namespace klangvirke
