// Saving the sound of the current settings as a WAVE file: exactly the
// image that LYD would play, written so that a failure leaves no file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/sound_file_writer.h"

#include "engine/tone_settings.h"
#include "platform/texts.h"

namespace klangvirke {

// A file name from the settings: "klangvirke-440Hz.wav", and for several
// tones their frequencies in order ("klangvirke-440Hz-330.5Hz.wav").
std::string ProposedSoundFileName(const ToneSettings& settings);

// The name with the extension added when its last part has none:
// "lyd" gives "lyd.wav", "lyd.wav" and "a.b/lyd.au" stay as they are.
std::string WithDefaultExtension(const std::string& path, std::string_view extension);

// A type of sound file the save dialog offers: the 8-bit WAVE image LYD
// plays first, then the wider ones klangvirke-wav writes with --format and
// --bits.
struct SoundFileType {
  const char* filter;          // the dialog's filter, Danish, to be translated
  std::string_view extension;  // without the dot
  analysis::SoundFormat format;
  int bits;  // 8, 16 or 24; 0 for Ogg
};

std::span<const SoundFileType> SoundFileTypes();

// The type a file is saved as: the extension of the name decides the format
// (in any case), keeping the chosen filter's bits where the filter is of that
// format; a name with no extension of ours takes the chosen filter's type.
const SoundFileType& SoundFileTypeFor(const std::string& path, std::size_t chosenFilter);

// Writes the sound to path as type; on failure the reason, in the program's
// language, for the user.
std::optional<std::string> SaveLydSound(const ToneSettings& settings, const std::string& path,
                                        const platform::Texts& texts = platform::SourceTexts(),
                                        const SoundFileType& type = SoundFileTypes()[0]);

}  // namespace klangvirke
