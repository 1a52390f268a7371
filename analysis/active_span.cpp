/*
 * Narrows a recording to its sounding stretch in two stages. The first compares block levels with
 * the loudest block and needs no pitch; the second takes such a span with a period, reads the
 * samples themselves and only ever widens it.
 */
#include "analysis/active_span.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace klangvirke::analysis {
namespace {

constexpr double kSilence = 1e-3;    // -60 dB of full scale
constexpr double kQuietness = 1e-2;  // -40 dB under the loudest block
constexpr double kTonal = 0.9;       // the correlation of a period with the next

}  // namespace

std::optional<ActiveSpan> FindActiveSpan(const SquareSums& squares, int sampleRate) {
  const int total = squares.Size();
  // At 44100 Hz a block is 441 samples; the floor of 1 keeps the loop below advancing at rates
  // under 100.
  const int block = std::max(1, sampleRate / 100);
  std::vector<double> levels;
  for (int at = 0; at < total; at += block) {
    levels.push_back(squares.RootMeanSquare(at, std::min(total, at + block)));
  }
  const double loudest = levels.empty() ? 0.0 : *std::max_element(levels.begin(), levels.end());
  if (loudest < kSilence) {
    return std::nullopt;
  }
  const auto loud = [&](double level) { return level >= loudest * kQuietness; };
  const int first =
      static_cast<int>(std::find_if(levels.begin(), levels.end(), loud) - levels.begin());
  // Counted from the back, this is one past the last loud block: of 10 blocks with the last loud
  // one at index 6, it is 7. The final block may be short, hence the limit to total below.
  const int last =
      static_cast<int>(levels.rend() - std::find_if(levels.rbegin(), levels.rend(), loud));
  return ActiveSpan{first * block, std::min(total, last * block)};
}

ActiveSpan GrownOverTone(std::span<const double> samples, ActiveSpan span, double period) {
  const int total = static_cast<int>(samples.size());
  const int lag = std::max(1, static_cast<int>(std::lround(period)));
  const int window = 2 * lag;
  // The stretch [at, at + window) repeats a period later, to within the
  // correlation the tone's own small changes allow.
  const auto holdsTone = [&](int at) {
    if (at < 0 || at + window + lag > total) {
      return false;
    }
    double cross = 0;
    double first = 0;
    double second = 0;
    for (int i = at; i < at + window; ++i) {
      cross += samples[i] * samples[i + lag];
      first += samples[i] * samples[i];
      second += samples[i + lag] * samples[i + lag];
    }
    // Dividing out both energies lets a fade pass: a copy at half level gives a cross of 0.5
    // against a bar of 0.45. Stretches of zeros fail.
    return first > 0 && second > 0 && cross > kTonal * std::sqrt(first * second);
  };
  while (span.begin > 0 && holdsTone(span.begin - window)) {
    span.begin = std::max(0, span.begin - window);
  }
  // Starting one lag before the end, the test reads exactly up to the end it would grow to.
  while (span.end < total && holdsTone(span.end - lag)) {
    span.end = std::min(total, span.end + window);
  }
  const int most = span.Length() / 3;
  int zeros = 0;
  while (span.begin - zeros > 0 && samples[span.begin - zeros - 1] == 0.0 && zeros < most) {
    ++zeros;
  }
  // Zeros count only if they reach the recording's edge; a longer run leaves the bound where it
  // was.
  if (span.begin - zeros == 0) {
    span.begin = 0;
  }
  zeros = 0;
  while (span.end + zeros < total && samples[span.end + zeros] == 0.0 && zeros < most) {
    ++zeros;
  }
  if (span.end + zeros == total) {
    span.end = total;
  }
  return span;
}

}  // namespace klangvirke::analysis
