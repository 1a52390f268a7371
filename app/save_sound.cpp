/*
 * Names, types and writes the sound files. SaveLydSound builds the image LYD would play, encodes
 * the sound anew unless 8-bit WAVE is wanted, and writes the bytes as its last step, so that a
 * refusal or an encoding problem comes before the disk is touched. The table of types serves both
 * the dialog, which refers to its rows by index, and SoundFileTypeFor, which weighs a name's
 * extension against the chosen row.
 */
#include "app/save_sound.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/image_builders.h"
#include "engine/lyd_sound.h"
#include "engine/number_text.h"
#include "platform/file_output.h"

namespace klangvirke {
namespace {

constexpr const char* kTextContext = "SaveSound";
constexpr const char* kCouldNotSave = KLANGVIRKE_TEXT("SaveSound", "Lyden kunne ikke gemmes: %1");

using analysis::SoundFormat;

// The order matters: the dialog's filter index is an index into this table, the first row is
// SaveLydSound's default, and of rows with the same extension SoundFileTypeFor finds the first.
const std::array kSoundFileTypes = {
    SoundFileType{KLANGVIRKE_TEXT("SaveSound", "WAVE-lyd, 8 bit, som LYD spiller den (*.wav)"),
                  "wav", SoundFormat::Wave, 8},
    SoundFileType{KLANGVIRKE_TEXT("SaveSound", "WAVE-lyd, 16 bit (*.wav)"), "wav",
                  SoundFormat::Wave, 16},
    SoundFileType{KLANGVIRKE_TEXT("SaveSound", "WAVE-lyd, 24 bit (*.wav)"), "wav",
                  SoundFormat::Wave, 24},
    SoundFileType{KLANGVIRKE_TEXT("SaveSound", "FLAC-lyd, 16 bit (*.flac)"), "flac",
                  SoundFormat::Flac, 16},
    SoundFileType{KLANGVIRKE_TEXT("SaveSound", "FLAC-lyd, 24 bit (*.flac)"), "flac",
                  SoundFormat::Flac, 24},
    SoundFileType{KLANGVIRKE_TEXT("SaveSound", "Ogg Vorbis-lyd, komprimeret (*.ogg)"), "ogg",
                  SoundFormat::Ogg, 0},
};

// The extension of the name's last part, in lower case; empty without one.
std::string ExtensionOf(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  const auto dot = name.rfind('.');
  // A dot at the start makes a hidden name and no extension, so ".wav" gives an empty text.
  if (dot == std::string::npos || dot == 0) {
    return {};
  }
  std::string extension = name.substr(dot + 1);
  // Only A to Z are changed, so the result does not depend on the locale and the bytes of UTF-8
  // letters stay whole.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return extension;
}

// The decimal sign is always a point, whatever the program's language, so that file names are
// alike everywhere.
std::string HertzText(int tenths) {
  return TenthsText(tenths, ".", TenthsDecimal::WhenNotZero) + "Hz";
}

}  // namespace

std::string ProposedSoundFileName(const ToneSettings& settings) {
  std::string name = "klangvirke";
  for (int tone = 1; tone <= settings.ToneCount && tone <= kMaxTones; ++tone) {
    name += "-" + HertzText(settings.ToneFreq[tone]);
  }
  return name + ".wav";
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  const auto slash = path.rfind('/');
  const std::string_view name =
      std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  // A dot that only starts the name (".lyd") is no extension.
  if (name.empty() || name.find('.', 1) != std::string_view::npos) {
    // A path that ends in a slash has no name to extend. "lyd." stays too, since its dot counts as
    // one after the start.
    return path;
  }
  return path + std::string(extension);
}

std::span<const SoundFileType> SoundFileTypes() {
  return kSoundFileTypes;
}

const SoundFileType& SoundFileTypeFor(const std::string& path, std::size_t chosenFilter) {
  // An index past the table's end takes the last row.
  const SoundFileType& chosen = kSoundFileTypes[std::min(chosenFilter, kSoundFileTypes.size() - 1)];
  const std::string extension = ExtensionOf(path);
  // The chosen row is tried first to keep its bits: "a.wav" under the 24-bit WAVE filter stays
  // 24-bit, while "a.flac" under it becomes 16-bit FLAC, the first row with that extension.
  if (extension == chosen.extension) {
    return chosen;
  }
  for (const SoundFileType& type : kSoundFileTypes) {
    if (type.extension == extension) {
      return type;
    }
  }
  return chosen;
}

std::optional<std::string> SaveLydSound(const ToneSettings& settings, const std::string& path,
                                        const platform::Texts& texts, const SoundFileType& type) {
  const LydSound sound = LydSoundFor(settings);
  auto image = ImageToPlay(sound.settings, sound.args);
  if (const auto* refusal = std::get_if<std::string>(&image)) {
    return texts.Translate(kTextContext, kCouldNotSave, {*refusal});
  }
  std::vector<std::uint8_t> bytes = std::move(std::get<WaveImage>(image));
  // The wider types are encoded from the mix values, not from the 8-bit image, whose precision is
  // already lost. The image is still built first, so its refusals hold for every type.
  if (type.format != SoundFormat::Wave || type.bits != 8) {
    auto encoded = analysis::EncodeSoundFile(ComputeMixValues(sound.settings, sound.args),
                                             sound.settings.SampleRate, type.format, type.bits);
    if (const auto* problem = std::get_if<std::string>(&encoded)) {
      return texts.Translate(kTextContext, kCouldNotSave, {*problem});
    }
    bytes = std::move(std::get<std::vector<std::uint8_t>>(encoded));
  }
  if (const auto failure = platform::WriteOutputFile(path, bytes)) {
    return texts.Translate(kTextContext, kCouldNotSave,
                           {platform::LineInLanguage(*failure, texts) + "."});
  }
  return std::nullopt;
}

}  // namespace klangvirke
