// The value-entry panel through which every value shown in a clickable
// value panel can be typed exactly. An opener names the value (Entry.Kind,
// Entry.Index, Entry.Row) and opens the panel, which locks the window's
// choices; "LUK" (or Enter in the edit) reads the typed number and either
// stores it, closes the panel and releases the lock, or says why not and
// puts the text the panel was opened with back. Escape closes the panel
// without storing anything. The edit's text is selected whenever the panel
// gives it the focus, so that typing replaces it; when the panel closes, the
// focus goes back to the value panel the entry was opened from.
#include <optional>
#include <string>

#include "engine/round_half_even.h"
#include "engine/value_ranges.h"
#include "links/entry_kind.h"
#include "partials/number_reader.h"
#include "partials/number_text.h"
#include "partials/simple_slider.h"
#include "platform/focus_order.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// The prompts and messages marked KLANGVIRKE_TEXT are looked up under this
// context.
constexpr const char* kTextContext = "ValueEntry";

struct Prompt {
  std::string line1;
  std::string line2;
  std::string text;  // what the edit is filled with
};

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
  std::string Message(const platform::Texts& texts) const {
    return texts.Translate(kTextContext, wording,
                           {std::to_string(shownLow), std::to_string(shownHigh)});
  }
};

// The small margins let typed values such as -0.000001 count as their
// whole-number neighbours.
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

// Indexed by Entry.Kind, in the units the user types (hertz, not tenths).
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

bool IsEntryKind(int kind) {
  return kind >= kSimpleLevel && kind <= kToneStart;
}

// The controls the current entry names; nothing when the indices name no
// control, so that a stale or unfilled entry can never reach past a table.
platform::ScrollBar* EnteredSimpleSlider(const TForm1& f) {
  return f.PartialSlider[f.Entry.Index];
}

platform::ScrollBar* EnteredSinCosSlider(const TForm1& f) {
  if (f.Entry.Row != kSineRow && f.Entry.Row != kCosineRow) {
    return nullptr;
  }
  return f.SinCosSlider[static_cast<std::size_t>(f.Entry.Row)][f.Entry.Index];
}

platform::ScrollBar* EnteredToneSlider(TForm1& f) {
  if (f.Entry.Index < 1 || f.Entry.Index > kMaxTones) {
    return nullptr;
  }
  return &f.ToneSlider(f.Entry.Index);
}

bool EnteredStartTone(const TForm1& f) {
  return f.Entry.Row >= 2 && f.Entry.Row <= kMaxTones;
}

std::string Tr(const TForm1& f, const char* source, std::initializer_list<std::string> args = {}) {
  return f.Services.texts.Translate(kTextContext, source, args);
}

std::optional<Prompt> SliderPrompt(const TForm1& f, const platform::ScrollBar* slider, int low,
                                   int high, int (*level)(int position)) {
  if (slider == nullptr) {
    return std::nullopt;
  }
  return Prompt{Tr(f, KLANGVIRKE_TEXT("ValueEntry", "Angiv Scrollbarens position ved")),
                Tr(f, KLANGVIRKE_TEXT("ValueEntry", "at taste et tal mellem %1 og %2."),
                   {std::to_string(low), std::to_string(high)}),
                std::to_string(level(slider->Position()))};
}

std::optional<Prompt> ToneFrequencyPrompt(TForm1& f) {
  const platform::ScrollBar* slider = EnteredToneSlider(f);
  if (slider == nullptr) {
    return std::nullopt;
  }
  return Prompt{
      Tr(f, KLANGVIRKE_TEXT("ValueEntry", "Angiv en ny frekvens for tone ")),
      Tr(f, KLANGVIRKE_TEXT("ValueEntry", "nummer %1 og tryk på LUK."),
         {std::to_string(f.Entry.Index)}),
      TenthsText(slider->Position(), f.Services.decimalSeparator, TenthsDecimal::WhenNotZero)};
}

std::optional<Prompt> ToneStartPrompt(TForm1& f) {
  if (!EnteredStartTone(f)) {
    return std::nullopt;
  }
  return Prompt{
      Tr(f, KLANGVIRKE_TEXT("ValueEntry", "Angiv antal msek denne tone skal forsinkes i forhold")),
      Tr(f, KLANGVIRKE_TEXT("ValueEntry", "til tonen før. ")), f.StartPanel(f.Entry.Row).Caption()};
}

// The prompt lines and the pre-filled text of the current entry; nothing
// when it names no value.
std::optional<Prompt> PromptFor(TForm1& f) {
  switch (f.Entry.Kind) {
    case kSimpleLevel:
      return SliderPrompt(f, EnteredSimpleSlider(f), kSimpleLevelRange.low, kSimpleLevelRange.high,
                          SimpleSliderLevel);
    case kSinCosLevel:
      return SliderPrompt(f, EnteredSinCosSlider(f), kPartialLevelRange.low,
                          kPartialLevelRange.high, [](int p) { return -p; });
    case kToneFrequency:
      return ToneFrequencyPrompt(f);
    case kVibratoDepth:
      return Prompt{
          Tr(f, KLANGVIRKE_TEXT("ValueEntry", "Angiv hvor meget Hz vi skal svinge ud fra grund-")),
          Tr(f, KLANGVIRKE_TEXT("ValueEntry", "frekvensen. Angives med højst en decimal.")),
          TenthsText(f.SBVibratoDybde.Position(), f.Services.decimalSeparator,
                     TenthsDecimal::WhenNotZero)};
    case kVibratoRate:
      return Prompt{Tr(f, KLANGVIRKE_TEXT("ValueEntry",
                                          "Angiv hurtig vibratoen skal være. Hvor mange gange")),
                    Tr(f, KLANGVIRKE_TEXT("ValueEntry",
                                          "skal vi svinge i sekundet. Angives med et helt tal.")),
                    std::to_string(f.SBVibratoFrekvens.Position())};
    case kToneLength:
      return Prompt{Tr(f, KLANGVIRKE_TEXT("ValueEntry", "Angiv antal msek tonen skal vare.")), "",
                    std::to_string(f.SBLength.Position())};
    case kToneStart:
      return ToneStartPrompt(f);
    default:
      return std::nullopt;
  }
}

// The message for a number outside the current kind's range. The start
// time names the previous tone's start, although every tone accepts from 0.
std::string RangeMessage(const TForm1& f) {
  if (f.Entry.Kind != kToneStart) {
    return kRanges[f.Entry.Kind].Message(f.Services.texts);
  }
  const int previousStart = EnteredStartTone(f) ? f.Settings.ToneStart[f.Entry.Row - 1] : 0;
  return Tr(f, kNumber, {std::to_string(previousStart), std::to_string(kToneStartRange.high)});
}

void ReleaseChoices(TForm1& f) {
  f.Choices.Release();
}

void FocusEdit(TForm1& f) {
  f.Form1.SetFocus(&f.EdNySinCos);
  f.EdNySinCos.SelectAll();
}

// A rejected entry: say why, put the opening text back and keep typing.
void RejectEntry(TForm1& f, const std::string& message) {
  f.Services.messages.Show(message);
  f.EdNySinCos.SetText(f.Entry.OldText);
  FocusEdit(f);
}

// The value panel that opens the current entry.
platform::Control* EntryOpener(TForm1& f) {
  switch (f.Entry.Kind) {
    case kSimpleLevel:
      return f.PartialPanel[f.Entry.Index];
    case kSinCosLevel:
      return f.Entry.Row == kSineRow || f.Entry.Row == kCosineRow
                 ? f.SinCosPanel[static_cast<std::size_t>(f.Entry.Row)][f.Entry.Index]
                 : nullptr;
    case kToneFrequency:
      return f.Entry.Index >= 1 && f.Entry.Index <= kMaxTones ? &f.TonePanel(f.Entry.Index)
                                                              : nullptr;
    case kVibratoDepth:
      return &f.LabelVibratodybde;
    case kVibratoRate:
      return &f.LabelVibratofrekvens;
    case kToneLength:
      return &f.LbSek;
    case kToneStart:
      return EnteredStartTone(f) ? &f.StartPanel(f.Entry.Row) : nullptr;
    default:
      return nullptr;
  }
}

void HidePanel(TForm1& f) {
  f.PlAngivVaerdi.SetVisible(false);
  f.PlAngivVaerdi2.SetVisible(false);
}

// After a value that is not a partial's, Entry.Kind names the model shown.
void EndEntryKind(TForm1& f) {
  if (f.Entry.Kind >= kToneFrequency) {
    f.Entry.Kind = f.GbSinCos.Visible() ? kSinCosLevel : kSimpleLevel;
  }
}

void SetPosition(platform::ScrollBar* slider, int position) {
  if (slider != nullptr) {
    slider->SetPosition(position);
  }
}

void StoreVibratoDepth(TForm1& f, double x) {
  const int depth = RoundHalfEven(10 * x);
  f.Settings.VibDepth = depth;
  f.SBVibratoDybde.SetPosition(depth);
  f.LabelVibratodybde.SetCaption(TenthsText(depth, f.Services.decimalSeparator) + " Hz");
  ReleaseChoices(f);
  f.SBVibratoDybdeChange();
  f.BtOpdaterIndhyldningClick();
}

void StoreVibratoRate(TForm1& f, double x) {
  ReleaseChoices(f);
  f.SBVibratoFrekvens.SetPosition(RoundHalfEven(x));
  f.SBVibratoFrekvensChange();
}

void StoreToneStart(TForm1& f, double x) {
  if (EnteredStartTone(f)) {
    f.SetToneStart(f.Entry.Row, RoundHalfEven(x));
  }
  ReleaseChoices(f);
}

// Stores an accepted x through the control that holds the value (its change
// handler does the rest) and releases the lock where each kind needs it.
void StoreEntry(TForm1& f, double x) {
  switch (f.Entry.Kind) {
    case kSimpleLevel:
      SetPosition(EnteredSimpleSlider(f), SimpleSliderPosition(RoundHalfEven(x)));
      ReleaseChoices(f);
      break;
    case kSinCosLevel:
      SetPosition(EnteredSinCosSlider(f), -RoundHalfEven(x));
      ReleaseChoices(f);
      break;
    case kToneFrequency:
      SetPosition(EnteredToneSlider(f), RoundHalfEven(10 * x));
      ReleaseChoices(f);
      break;
    case kVibratoDepth:
      StoreVibratoDepth(f, x);
      break;
    case kVibratoRate:
      StoreVibratoRate(f, x);
      break;
    case kToneLength:
      f.SBLength.SetPosition(RoundHalfEven(x));  // the bar keeps it within kToneLengthRange
      ReleaseChoices(f);
      break;
    case kToneStart:
      StoreToneStart(f, x);
      break;
    default:
      break;
  }
}

}  // namespace

void TForm1::BtAngivVaerdiClick() {
  const std::optional<Prompt> prompt = PromptFor(*this);
  if (!prompt) {
    return;
  }
  PlAngivVaerdi.SetVisible(true);
  PlAngivVaerdi2.SetVisible(true);
  LbAngivVaerdi1.SetCaption(prompt->line1);
  LbAngivVaerdi2.SetCaption(prompt->line2);
  // The edit has the focus before its new text, so that a screen reader
  // meets the entry, prompt and all, before it hears the text change.
  Form1.SetFocus(&EdNySinCos);
  Entry.OldText = prompt->text;
  EdNySinCos.SetText(Entry.OldText);
  Choices.Take();
  FocusEdit(*this);
}

void TForm1::BtLukNySinCosClick() {
  if (!IsEntryKind(Entry.Kind)) {
    return;
  }
  const NumberReading reading = ReadNumber(EdNySinCos.Text(), Services.decimalSeparator);
  if (reading.outcome == ReadOutcome::NotANumber) {
    RejectEntry(*this, Tr(*this, KLANGVIRKE_TEXT("ValueEntry", "Ulovligt valg")));
    return;
  }
  if (reading.outcome == ReadOutcome::OutOfRange || !kRanges[Entry.Kind].Contains(reading.value)) {
    RejectEntry(*this, RangeMessage(*this));
    return;
  }
  HidePanel(*this);
  StoreEntry(*this, reading.value);
  platform::Control* opener = EntryOpener(*this);
  EndEntryKind(*this);
  platform::FocusOrFirst(Form1, opener);
}

void TForm1::CancelEntry() {
  if (!IsEntryKind(Entry.Kind) || !PlAngivVaerdi.Visible()) {
    return;
  }
  platform::Control* opener = EntryOpener(*this);
  HidePanel(*this);
  ReleaseChoices(*this);
  EndEntryKind(*this);
  platform::FocusOrFirst(Form1, opener);
}

void TForm1::LabelVibratodybdeClick() {
  Entry.Kind = kVibratoDepth;
  BtAngivVaerdiClick();
}

void TForm1::LabelVibratofrekvensClick() {
  Entry.Kind = kVibratoRate;
  BtAngivVaerdiClick();
}

}  // namespace klangvirke
