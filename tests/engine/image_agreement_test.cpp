// The production builder (each variant) and the plain one against the
// reference: over a table of varied settings they may differ only in the
// rare samples whose mix lies within a rounding error of a truncation
// boundary, by one step, and in no more than one sample in ten thousand.
#include <gtest/gtest.h>

#include <cstdlib>

#include "builders.h"

namespace klangvirke {
namespace {

using testing::NamedBuilder;

struct Variation {
  std::string name;
  ToneSettings settings;
  std::uint8_t factor;
};

ToneSettings Base(int rate, int tones, int length) {
  ToneSettings s = StartToneSettings();
  s.SampleRate = rate;
  s.ToneCount = tones;
  s.ToneLength = length;
  return s;
}

std::vector<Variation> Variations() {
  std::vector<Variation> v;
  const auto add = [&v](std::string name, ToneSettings s, int factor) {
    NormalisePartials(s);
    v.push_back({std::move(name), s, static_cast<std::uint8_t>(factor)});
  };
  for (int rate : {11025, 22050, 44100}) {
    add("Default" + std::to_string(rate), Base(rate, 1, 300), 50);
  }
  // Every curve as envelope and as damping, with vibrato, over two tones.
  for (int curve = 1; curve <= 10; ++curve) {
    ToneSettings s = Base(22050, 2, 400);
    s.ToneStart[2] = 150;
    s.ToneFreq[2] = 6593;
    s.VolCurveNo = curve;
    s.VibCurveNo = 11 - curve;
    s.VibDepth = 140;
    s.VibRate = 7;
    add("Curve" + std::to_string(curve), s, 100);
  }
  // Curves 9 and 10 together share their work in the production builder.
  for (int pair : {0, 1, 2, 3}) {
    ToneSettings s = Base(44100, 3, 250);
    s.ToneStart = {0, 0, 40, 90, 0};
    s.VolCurveNo = pair % 2 ? 10 : 9;
    s.VibCurveNo = pair / 2 ? 10 : 9;
    s.VibDepth = 2000;
    s.VibRate = 440;
    add("StruckPair" + std::to_string(pair), s, 150);
  }
  {  // Four tones with starts, negative and cosine levels, low volume.
    ToneSettings s = Base(11025, 4, 500);
    s.ToneStart = {0, 0, 100, 100, 700};
    s.ToneFreq = {0, 17600, 1, 9999, 2205};
    s.Volume = 37;
    s.PartialLevel[kSineRow] = {0, -100, 40, 0, -3, 99, 0, 7, -50, 1, 0, -1, 100};
    s.PartialLevel[kCosineRow] = {0, 20, -100, 55, 0, 0, -70, 13, 0, 88, -2, 0, 5};
    s.VolCurveNo = 8;
    s.VibCurveNo = 3;
    s.VibDepth = 1;
    s.VibRate = 1;
    add("FourTonesMixed", s, 67);
  }
  {  // Cosine row only, one partial high up.
    ToneSettings s = Base(44100, 1, 200);
    s.PartialLevel[kSineRow] = {};
    s.PartialLevel[kCosineRow][12] = 100;
    s.VolCurveNo = 7;
    add("HighCosine", s, 50);
  }
  {  // Long sound: large sample indices in the phases, and vibrato on.
    ToneSettings s = Base(11025, 2, 5000);
    s.ToneStart[2] = 5000;
    s.ToneFreq[1] = 17600;
    s.VibDepth = 333;
    s.VibRate = 3;
    s.VibCurveNo = 6;
    s.VolCurveNo = 2;
    for (int k = 1; k <= kPartialCount; ++k) {
      s.PartialLevel[kSineRow][k] = 100 - 8 * k;
      s.PartialLevel[kCosineRow][k] = 8 * k - 50;
    }
    add("LongWithVibrato", s, 100);
  }
  return v;
}

struct Comparison {
  long samples = 0;
  long differing = 0;
  int largestStep = 0;
};

Comparison Compare(const WaveImage& expected, const WaveImage& actual) {
  Comparison c;
  c.samples = static_cast<long>(expected.size()) - kWaveHeaderSize;
  for (std::size_t i = kWaveHeaderSize; i < expected.size(); ++i) {
    const int step = std::abs(int{expected[i]} - int{actual[i]});
    c.differing += step != 0;
    c.largestStep = std::max(c.largestStep, step);
  }
  return c;
}

class AgreementTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    variations_ = new std::vector<Variation>(Variations());
    references_ = new std::vector<WaveImage>();
    for (const Variation& v : *variations_) {
      references_->push_back(
          BuildReferenceWaveImage(v.settings, PlayArgumentsFor(v.settings, v.factor)));
    }
  }
  static void TearDownTestSuite() {
    delete variations_;
    delete references_;
  }

  static void ExpectAgreement(const NamedBuilder& builder) {
    long samples = 0;
    long differing = 0;
    for (std::size_t n = 0; n < variations_->size(); ++n) {
      const Variation& v = (*variations_)[n];
      const WaveImage image = builder.build(v.settings, PlayArgumentsFor(v.settings, v.factor));
      ASSERT_EQ(image.size(), (*references_)[n].size()) << v.name;
      ASSERT_TRUE(
          std::equal(image.begin(), image.begin() + kWaveHeaderSize, (*references_)[n].begin()))
          << v.name;
      const Comparison c = Compare((*references_)[n], image);
      EXPECT_LE(c.largestStep, 1) << builder.name << " " << v.name;
      samples += c.samples;
      differing += c.differing;
    }
    EXPECT_LE(differing * 10000, samples) << builder.name << ": " << differing << " of " << samples;
  }

  static std::vector<Variation>* variations_;
  static std::vector<WaveImage>* references_;
};

std::vector<Variation>* AgreementTest::variations_ = nullptr;
std::vector<WaveImage>* AgreementTest::references_ = nullptr;

TEST_F(AgreementTest, ProductionBuildersAgreeWithTheReference) {
  for (const NamedBuilder& b : testing::FastBuilders()) {
    ExpectAgreement(b);
  }
}

TEST_F(AgreementTest, PlainBuilderAgreesWithTheReference) {
  ExpectAgreement({"plain", BuildPlainWaveImage});
}

// The table must be able to fail: a builder that ignores the vibrato does.
TEST_F(AgreementTest, ComparisonSeesAMissingVibrato) {
  const Variation& v = variations_->back();
  ToneSettings withoutVibrato = v.settings;
  withoutVibrato.VibDepth = 0;
  const Comparison c = Compare(
      references_->back(), BuildWaveImage(withoutVibrato, PlayArgumentsFor(v.settings, v.factor)));
  EXPECT_GT(c.differing * 10000, c.samples);
}

}  // namespace
}  // namespace klangvirke
