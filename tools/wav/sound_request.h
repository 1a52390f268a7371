// What pressing LYD does with the settings of the command line, and the
// image it would play.
#pragma once

#include <string>
#include <variant>

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "engine/wave_layout.h"
#include "tools/wav/wav_options.h"

namespace klangvirke::wav {

struct SoundRequest {
  ToneSettings settings;  // with the partial coefficients normalised
  PlayToneArgs args;
};

// Normalises the partial levels as the LYD button does, and takes the volume
// factor from --factor or else as the button derives it from the overlap.
SoundRequest RequestFor(const WavOptions& options);

// The image PlayTones would play, or the line saying why its guard refuses
// the frequencies.
std::variant<WaveImage, std::string> ImageFor(const SoundRequest& request);

// The file the options ask for: the image itself for an 8-bit WAVE,
// otherwise the sound's values before the byte step in the type and sample
// size of --format and --bits; or the line saying why not.
std::variant<std::vector<std::uint8_t>, std::string> FileFor(const SoundRequest& request,
                                                             const WavOptions& options);

// What --analyse prints: the lesson of the tone found in the file, or the
// line saying why there is none.
std::variant<std::string, std::string> AnalysedLesson(const std::string& path);

}  // namespace klangvirke::wav
