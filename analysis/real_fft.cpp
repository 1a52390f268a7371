/*
 * Runs real transforms of one fixed size over two buffers taken at construction and given back at
 * destruction. The forward plan is asked for at once, the backward one on first use. Both
 * directions work on the same pair of buffers, so spans from Input() and Output() stay on the same
 * memory while each run replaces what they show.
 */
#include "analysis/real_fft.h"

#include <algorithm>

#include "analysis/fft_library.h"
#include "analysis/transform_tally.h"

namespace klangvirke::analysis {

RealFft::RealFft(int size)
    : size_(size),
      input_(TakeReal(size)),
      output_(TakeComplex(size / 2 + 1)),
      forward_(PlanFor(TransformKind::RealForward, size)) {}

RealFft::~RealFft() {
  GiveBack(input_, size_);
  GiveBack(output_, size_ / 2 + 1);
}

std::span<double> RealFft::Input() {
  return {input_, static_cast<std::size_t>(size_)};
}

std::span<std::complex<double>> RealFft::Output() {
  return {output_, static_cast<std::size_t>(size_ / 2 + 1)};
}

std::span<const std::complex<double>> RealFft::Forward() {
  TallyTransform(TransformKind::RealForward, size_);
  LoadFftLibrary().ExecuteForward(static_cast<fftw_plan>(forward_.get()), input_,
                                  reinterpret_cast<fftw_complex*>(output_));
  return Output();
}

void RealFft::Backward() {
  if (!backward_) {
    backward_ = PlanFor(TransformKind::RealBackward, size_);
  }
  TallyTransform(TransformKind::RealBackward, size_);
  LoadFftLibrary().ExecuteBackward(static_cast<fftw_plan>(backward_.get()),
                                   reinterpret_cast<fftw_complex*>(output_), input_);
}

int PowerOfTwoAtLeast(int n) {
  int size = 1;
  while (size < n) {
    size *= 2;
  }
  return size;
}

int SmoothSizeAtLeast(int n) {
  // Starting at 1 keeps a zero or negative n from dividing 0 by 2 for ever.
  for (int size = std::max(n, 1);; ++size) {
    int rest = size;
    for (const int prime : {2, 3, 5, 7}) {
      while (rest % prime == 0) {
        rest /= prime;
      }
    }
    // For n = 11, 11 leaves 11 and is passed over; 12 leaves 1 and is returned.
    if (rest == 1) {
      return size;
    }
  }
}

}  // namespace klangvirke::analysis
