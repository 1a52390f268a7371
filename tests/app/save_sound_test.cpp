/*
 * Checks how a sound or a lesson reaches the disk: the name proposed for it, the extension added,
 * the file type picked, the bytes written and what is left behind when a save fails. The fixture
 * makes a directory for the test and removes it afterwards, so a test can judge a save by the
 * directory's whole contents. Expected bytes and samples come from the engine or from what the
 * window played, not from stored files. A save reports a problem as a text, and no value means
 * success.
 */
#include "app/save_sound.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/sound_file_reader.h"
#include "engine/image_builders.h"
#include "engine/lyd_sound.h"
#include "support/headless_form.h"
#include "window/lesson_window.h"

namespace klangvirke {
namespace {

// A file that cannot be opened gives an empty vector, just as an empty file does;
// RefusedFrequenciesAreNotSaved relies on this.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ProposedSoundFileName, NamesTheFrequenciesOfTheTonesInUse) {
  ToneSettings s = StartToneSettings();
  EXPECT_EQ(ProposedSoundFileName(s), "klangvirke-440Hz.wav");
  s.ToneCount = 2;
  // Frequencies are held in tenths of a hertz and tones count from index 1: 3305 is named 330.5Hz,
  // and a whole number of hertz gets no decimal.
  s.ToneFreq[2] = 3305;
  EXPECT_EQ(ProposedSoundFileName(s), "klangvirke-440Hz-330.5Hz.wav");
  // The second tone keeps its 3305, but must drop out of the name once the count excludes it.
  s.ToneCount = 1;
  s.ToneFreq[1] = 0;
  EXPECT_EQ(ProposedSoundFileName(s), "klangvirke-0Hz.wav");
}

class SaveLydSoundTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time apart; mkdir fails if the
  // directory already exists, so TearDown must clear it before the next test.
  std::string dir = "/tmp/klangvirke-save-" + std::to_string(::getpid());
  void SetUp() override { ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

// What is saved is byte for byte what LYD plays for the same settings, and
// saving leaves the window's settings as they were.
TEST_F(SaveLydSoundTest, SavesExactlyWhatLydPlays) {
  testing::HeadlessForm window;
  window.form.RBToToner.UserClick();
  window.form.SBLength.UserScroll(300);
  window.form.SB7.UserScroll(20);
  window.form.SetToneStart(2, 150);
  const ToneSettings before = window.form.Settings;
  ASSERT_FALSE(SaveLydSound(window.form.Settings, dir + "/tone.wav").has_value());
  EXPECT_EQ(window.form.Settings, before);
  // Played after the save, so a save that disturbed the window's state would show up in the sound
  // too.
  window.form.Button1.UserClick();
  window.clock.Advance(2000);
  ASSERT_EQ(window.sound.Played().size(), 1u);
  EXPECT_EQ(ReadFile(dir + "/tone.wav"), window.sound.Played()[0]);
}

TEST_F(SaveLydSoundTest, AFailedWriteGivesTheReasonAndLeavesNoFile) {
  const auto problem = SaveLydSound(StartToneSettings(), dir + "/missing/tone.wav");
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, "Lyden kunne ikke gemmes: der kan ikke laves en fil i mappen \"" + dir +
                          "/missing\": filen eller mappen findes ikke.");
  // ls -A also lists dot files, so a hidden temporary file would fail the test.
  EXPECT_EQ(std::system(("test -z \"$(ls -A " + dir + ")\"").c_str()), 0);
}

TEST(WithDefaultExtension, AddsTheExtensionOnlyToANameWithout) {
  // A dot counts as an extension neither in a folder's name nor at the start of the file name; a
  // path ending in a slash has no file name and stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"lyd", "lyd.wav"},     {"/home/lærer/lyd", "/home/lærer/lyd.wav"},
      {"lyd.wav", "lyd.wav"}, {"lyd.WAV", "lyd.WAV"},
      {"lyd.au", "lyd.au"},   {"a.b/lyd", "a.b/lyd.wav"},
      {".lyd", ".lyd.wav"},   {"dir/", "dir/"},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_EQ(WithDefaultExtension(name, ".wav"), expected) << name;
  }
}

TEST_F(SaveLydSoundTest, RefusedFrequenciesAreNotSaved) {
  ToneSettings s = StartToneSettings();
  s.ToneFreq[1] = 200000;
  const auto problem = SaveLydSound(s, dir + "/tone.wav");
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("too Low"), std::string::npos);
  EXPECT_TRUE(ReadFile(dir + "/tone.wav").empty());
}

}  // namespace
}  // namespace klangvirke

namespace klangvirke {
namespace {

TEST(SoundFileTypeFor, TheNamesExtensionDecidesTheFormatAndTheFilterTheBits) {
  const auto types = SoundFileTypes();
  ASSERT_EQ(types.size(), 6u);
  EXPECT_EQ(types[0].format, analysis::SoundFormat::Wave);
  EXPECT_EQ(types[0].bits, 8);
  struct Case {
    std::string path;
    std::size_t chosen;
    std::size_t type;
  };
  // Path, index of the chosen filter, index expected. A filter of the name's format is kept;
  // otherwise the first type of that format wins, so lyd.wav with 4 gives 0. An unknown or absent
  // extension leaves the choice to the filter.
  const Case cases[] = {
      {"lyd.wav", 0, 0},  {"lyd.wav", 2, 2},  {"lyd.WAV", 1, 1},
      {"lyd.flac", 0, 3}, {"lyd.flac", 4, 4}, {"a.flac/lyd.Ogg", 1, 5},
      {"lyd.ogg", 3, 5},  {"lyd.wav", 4, 0},  {"lyd.au", 3, 3},
      {"lyd", 5, 5},      {".flac", 2, 2},    {"lyd.wav", 99, 0},
  };
  for (const Case& c : cases) {
    // Compares addresses, so the function must return the table's own entry and not a copy.
    EXPECT_EQ(&SoundFileTypeFor(c.path, c.chosen), &types[c.type]) << c.path << " " << c.chosen;
  }
}

// A wider type holds the sound's values before the byte step by the rule of
// klangvirke-wav --bits.
TEST_F(SaveLydSoundTest, SavesTheWiderTypesByTheirRule) {
  ToneSettings s = StartToneSettings();
  s.ToneLength = 300;
  const LydSound sound = LydSoundFor(s);
  const std::vector<double> values = ComputeMixValues(sound.settings, sound.args);
  for (const SoundFileType& type : SoundFileTypes()) {
    SCOPED_TRACE(type.filter);
    // Types sharing an extension overwrite the same file, so each is read back before the next is
    // saved.
    const std::string path = dir + "/tone." + std::string(type.extension);
    ASSERT_FALSE(SaveLydSound(s, path, platform::SourceTexts(), type).has_value());
    const auto read = analysis::ReadSoundFile(path);
    ASSERT_TRUE(std::holds_alternative<analysis::Recording>(read));
    const auto& samples = std::get<analysis::Recording>(read).samples;
    ASSERT_EQ(samples.size(), values.size());
    if (type.format == analysis::SoundFormat::Ogg) {
      continue;  // compressed with loss; its reading back is tested with the writer
    }
    if (type.bits == 8) {
      // One byte per sample after the header.
      EXPECT_EQ(ReadFile(path).size(), values.size() + kWaveHeaderSize);
      continue;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The reader gives samples scaled by 2^(bits-1): at 16 bits 16384 reads as 0.5. Scaling by a
      // power of two is exact, so equality can be asked for.
      ASSERT_EQ(samples[i], std::ldexp(analysis::WideSample(values[i], type.bits), 1 - type.bits))
          << "sample " << i;
    }
  }
}

// The window's saves, ended by a signal while the file is written (here the
// file size limit, which the write itself raises, in a child of its own):
// the program ends as the signal would end it, and no temporary file is left
// beside the old file.
TEST_F(SaveLydSoundTest, ASaveEndedBySignalLeavesNoTemporaryFile) {
  struct Save {
    const char* what;
    const char* name;
    bool (*save)(const std::string& path);
  };
  const Save saves[] = {
      {"the sound", "tone.wav",
       [](const std::string& path) {
         ToneSettings settings = StartToneSettings();
         settings.SampleRate = 44100;
         return !SaveLydSound(settings, path).has_value();
       }},
      {"the lesson", "uge3.klangvirke",
       [](const std::string& path) {
         testing::HeadlessForm window;
         return SaveLesson(window.form, path);
       }},
  };
  for (const Save& save : saves) {
    SCOPED_TRACE(save.what);
    const std::string path = dir + "/" + save.name;
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // fork.
    std::ofstream(path) << "the old file";
    const pid_t pid = ::fork();
    if (pid == 0) {
      // In bytes, and set in the child alone, so the test program's own writes stay unlimited.
      const struct rlimit limit { 64, 64 };
      ::setrlimit(RLIMIT_FSIZE, &limit);
      save.save(path);
      ::_exit(0);  // not reached: SIGXFSZ ends the child
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // A child that got through the save would exit with 0 and fail here.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      left.push_back(entry.path().filename().string());
    }
    // The iterator also returns dot files, so a hidden temporary file would be seen.
    EXPECT_EQ(left, std::vector<std::string>{save.name});
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old file");
    // Otherwise the next round would find this file beside its own.
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace klangvirke
