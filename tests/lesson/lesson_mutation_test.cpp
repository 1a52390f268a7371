// Lesson files are written by hand and handed around, so the reader takes
// anything: thousands of damaged copies of a lesson, made the same way on
// every run, are each either read into settings every key accepts (and
// then written and read back to the same) or refused with a message of one
// line. Under the sanitized build this also looks for memory faults.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "lesson/lesson.h"
#include "lesson/setting_keys.h"

namespace klangvirke::lesson {
namespace {

std::string Damaged(std::string text, std::mt19937& random) {
  constexpr std::string_view kPieces[] = {
      "{", "}", "[",  "]",   ",",    ":",    "\"",   "\\",   "-",     ".",          "e",   "0",
      "9", " ", "\n", "\\u", "\xC3", "\xFF", "null", "true", "1e999", "\"rate\": ", "[[[["};
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = random() % text.size();
    switch (random() % 4) {
      case 0:
        text.erase(at, 1 + random() % 8);
        break;
      case 1:
        text.insert(at, kPieces[random() % std::size(kPieces)]);
        break;
      case 2:
        text[at] = static_cast<char>(random() % 256);
        break;
      default:
        text = text.substr(0, at);
        break;
    }
  }
  return text;
}

TEST(LessonMutation, ADamagedLessonIsReadWholeOrRefusedWhole) {
  Lesson start;
  start.settings.ToneCount = 3;
  start.settings.PartialLevel[kCosineRow][2] = -40;
  start.view = LessonView::Extended;
  const std::string original = LessonText(start);
  std::mt19937 random(16);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    const std::string text = Damaged(original, random);
    const auto parsed = ParseLesson(text);
    if (const auto* error = std::get_if<LessonError>(&parsed)) {
      const std::string message = MessageInLanguage(*error, "x.klangvirke");
      ASSERT_EQ(message.find('\n'), std::string::npos) << text;
      ASSERT_EQ(EnglishMessage(*error, "x.klangvirke").find('\n'), std::string::npos) << text;
      continue;
    }
    ++accepted;
    const Lesson& lesson = std::get<Lesson>(parsed);
    for (const SettingKey& key : SettingKeys()) {
      ASSERT_TRUE(Accepts(key, lesson.settings)) << key.key << "\n" << text;
    }
    const auto again = ParseLesson(LessonText(lesson));
    ASSERT_TRUE(std::holds_alternative<Lesson>(again)) << text;
    ASSERT_EQ(std::get<Lesson>(again), lesson) << text;
  }
  // Some damage (a blank more or less, a key lost) leaves a readable lesson.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace klangvirke::lesson
