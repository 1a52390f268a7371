// Reading a typed number. The form accepted is: any number of leading
// blanks; an optional "+" or "-"; digits with at most one "." among them (at
// least one digit); optionally an exponent, "E" or "e" with an optional sign
// and at least one digit; and nothing after it, not even a blank. The
// decimal point is always ".", whatever the user's number settings say.
#pragma once

#include <string>
#include <string_view>

namespace klangvirke {

enum class ReadOutcome {
  NotANumber,  // the text is not of the form above
  Number,      // value holds the number, always finite; 0 (with the text's
               // sign) for a number too small for a double
  OutOfRange,  // of the form, but too large for a double
};

struct NumberReading {
  ReadOutcome outcome = ReadOutcome::NotANumber;
  double value = 0;  // 0 unless outcome is Number
};

// Reads the whole of text; never reads past its end and never throws.
NumberReading ReadNumber(std::string_view text) noexcept;

// The same, but the user's decimal separator (a comma in Danish number
// settings) is taken as the decimal point as well as "."; still at most one
// of them. With "." as the user's separator this is ReadNumber, so that a
// comma stays refused there.
NumberReading ReadNumber(std::string_view text, std::string_view userSeparator) noexcept;

}  // namespace klangvirke
