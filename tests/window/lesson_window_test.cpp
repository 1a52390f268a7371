/*
 * Drives lesson files through the window on the headless back end: a lesson is written to a
 * temporary file and opened into the form, then the settings, controls, messages and sound are
 * checked. The builder functions supply the lessons, the fixture supplies the folder and the
 * opening step. Time passes as a test advances the window's virtual clock, so timed redraws and
 * sequences need their milliseconds before their effect can be checked. Saved files are loaded
 * again, which tests opening and saving against each other.
 */
#include "window/lesson_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/headless_form.h"
#include "support/run_program.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;
using lesson::Lesson;
using lesson::LessonView;

// Lessons that reach every path of the opening: the start values, every key
// changed in the extended view, a simple view the levels fit, and a simple
// view with parts the simple sliders cannot show.
Lesson ExtendedWithEveryKeyChanged() {
  Lesson lesson;
  ToneSettings& s = lesson.settings;
  s.SampleRate = 11025;
  s.ToneCount = 3;
  // Frequencies are in tenths of a hertz, so 2205 is 220.5 Hz. Tones count from 1 and entry 0 is a
  // filler. Tone 4 gets a frequency and a start time of its own although ToneCount is 3.
  s.ToneFreq = {0, 2205, 3307, 4405, 1760};
  s.ToneStart = {0, 0, 250, 600, 5000};
  s.ToneLength = 1234;
  s.Volume = 70;
  // Entries 1 to 12 are the partials, entry 0 is a filler. The levels include both -100 and 100,
  // and the sine and cosine rows differ, so swapped rows or a lost sign would show.
  s.PartialLevel[kSineRow] = {0, 100, -100, 33, 0, 1, 2, 3, 4, 5, 6, 7, -8};
  s.PartialLevel[kCosineRow] = {0, 0, 40, 0, 0, -1, 0, 0, 0, 0, 0, 0, 100};
  s.VolCurveNo = 10;
  s.VibCurveNo = 4;
  s.VibDepth = 55;
  s.VibRate = 6;
  // Has to come after the levels are set, since it works on the record as it stands at the call.
  NormalisePartials(s);
  lesson.view = LessonView::Extended;
  return lesson;
}

Lesson SimpleFourTones() {
  Lesson lesson;
  ToneSettings& s = lesson.settings;
  s.ToneCount = 4;
  s.ToneFreq = {0, 2200, 2750, 3300, 4400};
  s.ToneStart = {0, 0, 500, 1000, 1500};
  s.SampleRate = 44100;
  s.PartialLevel[kSineRow] = {0, 61, 100, 72, 26, 39, 12, 12, 18, 6, 0, 0, 0};
  s.VolCurveNo = 3;
  NormalisePartials(s);
  return lesson;
}

Lesson SimpleWithCosineParts() {
  // Same settings as the extended lesson, so just the view differs. Its cosine levels, such as 40
  // for partial 2, are what locks the simple sliders.
  Lesson lesson = ExtendedWithEveryKeyChanged();
  lesson.view = LessonView::Simple;
  return lesson;
}

class LessonWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name make the folder distinct, so tests running at the same
    // time do not share files.
    dir_ = fs::temp_directory_path() /
           ("klangvirke-lesson-window-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id would otherwise bring old files
    // into checks that a file does not exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that ends with this statement, so the file is flushed and closed
    // before its path is returned. Binary mode keeps the line ends as given.
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }

  // Opens the lesson and lets the curve redraw finish.
  void Open(testing::HeadlessForm& w, const Lesson& lesson) {
    // A failure here ends Open but not the test that called it; the last message shown is added to
    // tell why the lesson was refused.
    ASSERT_TRUE(OpenLesson(w.form, Write("in.klangvirke", lesson::LessonText(lesson))))
        << (w.messages.Shown().empty() ? "" : w.messages.Shown().back());
    w.clock.Advance(200);
  }

  fs::path dir_;
};

TEST_F(LessonWindow, OpeningGivesTheSettingsTheViewAndHelpTopicZero) {
  for (const Lesson& lesson :
       {Lesson{}, ExtendedWithEveryKeyChanged(), SimpleFourTones(), SimpleWithCosineParts()}) {
    testing::HeadlessForm w;
    w.form.PresetClick(w.form.BtTrompet);  // something to be undone
    // Takes the clock well past the preset's timed steps, so the lesson replaces settled values.
    // Opening in the middle of a sequence has its own test below.
    w.clock.Advance(5000);
    Open(w, lesson);
    EXPECT_EQ(CurrentLesson(w.form), lesson) << lesson::LessonText(lesson);
    EXPECT_EQ(w.form.GbSinCos.Visible(), lesson.view == LessonView::Extended);
    EXPECT_EQ(w.form.Entry.Kind, lesson.view == LessonView::Extended ? 2 : 1);
    EXPECT_EQ(w.form.Help.LastTopic, 0);
    EXPECT_TRUE(w.form.plHelp0.Visible());
    EXPECT_TRUE(w.messages.Shown().empty());
  }
}

TEST_F(LessonWindow, OpeningShowsEveryValueOnItsControls) {
  testing::HeadlessForm w;
  Open(w, SimpleFourTones());
  TForm1& f = w.form;
  EXPECT_TRUE(f.RBFireToner.Checked());
  EXPECT_TRUE(f.SBToneFire.Visible());
  EXPECT_TRUE(f.GbForsinkelse.Visible());
  EXPECT_EQ(f.LblToneEn.Caption(), "220.0 Hz");
  EXPECT_EQ(f.LblToneFire.Caption(), "440.0 Hz");
  EXPECT_EQ(f.PForsinkelse2.Caption(), "500");
  EXPECT_EQ(f.PForsinkelse4.Caption(), "1500");
  EXPECT_EQ(f.LbSamplerate.Caption(), "44100");
  // The simple sliders count from the top: position is 100 minus level, so partial 2 at level 100
  // stands at 0. The panel beside a slider shows level / 100, so 61 reads 0.61.
  EXPECT_EQ(f.SB2.Position(), 0);  // level 100 at the top
  EXPECT_EQ(f.P1.Caption(), "0.61");
  EXPECT_EQ(f.LbIndhyldKurveNr.Caption(), "Kurve nr 3");

  // Opened in the same window, so values of the four-tone lesson that were not replaced would show
  // up here.
  Open(w, ExtendedWithEveryKeyChanged());
  EXPECT_EQ(f.LbSek.Caption(), "1234");
  EXPECT_EQ(f.SBVol.Position(), 70);
  // The extended sliders hold the level with its sign turned, so -100 stands at position 100. In
  // the names the first digit is the row, 1 for sine and 2 for cosine, and the rest is the
  // partial.
  EXPECT_EQ(f.SbSinCos12.Position(), 100);  // level -100
  EXPECT_EQ(f.PSinCos22.Caption(), "0.4");
  // Depth is kept in tenths of a hertz, 55 being 5.5 Hz, while the rate is in whole hertz.
  EXPECT_EQ(f.LabelVibratodybde.Caption(), "5.5 Hz");
  EXPECT_EQ(f.LabelVibratofrekvens.Caption(), "6 Hz");
  EXPECT_EQ(f.Button2.Caption(), f.Model.ToSimpleText);
  EXPECT_FALSE(f.GbFrekvens.Visible());
}

TEST_F(LessonWindow, ASimpleViewWithCosinePartsLocksTheSimpleSlidersAsTheSwitchDoes) {
  testing::HeadlessForm w;
  Open(w, SimpleWithCosineParts());
  EXPECT_TRUE(w.form.Model.SimpleLocked);
  EXPECT_FALSE(w.form.SB1.Enabled());
  EXPECT_FALSE(w.form.P2.Enabled());
  // The two levels combine as the root of the sum of their squares: sqrt(1.00 * 1.00 + 0.40 *
  // 0.40) = sqrt(1.16), about 1.08.
  EXPECT_EQ(w.form.P2.Caption(), "1.08");  // partial 2 combined: sine -100, cosine 40

  Open(w, SimpleFourTones());  // starts over: the lock is gone
  EXPECT_FALSE(w.form.Model.SimpleLocked);
  EXPECT_TRUE(w.form.SB1.Enabled());
  EXPECT_TRUE(w.form.P2.Enabled());
}

TEST_F(LessonWindow, WhatIsSavedOpensAgainToTheSameSettingsAndTheSameFile) {
  for (const Lesson& lesson :
       {ExtendedWithEveryKeyChanged(), SimpleFourTones(), SimpleWithCosineParts()}) {
    testing::HeadlessForm first;
    Open(first, lesson);
    ASSERT_TRUE(SaveLesson(first.form, Path("saved.klangvirke")));
    testing::HeadlessForm second;
    ASSERT_TRUE(OpenLesson(second.form, Path("saved.klangvirke")));
    second.clock.Advance(200);
    EXPECT_EQ(second.form.Settings, first.form.Settings);
    ASSERT_TRUE(SaveLesson(second.form, Path("again.klangvirke")));
    // Equal settings could still be written as different text, so the second save is also compared
    // byte for byte with the first.
    EXPECT_EQ(testing::ReadAll(Path("again.klangvirke")),
              testing::ReadAll(Path("saved.klangvirke")));
  }
}

TEST_F(LessonWindow, SavingWhatTheUserDidKeepsIt) {
  testing::HeadlessForm w;
  TForm1& f = w.form;
  f.RBToToner.SetChecked(true);
  f.SBToneTo.SetPosition(5555);
  f.SBVibratoDybde.SetPosition(30);
  f.SBVibratoFrekvens.SetPosition(5);
  f.BtnSamplerateClick();
  f.Button2Click();
  // Positions carry the opposite sign of the level: -70 sets cosine level 70 for partial 5, and 20
  // in the next line sets -20 for partial 1.
  f.SbSinCos25.SetPosition(-70);
  f.SbSinCos21.SetPosition(20);
  f.Button2Click();  // back to a locked simple view
  ASSERT_TRUE(f.Model.SimpleLocked);
  ASSERT_TRUE(SaveLesson(f, Path("mine.klangvirke")));
  const auto loaded = lesson::LoadLesson(Path("mine.klangvirke"));
  // Asserted before std::get, which throws if the variant holds the other alternative.
  ASSERT_TRUE(std::holds_alternative<Lesson>(loaded));
  const Lesson& saved = std::get<Lesson>(loaded);
  EXPECT_EQ(saved.view, LessonView::Simple);
  ToneSettings expected = f.Settings;
  // Normalises a copy, so the comparison is between normalised records and the window's own
  // settings stay untouched.
  NormalisePartials(expected);
  EXPECT_EQ(saved.settings, expected);
  EXPECT_EQ(saved.settings.PartialLevel[kCosineRow][1], -20);
  EXPECT_EQ(saved.settings.SampleRate, 44100);
}

TEST_F(LessonWindow, ABadFileIsToldInDanishAndChangesNothing) {
  testing::HeadlessForm w;
  // Volume 33 and the extended view both differ from a fresh start. A refused opening that had
  // already reset the window would therefore be noticed.
  w.form.SBVol.SetPosition(33);
  w.form.Button2Click();
  w.clock.Advance(200);
  const ToneSettings before = w.form.Settings;
  const std::string bad = Write("bad.klangvirke", R"({"format": "klangvirke", "version": 1,
      "volume": 50, "length": 50})");
  // The two failures differ in kind: the first file can be read but its length 50 is below the
  // lowest allowed value, 100; the second does not exist. Each must give its own message.
  EXPECT_FALSE(OpenLesson(w.form, bad));
  EXPECT_FALSE(OpenLesson(w.form, Path("missing.klangvirke")));
  EXPECT_EQ(w.form.Settings, before);
  EXPECT_TRUE(w.form.GbSinCos.Visible());
  ASSERT_EQ(w.messages.Shown().size(), 2u);
  EXPECT_EQ(w.messages.Shown()[0], "Lektionen \"" + bad +
                                       "\" kan ikke åbnes: \"length\" skal være et helt antal "
                                       "millisekunder fra 100 til 5000.");
  EXPECT_EQ(w.messages.Shown()[1], "Lektionen \"" + Path("missing.klangvirke") +
                                       "\" kan ikke læses: filen eller mappen findes ikke.");
}

TEST_F(LessonWindow, NeitherOpensNorSavesWhileTheChoicesAreLockedOrTheTutorialIsShown) {
  struct Case {
    const char* name;
    void (*make)(testing::HeadlessForm&);
    const char* reason;
  };
  const Case cases[] = {
      {"value entry", [](testing::HeadlessForm& w) { w.form.LbSekClick(); },
       "mens en værdi indtastes"},
      {"tutorial", [](testing::HeadlessForm& w) { w.form.BtVisFormlerClick(); },
       "mens formlerne vises"},
      {"LYD, once the choices are locked",
       [](testing::HeadlessForm& w) {
         w.form.Button1Click();
         // LYD locks the choices 30 ms after it is pressed, so at 35 ms the lock has just been
         // set.
         w.clock.Advance(35);
       },
       "mens en lyd spiller"},
  };
  // A valid lesson, so a refusal below must come from the state of the window and not from the
  // file.
  const std::string good = Write("good.klangvirke", lesson::LessonText(SimpleFourTones()));
  for (const Case& c : cases) {
    testing::HeadlessForm w;
    c.make(w);
    // Taken after the case is set up, so that changes made by the set-up itself are not blamed on
    // the refused calls.
    const ToneSettings before = w.form.Settings;
    EXPECT_FALSE(OpenLesson(w.form, good)) << c.name;
    EXPECT_FALSE(SaveLesson(w.form, Path("not-saved.klangvirke"))) << c.name;
    EXPECT_EQ(w.form.Settings, before) << c.name;
    EXPECT_FALSE(fs::exists(Path("not-saved.klangvirke"))) << c.name;
    ASSERT_EQ(w.messages.Shown().size(), 2u) << c.name;
    EXPECT_EQ(w.messages.Shown()[0], std::string("Lektionen kan ikke åbnes, ") + c.reason + ".");
    EXPECT_EQ(w.messages.Shown()[1], std::string("Lektionen kan ikke gemmes, ") + c.reason + ".");
  }
}

// A preset's sequence holds the curve numbers one below their end until its
// steps have run: a lesson saved then would hold the wrong curves. Opening
// is Reset first, which ends the sequence, so the lesson's values stand.
TEST_F(LessonWindow, DuringAPresetsSequenceOpeningEndsItAndSavingWaits) {
  testing::HeadlessForm w;
  w.form.PresetClick(w.form.BtKlaver);
  // No waiting function is passed, so SaveLesson cannot let time pass and has to refuse while the
  // sequence is running.
  EXPECT_FALSE(SaveLesson(w.form, Path("not-saved.klangvirke")));
  ASSERT_EQ(w.messages.Shown().size(), 1u);
  EXPECT_EQ(w.messages.Shown()[0], "Lektionen kan ikke gemmes, mens en lyd spiller.");
  EXPECT_FALSE(fs::exists(Path("not-saved.klangvirke")));

  Open(w, SimpleFourTones());
  // The preset would have pressed LYD at 150 ms. After 5 seconds without a sound, its remaining
  // steps are known to be gone.
  w.clock.Advance(5000);
  EXPECT_TRUE(w.sound.Played().empty());
  EXPECT_EQ(CurrentLesson(w.form), SimpleFourTones());
  EXPECT_TRUE(SaveLesson(w.form, Path("saved.klangvirke")));
}

// Where time can pass (the window's event loop, the script's clock), saving
// lets the sequence run to its end first and saves where it leaves the
// window: what a save after the whole sequence would hold.
TEST_F(LessonWindow, SavingLetsAPresetsSequenceRunToItsEnd) {
  // The unary plus turns each lambda into a plain function pointer, giving both list entries the
  // same type.
  for (platform::PushButton* (*preset)(TForm1&) :
       {+[](TForm1& f) { return &f.BtKlaver; }, +[](TForm1& f) { return &f.BtTrekant; }}) {
    testing::HeadlessForm waited;
    waited.form.PresetClick(*preset(waited.form));
    int ticks = 0;
    ASSERT_TRUE(SaveLesson(waited.form, Path("waited.klangvirke"), [&] {
      ++ticks;
      // Moves the clock on by 1 ms per call. The sequence advances on this clock, so without it
      // the save would wait for an end that never comes.
      waited.clock.Advance(1);
    }));
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(waited.messages.Shown().empty());
    EXPECT_FALSE(waited.form.EksempelTimer.Enabled());

    // A second window runs the same preset undisturbed for 10 seconds and gives the values the
    // waited save must match.
    testing::HeadlessForm ran;
    ran.form.PresetClick(*preset(ran.form));
    ran.clock.Advance(10000);
    const auto saved = lesson::LoadLesson(Path("waited.klangvirke"));
    ASSERT_TRUE(std::holds_alternative<lesson::Lesson>(saved));
    EXPECT_EQ(std::get<lesson::Lesson>(saved), CurrentLesson(ran.form));
  }
}

TEST_F(LessonWindow, AFailedSaveSaysWhyInDanish) {
  testing::HeadlessForm w;
  EXPECT_FALSE(SaveLesson(w.form, Path("no-such-folder/a.klangvirke")));
  ASSERT_EQ(w.messages.Shown().size(), 1u);
  // The message names the folder that is missing, not the file that was to be made in it.
  EXPECT_EQ(w.messages.Shown()[0],
            "Lektionen kunne ikke gemmes: der kan ikke laves en fil i "
            "mappen \"" +
                Path("no-such-folder") + "\": filen eller mappen findes ikke.");
}

// The sound LYD plays after a lesson is opened is, byte for byte, what
// klangvirke-wav writes for the same file.
TEST_F(LessonWindow, LydPlaysWhatKlangvirkeWavWritesForTheSameLesson) {
  for (const Lesson& lesson :
       {ExtendedWithEveryKeyChanged(), SimpleFourTones(), SimpleWithCosineParts()}) {
    testing::HeadlessForm w;
    Open(w, lesson);
    ASSERT_TRUE(SaveLesson(w.form, Path("lyd.klangvirke")));
    w.form.Button1Click();
    w.clock.Advance(20000);
    ASSERT_EQ(w.sound.Played().size(), 1u);
    const auto run = testing::RunProgram(
        KLANGVIRKE_WAV_PATH, {"--settings", Path("lyd.klangvirke"), "-o", Path("wav.wav")},
        {"", Path("out.txt"), Path("err.txt")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string written = testing::ReadAll(Path("wav.wav"));
    const std::vector<std::uint8_t>& played = w.sound.Played().front();
    // Built from the iterator range, so zero bytes in the sound do not cut the string short and
    // the lengths are compared too.
    EXPECT_EQ(written, std::string(played.begin(), played.end()));
  }
}

}  // namespace
}  // namespace klangvirke
