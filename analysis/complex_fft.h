// An inverse transform of complex bins of one size (FFTW3), with its
// buffers: fill Bins(), call Backward(), read the size samples.
#pragma once

#include <complex>
#include <span>

#include "analysis/fftw_plans.h"

namespace klangvirke::analysis {

class ComplexFft {
 public:
  explicit ComplexFft(int size);
  ~ComplexFft();
  ComplexFft(const ComplexFft&) = delete;
  ComplexFft& operator=(const ComplexFft&) = delete;

  int Size() const { return size_; }
  std::span<std::complex<double>> Bins();
  // sample m = the sum over bins j of bin j times e^(2 pi i j m / size),
  // unscaled.
  std::span<const std::complex<double>> Backward();

 private:
  int size_;
  std::complex<double>* bins_;
  std::complex<double>* samples_;
  SharedPlan backward_;
};

}  // namespace klangvirke::analysis
