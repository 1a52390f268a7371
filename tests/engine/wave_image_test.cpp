// What every image builder must produce exactly: the header, the sizes, and
// the samples of the cases whose values are known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "builders.h"
#include "engine/curves.h"

namespace klangvirke {
namespace {

using testing::AllBuilders;
using testing::NamedBuilder;
using testing::Samples;

// Reads four bytes, lowest first. The top byte is made unsigned before its shift by 24, since as
// an int a value of 128 or more would reach the sign bit.
std::uint32_t U32(const WaveImage& image, int at) {
  return image[at] | image[at + 1] << 8 | image[at + 2] << 16 | std::uint32_t{image[at + 3]} << 24;
}
int U16(const WaveImage& image, int at) {
  return image[at] | image[at + 1] << 8;
}
std::string Tag(const WaveImage& image, int at) {
  return std::string(image.begin() + at, image.begin() + at + 4);
}

// Runs the same tests on each builder in the list, so all must meet the same expectations. Build
// derives the play arguments from the settings; the default factor 50 is what a single tone gets.
class EveryBuilder : public ::testing::TestWithParam<NamedBuilder> {
 protected:
  WaveImage Build(const ToneSettings& s, std::uint8_t factor = 50) const {
    return GetParam().build(s, PlayArgumentsFor(s, factor));
  }
};

TEST_P(EveryBuilder, DefaultToneHasTheKnownHeaderAndSamples) {
  const WaveImage image = Build(StartToneSettings());
  // 2500 ms at 22050 is 55125 samples of one byte. The 46 bytes of header bring that to 55171, and
  // the RIFF size leaves out the first 8, giving 55163.
  ASSERT_EQ(image.size(), 55171u);
  EXPECT_EQ(Tag(image, 0), "RIFF");
  EXPECT_EQ(U32(image, 4), 55163u);
  EXPECT_EQ(Tag(image, 8), "WAVE");
  EXPECT_EQ(Tag(image, 12), "fmt ");
  // 18 rather than 16 because a two-byte extension size follows, zero at offset 36, which puts the
  // data tag at 38.
  EXPECT_EQ(U32(image, 16), 18u);
  EXPECT_EQ(U16(image, 20), 1);  // PCM
  EXPECT_EQ(U16(image, 22), 1);  // mono
  EXPECT_EQ(U32(image, 24), 22050u);
  EXPECT_EQ(U32(image, 28), 22050u);
  EXPECT_EQ(U16(image, 32), 1);
  EXPECT_EQ(U16(image, 34), 8);
  EXPECT_EQ(U16(image, 36), 0);
  EXPECT_EQ(Tag(image, 38), "data");
  EXPECT_EQ(U32(image, 42), 55125u);

  const std::vector<int> samples = Samples(image);
  EXPECT_EQ(std::vector<int>(samples.begin(), samples.begin() + 12),
            (std::vector<int>{127, 141, 152, 158, 160, 157, 153, 149, 146, 146, 146, 147}));
  EXPECT_EQ(*std::min_element(samples.begin(), samples.end()), 94);
  EXPECT_EQ(*std::max_element(samples.begin(), samples.end()), 160);
}

TEST_P(EveryBuilder, AllLevelsZeroIsSilence) {
  ToneSettings s = StartToneSettings();
  s.PartialLevel = {};
  // Without this the coefficients would still be those of the start levels.
  NormalisePartials(s);
  const std::vector<int> samples = Samples(Build(s));
  ASSERT_EQ(samples.size(), 55125u);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int v) { return v == 127; }));
}

// Tone 1 at 0 Hz with sine partials only contributes nothing, so the image
// shows tone 2 alone, which this test computes on its own.
TEST_P(EveryBuilder, SecondToneStartsOneSampleAfterItsStartPoint) {
  ToneSettings s = StartToneSettings();
  s.SampleRate = 11025;
  s.ToneCount = 2;
  s.ToneLength = 100;
  s.ToneFreq[1] = 0;
  s.ToneFreq[2] = 4400;
  s.ToneStart[2] = 0;
  s.PartialLevel[kSineRow] = {0, 100};
  NormalisePartials(s);
  const std::vector<int> samples = Samples(Build(s, 100));
  const int r = 100 * 11025 / 1000;
  ASSERT_EQ(samples.size(), static_cast<std::size_t>(r));  // N = r with delay 0
  EXPECT_EQ(samples[0], 127);
  for (int i = 1; i < r; ++i) {
    const long double wave = std::sin(2.0L * i * 3.14159265358979323846L * 440 / 11025);
    // Factor 100 shared between two tones gives a peak near 50. The cast cuts toward zero before
    // 127 is added, and a mix close to a whole number may land one step off, hence the tolerance
    // below.
    const int expected =
        static_cast<int>(static_cast<double>(s.PartialCoef[kSineRow][1] * wave * 100) / 2) + 127;
    ASSERT_NEAR(samples[i], expected, 1) << "sample " << i;
  }
  // 275 * 440 / 11025 is about 10.975 periods, which puts the mix near -7.8 and the byte at 120,
  // clear of the silent 127.
  EXPECT_NE(samples[r / 4], 127);
}

// A factor beyond the LYD button's makes the mix leave the byte's range; the
// sample is held at the end of the range instead of wrapping around.
TEST_P(EveryBuilder, LoudMixIsHeldAtTheEndsOfTheByte) {
  ToneSettings s = StartToneSettings();
  s.ToneLength = 100;
  s.ToneFreq[1] = 4410;  // 50 samples a period at 22050
  s.PartialLevel[kSineRow] = {};
  s.PartialLevel[kCosineRow] = {0, 100};
  NormalisePartials(s);
  // 255 is the largest factor the argument's type holds; the coefficient 100 / 100.01 makes the
  // peak 254.97.
  const std::vector<int> samples = Samples(Build(s, 255));
  EXPECT_EQ(samples[0], 255);  // cos 0 = 1: 254.97 + 127 would wrap to 125
  EXPECT_EQ(samples[25], 0);   // cos pi = -1: -254.97 + 127 would wrap to 129
  EXPECT_EQ(samples[50], 255);
}

INSTANTIATE_TEST_SUITE_P(Builders, EveryBuilder, ::testing::ValuesIn(AllBuilders()),
                         [](const auto& row) { return row.param.name; });

// The mix is cut toward zero and then shifted by 127, so everything between -1 and 1 gives 127,
// and -126.5 becomes -126 and then 1. Infinity has no integer value, so the range has to be held
// before the conversion. NaN gives the silent 127.
TEST(SampleByte, TruncatesTowardZeroAndHoldsTheRange) {
  struct Case {
    double mix;
    int byte;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0, 127},   {0.99, 127},   {-0.99, 127},
      {1, 128},   {-1, 126},     {127.9, 254},
      {128, 255}, {128.99, 255}, {129, 255},
      {1e9, 255}, {inf, 255},    {-126.5, 1},
      {-127, 0},  {-127.99, 0},  {-128, 0},
      {-1e9, 0},  {-inf, 0},     {std::numeric_limits<double>::quiet_NaN(), 127},
  };
  for (const Case c : cases) {
    EXPECT_EQ(SampleByte(c.mix), c.byte) << c.mix;
    EXPECT_EQ(SampleByte(static_cast<long double>(c.mix)), c.byte) << c.mix;
  }
}

// Index 0 of starts is unused, and lastStart is the start of the last tone in use, counted in
// samples.
struct LayoutCase {
  const char* name;
  int rate, tones, length;
  OneBased<int, kMaxTones> starts;
  int toneSamples, lastStart, sampleCount;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

class WaveLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WaveLayoutTest, CountsSamplesFromMilliseconds) {
  const LayoutCase& c = GetParam();
  ToneSettings s = StartToneSettings();
  s.SampleRate = c.rate;
  s.ToneCount = c.tones;
  s.ToneLength = c.length;
  s.ToneStart = c.starts;
  const WaveLayout layout = ComputeWaveLayout(s, PlayArgumentsFor(s, 50));
  EXPECT_EQ(layout.ToneSamples, c.toneSamples);
  EXPECT_EQ(layout.Start[c.tones], c.lastStart);
  EXPECT_EQ(layout.SampleCount, c.sampleCount);
  EXPECT_EQ(StartWaveImage(layout).size(), 46u);
}

// For ThreeTones, 2500 ms is 27562.5 samples and 100 ms is 1102.5, each cut to a whole number, but
// their sum of 2600 ms is exactly 28665.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WaveLayoutTest,
    ::testing::Values(
        LayoutCase{"DefaultTone", 22050, 1, 2500, {}, 55125, 0, 55125},
        // The sum is formed in milliseconds: one sample more than D + r.
        LayoutCase{"ThreeTones", 11025, 3, 2500, {0, 0, 0, 100, 0}, 27562, 1102, 28665},
        LayoutCase{"TwoTonesDelayZero", 44100, 2, 100, {}, 4410, 0, 4410},
        LayoutCase{
            "FourTonesLongest", 44100, 4, 5000, {0, 0, 1000, 3000, 5000}, 220500, 220500, 441000}),
    [](const auto& row) { return std::string(row.param.name); });

// Here r = 55125, n = 77175 and d = 22050. Tone 1 ends at 55124 / 77174, about 0.714 of the way,
// while tone 2 reaches 1 at its last sample. Tone 2 first sounds at d + 1, so it begins one step
// in.
TEST(DampingPosition, FirstToneRunsOverTheWholeSoundOthersOverTheirOwnLength) {
  ToneSettings s = StartToneSettings();
  s.ToneCount = 2;
  s.ToneStart[2] = 1000;
  const WaveLayout layout = ComputeWaveLayout(s, PlayArgumentsFor(s, 50));
  const int r = layout.ToneSamples;
  const int n = layout.SampleCount;
  const int d = layout.Start[2];
  EXPECT_DOUBLE_EQ(DampingPosition(layout, 1, 0), 0);
  EXPECT_DOUBLE_EQ(DampingPosition(layout, 1, r - 1), (r - 1) / double(n - 1));
  EXPECT_LT(DampingPosition(layout, 1, r - 1), 0.75);
  EXPECT_DOUBLE_EQ(DampingPosition(layout, 2, d + 1), 1 / double(r - 1));
  EXPECT_DOUBLE_EQ(DampingPosition(layout, 2, d + r - 1), 1);
}

// The limit is 0.6 * 11025 = 6615, and only a frequency above it is refused; either of the two
// tones alone is enough.
TEST(Guard, RefusesTonesOneAndTwoAboveSixTenthsOfTheRate) {
  struct Case {
    double f1, f2, f3, f4;
    bool playable;
  };
  const Case cases[] = {
      {6615, 6615, 0, 0, true},  // equal to 0.6 * 11025 passes
      {6615.1, 100, 0, 0, false},     {100, 6616, 0, 0, false},
      {100, 100, 9000, 9000, true},    // tones 3 and 4 are exempt
      {1760, 1760, 1760, 1760, true},  // the window's limit always passes
  };
  for (const Case c : cases) {
    PlayToneArgs args;
    args.Freq1 = c.f1;
    args.Freq2 = c.f2;
    args.Freq3 = c.f3;
    args.Freq4 = c.f4;
    EXPECT_EQ(FrequenciesPlayable(11025, args), c.playable) << c.f1 << " " << c.f2;
  }
}

// The fraction is dropped, not rounded: 6615.9 prints as 6615. Both frequencies appear even when
// just one is too high.
TEST(Guard, MessageCutsTheFrequenciesToWholeHertz) {
  PlayToneArgs args;
  args.Freq1 = 6615.9;
  args.Freq2 = 100.7;
  EXPECT_EQ(FrequencyTooHighMessage(11025, args),
            "Sample rate of 11025 is too Low to play a tone of 6615Hz or 100Hz");
}

}  // namespace
}  // namespace klangvirke
