// The twelve sliders of the simple model: each sets the sine level of its
// partial, 100 at the top and 0 at the bottom.
#include "engine/number_text.h"
#include "links/entry_kind.h"
#include "partials/simple_slider.h"
#include "window/form1.h"

namespace klangvirke {

void TForm1::BtnJusterParClick() {
  NormalisePartials(Settings);
}

void TForm1::PartialSliderChange(int n) {
  const int level = SimpleSliderLevel(SimpleSlider(n).Position());
  Settings.PartialLevel[kSineRow][n] = level;
  // Reached through the control table, so skipped while it is still empty.
  PartialPanel.With(n, [&](platform::Panel& panel) {
    panel.SetCaption(LevelText(level, Services.decimalSeparator));
  });
  BtnJusterParClick();
}

void TForm1::PartialPanelClick(int n) {
  Entry.Kind = kSimpleLevel;
  Entry.Index = n;
  BtAngivVaerdiClick();
}

}  // namespace klangvirke
