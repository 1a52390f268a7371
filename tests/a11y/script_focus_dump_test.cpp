// klangvirke-script's view of the keyboard focus and of what a screen
// reader reads: the accessible keys of a control's dump and `dump focus`.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/script/run_script.h"

namespace klangvirke::script {
namespace {

// Runs short scripts through RunScript and checks the lines their dump commands print. OutputLines
// feeds the script in as text, expects exit status 0 and splits the output at its newlines; the
// tests then look for parts of a line with Holds or compare it whole. A failed run is reported
// with its error text but does not stop the helper, so the tests assert the number of lines before
// they index into them.
std::vector<std::string> OutputLines(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunScript(in, out, err), 0) << err.str();
  std::vector<std::string> lines;
  std::istringstream text(out.str());
  for (std::string line; std::getline(text, line);) {
    lines.push_back(line);
  }
  return lines;
}

bool Holds(const std::string& line, const std::string& part) {
  return line.find(part) != std::string::npos;
}

// One dump command with two names prints a line for each, in the order given. The closing brace in
// the expected text pins focused as the last key.
TEST(ScriptFocusDump, AControlShowsItsAccessibleNameAndValueBeforeItsFocus) {
  const auto lines = OutputLines("dump SB3 Button1\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Holds(lines[0],
                    "\"accessibleName\": \"Partialtone 3\", "
                    "\"accessibleValue\": \"0.3\", \"focused\": false}"))
      << lines[0];
  EXPECT_TRUE(Holds(lines[1],
                    "\"accessibleName\": \"LYD\", \"accessibleValue\": null, \"focused\": false}"))
      << lines[1];
}

TEST(ScriptFocusDump, WithNothingFocusedEveryKeyIsNull) {
  const auto lines = OutputLines("dump focus\n");
  ASSERT_EQ(lines.size(), 1u);
  // Compared whole, so this also fixes the order of the keys. A slider's position, which its own
  // dump does hold, is not among them.
  EXPECT_EQ(lines[0],
            "{\"name\": null, \"kind\": null, \"parent\": null, \"left\": null, \"top\": null, "
            "\"width\": null, \"height\": null, \"visible\": null, \"shown\": null, "
            "\"enabled\": null, \"caption\": null, \"font\": null, \"color\": null, "
            "\"accessibleName\": null, \"accessibleValue\": null, \"focused\": null}");
}

TEST(ScriptFocusDump, TheFocusedControlIsDumpedAsByItsName) {
  const auto lines =
      OutputLines("key Tab\ndump focus\ndump Button1\nkey Shift+Tab\nkey Up\ndump focus\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_TRUE(Holds(lines[0], "{\"name\": \"Button1\", ")) << lines[0];
  EXPECT_TRUE(Holds(lines[0], "\"focused\": true}")) << lines[0];
  // Shift+Tab from the first control goes round to the last; Up there is
  // no scroll, so it stays.
  EXPECT_TRUE(Holds(lines[2], "{\"name\": \"BtReset\", ")) << lines[2];
}

TEST(ScriptFocusDump, KeysMoveTheFocusedSliderAndItsShownValue) {
  const auto lines = OutputLines("click SB3\nkey Up\nkey Up\ndump focus\n");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Holds(lines[0], "{\"name\": \"SB3\", ")) << lines[0];
  // The slider stands upside down, its level being 100 minus its position: from 70 (level 0.3) two
  // steps up lead to 68, which reads as 0.32.
  EXPECT_TRUE(Holds(lines[0], "\"position\": 68, ")) << lines[0];
  EXPECT_TRUE(Holds(lines[0], "\"accessibleValue\": \"0.32\", \"focused\": true}")) << lines[0];
}

}  // namespace
}  // namespace klangvirke::script
