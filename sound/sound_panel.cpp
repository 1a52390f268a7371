#include "sound/sound_panel.h"

#include <initializer_list>
#include <string>

#include "engine/value_ranges.h"
#include "links/help_topic_numbers.h"

namespace klangvirke {

SoundPanel::SoundPanel(platform::Control& window, ToneSettings& settings, Links links)
    : GbLyd{"GbLyd", &window},
      Button1{"Button1", &GbLyd},
      LbVol{"LbVol", &GbLyd},
      SBVol{"SBVol", &GbLyd, false},
      LbTid{"LbTid", &GbLyd},
      SBLength{"SBLength", &GbLyd, false},
      LbSek{"LbSek", &GbLyd},
      BtHelp1{"BtHelp1", &GbLyd},
      GbSampleRate{"GbSampleRate", &window},
      Label2{"Label2", &GbSampleRate},
      Label3{"Label3", &GbSampleRate},
      LbSamplerate{"LbSamplerate", &GbSampleRate},
      BtnSamplerate{"BtnSamplerate", &GbSampleRate},
      BtHelp3{"BtHelp3", &GbSampleRate},
      LydTimer{"LydTimer", &window},
      settings_(settings),
      links_(links) {}

void SoundPanel::StartLengthAndVolume() {
  const ToneSettings start = StartToneSettings();
  LbSek.SetCaption(std::to_string(start.ToneLength));
  settings_.ToneLength = start.ToneLength;
  SBLength.SetPosition(start.ToneLength);
  SBVol.SetPosition(start.Volume);
  settings_.Volume = start.Volume;
}

void SoundPanel::StartSampleRate() {
  settings_.SampleRate = StartToneSettings().SampleRate;
  LbSamplerate.SetCaption(std::to_string(settings_.SampleRate));
}

void SoundPanel::TakeVolume() {
  settings_.Volume = SBVol.Position();
}

void SoundPanel::TakeToneLength() {
  settings_.ToneLength = SBLength.Position();
  LbSek.SetCaption(std::to_string(settings_.ToneLength));
}

void SoundPanel::EnterToneLength() {
  links_.entry.OpenValueEntry(kToneLength);
}

void SoundPanel::StepSampleRate() {
  Explain(links_.help, kTopicSampleRate);
  settings_.SampleRate = NextSampleRate(settings_.SampleRate);
  LbSamplerate.SetCaption(std::to_string(settings_.SampleRate));
}

void SoundPanel::AddChoicesToLock(ChoiceLock& choices) {
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &LbSek, &SBVol, &SBLength, &BtnSamplerate, &Button1}) {
    choices.Add(*control);
  }
}

}  // namespace klangvirke
