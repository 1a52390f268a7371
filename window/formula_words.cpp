/*
 * Gives a screen reader the formula as one spoken sentence instead of a row of separate pieces.
 * One function joins the translated words of the pieces shown at that moment. The other hands it
 * to F1 as a callback for its accessible name and hides the remaining pieces, so the formula isn't
 * read twice.
 */
#include "window/formula_words.h"

#include <array>

#include "window/form1.h"

namespace klangvirke {
namespace {

// The texts marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kTextContext = "ScreenReader";

// Pieces 1..12 in words, each as the piece reads on the screen.
constexpr std::array<const char*, 12> kPieceWords = {
    KLANGVIRKE_TEXT("ScreenReader", "g af x er lig"),
    KLANGVIRKE_TEXT("ScreenReader", "I af x gange"),
    KLANGVIRKE_TEXT("ScreenReader", "summen fra i lig 1 til uendelig af"),
    KLANGVIRKE_TEXT("ScreenReader", "i gange"),
    KLANGVIRKE_TEXT("ScreenReader", "a i gange sinus af i gange 2 pi gange frek"),
    KLANGVIRKE_TEXT("ScreenReader", "af x"),
    KLANGVIRKE_TEXT("ScreenReader", "gange x"),
    KLANGVIRKE_TEXT("ScreenReader", "plus i gange b i gange cosinus af i gange 2 pi gange frek"),
    KLANGVIRKE_TEXT("ScreenReader", "af x"),
    KLANGVIRKE_TEXT("ScreenReader", "gange x"),
    KLANGVIRKE_TEXT("ScreenReader",
                    "hvor frek af x er lig grundfrek plus vibratodybde gange parentes 1 plus "
                    "sinus af 2 pi gange vibratofrekvens gange x slut parentes"),
    KLANGVIRKE_TEXT("ScreenReader", "gange dæmpningen af vibratoen af x"),
};

}  // namespace

std::string FormulaInWords(const TForm1& form) {
  std::string words;
  for (int k = 1; k <= 12; ++k) {
    const platform::Panel* piece = form.FormulaPanel[k];
    if (piece == nullptr || !piece->Shown()) {
      continue;
    }
    words +=
        (words.empty() ? "" : " ") +
        form.Services.texts.Translate(kTextContext, kPieceWords[static_cast<std::size_t>(k - 1)]);
  }
  return words;
}

// The callback holds a reference to the form, which must therefore outlive F1's use of it.
void ReadFormulaAsWords(TForm1& form) {
  form.F1.SetReadOnFocus(true);
  form.F1.SetAccessibleNameSource([&form] { return FormulaInWords(form); });
  for (platform::Control* piece : std::initializer_list<platform::Control*>{
           &form.F2, &form.F3, &form.F4, &form.F5, &form.F6, &form.F7, &form.F8, &form.F9,
           &form.f10, &form.F11, &form.F12, &form.LabelHVOR}) {
    piece->SetAccessibleHidden(true);
  }
  // Reaches only direct children present at this call; labels added later stay unhidden.
  for (platform::Control* piece : {&form.F3, &form.F5, &form.F8, &form.F11, &form.F12}) {
    for (platform::Control* label : piece->Children()) {
      label->SetAccessibleHidden(true);
    }
  }
}

}  // namespace klangvirke
