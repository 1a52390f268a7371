// The lock that disables the window's choices while a value is typed or a
// sound plays. Each application makes the lock set's state equal to
// Choices.Enabled; there is no count of nested uses.
#include "partials/entry_kind.h"
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtnDeElAktiverValgClick() {
  platform::Control* lockSet[] = {
      &BtReset,
      &BtVisFormler,
      &BtEksempel1,
      &BtEksempel2,
      &BtSinus,
      &BtTrompet,
      &BtCla,
      &BtFlute,
      &BtKlaver,
      &BtSavtak,
      &BtTrekant,
      &BtFirkant,
      &BtDefault,
      &BtViolin,
      &BtHelp1,
      &BtHelp2,
      &BtHelp3,
      &BtHelp4,
      &BtHelp5,
      &BtHelp6,
      &BtHelp7,
      &LbSek,
      &SBVol,
      &SBLength,
      &BtnSamplerate,
      &LblToneEn,
      &LblToneTo,
      &LblToneTre,
      &LblToneFire,
      &RBEnToner,
      &RBToToner,
      &RBTreToner,
      &RBFireToner,
      &Button1,
      &SBToneEn,
      &SBToneTo,
      &SBToneTre,
      &SBToneFire,
      &Button2,
      &BtnSkiftBaereFunkMBesked,
      &BtnSkiftVibratoFunk,
      &SBVibratoDybde,
      &SBVibratoFrekvens,
      &LabelVibratodybde,
      &LabelVibratofrekvens,
  };
  for (platform::Control* control : lockSet) {
    control->SetEnabled(Choices.Enabled);
  }
  // In the extended model the envelope and vibrato groups lie under the
  // sine/cosine group; they are hidden while the lock holds.
  if (Entry.Kind == kSinCosLevel) {
    for (platform::Control* control : {static_cast<platform::Control*>(&GbIndhyldning),
                                       static_cast<platform::Control*>(&GbVibrato),
                                       static_cast<platform::Control*>(&BtnSkiftBaereFunk),
                                       static_cast<platform::Control*>(&BtnSkiftVibratoFunk)}) {
      control->SetVisible(Choices.Enabled);
    }
  }
}

}  // namespace klangvirke
