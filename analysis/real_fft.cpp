#include "analysis/real_fft.h"

#include <fftw3.h>

#include <mutex>

namespace klangvirke::analysis {
namespace {

// FFTW's planner is not thread-safe; the transforms themselves are.
std::mutex& PlannerLock() {
  static std::mutex lock;
  return lock;
}

fftw_complex* AsFftw(std::complex<double>* bins) {
  return reinterpret_cast<fftw_complex*>(bins);
}

}  // namespace

RealFft::RealFft(int size) : size_(size) {
  const std::lock_guard hold(PlannerLock());
  input_ = fftw_alloc_real(static_cast<std::size_t>(size));
  output_ = reinterpret_cast<std::complex<double>*>(
      fftw_alloc_complex(static_cast<std::size_t>(size / 2 + 1)));
  forward_ = fftw_plan_dft_r2c_1d(size, input_, AsFftw(output_), FFTW_ESTIMATE);
  backward_ = fftw_plan_dft_c2r_1d(size, AsFftw(output_), input_, FFTW_ESTIMATE);
}

RealFft::~RealFft() {
  const std::lock_guard hold(PlannerLock());
  fftw_destroy_plan(static_cast<fftw_plan>(forward_));
  fftw_destroy_plan(static_cast<fftw_plan>(backward_));
  fftw_free(input_);
  fftw_free(output_);
}

std::span<double> RealFft::Input() {
  return {input_, static_cast<std::size_t>(size_)};
}

std::span<std::complex<double>> RealFft::Output() {
  return {output_, static_cast<std::size_t>(size_ / 2 + 1)};
}

std::span<const std::complex<double>> RealFft::Forward() {
  fftw_execute(static_cast<fftw_plan>(forward_));
  return Output();
}

void RealFft::Backward() {
  fftw_execute(static_cast<fftw_plan>(backward_));
}

int PowerOfTwoAtLeast(int n) {
  int size = 1;
  while (size < n) {
    size *= 2;
  }
  return size;
}

}  // namespace klangvirke::analysis
