/*
 * Answers requests for the lesson's texts from an English table compiled into the program; where
 * the table gives nothing, the caller gets the source text back.
 */
#include "lesson/english_texts.h"

#include <string_view>

namespace klangvirke::lesson {
namespace {

struct TableEntry {
  const char* language;
  const char* context;
  const char* source;
  const char* translation;
};

constexpr TableEntry kTable[] = {
#include "english_table.inc"
};

class EnglishTexts final : public platform::Texts {
 public:
  using Texts::Translate;
  std::string Translate(const char* context, const char* source) const override {
    if (std::string_view(context) == "Lesson") {
      for (const TableEntry& entry : kTable) {
        // An entry whose translation is empty counts as missing, so that the source is shown
        // instead of a blank.
        if (std::string_view(entry.context) == context &&
            std::string_view(entry.source) == source && entry.translation[0] != '\0') {
          return entry.translation;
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
