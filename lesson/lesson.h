// A lesson: the tone settings a teacher prepared and the view of the
// partials they are shown in, as a small JSON file (.klangvirke, UTF-8):
//
//   {"format": "klangvirke", "version": 1, "view": "simple", "rate": 22050,
//    "tones": 1, "freq": [440.0, 330.0, 275.0, 440.0], "start": [0, 0, 0, 0],
//    "length": 2500, "volume": 100, "sine": [100, 50, 30, 25, 20, 10, 0, 0, 0, 0, 0, 0],
//    "cosine": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "envelope": 1, "damping": 1,
//    "vibrato-depth": 0.0, "vibrato-rate": 0}
//
// "format" and "version" must be there; every other key that is missing
// takes its start value, and keys the program does not know are passed over.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/tone_settings.h"
#include "lesson/json_reader.h"
#include "platform/texts.h"

namespace klangvirke::lesson {

inline constexpr std::string_view kLessonFormat = "klangvirke";
inline constexpr int kLessonVersion = 1;
inline constexpr std::string_view kLessonExtension = ".klangvirke";

enum class LessonView { Simple, Extended };

struct Lesson {
  // The levels as given; the coefficients are normalised.
  ToneSettings settings = StartToneSettings();
  LessonView view = LessonView::Simple;

  bool operator==(const Lesson&) const = default;
};

// Why a file is not a lesson the program can open.
struct LessonError {
  enum class Kind {
    Unreadable,    // errorNumber says why; 0: larger than kMaxLessonBytes
    NotJson,       // json says where
    NotALesson,    // not an object, or "format" missing or not "klangvirke"
    NewerVersion,  // version says which
    BadValue,      // key (and element, from 1, for one element of a list)
  };
  Kind kind = Kind::NotJson;
  int errorNumber = 0;
  JsonError json;
  long long version = 0;
  std::string key;
  int element = 0;
};

inline constexpr std::size_t kMaxLessonBytes = 1 << 20;

// A text larger than kMaxLessonBytes is refused as Unreadable with
// errorNumber 0 before it is read.
std::variant<Lesson, LessonError> ParseLesson(std::string_view text);

// Reads the file at path; never waits for a writer of a FIFO that has none.
std::variant<Lesson, LessonError> LoadLesson(const std::string& path);

// The file's text: every key, one a line, in the order of SettingKeys.
std::string LessonText(const Lesson& lesson);

// One line for the user, naming the file, the key and what it accepts; the
// Danish one in the language of texts.
std::string MessageInLanguage(const LessonError& error, std::string_view path,
                              const platform::Texts& texts = platform::SourceTexts());
std::string EnglishMessage(const LessonError& error, std::string_view path);

}  // namespace klangvirke::lesson
