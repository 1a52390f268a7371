// The spectrogram of a sound the engine made shows its partials where they
// are, at their power, and time where it passes.
#include "analysis/spectrogram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "known_sounds.h"

namespace klangvirke {
namespace {

using analysis::ComputeSpectrogram;
using analysis::SamplesOfImage;

TEST(Spectrogram, WindowAndHopFollowTheSampleRate) {
  const std::pair<int, int> windows[] = {{11025, 512}, {22050, 1024}, {44100, 2048}};
  for (const auto& [rate, window] : windows) {
    const std::vector<double> second(static_cast<std::size_t>(rate), 0.0);
    const auto s = ComputeSpectrogram(second, rate);
    EXPECT_EQ(s.window, window) << rate;
    EXPECT_EQ(s.hop, window / 4) << rate;
    EXPECT_EQ(s.bins, window / 2 + 1) << rate;
    // Every sample lies in a frame, the last frame reaching past the end.
    EXPECT_GE((s.frames - 1) * s.hop + s.window, rate) << rate;
    EXPECT_LT((s.frames - 2) * s.hop + s.window, rate) << rate;
  }
  const auto tiny = ComputeSpectrogram(std::vector<double>(10, 0.5), 22050);
  EXPECT_EQ(tiny.frames, 1);
}

// In every frame of a steady tone, each partial's bin holds its amplitude
// squared (to within the 8-bit step), and the bins between partials hold
// next to nothing.
TEST(Spectrogram, PartialsLieAtTheirFrequenciesWithTheirPower) {
  ToneSettings s = StartToneSettings();  // 440 Hz: 100, 50, 30, 25, 20, 10
  s.ToneFreq[1] = 4307;                  // 430.7 Hz: bin 20 of 1024 at 22050 is 430.66 Hz
  const auto samples = SamplesOfImage(testing::ImageOf(s));
  const auto spectrogram = ComputeSpectrogram(samples, s.SampleRate);
  const ToneSettings n = testing::Normalised(s);
  for (int frame = 2; frame < spectrogram.frames - 2; frame += 7) {
    for (int k = 1; k <= 6; ++k) {
      const double amplitude = 50 * n.PartialCoef[kSineRow][k] / 128;
      const int bin = 20 * k;
      EXPECT_NEAR(std::sqrt(spectrogram.PowerAt(frame, bin)), amplitude,
                  0.01 * 50 / 128 + 0.03 * amplitude)
          << "frame " << frame << ", partial " << k;
      EXPECT_LT(spectrogram.PowerAt(frame, bin + 10), 1e-4 * amplitude * amplitude);
    }
  }
  EXPECT_NEAR(spectrogram.BinHertz(20), 430.66, 0.01);
}

// Two tones one after the other: the first frames have the first tone's
// partial, the last frames the second's.
TEST(Spectrogram, TimeRunsFromFrameToFrame) {
  ToneSettings s = StartToneSettings();
  s.PartialLevel[kSineRow] = {0, 100};
  s.ToneCount = 2;
  s.ToneFreq[1] = 4307;
  s.ToneFreq[2] = 8613;  // bin 40
  s.ToneStart = {0, 0, 1000, 1000, 1000};
  s.ToneLength = 1000;
  const auto spectrogram = ComputeSpectrogram(SamplesOfImage(testing::ImageOf(s)), s.SampleRate);
  for (int frame = 0; frame < spectrogram.frames; ++frame) {
    const double seconds = spectrogram.FrameSeconds(frame);
    if (seconds < 0.95) {
      EXPECT_GT(spectrogram.PowerAt(frame, 20), 100 * spectrogram.PowerAt(frame, 40)) << frame;
    } else if (seconds > 1.05 && seconds < 1.95) {
      EXPECT_GT(spectrogram.PowerAt(frame, 40), 100 * spectrogram.PowerAt(frame, 20)) << frame;
    }
  }
}

}  // namespace
}  // namespace klangvirke
