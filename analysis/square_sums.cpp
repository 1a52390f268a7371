/*
 * Keeps running sums of squared samples, so that the level of any stretch comes from stored sums
 * without going through its samples again. Entry i of sums_ covers the first i samples and entry 0
 * stays zero.
 */
#include "analysis/square_sums.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace klangvirke::analysis {

SquareSums::SquareSums(std::span<const double> samples) : sums_(samples.size() + 1) {
  // Four quarters summed abreast, so that no sum waits on the one before
  // it; then each quarter raised by the ones before it.
  constexpr std::size_t kQuarters = 4;
  const std::size_t count = samples.size();
  // Rounded up, so the last quarters may be short or empty: 10 samples make quarters of 3, 3, 3
  // and 1.
  const std::size_t quarter = (count + kQuarters - 1) / kQuarters;
  std::array<double, kQuarters> running{};
  for (std::size_t i = 0; i < quarter; ++i) {
    for (std::size_t q = 0; q < kQuarters; ++q) {
      const std::size_t at = q * quarter + i;
      if (at < count) {
        running[q] += samples[at] * samples[at];
        sums_[at + 1] = running[q];
      }
    }
  }
  double below = 0;
  for (std::size_t q = 1; q < kQuarters && q * quarter < count; ++q) {
    // By now below is the total of all the quarters before q.
    below += running[q - 1];
    const std::size_t end = std::min(count, (q + 1) * quarter);
    for (std::size_t at = q * quarter; at < end; ++at) {
      sums_[at + 1] += below;
    }
  }
}

double SquareSums::RootMeanSquare(int begin, int end) const {
  // An empty or reversed stretch gives 0, and the max keeps a negative energy out of the root.
  return end > begin ? std::sqrt(std::max(0.0, Energy(begin, end)) / (end - begin)) : 0.0;
}

std::span<const double> SquareSums::From(int begin, int count) const {
  // One sum more than count, since count samples lie between count + 1 bounds.
  return std::span<const double>(sums_).subspan(static_cast<std::size_t>(begin),
                                                static_cast<std::size_t>(count) + 1);
}

}  // namespace klangvirke::analysis
