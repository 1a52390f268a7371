#include "help/vibrato_examples_panel.h"

#include <array>

#include "links/example_ticks.h"
#include "links/help_topic_numbers.h"

namespace klangvirke {

struct VibratoExamplesPanel::Example {
  std::array<int, 9> levels;  // partials 1..9; partials 10..12 keep theirs
  int toneLength;             // ms
  int toneFrequency;          // tone 1, tenths of a hertz
  int vibratoDepth;           // tenths of a hertz
  int vibratoRate;            // hertz
  HelpTopic helpTopic;
};

namespace {

constexpr VibratoExamplesPanel::Example kViolinVibrato = {
    {61, 100, 73, 26, 39, 12, 12, 18, 6}, 2500, 7020, 14, 7, kTopicExample1};
constexpr VibratoExamplesPanel::Example kFrequencyModulation = {
    {100, 50, 30, 20, 10, 5, 0, 0, 0}, 4500, 1000, 14, 50, kTopicExample2};

// The sequence steps the curve numbers once each before it plays, so these
// sound and are drawn as envelope curve 2 and damping curve 3.
constexpr int kEnvelopeBeforeSteps = 1;
constexpr int kDampingBeforeSteps = 2;

}  // namespace

VibratoExamplesPanel::VibratoExamplesPanel(platform::Window& window,
                                           platform::Control& vibratoGroup, ToneSettings& settings,
                                           Links links)
    : BtEksempel1{"BtEksempel1", &vibratoGroup},
      BtEksempel2{"BtEksempel2", &vibratoGroup},
      LEks1{"LEks1", &vibratoGroup},
      LEks2a{"LEks2a", &vibratoGroup},
      EksempelTimer{"EksempelTimer", &window},
      window_(window),
      settings_(settings),
      links_(links),
      sequence_(MakeSequence()) {}

void VibratoExamplesPanel::StartViolinVibrato() {
  Start(kViolinVibrato);
}

void VibratoExamplesPanel::StartFrequencyModulation() {
  Start(kFrequencyModulation);
}

void VibratoExamplesPanel::Start(const Example& example) {
  HelpRequests& help = links_.help;
  help.SetTopicOpen(kTopicEnvelopeCurve, false);
  if (links_.partials.ExtendedModelShown()) {
    links_.model.SwitchModel();
  }
  ClearSimpleModelLock();
  // With every topic closed, the topics the slider handlers ask for (21 for
  // tone 1) do not reach the panel.
  help.CloseAllTopics();
  for (int n = 1; n <= 9; ++n) {
    links_.partials.SetSimpleSliderLevel(n, example.levels[n - 1]);
  }
  links_.sound.SetToneLength(example.toneLength);
  links_.tones.SetToneFrequency(1, example.toneFrequency);
  settings_.VolCurveNo = kEnvelopeBeforeSteps;
  links_.curves.SetVibrato(example.vibratoDepth, example.vibratoRate);
  settings_.VibCurveNo = kDampingBeforeSteps;
  help.SetTopic(example.helpTopic);
  help.SetTopicOpen(example.helpTopic, true);
  help.ShowTopic();
  sequence_.Start();
}

// Like a preset, an example sets the simple view's levels and so clears the
// lock that the extended view may have left; otherwise the next switch would
// show the old sine levels while the example's levels sound. The sliders of
// the partials it leaves alone (10..12) may stand apart from their levels in
// a locked view, so they are first brought to those levels (a negative
// level, which the simple view cannot hold, becomes 0, as a copying switch
// would make it).
void VibratoExamplesPanel::ClearSimpleModelLock() {
  PartialViews& views = links_.partials;
  if (!views.SimpleModelLocked()) {
    return;
  }
  views.UnlockSimpleModel();
  for (int n = 10; n <= kPartialCount; ++n) {
    views.SetSimpleSliderLevel(n, settings_.PartialLevel[kSineRow][n]);
    views.ApplySimpleSlider(n);
  }
}

TimedSequence VibratoExamplesPanel::MakeSequence() {
  return TimedSequence(
      EksempelTimer, State.Step,
      {.steps = {{kExampleSimpleViewTick,
                  [this] {
                    if (links_.partials.ExtendedModelShown()) {
                      links_.model.SwitchModel();
                    }
                  }},
                 {kExampleEnvelopeTick, [this] { links_.curves.StepEnvelopeCurve(); }},
                 {kExampleVibratoTick, [this] { links_.curves.StepDampingCurveQuietly(); }},
                 {kExampleCloseTopicTick, [this] { links_.help.SetTopicOpen(kTopicSound, false); }},
                 {kExamplePlayTick, [this] { links_.sound.PressLyd(); }},
                 {kExampleStopTick,
                  [this] {
                    sequence_.Stop();
                    links_.help.OpenAllTopics();
                    window_.Announce(State.ResultToSay);
                    State.ResultToSay.clear();
                  }}},
       .between = {},
       .afterEveryTick = {}});
}

void VibratoExamplesPanel::StartSequence(int fromTick) {
  sequence_.Start(fromTick);
}

void VibratoExamplesPanel::Tick() {
  sequence_.Tick();
}

void VibratoExamplesPanel::StopSequence() {
  sequence_.Stop();
  State.Step = 0;
  State.ResultToSay.clear();
}

void VibratoExamplesPanel::AddChoicesToLock(ChoiceLock& choices) {
  choices.Add(BtEksempel1);
  choices.Add(BtEksempel2);
}

}  // namespace klangvirke
