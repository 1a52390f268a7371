// Klangvirke: plays the start tone. (The window comes with the next step.)
#include <cstdio>

#include "engine/overlap.h"
#include "engine/play_tones.h"
#include "platform/sdl/sdl_sound_service.h"

namespace {

class StderrMessageBox final : public klangvirke::platform::MessageBox {
 public:
  void Show(const std::string& text) override {
    std::fprintf(stderr, "Klangvirke: %s\n", text.c_str());
  }
};

}  // namespace

int main() {
  using namespace klangvirke;
  ToneSettings settings = StartToneSettings();
  BtnJusterParClick(settings);
  const auto factor = VolumeFactor(settings.ToneCount, MaxOverlap(settings));
  StderrMessageBox messages;
  platform::SdlSoundService sound;
  PlayTones(settings, PlayArgumentsFor(settings, factor), messages, sound);
  return 0;
}
