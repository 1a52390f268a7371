// The tutorial's formula as a screen reader reads it: one text in words
// ("g af x er lig I af x gange summen fra i lig 1 til uendelig af ..."),
// made of the pieces that show, on the first piece, which the keyboard
// reaches; the pieces themselves and their small labels are passed over.
#pragma once

#include <string>

namespace klangvirke {

class TForm1;

// The formula of the pieces that show now, in words; empty when none shows.
std::string FormulaInWords(const TForm1& form);

// Lets the first piece take the focus and read the formula in words, and
// hides the pieces' own texts from screen readers.
void ReadFormulaAsWords(TForm1& form);

}  // namespace klangvirke
