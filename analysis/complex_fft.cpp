/*
 * Runs an inverse transform from one borrowed buffer into another, on a plan shared by size. The
 * spans handed out are views of those buffers, so they must not outlive the object, and each run
 * overwrites the previous samples.
 */
#include "analysis/complex_fft.h"

#include "analysis/fft_library.h"
#include "analysis/transform_tally.h"

namespace klangvirke::analysis {

ComplexFft::ComplexFft(int size)
    : size_(size),
      bins_(TakeComplex(size)),
      samples_(TakeComplex(size)),
      backward_(PlanFor(TransformKind::ComplexBackward, size)) {}

ComplexFft::~ComplexFft() {
  // The size must match the one taken, as kept buffers are found by their byte count.
  GiveBack(bins_, size_);
  GiveBack(samples_, size_);
}

std::span<std::complex<double>> ComplexFft::Bins() {
  return {bins_, static_cast<std::size_t>(size_)};
}

std::span<const std::complex<double>> ComplexFft::Backward() {
  TallyTransform(TransformKind::ComplexBackward, size_);
  LoadFftLibrary().ExecuteComplex(static_cast<fftw_plan>(backward_.get()),
                                  reinterpret_cast<fftw_complex*>(bins_),
                                  reinterpret_cast<fftw_complex*>(samples_));
  return {samples_, static_cast<std::size_t>(size_)};
}

}  // namespace klangvirke::analysis
