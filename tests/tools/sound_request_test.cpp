/*
 * Follows a command line to a finished sound: the options are parsed, RequestFor turns them into
 * call arguments and tone settings, and ImageFor builds the wave image from that request or
 * refuses it with a line of text. The cases start from option lists, so a change in the parsing
 * can show up here too. The guard test alters the request between the two calls.
 */
#include "tools/wav/sound_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/wave_layout.h"

namespace klangvirke::wav {
namespace {

WavOptions ParseGood(std::vector<const char*> args) {
  args.insert(args.begin(), "klangvirke-wav");
  args.push_back("-o");
  args.push_back("out.wav");
  auto parsed = ParseWavOptions(static_cast<int>(args.size()), args.data());
  if (const auto* error = std::get_if<OptionError>(&parsed)) {
    // This function returns a value, so a fatal ASSERT cannot be used; the failure is recorded and
    // the test goes on with default options.
    ADD_FAILURE() << "unexpected error: " << error->line;
    return {};
  }
  return std::get<WavOptions>(parsed);
}

struct FactorCase {
  std::vector<const char*> args;
  int factor;
};

TEST(RequestFor, TakesTheVolumeFactorAsTheLydButtonDoesUnlessOneIsGiven) {
  // Without --factor, the expected value is 50 times the tones that sound, divided by the largest
  // number sounding at once: starts 0,0,2000 with length 1000 overlap two at most, so 50 * 3 / 2 =
  // 75.
  const FactorCase cases[] = {
      {{}, 50},
      {{"--tones", "3"}, 50},  // three together: each at a third
      {{"--tones", "4", "--start", "0,1000,2000,3000", "--length", "800"}, 200},  // never together
      {{"--tones", "3", "--start", "0,0,2000", "--length", "1000"}, 75},
      {{"--tones", "4", "--start", "0,0,0,3000", "--length", "1000"}, 67},  // 200/3 rounded
      // Tone 2 starts at the moment tone 1 ends, and both ends count.
      {{"--tones", "2", "--start", "0,1000", "--length", "1000"}, 50},
      // Only the tones that sound are counted.
      {{"--tones", "1", "--start", "0,0,0,0"}, 50},
      {{"--tones", "4", "--factor", "7"}, 7},
      {{"--factor", "0"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(RequestFor(ParseGood(c.args)).args.VolFactor, c.factor);
  }
}

TEST(RequestFor, PassesTheSettingsAsTheLydButtonDoes) {
  const SoundRequest request = RequestFor(ParseGood(
      {"--tones", "3", "--freq", "261.6,0,1760", "--start", "0,100,250", "--length", "400"}));
  EXPECT_EQ(request.args.NTones, 3);
  EXPECT_EQ(request.args.LengthMs, 400);
  EXPECT_EQ(request.args.Delay2Ms, 100);
  EXPECT_EQ(request.args.Delay3Ms, 250);
  // Three starts were given, so tone 4 takes the last one, while Freq4 keeps its start value.
  EXPECT_EQ(request.args.Delay4Ms, 250);
  EXPECT_DOUBLE_EQ(request.args.Freq1, 261.6);
  EXPECT_DOUBLE_EQ(request.args.Freq2, 0.0);
  EXPECT_DOUBLE_EQ(request.args.Freq3, 1760.0);
  EXPECT_DOUBLE_EQ(request.args.Freq4, 440.0);
}

TEST(RequestFor, NormalisesTheLevelsGivenOnTheCommandLine) {
  const SoundRequest request =
      RequestFor(ParseGood({"--sine", "0,100,0,0,0,0", "--cosine", "0,0,-100"}));
  const auto& coef = request.settings.PartialCoef;
  // Six sine levels are given so that no nonzero start level stays in the sum. The total adds
  // absolute values, 100 + |-100| = 200, and the divisor is that total plus 0.01.
  EXPECT_DOUBLE_EQ(request.settings.CoefTotal, 200.0);
  EXPECT_DOUBLE_EQ(coef[kSineRow][1], 0.0);
  EXPECT_DOUBLE_EQ(coef[kSineRow][2], 100 / 200.01);
  EXPECT_DOUBLE_EQ(coef[kCosineRow][3], -100 / 200.01);
  EXPECT_DOUBLE_EQ(coef[kSineRow][3], 0.0);
}

struct GuardCase {
  double freq1;
  double freq2;
  bool playable;
};

TEST(ImageFor, RefusesWhatTheGuardRefusesWithItsMessage) {
  // At 11025 samples per second the limit is 6615 Hz, and only tones 1 and 2
  // are checked.
  const GuardCase cases[] = {
      {440.0, 330.0, true},
      {6615.0, 6615.0, true},
      {6615.1, 330.0, false},
      {440.0, 7000.0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.freq1 << " Hz, " << c.freq2 << " Hz");
    SoundRequest request = RequestFor(ParseGood({"--rate", "11025", "--length", "100"}));
    // Set after parsing, because --freq accepts nothing above 1760 Hz.
    request.args.Freq1 = c.freq1;
    request.args.Freq2 = c.freq2;
    request.args.Freq3 = 9000.0;
    const auto image = ImageFor(request);
    if (c.playable) {
      ASSERT_TRUE(std::holds_alternative<WaveImage>(image));
      // 100 ms at 11025 samples per second is 1102.5 samples; the half is dropped.
      EXPECT_EQ(std::get<WaveImage>(image).size(), std::size_t{kWaveHeaderSize + 1102});
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(image));
      const std::string& line = std::get<std::string>(image);
      EXPECT_EQ(line.rfind("--freq: ", 0), 0u) << line;
      EXPECT_NE(line.find(FrequencyTooHighMessage(11025, request.args)), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace klangvirke::wav
