// The quoting of user input in messages: the result is one line of valid
// UTF-8 in which nothing can move the cursor or start an escape sequence,
// and the text the user gave can still be read off it.
#include "platform/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace klangvirke::platform {
namespace {

struct Quoting {
  const char* what;
  std::string text;
  std::string quoted;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const Quoting& c, std::ostream* os) {
  *os << c.what;
}

class QuotedText : public testing::TestWithParam<Quoting> {};

TEST_P(QuotedText, StaysOneLineAndReadable) {
  EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedText,
    testing::Values(Quoting{"empty", "", R"("")"},
                    Quoting{"plain", "uge3.klangvirke", R"("uge3.klangvirke")"},
                    Quoting{"quotes and backslashes", "a\"b\\c", R"("a\"b\\c")"},
                    Quoting{"line breaks", "a\nb\rc", R"("a\x0ab\x0dc")"},
                    Quoting{"terminal escape", "e\x1b[31mX", R"("e\x1b[31mX")"},
                    Quoting{"nul, tab and delete", std::string("\0\t\x7f", 3), R"("\x00\x09\x7f")"},
                    // U+009B is the escape sequence's introducer in one character.
                    Quoting{"C1 controls",
                            "a\xC2\x9B"
                            "b\xC2\x85",
                            R"("a\xc2\x9bb\xc2\x85")"},
                    Quoting{"letters past ASCII stay", "Fløjte \xC2\xA0Σ €\xF0\x9F\x8E\xB5",
                            "\"Fløjte \xC2\xA0Σ €\xF0\x9F\x8E\xB5\""},
                    Quoting{"bytes that are not UTF-8",
                            "a\xFF"
                            "b\xC3",
                            R"("a\xffb\xc3")"},
                    Quoting{"overlong form and surrogate", "\xC0\xAF\xED\xA0\x80",
                            R"("\xc0\xaf\xed\xa0\x80")"},
                    Quoting{"a sequence cut by a quote", "\xE2\x82\"", R"("\xe2\x82\"")"}));

}  // namespace
}  // namespace klangvirke::platform
