// Times the analysis of a 5-second recording at 44100 samples a second (a
// tone of 392 Hz with nine partials, envelope 7 and a damped vibrato), and
// the spectrogram of the longest sound the window makes (10 s at 44100:
// four tones of 5000 ms starting at 0, 1000, 3000 and 5000 ms), each beside
// the bare FFTW transforms the same work needs: the transforms it runs,
// tallied on one run of it (kind, size and number), run again on the same
// samples with nothing else. The ratio of each pair is how much the rest of
// the work costs. For the analysis the tally is, per pitch frame (40 ms
// every 10 ms), two forward transforms of 4096 and one backward; one
// forward of the whole tone (222264, the tone and some padding) and one
// inverse of 4096 for the first partial's band; four forward of 8192 for
// the vibrato's rate at every rate; two forward of 4096 for the loudest
// partial frame. For the spectrogram, one forward of 2048 a frame. Both
// sides keep FFTW's plans and buffers from one run to the next, as the
// program does from one analysis to the next of the same length.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "analysis/complex_fft.h"
#include "analysis/real_fft.h"
#include "analysis/spectrogram.h"
#include "analysis/tone_analysis.h"
#include "analysis/transform_tally.h"
#include "engine/image_builders.h"
#include "engine/lyd_sound.h"

namespace {

using namespace klangvirke;

analysis::Recording FiveSecondTone() {
  ToneSettings s = StartToneSettings();
  s.SampleRate = 44100;
  s.ToneFreq[1] = 3920;
  s.ToneLength = 5000;
  s.PartialLevel[kSineRow] = {0, 61, 100, 73, 26, 39, 12, 12, 18, 6, 0, 0, 0};
  s.VolCurveNo = 7;
  s.VibDepth = 14;
  s.VibRate = 6;
  s.VibCurveNo = 2;
  NormalisePartials(s);
  analysis::Recording recording{44100, ComputeMixValues(s, PlayArgumentsFor(s, 50))};
  for (double& v : recording.samples) {
    v /= 128;
  }
  return recording;
}

std::vector<double> LongestSound() {
  ToneSettings s = StartToneSettings();
  s.SampleRate = 44100;
  s.ToneCount = 4;
  s.ToneStart = {0, 0, 1000, 3000, 5000};
  s.ToneLength = 5000;
  NormalisePartials(s);
  const LydSound sound = LydSoundFor(s, std::nullopt);
  return analysis::SamplesOfImage(BuildWaveImage(sound.settings, sound.args));
}

template <typename Work>
std::vector<analysis::TransformCount> TransformsOf(Work work) {
  analysis::StartTransformTally();
  work();
  return analysis::StopTransformTally();
}

// Copies samples from at on into values (zeros past their end) and moves at
// on by 441 samples, as the work reads its frames.
void Fill(std::span<double> values, const std::vector<double>& samples, std::size_t& at) {
  const std::size_t take = std::min(values.size(), samples.size() - at);
  std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), take, values.begin());
  std::fill(values.begin() + static_cast<std::ptrdiff_t>(take), values.end(), 0.0);
  at = (at + 441) % (samples.size() - 1);
}

int CountOf(const std::vector<analysis::TransformCount>& counts, analysis::TransformKind kind,
            int size) {
  for (const auto& c : counts) {
    if (c.kind == kind && c.size == size) {
      return c.count;
    }
  }
  return 0;
}

// The real transforms of one size: the forward ones, each on samples of its
// own, and the backward ones each after a forward one (on its bins, as the
// work turns back what it transformed), the rest on samples of their own.
void RealTransforms(const std::vector<double>& samples, int size, int forwards, int backwards) {
  analysis::RealFft fft(size);
  std::size_t at = 0;
  for (int i = 0; i < std::max(forwards, backwards); ++i) {
    if (i < forwards) {
      Fill(fft.Input(), samples, at);
      benchmark::DoNotOptimize(fft.Forward().data());
    } else {
      const auto bins = fft.Output();
      Fill({reinterpret_cast<double*>(bins.data()), 2 * bins.size()}, samples, at);
    }
    if (i < backwards) {
      fft.Backward();
      benchmark::DoNotOptimize(fft.Input().data());
    }
  }
}

void ComplexTransforms(const std::vector<double>& samples, int size, int count) {
  analysis::ComplexFft fft(size);
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    const auto bins = fft.Bins();
    Fill({reinterpret_cast<double*>(bins.data()), 2 * bins.size()}, samples, at);
    benchmark::DoNotOptimize(fft.Backward().data());
  }
}

void Transforms(const std::vector<double>& samples,
                const std::vector<analysis::TransformCount>& counts) {
  using analysis::TransformKind;
  for (const auto& c : counts) {
    switch (c.kind) {
      case TransformKind::RealForward:
        RealTransforms(samples, c.size, c.count,
                       CountOf(counts, TransformKind::RealBackward, c.size));
        break;
      case TransformKind::RealBackward:
        if (CountOf(counts, TransformKind::RealForward, c.size) == 0) {
          RealTransforms(samples, c.size, 0, c.count);
        }
        break;
      case TransformKind::ComplexBackward:
        ComplexTransforms(samples, c.size, c.count);
        break;
    }
  }
}

void AnalyseFiveSeconds(benchmark::State& state) {
  const analysis::Recording recording = FiveSecondTone();
  for (auto _ : state) {
    auto result = analysis::AnalyseTone(recording);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(AnalyseFiveSeconds)->Unit(benchmark::kMillisecond);

void AnalysisTransformsOnly(benchmark::State& state) {
  const analysis::Recording recording = FiveSecondTone();
  const auto counts = TransformsOf([&] { analysis::AnalyseTone(recording); });
  for (auto _ : state) {
    Transforms(recording.samples, counts);
  }
}
BENCHMARK(AnalysisTransformsOnly)->Unit(benchmark::kMillisecond);

void SpectrogramOfLongestSound(benchmark::State& state) {
  const std::vector<double> samples = LongestSound();
  for (auto _ : state) {
    auto spectrogram = analysis::ComputeSpectrogram(samples, 44100);
    benchmark::DoNotOptimize(spectrogram.power.data());
  }
}
BENCHMARK(SpectrogramOfLongestSound)->Unit(benchmark::kMillisecond);

void SpectrogramTransformsOnly(benchmark::State& state) {
  const std::vector<double> samples = LongestSound();
  const auto counts = TransformsOf([&] { analysis::ComputeSpectrogram(samples, 44100); });
  for (auto _ : state) {
    Transforms(samples, counts);
  }
}
BENCHMARK(SpectrogramTransformsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
