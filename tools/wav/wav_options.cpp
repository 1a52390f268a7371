/*
 * Reads the command line into WavOptions in one or two passes of ReadOptions. The first pass
 * starts from the defaults and reports errors or finds a preset or lesson file. If it finds one,
 * ParseWavOptions builds a base from it and reads the same arguments again on top. BitsOf resolves
 * a bit depth left at 0 once the format is known.
 */
#include "tools/wav/wav_options.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "lesson/lesson.h"
#include "platform/option_reader.h"
#include "platform/quoted.h"
#include "tools/wav/option_table.h"

namespace klangvirke::wav {
namespace {

using platform::Quoted;

OptionError Problem(std::string_view name, std::initializer_list<std::string_view> what) {
  std::string line(name);
  line.append(": ");
  for (const std::string_view part : what) {
    line.append(part);
  }
  return {line};
}

// Applies every option in turn to options.
std::variant<WavOptions, OptionError> ReadOptions(int argc, const char* const argv[],
                                                  WavOptions options) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto specs = WavOptionSpecs();
  platform::OptionReader reader(args, specs);
  // Repeated options count too, so --analyse given twice is refused below.
  int given = 0;
  while (!reader.AtEnd()) {
    const auto read = reader.Next();
    if (!read) {
      return OptionError{reader.Problem()};
    }
    if (read->option == nullptr) {
      return OptionError{"unexpected argument " + Quoted(read->value) + "; see --help"};
    }
    ++given;
    // The option's offset in specs serves as its row in the table, so WavOptionSpecs must keep the
    // order of WavOptionTable.
    const OptionEntry& entry = WavOptionTable()[read->option - specs.data()];
    if (!entry.apply(read->value, options)) {
      return OptionError{platform::BadValueLine(*read->option, entry.accepted, read->value)};
    }
    // Returns at once, so a bad argument after --help goes unreported, while one before it is
    // still an error.
    if (options.help || options.version) {
      return options;
    }
  }
  if (options.listPresets) {
    return options;
  }
  if (!options.analyse.empty()) {
    if (given != 1) {
      return Problem("--analyse", {"takes no other option"});
    }
    return options;
  }
  if (options.output.empty()) {
    return Problem("-o", {"missing, expected ", FindOption("--output")->accepted});
  }
  // Checked only after the loop, because --format and --bits may come in either order.
  if (options.format == analysis::SoundFormat::Ogg && options.bits != 0) {
    return Problem("--bits", {"not taken with --format ogg, which has no bit depth"});
  }
  if (options.format == analysis::SoundFormat::Flac && options.bits == 8) {
    return Problem("--bits", {"expected 16 or 24 with --format flac"});
  }
  return options;
}

}  // namespace

int BitsOf(const WavOptions& options) {
  if (options.bits != 0) {
    return options.bits;
  }
  switch (options.format) {
    case analysis::SoundFormat::Wave:
      return 8;
    case analysis::SoundFormat::Flac:
      return 16;
    case analysis::SoundFormat::Ogg:
      return 0;
  }
  return 8;
}

std::variant<WavOptions, OptionError> ParseWavOptions(int argc, const char* const argv[]) {
  auto read = ReadOptions(argc, argv, WavOptions{});
  const auto* first = std::get_if<WavOptions>(&read);
  if (first == nullptr || first->help || first->version ||
      (first->preset == nullptr && first->settingsFile.empty())) {
    return read;
  }
  // Every option was accepted; read them again on top of the lesson and the
  // preset, so that those count only where no other option sets a value.
  WavOptions base;
  if (!first->settingsFile.empty()) {
    const auto lesson = lesson::LoadLesson(first->settingsFile);
    if (const auto* error = std::get_if<lesson::LessonError>(&lesson)) {
      return Problem("--settings", {lesson::EnglishMessage(*error, first->settingsFile)});
    }
    base.settings = std::get<lesson::Lesson>(lesson).settings;
  }
  // Comes after the lesson, so that the preset wins where both set a value.
  if (first->preset != nullptr) {
    ApplyPresetOutcome(*first->preset, base.settings);
  }
  // The base holds nothing but settings, so this pass also fills in output, format, preset and the
  // rest again.
  return ReadOptions(argc, argv, base);
}

}  // namespace klangvirke::wav
