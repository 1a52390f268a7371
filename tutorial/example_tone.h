// The example tone that ends a formula sequence: a 600 Hz tone of the kind
// that formula Q describes, with partials, curves and vibrato of its own.
// Pure computation, no window involved.
#pragma once

#include <optional>

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"

namespace klangvirke {

// Clears all 24 partial coefficients and sets both curve numbers to 1, then
// writes formula q's partials, curve numbers and vibrato into settings and
// returns what PlayTones needs to play it. Formula 0 has no tone: nothing is
// returned, but the clearing has been done.
std::optional<PlayToneArgs> PrepareExampleTone(ToneSettings& settings, int q);

}  // namespace klangvirke
