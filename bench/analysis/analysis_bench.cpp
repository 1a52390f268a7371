// Times the analysis of a 5-second recording at 44100 samples a second (a
// tone of 392 Hz with nine partials, envelope 7 and a damped vibrato), and
// the spectrogram of the longest sound the window makes (10 s at 44100:
// four tones of 5000 ms starting at 0, 1000, 3000 and 5000 ms), each beside
// the bare FFTW transforms the same work needs: the same number of
// transforms of the same sizes on the same samples, and nothing else. The
// ratio of each pair is how much the rest of the work costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "analysis/real_fft.h"
#include "analysis/spectrogram.h"
#include "analysis/tone_analysis.h"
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

// count transforms of size: forward ones, and backward ones after each of
// the first backwards forward ones, on the samples taken in turn.
void Transforms(const std::vector<double>& samples, int size, int count, int backwards) {
  analysis::RealFft fft(size);
  const auto input = fft.Input();
  std::size_t at = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t take = std::min<std::size_t>(input.size(), samples.size() - at);
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), take, input.begin());
    std::fill(input.begin() + static_cast<std::ptrdiff_t>(take), input.end(), 0.0);
    benchmark::DoNotOptimize(fft.Forward().data());
    if (i < backwards) {
      fft.Backward();
      benchmark::DoNotOptimize(input.data());
    }
    at = (at + 441) % (samples.size() - 1);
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

// What the analysis transforms: for each pitch frame (40 ms every 10 ms
// over the tone) two forward transforms and one backward of 4096 samples,
// and two forward ones of 4096 for the loudest partial frame.
void AnalysisTransformsOnly(benchmark::State& state) {
  const analysis::Recording recording = FiveSecondTone();
  const int rate = recording.sampleRate;
  const int frameLength =
      static_cast<int>(0.04 * rate) + static_cast<int>(std::ceil(rate / 30.0)) + 1;
  const int frames = (static_cast<int>(recording.samples.size()) - frameLength) / (rate / 100) + 1;
  for (auto _ : state) {
    Transforms(recording.samples, 4096, 2 * frames + 2, frames);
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

// One forward transform of 2048 samples per frame, a frame every 512.
void SpectrogramTransformsOnly(benchmark::State& state) {
  const std::vector<double> samples = LongestSound();
  const int frames = (static_cast<int>(samples.size()) - 2048 + 511) / 512 + 1;
  for (auto _ : state) {
    Transforms(samples, 2048, frames, 0);
  }
}
BENCHMARK(SpectrogramTransformsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
