// The script's lines: what each good line asks for, and the message of each
// bad one with its line number.
#include "tools/script/script_parser.h"
#include "support/param_names.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace klangvirke::script {
namespace {

using platform::Key;

// Checks how a single script line becomes an action, an error or a blank, and then how the reader
// takes a whole script through the same steps. Two parameterized tables hold the good lines with
// their actions and the bad lines with their exact messages. The limits below are what oversized
// numbers are expected to turn into. The last test follows one ScriptReader from call to call,
// since its line number carries over between them.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// A line and the action it has to give. Action is a variant, so a match needs the right kind of
// action as well as the right values.
struct GoodLine {
  const char* line;
  Action expected;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const GoodLine& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class GoodLines : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, ParseToTheirAction) {
  const ParsedLine parsed = ParseScriptLine(GetParam().line);
  // A parsed line is one of three things, so the failure text tells an error from a blank. The
  // assertion has to come first, because std::get throws on the wrong alternative.
  ASSERT_TRUE(std::holds_alternative<Action>(parsed))
      << (std::holds_alternative<LineError>(parsed) ? std::get<LineError>(parsed).message
                                                    : "blank");
  EXPECT_TRUE(std::get<Action>(parsed) == GetParam().expected);
}

// Blanks are treated differently from action to action. After "type" exactly one is dropped, so
// "type  two" gives " two" and trailing blanks stay, while "dump sounds" keeps the space inside
// "/tmp/my sounds" but loses the one at the end. Oversized numbers are clamped: 2147483648 is one
// more than an int holds and becomes the largest int. 4611686018427387904 still fits in 64 bits
// and has to come through exactly.
INSTANTIATE_TEST_SUITE_P(
    Actions, GoodLines,
    testing::Values(
        GoodLine{"click Button1", ClickAction{"Button1"}},
        GoodLine{"  \tclick   SbSincos110  ", ClickAction{"SbSincos110"}},
        GoodLine{"hover BtVisFormler", HoverAction{"BtVisFormler"}},
        GoodLine{"scroll SBVol 50", ScrollAction{"SBVol", 50}},
        GoodLine{"scroll SB1 -20", ScrollAction{"SB1", -20}},
        // The rest of the line after one blank, spaces and # kept.
        GoodLine{"type 0.5", TypeAction{"0.5"}},
        GoodLine{"type  two  spaces # not a comment ", TypeAction{" two  spaces # not a comment "}},
        GoodLine{"key Enter", KeyAction{Key::Enter}},
        GoodLine{"key pagedown", KeyAction{Key::PageDown}},
        GoodLine{"key Ctrl+A", KeyAction{Key::SelectAll}},
        GoodLine{"key Shift+Tab", KeyAction{Key::ShiftTab}}, GoodLine{"wait 0", WaitAction{0}},
        GoodLine{"wait 2500", WaitAction{2500}},
        GoodLine{"dump Button1", DumpControlsAction{{"Button1"}}},
        GoodLine{"dump SBVol Form1  LbSek", DumpControlsAction{{"SBVol", "Form1", "LbSek"}}},
        GoodLine{"dump focus", DumpFocusAction{}}, GoodLine{"dump settings", DumpSettingsAction{}},
        GoodLine{"dump messages", DumpMessagesAction{}},
        GoodLine{"dump drawing", DumpDrawingAction{}},
        GoodLine{"dump sounds /tmp/my sounds ", DumpSoundsAction{"/tmp/my sounds"}},
        GoodLine{"dump pixels 0 5 692 1", DumpPixelsAction{0, 5, 692, 1}},
        // Numbers of any size: a bar stops at its ends, time at the end of
        // the clock, and a rectangle that large lies outside the client area.
        GoodLine{"scroll SBVol 2147483648", ScrollAction{"SBVol", kIntMax}},
        GoodLine{"scroll SB1 -99999999999999999999999", ScrollAction{"SB1", kIntMin}},
        GoodLine{"wait 4611686018427387904", WaitAction{4611686018427387904}},
        GoodLine{"wait 99999999999999999999999", WaitAction{kInt64Max}},
        GoodLine{"dump pixels -9999999999 99999999999 99999999999 1",
                 DumpPixelsAction{kIntMin, kIntMax, kIntMax, 1}}),
    [](const auto& row) { return CaseName(row.param.line, row.index); });

TEST(ScriptLines, BlankAndCommentLinesHoldNothing) {
  // A # starts a comment only as the first character that isn't blank, and it needs no space after
  // it. Further along a "type" line it is ordinary text.
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "#click Foo"}) {
    EXPECT_TRUE(std::holds_alternative<BlankLine>(ParseScriptLine(line))) << line;
  }
}

// A line and the full message expected for it. The message carries no line number, since the
// parser sees one line at a time; the reader adds the number.
struct BadLine {
  const char* line;
  const char* message;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const BadLine& c, std::ostream* os) {
  *os << '"' << c.line << '"';
}

class BadLines : public testing::TestWithParam<BadLine> {};

TEST_P(BadLines, ReportWhatIsWrong) {
  const ParsedLine parsed = ParseScriptLine(GetParam().line);
  ASSERT_TRUE(std::holds_alternative<LineError>(parsed)) << GetParam().line;
  EXPECT_EQ(std::get<LineError>(parsed).message, GetParam().message);
}

// Action names must match in case, so "Click" is unknown, whereas key names ignore it. A minus
// sign is accepted in a position but a plus sign isn't. Numbers with a lower limit are refused
// below it, however large they are: "wait -99999999999999999999" is an error and isn't clamped to
// 0. The message then quotes the number as it was written, not a converted value.
INSTANTIATE_TEST_SUITE_P(
    Errors, BadLines,
    testing::Values(
        BadLine{"frob Button1", "unknown action \"frob\""},
        BadLine{"Click Button1", "unknown action \"Click\""},
        BadLine{"click", "click: missing the control name"},
        BadLine{"click Button1 Button2", "click: unexpected \"Button2\" after the control name"},
        BadLine{"hover   ", "hover: missing the control name"},
        BadLine{"scroll", "scroll: missing the control name and the position"},
        BadLine{"scroll SBVol", "scroll: missing the position"},
        BadLine{"scroll SBVol 5x", "scroll: the position must be a whole number, got \"5x\""},
        BadLine{"scroll SBVol +5", "scroll: the position must be a whole number, got \"+5\""},
        BadLine{"scroll SBVol 5 6", "scroll: unexpected \"6\" after the position"},
        BadLine{"type", "type: missing the text"}, BadLine{"key", "key: missing the key"},
        BadLine{"key F2",
                "key: unknown key \"F2\"; the keys are: Enter, Escape, Tab, Shift+Tab, Space, "
                "Backspace, Left, Right, Up, Down, PageUp, PageDown, Home, End, Ctrl+A, F1"},
        BadLine{"key Enter Enter", "key: unexpected \"Enter\" after the key"},
        BadLine{"wait", "wait: missing the milliseconds"},
        BadLine{"wait -1", "wait: the milliseconds must be a whole number from 0, got \"-1\""},
        BadLine{"wait 1.5", "wait: the milliseconds must be a whole number from 0, got \"1.5\""},
        BadLine{"wait -99999999999999999999",
                "wait: the milliseconds must be a whole number from 0, got "
                "\"-99999999999999999999\""},
        BadLine{"wait 1e30", "wait: the milliseconds must be a whole number from 0, got \"1e30\""},
        BadLine{"dump",
                "dump: missing what to dump: control names, focus, settings, messages, sounds "
                "DIR, drawing or pixels L T W H"},
        BadLine{"dump focus Button1", "dump focus: unexpected \"Button1\""},
        BadLine{"dump settings now", "dump settings: unexpected \"now\""},
        BadLine{"dump sounds  ", "dump sounds: missing the directory"},
        BadLine{"dump pixels 1 2 3",
                "dump pixels: expected the left edge, top edge, width and height (L T W H)"},
        BadLine{"dump pixels a 2 3 4",
                "dump pixels: the left edge must be a whole number, got \"a\""},
        BadLine{"dump pixels 1 2 0 4",
                "dump pixels: the width must be a whole number from 1, got \"0\""},
        BadLine{"dump pixels 1 2 3 -4",
                "dump pixels: the height must be a whole number from 1, got \"-4\""},
        BadLine{"dump pixels 1 2 -99999999999999999999 4",
                "dump pixels: the width must be a whole number from 1, got "
                "\"-99999999999999999999\""}),
    [](const auto& row) { return CaseName(std::string("Line") + row.param.line, row.index); });

// The reader counts every line, blank, comment and CRLF ones included.
TEST(ScriptReader, NumbersLinesAsTheFileHasThem) {
  // Six lines with mixed endings, of which 1, 2 and 4 hold nothing. The reader should therefore
  // return exactly three results, numbered 3, 5 and 6.
  std::istringstream script(
      "# set the volume\r\n"
      "\n"
      "scroll SBVol 50\r\n"
      "   \n"
      "wait soon\n"
      "type 12 \r\n");
  ScriptReader reader(script);

  // The first call passes over the comment and the empty line by itself, so a caller never sees a
  // blank line but still gets the right number.
  const auto first = reader.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->number, 3);
  ASSERT_TRUE(std::holds_alternative<Action>(first->content));
  // The extra parentheses are needed: the comma inside the braces would otherwise split the
  // macro's argument in two.
  EXPECT_TRUE((std::get<Action>(first->content) == Action{ScrollAction{"SBVol", 50}}));

  const auto second = reader.Next();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->number, 5);
  ASSERT_TRUE(std::holds_alternative<LineError>(second->content));
  EXPECT_EQ(std::get<LineError>(second->content).message,
            "wait: the milliseconds must be a whole number from 0, got \"soon\"");

  const auto third = reader.Next();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->number, 6);
  // The line break's carriage return is not typed; the blank before it is.
  EXPECT_TRUE(std::get<Action>(third->content) == Action{TypeAction{"12 "}});

  // An empty result marks the end of the script.
  EXPECT_FALSE(reader.Next());
}

}  // namespace
}  // namespace klangvirke::script
