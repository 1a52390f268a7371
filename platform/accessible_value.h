// A scroll bar's value as a screen reader reads and sets it: in the units
// the window shows, not in the bar's own positions. A bar's scale maps its
// position p to the shown number offset + factor * p (a partial slider that
// stands upside down and holds hundredths has offset 1 and factor -0.01; a
// tone slider holding tenths of a hertz has factor 0.1). Setting a value or
// stepping it goes through the bar's user operation, so the same rules hold
// as for the keys: a locked or hidden bar takes nothing.
#pragma once

#include "platform/controls.h"

namespace klangvirke::platform {

double AccessibleNumber(const ScrollBar& bar);
// The smallest and largest number the bar can show.
double AccessibleMinimum(const ScrollBar& bar);
double AccessibleMaximum(const ScrollBar& bar);
// What one arrow key changes the number by.
double AccessibleStep(const ScrollBar& bar);

// The user sets the shown number: the bar goes to the nearest position.
void UserSetAccessibleNumber(ScrollBar& bar, double number);
// The user raises or lowers the shown number by one step, as an arrow key
// does.
void UserStepAccessibleNumber(ScrollBar& bar, bool up);

}  // namespace klangvirke::platform
