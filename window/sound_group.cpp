// The sound group: volume, tone length, sample rate and the LYD button.
#include "window/form1.h"

namespace klangvirke {

void TForm1::SBVolChange() { Settings.Volume = SBVol.Position(); }

void TForm1::SBLengthChange() {
  Settings.ToneLength = SBLength.Position();
  LbSek.SetCaption(std::to_string(Settings.ToneLength));
}

void TForm1::LbSekClick() {
  EntryKind = 6;
  BtAngivVaerdiClick();
}

void TForm1::BtnSamplerateClick() {
  HelpTopic = 3;
  BtHelpClick();
  switch (Settings.SampleRate) {
    case 11025:
      Settings.SampleRate = 22050;
      break;
    case 22050:
      Settings.SampleRate = 44100;
      break;
    case 44100:
      Settings.SampleRate = 11025;
      break;
    default:
      break;
  }
  LbSamplerate.SetCaption(std::to_string(Settings.SampleRate));
}

// The play sequence comes with the LYD button's own step.
void TForm1::Button1Click() {}
void TForm1::LydTimerTimer() {}

}  // namespace klangvirke
