// The two vibrato examples and the timed sequence they share with the
// presets: set the sound up through the ordinary controls, show the
// example's help, then step both curves, press LYD and tidy up.
#include <array>

#include "links/example_ticks.h"
#include "links/help_topic_numbers.h"
#include "partials/simple_slider.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

struct VibratoExample {
  std::array<int, 9> sliderPositions;  // SB1..SB9; partials 10..12 keep theirs
  int toneLength;                      // ms
  int toneFrequency;                   // tone 1, tenths of a hertz
  int vibratoDepth;                    // tenths of a hertz
  int vibratoRate;                     // hertz
  HelpTopic helpTopic;
};

constexpr VibratoExample kViolinVibrato = {
    {39, 0, 27, 74, 61, 88, 88, 82, 94}, 2500, 7020, 14, 7, kTopicExample1};
constexpr VibratoExample kFrequencyModulation = {
    {0, 50, 70, 80, 90, 95, 100, 100, 100}, 4500, 1000, 14, 50, kTopicExample2};

// The sequence steps the curve numbers once each before it plays, so these
// sound and are drawn as envelope curve 2 and damping curve 3.
constexpr int kEnvelopeBeforeSteps = 1;
constexpr int kDampingBeforeSteps = 2;

// Like a preset, an example sets the simple view's levels and so clears the
// lock that the extended view may have left; otherwise the next switch would
// show the old sine levels while the example's levels sound. The sliders of
// the partials it leaves alone (10..12) may stand apart from their levels in
// a locked view, so they are first brought to those levels (a negative
// level, which the simple view cannot hold, becomes 0, as a copying switch
// would make it).
void ClearSimpleModelLock(TForm1& form) {
  if (!form.Model.SimpleLocked) {
    return;
  }
  form.Model.SimpleLocked = false;
  for (int n = 10; n <= kPartialCount; ++n) {
    form.SimpleSlider(n).SetPosition(SimpleSliderPosition(form.Settings.PartialLevel[kSineRow][n]));
    form.PartialSliderChange(n);
  }
}

void StartExample(TForm1& form, const VibratoExample& example) {
  form.Help.TopicOpen[kTopicEnvelopeCurve] = false;
  if (form.GbSinCos.Visible()) {
    form.Button2Click();
  }
  ClearSimpleModelLock(form);
  // With every topic closed, the topics the slider handlers ask for (21 for
  // tone 1) do not reach the panel.
  form.Help.TopicOpen.fill(false);
  for (int n = 1; n <= 9; ++n) {
    form.SimpleSlider(n).SetPosition(example.sliderPositions[n - 1]);
  }
  form.SBLength.SetPosition(example.toneLength);
  form.SBToneEn.SetPosition(example.toneFrequency);
  form.Settings.VolCurveNo = kEnvelopeBeforeSteps;
  form.SBVibratoDybde.SetPosition(example.vibratoDepth);
  form.SBVibratoFrekvens.SetPosition(example.vibratoRate);
  form.Settings.VibCurveNo = kDampingBeforeSteps;
  form.Help.Topic = example.helpTopic;
  form.Help.TopicOpen[example.helpTopic] = true;
  form.BtHelpClick();
  form.ExampleSequence.Start();
}

}  // namespace

void TForm1::BtEksempel1Click() {
  StartExample(*this, kViolinVibrato);
}

void TForm1::BtEksempel2Click() {
  StartExample(*this, kFrequencyModulation);
}

TimedSequence TForm1::MakeExampleSequence() {
  return TimedSequence(
      EksempelTimer, Example.Step,
      {.steps = {{kExampleSimpleViewTick,
                  [this] {
                    if (GbSinCos.Visible()) {
                      Button2Click();
                    }
                  }},
                 {kExampleEnvelopeTick, [this] { BtnSkiftBaereFunkClick(); }},
                 {kExampleVibratoTick,
                  [this] {
                    Plots.VibZeroWarning = false;  // step even without vibrato, and say nothing
                    BtnSkiftVibratoFunkClick();
                  }},
                 {kExampleCloseTopicTick, [this] { Help.TopicOpen[kTopicSound] = false; }},
                 {kExamplePlayTick, [this] { Button1Click(); }},
                 {kExampleStopTick,
                  [this] {
                    ExampleSequence.Stop();
                    Help.TopicOpen.fill(true);
                    Form1.Announce(Example.ResultToSay);
                    Example.ResultToSay.clear();
                  }}},
       .between = {},
       .afterEveryTick = {}});
}

void TForm1::EksempelTimerTimer() {
  ExampleSequence.Tick();
}

void TForm1::AddExampleChoicesToLock() {
  Choices.Add(BtEksempel1);
  Choices.Add(BtEksempel2);
}

}  // namespace klangvirke
