/*
 * Puts the number into the translated caption pattern, so 3 gives "Kurve nr 3" where the text
 * stays untranslated.
 */
#include "window/window_texts.h"

namespace klangvirke {
namespace {

constexpr const char* kTextContext = "Window";

}  // namespace

std::string CurveNumberCaption(const platform::Texts& texts, int number) {
  return texts.Translate(kTextContext, KLANGVIRKE_TEXT("Window", "Kurve nr %1"),
                         {std::to_string(number)});
}

}  // namespace klangvirke
