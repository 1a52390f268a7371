/*
 * Turns script lines into actions or error messages. ScriptReader::Next takes lines from the
 * stream until one is not blank and hands each to ParseScriptLine, which cuts off the first word,
 * looks up its parser in a table and passes it the rest as Arguments. The parsers check the number
 * and form of the arguments, not whether a named control or file exists. Arguments holds views
 * into the line being read, so the actions and errors that outlive it carry their own strings.
 */
#include "tools/script/script_parser.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "platform/quoted.h"

namespace klangvirke::script {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimStart(std::string_view text) {
  const auto start = text.find_first_not_of(kBlanks);
  return start == std::string_view::npos ? std::string_view{} : text.substr(start);
}

std::string_view Trim(std::string_view text) {
  text = TrimStart(text);
  // For text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = TrimStart(text); !text.empty(); text = TrimStart(text)) {
    // The last word has no blank after it; min turns npos into the end of the text.
    const auto end = std::min(text.find_first_of(kBlanks), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

using platform::Quoted;

// Digits with an optional leading minus, of any length; a number beyond
// what 64 bits hold is taken as the nearest one they hold.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  // The check is needed because from_chars alone would accept "12x" as 12. A lone "-", "+5" and
  // "--5" are refused too.
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars leaves value untouched on overflow, so the sign has to choose the limit.
  if (error == std::errc::result_out_of_range) {
    return text.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                 : std::numeric_limits<std::int64_t>::max();
  }
  return value;
}

// A whole number from min, one beyond max taken as max: a bar stops at its
// ends and time at the end of the clock, and a rectangle larger than any
// fits no better.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t min, std::int64_t max) {
  const auto value = WholeNumber(text);
  if (!value || *value < min) {
    return std::nullopt;
  }
  // Only the upper end is clamped; below min is an error. With min 1 and max 2147483647,
  // "9999999999" gives 2147483647 and "0" gives nothing.
  return std::min(*value, max);
}

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// The arguments of one action: the rest of its line.
class Arguments {
 public:
  // Keeps the rest both whole and split, for text where blanks count and for arguments that are
  // single words. Both are views, so the line must outlive this object.
  Arguments(std::string_view action, std::string_view rest)
      : action_(action), rest_(rest), words_(Words(rest)) {}

  std::string_view Rest() const { return rest_; }
  std::size_t Count() const { return words_.size(); }
  std::string_view operator[](std::size_t i) const { return words_[i]; }

  LineError Missing(std::string_view what) const {
    return {std::string(action_) + ": missing " + std::string(what)};
  }
  // i must be below Count(), as in Bad. For "click A B", i is 1 and the message names B as
  // unexpected after the control name.
  LineError Unexpected(std::size_t i, std::string_view after) const {
    return {std::string(action_) + ": unexpected " + Quoted(words_[i]) + " after " +
            std::string(after)};
  }
  LineError Bad(std::string_view what, std::string_view expected, std::size_t i) const {
    return {std::string(action_) + ": " + std::string(what) + " must be " + std::string(expected) +
            ", got " + Quoted(words_[i])};
  }

 private:
  std::string_view action_;
  std::string_view rest_;
  std::vector<std::string_view> words_;
};

// Shared by the actions that take just a control name; make wraps the name in the right action.
// The name must be one word, since a second word is an error.
ParsedLine OneControl(const Arguments& args, const std::function<Action(std::string)>& make) {
  if (args.Count() == 0) {
    return args.Missing("the control name");
  }
  if (args.Count() > 1) {
    return args.Unexpected(1, "the control name");
  }
  return make(std::string(args[0]));
}

ParsedLine ParseClick(const Arguments& args) {
  return OneControl(args, [](std::string name) { return ClickAction{std::move(name)}; });
}

ParsedLine ParseHover(const Arguments& args) {
  return OneControl(args, [](std::string name) { return HoverAction{std::move(name)}; });
}

ParsedLine ParseScroll(const Arguments& args) {
  if (args.Count() == 0) {
    return args.Missing("the control name and the position");
  }
  if (args.Count() == 1) {
    return args.Missing("the position");
  }
  if (args.Count() > 2) {
    return args.Unexpected(2, "the position");
  }
  // Read without a range, so a negative position is accepted; the clamp then makes the cast to int
  // lossless.
  const auto position = WholeNumber(args[1]);
  if (!position) {
    return args.Bad("the position", "a whole number", 1);
  }
  // The bar stops at its ends, which lie within what an int holds.
  return ScrollAction{std::string(args[0]),
                      static_cast<int>(std::clamp<std::int64_t>(*position, kIntMin, kIntMax))};
}

ParsedLine ParseType(const Arguments& args) {
  // Uses the unsplit rest, so blanks are text: "type  a" types a blank and an a, and "type"
  // followed by two blanks types one blank. Only an empty rest is an error.
  if (args.Rest().empty()) {
    return args.Missing("the text");
  }
  return TypeAction{std::string(args.Rest())};
}

ParsedLine ParseKey(const Arguments& args) {
  if (args.Count() == 0) {
    return args.Missing("the key");
  }
  if (args.Count() > 1) {
    return args.Unexpected(1, "the key");
  }
  const auto key = platform::KeyNamed(args[0]);
  if (!key) {
    return LineError{"key: unknown key " + Quoted(args[0]) +
                     "; the keys are: " + platform::KeyNames()};
  }
  return KeyAction{*key};
}

ParsedLine ParseWait(const Arguments& args) {
  if (args.Count() == 0) {
    return args.Missing("the milliseconds");
  }
  if (args.Count() > 1) {
    return args.Unexpected(1, "the milliseconds");
  }
  // The maximum is that of the type itself, so the only limit added here is that the wait is not
  // negative.
  const auto ms = WholeNumber(args[0], 0, std::numeric_limits<std::int64_t>::max());
  if (!ms) {
    return args.Bad("the milliseconds", "a whole number from 0", 0);
  }
  return WaitAction{*ms};
}

// Takes the text after "pixels" and builds its own Arguments, so that messages from Bad begin with
// "dump pixels" and indexes count from the left edge.
ParsedLine ParseDumpPixels(std::string_view rest) {
  const Arguments args("dump pixels", rest);
  if (args.Count() != 4) {
    return LineError{"dump pixels: expected the left edge, top edge, width and height (L T W H)"};
  }
  const char* const names[] = {"the left edge", "the top edge", "the width", "the height"};
  int values[4] = {};
  for (std::size_t i = 0; i < 4; ++i) {
    const bool isSize = i >= 2;
    // Edges may be negative, sizes start at 1. The upper end is clamped to an int here, the lower
    // end of an edge further down.
    const auto value =
        WholeNumber(args[i], isSize ? 1 : std::numeric_limits<std::int64_t>::min(), kIntMax);
    if (!value) {
      return args.Bad(names[i], isSize ? "a whole number from 1" : "a whole number", i);
    }
    // An edge beyond what an int holds lies as far outside the client area
    // as the nearest one it holds.
    values[i] = static_cast<int>(std::max<std::int64_t>(*value, kIntMin));
  }
  return DumpPixelsAction{values[0], values[1], values[2], values[3]};
}

// Lets an action without arguments through only if nothing but blanks follows it; the finished
// action is passed in and returned unchanged.
ParsedLine NothingMore(std::string_view what, std::string_view rest, Action action) {
  const Arguments args(what, rest);
  if (args.Count() > 0) {
    return LineError{std::string(what) + ": unexpected " + Quoted(args[0])};
  }
  return action;
}

ParsedLine ParseDump(const Arguments& args) {
  if (args.Count() == 0) {
    return args.Missing(
        "what to dump: control names, focus, settings, messages, sounds DIR, drawing or pixels "
        "L T W H");
  }
  const std::string_view what = args[0];
  // Leading blanks go first so that the cut by the word's length falls right behind it: "  sounds
  // my dir" leaves " my dir".
  const std::string_view rest = TrimStart(args.Rest()).substr(what.size());
  if (what == "focus") {
    return NothingMore("dump focus", rest, DumpFocusAction{});
  }
  if (what == "settings") {
    return NothingMore("dump settings", rest, DumpSettingsAction{});
  }
  if (what == "messages") {
    return NothingMore("dump messages", rest, DumpMessagesAction{});
  }
  if (what == "drawing") {
    return NothingMore("dump drawing", rest, DumpDrawingAction{});
  }
  if (what == "sounds") {
    // The rest of the line, so that a directory name may hold spaces.
    const std::string_view directory = Trim(rest);
    if (directory.empty()) {
      return LineError{"dump sounds: missing the directory"};
    }
    return DumpSoundsAction{std::string(directory)};
  }
  if (what == "pixels") {
    return ParseDumpPixels(rest);
  }
  // A first word that is no keyword makes every word a control name. Keywords count only in first
  // place, so "dump Form1 focus" asks for two controls, Form1 and focus.
  DumpControlsAction dump;
  for (std::size_t i = 0; i < args.Count(); ++i) {
    dump.controls.emplace_back(args[i]);
  }
  return dump;
}

// A file name is the rest of the line, so that it may hold spaces.
template <typename LessonAction>
ParsedLine ParseLessonFile(const Arguments& args) {
  // Unlike typed text, the path loses the blanks at both ends; those inside stay, so "  my file "
  // gives "my file".
  const std::string_view path = Trim(args.Rest());
  if (path.empty()) {
    return args.Missing("the lesson file");
  }
  return LessonAction{std::string(path)};
}

using ActionParser = ParsedLine (*)(const Arguments&);

const std::map<std::string_view, ActionParser>& ActionParsers() {
  // Built on the first call and kept. The keys are views of string literals, which last as long as
  // the program; a new action needs its entry here.
  static const std::map<std::string_view, ActionParser> parsers{
      {"click", ParseClick},
      {"hover", ParseHover},
      {"scroll", ParseScroll},
      {"type", ParseType},
      {"key", ParseKey},
      {"wait", ParseWait},
      {"dump", ParseDump},
      {"open", ParseLessonFile<OpenLessonAction>},
      {"save", ParseLessonFile<SaveLessonAction>},
  };
  return parsers;
}

}  // namespace

ParsedLine ParseScriptLine(std::string_view line) {
  const std::string_view text = TrimStart(line);
  if (text.empty() || text.front() == '#') {
    return BlankLine{};
  }
  const auto verbEnd = std::min(text.find_first_of(kBlanks), text.size());
  const std::string_view verb = text.substr(0, verbEnd);
  const auto parser = ActionParsers().find(verb);
  if (parser == ActionParsers().end()) {
    return LineError{"unknown action " + Quoted(verb)};
  }
  // One blank separates the action from its arguments; the rest is kept as
  // it is, so that typed text keeps its spaces.
  const std::string_view rest = verbEnd < text.size() ? text.substr(verbEnd + 1) : "";
  return parser->second(Arguments(verb, rest));
}

std::optional<NumberedLine> ScriptReader::Next() {
  std::string line;
  while (std::getline(in_, line)) {
    // Counted before parsing, so blank lines and comments count too and the number matches the one
    // an editor shows.
    ++lineNumber_;
    // getline takes off only the line feed; a carriage return left from a CRLF line would
    // otherwise become part of typed text or a name.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    ParsedLine parsed = ParseScriptLine(line);
    if (auto* action = std::get_if<Action>(&parsed)) {
      return NumberedLine{lineNumber_, std::move(*action)};
    }
    if (auto* error = std::get_if<LineError>(&parsed)) {
      return NumberedLine{lineNumber_, std::move(*error)};
    }
  }
  return std::nullopt;
}

}  // namespace klangvirke::script
