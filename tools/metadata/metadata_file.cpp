/*
 * Copies a template line by line, and writes a line that holds a key between two @ signs once for
 * each language that has a text for it. FillTemplate finds and checks the place, FilledLine builds
 * the line in the desktop or XML form, and XmlEscaped prepares XML values. The first language
 * decides which keys are known.
 */
#include "tools/metadata/metadata_file.h"

namespace klangvirke::metadata {
namespace {

// Goes over the input once and never over the result, so the ampersand an entity brings in is not
// itself escaped.
std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// line with its place [at, at + length) holding text, for language (the
// default one when marked is false).
std::string FilledLine(std::string_view line, std::size_t at, std::size_t length, Format format,
                       const std::string& language, const std::string& text, bool marked) {
  const std::string before(line.substr(0, at));
  const std::string after(line.substr(at + length));
  if (format == Format::Desktop) {
    // "Key=" before the place: the mark goes between the key and "=".
    const std::string key = before.substr(0, before.size() - 1);
    // FillTemplate lets a desktop place through only right after "=", so before ends in it:
    // "Name=" marked for da gives "Name[da]=".
    return (marked ? key + "[" + language + "]=" : before) + text + after;
  }
  const std::string value = XmlEscaped(text);
  if (!marked) {
    return before + value + after;
  }
  // After the name of the element the place stands in.
  const std::size_t open = before.rfind('<');
  // Stopping at a blank too puts xml:lang straight after the element's name, ahead of attributes
  // already there.
  const std::size_t nameEnd = before.find_first_of(" >", open);
  return before.substr(0, nameEnd) + " xml:lang=\"" + language + "\"" + before.substr(nameEnd) +
         value + after;
}

}  // namespace

Filled FillTemplate(std::string_view templateText, Format format,
                    const std::vector<LanguageTexts>& languages) {
  Filled filled;
  std::size_t lineNumber = 0;
  for (std::size_t from = 0; from < templateText.size();) {
    std::size_t end = templateText.find('\n', from);
    end = end == std::string_view::npos ? templateText.size() : end;
    const std::string_view line = templateText.substr(from, end - from);
    // For a last line without a newline this lies past the size and ends the loop.
    from = end + 1;
    ++lineNumber;
    const std::size_t at = line.find('@');
    const std::size_t close = at == std::string_view::npos ? at : line.find('@', at + 1);
    if (close == std::string_view::npos) {
      filled.text.append(line).append("\n");
      continue;
    }
    const std::string_view key = line.substr(at + 1, close - at - 1);
    const bool placeFits = format == Format::Xml ? line.rfind('<', at) != std::string_view::npos
                                                 : at > 0 && line[at - 1] == '=';
    const auto known = languages.empty() ? nullptr : &languages.front().texts;
    if (!placeFits || known == nullptr || known->find(key) == known->end()) {
      // filled.text holds the lines before this one, so callers must look at problem first.
      filled.problem = "line " + std::to_string(lineNumber) + ": no text \"" + std::string(key) +
                       "\" can stand there";
      return filled;
    }
    for (std::size_t i = 0; i < languages.size(); ++i) {
      const auto found = languages[i].texts.find(key);
      if (found != languages[i].texts.end()) {
        filled.text += FilledLine(line, at, close + 1 - at, format, languages[i].language,
                                  found->second, i > 0) +
                       "\n";
      }
    }
  }
  return filled;
}

}  // namespace klangvirke::metadata
