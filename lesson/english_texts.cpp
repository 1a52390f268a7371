#include "lesson/english_texts.h"

#include <string_view>

namespace klangvirke::lesson {
namespace {

struct Translation {
  std::string_view source;
  std::string_view english;
};

constexpr Translation kTranslations[] = {
#include "english_lesson_texts.inc"
};

class EnglishTexts final : public platform::Texts {
 public:
  using Texts::Translate;
  std::string Translate(const char* context, const char* source) const override {
    if (std::string_view(context) == "Lesson") {
      for (const Translation& translation : kTranslations) {
        if (translation.source == source) {
          return std::string(translation.english);
        }
      }
    }
    return source;
  }
};

}  // namespace

const platform::Texts& EnglishLessonTexts() {
  static const EnglishTexts texts;
  return texts;
}

}  // namespace klangvirke::lesson
