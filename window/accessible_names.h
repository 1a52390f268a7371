// The names and values a screen reader reads for the window's controls,
// where a control's own caption does not say what it is: the sliders and
// value panels are named after the label beside them and their partial or
// tone number, and read the value their value panel shows.
#pragma once

#include "window/form1.h"

namespace klangvirke {

// Gives the controls of form their accessible names and value sources.
// Runs once, when the window is built.
void NameForScreenReaders(TForm1& form);

}  // namespace klangvirke
