// The window's controls that come in numbered rows of twelve, by name and in
// number order: what the control tables are filled with, and
// what the inventory (window/inventory.cpp) composes column by column.
#pragma once

#include <array>

#include "window/form1.h"

namespace klangvirke {

template <typename T>
using Row12 = std::array<T*, 12>;  // element n - 1 is number n

struct NumberedControls {
  Row12<platform::Panel> formulaPanels;       // F1 .. F9, f10, F11, F12
  Row12<platform::ScrollBar> partialSliders;  // SB1 .. SB9, Sb10, Sb11, Sb12
  Row12<platform::Panel> partialPanels;       // P1 .. P12
  Row12<platform::Panel> barPanels;           // Lb1 .. Lb12
  Row12<platform::Panel> cbPanels;            // Cb1, cb2 .. cb12
  Row12<platform::ScrollBar> sineSliders;     // SbSinCos11 .. SbSinCos112
  Row12<platform::ScrollBar> cosineSliders;   // SbSinCos21 .. SbSinCos212
  Row12<platform::Panel> sinePanels;          // PSinCos11 .. PsinCos112
  Row12<platform::Panel> cosinePanels;        // PSinCos21 .. PSinCos212
  Row12<platform::Panel> amplitudePanels;     // PSinCos31 .. PSinCos312
};

inline NumberedControls NumberedControlsOf(TForm1& f) {
  return {
      {&f.F1, &f.F2, &f.F3, &f.F4, &f.F5, &f.F6, &f.F7, &f.F8, &f.F9, &f.f10, &f.F11, &f.F12},
      f.PartialSliders.Sliders(),
      f.PartialSliders.LevelPanels(),
      f.PartialSliders.Headings(),
      f.ExtendedModel.ColumnHeadings(),
      f.ExtendedModel.SineSliders(),
      f.ExtendedModel.CosineSliders(),
      f.ExtendedModel.SinePanels(),
      f.ExtendedModel.CosinePanels(),
      f.ExtendedModel.CombinedPanels(),
  };
}

}  // namespace klangvirke
