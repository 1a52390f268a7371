/*
 * Fills a table of transform functions at run time for other code to call through. The loading
 * sits in a function-local static, so threads asking at the same moment share one attempt and one
 * outcome.
 */
#include "analysis/fft_library.h"

#include <stdexcept>
#include <string>

#include "platform/shared_library.h"

namespace klangvirke::analysis {
namespace {

// The name the FFTW3 runtime package installs the library under.
constexpr const char* kLibraryName = "libfftw3.so.3";

bool FindAll(void* library, FftLibrary& f) {
  using platform::FindFunction;
  // The chain stops at the first name not found and leaves the later pointers unfilled, so the
  // table is usable only when this returns true.
  return FindFunction(library, "fftw_malloc", f.Malloc) &&
         FindFunction(library, "fftw_alloc_real", f.AllocReal) &&
         FindFunction(library, "fftw_alloc_complex", f.AllocComplex) &&
         FindFunction(library, "fftw_free", f.Free) &&
         FindFunction(library, "fftw_plan_dft_r2c_1d", f.PlanForward) &&
         FindFunction(library, "fftw_plan_dft_c2r_1d", f.PlanBackward) &&
         FindFunction(library, "fftw_plan_dft_1d", f.PlanComplex) &&
         FindFunction(library, "fftw_execute_dft_r2c", f.ExecuteForward) &&
         FindFunction(library, "fftw_execute_dft_c2r", f.ExecuteBackward) &&
         FindFunction(library, "fftw_execute_dft", f.ExecuteComplex) &&
         FindFunction(library, "fftw_destroy_plan", f.DestroyPlan);
}

}  // namespace

const FftLibrary& LoadFftLibrary() {
  static const auto loaded =
      platform::LoadFunctions<FftLibrary>(kLibraryName, "lacks a transform function", FindAll);
  // The problem is kept in the static, so later calls throw the same reason without loading again.
  if (!loaded.problem.empty()) {
    throw std::runtime_error(loaded.problem);
  }
  return loaded.functions;
}

}  // namespace klangvirke::analysis
