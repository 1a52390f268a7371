/*
 * Counts transforms by kind and size in one list shared by all threads; a mutex guards the list,
 * and an atomic flag spares callers the lock while no tally runs.
 */
#include "analysis/transform_tally.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace klangvirke::analysis {
namespace {

std::atomic<bool> kept{false};

std::mutex& TallyLock() {
  static std::mutex lock;
  return lock;
}

std::vector<TransformCount>& Counts() {
  static std::vector<TransformCount> counts;
  return counts;
}

}  // namespace

void StartTransformTally() {
  const std::lock_guard hold(TallyLock());
  // The move in StopTransformTally leaves the list valid but its contents unspecified.
  Counts().clear();
  kept = true;
}

std::vector<TransformCount> StopTransformTally() {
  const std::lock_guard hold(TallyLock());
  kept = false;
  return std::move(Counts());
}

void TallyTransform(TransformKind kind, int size) {
  if (!kept.load(std::memory_order_relaxed)) {
    return;
  }
  const std::lock_guard hold(TallyLock());
  auto& counts = Counts();
  // Sizes 512, 1024, 512 of one kind give two entries, counting 2 and 1.
  const auto found = std::find_if(counts.begin(), counts.end(), [&](const TransformCount& c) {
    return c.kind == kind && c.size == size;
  });
  if (found != counts.end()) {
    ++found->count;
  } else {
    counts.push_back({kind, size, 1});
  }
}

}  // namespace klangvirke::analysis
