// Which language the program speaks, and the filling in of a text's places.
#include "platform/language.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texts.h"

namespace klangvirke::platform {
namespace {

// Danish is missing from the list on purpose: the texts are written in it, so "da" can be the
// answer although no translation has that name.
const std::vector<std::string> kEnglishOnly = {"en"};

// A variable absent from the map is unset, while one mapped to "" is set but empty; the cases tell
// the two apart.
struct DesktopCase {
  const char* what;
  std::map<std::string, std::string> environment;
  const char* language;
};

// What the case is, for GoogleTest's names of its cases.
void PrintTo(const DesktopCase& c, std::ostream* os) {
  *os << c.what;
}

class DesktopLanguageTest : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopLanguageTest, FollowsTheDesktopsSettings) {
  const DesktopCase& c = GetParam();
  // Takes the place of getenv, null for an unset variable, so no case changes the environment of
  // the test process. The pointer it hands out points into the case and stays good while the test
  // runs.
  const auto read = [&c](const char* name) -> const char* {
    const auto found = c.environment.find(name);
    return found != c.environment.end() ? found->second.c_str() : nullptr;
  };
  EXPECT_EQ(DesktopLanguage(read, kEnglishOnly), c.language) << c.what;
}

// LANGUAGE is tried first, then LC_ALL, LC_MESSAGES and LANG. In "de_DE:fr::en_GB:da" the first
// two have no translation, the empty entry is passed over, and en_GB gives "en" before "da" is
// reached. There are two fallbacks: Danish when no locale is set or it is C or POSIX, English when
// the locale names a language without a translation.
const DesktopCase kDesktopCases[] = {
    {"nothing set", {}, "da"},
    {"an English LANG", {{"LANG", "en_GB.UTF-8"}}, "en"},
    {"a Danish LANG", {{"LANG", "da_DK.UTF-8"}}, "da"},
    {"C", {{"LANG", "C"}}, "da"},
    {"C.UTF-8", {{"LANG", "C.UTF-8"}}, "da"},
    {"POSIX", {{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, "da"},
    {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "da_DK.UTF-8"}}, "en"},
    {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "da_DK.UTF-8"}, {"LC_MESSAGES", "en_US"}}, "da"},
    {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, "en"},
    {"LANGUAGE before the locale", {{"LANGUAGE", "en"}, {"LANG", "da_DK.UTF-8"}}, "en"},
    {"LANGUAGE Danish over an English locale", {{"LANGUAGE", "da"}, {"LANG", "en_US"}}, "da"},
    {"the first language of LANGUAGE the program has",
     {{"LANGUAGE", "de_DE:fr::en_GB:da"}, {"LANG", "da_DK.UTF-8"}},
     "en"},
    {"no language of LANGUAGE is known: the locale",
     {{"LANGUAGE", "de:fr"}, {"LANG", "en_US"}},
     "en"},
    {"a language without a translation: English", {{"LANG", "de_DE.UTF-8"}}, "en"},
    {"French alone: English", {{"LC_ALL", "fr_FR.UTF-8"}}, "en"},
    {"no language of LANGUAGE and a C locale: Danish",
     {{"LANGUAGE", "de:fr"}, {"LANG", "C.UTF-8"}},
     "da"},
    {"Danish further down LANGUAGE beats the fallback",
     {{"LANGUAGE", "de:da"}, {"LANG", "de_DE.UTF-8"}},
     "da"},
    {"a modifier and no country", {{"LANG", "en@euro"}}, "en"},
    {"upper-case code", {{"LANG", "EN_us"}}, "en"},
};
// GoogleTest takes only letters, digits and underscores in these names, so the index is used
// instead of the case's text. A case put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, DesktopLanguageTest, ::testing::ValuesIn(kDesktopCases),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(DesktopLanguage, WithoutTranslationsEverythingIsDanish) {
  for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
    // Answers the same for every variable, so the result does not hang on which one is read first.
    const auto read = [locale](const char*) -> const char* { return locale; };
    EXPECT_EQ(DesktopLanguage(read, {}), "da") << locale;
  }
}

// A name with a region takes the translation made for its region first, and
// otherwise the one for its language.
TEST(DesktopLanguage, ARegionsTranslationComesBeforeItsLanguages) {
  struct Case {
    const char* lang;
    std::vector<std::string> available;
    const char* language;
  };
  // The region may be dropped but never swapped: pt_PT takes "pt", yet with only pt_BR at hand it
  // goes to English, and so does a bare pt.
  const Case cases[] = {
      {"pt_BR.UTF-8", {"en", "pt", "pt_BR"}, "pt_BR"},
      {"pt_BR.UTF-8", {"en", "pt"}, "pt"},
      {"pt_PT.UTF-8", {"en", "pt", "pt_BR"}, "pt"},
      {"pt_PT.UTF-8", {"en", "pt_BR"}, "en"},
      {"pt.UTF-8", {"en", "pt_BR"}, "en"},
      {"pt_br", {"en", "pt_BR"}, "pt_BR"},
  };
  for (const Case& c : cases) {
    // Only LANG is set, so no stronger variable can decide the case.
    const auto read = [&c](const char* name) -> const char* {
      return std::string_view(name) == "LANG" ? c.lang : nullptr;
    };
    EXPECT_EQ(DesktopLanguage(read, c.available), c.language) << c.lang;
  }
}

// The encoding and the modifier are cut off and the case of the letters is put right, so "EN_gb"
// gives en_GB and then en. C and POSIX stand for Danish, but a name with no language in it gives
// no candidates at all.
TEST(LanguageCandidates, RegionFirstThenLanguage) {
  using List = std::vector<std::string>;
  EXPECT_EQ(LanguageCandidates("pt_BR.UTF-8@euro"), (List{"pt_BR", "pt"}));
  EXPECT_EQ(LanguageCandidates("EN_gb"), (List{"en_GB", "en"}));
  EXPECT_EQ(LanguageCandidates("en@quot"), (List{"en"}));
  EXPECT_EQ(LanguageCandidates("C.UTF-8"), (List{"da"}));
  EXPECT_EQ(LanguageCandidates("POSIX"), (List{"da"}));
  EXPECT_EQ(LanguageCandidates(""), List{});
  EXPECT_EQ(LanguageCandidates(".UTF-8"), List{});
}

// The translations a text is looked up in: the language's own, its
// language's without the region, English; Danish needs none.
TEST(TranslationChain, EndsInEnglish) {
  using List = std::vector<std::string>;
  const List available = {"de", "de_AT", "en", "pt_BR"};
  EXPECT_EQ(TranslationChain("de_AT", available), (List{"de_AT", "de", "en"}));
  EXPECT_EQ(TranslationChain("de", available), (List{"de", "en"}));
  // There is no plain "pt" among the available ones, so that step is left out.
  EXPECT_EQ(TranslationChain("pt_BR", available), (List{"pt_BR", "en"}));
  // English is both the language and the last resort here, and is listed once.
  EXPECT_EQ(TranslationChain("en", available), (List{"en"}));
  EXPECT_EQ(TranslationChain("fr", available), (List{"en"}));
  EXPECT_EQ(TranslationChain("da", available), List{});
  // Even English is listed only when it is available.
  EXPECT_EQ(TranslationChain("de", {}), List{});
}

TEST(LanguageList, DanishAndEveryTranslationInOrder) {
  // Danish comes first without being passed in, and the others are sorted, whatever order they
  // came in.
  EXPECT_EQ(LanguageList({"pt_BR", "en"}), "da, en, pt_BR");
  EXPECT_EQ(LanguageList({}), "da");
}

// What --language takes: a code there is a translation for (or Danish), or
// a locale name that has one.
TEST(NamedLanguage, TakesACodeOrALocaleNameOfALanguageThereIs) {
  const std::vector<std::string> available = {"en", "pt_BR"};
  // Unlike the desktop's settings, a named language has no fallback: "de" gives nothing rather
  // than English, and "pt" is not stretched to pt_BR.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"en", "en"},          {"da", "da"},
      {"en_GB.UTF-8", "en"}, {"C", "da"},
      {"pt_BR", "pt_BR"},    {"pt_br.UTF-8", "pt_BR"},
      {"de", std::nullopt},  {"", std::nullopt},
      {"pt", std::nullopt},  {"english", std::nullopt},
  };
  for (const auto& [value, language] : cases) {
    EXPECT_EQ(NamedLanguage(value, available), language) << value;
  }
  EXPECT_EQ(LanguagesAccepted(available), "one of da, en, pt_BR");
}

// The text must be filled in one pass. Putting in %1 and then searching the result for %2 would
// turn "%1 and %2" with "%2" and "x" into "x and x".
TEST(FillIn, PutsTheArgumentsInTheirPlaces) {
  EXPECT_EQ(FillIn("Kurve nr %1", {"7"}), "Kurve nr 7");
  EXPECT_EQ(FillIn("mellem %1 og %2.", {"-100", "100"}), "mellem -100 og 100.");
  EXPECT_EQ(FillIn("%2 before %1", {"a", "b"}), "b before a");
  // An argument is put in as it is, even when it holds a place of its own.
  EXPECT_EQ(FillIn("%1 and %2", {"%2", "x"}), "%2 and x");
  // Places without an argument, and other percent signs, stay.
  EXPECT_EQ(FillIn("100 % sure, %3", {"a"}), "100 % sure, %3");
  EXPECT_EQ(FillIn("ends in %", {}), "ends in %");
}

// The key of a text is its Danish wording, so looking it up gives the key back, with its places
// still filled in.
TEST(SourceTexts, AreTheDanishTextsThemselves) {
  EXPECT_EQ(SourceTexts().Translate("Window", "Fløjte"), "Fløjte");
  EXPECT_EQ(SourceTexts().Translate("Window", "Kurve nr %1", {"3"}), "Kurve nr 3");
}

}  // namespace
}  // namespace klangvirke::platform
