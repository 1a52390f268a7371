// The sound the LYD button would play for some settings, without playing it:
// the coefficients normalised, the volume factor taken from the overlap of
// the tones (unless one is given), and the guard applied.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/play_arguments.h"
#include "engine/tone_settings.h"
#include "engine/wave_layout.h"

namespace klangvirke {

struct LydSound {
  ToneSettings settings;  // with the partial coefficients normalised
  PlayToneArgs args;
};

LydSound LydSoundFor(ToneSettings settings, std::optional<std::uint8_t> factor = std::nullopt);

// The image PlayTones would play for the arguments, or the guard's message
// when it refuses the frequencies.
std::variant<WaveImage, std::string> ImageToPlay(const ToneSettings& settings,
                                                 const PlayToneArgs& args);

}  // namespace klangvirke
