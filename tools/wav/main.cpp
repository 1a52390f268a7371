// klangvirke-wav: writes the sound the LYD button would play to a WAVE file.
#include <cstdio>
#include <string>
#include <variant>

#include "klangvirke_version.h"
#include "platform/file_output.h"
#include "platform/sdl/sdl_sound_service.h"
#include "tools/wav/help_text.h"
#include "tools/wav/sound_request.h"
#include "tools/wav/wav_options.h"

namespace {

constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;

int Fail(int status, const std::string& line) {
  std::fprintf(stderr, "klangvirke-wav: %s\n", line.c_str());
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace klangvirke::wav;
  const auto parsed = ParseWavOptions(argc, argv);
  if (const auto* error = std::get_if<OptionError>(&parsed)) {
    return Fail(kBadInput, error->line);
  }
  const WavOptions& options = std::get<WavOptions>(parsed);
  if (options.help) {
    std::fputs(HelpText().c_str(), stdout);
    return kWritten;
  }
  if (options.version) {
    std::fputs(klangvirke::VersionText("klangvirke-wav").c_str(), stdout);
    return kWritten;
  }
  if (!options.analyse.empty()) {
    const auto lesson = AnalysedLesson(options.analyse);
    if (lesson.index() == 1) {
      return Fail(kBadInput, std::get<1>(lesson));
    }
    const std::string& text = std::get<0>(lesson);
    if (const auto problem = klangvirke::platform::WriteToStandardOutput(
            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
      return Fail(kNotWritten, *problem);
    }
    return kWritten;
  }
  const SoundRequest request = RequestFor(options);
  const auto file = FileFor(request, options);
  if (const auto* refusal = std::get_if<std::string>(&file)) {
    return Fail(kBadInput, *refusal);
  }
  const auto& bytes = std::get<std::vector<std::uint8_t>>(file);
  if (options.output == "-") {
    if (const auto problem = klangvirke::platform::WriteToStandardOutput(bytes)) {
      return Fail(kNotWritten, *problem);
    }
  } else if (const auto failure = klangvirke::platform::WriteOutputFile(options.output, bytes)) {
    return Fail(kNotWritten, klangvirke::platform::EnglishLine(*failure));
  }
  if (options.play) {
    // A missing sound device is reported by the service; the file is written.
    klangvirke::platform::SdlSoundService sound;
    sound.PlayWaveImage(std::get<klangvirke::WaveImage>(ImageFor(request)));
  }
  return kWritten;
}
