// FFTW's plans, made once for each kind and size and kept while they are in
// use or among the last few made: making a plan (its twiddle factors above
// all) costs as much as several of its transforms, and the analysis and
// the spectrogram ask for the same few sizes again and again. A plan runs
// on any buffers from AllocateReal and AllocateComplex, from any thread at
// once; making and destroying plans is done under one lock, FFTW's planner
// being no more thread-safe than that.
#pragma once

#include <complex>
#include <memory>

namespace klangvirke::analysis {

enum class TransformKind {
  RealForward,      // size real samples into size / 2 + 1 bins
  RealBackward,     // size / 2 + 1 bins into size real samples (overwrites the bins)
  ComplexBackward,  // size bins into size complex samples
};

// An FFTW plan (fftw_plan) of the kind and size, out of place.
using SharedPlan = std::shared_ptr<void>;
SharedPlan PlanFor(TransformKind kind, int size);

// Buffers aligned as FFTW's plans expect, given back with GiveBack and the
// same count. The last few given back are kept for the next transforms of
// their size: a tone's transform takes megabytes, which the system would
// otherwise hand out and clear afresh for every analysis.
double* TakeReal(int count);
std::complex<double>* TakeComplex(int count);
void GiveBack(double* buffer, int count);
void GiveBack(std::complex<double>* buffer, int count);

}  // namespace klangvirke::analysis
