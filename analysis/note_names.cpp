#include "analysis/note_names.h"

#include <array>
#include <cmath>

namespace klangvirke::analysis {
namespace {

constexpr std::array<const char*, 12> kDanish = {"c",   "cis", "d",   "dis", "e", "f",
                                                 "fis", "g",   "gis", "a",   "b", "h"};
constexpr std::array<const char*, 12> kEnglish = {"C",  "C#", "D",  "D#", "E",  "F",
                                                  "F#", "G",  "G#", "A",  "A#", "B"};

// Octave 3 (from c to h below a') is the small octave, lower case without
// marks; each octave above adds a mark, octave 2 is capitals, and each
// octave below that adds a comma.
std::string DanishName(int pitchClass, int octave) {
  std::string name = kDanish[pitchClass];
  if (octave >= 3) {
    name.append(static_cast<std::size_t>(octave - 3), '\'');
    return name;
  }
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  name.append(static_cast<std::size_t>(2 - octave), ',');
  return name;
}

}  // namespace

NearestNote NearestNoteOf(double frequency, NoteNaming naming) {
  if (!(frequency >= 1)) {
    return {};
  }
  // Semitones above c of octave 0 (C0 = A4 / 2^(57/12)).
  const double semitones = 12 * std::log2(frequency / 440.0) + 57;
  const long nearest = std::lround(semitones);
  const int pitchClass = static_cast<int>(((nearest % 12) + 12) % 12);
  const int octave = static_cast<int>((nearest - pitchClass) / 12);
  NearestNote note;
  note.cents = static_cast<int>(std::lround(100 * (semitones - static_cast<double>(nearest))));
  note.name = naming == NoteNaming::Danish ? DanishName(pitchClass, octave)
                                           : kEnglish[pitchClass] + std::to_string(octave);
  return note;
}

}  // namespace klangvirke::analysis
