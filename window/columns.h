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
      {&f.SB1, &f.SB2, &f.SB3, &f.SB4, &f.SB5, &f.SB6, &f.SB7, &f.SB8, &f.SB9, &f.Sb10, &f.Sb11,
       &f.Sb12},
      {&f.P1, &f.P2, &f.P3, &f.P4, &f.P5, &f.P6, &f.P7, &f.P8, &f.P9, &f.P10, &f.P11, &f.P12},
      {&f.Lb1, &f.Lb2, &f.Lb3, &f.Lb4, &f.Lb5, &f.Lb6, &f.Lb7, &f.Lb8, &f.Lb9, &f.Lb10, &f.Lb11,
       &f.Lb12},
      f.ExtendedModel.ColumnHeadings(),
      f.ExtendedModel.SineSliders(),
      f.ExtendedModel.CosineSliders(),
      f.ExtendedModel.SinePanels(),
      f.ExtendedModel.CosinePanels(),
      f.ExtendedModel.CombinedPanels(),
  };
}

}  // namespace klangvirke
