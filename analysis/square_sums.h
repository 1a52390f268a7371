// The running sums of a recording's squared samples: the energy of any
// stretch is one difference, however many stretches overlap.
#pragma once

#include <span>
#include <vector>

namespace klangvirke::analysis {

class SquareSums {
 public:
  explicit SquareSums(std::span<const double> samples);

  int Size() const { return static_cast<int>(sums_.size()) - 1; }
  // The sum of the squares of samples[begin, end).
  double Energy(int begin, int end) const { return sums_[end] - sums_[begin]; }
  // Their root mean square; 0 for an empty stretch.
  double RootMeanSquare(int begin, int end) const;
  // The running sums from sample begin on, count + 1 of them: element j
  // less element i is the energy of samples[begin + i, begin + j).
  std::span<const double> From(int begin, int count) const;

 private:
  std::vector<double> sums_;  // sums_[i]: the squares of samples[0, i)
};

}  // namespace klangvirke::analysis
