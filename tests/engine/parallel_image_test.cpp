// The production builder shares an image out among threads in runs of whole
// blocks: the runs cover every sample once, and the image is the same byte
// for byte however it is shared out.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "builders.h"
#include "engine/parallel_blocks.h"

namespace klangvirke {
namespace {

struct Split {
  int count;
  int block;
  int minimumBlocks;
  int threads;
  bool shared;  // whether more than the calling thread may take part
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const Split& c, std::ostream* os) {
  *os << c.count << " samples in blocks of " << c.block << ", at least " << c.minimumBlocks
      << " blocks, " << c.threads << " threads" << (c.shared ? ", shared" : "");
}

class ParallelBlocksTest : public ::testing::TestWithParam<Split> {};

TEST_P(ParallelBlocksTest, RunsOfWholeBlocksCoverEverySampleOnce) {
  const Split& split = GetParam();
  std::mutex guard;
  std::vector<std::pair<int, int>> runs;
  std::set<std::thread::id> workers;
  ForBlocksInParallel(split.count, split.block, split.minimumBlocks, split.threads,
                      [&](int first, int end) {
                        const std::lock_guard lock(guard);
                        runs.emplace_back(first, end);
                        workers.insert(std::this_thread::get_id());
                      });
  std::sort(runs.begin(), runs.end());
  int next = 0;
  for (const auto& [first, end] : runs) {
    EXPECT_EQ(first, next);
    EXPECT_EQ(first % split.block, 0) << first;
    EXPECT_LT(first, end);
    next = end;
  }
  EXPECT_EQ(next, split.count);
  EXPECT_LE(workers.size(), static_cast<std::size_t>(split.threads));
  if (!split.shared) {
    EXPECT_EQ(workers, std::set{std::this_thread::get_id()});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Splits, ParallelBlocksTest,
    ::testing::Values(Split{441000, 512, 32, 4, true},   // the heaviest sound on four threads
                      Split{441000, 512, 32, 1, false},  // one thread: all on the caller
                      Split{5000, 512, 32, 8, false},    // too short to share
                      Split{64 * 512, 512, 32, 8, true}, Split{64 * 512 + 1, 512, 32, 8, true},
                      Split{10 * 512 + 7, 512, 1, 3, true}, Split{3 * 512, 512, 1, 8, true},
                      Split{1, 512, 1, 8, false}),
    [](const ::testing::TestParamInfo<Split>& param) {
      return "Count" + std::to_string(param.param.count) + "On" +
             std::to_string(param.param.threads);
    });

TEST(ParallelBlocksTest, NothingToDoCallsNothing) {
  int calls = 0;
  ForBlocksInParallel(0, 512, 1, 4, [&](int, int) { ++calls; });
  EXPECT_EQ(calls, 0);
}

// The processors this thread may run on, in order.
std::vector<int> AllowedProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  std::vector<int> processors;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) {
      processors.push_back(cpu);
    }
  }
  return processors;
}

// On a thread of its own, pinned to the first count allowed processors, so
// that the test's own thread keeps its affinity.
std::pair<int, int> CountsPinnedTo(const std::vector<int>& allowed, std::size_t count) {
  std::pair<int, int> counts{0, 0};
  std::thread([&] {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (std::size_t i = 0; i < count; ++i) {
      CPU_SET(allowed[i], &set);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
    counts = {UsableProcessors(), ParallelThreads()};
  }).join();
  return counts;
}

TEST(ParallelThreadsTest, NeverMoreThanTheProcessorsTheAffinityAllows) {
  const std::vector<int> allowed = AllowedProcessors();
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(UsableProcessors(), static_cast<int>(allowed.size()));
  for (const std::size_t count :
       {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, allowed.size()}) {
    if (count > allowed.size()) {
      continue;
    }
    const auto [usable, threads] = CountsPinnedTo(allowed, count);
    EXPECT_EQ(usable, static_cast<int>(count));
    EXPECT_EQ(threads, std::min(static_cast<int>(count), 4)) << "on " << count << " processors";
  }
}

// Four tones, curves 9 and 10 with vibrato: the heaviest kind of sound,
// whose sample count is no whole number of blocks.
ToneSettings HeavySound() {
  ToneSettings s = StartToneSettings();
  s.SampleRate = 44100;
  s.VolCurveNo = 9;
  s.VibCurveNo = 10;
  s.VibDepth = 100;
  s.VibRate = 5;
  NormalisePartials(s);
  return s;
}

TEST(ParallelImageTest, SharingOutTheBlocksChangesNoByte) {
  const ToneSettings s = HeavySound();
  PlayToneArgs args;
  args.NTones = 4;
  args.LengthMs = 1999;
  args.Delay2Ms = 333;
  args.Delay3Ms = 1000;
  args.Delay4Ms = 1701;
  args.Freq1 = 440;
  args.Freq2 = 523.2;
  args.Freq3 = 659.2;
  args.Freq4 = 784;
  args.VolFactor = 50;
  const WaveLayout layout = ComputeWaveLayout(s, args);
  ASSERT_NE(layout.SampleCount % kFastBlockSamples, 0);
  for (const FastVariant& variant : RunnableFastVariants()) {
    const WaveImage whole = variant.build(s, args);
    for (const int threads : {2, 3, 7}) {
      WaveImage shared = SizedWaveImage(layout);
      ForBlocksInParallel(layout.SampleCount, kFastBlockSamples, 1, threads,
                          [&](int first, int end) {
                            variant.samples(s, args, layout, first, end, SamplesOf(shared));
                          });
      EXPECT_TRUE(shared == whole) << variant.name << " on " << threads << " threads";
    }
  }
  EXPECT_TRUE(BuildWaveImage(s, args) == RunnableFastVariants().back().build(s, args));
}

}  // namespace
}  // namespace klangvirke
