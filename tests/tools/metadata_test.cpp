// The desktop file, metainfo and MIME type filled with the texts of every
// language: the templates' places, and the real files from the tests' own
// third translation.
#include "tools/metadata/metadata_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/metadata/metadata_texts.h"

namespace klangvirke::metadata {
namespace {

// Checks template filling at two levels: FillTemplate called directly on short strings with the
// languages below, and the built metadata program run as a child process on the real templates,
// with its output read back from the temporary directory. English stands first and gives the lines
// without a language mark; the others follow in the order listed here. German lacks a name, so
// each filling case also covers a text that one language doesn't have. A separate check keeps the
// keys in the real table of texts unique.
const std::vector<LanguageTexts> kLanguages = {
    {"en", {{"comment", "A tone & its partials"}, {"name", "Explorer"}}},
    {"da", {{"comment", "En tone <og> dens partialtoner"}, {"name", "Værksted"}}},
    {"de", {{"comment", "Ein Ton"}}},  // no "name": a desktop in German shows the English
};

// A line with a placeholder is repeated once per language that has the text, and a line without
// one is copied once. Here the name gives two lines and the comment three, while Terminal=false
// stays single.
TEST(FillTemplate, GivesEveryLanguageItsOwnLineForEachTextItHas) {
  struct Case {
    Format format;
    const char* templateText;
    const char* filled;
  };
  // The same texts go through both formats: a desktop entry keeps & and < as they are, XML turns
  // them into entities. In XML the language attribute goes before those already on the element, as
  // in the Danish paragraph with class "x". The XML template ends without a line break, but the
  // filled text has one.
  const Case cases[] = {
      {Format::Desktop, "[Desktop Entry]\nName=@name@\nComment=@comment@\nTerminal=false\n",
       "[Desktop Entry]\nName=Explorer\nName[da]=Værksted\n"
       "Comment=A tone & its partials\nComment[da]=En tone <og> dens partialtoner\n"
       "Comment[de]=Ein Ton\nTerminal=false\n"},
      {Format::Xml, "<c>\n  <summary>@comment@</summary>\n  <p class=\"x\">@name@</p>\n</c>",
       "<c>\n  <summary>A tone &amp; its partials</summary>\n"
       "  <summary xml:lang=\"da\">En tone &lt;og&gt; dens partialtoner</summary>\n"
       "  <summary xml:lang=\"de\">Ein Ton</summary>\n"
       "  <p class=\"x\">Explorer</p>\n  <p xml:lang=\"da\" class=\"x\">Værksted</p>\n</c>\n"},
  };
  for (const Case& c : cases) {
    const Filled filled = FillTemplate(c.templateText, c.format, kLanguages);
    // GoogleTest evaluates what follows << only when the check fails, so problem is read only when
    // it holds a message.
    EXPECT_FALSE(filled.problem) << *filled.problem;
    EXPECT_EQ(filled.text, c.filled);
  }
}

TEST(FillTemplate, RefusesAnUnknownTextAndAPlaceWhereNoTextCanStand) {
  struct Case {
    Format format;
    const char* templateText;
    const char* problem;
  };
  // An unknown key and a known key in the wrong place share one message. "comment" exists, but a
  // desktop line needs a key and = before it, and in XML it has to stand inside an element.
  const Case cases[] = {
      {Format::Desktop, "Name=x\nComment=@summary@\n",
       "line 2: no text \"summary\" can stand there"},
      {Format::Desktop, "Comment @comment@\n", "line 1: no text \"comment\" can stand there"},
      {Format::Xml, "@comment@\n", "line 1: no text \"comment\" can stand there"},
  };
  for (const Case& c : cases) {
    const Filled filled = FillTemplate(c.templateText, c.format, kLanguages);
    // Has to stop the test on failure, because the next line dereferences problem.
    ASSERT_TRUE(filled.problem) << c.templateText;
    EXPECT_EQ(*filled.problem, c.problem);
  }
}

TEST(MetadataTexts, HaveKeysOfTheirOwn) {
  std::vector<std::string> keys;
  for (const MetadataText& text : MetadataTexts()) {
    keys.emplace_back(text.key);
  }
  // adjacent_find compares neighbours only, so equal keys have to be sorted together first.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
  // An empty table would pass the uniqueness check, so a lower bound is needed too.
  EXPECT_GE(keys.size(), 6u);
}

// Runs the metadata program through the shell on one real template and returns the whole file it
// wrote. The "third-" prefix names the output in the temporary directory.
std::string Made(const std::string& format, const std::string& name) {
  const std::string out = ::testing::TempDir() + "third-" + name;
  const std::string command = std::string(KLANGVIRKE_METADATA_PATH) + " " + format + " " +
                              KLANGVIRKE_DATA_DIR "/" + name + ".in " + out + " " +
                              KLANGVIRKE_THIRD_TRANSLATIONS;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// With the tests' German translation, which has the comment and the lesson
// type but no generic name or keywords (and an Austrian one with none of
// them), the real templates get German lines only for the texts German has.
TEST(MetadataFiles, TakeTheTextsOfEveryTranslationFound) {
  const std::string desktop = Made("desktop", "dk.klangvirke.Klangvirke.desktop");
  // The leading line break ties each key to the start of a line. The Keywords entries have no
  // closing one, so only the beginning of their lists is compared.
  for (const char* line :
       {"\nComment=See and hear what a musical tone is made of\n",
        "\nComment[da]=Se og hør, hvad en musikalsk tone består af\n",
        "\nComment[de]=Sehen und hören, woraus ein musikalischer Ton besteht\n",
        "\nGenericName=Tone Explorer\n", "\nGenericName[da]=Toneværksted\n",
        "\nKeywords=sound;tone;", "\nKeywords[da]=lyd;tone;", "\nCategories=Education;Music;\n"}) {
    EXPECT_NE(desktop.find(line), std::string::npos) << line << " in\n" << desktop;
  }
  // English must appear without a language mark, so "[en]" is as wrong here as a mark for a text
  // that German lacks.
  for (const char* absent : {"GenericName[de]", "Keywords[de]", "[de_AT]", "[en]"}) {
    EXPECT_EQ(desktop.find(absent), std::string::npos) << absent;
  }
  const std::string mime = Made("xml", "dk.klangvirke.Klangvirke.mime.xml");
  EXPECT_NE(mime.find("<comment xml:lang=\"de\">Klangvirke-Lektion &amp; Übung</comment>"),
            std::string::npos)
      << mime;
  const std::string metainfo = Made("xml", "dk.klangvirke.Klangvirke.metainfo.xml");
  EXPECT_NE(metainfo.find("<summary xml:lang=\"de\">Sehen und hören"), std::string::npos);
  EXPECT_NE(metainfo.find("<p xml:lang=\"da\">En lærer kan gemme"), std::string::npos);
  EXPECT_EQ(metainfo.find("<p xml:lang=\"de\">"), std::string::npos);
  // A leftover @ would mean a placeholder that was never filled.
  EXPECT_EQ(metainfo.find('@'), std::string::npos) << metainfo;
}

}  // namespace
}  // namespace klangvirke::metadata
