// The wording of what each setting of a lesson file may be, with the numbers
// of its range filled in from the ranges every reader of a setting shares.
#include "lesson/setting_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace klangvirke::lesson {
namespace {

// The table below and the program's list of keys must cover each other: a key added without a
// wording fails the size comparison, and a renamed one fails the lookup.
TEST(SettingKeys, SayWhatAValueMayBeWithTheRangesNumbers) {
  struct Wording {
    const char* danish;
    const char* english;
  };
  // A map drops a second entry under the same key, so a key written twice here would make the size
  // comparison fail.
  const std::map<std::string, Wording> wordings = {
      {"rate", {"11025, 22050 eller 44100", "11025, 22050 or 44100"}},
      {"tones", {"et helt tal fra 1 til 4", "a whole number 1..4"}},
      {"freq",
       {"hertz fra 0 til 1760 med højst én decimal", "hertz 0..1760 with at most one decimal"}},
      {"start",
       {"et helt antal millisekunder fra 0 til 5000, det første 0 og intet mindre end det før",
        "whole milliseconds 0..5000, the first 0 and none smaller than the one before"}},
      {"length",
       {"et helt antal millisekunder fra 100 til 5000",
        "a whole number of milliseconds 100..5000"}},
      {"volume", {"et helt tal fra 1 til 100 (procent)", "a whole number 1..100 (percent)"}},
      {"sine",
       {"et helt tal fra -100 til 100 (hundrededele)", "a whole number -100..100 (hundredths)"}},
      {"cosine",
       {"et helt tal fra -100 til 100 (hundrededele)", "a whole number -100..100 (hundredths)"}},
      {"envelope", {"et kurvenummer fra 1 til 10", "a curve number 1..10"}},
      {"damping", {"et kurvenummer fra 1 til 10", "a curve number 1..10"}},
      {"vibrato-depth",
       {"hertz fra 0 til 200 med højst én decimal", "hertz 0..200 with at most one decimal"}},
      {"vibrato-rate", {"et helt antal hertz fra 0 til 440", "a whole number of hertz 0..440"}},
  };
  ASSERT_EQ(SettingKeys().size(), wordings.size());
  for (const SettingKey& key : SettingKeys()) {
    const auto wording = wordings.find(std::string(key.key));
    // This has to be an ASSERT, because the two lines after it dereference the iterator, which is
    // undefined for end().
    ASSERT_NE(wording, wordings.end()) << key.key;
    // The Danish wording is built from the source texts handed in, while the English one needs
    // nothing but the key. Both must match to the letter, numbers included.
    EXPECT_EQ(AcceptedText(key, platform::SourceTexts()), wording->second.danish) << key.key;
    EXPECT_EQ(AcceptedEnglish(key), wording->second.english) << key.key;
  }
}

}  // namespace
}  // namespace klangvirke::lesson
