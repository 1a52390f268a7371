// Damages good lessons as hands and editors do and checks what the reader
// makes of them. The input is not the file itself but a list of edits: its
// first byte picks one of a few good lessons, and each further group of
// four bytes cuts, inserts, overwrites or truncates at a place in it, so
// that the fuzzer spends its time near lessons that almost read rather than
// on bytes that are not JSON at all. What comes out is either a lesson
// whose every key holds a value the key accepts, which written out reads
// back the same, or a refusal whose messages, in both languages, are one
// line that names the file, and, for a file that is not JSON, a place that
// lies inside the file and the reason.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "lesson/lesson.h"
#include "lesson/setting_keys.h"

namespace {

using namespace klangvirke;
using namespace klangvirke::lesson;

void Require(bool holds, const char* what, std::string_view text) {
  if (!holds) {
    std::fprintf(stderr, "lesson mutation: %s for a file of %zu bytes\n", what, text.size());
    std::abort();
  }
}

std::string GoodLesson(std::uint8_t which) {
  Lesson lesson;
  switch (which % 4) {
    case 0:
      break;
    case 1:
      lesson.settings.ToneCount = 4;
      lesson.settings.ToneStart = {0, 0, 250, 250, 5000};
      lesson.settings.VibDepth = 125;
      lesson.settings.VibRate = 6;
      lesson.settings.VolCurveNo = 9;
      break;
    case 2:
      lesson.view = LessonView::Extended;
      lesson.settings.PartialLevel[kSineRow][1] = -100;
      lesson.settings.PartialLevel[kCosineRow][12] = 37;
      lesson.settings.SampleRate = 44100;
      break;
    default:
      // The same by hand, with a byte order mark, blanks and unknown keys.
      return "\xEF\xBB\xBF{ \"title\": \"Uge 3: fløjte\", \"format\":\"klangvirke\",\r\n"
             "\"version\":1, \"rate\": 11025, \"freq\": [4.4e2, 330.0, 275, 440],\n"
             "\t\"notes\": {\"a\": [null, true, false, -0.5e-3, \"\\u00e6\\ud834\\udd1e\"]},"
             "\"sine\": [100, 50, 30, 25, 20, 10, 0, 0, 0, 0, 0, -0]}";
  }
  return LessonText(lesson);
}

constexpr std::string_view kPieces[] = {"{",     "}",
                                        "[",     "]",
                                        ",",     ":",
                                        "\"",    "\\",
                                        "-",     ".",
                                        "e",     "0",
                                        "9",     " ",
                                        "\n",    "\\u",
                                        "\xC3",  "\xFF",
                                        "ø",     "\xEF\xBB\xBF",
                                        "null",  "true",
                                        "1e999", "\"rate\": ",
                                        "[[[[",  "\"version\": 2"};

// Applies one edit of four bytes: what, where (two bytes) and which piece.
void Edit(std::string& text, const std::uint8_t* edit) {
  if (text.empty()) {
    text = "{}";
  }
  const std::size_t at = (std::size_t{edit[1]} << 8 | edit[2]) % text.size();
  switch (edit[0] % 4) {
    case 0:
      text.erase(at, 1 + edit[3] % 8);
      break;
    case 1:
      text.insert(at, kPieces[edit[3] % std::size(kPieces)]);
      break;
    case 2:
      text[at] = static_cast<char>(edit[3]);
      break;
    default:
      text.resize(at);
      break;
  }
}

// The number of characters (not bytes) of each line, for the error's place.
bool PlaceLiesInside(std::string_view text, const JsonError& error) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  int line = 1;
  int characters = 0;
  for (const char c : text) {
    if (line == error.line && c == '\n') {
      break;
    }
    if (c == '\n') {
      ++line;
    } else if (line == error.line && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++characters;
    }
  }
  // The place may be just after the last character, where more was due.
  return line == error.line && error.column >= 1 && error.column <= characters + 1;
}

void CheckRefusal(const LessonError& error, std::string_view text) {
  for (const std::string& message :
       {MessageInLanguage(error, "f.klangvirke"), EnglishMessage(error, "f.klangvirke")}) {
    Require(message.find('\n') == std::string::npos, "a message runs over two lines", text);
    Require(message.find("\"f.klangvirke\"") != std::string::npos, "a message names no file", text);
  }
  if (error.kind == LessonError::Kind::NotJson) {
    Require(PlaceLiesInside(text, error.json), "the place of an error lies outside the file", text);
    Require(!error.json.source.empty(), "a file that is not JSON is refused without a reason",
            text);
    const std::string english = EnglishMessage(error, "f.klangvirke");
    Require(english.find(error.json.what) == std::string::npos,
            "the English message gives the Danish reason", text);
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
  if (size == 0) {
    return 0;
  }
  std::string text = GoodLesson(data[0]);
  for (std::size_t at = 1; at + 4 <= size && at < 1 + 4 * 64; at += 4) {
    Edit(text, data + at);
  }
  const auto parsed = ParseLesson(text);
  if (const auto* error = std::get_if<LessonError>(&parsed)) {
    CheckRefusal(*error, text);
  } else {
    CheckLesson(std::get<Lesson>(parsed), text);
  }
  return 0;
}
