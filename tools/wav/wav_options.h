// The command line of klangvirke-wav: what it asks for, read into settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "analysis/sound_file_writer.h"
#include "engine/tone_settings.h"
#include "presets/preset_table.h"

namespace klangvirke::wav {

struct WavOptions {
  // Every setting not named on the command line keeps its start value. The
  // partial coefficients are not normalised here; RequestFor does that.
  ToneSettings settings = StartToneSettings();
  std::optional<std::uint8_t> factor;  // nullopt: as the LYD button computes it
  std::string output;                  // a file name, or "-" for standard output
  bool play = false;
  bool quiet = false;                   // -q: no line but errors
  bool verbose = false;                 // -v: what was written, and the sound library's messages
  std::optional<std::string> language;  // --language; nullopt: the desktop's
  bool listPresets = false;             // --list-presets: nothing else is done
  bool help = false;                    // when set, nothing else need have been given
  bool version = false;                 // the same
  // The preset named by --preset (the last one, if several are). Its levels
  // and curve numbers are in settings already, under every other option.
  const PresetRow* preset = nullptr;
  // The lesson file named by --settings (the last one, if several are). Its
  // settings are in settings already, under every other option.
  std::string settingsFile;
  // The file of --analyse: when set, nothing but its settings is printed.
  std::string analyse;
  analysis::SoundFormat format = analysis::SoundFormat::Wave;
  int bits = 0;  // 0: the format's own (8 for WAVE, 16 for FLAC, none for Ogg)
};

// The bits a sound of the options is written with: 8 (the image LYD plays),
// 16 or 24; 0 for Ogg.
int BitsOf(const WavOptions& options);

// One line saying which option is wrong and what it accepts, without the
// program's name in front.
struct OptionError {
  std::string line;
};

// Reads argv[1..argc-1] left to right, as GNU programs do
// (platform/option_reader.h). Stops at the first problem, or at --help or
// --version, which then need nothing else; --list-presets needs nothing
// else either. The lesson of
// --settings is read first, wherever it stands, and a --preset is applied on
// top of it (or of the start values) before every other option. A lesson
// file that cannot be used is an error like a bad option.
std::variant<WavOptions, OptionError> ParseWavOptions(int argc, const char* const argv[]);

}  // namespace klangvirke::wav
