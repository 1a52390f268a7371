/*
 * Wraps help texts greedily, word by word. OptionLine builds the option's start of the line and
 * Wrapped runs the description on from it, both measuring in characters rather than bytes.
 */
#include "platform/help_layout.h"

namespace klangvirke::platform {
namespace {

// Columns a UTF-8 text takes: one for each character.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a character, so "å", two bytes, counts once.
    columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return columns;
}

}  // namespace

std::string Wrapped(std::string_view text, std::string_view first, std::size_t indent) {
  std::string wrapped;
  std::string line(first);
  bool lineHasWord = false;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find(' ', from);
    end = end == std::string_view::npos ? text.size() : end;
    const std::string_view word = text.substr(from, end - from);
    from = end + 1;
    if (word.empty()) {
      continue;
    }
    // A line without a word takes any word, so one too long for the width overflows rather than
    // leaving a line with no word.
    if (lineHasWord && Columns(line) + 1 + Columns(word) > kHelpWidth) {
      wrapped += line + "\n";
      line.assign(indent, ' ');
      lineHasWord = false;
    }
    line += lineHasWord ? " " : "";
    line += word;
    lineHasWord = true;
  }
  return wrapped + line + "\n";
}

std::string OptionLine(std::string_view option, std::string_view description) {
  std::string first = "  ";
  first += option;
  // At least two spaces follow the option: one of 20 columns still fits, one of 21 does not.
  if (Columns(first) + 2 > kHelpColumn) {
    // A long option stands on a line of its own.
    return first + "\n" + Wrapped(description, std::string(kHelpColumn, ' '), kHelpColumn);
  }
  first.append(kHelpColumn - Columns(first), ' ');
  return Wrapped(description, first, kHelpColumn);
}

}  // namespace klangvirke::platform
