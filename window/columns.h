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
      {&f.Cb1, &f.cb2, &f.cb3, &f.cb4, &f.cb5, &f.cb6, &f.cb7, &f.cb8, &f.cb9, &f.cb10, &f.cb11,
       &f.cb12},
      {&f.SbSinCos11, &f.SbSinCos12, &f.SbSinCos13, &f.SbSinCos14, &f.SbSinCos15, &f.SbSinCos16,
       &f.SbSinCos17, &f.SbSinCos18, &f.SbSinCos19, &f.SbSincos110, &f.SbSinCos111, &f.SbSinCos112},
      {&f.SbSinCos21, &f.SbSinCos22, &f.SbSinCos23, &f.SbSinCos24, &f.SbSinCos25, &f.SbSinCos26,
       &f.SbSinCos27, &f.SbSinCos28, &f.SbSinCos29, &f.SbSinCos210, &f.SbSinCos211, &f.SbSinCos212},
      {&f.PSinCos11, &f.PSinCos12, &f.PSinCos13, &f.PSinCos14, &f.PSinCos15, &f.PSinCos16,
       &f.PSinCos17, &f.PSinCos18, &f.PSinCos19, &f.PSinCos110, &f.PSinCos111, &f.PsinCos112},
      {&f.PSinCos21, &f.PSinCos22, &f.PSinCos23, &f.PSinCos24, &f.PSinCos25, &f.PSinCos26,
       &f.PSinCos27, &f.PSinCos28, &f.PSinCos29, &f.PsinCos210, &f.PSinCos211, &f.PSinCos212},
      {&f.PSinCos31, &f.PSinCos32, &f.PSinCos33, &f.PSinCos34, &f.PSinCos35, &f.PSinCos36,
       &f.PSinCos37, &f.PSinCos38, &f.PSinCos39, &f.PSinCos310, &f.PSinCos311, &f.PSinCos312},
  };
}

}  // namespace klangvirke
