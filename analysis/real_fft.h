// A forward transform of real samples of one size (FFTW3), with its buffers:
// fill Input(), call Forward(), read the size / 2 + 1 bins.
#pragma once

#include <complex>
#include <span>

#include "analysis/fftw_plans.h"

namespace klangvirke::analysis {

class RealFft {
 public:
  explicit RealFft(int size);
  ~RealFft();
  RealFft(const RealFft&) = delete;
  RealFft& operator=(const RealFft&) = delete;

  int Size() const { return size_; }
  std::span<double> Input();
  // Transforms Input() (which the transform may overwrite) and returns the
  // bins 0 .. size / 2.
  std::span<const std::complex<double>> Forward();
  // The inverse of the bins in Output() into Input(), unscaled (size times
  // the samples whose transform the bins are); it overwrites the bins.
  void Backward();
  std::span<std::complex<double>> Output();

 private:
  int size_;
  double* input_;
  std::complex<double>* output_;
  SharedPlan forward_;
  SharedPlan backward_;  // asked for at the first Backward()
};

// The smallest power of two not below n.
int PowerOfTwoAtLeast(int n);
// The smallest size not below n whose only prime factors are 2, 3, 5 and 7,
// which FFTW transforms about as fast as a power of two.
int SmoothSizeAtLeast(int n);

}  // namespace klangvirke::analysis
