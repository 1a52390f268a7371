/*
 * Checks that a frequency becomes the nearest note's name, in Danish and in English, with its
 * signed distance in cents, by running one table through both namings.
 */
#include "analysis/note_names.h"

#include <gtest/gtest.h>

#include <cmath>

namespace klangvirke {
namespace {

using analysis::NearestNoteOf;
using analysis::NoteNaming;

TEST(NearestNote, NamesTheNoteInEitherWayWithItsCents) {
  struct Case {
    double hertz;
    const char* danish;
    const char* english;
    int cents;
  };
  // Cents count from the named note, so 51 above a' is nearer the next semitone and becomes b' at
  // -49; 445 Hz lies 1200 * log2(445 / 440) = 19.6 above a', rounded to 20.
  const Case cases[] = {
      {440, "a'", "A4", 0},         {261.6256, "c'", "C4", 0},
      {466.1638, "b'", "A#4", 0},   {493.8833, "h'", "B4", 0},
      {880, "a''", "A5", 0},        {220, "a", "A3", 0},
      {110, "A", "A2", 0},          {55, "A,", "A1", 0},
      {27.5, "A,,", "A0", 0},       {1760, "a'''", "A6", 0},
      {277.1826, "cis'", "C#4", 0}, {445, "a'", "A4", 20},
      {430, "a'", "A4", -40},       {440 * std::pow(2.0, 0.51 / 12), "b'", "A#4", -49},
      {130.8128, "c", "C3", 0},     {123.4708, "H", "B2", 0},
  };
  for (const Case& c : cases) {
    // A failed expectation does not end the loop, so the trace tells which frequency it belongs
    // to.
    SCOPED_TRACE(c.hertz);
    const auto danish = NearestNoteOf(c.hertz, NoteNaming::Danish);
    const auto english = NearestNoteOf(c.hertz, NoteNaming::English);
    EXPECT_EQ(danish.name, c.danish);
    EXPECT_EQ(english.name, c.english);
    EXPECT_EQ(danish.cents, c.cents);
    EXPECT_EQ(english.cents, c.cents);
  }
  // A frequency far below the table's gives an empty name, which callers must be ready for.
  EXPECT_EQ(NearestNoteOf(0.5, NoteNaming::Danish).name, "");
}

}  // namespace
}  // namespace klangvirke
