// Times the three image builders on the default tone and on the heaviest
// sound the window can ask for (W: 44100 samples/s, four tones of 5000 ms
// at 0, 1000, 3000 and 5000 ms, all 24 levels set, vibrato 10.0 Hz at 5 Hz,
// envelope curve 9, damping curve 10), and prints how many times faster the
// production builder is than the others, with the peak heap memory each
// build needed.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "engine/image_builders.h"
#include "engine/overlap.h"

namespace {

// Heap accounting for the whole process: bytes in use and the peak since the
// last reset.
std::atomic<long> heapInUse{0};
std::atomic<long> heapPeak{0};

void ResetPeak() {
  heapPeak = heapInUse.load();
}

}  // namespace

void* operator new(std::size_t size) {
  // Room for the size in front of the block, so delete can account for it.
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  *block = size;
  const long now = heapInUse += static_cast<long>(size);
  long peak = heapPeak.load();
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
  }
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* pointer) noexcept {
  if (pointer != nullptr) {
    auto* block =
        reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    heapInUse -= static_cast<long>(*block);
    std::free(block);
  }
}

void operator delete(void* pointer, std::size_t) noexcept {
  operator delete(pointer);
}

namespace {

using namespace klangvirke;

ToneSettings DefaultTone() {
  return StartToneSettings();
}

ToneSettings HeaviestSound() {
  ToneSettings s = StartToneSettings();
  s.SampleRate = 44100;
  s.ToneCount = 4;
  s.ToneStart = {0, 0, 1000, 3000, 5000};
  s.ToneLength = 5000;
  for (int k = 1; k <= kPartialCount; ++k) {
    s.PartialLevel[kSineRow][k] = 100 - 6 * k;
    s.PartialLevel[kCosineRow][k] = 5 * k - 40;
  }
  s.VibDepth = 100;
  s.VibRate = 5;
  s.VolCurveNo = 9;
  s.VibCurveNo = 10;
  BtnJusterParClick(s);
  return s;
}

using Builder = WaveImage (*)(const ToneSettings&, const PlayToneArgs&);

void BuildImage(benchmark::State& state, Builder build, ToneSettings (*sound)()) {
  const ToneSettings s = sound();
  const PlayToneArgs args = PlayArgumentsFor(s, VolumeFactor(s.ToneCount, MaxOverlap(s)));
  std::size_t imageBytes = 0;
  long peak = 0;
  for (auto _ : state) {
    ResetPeak();
    const long before = heapInUse.load();
    WaveImage image = build(s, args);
    peak = heapPeak.load() - before;
    imageBytes = image.size();
    benchmark::DoNotOptimize(image.data());
  }
  state.counters["image_bytes"] = static_cast<double>(imageBytes);
  state.counters["peak_heap_bytes"] = static_cast<double>(peak);
}

BENCHMARK_CAPTURE(BuildImage, Default / reference, BuildReferenceWaveImage, DefaultTone)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildImage, Default / plain, BuildPlainWaveImage, DefaultTone)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildImage, Default / production, BuildWaveImage, DefaultTone)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildImage, W / reference, BuildReferenceWaveImage, HeaviestSound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildImage, W / plain, BuildPlainWaveImage, HeaviestSound)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildImage, W / production, BuildWaveImage, HeaviestSound)
    ->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        seconds_[run.benchmark_name()] =
            run.real_accumulated_time / static_cast<double>(run.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    for (const char* sound : {"Default", "W"}) {
      const std::string prefix = std::string("BuildImage/") + sound + "/";
      const auto production = seconds_.find(prefix + "production");
      if (production == seconds_.end()) {
        continue;
      }
      for (const char* other : {"plain", "reference"}) {
        const auto it = seconds_.find(prefix + other);
        if (it != seconds_.end()) {
          std::printf("%s: production is %.1f times faster than %s\n", sound,
                      it->second / production->second, other);
        }
      }
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
