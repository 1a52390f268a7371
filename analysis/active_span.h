// Where a recording's sound is: the stretch between the quiet at its ends.
#pragma once

#include <optional>
#include <span>

#include "analysis/square_sums.h"

namespace klangvirke::analysis {

struct ActiveSpan {
  int begin = 0;  // the first sample of the sound
  int end = 0;    // one past its last sample

  int Length() const { return end - begin; }
};

// Blocks of 10 ms whose root mean square is at least 40 dB under the
// loudest block's are quiet; the quiet blocks at either end are left out.
// nullopt when even the loudest block is under -60 dB of full scale:
// silence.
std::optional<ActiveSpan> FindActiveSpan(const SquareSums& squares, int sampleRate);

// The span grown at either end over the quiet blocks that still hold the
// tone of the given period (what a fading envelope leaves is a tone, a
// room's noise is not), and then over samples that are exactly 0, where
// those are no more than a third of the span: a computed sound whose
// envelope fades under its smallest step ends in such a stretch, and it is
// part of the tone's length.
ActiveSpan GrownOverTone(std::span<const double> samples, ActiveSpan span, double period);

}  // namespace klangvirke::analysis
