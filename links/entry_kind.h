// What the value-entry panel is asked to change. Between entries the kind
// names the partial model shown: kSimpleLevel for the simple one,
// kSinCosLevel for the extended one.
#pragma once

namespace klangvirke {

enum EntryKind : int {
  kNoEntry = 0,
  kSimpleLevel = 1,    // a partial's level in the simple model, 0..100
  kSinCosLevel = 2,    // a sine or cosine level in the extended model, -100..100
  kToneFrequency = 3,  // a tone's frequency, 0..1760 Hz
  kVibratoDepth = 4,   // 0..200 Hz, one decimal
  kVibratoRate = 5,    // whole hertz, 0..440
  kToneLength = 6,     // ms, 100..5000
  kToneStart = 7,      // a later tone's start, ms after tone 1
};

// One value the entry is for: its kind and, where the kind has them, the
// number of its partial or tone and its row.
struct EnteredValue {
  EntryKind kind = kNoEntry;
  int index = 0;  // the partial 1..12 (kinds 1 and 2) or the tone 1..4 (kind 3)
  int row = 0;    // the sine (1) or cosine (2) row (kind 2), or the tone 2..4 (kind 7)
};

}  // namespace klangvirke
