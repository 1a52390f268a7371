// Names for the cases of parameterised tests that GoogleTest and ctest can
// show and select: the letters and digits of a text that says what the case
// is, and its index, so that every name is unique and the same in every run.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace klangvirke {

inline std::string CaseName(std::string_view text, std::size_t index) {
  constexpr std::size_t kLongest = 40;
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 && name.size() < kLongest) {
      name += c;
    }
  }
  return name + "_" + std::to_string(index);
}

}  // namespace klangvirke
