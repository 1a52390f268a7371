// The main screen's controls, which the formula tutorial hides while it is
// open and shows again when it closes: those of either partial model, and
// those of the model shown (Entry.Kind kSimpleLevel or kSinCosLevel).
#include "links/entry_kind.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

void SetAll(std::initializer_list<platform::Control*> controls, bool visible) {
  for (platform::Control* control : controls) {
    control->SetVisible(visible);
  }
}

void SetTable(const platform::ControlTable<platform::Panel, 12>& table, bool visible) {
  for (int n = 1; n <= 12; ++n) {
    table.With(n, [visible](platform::Panel& panel) { panel.SetVisible(visible); });
  }
}

// What the main screen shows in either model.
void SetMainControls(TForm1& f, bool v) {
  SetAll({&f.LbVibratofrekvens, &f.LbVibratodybde, &f.LbY1, &f.LbY2, &f.LbTid1, &f.LbTid2}, v);
  SetTable(f.BarPanel, v);
  SetAll({&f.GbLyd, &f.GbPar, &f.SBVibratoFrekvens, &f.SBVibratoDybde, &f.LabelVibratofrekvens,
          &f.LabelVibratodybde, &f.GbSampleRate, &f.BtReset, &f.PInstrumentInf, &f.Button2,
          &f.LbVibratoKurveNr, &f.LbIndhyldKurveNr},
         v);
}

// What only the model shown has.
void SetModelControls(TForm1& f, bool v) {
  if (f.Entry.Kind == kSimpleLevel) {
    SetAll({&f.GbFrekvens, &f.GbIndhyldning, &f.GbVibrato, &f.RBEnToner, &f.RBToToner,
            &f.RBTreToner, &f.RBFireToner, &f.SBToneEn, &f.LbVibratoKurveNr, &f.LbIndhyldKurveNr},
           v);
  }
  if (f.Entry.Kind == kSinCosLevel) {
    SetAll({&f.GbSinCos}, v);
    SetTable(f.CbPanel, v);
    SetAll({&f.BtSavtak, &f.BtFirkant, &f.BtTrekant}, v);
  }
  // In the extended model GbSinCos covers the two curve groups.
  SetAll({&f.GbIndhyldning, &f.GbVibrato, &f.BtSinus, &f.BtTrompet, &f.BtFlute, &f.BtViolin,
          &f.BtCla, &f.BtKlaver},
         v);
}

}  // namespace

void TForm1::SetMainScreenShown(bool shown) {
  SetMainControls(*this, shown);
  SetModelControls(*this, shown);
}

}  // namespace klangvirke
