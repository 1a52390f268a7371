/*
 * Keeps the tone count, frequencies and start times in the shared ToneSettings in step with the
 * sliders and panels that show them. The handlers take a tone number and reach that tone's
 * controls through Slider, FrequencyPanel and StartPanel. A frequency goes from the slider into
 * settings_.ToneFreq and from there into the caption, so the setting has to be written before
 * ShowToneFrequency runs. A click on a value panel only asks links_.entry for an entry;
 * SetFrequency and SetToneStart put a new value in place.
 */
#include "partials/tones_panel.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/number_text.h"
#include "links/entry_kind.h"
#include "links/help_topic_numbers.h"

namespace klangvirke {
namespace {

// Which of tones 2..4 are shown for a tone count.
std::array<bool, 5> TonesShown(int count) {
  // Indexed directly by tone number, so element 0 is a filler. A count of 3 gives true for tones
  // 1, 2 and 3 and false for tone 4.
  return {false, true, count >= 2, count >= 3, count >= 4};
}

}  // namespace

TonesPanel::TonesPanel(platform::Control& window, ToneSettings& settings,
                       const std::string& decimalSeparator, Links links)
    : GbFrekvens{"GbFrekvens", &window},
      SBToneEn{"SBToneEn", &GbFrekvens, false},
      SBToneTo{"SBToneTo", &GbFrekvens, false},
      SBToneTre{"SBToneTre", &GbFrekvens, false},
      SBToneFire{"SBToneFire", &GbFrekvens, false},
      LblToneEn{"LblToneEn", &GbFrekvens},
      LblToneTo{"LblToneTo", &GbFrekvens},
      LblToneTre{"LblToneTre", &GbFrekvens},
      LblToneFire{"LblToneFire", &GbFrekvens},
      GbForsinkelse{"GbForsinkelse", &GbFrekvens},
      PForsinkelse2{"PForsinkelse2", &GbForsinkelse},
      PForsinkelse3{"PForsinkelse3", &GbForsinkelse},
      PForsinkelse4{"PForsinkelse4", &GbForsinkelse},
      BtHelp2{"BtHelp2", &GbFrekvens},
      RBEnToner{"RBEnToner", &window},
      RBToToner{"RBToToner", &window},
      RBTreToner{"RBTreToner", &window},
      RBFireToner{"RBFireToner", &window},
      settings_(settings),
      decimalSeparator_(decimalSeparator),
      links_(links) {}

platform::ScrollBar& TonesPanel::Slider(int tone) {
  const std::array<platform::ScrollBar*, kMaxTones> sliders{&SBToneEn, &SBToneTo, &SBToneTre,
                                                            &SBToneFire};
  // Tone 1 is element 0. A tone outside 1..4 makes at() throw; tone 0 becomes a huge index through
  // the cast and throws too.
  return *sliders.at(static_cast<std::size_t>(tone - 1));
}

platform::Panel& TonesPanel::FrequencyPanel(int tone) {
  const std::array<platform::Panel*, kMaxTones> panels{&LblToneEn, &LblToneTo, &LblToneTre,
                                                       &LblToneFire};
  return *panels.at(static_cast<std::size_t>(tone - 1));
}

platform::Panel& TonesPanel::StartPanel(int tone) {
  const std::array<platform::Panel*, kMaxTones - 1> panels{&PForsinkelse2, &PForsinkelse3,
                                                           &PForsinkelse4};
  // Tone 1 has no start panel, so tone 2 is element 0 and loops over these panels begin at 2.
  return *panels.at(static_cast<std::size_t>(tone - 2));
}

void TonesPanel::SetStartValues() {
  const ToneSettings start = StartToneSettings();
  for (int tone = 1; tone <= kMaxTones; ++tone) {
    Slider(tone).SetPosition(start.ToneFreq[tone]);
    // Read back from the slider rather than copied from start, so the setting holds the position
    // the slider really took.
    settings_.ToneFreq[tone] = Slider(tone).Position();
    ShowToneFrequency(tone);
  }
  for (int tone = 1; tone <= kMaxTones; ++tone) {
    // Tone 1 gets a start time in the settings too, although no panel shows it.
    settings_.ToneStart[tone] = start.ToneStart[tone];
  }
  for (int tone = 2; tone <= kMaxTones; ++tone) {
    StartPanel(tone).SetCaption(std::to_string(start.ToneStart[tone]));
  }
}

void TonesPanel::SetFrequency(int tone, int tenthsOfHertz) {
  Slider(tone).SetPosition(tenthsOfHertz);
}

// Leaves the frequencies and start times in the settings as they are; only the count and the
// visibility change.
void TonesPanel::ChooseOneTone() {
  settings_.ToneCount = 1;
  for (int tone = 2; tone <= kMaxTones; ++tone) {
    FrequencyPanel(tone).SetVisible(false);
  }
  for (int tone = 2; tone <= kMaxTones; ++tone) {
    Slider(tone).SetVisible(false);
  }
  GbForsinkelse.SetVisible(false);
}

void TonesPanel::ChooseToneCount(int count) {
  Explain(links_.help, kTopicToneFrequency);
  settings_.ToneCount = count;
  const std::array<bool, 5> shown = TonesShown(count);
  for (int tone = 2; tone <= kMaxTones; ++tone) {
    FrequencyPanel(tone).SetVisible(shown[tone]);
  }
  for (int tone = 2; tone <= kMaxTones; ++tone) {
    Slider(tone).SetVisible(shown[tone]);
  }
  GbForsinkelse.SetVisible(true);
  for (int tone = 2; tone <= kMaxTones; ++tone) {
    // Needed even though the group is shown again, because each start panel has its own
    // visibility. With a count of 2 only tone 2's panel appears.
    StartPanel(tone).SetVisible(shown[tone]);
  }
}

void TonesPanel::TakeFrequency(int tone) {
  if (tone == 1) {
    Explain(links_.help, kTopicToneFrequency);
  }
  settings_.ToneFreq[tone] = Slider(tone).Position();
  ShowToneFrequency(tone);
}

void TonesPanel::OpenFrequencyEntry(int tone) {
  if (tone <= 2) {
    Explain(links_.help, kTopicToneFrequency);
  }
  links_.entry.OpenValueEntry(kToneFrequency, tone);
}

void TonesPanel::OpenStartEntry(int tone) {
  links_.entry.OpenValueEntry(kToneStart, tone);
}

// Expects tone 2..4, since start[tone - 1] is read without a check. With starts 0, 100, 200, 300,
// setting tone 2 to 250 raises tone 3 to 250 and leaves tone 4 at 300.
void TonesPanel::SetToneStart(int tone, int ms) {
  OneBased<int, kMaxTones>& start = settings_.ToneStart;
  start[tone] = ms;
  // Later tones are pushed up to it, earlier ones pulled down.
  if (tone + 1 <= kMaxTones && start[tone + 1] < ms) {
    start[tone + 1] = ms;
  }
  // Compared with the neighbour, which has already been adjusted, so the nearer tone must be
  // handled first. The downward steps below follow the same order.
  if (tone + 2 <= kMaxTones && start[tone + 2] < start[tone + 1]) {
    start[tone + 2] = start[tone + 1];
  }
  if (start[tone - 1] > ms) {
    start[tone - 1] = ms;
  }
  if (tone - 2 >= 1 && start[tone - 2] > start[tone - 1]) {
    start[tone - 2] = start[tone - 1];
  }
  // All three captions are rewritten because the new start may have moved its neighbours as well.
  for (int t = 2; t <= kMaxTones; ++t) {
    StartPanel(t).SetCaption(std::to_string(start[t]));
  }
}

void TonesPanel::AddChoicesToLock(ChoiceLock& choices) {
  // All four tones are added, including those hidden by the current tone count.
  for (int tone = 1; tone <= kMaxTones; ++tone) {
    choices.Add(FrequencyPanel(tone));
  }
  for (platform::Control* count : std::initializer_list<platform::Control*>{
           &RBEnToner, &RBToToner, &RBTreToner, &RBFireToner}) {
    choices.Add(*count);
  }
  for (int tone = 1; tone <= kMaxTones; ++tone) {
    choices.Add(Slider(tone));
  }
  choices.Add(BtHelp2);
}

// One decimal and " Hz", in the user's number format.
void TonesPanel::ShowToneFrequency(int tone) {
  FrequencyPanel(tone).SetCaption(TenthsText(settings_.ToneFreq[tone], decimalSeparator_) + " Hz");
}

}  // namespace klangvirke
