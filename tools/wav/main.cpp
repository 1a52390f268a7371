// klangvirke-wav: writes the sound the LYD button would play to a sound file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "klangvirke_version.h"
#include "platform/file_output.h"
#include "platform/language.h"
#include "platform/program_texts.h"
#include "platform/quoted.h"
#include "platform/sdl/sdl_sound_service.h"
#include "platform/texts.h"
#include "presets/preset_table.h"
#include "tools/wav/help_text.h"
#include "tools/wav/sound_request.h"
#include "tools/wav/sound_summary.h"
#include "tools/wav/wav_options.h"

namespace {

// These three values are described to the user in the exit status paragraph of the help text, so
// the two must change together.
constexpr int kWritten = 0;
constexpr int kNotWritten = 1;
constexpr int kBadInput = 2;

// Hands the status back so that a caller can print and return in one statement. Messages that are
// not failures pass 0 and ignore the result; they share the program name in front and stay off
// standard output, which may be carrying the sound.
int Fail(int status, const std::string& line) {
  std::fprintf(stderr, "klangvirke-wav: %s\n", line.c_str());
  return status;
}

// The presets' names as the window shows them in the language of texts.
std::string PresetList(const klangvirke::platform::Texts& texts) {
  std::string list;
  for (const klangvirke::PresetRow& row : klangvirke::PresetTable()) {
    // The table's caption is the key that is looked up in the "Window" context.
    list += texts.Translate("Window", std::string(row.caption).c_str()) + "\n";
  }
  return list;
}

// Standard error, sent to /dev/null while it lives: the sound library's
// own messages (ALSA's, for one) do not reach the terminal.
class QuietStandardError {
 public:
  // The old descriptor is duplicated first, since dup2 would otherwise lose it. If either the
  // duplicate or /dev/null cannot be had, standard error stays as it is.
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) {
      dup2(null, STDERR_FILENO);
    }
    // After dup2 descriptor 2 refers to /dev/null by itself, so this one can be closed.
    if (null >= 0) {
      close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  // A copy would restore and close the same saved descriptor a second time.
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// Plays the image; a missing sound device is told on one line in the
// program's language unless quiet.
void Play(const klangvirke::WaveImage& image, const klangvirke::wav::WavOptions& options,
          const klangvirke::platform::Texts& texts) {
  // Declared outside the block because the report writes into it by reference and it is read after
  // the sound service is gone. The block also ends the redirection, so the line below reaches the
  // real standard error.
  std::optional<std::string> silence;
  {
    klangvirke::platform::SdlSoundService sound;
    sound.SetSilenceReport([&silence](const std::string& reason) { silence = reason; });
    std::optional<QuietStandardError> quiet;
    if (!options.verbose) {
      quiet.emplace();
    }
    sound.PlayWaveImage(image);
  }
  if (silence && !options.quiet) {
    Fail(0, texts.Translate(
                "Sound", KLANGVIRKE_TEXT("Sound", "ingen lyd, for ingen lydenhed kunne åbnes (%1)"),
                {*silence}));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace klangvirke::wav;
  const auto parsed = ParseWavOptions(argc, argv);
  if (const auto* error = std::get_if<OptionError>(&parsed)) {
    return Fail(kBadInput, error->line);
  }
  const WavOptions& options = std::get<WavOptions>(parsed);
  // Help and version are answered before any language is chosen, so --language has no effect on
  // them.
  if (options.help) {
    return klangvirke::platform::PrintInformation("klangvirke-wav", HelpText());
  }
  if (options.version) {
    return klangvirke::platform::PrintInformation("klangvirke-wav",
                                                  klangvirke::VersionText("klangvirke-wav"));
  }
  // The language asked for, else the desktop's.
  const std::vector<std::string> translated = klangvirke::platform::TranslatedLanguages();
  const auto texts = klangvirke::platform::ProgramTexts(
      options.language.value_or(klangvirke::platform::DesktopLanguage(std::getenv, translated)));
  if (options.listPresets) {
    return klangvirke::platform::PrintInformation("klangvirke-wav", PresetList(*texts));
  }
  if (!options.analyse.empty()) {
    const auto lesson = AnalysedLesson(options.analyse);
    // Alternative 0 is the lesson's text, alternative 1 the line telling why there is none.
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
  // The whole file is made in memory before the output is touched, so a refused request leaves an
  // existing file alone.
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
  // Fetched only after FileFor has accepted the request, since std::get throws when ImageFor holds
  // something other than an image. Both the summary and the playing use this WaveImage, whatever
  // type of file was written.
  const auto image = std::get<klangvirke::WaveImage>(ImageFor(request));
  if (options.verbose) {
    const std::string where = options.output == "-" ? std::string("standard output")
                                                    : klangvirke::platform::Quoted(options.output);
    // Not a failure: Fail is used for its prefix and for standard error, which keeps the line out
    // of a sound written to standard output.
    Fail(0, "wrote " + where + ": " + SummaryText(Summarise(image)));
  }
  if (options.play) {
    // A missing sound device does not change the status: the file is written.
    Play(image, options, *texts);
  }
  return kWritten;
}
