// Where the playhead stands while a sound plays: a thin vertical line over
// the volume curve (at the place of tone 1 in its own length) and over the
// vibrato curve (at the place in the whole sound, over which the damping
// runs), or over the tutorial's graph while the tutorial shows. In the
// window's client coordinates; none once the sound has ended.
#pragma once

#include <QLine>
#include <vector>

#include "window/form1.h"

namespace klangvirke {

// taken of total samples have been played.
std::vector<QLine> PlayheadLines(const TForm1& form, long taken, long total);

}  // namespace klangvirke
