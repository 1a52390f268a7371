/*
 * Cuts a sound into overlapping frames, weights each with a Hann window, transforms it and stores
 * the scaled power of its bins in one row of a flat array. A single transform object and its input
 * buffer serve all frames in turn. A separate helper turns the bytes of a WAVE image into samples
 * for such analysis.
 */
#include "analysis/spectrogram.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/real_fft.h"
#include "engine/wave_layout.h"

namespace klangvirke::analysis {
namespace {

int WindowFor(int sampleRate) {
  const double wanted = 0.046 * sampleRate;
  int window = 16;
  // Nearest is meant by ratio, hence the square root of 2: at 44100 the limit is about 2869, so
  // 2048 is taken and 4096 is not. The least window is 16.
  while (window * 2 <= wanted * std::numbers::sqrt2) {
    window *= 2;
  }
  return window;
}

}  // namespace

Spectrogram ComputeSpectrogram(std::span<const double> samples, int sampleRate) {
  Spectrogram result;
  result.sampleRate = sampleRate;
  result.window = WindowFor(sampleRate);
  result.hop = result.window / 4;
  result.bins = result.window / 2 + 1;
  const int count = static_cast<int>(samples.size());
  // Rounded up so that the last frame reaches the end: 3000 samples with window 2048 and hop 512
  // give 3 frames, the last ending at 3072.
  result.frames = std::max(1, (count - result.window + result.hop - 1) / result.hop + 1);
  result.power.resize(static_cast<std::size_t>(result.frames) * result.bins);

  std::vector<double> hann(static_cast<std::size_t>(result.window));
  double sum = 0;
  for (int i = 0; i < result.window; ++i) {
    hann[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / result.window);
    sum += hann[i];
  }
  // A sinusoid of amplitude a gives a peak of a * sum / 2 at its bin.
  const double scale = 2 / sum;
  RealFft fft(result.window);
  const auto input = fft.Input();
  for (int f = 0; f < result.frames; ++f) {
    const int start = f * result.hop;
    const int inside = std::clamp(count - start, 0, result.window);
    for (int i = 0; i < inside; ++i) {
      input[i] = hann[i] * samples[start + i];
    }
    // Clears what an earlier frame or the transform left in the buffer.
    std::fill(input.begin() + inside, input.end(), 0.0);
    const auto bins = fft.Forward();
    float* row = result.power.data() + static_cast<std::size_t>(f) * result.bins;
    for (int b = 0; b < result.bins; ++b) {
      row[b] = static_cast<float>(std::norm(bins[b]) * scale * scale);
    }
  }
  return result;
}

std::vector<double> SamplesOfImage(std::span<const unsigned char> image) {
  std::vector<double> samples;
  // Also keeps the unsigned subtraction below from wrapping round.
  if (image.size() <= static_cast<std::size_t>(kWaveHeaderSize)) {
    return samples;
  }
  samples.reserve(image.size() - kWaveHeaderSize);
  for (std::size_t i = kWaveHeaderSize; i < image.size(); ++i) {
    samples.push_back((image[i] - kSilenceByte) / 128.0);
  }
  return samples;
}

}  // namespace klangvirke::analysis
