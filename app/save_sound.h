// Saving the sound of the current settings as a WAVE file: exactly the
// image that LYD would play, written so that a failure leaves no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tone_settings.h"
#include "platform/texts.h"

namespace klangvirke {

// A file name from the settings: "klangvirke-440Hz.wav", and for several
// tones their frequencies in order ("klangvirke-440Hz-330.5Hz.wav").
std::string ProposedSoundFileName(const ToneSettings& settings);

// The name with the extension added when its last part has none:
// "lyd" gives "lyd.wav", "lyd.wav" and "a.b/lyd.au" stay as they are.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

// Writes the image to path; on failure the reason, in the program's
// language, for the user.
std::optional<std::string> SaveLydSound(const ToneSettings& settings, const std::string& path,
                                        const platform::Texts& texts = platform::SourceTexts());

}  // namespace klangvirke
