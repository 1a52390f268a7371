// The sound group: volume, tone length, sample rate and the LYD button.
#include <initializer_list>

#include "engine/overlap.h"
#include "engine/value_ranges.h"
#include "links/entry_kind.h"
#include "links/help_topic_numbers.h"
#include "window/form1.h"
#include "window/play_tones.h"

namespace klangvirke {

void TForm1::SBVolChange() {
  Settings.Volume = SBVol.Position();
}

void TForm1::SBLengthChange() {
  Settings.ToneLength = SBLength.Position();
  LbSek.SetCaption(std::to_string(Settings.ToneLength));
}

void TForm1::LbSekClick() {
  Entry.Kind = kToneLength;
  BtAngivVaerdiClick();
}

void TForm1::BtnSamplerateClick() {
  Help.Topic = kTopicSampleRate;
  BtHelpClick();
  Settings.SampleRate = NextSampleRate(Settings.SampleRate);
  LbSamplerate.SetCaption(std::to_string(Settings.SampleRate));
}

PlaySequence TForm1::MakePlaySequence() {
  PlaySequence::Steps steps;
  steps.showHelp = [this] { BtHelpClick(); };
  // While the sound sequence holds the choices the window is busy: what it
  // says waits until they are released.
  steps.takeChoicesAtNextApply = [this] {
    Choices.TakeAtNextApply();
    Form1.SetBusy(true);
  };
  steps.applyLock = [this] { BtnDeElAktiverValgClick(); };
  steps.releaseChoices = [this] {
    Choices.Release();
    Form1.SetBusy(false);
  };
  steps.play = [this] {
    const std::uint8_t factor = VolumeFactor(Settings.ToneCount, Play.MaxOverlap);
    Play.Notice.After(
        PlayTones(Settings, PlayArgumentsFor(Settings, factor), Services.messages, Services.sound),
        Services.messages, Services.texts);
  };
  steps.afterEveryTick = [this] { Help.TopicOpen.fill(true); };
  return PlaySequence(LydTimer, Play.Step, std::move(steps));
}

void TForm1::Button1Click() {
  BtnJusterParClick();
  Play.MaxOverlap = klangvirke::MaxOverlap(Settings);
  Sequence.Start();
}

void TForm1::LydTimerTimer() {
  Sequence.Tick();
}

void TForm1::AddSoundChoicesToLock() {
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &LbSek, &SBVol, &SBLength, &BtnSamplerate, &Button1}) {
    Choices.Add(*control);
  }
}

}  // namespace klangvirke
