/*
 * Proposes file names for sounds and writes the sound of the given settings to a file.
 * SaveLydSound first builds the whole image in memory and only then opens the output, so refused
 * settings never touch the path. Its result is empty on success and otherwise a finished sentence
 * for the user.
 */
#include "app/save_sound.h"

#include <variant>

#include "engine/lyd_sound.h"
#include "partials/number_text.h"
#include "platform/file_output.h"

namespace klangvirke {
namespace {

constexpr const char* kTextContext = "SaveSound";
constexpr const char* kCouldNotSave = KLANGVIRKE_TEXT("SaveSound", "Lyden kunne ikke gemmes: %1");

std::string HertzText(int tenths) {
  return TenthsText(tenths, ".", TenthsDecimal::WhenNotZero) + "Hz";
}

}  // namespace

std::string ProposedSoundFileName(const ToneSettings& settings) {
  std::string name = "klangvirke";
  // Tones count from 1, and the second bound keeps the index within kMaxTones whatever ToneCount
  // says. Frequencies are in tenths: 4400 and 3305 add "-440Hz-330.5Hz".
  for (int tone = 1; tone <= settings.ToneCount && tone <= kMaxTones; ++tone) {
    name += "-" + HertzText(settings.ToneFreq[tone]);
  }
  return name + ".wav";
}

std::string WithDefaultExtension(const std::string& path, std::string_view extension) {
  // Only the part after the last slash counts: "a.b/lyd" becomes "a.b/lyd.wav". The search starts
  // at index 1, so ".lyd" becomes ".lyd.wav"; a path ending in a slash is returned unchanged.
  const auto slash = path.rfind('/');
  const std::string_view name =
      std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  // A dot that only starts the name (".lyd") is no extension.
  if (name.empty() || name.find('.', 1) != std::string_view::npos) {
    return path;
  }
  return path + std::string(extension);
}

std::optional<std::string> SaveLydSound(const ToneSettings& settings, const std::string& path,
                                        const platform::Texts& texts) {
  const LydSound sound = LydSoundFor(settings);
  const auto image = ImageToPlay(sound.settings, sound.args);
  // The variant holds either the reason no image could be made or the image itself, so std::get
  // below cannot throw.
  if (const auto* refusal = std::get_if<std::string>(&image)) {
    return texts.Translate(kTextContext, kCouldNotSave, {*refusal});
  }
  if (const auto failure = platform::WriteOutputFile(path, std::get<WaveImage>(image))) {
    return texts.Translate(kTextContext, kCouldNotSave,
                           {platform::DanishLine(*failure, texts) + "."});
  }
  return std::nullopt;
}

}  // namespace klangvirke
