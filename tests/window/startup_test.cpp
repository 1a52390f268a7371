// Start-up and Reset: the start values of the tone settings and the window
// state, the help topic the window opens with, and Reset bringing a used
// window back to exactly where a fresh start leaves it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/tone_settings.h"
#include "platform/headless/recording_message_box.h"
#include "platform/headless/recording_sound_service.h"
#include "platform/headless/recording_surface.h"
#include "platform/headless/virtual_clock.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

using platform::Control;

// The window as the program builds it; started unless told otherwise.
struct Window {
  // The order of the members matters, as they are built from top to bottom: the form takes the
  // message box and the sound service, and the clock takes the form's Form1. Tear-down runs the
  // other way, so the clock goes before the form it was given.
  platform::RecordingMessageBox messages;
  platform::RecordingSoundService sound;
  TForm1 form{{messages, sound, "."}};
  platform::RecordingSurface surface{692, 592, platform::kButtonFace};
  platform::VirtualClock clock{form.Form1};

  explicit Window(bool start = true) {
    // Attached before FormCreate, so a surface is in place for whatever start-up draws.
    form.Form1.AttachSurface(&surface);
    if (start) {
      form.FormCreate();
    }
  }
};

const char* const kTopic0Heading = "KLANGVIRKE:";

// Reports every field that differs, not only that the records differ.
void ExpectSameSettings(const ToneSettings& got, const ToneSettings& want) {
  EXPECT_EQ(got.SampleRate, want.SampleRate) << "SampleRate";
  EXPECT_EQ(got.ToneCount, want.ToneCount) << "ToneCount";
  // Tones and partials count from 1. Entry 0 of each array is passed over here and is left to the
  // comparison of the whole records at the end.
  for (int t = 1; t <= kMaxTones; ++t) {
    EXPECT_EQ(got.ToneFreq[t], want.ToneFreq[t]) << "ToneFreq[" << t << "]";
    EXPECT_EQ(got.ToneStart[t], want.ToneStart[t]) << "ToneStart[" << t << "]";
  }
  EXPECT_EQ(got.ToneLength, want.ToneLength) << "ToneLength";
  EXPECT_EQ(got.Volume, want.Volume) << "Volume";
  for (int row = 1; row <= 2; ++row) {
    for (int k = 1; k <= kPartialCount; ++k) {
      EXPECT_EQ(got.PartialLevel[row][k], want.PartialLevel[row][k])
          << "PartialLevel[" << row << "][" << k << "]";
      EXPECT_DOUBLE_EQ(got.PartialCoef[row][k], want.PartialCoef[row][k])
          << "PartialCoef[" << row << "][" << k << "]";
    }
  }
  EXPECT_DOUBLE_EQ(got.CoefTotal, want.CoefTotal) << "CoefTotal";
  EXPECT_EQ(got.VolCurveNo, want.VolCurveNo) << "VolCurveNo";
  EXPECT_EQ(got.VibCurveNo, want.VibCurveNo) << "VibCurveNo";
  EXPECT_EQ(got.VibDepth, want.VibDepth) << "VibDepth";
  EXPECT_EQ(got.VibRate, want.VibRate) << "VibRate";
  // Backs up the checks above with the record's own comparison, in case a field has no line of its
  // own here.
  EXPECT_TRUE(got == want) << "the records compare equal";
}

// Everything a control shows or holds, as one line of text.
std::string Describe(const Control& c) {
  std::ostringstream out;
  const platform::Font& font = c.GetFont();
  out << "visible=" << c.Visible() << " enabled=" << c.Enabled() << " caption='" << c.Caption()
      << "' at " << c.Left() << "," << c.Top() << " " << c.Width() << "x" << c.Height()
      << " font=" << font.family << "/" << font.height << "/" << font.bold << "/"
      << platform::ColorText(font.color) << " colour=" << platform::ColorText(c.GetColor());
  // Adds the state that just some kinds of control have. The kind is tested before each cast
  // because static_cast does not check it; the remaining kinds are covered by the common text
  // above.
  switch (c.Kind()) {
    case platform::ControlKind::HorizontalScrollBar:
    case platform::ControlKind::VerticalScrollBar: {
      const auto& bar = static_cast<const platform::ScrollBar&>(c);
      out << " range=" << bar.Min() << ".." << bar.Max() << " position=" << bar.Position();
      break;
    }
    case platform::ControlKind::RadioButton:
      out << " checked=" << static_cast<const platform::RadioButton&>(c).Checked();
      break;
    case platform::ControlKind::CheckBox:
      out << " checked=" << static_cast<const platform::CheckBox&>(c).Checked();
      break;
    case platform::ControlKind::Panel:
      // The bevel is written as a number, which is enough to tell two snapshots apart.
      out << " bevel=" << static_cast<int>(static_cast<const platform::Panel&>(c).BevelOuter());
      break;
    case platform::ControlKind::Timer:
      out << " interval=" << static_cast<const platform::Timer&>(c).Interval();
      break;
    default:
      break;
  }
  return out.str();
}

std::vector<std::string> Snapshot(const TForm1& form) {
  std::vector<std::string> lines;
  // The form itself comes first, so the control at index i of AllControls() is line i + 1 of the
  // snapshot. ExpectWindowAsAtStart relies on this offset.
  lines.push_back(Describe(form.Form1));
  for (const Control* c : form.Form1.AllControls()) {
    lines.push_back(Describe(*c));
  }
  return lines;
}

bool Inside(const Control& c, const Control& ancestor) {
  // Starts at the parent and climbs to the top, so controls nested at any depth count as inside,
  // but a control is not inside itself.
  for (const Control* p = c.Parent(); p != nullptr; p = p->Parent()) {
    if (p == &ancestor) {
      return true;
    }
  }
  return false;
}

// Collects the help headings in the order the panel shows them.
class HeadingRecorder final : public platform::ControlObserver {
 public:
  void Changed(Control& control, platform::Property what) override {
    // Clearing the heading also changes the caption, so empty texts are skipped. Repeated headings
    // are kept, as the order and number of topics shown are what is tested.
    if (what == platform::Property::Caption && !control.Caption().empty()) {
      headings.push_back(control.Caption());
    }
  }
  std::vector<std::string> headings;
};

// --- Start values ----------------------------------------------------------

TEST(ProgramStart, SettingsStayZeroUntilFormCreateRuns) {
  // Built without FormCreate, which leaves the settings as the constructor made them.
  Window window(false);
  EXPECT_TRUE(window.form.Settings == ToneSettings{});
  window.form.FormCreate();
  EXPECT_EQ(window.form.Settings.SampleRate, 22050);
}

TEST(ProgramStart, HelpTopicsShownOnTheWayAreReplacedByTopicZero) {
  Window window(false);
  HeadingRecorder recorder;
  // Must be in place before FormCreate, since the first three headings are shown and replaced
  // while it runs.
  window.form.LHelp1.SetObserver(&recorder);
  window.form.FormCreate();
  const std::vector<std::string> expected = {
      "FREKVENS - ANTAL TONER - FORSINKELSE:",    // 21, SBToneEn moved to 4400
      "INDHYLDNING AF VOLUMEN (eng. Envelope).",  // 92, RbSINej checked
      "VIBRATO-DÆMPNING (frekvensen svinger men ikke så meget i start og slut)",  // 94
      kTopic0Heading,
  };
  EXPECT_EQ(recorder.headings, expected);
  EXPECT_EQ(window.form.Help.LastTopic, 0);
  EXPECT_EQ(window.form.Help.Topic, 0);
  EXPECT_TRUE(window.form.plHelp0.Visible());
  // The recorder is declared after the window and so is destroyed first. Taking it off here keeps
  // the label from holding a pointer to an object that is gone.
  window.form.LHelp1.SetObserver(nullptr);
}

class Startup : public ::testing::Test {
 protected:
  Window window;
  TForm1& form = window.form;
};

TEST_F(Startup, ToneSettingsHoldTheStartValues) {
  const ToneSettings& s = form.Settings;
  EXPECT_EQ(s.SampleRate, 22050);
  EXPECT_EQ(s.ToneCount, 1);
  // This list counts from 0 and the tones from 1, hence the t - 1 below. Values are tenths of a
  // hertz, so tone 1 at 4400 is 440.0 Hz.
  const int freq[] = {4400, 3300, 2750, 4400};
  for (int t = 1; t <= kMaxTones; ++t) {
    EXPECT_EQ(s.ToneFreq[t], freq[t - 1]) << "tone " << t;
    EXPECT_EQ(s.ToneStart[t], 0) << "tone " << t;
  }
  EXPECT_EQ(s.ToneLength, 2500);
  EXPECT_EQ(s.Volume, 100);
  const int levels[] = {100, 50, 30, 25, 20, 10, 0, 0, 0, 0, 0, 0};
  // The sum of the sine levels: 100 + 50 + 30 + 25 + 20 + 10 = 235.
  EXPECT_DOUBLE_EQ(s.CoefTotal, 235.0);
  for (int k = 1; k <= kPartialCount; ++k) {
    EXPECT_EQ(s.PartialLevel[kSineRow][k], levels[k - 1]) << "sine level " << k;
    EXPECT_EQ(s.PartialLevel[kCosineRow][k], 0) << "cosine level " << k;
    // The divisor is 0.01 above the total, which keeps the sum of the coefficients just below 1:
    // 235 / 235.01 is about 0.99996. Partial 1 gets 100 / 235.01, about 0.4255.
    EXPECT_DOUBLE_EQ(s.PartialCoef[kSineRow][k], levels[k - 1] / 235.01) << "sine coef " << k;
    EXPECT_DOUBLE_EQ(s.PartialCoef[kCosineRow][k], 0.0) << "cosine coef " << k;
  }
  EXPECT_EQ(s.VolCurveNo, 1);
  EXPECT_EQ(s.VibCurveNo, 1);
  EXPECT_EQ(s.VibDepth, 0);
  EXPECT_EQ(s.VibRate, 0);
  // The engine's own record of the start values agrees.
  ExpectSameSettings(s, StartToneSettings());
}

TEST_F(Startup, WindowStateHoldsTheStartValues) {
  for (int topic = 0; topic <= 100; ++topic) {
    // Topic 61 is the one exception at this moment. It stays closed until the curve redraw takes
    // its first step, and this test does not move the clock.
    EXPECT_EQ(form.Help.TopicOpen[topic], topic != 61) << "help topic " << topic;
  }
  EXPECT_EQ(form.Help.Topic, 0);
  EXPECT_EQ(form.Help.LastTopic, 0);  // topic 0 is on the panel
  EXPECT_EQ(form.Entry.Kind, 1);
  EXPECT_TRUE(form.Tutorial.HopAllowed);
  EXPECT_FALSE(form.Tutorial.ShowMainScreen);
  EXPECT_TRUE(form.VibratoEditor.State.VibZeroWarning);
  EXPECT_FALSE(form.Model.SimpleLocked);
  EXPECT_EQ(form.Play.Step, 0);
  EXPECT_EQ(form.Model.ToExtendedText, "SKIFT TIL UDVIDET MODEL - med grafen for svingning");
  EXPECT_EQ(form.Model.ToSimpleText, "SKIFT TIL SIMPEL MODEL - med indhyldning og vibrato");
  EXPECT_EQ(form.Button2.Caption(), form.Model.ToExtendedText);

  struct Frame {
    const char* name;
    const PlotFrame& frame;
    PlotFrame want;
  };
  for (const Frame& f :
       {Frame{"EnvelopeFrame", form.EnvelopeEditor.State.EnvelopeFrame, {44, 154, 205, 150}},
        Frame{"VibratoFrame", form.VibratoEditor.State.VibratoFrame, {259, 369, 205, 150}},
        Frame{"GraphFrame", form.ExtendedModel.Graph.Frame, {238, 586, 604, 488}}}) {
    // The edges are compared one by one, so a failure names both the frame and the edge that is
    // off.
    EXPECT_EQ(f.frame.Left, f.want.Left) << f.name;
    EXPECT_EQ(f.frame.Right, f.want.Right) << f.name;
    EXPECT_EQ(f.frame.Top, f.want.Top) << f.name;
    EXPECT_EQ(f.frame.Bottom, f.want.Bottom) << f.name;
  }
}

TEST_F(Startup, CurveRedrawAfterStartOpensTopic61AndZeroesTheVibratoCurveLabel) {
  EXPECT_FALSE(form.Help.TopicOpen[61]);
  EXPECT_TRUE(form.TimerOpdaterIndhyld.Enabled());
  // FormCreate leaves the number 1 on the label. The redraw changes it to 0 later, so the caption
  // depends on how far the clock has come.
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 1");
  window.clock.Advance(20);  // the redraw timer's first step
  EXPECT_TRUE(form.Help.TopicOpen[61]);
  // Brings the time since start-up to 120 ms, by which the redraw must have finished and switched
  // its timer off.
  window.clock.Advance(100);
  EXPECT_FALSE(form.TimerOpdaterIndhyld.Enabled()) << "the redraw stops itself";
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 0") << "no vibrato at start";
  EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 1");
  EXPECT_EQ(form.Settings.VolCurveNo, 1);
  // The label reads 0 because there is no vibrato, but the setting behind it keeps curve 1. The
  // caption must not be taken for the stored number.
  EXPECT_EQ(form.Settings.VibCurveNo, 1);

  // Reset starts the redraw over: topic 61 is closed and the label reads 1 again until the clock
  // moves on.
  form.BtReset.UserClick();
  EXPECT_FALSE(form.Help.TopicOpen[61]) << "closed again by the reset";
  EXPECT_EQ(form.LbVibratoKurveNr.Caption(), "Kurve nr 1") << "written by the layout step";
  window.clock.Advance(20);
  EXPECT_TRUE(form.Help.TopicOpen[61]);
}

// --- Reset -----------------------------------------------------------------

class ResetButton : public Startup {
 protected:
  // Both copies are made while the fixture is built, after the base class has run FormCreate and
  // before a test can move the clock. They hold the window before its first redraw, with the
  // vibrato label still at 1, so a test must compare right after the Reset without advancing the
  // clock.
  ToneSettings startSettings = form.Settings;
  std::vector<std::string> startSnapshot = Snapshot(form);

  void PressReset() {
    // Checked first, so that a button that takes no input is reported as such and not as a Reset
    // that restored nothing.
    ASSERT_TRUE(form.BtReset.TakesInput()) << "Reset must be usable";
    form.BtReset.UserClick();
  }

  // Every control as after the first start, except where comparing makes
  // no sense (except returns true).
  template <typename Except>
  void ExpectWindowAsAtStart(Except except) {
    const std::vector<std::string> now = Snapshot(form);
    // Asserted because the loop below uses one index for both lists and would read past the end of
    // the shorter one.
    ASSERT_EQ(now.size(), startSnapshot.size());
    EXPECT_EQ(now[0], startSnapshot[0]) << "Form1";
    const auto& all = form.Form1.AllControls();
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!except(*all[i])) {
        EXPECT_EQ(now[i + 1], startSnapshot[i + 1]) << all[i]->Name();
      }
    }
  }
};

TEST_F(ResetButton, GivesBackTheStartValuesAfterManyChanges) {
  // Lets the start-up redraw finish, so the changes are made to a window at rest.
  window.clock.Advance(100);
  form.SBVol.UserScroll(40);
  form.SBLength.UserScroll(1200);
  // The slider counts from the top, so position 10 gives level 100 - 10 = 90.
  form.SB3.UserScroll(10);
  form.SBToneEn.UserScroll(2200);
  // Chosen before tone 4's slider is moved, because that slider is hidden while there is one tone.
  form.RBFireToner.UserClick();
  form.SBToneFire.UserScroll(5000);
  form.BtnSamplerate.UserClick();
  form.BtnSamplerate.UserClick();
  // Tone 4 is still at 0 and is carried along to 1200, as the check of ToneStart[4] below shows.
  form.SetToneStart(3, 1200);
  form.SBVibratoDybde.UserScroll(14);
  form.SBVibratoFrekvens.UserScroll(7);
  window.clock.Advance(100);
  form.BtnSkiftBaereFunkMBesked.UserClick();
  form.BtnSkiftVibratoFunk.UserClick();
  window.clock.Advance(100);

  // The changes took effect, so the reset has something to undo.
  const ToneSettings& s = form.Settings;
  EXPECT_EQ(s.Volume, 40);
  EXPECT_EQ(s.ToneLength, 1200);
  EXPECT_EQ(s.PartialLevel[kSineRow][3], 90);
  EXPECT_EQ(s.ToneFreq[1], 2200);
  EXPECT_EQ(s.ToneFreq[4], 5000);
  EXPECT_EQ(s.ToneCount, 4);
  EXPECT_EQ(s.SampleRate, 11025);  // 22050 -> 44100 -> 11025
  EXPECT_EQ(s.ToneStart[3], 1200);
  EXPECT_EQ(s.ToneStart[4], 1200);
  EXPECT_EQ(s.VibDepth, 14);
  EXPECT_EQ(s.VibRate, 7);
  EXPECT_EQ(s.VolCurveNo, 2);
  EXPECT_EQ(s.VibCurveNo, 2);
  // Asserted, because if nothing had changed the comparison after the Reset would prove nothing.
  ASSERT_FALSE(form.Settings == startSettings);

  PressReset();

  ExpectSameSettings(form.Settings, startSettings);

  // One tone again: only tone 1's controls, the other rows and the
  // start-time box hidden.
  struct ToneControl {
    const Control& control;
    bool visible;
  };
  for (const ToneControl& t : {ToneControl{form.SBToneEn, true},
                               {form.LblToneEn, true},
                               {form.SBToneTo, false},
                               {form.LblToneTo, false},
                               {form.SBToneTre, false},
                               {form.LblToneTre, false},
                               {form.SBToneFire, false},
                               {form.LblToneFire, false},
                               {form.GbForsinkelse, false},
                               {form.GbFrekvens, true}}) {
    EXPECT_EQ(t.control.Visible(), t.visible) << t.control.Name();
  }
  EXPECT_TRUE(form.RBEnToner.Checked());
  EXPECT_FALSE(form.RBFireToner.Checked());
  EXPECT_EQ(form.LblToneEn.Caption(), "440.0 Hz");
  // The Reset also reaches controls it hides: tone 4 had been moved to 500.0 Hz and its label must
  // be back at 440.0 Hz.
  EXPECT_EQ(form.LblToneFire.Caption(), "440.0 Hz");
  EXPECT_EQ(form.PForsinkelse3.Caption(), "0");
  EXPECT_EQ(form.PForsinkelse4.Caption(), "0");
  EXPECT_EQ(form.LbSek.Caption(), "2500");
  EXPECT_EQ(form.LbSamplerate.Caption(), "22050");
  // Level 30 shown as level / 100. Before the Reset partial 3 stood at level 90.
  EXPECT_EQ(form.P3.Caption(), "0.3");
  EXPECT_EQ(form.LbIndhyldKurveNr.Caption(), "Kurve nr 1");
  EXPECT_EQ(form.LHelp1.Caption(), kTopic0Heading);
  for (int topic = 0; topic <= 100; ++topic) {
    // The clock has not moved since the Reset, so topic 61 is closed just as it is right after
    // start-up.
    EXPECT_EQ(form.Help.TopicOpen[topic], topic != 61) << "help topic " << topic;
  }
  EXPECT_EQ(form.Entry.Kind, 1);
  // Once moved, the depth panel shows the formatted value, not the
  // design's "0 Hz".
  EXPECT_EQ(form.LabelVibratodybde.Caption(), "0.0 Hz");
  ExpectWindowAsAtStart([this](const Control& c) { return &c == &form.LabelVibratodybde; });
}

TEST_F(ResetButton, ReturnsFromTheLockedExtendedModelToTheSimpleModel) {
  window.clock.Advance(100);
  form.Button2.UserClick();         // to the extended model
  form.SbSinCos23.UserScroll(-40);  // cosine level 40 for partial 3
  form.Button2.UserClick();         // back: the simple view is locked
  window.clock.Advance(100);
  EXPECT_EQ(form.Settings.PartialLevel[kCosineRow][3], 40);
  EXPECT_TRUE(form.Model.SimpleLocked);
  // The cosine level of partial 3 has no place in the simple view, so its slider is disabled. This
  // lock is what the Reset must lift.
  EXPECT_FALSE(form.SB3.Enabled());

  PressReset();

  ExpectSameSettings(form.Settings, startSettings);
  EXPECT_FALSE(form.Model.SimpleLocked);
  EXPECT_EQ(form.Entry.Kind, 1);
  EXPECT_FALSE(form.GbSinCos.Visible());
  EXPECT_TRUE(form.GbPar.Visible());
  EXPECT_EQ(form.Button2.Caption(), form.Model.ToExtendedText);
  EXPECT_EQ(form.SbSinCos23.Position(), 0);
  EXPECT_EQ(form.PSinCos23.Caption(), "0") << "the cosine slider's change ran";
  // The sine row keeps what the switch put there, so the extended group's
  // own controls are left out of the comparison.
  ExpectWindowAsAtStart([this](const Control& c) { return Inside(c, form.GbSinCos); });
}

TEST_F(ResetButton, ShowsTopicZeroEvenWhenItWasTheLastTopicShown) {
  // The case depends on topic 0 being the last one shown: a Reset that skipped a topic already
  // shown would leave the panel as altered below.
  ASSERT_EQ(form.Help.LastTopic, 0);
  // The panel is altered directly, past the help object, so LastTopic remains 0 while the text and
  // picture no longer match it.
  form.LHelp1.SetCaption("changed by hand");
  form.LHelp2.SetCaption("");
  form.plHelp0.SetVisible(false);
  PressReset();
  EXPECT_EQ(form.LHelp1.Caption(), kTopic0Heading);
  EXPECT_EQ(form.LHelp2.Caption(),
            "På denne tonegenerator kan du regule en tones FREKVENS, tonens "
            "OVERTONESAMMENSÆTNING, tones INDHYLDNING");
  EXPECT_TRUE(form.plHelp0.Visible());
  EXPECT_EQ(form.Help.LastTopic, 0);
}

TEST_F(ResetButton, ReplacesAnotherTopicByTopicZero) {
  form.BtnSamplerate.UserClick();
  ASSERT_EQ(form.LHelp1.Caption(), "SAMPLERATE:");
  // The picture panel belongs to topic 0 and is hidden for the sample rate topic, so the Reset has
  // to bring it back along with the heading.
  EXPECT_FALSE(form.plHelp0.Visible());
  PressReset();
  EXPECT_EQ(form.LHelp1.Caption(), kTopic0Heading);
  EXPECT_TRUE(form.plHelp0.Visible());
}

TEST_F(ResetButton, RightAfterStartChangesNothing) {
  PressReset();
  ExpectSameSettings(form.Settings, startSettings);
  // Nothing is excepted here, not even the vibrato depth label: its slider was never moved, so the
  // label must keep the text it had at the start.
  ExpectWindowAsAtStart([](const Control&) { return false; });
}

}  // namespace
}  // namespace klangvirke
