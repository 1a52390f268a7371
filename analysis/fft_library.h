// FFTW3's functions, looked up the first time a transform is made rather
// than linked into the program, so that a start that analyses nothing does
// not bind its thousand symbols.
#pragma once

#include <fftw3.h>

namespace klangvirke::analysis {

struct FftLibrary {
  decltype(&fftw_malloc) Malloc;
  decltype(&fftw_alloc_real) AllocReal;
  decltype(&fftw_alloc_complex) AllocComplex;
  decltype(&fftw_free) Free;
  decltype(&fftw_plan_dft_r2c_1d) PlanForward;
  decltype(&fftw_plan_dft_c2r_1d) PlanBackward;
  decltype(&fftw_plan_dft_1d) PlanComplex;
  // A plan run on other buffers than it was made on (aligned alike).
  decltype(&fftw_execute_dft_r2c) ExecuteForward;
  decltype(&fftw_execute_dft_c2r) ExecuteBackward;
  decltype(&fftw_execute_dft) ExecuteComplex;
  decltype(&fftw_destroy_plan) DestroyPlan;
};

// The library, loaded once for the whole process and kept. The program's
// package depends on it, so a library that cannot be loaded is a broken
// installation: std::runtime_error with the loader's reason.
const FftLibrary& LoadFftLibrary();

}  // namespace klangvirke::analysis
