/*
 * Turns parsed options into a sound, and the sound into the bytes of a file. The request made by
 * RequestFor carries settings and play arguments into ImageFor and FileFor, and FileFor goes
 * through ImageFor first, so one frequency check covers every format. AnalysedLesson runs the
 * other way, from a recording to lesson text. Failures come back as a ready line of text in the
 * second alternative of the returned variant.
 */
#include "tools/wav/sound_request.h"

#include "analysis/analysed_settings.h"
#include "analysis/sound_file_reader.h"
#include "analysis/tone_analysis.h"
#include "engine/image_builders.h"
#include "engine/lyd_sound.h"
#include "lesson/lesson.h"
#include "platform/quoted.h"

namespace klangvirke::wav {

SoundRequest RequestFor(const WavOptions& options) {
  const LydSound sound = LydSoundFor(options.settings, options.factor);
  return {sound.settings, sound.args};
}

std::variant<WaveImage, std::string> ImageFor(const SoundRequest& request) {
  auto image = ImageToPlay(request.settings, request.args);
  if (auto* refusal = std::get_if<std::string>(&image)) {
    return "--freq: " + *refusal + " (tones 1 and 2 may be at most 0.6 times --rate)";
  }
  return image;
}

std::variant<std::vector<std::uint8_t>, std::string> FileFor(const SoundRequest& request,
                                                             const WavOptions& options) {
  // The image is built even when its bytes go unused: building it is what refuses bad frequencies,
  // and ComputeMixValues must not be reached before that.
  auto image = ImageFor(request);
  const int bits = BitsOf(options);
  if (std::holds_alternative<std::string>(image) ||
      (options.format == analysis::SoundFormat::Wave && bits == 8)) {
    return image;
  }
  const std::vector<double> values = ComputeMixValues(request.settings, request.args);
  return analysis::EncodeSoundFile(values, request.settings.SampleRate, options.format, bits);
}

std::variant<std::string, std::string> AnalysedLesson(const std::string& path) {
  using Result = std::variant<std::string, std::string>;
  const auto read = analysis::ReadSoundFile(path);
  if (const auto* error = std::get_if<analysis::SoundFileError>(&read)) {
    // Both alternatives are std::string, so only the index tells a lesson (0) from an error line
    // (1).
    return Result(std::in_place_index<1>,
                  "cannot read " + platform::Quoted(path) + ": " + error->reason);
  }
  const auto& recording = std::get<analysis::Recording>(read);
  const auto found = analysis::AnalyseTone(recording);
  if (const auto* refusal = std::get_if<analysis::Refusal>(&found)) {
    return Result(std::in_place_index<1>,
                  platform::Quoted(path) + ": " + analysis::EnglishRefusal(*refusal));
  }
  lesson::Lesson lesson;
  lesson.settings =
      analysis::SettingsFor(std::get<analysis::AnalysedTone>(found), recording.sampleRate);
  lesson.view = lesson::LessonView::Simple;
  return Result(std::in_place_index<0>, lesson::LessonText(lesson));
}

}  // namespace klangvirke::wav
