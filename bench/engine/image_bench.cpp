// Times the image builders on the default tone and on the heaviest sound
// the window can ask for (W: 44100 samples/s, four tones of 5000 ms at 0,
// 1000, 3000 and 5000 ms, all 24 levels set, vibrato 10.0 Hz at 5 Hz,
// envelope curve 9, damping curve 10), and prints how many times faster the
// production builder, and each of its instruction-set variants the processor
// can run, is than the literal builders, with the peak heap memory each
// build needed. With --benchmark_repetitions the ratios are of the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/fast_image_variants.h"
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
  NormalisePartials(s);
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

struct NamedBuilder {
  const char* name;
  Builder build;
};

// The literal builders, the production builder as the program picks and
// runs it (on up to four threads), and each of its instruction-set variants
// that this processor can run on one thread, so that every variant's speed
// shows whatever the machine picks.
std::vector<NamedBuilder> Builders() {
  std::vector<NamedBuilder> builders = {{"reference", BuildReferenceWaveImage},
                                        {"plain", BuildPlainWaveImage},
                                        {"production", BuildWaveImage}};
  for (const FastVariant& v : RunnableFastVariants()) {
    builders.push_back({v.name, v.build});
  }
  return builders;
}

void RegisterBuilds() {
  const std::pair<const char*, ToneSettings (*)()> sounds[] = {{"Default", DefaultTone},
                                                               {"W", HeaviestSound}};
  for (const auto& [soundName, sound] : sounds) {
    for (const NamedBuilder& b : Builders()) {
      const std::string name = std::string("BuildImage/") + soundName + "/" + b.name;
      benchmark::RegisterBenchmark(name.c_str(), BuildImage, b.build, sound)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

// Keeps each run's time per build, for the ratios printed at the end; with
// repetitions, the median of each builder's runs.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Every repetition, or only its median where only the aggregates are
      // reported; all builds are timed in milliseconds.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type == Run::RT_Iteration && run.iterations > 0) || median) {
        seconds_[run.run_name.str()].push_back(run.GetAdjustedRealTime());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // How many times faster each variant of the production builder was than
  // each literal builder, sound by sound, for the pairs that ran.
  void PrintRatios() const {
    for (const char* sound : {"Default", "W"}) {
      const std::string prefix = std::string("BuildImage/") + sound + "/";
      for (const char* fast : {"production", "generic", "avx2", "avx512"}) {
        const double production = Median(prefix + fast);
        for (const char* other : {"plain", "reference"}) {
          const double slow = Median(prefix + other);
          if (production > 0 && slow > 0) {
            std::printf("%s: %s is %.1f times faster than %s\n", sound, fast, slow / production,
                        other);
          }
        }
      }
    }
  }

 private:
  // 0 for a builder that did not run.
  double Median(const std::string& name) const {
    const auto it = seconds_.find(name);
    if (it == seconds_.end()) {
      return 0;
    }
    std::vector<double> times = it->second;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }

  std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  RegisterBuilds();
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
