#include "app/save_sound.h"

#include <variant>

#include "engine/lyd_sound.h"
#include "platform/file_output.h"

namespace klangvirke {
namespace {

std::string HertzText(int tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    text += "." + std::to_string(tenths % 10);
  }
  return text + "Hz";
}

}  // namespace

std::string ProposedSoundFileName(const ToneSettings& settings) {
  std::string name = "klangvirke";
  for (int tone = 1; tone <= settings.ToneCount && tone <= kMaxTones; ++tone) {
    name += "-" + HertzText(settings.ToneFreq[tone]);
  }
  return name + ".wav";
}

std::optional<std::string> SaveLydSound(const ToneSettings& settings, const std::string& path) {
  const LydSound sound = LydSoundFor(settings);
  const auto image = ImageToPlay(sound.settings, sound.args);
  if (const auto* refusal = std::get_if<std::string>(&image)) {
    return "Lyden kunne ikke gemmes: " + *refusal;
  }
  if (const auto problem = platform::WriteFileReplacing(path, std::get<WaveImage>(image))) {
    return "Lyden kunne ikke gemmes: " + *problem;
  }
  return std::nullopt;
}

}  // namespace klangvirke
