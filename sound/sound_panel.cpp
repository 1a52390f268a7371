/*
 * Keeps the tone settings in step with the volume and length sliders and the sample rate button,
 * and drives the timed sequence that plays the sound. StartPlaySequence prepares the settings and
 * starts the sequence, which PlaySequenceTick then moves on. The sequence calls back into the
 * lambdas from MakePlaySequence, one of which reaches PlaySound. Play.MaxOverlap carries the
 * overlap count from the start to that later call.
 */
#include "sound/sound_panel.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/overlap.h"
#include "engine/value_ranges.h"
#include "links/help_topic_numbers.h"
#include "sound/play_tones.h"

namespace klangvirke {

SoundPanel::SoundPanel(platform::Window& window, ToneSettings& settings, ChoiceLock& choices,
                       Services services, Links links)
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
      window_(window),
      settings_(settings),
      choices_(choices),
      services_(services),
      links_(links) {}

void SoundPanel::Start() {
  const ToneSettings start = StartToneSettings();
  LbSek.SetCaption(std::to_string(start.ToneLength));
  settings_.ToneLength = start.ToneLength;
  SBLength.SetPosition(start.ToneLength);
  SBVol.SetPosition(start.Volume);
  settings_.Volume = start.Volume;
  Play.Step = 0;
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

// Writes neither the setting nor the caption itself: both follow in TakeToneLength, when the
// slider's change handler runs.
void SoundPanel::SetToneLength(int ms) {
  SBLength.SetPosition(ms);
}

void SoundPanel::EnterToneLength() {
  links_.entry.OpenValueEntry(kToneLength);
}

// The sample rate has no slider to follow, so the setting and its label are written together here.
void SoundPanel::StepSampleRate() {
  Explain(links_.help, kTopicSampleRate);
  settings_.SampleRate = NextSampleRate(settings_.SampleRate);
  LbSamplerate.SetCaption(std::to_string(settings_.SampleRate));
}

// Runs as the initialiser of sequence_, the last member declared, so the timer, Play and the
// references are already built. The steps capture this, so the panel must stay at its address.
PlaySequence SoundPanel::MakePlaySequence() {
  PlaySequence::Steps steps;
  steps.showHelp = [this] { links_.help.ShowTopic(); };
  // While the sound sequence holds the choices the window is busy: what it
  // says waits until they are released.
  steps.takeChoicesAtNextApply = [this] {
    choices_.TakeAtNextApply();
    window_.SetBusy(true);
  };
  steps.applyLock = [this] { choices_.Apply(); };
  steps.releaseChoices = [this] {
    choices_.Release();
    window_.SetBusy(false);
  };
  steps.play = [this] {
    // The tone count is read as the sound starts, but the overlap is the one counted in
    // StartPlaySequence.
    const std::uint8_t factor = VolumeFactor(settings_.ToneCount, Play.MaxOverlap);
    PlaySound(PlayArgumentsFor(settings_, factor));
  };
  steps.afterEveryTick = [this] { links_.help.OpenAllTopics(); };
  return PlaySequence(LydTimer, Play.Step, std::move(steps));
}

void SoundPanel::StartPlaySequence() {
  NormalisePartials(settings_);
  Play.MaxOverlap = MaxOverlap(settings_);
  sequence_.Start();
}

void SoundPanel::PlaySequenceTick() {
  sequence_.Tick();
}

// Does nothing when the timer is off or Play.Step has reached kPlayTick.
void SoundPanel::StopSequenceNotYetPlayed() {
  if (LydTimer.Enabled() && Play.Step < PlaySequence::kPlayTick) {
    LydTimer.SetEnabled(false);
    if (Play.Step >= PlaySequence::kLockTick) {  // the choices were taken; give them back
      choices_.Reset();
    }
  }
}

void SoundPanel::PlaySound(const PlayToneArgs& args) {
  Play.Notice.After(PlayTones(settings_, args, services_.messages, services_.sound),
                    services_.messages, services_.texts);
}

void SoundPanel::AddChoicesToLock(ChoiceLock& choices) {
  // LbSek is a panel, but it is listed because a click on it opens the value entry.
  for (platform::Control* control : std::initializer_list<platform::Control*>{
           &LbSek, &SBVol, &SBLength, &BtnSamplerate, &Button1, &BtHelp1, &BtHelp3}) {
    choices.Add(*control);
  }
}

}  // namespace klangvirke
