// Two periods of the tone's waveform as a polyline in a frame: the sum of
// the twelve partials with their sine and cosine parts, before envelope,
// vibrato and volume act on it.
#pragma once

#include <array>

#include "engine/tone_settings.h"
#include "platform/plot_frame.h"
#include "platform/surface.h"

namespace klangvirke {

// A point of the graph in client coordinates, as the surface draws it.
using GraphPoint = platform::SurfacePoint;

// 201 points: point i stands for i / 100 periods of the fundamental.
constexpr int kGraphPointCount = 201;
using GraphPoints = std::array<GraphPoint, kGraphPointCount>;

// 1 + the sum of the partial terms at each point, unscaled.
using WaveformSums = std::array<long double, kGraphPointCount>;
WaveformSums WaveformSumsOf(const OneBased<OneBased<double, kPartialCount>, 2>& coef);

// The points of the waveform for normalised coefficients (row 1 sine, row 2
// cosine) in frame, in client coordinates of a window whose outer height is
// windowHeight. The value 0 lies on the frame's middle line; a sum of
// amplitudes below 1 keeps every point inside the frame.
GraphPoints WaveformPoints(const OneBased<OneBased<double, kPartialCount>, 2>& coef,
                           const PlotFrame& frame, int windowHeight);

}  // namespace klangvirke
