/*
 * Turns a formula number into one playable tone: the caller's settings are wiped, then filled from
 * a table row that gives the curves, vibrato and length, while the number's parity picks the
 * partials. The settings change in place, and the play arguments come back as the result.
 */
#include "tutorial/example_tone.h"

#include <array>

namespace klangvirke {
namespace {

constexpr double kExampleFrequency = 600.0;  // hertz
constexpr int kExampleVibDepth = 12;         // tenths of a hertz
constexpr std::array<double, 7> kCompositeSines = {0.2, 0.34, 0.22, 0.09, 0.12, 0.04, 0.05};

struct ExampleKind {
  int VolCurveNo;
  int VibCurveNo;
  bool vibrato;  // sets VibDepth to 12; without it VibDepth stays as it is
  int VibRate;
  int LengthMs;
};

// Rows 1..12 by formula; the tone kind follows from the number (even ones
// are composite).
constexpr std::array<ExampleKind, 13> kKinds = {{
    {1, 1, false, 0, 0},
    {1, 1, false, 0, 2000},
    {1, 1, false, 0, 2000},
    {4, 1, false, 0, 2000},
    {4, 1, false, 0, 2000},
    {1, 1, true, 5, 3000},
    {1, 1, true, 5, 3000},
    {3, 1, true, 5, 3000},
    {3, 1, true, 5, 3000},
    {1, 3, true, 5, 3000},
    {1, 3, true, 5, 3000},
    {3, 3, true, 5, 3000},
    {3, 3, true, 6, 3000},
}};

void ClearTone(ToneSettings& settings) {
  for (const int row : {kSineRow, kCosineRow}) {
    for (int k = 1; k <= kPartialCount; ++k) {
      settings.PartialCoef[row][k] = 0;
    }
  }
  settings.VolCurveNo = 1;
  settings.VibCurveNo = 1;
}

// Writes the sine row only and relies on ClearTone having zeroed the rest; a composite tone fills
// partials 1 to 7 and leaves the higher ones at 0.
void SetPartials(ToneSettings& settings, bool composite) {
  if (!composite) {
    settings.PartialCoef[kSineRow][1] = 1.0;
    return;
  }
  for (std::size_t k = 0; k < kCompositeSines.size(); ++k) {
    settings.PartialCoef[kSineRow][k + 1] = kCompositeSines[k];
  }
}

}  // namespace

std::optional<PlayToneArgs> PrepareExampleTone(ToneSettings& settings, int q) {
  ClearTone(settings);
  // Row 0 of the table is never read, since q = 0 leaves here.
  if (q < 1 || q >= static_cast<int>(kKinds.size())) {
    return std::nullopt;
  }
  const ExampleKind& kind = kKinds[q];
  SetPartials(settings, q % 2 == 0);
  settings.VolCurveNo = kind.VolCurveNo;
  settings.VibCurveNo = kind.VibCurveNo;
  if (kind.vibrato) {
    settings.VibDepth = kExampleVibDepth;
  }
  // Written for every kind, so a formula without vibrato gets rate 0 even while an earlier depth
  // remains.
  settings.VibRate = kind.VibRate;
  PlayToneArgs args;
  args.NTones = 1;
  args.LengthMs = kind.LengthMs;
  args.Freq1 = kExampleFrequency;
  args.VolFactor = 50;
  return args;
}

}  // namespace klangvirke
