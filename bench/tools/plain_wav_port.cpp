// klangvirke-wav as a plain port of it would be, the yardstick for the tool
// as a whole process (bench/tools/wav_process_bench.sh): the same options,
// the same file writer, but the sound built by the plain double builder and
// SDL linked into the program, so that every run loads it and the libraries
// it pulls in, whether it plays or not.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <variant>

#include "engine/image_builders.h"
#include "engine/lyd_sound.h"
#include "platform/file_output.h"
#include "platform/sdl/sdl_sound_service.h"
#include "tools/wav/wav_options.h"

namespace {

int Fail(int status, const std::string& line) {
  std::fprintf(stderr, "plain-wav-port: %s\n", line.c_str());
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace klangvirke;
  const auto parsed = wav::ParseWavOptions(argc, argv);
  if (const auto* error = std::get_if<wav::OptionError>(&parsed)) {
    return Fail(2, error->line);
  }
  const wav::WavOptions& options = std::get<wav::WavOptions>(parsed);
  if (options.help || options.version) {
    SDL_version linked;
    SDL_GetVersion(&linked);
    std::printf("plain port of klangvirke-wav, SDL %d.%d.%d\n", linked.major, linked.minor,
                linked.patch);
    return 0;
  }
  const LydSound sound = LydSoundFor(options.settings, options.factor);
  if (!FrequenciesPlayable(sound.settings.SampleRate, sound.args)) {
    return Fail(2, FrequencyTooHighMessage(sound.settings.SampleRate, sound.args));
  }
  const WaveImage image = BuildPlainWaveImage(sound.settings, sound.args);
  if (options.output == "-") {
    if (const auto problem = platform::WriteToStandardOutput(image)) {
      return Fail(1, *problem);
    }
  } else if (const auto failure = platform::WriteOutputFile(options.output, image)) {
    return Fail(1, platform::EnglishLine(*failure));
  }
  if (options.play) {
    platform::SdlSoundService player;
    player.PlayWaveImage(image);
  }
  return 0;
}
