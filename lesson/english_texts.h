// The lesson's texts in English without Qt's translation system, for
// klangvirke-wav, whose output is English: the translations of the
// "Lesson" context of translations/klangvirke_en.ts, made into a table at
// build time (cmake/translation_table.py), so that they are the very texts
// the window and klangvirke-script show in English.
#pragma once

#include "platform/texts.h"

namespace klangvirke::lesson {

const platform::Texts& EnglishLessonTexts();

}  // namespace klangvirke::lesson
