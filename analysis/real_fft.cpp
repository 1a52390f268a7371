#include "analysis/real_fft.h"

#include <mutex>

#include "analysis/fft_library.h"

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
  const FftLibrary& fftw = LoadFftLibrary();
  const std::lock_guard hold(PlannerLock());
  input_ = fftw.AllocReal(static_cast<std::size_t>(size));
  output_ = reinterpret_cast<std::complex<double>*>(
      fftw.AllocComplex(static_cast<std::size_t>(size / 2 + 1)));
  forward_ = fftw.PlanForward(size, input_, AsFftw(output_), FFTW_ESTIMATE);
  backward_ = fftw.PlanBackward(size, AsFftw(output_), input_, FFTW_ESTIMATE);
}

RealFft::~RealFft() {
  const FftLibrary& fftw = LoadFftLibrary();
  const std::lock_guard hold(PlannerLock());
  fftw.DestroyPlan(static_cast<fftw_plan>(forward_));
  fftw.DestroyPlan(static_cast<fftw_plan>(backward_));
  fftw.Free(input_);
  fftw.Free(output_);
}

std::span<double> RealFft::Input() {
  return {input_, static_cast<std::size_t>(size_)};
}

std::span<std::complex<double>> RealFft::Output() {
  return {output_, static_cast<std::size_t>(size_ / 2 + 1)};
}

std::span<const std::complex<double>> RealFft::Forward() {
  LoadFftLibrary().Execute(static_cast<fftw_plan>(forward_));
  return Output();
}

void RealFft::Backward() {
  LoadFftLibrary().Execute(static_cast<fftw_plan>(backward_));
}

int PowerOfTwoAtLeast(int n) {
  int size = 1;
  while (size < n) {
    size *= 2;
  }
  return size;
}

}  // namespace klangvirke::analysis
