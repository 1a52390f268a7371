// Runs the built klangvirke-wav and looks at what it leaves behind.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/run_program.h"

#include "engine/image_builders.h"
#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "klangvirke_version.h"
#include "lesson/lesson.h"
#include "platform/quoted.h"
#include "tools/wav/help_text.h"

namespace klangvirke::wav {
namespace {

namespace fs = std::filesystem;

using klangvirke::testing::ReadAll;
using RunResult = klangvirke::testing::ProgramRun;

// Runs klangvirke-wav as a separate process and compares its exit status, its two output streams
// and the files it leaves with what is expected. The expected sound comes from the engine, called
// in the test with settings written by hand, so a wrong reading of the arguments shows up as a
// difference between images. The fixture keeps captured output in root_ and lets the program write
// in dir_ below it. Three exit statuses are told apart: 0 for success, 1 for a failed write and 2
// for bad arguments.
std::string AsText(const WaveImage& image) {
  return {image.begin(), image.end()};
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The image PlayTones would build, from settings written out here by hand.
std::string ExpectedImage(ToneSettings settings, std::uint8_t factor) {
  NormalisePartials(settings);
  return AsText(BuildWaveImage(settings, PlayArgumentsFor(settings, factor)));
}

// Each test gets a directory of its own to write into; what the program
// prints is kept outside it, so the directory holds only what it wrote.
class WavToolRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "klangvirke-wav-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    dir_ = root_ / "work";
    fs::create_directory(dir_);
  }
  void TearDown() override {
    // root_ is still empty if mkdtemp failed, and then there is nothing to remove.
    if (!root_.empty()) {
      fs::remove_all(root_);
    }
  }

  // Without a stdoutPath the output goes to a file in root_; a test can name another target, such
  // as /dev/full, to make the writing fail.
  RunResult Run(std::vector<std::string> args, const std::string& stdoutPath = "") {
    const std::string outPath = stdoutPath.empty() ? (root_ / "stdout").string() : stdoutPath;
    return klangvirke::testing::RunProgram(
        KLANGVIRKE_WAV_PATH, std::move(args),
        {"", outPath, (root_ / "stderr").string(), stdoutPath.empty()});
  }

  // Everything under the work directory, relative to it.
  std::set<std::string> Contents() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      names.insert(fs::relative(entry.path(), dir_).string());
    }
    return names;
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path root_;
  fs::path dir_;
};

// One line on stderr, naming the program and then what it is about.
void ExpectOneErrorLine(const std::string& err, const std::string& about) {
  // rfind with position 0 matches at the very start or not at all, so the text in about must
  // follow the program's name directly.
  EXPECT_EQ(err.rfind("klangvirke-wav: " + about, 0), 0u) << err;
  // Must stand before the check for the newline: for an empty string size() - 1 wraps round to
  // npos, which is also what find returns, and the check would pass. ASSERT leaves this helper,
  // not the test that called it.
  ASSERT_FALSE(err.empty());
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

// settings is a plain function pointer, so the lambdas in the table may not capture anything. Each
// call builds its settings anew.
struct SoundCase {
  std::vector<std::string> args;
  ToneSettings (*settings)();
  std::uint8_t factor;
};

TEST_F(WavToolRun, WritesExactlyTheImageTheEngineBuilds) {
  // The first case passes no sound options and so pins the defaults. The others state the expected
  // settings in the engine's own units, which differ from those typed on the command line.
  const SoundCase cases[] = {
      {{}, [] { return StartToneSettings(); }, 50},
      {{"--rate",    "11025",     "--tones",         "3",    "--freq",         "220,330.5,440",
        "--start",   "0,200,400", "--length",        "300",  "--volume",       "80",
        "--sine",    "100,0,-50", "--cosine",        "0,30", "--envelope",     "3",
        "--damping", "2",         "--vibrato-depth", "5.5",  "--vibrato-rate", "6"},
       [] {
         ToneSettings s = StartToneSettings();
         s.SampleRate = 11025;
         s.ToneCount = 3;
         // Frequencies are held in tenths of a hertz, so 330.5 becomes 3305, and the first tone
         // stands at index 1. Entry 4 lies beyond the three tones asked for.
         s.ToneFreq = {0, 2200, 3305, 4400, 4400};
         s.ToneStart = {0, 0, 200, 400, 400};
         // Starting at 0, 200 and 400 with a length of 300, the tones sound during 0 to 300, 200
         // to 500 and 400 to 700. Neighbours overlap but the first and third do not, which is why
         // 75 is expected below.
         s.ToneLength = 300;
         s.Volume = 80;
         // The three values given land at indices 1 to 3. The 25, 20 and 10 after them are not on
         // the command line, yet are expected in the image: a short list leaves the later levels
         // alone.
         s.PartialLevel[kSineRow] = {0, 100, 0, -50, 25, 20, 10, 0, 0, 0, 0, 0, 0};
         s.PartialLevel[kCosineRow] = {0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
         s.VolCurveNo = 3;
         s.VibCurveNo = 2;
         // Tenths again: a depth of 5.5 is held as 55, while the rate of 6 is held as it is.
         s.VibDepth = 55;
         s.VibRate = 6;
         return s;
       },
       75},  // never more than two at once
      {{"--length", "300", "--preset", "Trompet"},
       [] {
         ToneSettings s = StartToneSettings();
         s.ToneLength = 300;
         s.PartialLevel[kSineRow] = {0, 90, 90, 78, 72, 48, 24, 12, 12, 6, 0, 0, 0};
         return s;
       },
       50},
      {{"--rate", "44100", "--tones", "2", "--freq", "1760", "--length", "100", "--factor", "120"},
       [] {
         ToneSettings s = StartToneSettings();
         s.SampleRate = 44100;
         s.ToneCount = 2;
         // One frequency for two tones changes entry 1 alone; the second tone keeps the one from
         // the start settings.
         s.ToneFreq[1] = 17600;
         s.ToneLength = 100;
         return s;
       },
       120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    auto args = c.args;
    args.insert(args.end(), {"-o", Path("tone.wav")});
    const RunResult run = Run(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Contents(), std::set<std::string>{"tone.wav"});
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both binary images when they
    // differ.
    EXPECT_TRUE(ReadAll(Path("tone.wav")) == ExpectedImage(c.settings(), c.factor));
    // Clears the folder for the next case, whose look at Contents() would otherwise not prove that
    // its own run made the file.
    fs::remove(Path("tone.wav"));
  }
}

TEST_F(WavToolRun, ReplacesAnExistingFileWithOrdinaryPermissions) {
  WriteText(Path("tone.wav"), "an older sound");
  const RunResult run = Run({"--length", "100", "-o", Path("tone.wav")});
  EXPECT_EQ(run.status, 0) << run.err;
  ToneSettings settings = StartToneSettings();
  settings.ToneLength = 100;
  EXPECT_TRUE(ReadAll(Path("tone.wav")) == ExpectedImage(settings, 50));
  EXPECT_EQ(Contents(), std::set<std::string>{"tone.wav"});

  // The umask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  struct stat info {};
  ASSERT_EQ(stat(Path("tone.wav").c_str(), &info), 0);
  // With a umask of 022 this asks for 0644, the mode of any newly made file, although an older
  // file was replaced.
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(WavToolRun, WritesTheImageToStandardOutputForADash) {
  const RunResult run = Run({"--rate", "11025", "--length", "100", "-o", "-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ToneSettings settings = StartToneSettings();
  settings.SampleRate = 11025;
  settings.ToneLength = 100;
  EXPECT_TRUE(run.out == ExpectedImage(settings, 50));
  EXPECT_TRUE(Contents().empty());
}

TEST_F(WavToolRun, PrintsTheHelpAndWritesNothing) {
  const RunResult run = Run({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, HelpText());
  EXPECT_EQ(run.err, "");
}

TEST_F(WavToolRun, PrintsTheVersionAndWritesNothing) {
  const RunResult run = Run({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, VersionText("klangvirke-wav"));
  // VersionText is the program's own source for this text, so comparing with it would not notice a
  // changed layout; this check spells out the first line.
  EXPECT_EQ(run.out.rfind("klangvirke-wav (Klangvirke) " + std::string(kVersion) + "\n", 0), 0u);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Contents().empty());
}

// A case that lists two values gets withOutput from its default, true.
struct BadRun {
  std::vector<std::string> args;  // after "-o FILE" unless withOutput is false
  std::string about;
  bool withOutput = true;
};

TEST_F(WavToolRun, BadInputExitsWithTwoAndLeavesTheTargetAsItWas) {
  const BadRun cases[] = {
      {{"--rate", "8000"}, R"(--rate: expected 11025, 22050 or 44100, got "8000")"},
      {{"--freq", "440.55"}, "--freq: "},
      {{"--start", "0,2000,1000"}, "--start: "},
      {{"--sine", "1,2,3,4,5,6,7,8,9,10,11,12,13"}, "--sine: "},
      {{"--volume", "abc"}, "--volume: "},
      {{"--length", "100", "--bogus"}, R"(unknown option "--bogus"; see --help)"},
      {{"--rate", "11025"}, "-o: missing", false},
      {{"--tones"}, "--tones: missing value"},
      {{"--preset", "Orgel"}, "--preset: expected a preset button's caption"},
  };
  for (const bool fileExists : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << ::testing::PrintToString(c.args) << (fileExists ? " over an old file" : ""));
      if (fileExists) {
        WriteText(Path("tone.wav"), "an older sound");
      }
      auto args = c.args;
      if (c.withOutput) {
        args.insert(args.begin(), {"-o", Path("tone.wav")});
      }
      const RunResult run = Run(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      ExpectOneErrorLine(run.err, c.about);
      if (fileExists) {
        EXPECT_EQ(Contents(), std::set<std::string>{"tone.wav"});
        EXPECT_EQ(ReadAll(Path("tone.wav")), "an older sound");
      } else {
        EXPECT_TRUE(Contents().empty());
      }
    }
  }
}

struct FailedWrite {
  const char* name;
  void (*prepare)(const fs::path& dir);
  const char* target;  // relative to the work directory
};

TEST_F(WavToolRun, AFailedWriteExitsWithOneAndLeavesNoFileBehind) {
  const FailedWrite cases[] = {
      {"missing directory", [](const fs::path&) {}, "missing/tone.wav"},
      {"directory is a file", [](const fs::path& dir) { WriteText(dir / "plain", "text"); },
       "plain/tone.wav"},
      // The temporary file is made, and then cannot be renamed over a directory.
      {"target is a directory",
       [](const fs::path& dir) {
         fs::create_directory(dir / "taken");
         WriteText(dir / "taken" / "inside", "text");
       },
       "taken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // What an earlier case prepared, such as the file "plain", must not be there for the next one.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    c.prepare(dir_);
    // Taken after prepare, so the comparison at the end covers the prepared entries as well as any
    // temporary file left over.
    const auto before = Contents();
    const RunResult run = Run({"--length", "100", "-o", Path(c.target)});
    EXPECT_EQ(run.status, 1);
    ExpectOneErrorLine(run.err, "cannot ");
    // The message must name the folder the target lies in: the missing one for "missing/tone.wav",
    // the work folder itself for "taken".
    EXPECT_NE(run.err.find(fs::path(Path(c.target)).parent_path().string()), std::string::npos)
        << run.err;
    EXPECT_EQ(Contents(), before);
  }
}

TEST_F(WavToolRun, AFailedWriteToStandardOutputExitsWithOne) {
  // /dev/full can be opened like any file but refuses what is written to it, so the error arises
  // during the writing.
  const RunResult run = Run({"--length", "100", "-o", "-"}, "/dev/full");
  EXPECT_EQ(run.status, 1);
  ExpectOneErrorLine(run.err, "cannot write to standard output: ");
}

// --list-presets names the presets as the window shows them in the
// program's language, and --preset takes those names back.
TEST_F(WavToolRun, ListsThePresetsInTheProgramsLanguage) {
  struct Case {
    const char* language;
    std::vector<std::string> options;
    const char* list;
  };
  const Case cases[] = {
      {"en",
       {},
       "Piano\nFlute\nClarinet\nTrumpet\nViolin\nDefault\nSine tone\nSawtooth\n"
       "Triangle\nSquare\n"},
      {"da",
       {},
       "Klaver\nFløjte\nKlarinet\nTrompet\nViolin\nDefault\nSinus-tone\n"
       "Savtak-form\nTrekant-form\nFirkant-form\n"},
      {"fr",
       {},
       "Piano\nFlute\nClarinet\nTrumpet\nViolin\nDefault\nSine tone\nSawtooth\n"
       "Triangle\nSquare\n"},
      {"en",
       {"--language=da"},
       "Klaver\nFløjte\nKlarinet\nTrompet\nViolin\nDefault\n"
       "Sinus-tone\nSavtak-form\nTrekant-form\nFirkant-form\n"},
  };
  // The messages locale alone; French has no translation and gets English.
  unsetenv("LANGUAGE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    setenv("LC_ALL", (std::string(c.language) + "_DK.UTF-8").c_str(), 1);
    std::vector<std::string> args = c.options;
    args.push_back("--list-presets");
    const RunResult run = Run(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.list);
  }
  unsetenv("LC_ALL");
  const RunResult english = Run({"--preset", "Sine tone", "--length", "100", "-o", Path("en.wav")});
  const RunResult danish = Run({"--preset", "Sinus-tone", "--length", "100", "-o", Path("da.wav")});
  EXPECT_EQ(english.status, 0) << english.err;
  EXPECT_EQ(ReadAll(Path("en.wav")), ReadAll(Path("da.wav")));
}

// Without a sound device --play says so on one line in the program's
// language, and the sound library's own messages (ALSA's, which names the
// device it cannot find) stay off the terminal unless -v; -q says nothing.
// The file is written all the same.
TEST_F(WavToolRun, PlayWithoutASoundDeviceSaysSoOnOneLine) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "klangvirke-no-such-device", 1);
  struct Case {
    const char* language;
    std::vector<std::string> options;
    std::string line;  // the start of the line; empty: nothing at all
  };
  const Case cases[] = {
      {"en", {}, "klangvirke-wav: no sound, since no sound device could be opened ("},
      {"da", {}, "klangvirke-wav: ingen lyd, for ingen lydenhed kunne åbnes ("},
      {"en", {"-q"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options) + " " + c.language);
    setenv("LANGUAGE", c.language, 1);
    std::vector<std::string> args = c.options;
    for (const char* arg : {"--length", "100", "--play", "-o"}) {
      args.emplace_back(arg);
    }
    args.push_back(Path("played.wav"));
    const RunResult run = Run(args);
    EXPECT_EQ(run.status, 0);
    if (c.line.empty()) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.err.rfind(c.line, 0), 0u) << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    EXPECT_TRUE(fs::exists(Path("played.wav")));
  }
  setenv("LANGUAGE", "en", 1);
  const RunResult verbose = Run({"-v", "--length", "100", "--play", "-o", Path("played.wav")});
  EXPECT_NE(verbose.err.find("klangvirke-no-such-device"), std::string::npos)
      << "ALSA's own line: " << verbose.err;
  EXPECT_NE(verbose.err.find("no sound, since"), std::string::npos) << verbose.err;
  unsetenv("AUDIODEV");
  unsetenv("LANGUAGE");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// -v tells what was written: the length, the peak and whether any sample
// was clipped; without it nothing is printed.
TEST_F(WavToolRun, VerboseTellsTheLengthPeakAndClipping) {
  const RunResult quiet = Run({"--length", "250", "-o", Path("a.wav")});
  EXPECT_EQ(quiet.err, "");
  const RunResult soft = Run({"--length", "250", "-v", "-o", Path("a.wav")});
  EXPECT_EQ(soft.status, 0);
  EXPECT_EQ(soft.err.rfind("klangvirke-wav: wrote \"" + Path("a.wav") +
                               "\": 0.250 s at 22050 samples a second, peak ",
                           0),
            0u)
      << soft.err;
  EXPECT_NE(soft.err.find("% of full scale, no sample clipped\n"), std::string::npos) << soft.err;
  // At the largest factor every tone's peak lies beyond the byte's range.
  const RunResult loud = Run({"--length", "250", "--factor", "255", "-v", "-o", Path("b.wav")});
  EXPECT_NE(loud.err.find("peak 100 % of full scale, "), std::string::npos) << loud.err;
  EXPECT_NE(loud.err.find(" samples clipped\n"), std::string::npos) << loud.err;
  EXPECT_EQ(loud.err.find("no sample clipped"), std::string::npos) << loud.err;
}

// Writing a file needs no sound: SDL and the libraries it pulls in are
// loaded only when --play asks for them. The dynamic loader's own account
// (LD_DEBUG=files, on standard error) names every library it loads.
TEST_F(WavToolRun, LoadsSdlOnlyToPlay) {
  // The programs started below inherit both variables. LD_DEBUG is taken away again right after
  // the two runs.
  setenv("LD_DEBUG", "files", 1);
  // SDL's dummy driver lets --play run on a machine without a sound card.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const RunResult written = Run({"--length", "100", "-o", Path("quiet.wav")});
  const RunResult played = Run({"--length", "100", "--play", "-o", Path("played.wav")});
  unsetenv("LD_DEBUG");
  EXPECT_EQ(written.status, 0);
  EXPECT_EQ(written.err.find("libSDL2"), std::string::npos);
  EXPECT_NE(written.err.find("libstdc++"), std::string::npos);  // the account was given
  EXPECT_EQ(played.status, 0);
  // Also shows that the loader's account would name SDL, without which its absence from the first
  // run would prove little.
  EXPECT_NE(played.err.find("libSDL2"), std::string::npos);
  EXPECT_EQ(ReadAll(Path("played.wav")), ReadAll(Path("quiet.wav")));
}

// The sound file library (with the codecs it pulls in) is loaded only for a
// sound file that is not the program's own 8-bit WAVE, and the transforms'
// library only for an analysis, as the loader's account shows.
TEST_F(WavToolRun, LoadsTheSoundFileAndTransformLibrariesOnlyForTheirWork) {
  ASSERT_EQ(Run({"--length", "300", "--format", "flac", "-o", Path("tone.flac")}).status, 0);
  struct Case {
    std::vector<std::string> args;
    bool soundFiles;
    bool transforms;
  };
  const Case cases[] = {
      {{"--length", "100", "-o", Path("own.wav")}, false, false},
      {{"--length", "100", "--format", "flac", "-o", Path("made.flac")}, true, false},
      {{"--length", "100", "--bits", "16", "-o", Path("wide.wav")}, true, false},
      {{"--analyse", Path("tone.flac")}, true, true},
  };
  setenv("LD_DEBUG", "files", 1);
  for (const Case& c : cases) {
    const RunResult run = Run(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("libstdc++"), std::string::npos);  // the account was given
    EXPECT_EQ(run.err.find("libsndfile") != std::string::npos, c.soundFiles);
    EXPECT_EQ(run.err.find("libFLAC") != std::string::npos, c.soundFiles);
    EXPECT_EQ(run.err.find("libfftw3") != std::string::npos, c.transforms);
  }
  unsetenv("LD_DEBUG");
}

}  // namespace
}  // namespace klangvirke::wav

namespace klangvirke::wav {
namespace {

// The program writes a FLAC file of the sound and reads its own output back
// as the settings it was made with, printed as a lesson the window opens.
TEST_F(WavToolRun, WritesFlacAndAnalysesItBackIntoALesson) {
  const RunResult made =
      Run({"--preset", "Fløjte", "--freq", "523.3", "--envelope", "4", "--vibrato-depth", "2.0",
           "--vibrato-rate", "6", "--damping", "2", "--format", "flac", "-o", Path("tone.flac")});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(ReadAll(Path("tone.flac")).rfind("fLaC", 0), 0u);
  const RunResult analysed = Run({"--analyse", Path("tone.flac")});
  ASSERT_EQ(analysed.status, 0) << analysed.err;
  EXPECT_EQ(analysed.err, "");
  const auto lesson = lesson::ParseLesson(analysed.out);
  ASSERT_TRUE(std::holds_alternative<lesson::Lesson>(lesson)) << analysed.out;
  const ToneSettings& found = std::get<lesson::Lesson>(lesson).settings;
  EXPECT_EQ(found.ToneFreq[1], 5233);
  EXPECT_EQ(found.VolCurveNo, 4);
  EXPECT_EQ(found.VibRate, 6);
  EXPECT_NEAR(found.VibDepth, 20, 1);
  EXPECT_EQ(found.VibCurveNo, 2);
  const int flute[] = {100, 100, 11, 18, 14, 3};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_NEAR(found.PartialLevel[kSineRow][k], flute[k - 1], 2) << "partial " << k;
  }
}

TEST_F(WavToolRun, AnalyseRefusesWhatIsNotOneToneOnOneLine) {
  ASSERT_EQ(Run({"--tones", "2", "--freq", "440,554.4", "-o", Path("chord.wav")}).status, 0);
  WriteText(Path("text.wav"), "no sound here");
  const std::pair<std::string, std::string> cases[] = {
      {"chord.wav", "%: the sound is more than one note"},
      {"text.wav", "cannot read %: "},
      {"missing.wav", "cannot read %: "},
  };
  for (const auto& [name, line] : cases) {
    std::string about = line;
    about.replace(about.find('%'), 1, platform::Quoted(Path(name)));
    const RunResult run = Run({"--analyse", Path(name)});
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(run.out, "") << name;
    ExpectOneErrorLine(run.err, about);
  }
}

}  // namespace
}  // namespace klangvirke::wav
