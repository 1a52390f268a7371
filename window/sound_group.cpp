// The LYD button's play sequence on the window.
#include "engine/overlap.h"
#include "window/form1.h"
#include "window/play_tones.h"

namespace klangvirke {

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

}  // namespace klangvirke
