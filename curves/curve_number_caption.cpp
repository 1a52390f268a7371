/*
 * Puts a curve's number into a translatable caption.
 */
#include "curves/curve_number_caption.h"

namespace klangvirke {

std::string CurveNumberCaption(const platform::Texts& texts, int number) {
  // The number replaces %1: 3 gives "Kurve nr 3" untranslated.
  return texts.Translate("Window", KLANGVIRKE_TEXT("Window", "Kurve nr %1"),
                         {std::to_string(number)});
}

}  // namespace klangvirke
