/*
 * Checks lessons on their way between text, the Lesson struct and files on disk. Texts go through
 * ParseLesson directly, by way of ParseGood or ParseBad, and LessonText is checked by reading its
 * output back. A table of bad lessons fixes which key and element an error names and what the
 * messages say. The loading tests write real files and FIFOs in a directory of their own and read
 * them with LoadLesson, which must refuse oversized input and must not hang.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lesson/lesson.h"
#include "lesson/setting_keys.h"
#include "platform/quoted.h"

namespace klangvirke::lesson {
namespace {

namespace fs = std::filesystem;

// The example of a lesson as the README shows it.
constexpr std::string_view kExample =
    R"({"format": "klangvirke", "version": 1, "view": "simple", "rate": 22050, "tones": 1,
        "freq": [440.0, 330.0, 275.0, 440.0], "start": [0, 0, 0, 0], "length": 2500,
        "volume": 100, "sine": [100, 50, 30, 25, 20, 10, 0, 0, 0, 0, 0, 0],
        "cosine": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "envelope": 1, "damping": 1,
        "vibrato-depth": 0.0, "vibrato-rate": 0})";

// A failed parse returns a default Lesson, which equals the start values. Without the ADD_FAILURE,
// a refused example would therefore pass the comparison with Lesson{}.
Lesson ParseGood(std::string_view text) {
  auto parsed = ParseLesson(text);
  if (const auto* error = std::get_if<LessonError>(&parsed)) {
    ADD_FAILURE() << MessageInLanguage(*error, "test") << "\n" << text;
    return {};
  }
  return std::get<Lesson>(parsed);
}

// The reverse of ParseGood: a text that is accepted fails the test, and the caller goes on with a
// default error.
LessonError ParseBad(std::string_view text) {
  auto parsed = ParseLesson(text);
  if (!std::holds_alternative<LessonError>(parsed)) {
    ADD_FAILURE() << "accepted: " << text;
    return {};
  }
  return std::get<LessonError>(parsed);
}

// A lesson that differs from the start values in every key.
Lesson EveryKeyChanged() {
  Lesson lesson;
  ToneSettings& s = lesson.settings;
  s.SampleRate = 11025;
  s.ToneCount = 3;
  // Frequencies are held in tenths of a hertz, so 2205 is 220.5 Hz and 17600 is the upper limit of
  // 1760 Hz. The element at index 0 is filler, as tones count from 1.
  s.ToneFreq = {0, 2205, 3307, 4405, 17600};
  // These must begin at 0 and never decrease, or the parser would refuse the lesson when it is
  // read back. Two equal neighbours are allowed.
  s.ToneStart = {0, 0, 250, 250, 5000};
  s.ToneLength = 1234;
  s.Volume = 7;
  s.PartialLevel[kSineRow] = {0, 100, -100, 33, 0, 1, 2, 3, 4, 5, 6, 7, -8};
  s.PartialLevel[kCosineRow] = {0, 0, 40, 0, 0, -1, 0, 0, 0, 0, 0, 0, 100};
  s.VolCurveNo = 10;
  s.VibCurveNo = 4;
  // Also in tenths: 2000 is the deepest vibrato the file accepts, 200 Hz. The rate below is in
  // whole hertz.
  s.VibDepth = 2000;
  s.VibRate = 440;
  // Called after both rows of levels are filled in, so that it works on their final values.
  NormalisePartials(s);
  lesson.view = LessonView::Extended;
  return lesson;
}

// Ties the example text to the defaults of the struct: a start value changed in one place has to
// be changed in the other.
TEST(LessonFile, TheExampleIsTheStartValues) {
  EXPECT_EQ(ParseGood(kExample), Lesson{});
}

// 220.5 becomes 2205 tenths, and the other three frequencies repeat their start values, so just
// two settings differ. An unknown key may hold any JSON value, nested objects and null included.
TEST(LessonFile, MissingKeysTakeTheirStartValuesAndUnknownKeysArePassedOver) {
  const Lesson lesson = ParseGood(
      R"({"format": "klangvirke", "version": 1, "volume": 40, "title": "Uge 3",
          "notes": {"any": ["thing", null]}, "freq": [220.5, 330, 275.0, 440]})");
  Lesson expected;
  expected.settings.Volume = 40;
  expected.settings.ToneFreq[1] = 2205;
  EXPECT_EQ(lesson, expected);
}

// The second lesson is what catches a forgotten key: if the writer or the reader left one out, it
// would come back as its start value and differ.
TEST(LessonFile, WhatIsWrittenReadsBackTheSame) {
  for (const Lesson& lesson : {Lesson{}, EveryKeyChanged()}) {
    const std::string text = LessonText(lesson);
    EXPECT_EQ(ParseGood(text), lesson) << text;
  }
}

TEST(LessonFile, IsWrittenOneKeyALineInTheOrderOfTheKeys) {
  const std::string text = LessonText(Lesson{});
  EXPECT_TRUE(
      text.starts_with("{\n  \"format\": \"klangvirke\",\n  \"version\": 1,\n"
                       "  \"view\": \"simple\",\n  \"rate\": 22050,\n"))
      << text;
  // Values held in tenths are written with one decimal even when they are whole, as 440.0, while
  // whole settings such as vibrato-rate have none.
  EXPECT_NE(text.find("\n  \"freq\": [440.0, 330.0, 275.0, 440.0],\n"), std::string::npos);
  EXPECT_NE(text.find("\n  \"vibrato-depth\": 0.0,\n  \"vibrato-rate\": 0\n}\n"),
            std::string::npos);
  // The same keys as the example, in the same order.
  std::size_t at = 0;
  // Each search starts where the previous key was found, so a key written too early is missed and
  // fails the test. The quotes are part of the search, which keeps a key from matching inside a
  // longer one.
  for (const SettingKey& key : SettingKeys()) {
    std::string quoted = "\"";
    quoted.append(key.key).append("\"");
    const auto found = text.find(quoted, at);
    ASSERT_NE(found, std::string::npos) << key.key;
    at = found;
  }
}

struct RefusalCase {
  const char* name;
  std::string text;
  LessonError::Kind kind;
  std::string key;  // BadValue only
  // Counts from 1 within a list; 0 means that the value as a whole is refused.
  int element;
  std::string danish;  // a part of the Danish message
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

// Puts one member, written as "key": value, after a valid format and version, so that a refusal
// can come only from that member.
std::string WithKey(const std::string& member) {
  return R"({"format": "klangvirke", "version": 1, )" + member + "}";
}

class LessonRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Both messages must name the file in quotes and stay on one line. The wording is checked only in
// the Danish one, against the part given in the case.
TEST_P(LessonRefusal, NamesTheKeyAndWhatItAccepts) {
  const RefusalCase& c = GetParam();
  const LessonError error = ParseBad(c.text);
  EXPECT_EQ(error.kind, c.kind);
  // Cases of the other kinds carry an empty key and element 0 as filler, so these fields are not
  // compared there.
  if (c.kind == LessonError::Kind::BadValue) {
    EXPECT_EQ(error.key, c.key);
    EXPECT_EQ(error.element, c.element);
  }
  const std::string danish = MessageInLanguage(error, "uge3.klangvirke");
  EXPECT_NE(danish.find(c.danish), std::string::npos) << danish;
  EXPECT_NE(danish.find("\"uge3.klangvirke\""), std::string::npos) << danish;
  EXPECT_EQ(danish.find('\n'), std::string::npos) << danish;
  const std::string english = EnglishMessage(error, "uge3.klangvirke");
  EXPECT_NE(english.find("\"uge3.klangvirke\""), std::string::npos) << english;
  EXPECT_EQ(english.find('\n'), std::string::npos) << english;
}

using K = LessonError::Kind;

// What is wrong with a file that is not JSON is told in both languages, the
// English one (klangvirke-wav's) included.
TEST(LessonRefusal, NotJsonSaysWhyInBothLanguages) {
  // The second "rate" opens at column 37. The version is missing and a rate of 1 is not allowed
  // either, but the text fails as JSON before any lesson key is judged.
  const LessonError error = ParseBad("{\"format\": \"klangvirke\", \"rate\": 1, \"rate\": 2}");
  ASSERT_EQ(error.kind, K::NotJson);
  EXPECT_EQ(MessageInLanguage(error, "u.klangvirke"),
            "Filen \"u.klangvirke\" er ikke en lektion: den er ikke gyldig JSON (linje 1, tegn "
            "37: nøglen \"rate\" står to gange i samme objekt).");
  EXPECT_EQ(EnglishMessage(error, "u.klangvirke"),
            "\"u.klangvirke\" is not JSON (line 1, column 37: the key \"rate\" appears twice in "
            "the same object)");
}

// The element tells a bad number from a bad list. In "freq" 1760.1 is element 2, but a list of
// three numbers is element 0. A start of 5001 is element 4, while 0, 500, 400, 600 has each number
// in range and breaks the order, so it is element 0. NewerVersion also holds a bad rate, which
// shows that the version is judged first: the keys of a newer format may have other rules.
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonRefusal,
    ::testing::Values(
        RefusalCase{"NotJson", "{\"format\": ", K::NotJson, "", 0, "ikke gyldig JSON (linje 1"},
        RefusalCase{"NotAnObject", "[1]", K::NotALesson, "", 0, "ikke en lektion fra Klangvirke"},
        RefusalCase{"NoFormat", R"({"version": 1})", K::NotALesson, "", 0, "\"format\""},
        RefusalCase{"OtherFormat", R"({"format": "sonic", "version": 1})", K::NotALesson, "", 0,
                    "\"format\": \"klangvirke\""},
        RefusalCase{"FormatNotAString", R"({"format": 1, "version": 1})", K::NotALesson, "", 0,
                    "ikke en lektion"},
        RefusalCase{"NoVersion", R"({"format": "klangvirke"})", K::BadValue, "version", 0,
                    "\"version\" skal være et helt tal"},
        RefusalCase{"VersionAsText", R"({"format": "klangvirke", "version": "1"})", K::BadValue,
                    "version", 0, "\"version\""},
        RefusalCase{"VersionZero", R"({"format": "klangvirke", "version": 0})", K::BadValue,
                    "version", 0, "\"version\""},
        RefusalCase{"NewerVersion", R"({"format": "klangvirke", "version": 2, "rate": 1})",
                    K::NewerVersion, "", 0, "nyere udgave af Klangvirke (version 2)"},
        RefusalCase{"BadView", WithKey(R"("view": "udvidet")"), K::BadValue, "view", 0,
                    "\"view\" skal være \"simple\" eller \"extended\""},
        RefusalCase{"RateNotOneOfThree", WithKey(R"("rate": 8000)"), K::BadValue, "rate", 0,
                    "\"rate\" skal være 11025, 22050 eller 44100"},
        RefusalCase{"RateAsText", WithKey(R"("rate": "22050")"), K::BadValue, "rate", 0,
                    "\"rate\" skal være"},
        RefusalCase{"ToneCountTooHigh", WithKey(R"("tones": 5)"), K::BadValue, "tones", 0,
                    "et helt tal fra 1 til 4"},
        RefusalCase{"ToneCountNotWhole", WithKey(R"("tones": 2.5)"), K::BadValue, "tones", 0,
                    "\"tones\""},
        RefusalCase{"ToneCountAsBool", WithKey(R"("tones": true)"), K::BadValue, "tones", 0,
                    "\"tones\""},
        RefusalCase{"FreqTooHigh", WithKey(R"("freq": [440, 1760.1, 0, 0])"), K::BadValue, "freq",
                    2, "tal nummer 2 i \"freq\" skal være hertz fra 0 til 1760"},
        RefusalCase{"FreqTwoDecimals", WithKey(R"("freq": [440.55, 0, 0, 0])"), K::BadValue, "freq",
                    1, "højst én decimal"},
        RefusalCase{"FreqTooShort", WithKey(R"("freq": [440, 330, 275])"), K::BadValue, "freq", 0,
                    "en liste med 4 tal"},
        RefusalCase{"FreqNotAList", WithKey(R"("freq": 440)"), K::BadValue, "freq", 0,
                    "en liste med 4 tal"},
        RefusalCase{"StartNotFromZero", WithKey(R"("start": [10, 10, 10, 10])"), K::BadValue,
                    "start", 0, "det første 0"},
        RefusalCase{"StartDecreasing", WithKey(R"("start": [0, 500, 400, 600])"), K::BadValue,
                    "start", 0, "intet mindre end det før"},
        RefusalCase{"StartTooLate", WithKey(R"("start": [0, 0, 0, 5001])"), K::BadValue, "start", 4,
                    "\"start\""},
        RefusalCase{"LengthTooShort", WithKey(R"("length": 99)"), K::BadValue, "length", 0,
                    "fra 100 til 5000"},
        RefusalCase{"VolumeZero", WithKey(R"("volume": 0)"), K::BadValue, "volume", 0,
                    "fra 1 til 100"},
        RefusalCase{"SineLevelTooLow", WithKey(R"("sine": [0,0,0,0,0,0,0,0,0,0,0,-101])"),
                    K::BadValue, "sine", 12, "tal nummer 12 i \"sine\""},
        RefusalCase{"CosineElementNull", WithKey(R"("cosine": [0,0,0,null,0,0,0,0,0,0,0,0])"),
                    K::BadValue, "cosine", 4, "fra -100 til 100"},
        RefusalCase{"EnvelopeZero", WithKey(R"("envelope": 0)"), K::BadValue, "envelope", 0,
                    "et kurvenummer fra 1 til 10"},
        RefusalCase{"DampingEleven", WithKey(R"("damping": 11)"), K::BadValue, "damping", 0,
                    "\"damping\""},
        RefusalCase{"VibratoDepthTooDeep", WithKey(R"("vibrato-depth": 200.1)"), K::BadValue,
                    "vibrato-depth", 0, "hertz fra 0 til 200"},
        RefusalCase{"VibratoRateNegative", WithKey(R"("vibrato-rate": -1)"), K::BadValue,
                    "vibrato-rate", 0, "fra 0 til 440"}),
    [](const ::testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

// The refusal cases lie just outside several of these limits, such as 1760.1 for a frequency and
// 11 for a curve. 1760 and 1760.0 both give 17600, and 0.1 Hz gives 1, the smallest step. The
// start times show that equal neighbours are accepted at both ends of the range.
TEST(LessonFile, TakesTheEndsOfEveryRange) {
  const Lesson lesson = ParseGood(WithKey(
      R"("rate": 44100, "tones": 4, "freq": [0, 1760, 1760.0, 0.1], "start": [0, 0, 5000, 5000],
         "length": 5000, "volume": 1, "sine": [-100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
         "envelope": 10, "damping": 10, "vibrato-depth": 200, "vibrato-rate": 440)"));
  const ToneSettings& s = lesson.settings;
  EXPECT_EQ(s.SampleRate, 44100);
  EXPECT_EQ(s.ToneCount, 4);
  EXPECT_EQ(s.ToneFreq, (OneBased<int, kMaxTones>{0, 0, 17600, 17600, 1}));
  EXPECT_EQ(s.ToneStart, (OneBased<int, kMaxTones>{0, 0, 0, 5000, 5000}));
  EXPECT_EQ(s.ToneLength, 5000);
  EXPECT_EQ(s.Volume, 1);
  EXPECT_EQ(s.PartialLevel[kSineRow][1], -100);
  EXPECT_EQ(s.VolCurveNo, 10);
  EXPECT_EQ(s.VibCurveNo, 10);
  EXPECT_EQ(s.VibDepth, 2000);
  EXPECT_EQ(s.VibRate, 440);
}

// The newline in the path must come out as the four characters \x0a inside the quotes.
TEST(LessonFile, APathWithANewlineStaysOnOneLineOfTheMessage) {
  const LessonError error = ParseBad("[]");
  const std::string danish = MessageInLanguage(error, "a\nb.klangvirke");
  EXPECT_EQ(danish.find('\n'), std::string::npos);
  EXPECT_NE(danish.find("\"a\\x0ab.klangvirke\""), std::string::npos) << danish;
}

// Gives each test an empty directory and removes it afterwards, along with whatever the test put
// there.
class LessonLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time in separate
    // processes out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("klangvirke-lesson-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, as process ids are reused.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, std::string_view text) {
    const fs::path path = dir_ / name;
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before its path is returned. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  fs::path dir_;
};

TEST_F(LessonLoading, ReadsAFile) {
  const auto loaded = LoadLesson(Write("a.klangvirke", LessonText(EveryKeyChanged())));
  ASSERT_TRUE(std::holds_alternative<Lesson>(loaded));
  EXPECT_EQ(std::get<Lesson>(loaded), EveryKeyChanged());
}

// errorNumber holds the system's errno when the file cannot be read, and 0 when the lesson is
// refused for its size, where no system call has failed. The message must give the reason and the
// path in both cases.
TEST_F(LessonLoading, SaysWhyAFileCannotBeRead) {
  struct Case {
    std::string path;
    int error;
    const char* danish;
  };
  // One byte over the bound, the smallest size that must be refused.
  const std::string big = Write("big.klangvirke", std::string(kMaxLessonBytes + 1, ' '));
  // A gigabyte that takes no room on the disk: refused from its size alone.
  const std::string huge = Write("huge.klangvirke", "");
  fs::resize_file(huge, std::uintmax_t{1} << 30);
  for (const Case& c : {Case{(dir_ / "missing.klangvirke").string(), ENOENT, "findes ikke"},
                        Case{dir_.string(), EISDIR, "det er en mappe"},
                        Case{big, 0, "større, end en lektion kan være"},
                        Case{huge, 0, "større, end en lektion kan være"}}) {
    const auto loaded = LoadLesson(c.path);
    ASSERT_TRUE(std::holds_alternative<LessonError>(loaded)) << c.path;
    const LessonError& error = std::get<LessonError>(loaded);
    EXPECT_EQ(error.kind, LessonError::Kind::Unreadable);
    EXPECT_EQ(error.errorNumber, c.error) << c.path;
    EXPECT_NE(MessageInLanguage(error, c.path).find(c.danish), std::string::npos)
        << MessageInLanguage(error, c.path);
    EXPECT_NE(MessageInLanguage(error, c.path).find(platform::Quoted(c.path)), std::string::npos);
    EXPECT_NE(EnglishMessage(error, c.path).find(platform::Quoted(c.path)), std::string::npos);
  }
}

// A lesson may fill the bound with blanks; one byte more is refused before
// any of it is read, the same from a file and from a text.
TEST_F(LessonLoading, TakesALessonUpToTheBoundAndNotAByteMore) {
  std::string text = LessonText(EveryKeyChanged());
  // Fills up with blanks after the closing brace, where JSON allows them. This relies on the
  // lesson being shorter than the bound, as resize would otherwise cut it off.
  text.resize(kMaxLessonBytes, ' ');
  EXPECT_TRUE(std::holds_alternative<Lesson>(ParseLesson(text)));
  EXPECT_TRUE(std::holds_alternative<Lesson>(LoadLesson(Write("full.klangvirke", text))));
  text += ' ';
  for (const auto& refused : {ParseLesson(text), LoadLesson(Write("over.klangvirke", text))}) {
    // The kind must be Unreadable even for ParseLesson, which opens no file: the text is still
    // valid JSON, and its length alone is the reason.
    ASSERT_TRUE(std::holds_alternative<LessonError>(refused));
    EXPECT_EQ(std::get<LessonError>(refused).kind, LessonError::Kind::Unreadable);
    EXPECT_EQ(std::get<LessonError>(refused).errorNumber, 0);
  }
}

// A plain open of a FIFO for reading waits until someone opens it for writing, which never happens
// here, so a loader that waited would hang the test. The empty text it gets instead is not JSON,
// hence the kind.
TEST_F(LessonLoading, AFifoWithoutAWriterReadsAsEmptyInsteadOfWaiting) {
  const std::string fifo = (dir_ / "fifo.klangvirke").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto loaded = LoadLesson(fifo);
  ASSERT_TRUE(std::holds_alternative<LessonError>(loaded));
  EXPECT_EQ(std::get<LessonError>(loaded).kind, LessonError::Kind::NotJson);
}

TEST_F(LessonLoading, AFifoWithAWriterIsRead) {
  const std::string fifo = (dir_ / "fifo.klangvirke").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Held open for writing, with the whole lesson already in the pipe.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // Opening a FIFO for writing waits for a reader, so the non-blocking reader has to be opened
  // first; in the other order this test would stop here.
  const int writer = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  const std::string text = LessonText(EveryKeyChanged());
  // Nothing reads from the pipe yet, so the whole text has to fit in its buffer, or this write
  // would block.
  ASSERT_EQ(write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  close(writer);  // the pipe keeps the bytes while the reader holds it open
  const auto loaded = LoadLesson(fifo);
  close(reader);
  ASSERT_TRUE(std::holds_alternative<Lesson>(loaded));
  EXPECT_EQ(std::get<Lesson>(loaded), EveryKeyChanged());
}

}  // namespace
}  // namespace klangvirke::lesson
