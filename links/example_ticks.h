// The ticks of the example sequence that the vibrato examples and the
// presets start on EksempelTimer.
#pragma once

namespace klangvirke {

constexpr int kExampleSimpleViewTick = 1;  // back to the simple model; presets start here
constexpr int kExampleEnvelopeTick = 3;    // steps the envelope curve
constexpr int kExampleVibratoTick = 4;     // steps the damping curve
constexpr int kExampleCloseTopicTick = 5;  // closes the LYD topic
constexpr int kExamplePlayTick = 6;        // presses LYD
constexpr int kExampleStopTick = 7;        // stops and opens every topic

}  // namespace klangvirke
