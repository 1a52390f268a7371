// The nearest note of equal temperament (a' = A4 = 440 Hz) to a frequency,
// by name, and how far off the frequency lies in cents.
#pragma once

#include <string>

namespace klangvirke::analysis {

enum class NoteNaming {
  // c, cis, d, dis, e, f, fis, g, gis, a, b, h; the octave by case and
  // marks: C,, C, C c c' c'' c''' (a' is A4), as Danish music is written.
  Danish,
  // C, C#, D, ..., A#, B with the octave's number: A4, C#5.
  English,
};

struct NearestNote {
  std::string name;
  int cents = 0;  // -50..50: how far above (+) or below (-) the note
};

// For frequencies of 1 Hz and more; below, an empty name.
NearestNote NearestNoteOf(double frequency, NoteNaming naming);

}  // namespace klangvirke::analysis
