#include "engine/parallel_blocks.h"
#include "engine/joining_thread.h"

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace klangvirke {
namespace {

// Runs per thread: enough for the threads to even out uneven work.
constexpr int kRunsPerThread = 8;

}  // namespace

void ForBlocksInParallel(int count, int block, int minimumBlocks, int threads,
                         const std::function<void(int first, int end)>& work) {
  if (count <= 0) {
    return;
  }
  const int blocks = (count + block - 1) / block;
  const int parts = std::clamp(blocks / std::max(1, minimumBlocks), 1, std::max(1, threads));
  const int runBlocks = std::max(1, blocks / (parts * kRunsPerThread));
  const int runs = (blocks + runBlocks - 1) / runBlocks;
  std::atomic<int> next{0};
  const auto takeRuns = [&] {
    for (int run = next++; run < runs; run = next++) {
      const int first = run * runBlocks * block;
      work(first, std::min(count, first + runBlocks * block));
    }
  };
  std::vector<JoiningThread> helpers;
  for (int part = 1; part < parts; ++part) {
    try {
      helpers.emplace_back(takeRuns);
    } catch (const std::system_error&) {
      break;
    }
  }
  takeRuns();
}

int UsableProcessors() {
#if defined(__linux__)
  // The set grows until it holds every processor the kernel knows of.
  for (int size = CPU_SETSIZE; size <= (1 << 20); size *= 2) {
    const std::unique_ptr<cpu_set_t, void (*)(cpu_set_t*)> set(CPU_ALLOC(size),
                                                               [](cpu_set_t* s) { CPU_FREE(s); });
    if (!set) {
      break;
    }
    const std::size_t bytes = CPU_ALLOC_SIZE(size);
    if (sched_getaffinity(0, bytes, set.get()) == 0) {
      return std::max(1, CPU_COUNT_S(bytes, set.get()));
    }
    if (errno != EINVAL) {
      break;
    }
  }
#endif
  const unsigned processors = std::thread::hardware_concurrency();
  return processors > 0 ? static_cast<int>(processors) : 1;
}

// Beyond four threads each costs more processor time than it saves in
// waiting, even on the longest sounds.
int ParallelThreads() {
  return std::min(UsableProcessors(), 4);
}

}  // namespace klangvirke
