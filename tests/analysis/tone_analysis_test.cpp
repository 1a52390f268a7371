// Analysing sounds of known make finds the settings they were made with.
#include "analysis/tone_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "analysis/analysed_settings.h"
#include "engine/curves.h"
#include "known_sounds.h"
#include "presets/preset_table.h"

namespace klangvirke {
namespace {

using analysis::AnalysedTone;
using analysis::AnalyseTone;
using analysis::Recording;
using analysis::Refusal;
using testing::EightBitRecording;
using testing::FlacRecording;

struct KnownTone {
  std::string name;
  ToneSettings settings;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const KnownTone& c, std::ostream* os) {
  *os << c.name;
}

ToneSettings Preset(const PresetRow& row) {
  ToneSettings s = StartToneSettings();
  ApplyPresetOutcome(row, s);
  return s;
}

// settings with the simple model's levels 1..n and every other partial 0.
ToneSettings Made(int tenths, std::initializer_list<int> levels, int envelope, int rate = 22050) {
  ToneSettings s = StartToneSettings();
  s.SampleRate = rate;
  s.ToneFreq[1] = tenths;
  s.PartialLevel[kSineRow] = {};
  int k = 1;
  for (const int level : levels) {
    s.PartialLevel[kSineRow][k++] = level;
  }
  s.VolCurveNo = envelope;
  return s;
}

ToneSettings WithVibrato(ToneSettings s, int depthTenths, int rate, int damping) {
  s.VibDepth = depthTenths;
  s.VibRate = rate;
  s.VibCurveNo = damping;
  return s;
}

std::vector<KnownTone> KnownTones() {
  std::vector<KnownTone> tones;
  for (const PresetRow& row : PresetTable()) {
    tones.push_back({std::string(row.button), Preset(row)});
  }
  tones.push_back({"ViolinVibrato",
                   WithVibrato(Made(7020, {61, 100, 73, 26, 39, 12, 12, 18, 6}, 2), 14, 7, 4)});
  tones.push_back(
      {"LowDecay", Made(1100, {100, 50, 33, 25, 20, 17, 14, 12, 11, 10, 9, 8}, 6, 44100)});
  tones.push_back({"StruckString", Made(5233, {100, 30, 10, 5}, 9)});
  tones.push_back({"SwellWithVibrato", WithVibrato(Made(3300, {80, 100, 40, 0, 20}, 8), 30, 5, 6)});
  tones.push_back({"HighArch", Made(14000, {100, 20, 40}, 4, 44100)});
  tones.push_back({"Triangle", Made(2200, {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50}, 5, 11025)});
  return tones;
}

// The levels the settings ask for, relative to the strongest.
OneBased<double, kPartialCount> RelativeLevels(const ToneSettings& s) {
  OneBased<double, kPartialCount> levels{};
  double strongest = 0;
  for (int k = 1; k <= kPartialCount; ++k) {
    levels[k] = std::hypot(s.PartialLevel[kSineRow][k], s.PartialLevel[kCosineRow][k]);
    strongest = std::max(strongest, levels[k]);
  }
  for (double& level : levels) {
    level /= strongest;
  }
  return levels;
}

AnalysedTone Analysed(const Recording& recording) {
  auto result = AnalyseTone(recording);
  if (const auto* refusal = std::get_if<Refusal>(&result)) {
    ADD_FAILURE() << "refused: " << analysis::EnglishRefusal(*refusal);
    return {};
  }
  return std::get<AnalysedTone>(result);
}

void ExpectFound(const AnalysedTone& found, const ToneSettings& made, double frequencyShare,
                 double levelError) {
  const double frequency = made.ToneFreq[1] / 10.0;
  EXPECT_NEAR(found.frequency, frequency, frequencyShare * frequency);
  const auto levels = RelativeLevels(made);
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_NEAR(found.levels[k], levels[k], levelError) << "partial " << k;
  }
  EXPECT_EQ(found.envelopeCurve, made.VolCurveNo);
  EXPECT_EQ(found.vibrato, HasVibrato(made));
  if (HasVibrato(made)) {
    const ToneSettings settings = analysis::SettingsFor(found, made.SampleRate);
    EXPECT_EQ(settings.VibRate, made.VibRate);
    EXPECT_NEAR(settings.VibDepth, made.VibDepth, std::max(1.0, 0.05 * made.VibDepth));
    EXPECT_EQ(settings.VibCurveNo, made.VibCurveNo);
  }
}

class KnownToneTest : public ::testing::TestWithParam<KnownTone> {};

TEST_P(KnownToneTest, EightBitWaveGivesItsSettings) {
  const ToneSettings& made = GetParam().settings;
  ExpectFound(Analysed(EightBitRecording(made)), made, 0.005, 0.02);
}

// The same tone made at another sample rate, or written as 16-bit FLAC,
// gives the same settings.
TEST_P(KnownToneTest, OtherRateAndFlacGiveTheSame) {
  ToneSettings made = GetParam().settings;
  ExpectFound(Analysed(FlacRecording(made)), made, 0.005, 0.02);
  // 11025 samples a second holds the twelve partials of tones up to 459 Hz.
  made.SampleRate = made.SampleRate == 44100 || made.ToneFreq[1] > 4590 ? 22050 : 11025;
  if (made.ToneFreq[1] * 12 >= made.SampleRate * 5) {
    made.SampleRate = 44100;
  }
  ExpectFound(Analysed(EightBitRecording(made)), made, 0.005, 0.02);
}

// White noise 20 dB under the tone leaves the frequency within 1 % and the
// levels within 0.05.
TEST_P(KnownToneTest, NoiseTwentyDecibelsDownStillGivesTheTone) {
  const ToneSettings& made = GetParam().settings;
  Recording recording = EightBitRecording(made);
  const double tone = testing::RootMeanSquare(recording.samples);
  const auto noise = testing::WhiteNoise(recording.samples.size(), tone / 10, 28);
  for (std::size_t i = 0; i < noise.size(); ++i) {
    recording.samples[i] += noise[i];
  }
  ExpectFound(Analysed(recording), made, 0.01, 0.05);
}

INSTANTIATE_TEST_SUITE_P(PresetsAndMadeTones, KnownToneTest, ::testing::ValuesIn(KnownTones()),
                         [](const auto& tone) { return tone.param.name; });

struct NotATone {
  std::string name;
  Recording recording;
  Refusal refusal;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const NotATone& c, std::ostream* os) {
  *os << c.name;
}

ToneSettings TwoTones(int second, int startMs, int lengthMs) {
  ToneSettings s = StartToneSettings();
  s.ToneCount = 2;
  s.ToneFreq[2] = second;
  s.ToneStart = {0, 0, startMs, startMs, startMs};
  s.ToneLength = lengthMs;
  return s;
}

std::vector<NotATone> NotTones() {
  ToneSettings silent = StartToneSettings();
  silent.PartialLevel[kSineRow] = {};
  ToneSettings shortTone = StartToneSettings();
  shortTone.ToneLength = 100;
  const Recording noise{22050, testing::WhiteNoise(22050 * 2, 0.2, 5)};
  // A tone of 50 ms in a second of silence.
  Recording blip = EightBitRecording(shortTone);
  blip.samples.resize(blip.samples.size() / 2);
  blip.samples.resize(22050, 0.0);
  return {
      {"Silence", EightBitRecording(silent), Refusal::Silence},
      {"EmptyFile", Recording{22050, {}}, Refusal::Silence},
      {"Blip", blip, Refusal::TooShort},
      {"WhiteNoise", noise, Refusal::Noise},
      // c' and e' of equal temperament at once, and an exact fifth at once.
      {"MajorThird", EightBitRecording(TwoTones(5544, 0, 2500)), Refusal::SeveralNotes},
      {"ExactFifth", EightBitRecording(TwoTones(6600, 0, 2500)), Refusal::SeveralNotes},
      // a' for a second and a quarter, then e'' as long.
      {"OneAfterTheOther", EightBitRecording(TwoTones(6600, 1250, 1250)), Refusal::SeveralNotes},
      {"TooLow", EightBitRecording(Made(400, {100}, 1, 11025)), Refusal::OutOfRange},
  };
}

class NotAToneTest : public ::testing::TestWithParam<NotATone> {};

TEST_P(NotAToneTest, IsRefusedWithItsReason) {
  const auto result = AnalyseTone(GetParam().recording);
  ASSERT_TRUE(std::holds_alternative<Refusal>(result))
      << "found a tone of " << std::get<AnalysedTone>(result).frequency << " Hz";
  EXPECT_EQ(analysis::EnglishRefusal(std::get<Refusal>(result)),
            analysis::EnglishRefusal(GetParam().refusal));
}

INSTANTIATE_TEST_SUITE_P(Refusals, NotAToneTest, ::testing::ValuesIn(NotTones()),
                         [](const auto& tone) { return tone.param.name; });

// Every refusal has its own message in both languages.
TEST(RefusalMessages, AreDistinctAndNonEmpty) {
  const Refusal all[] = {Refusal::Silence, Refusal::TooShort, Refusal::Noise, Refusal::SeveralNotes,
                         Refusal::OutOfRange};
  std::set<std::string> danish;
  std::set<std::string> english;
  for (const Refusal refusal : all) {
    danish.insert(analysis::RefusalMessage(refusal));
    english.insert(analysis::EnglishRefusal(refusal));
  }
  EXPECT_EQ(danish.size(), std::size(all));
  EXPECT_EQ(english.size(), std::size(all));
  EXPECT_FALSE(danish.contains(""));
}

// The settings made from an analysis play the model of the recording: the
// sound of the found settings analyses to the same settings again.
TEST(AnalysedSettings, PlayTheToneTheyWereFoundIn) {
  ToneSettings made = WithVibrato(Made(3300, {80, 100, 40, 0, 20}, 8), 30, 5, 6);
  made.ToneLength = 1800;
  const AnalysedTone found = Analysed(EightBitRecording(made));
  const ToneSettings settings = analysis::SettingsFor(found, 22050);
  EXPECT_EQ(settings.SampleRate, 22050);
  EXPECT_EQ(settings.ToneCount, 1);
  EXPECT_EQ(settings.ToneFreq[1], 3300);
  EXPECT_EQ(settings.ToneLength, 1800);
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_NEAR(settings.PartialLevel[kSineRow][k], made.PartialLevel[kSineRow][k], 2) << k;
    EXPECT_EQ(settings.PartialLevel[kCosineRow][k], 0) << k;
  }
  EXPECT_EQ(settings.VolCurveNo, 8);
  EXPECT_EQ(settings.VibCurveNo, 6);
  EXPECT_EQ(settings.VibRate, 5);
  EXPECT_NEAR(settings.VibDepth, 30, 1);
  const ToneSettings again = analysis::SettingsFor(Analysed(EightBitRecording(settings)), 22050);
  EXPECT_EQ(again.ToneFreq, settings.ToneFreq);
  EXPECT_EQ(again.VolCurveNo, settings.VolCurveNo);
}

// A recording at a rate the program lacks takes the next one up.
TEST(AnalysedSettings, SampleRateIsOneTheProgramHas) {
  AnalysedTone tone;
  tone.frequency = 440;
  tone.levels[1] = 1;
  tone.seconds = 9;
  EXPECT_EQ(analysis::SettingsFor(tone, 8000).SampleRate, 11025);
  EXPECT_EQ(analysis::SettingsFor(tone, 16000).SampleRate, 22050);
  EXPECT_EQ(analysis::SettingsFor(tone, 48000).SampleRate, 44100);
  EXPECT_EQ(analysis::SettingsFor(tone, 48000).ToneLength, 5000);
  EXPECT_EQ(analysis::SettingsFor(tone, 48000).VibDepth, 0);
}

}  // namespace
}  // namespace klangvirke
