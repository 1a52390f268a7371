// Feeds arbitrary bytes to the lesson reader as a whole file and checks what
// it makes of them: a lesson whose every key holds a value the key accepts,
// which written out reads back the same; or a refusal whose messages, in
// both languages, are one line that names the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "lesson/lesson.h"
#include "lesson/setting_keys.h"

namespace {

using namespace klangvirke::lesson;

void Require(bool holds, const char* what, std::string_view text) {
  if (!holds) {
    std::fprintf(stderr, "lesson reader: %s for a file of %zu bytes\n", what, text.size());
    std::abort();
  }
}

void CheckRefusal(const LessonError& error, std::string_view text) {
  for (const std::string& message :
       {MessageInLanguage(error, "f.klangvirke"), EnglishMessage(error, "f.klangvirke")}) {
    Require(message.find('\n') == std::string::npos, "a message runs over two lines", text);
    Require(message.find("\"f.klangvirke\"") != std::string::npos, "a message names no file", text);
  }
}

void CheckLesson(const Lesson& lesson, std::string_view text) {
  for (const SettingKey& key : SettingKeys()) {
    Require(Accepts(key, lesson.settings), "a key holds a value it does not accept", text);
  }
  const auto again = ParseLesson(LessonText(lesson));
  Require(std::holds_alternative<Lesson>(again), "a lesson written out is refused", text);
  Require(std::get<Lesson>(again) == lesson, "a lesson written out reads back otherwise", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = ParseLesson(text);
  if (const auto* error = std::get_if<LessonError>(&parsed)) {
    CheckRefusal(*error, text);
  } else {
    CheckLesson(std::get<Lesson>(parsed), text);
  }
  return 0;
}
