#include "engine/parallel_blocks.h"

#include <algorithm>
#include <atomic>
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
  std::vector<std::jthread> helpers;
  for (int part = 1; part < parts; ++part) {
    try {
      helpers.emplace_back(takeRuns);
    } catch (const std::system_error&) {
      break;
    }
  }
  takeRuns();
}

// Beyond four threads each costs more processor time than it saves in
// waiting, even on the longest sounds.
int ParallelThreads() {
  const unsigned processors = std::thread::hardware_concurrency();
  return processors > 0 ? static_cast<int>(std::min(processors, 4u)) : 1;
}

}  // namespace klangvirke
