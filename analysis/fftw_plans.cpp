#include "analysis/fftw_plans.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "analysis/fft_library.h"

namespace klangvirke::analysis {
namespace {

// The plans kept beyond their use: enough for the sizes of an analysis and
// a spectrogram. Plans of more samples than kLargestKept are not kept: their
// twiddle factors alone take megabytes.
constexpr std::size_t kKept = 12;
constexpr int kLargestKept = 1 << 21;
// The buffers kept: enough for the transforms of an analysis.
constexpr std::size_t kKeptBuffers = 8;

// The lock and the kept plans and buffers live as long as the process:
// destroyed at its exit, they would hand plans to FFTW after the lock, and
// the buffers nowhere.
std::mutex& PlannerLock() {
  static auto& lock = *new std::mutex;
  return lock;
}

struct Kept {
  TransformKind kind;
  int size;
  SharedPlan plan;
};

// The most recently asked for last.
std::vector<Kept>& KeptPlans() {
  static auto& plans = *new std::vector<Kept>;
  return plans;
}

struct KeptBuffer {
  std::size_t bytes;
  void* buffer;
};

std::vector<KeptBuffer>& KeptBuffers() {
  static auto& buffers = *new std::vector<KeptBuffer>;
  return buffers;
}

void* Taken(std::size_t bytes) {
  const std::lock_guard hold(PlannerLock());
  auto& kept = KeptBuffers();
  const auto found = std::find_if(kept.begin(), kept.end(),
                                  [bytes](const KeptBuffer& k) { return k.bytes == bytes; });
  if (found == kept.end()) {
    return LoadFftLibrary().Malloc(bytes);
  }
  void* buffer = found->buffer;
  kept.erase(found);
  return buffer;
}

void GivenBack(void* buffer, std::size_t bytes) {
  const std::lock_guard hold(PlannerLock());
  auto& kept = KeptBuffers();
  if (bytes > kLargestKept * sizeof(std::complex<double>)) {
    LoadFftLibrary().Free(buffer);
    return;
  }
  if (kept.size() == kKeptBuffers) {
    LoadFftLibrary().Free(kept.front().buffer);
    kept.erase(kept.begin());
  }
  kept.push_back({bytes, buffer});
}

fftw_complex* AsFftw(std::complex<double>* values) {
  return reinterpret_cast<fftw_complex*>(values);
}

// Planned on buffers of its own, which FFTW_ESTIMATE leaves untouched.
fftw_plan Made(TransformKind kind, int size) {
  const FftLibrary& fftw = LoadFftLibrary();
  const int bins = kind == TransformKind::ComplexBackward ? size : size / 2 + 1;
  double* real = kind == TransformKind::ComplexBackward ? nullptr : fftw.AllocReal(size);
  auto* complexIn = reinterpret_cast<std::complex<double>*>(fftw.AllocComplex(bins));
  auto* complexOut = kind == TransformKind::ComplexBackward
                         ? reinterpret_cast<std::complex<double>*>(fftw.AllocComplex(size))
                         : nullptr;
  fftw_plan plan = nullptr;
  switch (kind) {
    case TransformKind::RealForward:
      plan = fftw.PlanForward(size, real, AsFftw(complexIn), FFTW_ESTIMATE);
      break;
    case TransformKind::RealBackward:
      plan = fftw.PlanBackward(size, AsFftw(complexIn), real, FFTW_ESTIMATE);
      break;
    case TransformKind::ComplexBackward:
      plan = fftw.PlanComplex(size, AsFftw(complexIn), AsFftw(complexOut), FFTW_BACKWARD,
                              FFTW_ESTIMATE);
      break;
  }
  LoadFftLibrary().Free(real);
  LoadFftLibrary().Free(complexIn);
  LoadFftLibrary().Free(complexOut);
  return plan;
}

void Destroy(void* plan) {
  const std::lock_guard hold(PlannerLock());
  LoadFftLibrary().DestroyPlan(static_cast<fftw_plan>(plan));
}

}  // namespace

SharedPlan PlanFor(TransformKind kind, int size) {
  SharedPlan dropped;  // destroyed, if this was its last holder, after the lock is let go
  const std::lock_guard hold(PlannerLock());
  auto& kept = KeptPlans();
  const auto found = std::find_if(kept.begin(), kept.end(),
                                  [&](const Kept& k) { return k.kind == kind && k.size == size; });
  if (found != kept.end()) {
    std::rotate(found, found + 1, kept.end());
    return kept.back().plan;
  }
  SharedPlan plan(Made(kind, size), Destroy);
  if (size <= kLargestKept) {
    if (kept.size() == kKept) {
      dropped = std::move(kept.front().plan);
      kept.erase(kept.begin());
    }
    kept.push_back({kind, size, plan});
  }
  return plan;
}

double* TakeReal(int count) {
  return static_cast<double*>(Taken(sizeof(double) * static_cast<std::size_t>(count)));
}

std::complex<double>* TakeComplex(int count) {
  return static_cast<std::complex<double>*>(
      Taken(sizeof(std::complex<double>) * static_cast<std::size_t>(count)));
}

void GiveBack(double* buffer, int count) {
  GivenBack(buffer, sizeof(double) * static_cast<std::size_t>(count));
}

void GiveBack(std::complex<double>* buffer, int count) {
  GivenBack(buffer, sizeof(std::complex<double>) * static_cast<std::size_t>(count));
}

}  // namespace klangvirke::analysis
