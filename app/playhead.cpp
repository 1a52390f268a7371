/*
 * Turns the played share of a sound into vertical lines: PlayheadLines picks the plots and the
 * share for each, and LineIn turns a share into pixels.
 */
#include "app/playhead.h"

#include <algorithm>
#include <cmath>

namespace klangvirke {
namespace {

QLine LineIn(const PlotFrame& frame, int height, double place) {
  const int x =
      frame.Left +
      static_cast<int>(std::lround(std::clamp(place, 0.0, 1.0) * (frame.Right - frame.Left)));
  // The frame's Top and Bottom count upwards from the lower edge: with height 400, a Top of 300
  // gives y = 100.
  return {x, height - frame.Top, x, height - frame.Bottom};
}

}  // namespace

std::vector<QLine> PlayheadLines(const TForm1& form, long taken, long total) {
  if (total <= 0) {
    return {};
  }
  const int height = form.Form1.Height();
  const double inSound = static_cast<double>(taken) / static_cast<double>(total);
  if (form.BtTilbage.Visible()) {
    return {LineIn(form.Tutorial.Frame, height, inSound)};
  }
  // Tone 1 lasts its own length; the sound may last longer.
  const long toneSamples =
      static_cast<long>(form.Settings.ToneLength) * form.Settings.SampleRate / 1000;
  // 1000 ms at 22050 Hz makes 22050 samples, so 11025 taken gives 0.5. Past the tone's end
  // LineIn's clamp holds the line at the right edge.
  const double inTone =
      toneSamples > 0 ? static_cast<double>(taken) / static_cast<double>(toneSamples) : inSound;
  return {LineIn(form.EnvelopeEditor.State.EnvelopeFrame, height, inTone),
          LineIn(form.VibratoEditor.State.VibratoFrame, height, inSound)};
}

}  // namespace klangvirke
