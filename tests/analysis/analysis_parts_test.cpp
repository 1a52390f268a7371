// The parts the analysis is made of, each on a fixture whose answer is known.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/complex_fft.h"
#include "analysis/least_on_interval.h"
#include "analysis/phase_track.h"
#include "analysis/real_fft.h"
#include "analysis/transform_tally.h"

namespace klangvirke::analysis {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A tone as this program makes one: phase 2 pi t (F + d cos(2 pi r t)),
// partial k at k times it.
struct MadeTone {
  const char* name;
  double frequency;            // F
  double swing;                // d
  double rate;                 // r
  std::vector<double> levels;  // of partials 1, 2, ...
  double near;                 // radians: the phase's error away from the ends
};

void PrintTo(const MadeTone& tone, std::ostream* os) {
  *os << tone.name << ": " << tone.frequency << " Hz, swing " << tone.swing << " Hz at "
      << tone.rate << " Hz";
}

double PhaseOf(const MadeTone& tone, double t) {
  return kTwoPi * t * (tone.frequency + tone.swing * std::cos(kTwoPi * tone.rate * t));
}

class PhaseTrackTest : public ::testing::TestWithParam<MadeTone> {};

// The followed phase is the first partial's own, from a rough frequency 2 %
// off, however strong the other partials, while the vibrato moves it by up
// to a fifth (the swing grows with t: 1.1 Hz at 6 Hz is 62 Hz after 1.5 s):
// no cycle slips, within a milliradian or so away from the ends (the
// weaker the first partial beside the others, the more), and the amplitude
// within 2 %.
TEST_P(PhaseTrackTest, FollowsTheFirstPartial) {
  const MadeTone& tone = GetParam();
  const double rate = 22050;
  std::vector<double> samples(static_cast<std::size_t>(1.5 * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = PhaseOf(tone, static_cast<double>(i) / rate);
    for (std::size_t k = 0; k < tone.levels.size(); ++k) {
      samples[i] += tone.levels[k] * std::cos(static_cast<double>(k + 1) * phase);
    }
  }
  const PhaseTrack track = TrackFirstPartial(samples, rate, 1.02 * tone.frequency);
  ASSERT_GT(track.phase.size(), 100u);
  const double last = static_cast<double>(samples.size() - 1);
  double worst = 0;
  for (std::size_t m = 0; m < track.phase.size(); ++m) {
    const double sample = static_cast<double>(m) * track.step;
    if (sample < 2 * track.settling || sample > last - 2 * track.settling) {
      continue;
    }
    worst = std::max(worst, std::abs(track.phase[m] - PhaseOf(tone, sample / rate)));
    EXPECT_NEAR(track.amplitude[m], tone.levels[0], 0.02 * tone.levels[0]) << "point " << m;
  }
  EXPECT_LT(worst, tone.near);
  // Between the points as well.
  for (const double sample : {5000.5, 12345.25, 20000.75}) {
    EXPECT_NEAR(track.PhaseAt(sample), PhaseOf(tone, sample / rate), tone.near) << sample;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tones, PhaseTrackTest,
    ::testing::Values(MadeTone{"Steady", 440, 0, 0, {1, 0.5, 0.3, 0.2}, 1e-3},
                      MadeTone{"WideVibrato", 330, 1.1, 6, {0.8, 1, 0.4, 0, 0.2}, 1e-3},
                      MadeTone{"WeakFirstPartial", 220, 0.5, 5, {0.15, 1, 0.6, 0.3}, 3e-3}),
    [](const auto& tone) { return std::string(tone.param.name); });

struct Dip {
  const char* name;
  double low, high;
  double (*f)(double);
  double place;
};

// Brent's method finds the place of the least value to the tolerance, in
// far fewer values than golden sections (28 for this interval and
// tolerance), and at an end of the interval when the least lies there.
TEST(LeastOnInterval, FindsTheDipWithFewValues) {
  const Dip dips[] = {
      {"Parabola", 0, 1, [](double x) { return (x - 0.3) * (x - 0.3); }, 0.3},
      {"Cosine", 2, 4, [](double x) { return std::cos(x); }, std::numbers::pi},
      {"Steep", -1, 1, [](double x) { return std::pow(std::abs(x - 0.61), 1.5); }, 0.61},
      {"AtTheEnd", 0, 1, [](double x) { return x; }, 0},
  };
  for (const Dip& dip : dips) {
    int values = 0;
    const double place = LeastOnInterval(dip.low, dip.high, 1e-6, [&](double x) {
      ++values;
      return dip.f(x);
    });
    EXPECT_NEAR(place, dip.place, 1e-5) << dip.name;
    EXPECT_LE(values, dip.f == dips[2].f || dip.f == dips[3].f ? 45 : 15) << dip.name;
  }
}

TEST(SmoothSize, IsTheLeastWithFactorsTwoThreeFiveAndSeven) {
  const std::pair<int, int> sizes[] = {{1, 1},           {11, 12},          {13, 14},
                                       {17, 18},         {4097, 4116},      {220500, 220500},
                                       {220501, 221184}, {1000003, 1000188}};
  for (const auto& [n, size] : sizes) {
    EXPECT_EQ(SmoothSizeAtLeast(n), size) << n;
  }
}

// A transform made again takes the kept plan and buffer, and still gives
// the transform: a cosine's bins, and size times it back.
TEST(RealFft, MadeAgainStillTransforms) {
  for (const int size : {48, 2100, 4096}) {
    for (int again = 0; again < 3; ++again) {
      RealFft fft(size);
      const auto input = fft.Input();
      for (int i = 0; i < size; ++i) {
        input[i] = std::cos(kTwoPi * 5 * i / size);
      }
      const auto bins = fft.Forward();
      for (int j = 0; j <= size / 2; ++j) {
        EXPECT_NEAR(std::abs(bins[j]), j == 5 ? size / 2.0 : 0.0, 1e-9 * size) << size << " " << j;
      }
      fft.Backward();
      for (int i = 0; i < size; i += 7) {
        EXPECT_NEAR(input[i], size * std::cos(kTwoPi * 5 * i / size), 1e-9 * size) << i;
      }
    }
  }
}

TEST(ComplexFft, TurnsOneBinIntoItsWave) {
  ComplexFft fft(40);
  std::fill(fft.Bins().begin(), fft.Bins().end(), std::complex<double>{});
  fft.Bins()[3] = {0, 2};
  const auto samples = fft.Backward();
  for (int m = 0; m < 40; ++m) {
    const std::complex<double> expected =
        std::complex<double>{0, 2} * std::polar(1.0, kTwoPi * 3 * m / 40);
    EXPECT_NEAR(std::abs(samples[m] - expected), 0, 1e-12) << m;
  }
}

// The tally counts each kind and size in the order they first ran, and
// nothing outside a tally.
TEST(TransformTally, CountsWhatRanWhileKept) {
  RealFft real(64);
  ComplexFft complex(32);
  std::fill(real.Input().begin(), real.Input().end(), 1.0);
  real.Forward();  // before the tally: not counted
  StartTransformTally();
  real.Forward();
  complex.Backward();
  real.Backward();
  real.Forward();
  const auto counts = StopTransformTally();
  real.Forward();  // after it: not counted
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[0].kind, TransformKind::RealForward);
  EXPECT_EQ(counts[0].size, 64);
  EXPECT_EQ(counts[0].count, 2);
  EXPECT_EQ(counts[1].kind, TransformKind::ComplexBackward);
  EXPECT_EQ(counts[1].size, 32);
  EXPECT_EQ(counts[1].count, 1);
  EXPECT_EQ(counts[2].kind, TransformKind::RealBackward);
  EXPECT_EQ(counts[2].count, 1);
  StartTransformTally();
  EXPECT_TRUE(StopTransformTally().empty());
}

}  // namespace
}  // namespace klangvirke::analysis
