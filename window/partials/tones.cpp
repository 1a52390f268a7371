// How many tones sound, their frequencies and their start times.
#include <initializer_list>

#include <array>

#include "engine/number_text.h"
#include "links/entry_kind.h"
#include "links/help_topic_numbers.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// Which of tones 2..4 are shown for a tone count.
std::array<bool, 5> TonesShown(int count) {
  // Entry 0 is filler so that the index is the tone number: a count of 3 gives true for tones 1 to
  // 3 and false for tone 4.
  return {false, true, count >= 2, count >= 3, count >= 4};
}

}  // namespace

// Only the count and the visibility change; frequencies and start times stay in Settings for when
// more tones are chosen again.
void TForm1::RBEnTonerClick() {
  Settings.ToneCount = 1;
  for (int tone = 2; tone <= 4; ++tone) {
    TonePanel(tone).SetVisible(false);
  }
  for (int tone = 2; tone <= 4; ++tone) {
    ToneSlider(tone).SetVisible(false);
  }
  GbForsinkelse.SetVisible(false);
}

void TForm1::RBToTonerClick() {
  ChooseToneCount(2);
}
void TForm1::RBTreTonerClick() {
  ChooseToneCount(3);
}
void TForm1::RBFireTonerClick() {
  ChooseToneCount(4);
}

void TForm1::ChooseToneCount(int count) {
  Help.Topic = kTopicToneFrequency;
  BtHelpClick();
  Settings.ToneCount = count;
  const std::array<bool, 5> shown = TonesShown(count);
  for (int tone = 2; tone <= 4; ++tone) {
    TonePanel(tone).SetVisible(shown[tone]);
  }
  for (int tone = 2; tone <= 4; ++tone) {
    ToneSlider(tone).SetVisible(shown[tone]);
  }
  // RBEnTonerClick hides this group, so a choice of more tones has to bring it back.
  GbForsinkelse.SetVisible(true);
  for (int tone = 2; tone <= 4; ++tone) {
    StartPanel(tone).SetVisible(shown[tone]);
  }
}

void TForm1::ToneSliderChange(int tone) {
  if (tone == 1) {
    Help.Topic = kTopicToneFrequency;
    BtHelpClick();
  }
  const int position = ToneSlider(tone).Position();
  // Kept in tenths of a hertz, as the slider counts: position 4405 is 440.5 Hz.
  Settings.ToneFreq[tone] = position;
  TonePanel(tone).SetCaption(TenthsText(position, Services.decimalSeparator) + " Hz");
}

void TForm1::TonePanelClick(int tone) {
  if (tone <= 2) {
    Help.Topic = kTopicToneFrequency;
    BtHelpClick();
  }
  Entry.Kind = kToneFrequency;
  Entry.Index = tone;
  BtAngivVaerdiClick();
}

void TForm1::StartPanelClick(int tone) {
  Entry.Kind = kToneStart;
  // The start entry finds its tone through Entry.Row, not Entry.Index; kind and row must be set
  // before the panel opens, because the prompt is built from them.
  Entry.Row = tone;
  BtAngivVaerdiClick();
}

// The tone must be 2 or more, since the start before it is read without a check. With starts 0,
// 100, 200 and 300, setting tone 2 to 250 moves tone 3 to 250 and leaves tone 4 at 300.
void TForm1::SetToneStart(int tone, int ms) {
  OneBased<int, kMaxTones>& start = Settings.ToneStart;
  start[tone] = ms;
  // Later tones are pushed up to it, earlier ones pulled down.
  if (tone + 1 <= 4 && start[tone + 1] < ms) {
    start[tone + 1] = ms;
  }
  // Compares with the neighbour after its own push, so the nearer tone has to be handled first.
  if (tone + 2 <= 4 && start[tone + 2] < start[tone + 1]) {
    start[tone + 2] = start[tone + 1];
  }
  if (start[tone - 1] > ms) {
    start[tone - 1] = ms;
  }
  if (tone - 2 >= 1 && start[tone - 2] > start[tone - 1]) {
    start[tone - 2] = start[tone - 1];
  }
  for (int t = 2; t <= 4; ++t) {
    StartPanel(t).SetCaption(std::to_string(start[t]));
  }
}

// The frequencies and the tone count; the start-time panels stay usable.
void TForm1::AddToneChoicesToLock() {
  for (int tone = 1; tone <= 4; ++tone) {
    Choices.Add(TonePanel(tone));
  }
  for (platform::Control* count : std::initializer_list<platform::Control*>{
           &RBEnToner, &RBToToner, &RBTreToner, &RBFireToner}) {
    Choices.Add(*count);
  }
  for (int tone = 1; tone <= 4; ++tone) {
    Choices.Add(ToneSlider(tone));
  }
}

}  // namespace klangvirke
