// Feeds arbitrary bytes to the number reader and checks what it says
// against a reference: a small state machine of the accepted form, and the
// C library's strtod for the value of every text of that form.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "partials/number_reader.h"

namespace {

using klangvirke::NumberReading;
using klangvirke::ReadNumber;
using klangvirke::ReadOutcome;

void Require(bool holds, const char* what, std::string_view text) {
  if (!holds) {
    std::fprintf(stderr, "number reader: %s for a text of %zu bytes\n", what, text.size());
    std::abort();
  }
}

// The accepted form as a state machine, one state per place in the text.
enum class State { Blanks, Sign, Whole, LonePoint, Fraction, ExponentMark, ExponentSign, Exponent };

enum class Symbol { Blank, Sign, Digit, Point, ExponentMark, Other };

Symbol Classify(char c) {
  if (c == ' ') {
    return Symbol::Blank;
  }
  if (c == '+' || c == '-') {
    return Symbol::Sign;
  }
  if (c >= '0' && c <= '9') {
    return Symbol::Digit;
  }
  if (c == '.') {
    return Symbol::Point;
  }
  if (c == 'e' || c == 'E') {
    return Symbol::ExponentMark;
  }
  return Symbol::Other;
}

// The next state, or false when the symbol cannot come here.
bool Step(State& state, Symbol symbol) {
  struct Move {
    State from;
    Symbol on;
    State to;
  };
  static constexpr Move kMoves[] = {
      {State::Blanks, Symbol::Blank, State::Blanks},
      {State::Blanks, Symbol::Sign, State::Sign},
      {State::Blanks, Symbol::Digit, State::Whole},
      {State::Blanks, Symbol::Point, State::LonePoint},
      {State::Sign, Symbol::Digit, State::Whole},
      {State::Sign, Symbol::Point, State::LonePoint},
      {State::Whole, Symbol::Digit, State::Whole},
      {State::Whole, Symbol::Point, State::Fraction},
      {State::Whole, Symbol::ExponentMark, State::ExponentMark},
      {State::LonePoint, Symbol::Digit, State::Fraction},
      {State::Fraction, Symbol::Digit, State::Fraction},
      {State::Fraction, Symbol::ExponentMark, State::ExponentMark},
      {State::ExponentMark, Symbol::Sign, State::ExponentSign},
      {State::ExponentMark, Symbol::Digit, State::Exponent},
      {State::ExponentSign, Symbol::Digit, State::Exponent},
      {State::Exponent, Symbol::Digit, State::Exponent},
  };
  for (const Move& move : kMoves) {
    if (move.from == state && move.on == symbol) {
      state = move.to;
      return true;
    }
  }
  return false;
}

bool OfTheAcceptedForm(std::string_view text) {
  State state = State::Blanks;
  for (const char c : text) {
    if (!Step(state, Classify(c))) {
      return false;
    }
  }
  return state == State::Whole || state == State::Fraction || state == State::Exponent;
}

bool SameDouble(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

void Check(std::string_view text) {
  const NumberReading reading = ReadNumber(text);
  if (!OfTheAcceptedForm(text)) {
    Require(reading.outcome == ReadOutcome::NotANumber, "a text not of the form was read", text);
    Require(reading.value == 0, "a refused text has a value", text);
    return;
  }
  Require(reading.outcome != ReadOutcome::NotANumber, "a text of the form was refused", text);
  // The form has no NUL, so strtod sees all of it; it skips the blanks and
  // takes the sign itself, and the default "C" locale reads "." as the point.
  const std::string terminated(text);
  char* end = nullptr;
  errno = 0;
  const double expected = std::strtod(terminated.c_str(), &end);
  const bool tooLargeOrSmall = errno == ERANGE;
  Require(end == terminated.c_str() + terminated.size(), "strtod stopped early", text);
  if (reading.outcome == ReadOutcome::Number) {
    Require(std::isfinite(reading.value), "an accepted value is not finite", text);
    Require(SameDouble(reading.value, expected), "the value differs from strtod's", text);
    Require(!tooLargeOrSmall || !std::isinf(expected), "a value too large was taken", text);
  } else {
    Require(tooLargeOrSmall && std::isinf(expected),
            "a number a double holds, or one too small for it, was called out of range", text);
    Require(reading.value == 0, "an out-of-range text has a value", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text);
  // A view that ends inside the buffer: the bytes after it must not count.
  Check(text.substr(0, size / 2));
  return 0;
}
