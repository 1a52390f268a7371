// The tone settings that play the model of an analysed tone: one tone in
// the simple model, every other setting at its start value.
#pragma once

#include "analysis/tone_analysis.h"
#include "engine/tone_settings.h"

namespace klangvirke::analysis {

// The frequency to the tenth of a hertz, the sine levels to the hundredth
// (the cosine levels 0), the length to the millisecond (within 100..5000),
// the envelope curve; the vibrato's depth (a hundred times its swing, in
// tenths of a hertz), whole rate and damping curve where it has one, and no
// vibrato otherwise. The sample rate is the recording's where the program
// has it, else the lowest of 11025, 22050, 44100 above it, else 44100. The
// coefficients are normalised.
ToneSettings SettingsFor(const AnalysedTone& tone, int recordingRate);

}  // namespace klangvirke::analysis
