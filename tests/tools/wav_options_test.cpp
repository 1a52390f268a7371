/*
 * Checks that a klangvirke-wav command line becomes the right settings or a one-line error, and
 * that the help text agrees with the option table. Parse hands a list of arguments to the real
 * parser; ParseGood adds an output and unwraps the result. Expected settings are made by changing
 * a copy of StartToneSettings, and ExpectSameSettings compares them field by field. The tests of
 * --settings write a temporary lesson file, and the lesson keys are tried against the options
 * through both readers. The help tests cut one option's part out of HelpText with HelpFor and hold
 * it against the table's entries.
 */
#include "tools/wav/wav_options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/lesson.h"
#include "lesson/setting_keys.h"
#include "tools/wav/help_text.h"
#include "tools/wav/option_table.h"

namespace klangvirke::wav {
namespace {

// Puts the program's name in front, as argv[0], so that the options start at index 1 as they do in
// main. args is a copy, which leaves the caller's list as it was.
std::variant<WavOptions, OptionError> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "klangvirke-wav");
  return ParseWavOptions(static_cast<int>(args.size()), args.data());
}

// Parses args followed by "-o out.wav" and fails the test on an error.
WavOptions ParseGood(std::vector<const char*> args) {
  args.push_back("-o");
  args.push_back("out.wav");
  auto parsed = Parse(args);
  // ADD_FAILURE does not leave the function, so a default WavOptions goes back and the caller's
  // checks run on. Going straight to std::get would throw instead and lose the error's own line.
  if (const auto* error = std::get_if<OptionError>(&parsed)) {
    ADD_FAILURE() << "unexpected error: " << error->line;
    return {};
  }
  return std::get<WavOptions>(parsed);
}

// Everything an option can set; the coefficients are derived later.
void ExpectSameSettings(const ToneSettings& actual, const ToneSettings& expected) {
  EXPECT_EQ(actual.SampleRate, expected.SampleRate);
  EXPECT_EQ(actual.ToneCount, expected.ToneCount);
  EXPECT_EQ(actual.ToneFreq, expected.ToneFreq);
  EXPECT_EQ(actual.ToneStart, expected.ToneStart);
  EXPECT_EQ(actual.ToneLength, expected.ToneLength);
  EXPECT_EQ(actual.Volume, expected.Volume);
  EXPECT_EQ(actual.PartialLevel[kSineRow], expected.PartialLevel[kSineRow]);
  EXPECT_EQ(actual.PartialLevel[kCosineRow], expected.PartialLevel[kCosineRow]);
  EXPECT_EQ(actual.VolCurveNo, expected.VolCurveNo);
  EXPECT_EQ(actual.VibCurveNo, expected.VibCurveNo);
  EXPECT_EQ(actual.VibDepth, expected.VibDepth);
  EXPECT_EQ(actual.VibRate, expected.VibRate);
}

TEST(ParseWavOptions, WithOnlyAnOutputEverySettingIsTheStartValue) {
  const WavOptions options = ParseGood({});
  ExpectSameSettings(options.settings, StartToneSettings());
  EXPECT_EQ(options.output, "out.wav");
  // Unset is not the same as 0, which --factor accepts as a value.
  EXPECT_FALSE(options.factor.has_value());
  EXPECT_FALSE(options.play);
  EXPECT_FALSE(options.help);
}

// One command line and its effect. expect gets the start settings and changes just what the
// options should change, so a side effect on another compared field shows up. A lambda without
// captures fits the plain function pointer.
struct GoodCase {
  std::vector<const char*> args;
  void (*expect)(ToneSettings& start);  // the change from the start settings
};

TEST(ParseWavOptions, SetsWhatEachOptionNamesAndNothingElse) {
  // Frequencies and the vibrato depth are stored in tenths: 261.6 becomes 2616 and 0.5 becomes 5.
  // Lengths, the volume and the vibrato rate are stored as typed. When a single-valued option is
  // repeated the later one counts, so --tones 2 --tones 3 gives 3.
  const GoodCase cases[] = {
      {{"--rate", "11025"}, [](ToneSettings& s) { s.SampleRate = 11025; }},
      {{"--rate", "44100"}, [](ToneSettings& s) { s.SampleRate = 44100; }},
      {{"--tones", "4"}, [](ToneSettings& s) { s.ToneCount = 4; }},
      {{"--freq", "261.6"}, [](ToneSettings& s) { s.ToneFreq[1] = 2616; }},
      {{"--freq", "0,1760"},
       [](ToneSettings& s) {
         // Tone 1 is at index 1. The list names two tones, so tones 3 and 4 keep their start
         // frequencies.
         s.ToneFreq[1] = 0;
         s.ToneFreq[2] = 17600;
       }},
      {{"--freq", "100,200.5,300,400.9"},
       [](ToneSettings& s) {
         s.ToneFreq = {0, 1000, 2005, 3000, 4009};
       }},
      {{"--start", "0,250"},
       [](ToneSettings& s) {
         // A start list cut short is carried on: the last time named, 250, also goes to tones 3
         // and 4. Their start value 0 would put them before tone 2, and times must not fall;
         // 0,2000,1000 is refused further down.
         s.ToneStart = {0, 0, 250, 250, 250};
       }},
      {{"--start", "0,100,5000"},
       [](ToneSettings& s) {
         s.ToneStart = {0, 0, 100, 5000, 5000};
       }},
      {{"--start", "0,0,700,700"},
       [](ToneSettings& s) {
         s.ToneStart = {0, 0, 0, 700, 700};
       }},
      {{"--start", "0"}, [](ToneSettings&) {}},
      {{"--length", "100"}, [](ToneSettings& s) { s.ToneLength = 100; }},
      {{"--length", "5000"}, [](ToneSettings& s) { s.ToneLength = 5000; }},
      {{"--volume", "1"}, [](ToneSettings& s) { s.Volume = 1; }},
      {{"--sine", "-100,0,100"},
       [](ToneSettings& s) {
         // Partials 4 to 12 are not named and keep the start levels 25, 20, 10 and then zeros.
         s.PartialLevel[kSineRow] = {0, -100, 0, 100, 25, 20, 10, 0, 0, 0, 0, 0, 0};
       }},
      {{"--cosine", "1,2,3,4,5,6,7,8,9,10,11,-12"},
       [](ToneSettings& s) {
         s.PartialLevel[kCosineRow] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12};
       }},
      {{"--envelope", "10"}, [](ToneSettings& s) { s.VolCurveNo = 10; }},
      {{"--damping", "7"}, [](ToneSettings& s) { s.VibCurveNo = 7; }},
      {{"--vibrato-depth", "200"}, [](ToneSettings& s) { s.VibDepth = 2000; }},
      {{"--vibrato-depth", "0.5"}, [](ToneSettings& s) { s.VibDepth = 5; }},
      {{"--vibrato-rate", "440"}, [](ToneSettings& s) { s.VibRate = 440; }},
      {{"--tones", "2", "--tones", "3"}, [](ToneSettings& s) { s.ToneCount = 3; }},
      {{"--freq", "500,600", "--freq", "700"},
       [](ToneSettings& s) {
         // The two lists are applied one after the other, entry by entry: the first sets tones 1
         // and 2 to 5000 and 6000, the second replaces tone 1 alone.
         s.ToneFreq[1] = 7000;
         s.ToneFreq[2] = 6000;
       }},
      {{"--preset", "klaver"},
       [](ToneSettings& s) {
         s.PartialLevel[kSineRow] = {0, 100, 45, 28, 10, 5, 4, 2, 1, 1, 0, 0, 0};
       }},
      {{"--preset", "FLØJTE"},
       [](ToneSettings& s) {
         // Ø must match ø here, so the comparison has to fold letters outside ASCII as well.
         s.PartialLevel[kSineRow] = {0, 100, 100, 11, 18, 14, 3, 0, 0, 0, 0, 0, 0};
       }},
      {{"--preset", "Sinus-tone"},
       [](ToneSettings& s) {
         // A preset writes the whole row. Its zeros replace the start levels 50, 30, 25, 20 and
         // 10, unlike a short --sine list, which leaves the rest alone.
         s.PartialLevel[kSineRow] = {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
       }},
      {{"--preset", "Trekant-form"},
       [](ToneSettings& s) {
         // Odd partials fall as 100 divided by the square of their number, rounded, with
         // alternating signs: 100/9 gives -11 for partial 3, 100/25 gives 4 for partial 5 and
         // 100/49 gives -2 for partial 7.
         s.PartialLevel[kSineRow] = {0, 100, 0, -11, 0, 4, 0, -2, 0, 1, 0, -1, 0};
         s.VibCurveNo = 2;  // the next curve after the start's 1
       }},
      {{"--preset", "firkant-form"},
       [](ToneSettings& s) {
         // Here the fall is 100 divided by the number itself: 33 for partial 3, 20 for partial 5,
         // 14 for partial 7.
         s.PartialLevel[kSineRow] = {0, 100, 0, 33, 0, 20, 0, 14, 0, 11, 0, 9, 0};
         s.VibCurveNo = 2;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    ToneSettings expected = StartToneSettings();
    c.expect(expected);
    ExpectSameSettings(ParseGood(c.args).settings, expected);
  }
}

TEST(ParseWavOptions, ReadsFactorOutputAndPlay) {
  EXPECT_EQ(ParseGood({"--factor", "0"}).factor, 0);
  EXPECT_EQ(ParseGood({"--factor", "255"}).factor, 255);
  EXPECT_TRUE(ParseGood({"--play"}).play);

  // Parse and not ParseGood, which would add an output of its own after this one.
  const auto toStdout = Parse({"-o", "-"});
  ASSERT_TRUE(std::holds_alternative<WavOptions>(toStdout));
  EXPECT_EQ(std::get<WavOptions>(toStdout).output, "-");
}

// One convention for every option: --name=VALUE and --name VALUE, a long
// name cut short to a beginning only it has, -o FILE and -oFILE, flags
// grouped.
TEST(ParseWavOptions, TakesTheFormsOfAGnuCommandLine) {
  // The four lists say the same thing in different spellings. --ra is enough because just one
  // option begins with it, whereas --v is refused as ambiguous in a later test.
  for (const auto& args : {std::vector<const char*>{"--rate=11025", "-o", "a"},
                           std::vector<const char*>{"--rate", "11025", "-oa"},
                           std::vector<const char*>{"--ra=11025", "--output=a"},
                           std::vector<const char*>{"--ra", "11025", "--out", "a"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const WavOptions options = std::get<WavOptions>(Parse(args));
    EXPECT_EQ(options.settings.SampleRate, 11025);
    EXPECT_EQ(options.output, "a");
  }
  const WavOptions both = ParseGood({"-qv", "--play"});
  EXPECT_TRUE(both.verbose);
  EXPECT_FALSE(both.quiet) << "the later of -q and -v counts";
  EXPECT_TRUE(ParseGood({"-vq"}).quiet);
  EXPECT_EQ(ParseGood({"--language=en"}).language, "en");
  EXPECT_EQ(ParseGood({"--lang", "da"}).language, "da");
  const auto list = Parse({"--list-presets"});
  // The streamed text is evaluated only when the assertion fails, so std::get<OptionError> is not
  // reached on a good result, where it would throw.
  ASSERT_TRUE(std::holds_alternative<WavOptions>(list)) << std::get<OptionError>(list).line;
  EXPECT_TRUE(std::get<WavOptions>(list).listPresets);
  EXPECT_EQ(std::get<OptionError>(Parse({"--language", "de", "-o", "a"})).line,
            R"(--language: expected one of da, en, got "de")");
}

// --preset takes the captions as the English window shows them too.
TEST(ParseWavOptions, APresetMayBeNamedInEnglish) {
  for (const auto& [name, caption] :
       {std::pair{"Piano", "Klaver"}, std::pair{"sine TONE", "Sinus-tone"},
        std::pair{"sawtooth", "Savtak-form"}, std::pair{"Klaver", "Klaver"}}) {
    const WavOptions options = ParseGood({"--preset", name});
    ASSERT_NE(options.preset, nullptr) << name;
    // The preset found is the same whichever language named it, and its caption field holds the
    // Danish name.
    EXPECT_EQ(options.preset->caption, caption) << name;
  }
}

// The preset is the base that every other option changes, wherever it
// stands; of several presets the last one named counts, alone.
TEST(ParseWavOptions, APresetLiesUnderEveryOtherOptionWhereverItStands) {
  const OneBased<int, kPartialCount> piano = {0, 100, 45, 28, 10, 5, 4, 2, 1, 1, 0, 0, 0};
  OneBased<int, kPartialCount> pianoWithFirst5 = piano;
  pianoWithFirst5[1] = 5;
  // Were options applied in the order read, the preset would put partial 1 back to 100 here.
  // Partial 1 is 5 in both orders and the other eleven come from the preset.
  EXPECT_EQ(ParseGood({"--sine", "5", "--preset", "Klaver"}).settings.PartialLevel[kSineRow],
            pianoWithFirst5);
  EXPECT_EQ(ParseGood({"--preset", "Klaver", "--sine", "5"}).settings.PartialLevel[kSineRow],
            pianoWithFirst5);
  for (const auto& args : {std::vector<const char*>{"--damping", "7", "--preset", "savtak-form"},
                           std::vector<const char*>{"--preset", "savtak-form", "--damping", "7"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const WavOptions options = ParseGood(args);
    EXPECT_EQ(options.settings.VibCurveNo, 7);
    // 100/12 rounds to 8, the sawtooth's twelfth level. The start level is 0, so this shows that
    // the preset did take effect beside --damping.
    EXPECT_EQ(options.settings.PartialLevel[kSineRow][12], 8);
  }
  EXPECT_EQ(ParseGood({"--envelope", "4", "--preset", "sinus-tone"}).settings.VolCurveNo, 4);

  const WavOptions twice = ParseGood({"--preset", "Savtak-form", "--preset", "Violin"});
  EXPECT_EQ(twice.settings.PartialLevel[kSineRow],
            (OneBased<int, kPartialCount>{0, 61, 100, 72, 26, 39, 12, 12, 18, 6, 0, 0, 0}));
  EXPECT_EQ(twice.settings.VibCurveNo, 1);
  ASSERT_NE(twice.preset, nullptr);
  EXPECT_EQ(twice.preset->caption, "Violin");
}

TEST(ParseWavOptions, AnUnknownPresetIsReportedInItsPlaceAmongTheOptions) {
  // Though a preset is applied beneath the other options, its error keeps its place in the
  // reading: the leftmost bad option is the one reported. Here that is --preset, ahead of the bad
  // rate; below, with the two swapped, it is --rate.
  const auto bad = Parse({"--preset", "Orgel", "--rate", "8000", "-o", "x"});
  ASSERT_TRUE(std::holds_alternative<OptionError>(bad));
  EXPECT_EQ(std::get<OptionError>(bad).line,
            "--preset: expected a preset button's caption, in Danish or as the window shows it in "
            "another language, in any case: Klaver, Fløjte, Klarinet, Trompet, Violin, Default, "
            "Sinus-tone, Savtak-form, Trekant-form, Firkant-form (English: Piano, Flute, "
            "Clarinet, Trumpet, Violin, Default, Sine tone, Sawtooth, Triangle, Square), got "
            "\"Orgel\"");
  const auto earlier = Parse({"--rate", "8000", "--preset", "Orgel", "-o", "x"});
  ASSERT_TRUE(std::holds_alternative<OptionError>(earlier));
  EXPECT_EQ(std::get<OptionError>(earlier).line.rfind("--rate: ", 0), 0u);
}

TEST(ParseWavOptions, HelpAndVersionNeedNothingElseAndStopTheReading) {
  // Reading stops at --help, so neither the bad rate nor --version after it has an effect, and the
  // missing -o is not reported.
  for (const auto& args :
       {std::vector<const char*>{"--help"}, std::vector<const char*>{"--help", "--rate", "8000"},
        std::vector<const char*>{"--preset", "Klaver", "--help", "--version"}}) {
    const auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<WavOptions>(parsed)) << std::get<OptionError>(parsed).line;
    EXPECT_TRUE(std::get<WavOptions>(parsed).help);
    EXPECT_FALSE(std::get<WavOptions>(parsed).version);
  }
  for (const auto& args :
       {std::vector<const char*>{"--version"}, std::vector<const char*>{"--version", "--frob"},
        std::vector<const char*>{"--preset", "Klaver", "--version", "--help"}}) {
    const auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<WavOptions>(parsed)) << std::get<OptionError>(parsed).line;
    EXPECT_TRUE(std::get<WavOptions>(parsed).version);
    EXPECT_FALSE(std::get<WavOptions>(parsed).help);
  }
  // Read left to right: a bad option before --help or --version is still reported.
  EXPECT_TRUE(std::holds_alternative<OptionError>(Parse({"--rate", "8000", "--help"})));
  EXPECT_TRUE(std::holds_alternative<OptionError>(Parse({"--frob", "--version"})));
}

struct BadCase {
  std::vector<const char*> args;
  const char* lineStart;  // the option named, then what is wrong
};

TEST(ParseWavOptions, RejectsBadInputWithOneLineNamingTheOption) {
  // Many values lie one step past a limit, such as 5 tones, 1760.1, 5001 or 101, or have one
  // decimal too many, such as 440.55. --5 after --cosine is read as that option's value and not as
  // an option. A bad file name is reported under --output even when -o was typed, but an output
  // left out altogether is reported as -o. The line break in the value for --tones must come out
  // as \x0a.
  const BadCase cases[] = {
      {{"--rate", "8000", "-o", "x"}, R"(--rate: expected 11025, 22050 or 44100, got "8000")"},
      {{"--rate", "22050.0", "-o", "x"}, "--rate: expected"},
      {{"--tones", "0", "-o", "x"}, R"(--tones: expected a whole number 1..4, got "0")"},
      {{"--tones", "5", "-o", "x"}, "--tones: expected"},
      {{"--tones", "-1", "-o", "x"}, "--tones: expected"},
      {{"--freq", "1760.1", "-o", "x"}, "--freq: expected"},
      {{"--freq", "440.55", "-o", "x"}, "--freq: expected"},
      {{"--freq", "1e2", "-o", "x"}, "--freq: expected"},
      {{"--freq", "", "-o", "x"}, R"(--freq: expected up to 4 frequencies)"},
      {{"--freq", "4 40", "-o", "x"}, "--freq: expected"},
      {{"--freq", "440,", "-o", "x"}, "--freq: expected"},
      {{"--freq", "1,2,3,4,5", "-o", "x"}, "--freq: expected"},
      {{"--start", "100", "-o", "x"}, "--start: expected"},
      {{"--start", "0,2000,1000", "-o", "x"}, "--start: expected"},
      {{"--start", "0,5001", "-o", "x"}, "--start: expected"},
      {{"--start", "0,1,2,3,4", "-o", "x"}, "--start: expected"},
      {{"--start", "0,,5", "-o", "x"}, "--start: expected"},
      {{"--length", "99", "-o", "x"}, "--length: expected"},
      {{"--length", "5001", "-o", "x"}, "--length: expected"},
      {{"--length", "2500ms", "-o", "x"}, "--length: expected"},
      {{"--volume", "0", "-o", "x"}, "--volume: expected"},
      {{"--volume", "101", "-o", "x"}, "--volume: expected"},
      {{"--sine", "101", "-o", "x"}, "--sine: expected"},
      {{"--sine", "-101", "-o", "x"}, "--sine: expected"},
      {{"--sine", "1,2,3,4,5,6,7,8,9,10,11,12,13", "-o", "x"}, "--sine: expected"},
      {{"--sine", "1.5", "-o", "x"}, "--sine: expected"},
      {{"--cosine", "--5", "-o", "x"}, "--cosine: expected"},
      {{"--envelope", "0", "-o", "x"}, "--envelope: expected"},
      {{"--envelope", "11", "-o", "x"}, "--envelope: expected"},
      {{"--damping", "11", "-o", "x"}, "--damping: expected"},
      {{"--vibrato-depth", "200.1", "-o", "x"}, "--vibrato-depth: expected"},
      {{"--vibrato-depth", "0.55", "-o", "x"}, "--vibrato-depth: expected"},
      {{"--vibrato-rate", "441", "-o", "x"}, "--vibrato-rate: expected"},
      {{"--vibrato-rate", "1.5", "-o", "x"}, "--vibrato-rate: expected"},
      {{"--factor", "256", "-o", "x"}, "--factor: expected"},
      {{"--factor", "-1", "-o", "x"}, "--factor: expected"},
      {{"--factor", "99999999999999999999", "-o", "x"}, "--factor: expected"},
      {{"-o", ""}, R"(--output: expected a file name, or "-" for standard output, got "")"},
      {{"-o", "x", "--rate"}, "--rate: missing value, expected 11025, 22050 or 44100"},
      {{"-o"}, "--output: missing value"},
      {{"--rote", "22050", "-o", "x"}, R"(unknown option "--rote"; see --help)"},
      {{"--rate=8000", "-o", "x"}, R"(--rate: expected 11025, 22050 or 44100, got "8000")"},
      {{"--v", "-o", "x"}, R"(ambiguous option "--v", which may be --volume, --vibrato-depth, )"},
      {{"--play=yes", "-o", "x"}, R"(--play: takes no value, got "yes")"},
      {{"-x", "-o", "x"}, R"(unknown option "-x"; see --help)"},
      {{"out.wav"}, R"(unexpected argument "out.wav"; see --help)"},
      {{}, "-o: missing"},
      {{"--rate", "11025", "--play"}, "-o: missing"},
      {{"--tones", "a\nb", "-o", "x"}, R"(--tones: expected a whole number 1..4, got "a\x0ab")"},
      {{"--preset", "Klave", "-o", "x"}, "--preset: expected a preset button's caption"},
      {{"--preset", "", "-o", "x"}, "--preset: expected"},
      {{"--preset", "Klaver ", "-o", "x"}, "--preset: expected"},
      {{"-o", "x", "--preset"}, "--preset: missing value, expected a preset button's caption"},
      {{"--preset", "klaver"}, "-o: missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const auto parsed = Parse(c.args);
    ASSERT_TRUE(std::holds_alternative<OptionError>(parsed));
    const std::string& line = std::get<OptionError>(parsed).line;
    EXPECT_EQ(line.rfind(c.lineStart, 0), 0u) << line;
    // The line may quote what the user typed, so a line break in it has to be escaped.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
}

// The part of the help about one option, from its name to the next
// option, its lines joined by single spaces: "--rate=N samples per second
// accepts: 11025, 22050 or 44100 default: 22050".
std::string HelpFor(const std::string& help, std::string_view name) {
  // name must begin with two dashes, since name[2] is taken as the letter of the short form:
  // --quiet is also sought as -q, --quiet. The character after the name keeps a longer name with
  // the same beginning from matching. npos is the largest size_t, so std::min keeps the earliest
  // place found.
  std::size_t from = std::string::npos;
  for (const std::string& start :
       {"\n  " + std::string(name), "\n  -" + std::string(1, name[2]) + ", " + std::string(name)}) {
    for (const char* after : {"=", " ", "\n"}) {
      from = std::min(from, help.find(start + after));
    }
  }
  if (from == std::string::npos) {
    return "";
  }
  // The next option begins with a dash after two spaces; starting at from + 1 passes over this
  // one. The last option has none after it, and npos then takes the text to its end.
  const auto next = help.find("\n  -", from + 1);
  const std::string part = help.substr(from, next == std::string::npos ? next : next - from);
  std::string joined;
  // Runs of spaces and line breaks shrink to one space, and none is put in front, so a test can
  // look for a phrase however the help wraps it.
  for (const char c : part) {
    if (c != ' ' && c != '\n') {
      joined += c;
    } else if (!joined.empty() && joined.back() != ' ') {
      joined += ' ';
    }
  }
  while (!joined.empty() && joined.back() == ' ') {
    joined.pop_back();
  }
  return joined;
}

// A lesson file for the tests of --settings, removed at the end of the test.
class LessonFile {
 public:
  // The process id keeps test programs that run at the same time apart. Two objects alive in the
  // same process would share the path, so a test makes just one.
  explicit LessonFile(const std::string& text)
      : path_((std::filesystem::temp_directory_path() /
               ("klangvirke-wav-options-" + std::to_string(getpid()) + ".klangvirke"))
                  .string()) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~LessonFile() { std::filesystem::remove(path_); }
  // A copy's destructor would remove the file while the other object still needs it.
  LessonFile(const LessonFile&) = delete;
  LessonFile& operator=(const LessonFile&) = delete;
  const char* Path() const { return path_.c_str(); }

 private:
  std::string path_;
};

TEST(ParseWavOptions, ASettingsFileLiesUnderEveryOtherOptionWhereverItStands) {
  const LessonFile file(R"({"format": "klangvirke", "version": 1, "view": "extended",
      "rate": 11025, "tones": 2, "volume": 30, "length": 700, "vibrato-rate": 5,
      "sine": [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, -10, -20], "envelope": 7})");
  // The file stands between two options and both win over it: volume 80 over 30, length 900 over
  // 700. The rest comes from the file, and what it leaves out keeps the start value.
  const WavOptions options =
      ParseGood({"--volume", "80", "--settings", file.Path(), "--length", "900"});
  ToneSettings expected = StartToneSettings();
  expected.SampleRate = 11025;
  expected.ToneCount = 2;
  expected.Volume = 80;
  expected.ToneLength = 900;
  expected.VibRate = 5;
  expected.PartialLevel[kSineRow] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, -10, -20};
  expected.VolCurveNo = 7;
  ExpectSameSettings(options.settings, expected);

  // A preset goes on top of the file, and the options on top of both.
  const WavOptions preset =
      ParseGood({"--damping", "3", "--settings", file.Path(), "--preset", "Sinus-tone"});
  expected = StartToneSettings();
  expected.SampleRate = 11025;
  expected.ToneCount = 2;
  expected.Volume = 30;
  expected.ToneLength = 700;
  expected.VibRate = 5;
  expected.PartialLevel[kSineRow] = {0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // The preset sets the envelope curve itself, so the file's 7 gives way to 1. Rate, tones,
  // volume, length and vibrato rate are left as the file has them.
  expected.VolCurveNo = 1;
  expected.VibCurveNo = 3;
  ExpectSameSettings(preset.settings, expected);
}

TEST(ParseWavOptions, ABadSettingsFileIsBadInputOnOneLine) {
  const LessonFile file(R"({"format": "klangvirke", "version": 1, "tones": 9})");
  const auto parsed = Parse({"--settings", file.Path(), "-o", "out.wav"});
  ASSERT_TRUE(std::holds_alternative<OptionError>(parsed));
  const std::string& line = std::get<OptionError>(parsed).line;
  EXPECT_EQ(line, "--settings: \"" + std::string(file.Path()) +
                      R"(": "tones": expected a whole number 1..4)");

  const auto missing = Parse({"-o", "out.wav", "--settings", "/nonexistent/a\nb.klangvirke"});
  ASSERT_TRUE(std::holds_alternative<OptionError>(missing));
  EXPECT_EQ(
      std::get<OptionError>(missing).line,
      R"(--settings: cannot read "/nonexistent/a\x0ab.klangvirke": No such file or directory)");
}

// The lesson keys and the options of the same names take the same values:
// both accept the ends of each range and refuse one step beyond them.
TEST(LessonKeys, EveryKeyIsTheOptionOfTheSameNameWithTheSameRange) {
  // The option's name is built from the key, so a key added without an option of the same name
  // fails here at once.
  for (const lesson::SettingKey& key : lesson::SettingKeys()) {
    const std::string option = "--" + std::string(key.key);
    SCOPED_TRACE(option);
    ASSERT_NE(FindOption(option), nullptr);
    const bool starts = key.rule == lesson::ListRule::StartTimes;
    // Writes a stored value as the user would type it. Tenths get a decimal only where there is
    // one: 2005 becomes 200.5 and 2000 becomes 200. A start time of 250 becomes 0,250.
    const auto text = [&key, starts](int value) {
      std::ostringstream number;
      if (starts) {
        number << "0,";  // a list of starts begins with tone 1 at 0
      }
      number << (key.unit == lesson::ValueUnit::Tenths ? value / 10 : value);
      if (key.unit == lesson::ValueUnit::Tenths && value % 10 != 0) {
        number << "." << value % 10;
      }
      return number.str();
    };
    const auto lessonTakes = [&key, &text, starts](int value) {
      std::ostringstream json;
      json << R"({"format": "klangvirke", "version": 1, ")" << key.key << "\": ";
      if (key.count == 1) {
        json << text(value);
      } else {
        json << "[" << text(value);
        // The lesson file gets a full list of key.count values, while the option is tried with a
        // short one. For start times text already gives two values, so the filling begins with the
        // third and drops the leading 0 and comma: with a count of four, 250 gives
        // [0,250,250,250].
        for (int k = starts ? 3 : 2; k <= key.count; ++k) {
          json << "," << text(value).substr(starts ? 2 : 0);
        }
        json << "]";
      }
      json << "}";
      return std::holds_alternative<lesson::Lesson>(lesson::ParseLesson(json.str()));
    };
    const auto optionTakes = [&option, &text](int value) {
      const std::string argument = text(value);
      return std::holds_alternative<WavOptions>(
          Parse({option.c_str(), argument.c_str(), "-o", "out.wav"}));
    };
    for (const int value : {key.range.low, key.range.high}) {
      EXPECT_TRUE(lessonTakes(value)) << value;
      EXPECT_TRUE(optionTakes(value)) << value;
    }
    // For a range from 1 this tries 0, and for one from -100 it tries -101; just a step from 0
    // down to -1 is left out.
    for (const int value : {key.range.low - 1, key.range.high + 1}) {
      if (value < 0 && key.range.low >= 0) {
        continue;  // a minus is no number of either
      }
      EXPECT_FALSE(lessonTakes(value)) << value;
      EXPECT_FALSE(optionTakes(value)) << value;
    }
    if (key.sampleRates) {
      for (const int rate : kSampleRates) {
        EXPECT_TRUE(lessonTakes(rate) && optionTakes(rate)) << rate;
      }
      // 22051 lies between two of the accepted rates, so a check of the range's ends alone would
      // let it through.
      EXPECT_FALSE(lessonTakes(22051) || optionTakes(22051));
    }
  }
}

// --format and --bits choose the file; the sizes a format has not are
// refused on one line, and --analyse stands alone.
TEST(ParseWavOptions, FormatAndBitsChooseTheFileAndAnalyseStandsAlone) {
  struct Case {
    std::vector<const char*> args;
    analysis::SoundFormat format;
    int bits;  // BitsOf; -1: refused
  };
  using analysis::SoundFormat;
  // Without --bits each format has a size of its own: 8 for Wave, 16 for Flac, and 0 for Ogg,
  // which refuses --bits 16. In refused cases the format field is not looked at.
  const Case cases[] = {
      {{"-o", "a"}, SoundFormat::Wave, 8},
      {{"-o", "a", "--bits", "16"}, SoundFormat::Wave, 16},
      {{"-o", "a", "--bits", "24", "--format", "wav"}, SoundFormat::Wave, 24},
      {{"-o", "a", "--format", "flac"}, SoundFormat::Flac, 16},
      {{"--format", "flac", "--bits", "24", "-o", "a"}, SoundFormat::Flac, 24},
      {{"-o", "a", "--format", "ogg"}, SoundFormat::Ogg, 0},
      {{"-o", "a", "--format", "flac", "--bits", "8"}, SoundFormat::Flac, -1},
      {{"-o", "a", "--format", "ogg", "--bits", "16"}, SoundFormat::Ogg, -1},
      {{"-o", "a", "--bits", "12"}, SoundFormat::Wave, -1},
      {{"-o", "a", "--format", "mp3"}, SoundFormat::Wave, -1},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.args);
    SCOPED_TRACE(::testing::PrintToString(std::vector<std::string>(c.args.begin(), c.args.end())));
    if (c.bits < 0) {
      ASSERT_TRUE(std::holds_alternative<OptionError>(parsed));
      EXPECT_EQ(std::get<OptionError>(parsed).line.find('\n'), std::string::npos);
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<WavOptions>(parsed));
    EXPECT_EQ(std::get<WavOptions>(parsed).format, c.format);
    EXPECT_EQ(BitsOf(std::get<WavOptions>(parsed)), c.bits);
  }
  const auto alone = Parse({"--analyse", "tone.flac"});
  ASSERT_TRUE(std::holds_alternative<WavOptions>(alone));
  EXPECT_EQ(std::get<WavOptions>(alone).analyse, "tone.flac");
  // The order does not matter: another option before --analyse is refused just as one after it,
  // even a good one such as --rate 11025.
  for (const auto& args : {std::vector<const char*>{"--analyse", "tone.flac", "-o", "a"},
                           std::vector<const char*>{"--rate", "11025", "--analyse", "tone.flac"}}) {
    const auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<OptionError>(parsed));
    EXPECT_EQ(std::get<OptionError>(parsed).line, "--analyse: takes no other option");
  }
}

TEST(HelpText, ListsEveryOptionWithWhatItAcceptsAndItsDefault) {
  const std::string help = HelpText();
  // This list is kept by hand. The size check at the end fails when the table gains an option that
  // is not named here.
  const char* const names[] = {
      "--output",       "--rate",        "--tones",  "--freq",     "--start",   "--length",
      "--volume",       "--sine",        "--cosine", "--envelope", "--damping", "--vibrato-depth",
      "--vibrato-rate", "--factor",      "--play",   "--help",     "--version", "--preset",
      "--settings",     "--format",      "--bits",   "--analyse",  "--quiet",   "--verbose",
      "--language",     "--list-presets"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const OptionEntry* entry = FindOption(name);
    ASSERT_NE(entry, nullptr);
    const std::string part = HelpFor(help, name);
    ASSERT_FALSE(part.empty());
    // The accepted values as one line of words, however they were written.
    std::string accepted;
    // The same squeezing as in HelpFor, without which a value list wrapped over two lines would
    // not be found.
    for (const char c : entry->accepted) {
      if (c != ' ' && c != '\n') {
        accepted += c;
      } else if (!accepted.empty() && accepted.back() != ' ') {
        accepted += ' ';
      }
    }
    EXPECT_NE(part.find(accepted), std::string::npos) << part;
    EXPECT_NE(part.find("default: "), std::string::npos);
  }
  EXPECT_EQ(WavOptionTable().size(), std::size(names));
}

// The GNU layout that help2man turns into the manual page's OPTIONS: one
// usage form, an "Options:" heading, every option's line beginning with a
// dash, the short form before the long one, and no line over 80 columns.
TEST(HelpText, HasTheLayoutOfAGnuProgramsHelp) {
  const std::string help = HelpText();
  EXPECT_EQ(help.rfind("Usage: klangvirke-wav [OPTION]... -o FILE\n", 0), 0u);
  EXPECT_NE(help.find("\nOptions:\n  -o, --output=FILE "), std::string::npos);
  for (const char* line : {"\n  -h, --help ", "\n  -q, --quiet ", "\n  -v, --verbose ",
                           "\n  --rate=N ", "\n  --play "}) {
    EXPECT_NE(help.find(line), std::string::npos) << line;
  }
  for (std::size_t from = 0, end = 0; (end = help.find('\n', from)) != std::string::npos;
       from = end + 1) {
    // Columns, not bytes: "ø" is one.
    std::size_t columns = 0;
    for (std::size_t i = from; i < end; ++i) {
      // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, and those are
      // not counted. ø is C3 B8: C3 & C0 is C0 and counts, B8 & C0 is 80 and does not.
      columns += (static_cast<unsigned char>(help[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    EXPECT_LE(columns, 80u) << help.substr(from, end - from);
  }
}

TEST(HelpText, ShowsTheStartValuesAsDefaults) {
  const std::string help = HelpText();
  const std::pair<const char*, const char*> defaults[] = {
      {"--rate", "22050"},
      {"--tones", "1"},
      {"--freq", "440.0,330.0,275.0,440.0"},
      {"--start", "0,0,0,0"},
      {"--length", "2500"},
      {"--volume", "100"},
      {"--sine", "100,50,30,25,20,10,0,0,0,0,0,0"},
      {"--cosine", "0,0,0,0,0,0,0,0,0,0,0,0"},
      {"--envelope", "1"},
      {"--damping", "1"},
      {"--vibrato-depth", "0.0"},
      {"--vibrato-rate", "0"},
  };
  for (const auto& [name, value] : defaults) {
    // ends_with, since the default is the last thing said about an option. The values appear in
    // the user's units, so a frequency stored as 4400 tenths shows as 440.0.
    EXPECT_TRUE(HelpFor(help, name).ends_with("default: " + std::string(value))) << name;
  }
}

TEST(HelpText, ListsEveryPresetName) {
  const std::string part = HelpFor(HelpText(), "--preset");
  for (const char* name : {"Klaver", "Fløjte", "Klarinet", "Trompet", "Violin", "Sinus-tone",
                           "Savtak-form", "Trekant-form", "Firkant-form"}) {
    EXPECT_NE(part.find(name), std::string::npos) << name;
  }
  for (const char* name : {"Piano", "Flute", "Sine tone", "Sawtooth"}) {
    EXPECT_NE(part.find(name), std::string::npos) << name;
  }
  EXPECT_TRUE(part.ends_with("default: none")) << part;
}

TEST(HelpText, EveryDefaultShownReadsBackAsTheStartValue) {
  const ToneSettings start = StartToneSettings();
  for (const OptionEntry& entry : WavOptionTable()) {
    if (entry.value.empty() || entry.name == "--output" || entry.name == "--factor" ||
        entry.name == "--language" || entry.name == "--preset" || entry.name == "--bits" ||
        entry.name == "--analyse" || entry.name == "--format") {
      continue;  // no value, or a default that is not a setting
    }
    SCOPED_TRACE(entry.name);
    WavOptions fromStart;
    // The text shown as default goes through the option's own reader, as if typed. fromStart is
    // new for each option, so the comparison also requires a fresh WavOptions to hold the start
    // settings in its other fields.
    ASSERT_TRUE(entry.apply(entry.defaultOf(start), fromStart));
    ExpectSameSettings(fromStart.settings, start);
  }
}

}  // namespace
}  // namespace klangvirke::wav
