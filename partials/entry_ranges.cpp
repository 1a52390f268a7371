#include "partials/entry_ranges.h"

#include "engine/value_ranges.h"

namespace klangvirke {
namespace {

// The prompts and messages marked KLANGVIRKE_TEXT are looked up under this
// context.
constexpr const char* kTextContext = "ValueEntry";

// The numbers one kind accepts, and what it says about any other number:
// its wording, with the range shown in the places %1 and %2.
struct AcceptedRange {
  double low;
  bool lowIncluded;
  double high;
  bool highIncluded;
  const char* wording;
  int shownLow;
  int shownHigh;

  bool Contains(double x) const {
    return (lowIncluded ? x >= low : x > low) && (highIncluded ? x <= high : x < high);
  }
};

constexpr double kMargin = 0.00001;
constexpr double kStartMargin = 0.0000001;
// A typed tone length is taken up to 7000 ms; the bar then keeps it within
// kToneLengthRange.
constexpr int kTypedLengthHigh = 7000;

constexpr AcceptedRange WholeNumbers(ValueRange range, const char* wording) {
  return {range.low - kMargin, false, range.high + kMargin, false, wording, range.low, range.high};
}

constexpr int Hertz(int tenths) {
  return tenths / 10;
}

constexpr const char* kWholeNumber =
    KLANGVIRKE_TEXT("ValueEntry", "Skriv et helt tal mellem %1 og %2");
constexpr const char* kNumber = KLANGVIRKE_TEXT("ValueEntry", "Skriv et tal mellem %1 og %2");

// Indexed by the kind.
constexpr AcceptedRange kRanges[] = {
    {0, false, 0, false, "", 0, 0},
    WholeNumbers(kSimpleLevelRange, kWholeNumber),
    WholeNumbers(kPartialLevelRange, kWholeNumber),
    {Hertz(kToneFreqRange.low) - kMargin, false, Hertz(kToneFreqRange.high), true, kNumber,
     Hertz(kToneFreqRange.low), Hertz(kToneFreqRange.high)},
    {Hertz(kVibDepthRange.low) - kMargin, false, Hertz(kVibDepthRange.high) + kMargin, false,
     kNumber, Hertz(kVibDepthRange.low), Hertz(kVibDepthRange.high)},
    WholeNumbers(kVibRateRange, kWholeNumber),
    {kToneLengthRange.low, true, kTypedLengthHigh + kMargin, true,
     KLANGVIRKE_TEXT("ValueEntry", "Skriv et helt antal ms mellem %1 og %2"), kToneLengthRange.low,
     kTypedLengthHigh},
    // The start's message names the previous tone's start (RangeMessage).
    {kToneStartRange.low - kStartMargin, false, kToneStartRange.high + kMargin, false, kNumber,
     kToneStartRange.low, kToneStartRange.high},
};

}  // namespace

bool IsEntryKind(EntryKind kind) {
  return kind >= kSimpleLevel && kind <= kToneStart;
}

bool Accepts(EntryKind kind, double x) {
  return IsEntryKind(kind) && kRanges[kind].Contains(x);
}

std::string RangeMessage(EntryKind kind, int previousStart, const platform::Texts& texts) {
  if (!IsEntryKind(kind)) {
    return "";
  }
  const AcceptedRange& range = kRanges[kind];
  const int shownLow = kind == kToneStart ? previousStart : range.shownLow;
  return texts.Translate(kTextContext, range.wording,
                         {std::to_string(shownLow), std::to_string(range.shownHigh)});
}

}  // namespace klangvirke
