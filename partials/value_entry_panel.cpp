/*
 * Runs the typing of one value at a time, with State naming which one. An opener fills State, Open
 * builds the prompt from the control that shows the value and takes the choice lock, and
 * TakeTypedValue, Cancel or Abandon closes the panel. Accepted numbers are converted to slider
 * units and mostly stored by moving the slider. Hide does not release the lock, so the closing
 * code has to do it. Entered() is built from State, so controls must be looked up before Kind is
 * set back to the model shown.
 */
#include "partials/value_entry_panel.h"

#include "engine/number_text.h"
#include "engine/round_half_even.h"
#include "engine/value_ranges.h"
#include "partials/entry_ranges.h"
#include "partials/number_reader.h"
#include "partials/simple_slider.h"
#include "platform/focus_order.h"

namespace klangvirke {
namespace {

// The prompts and messages marked KLANGVIRKE_TEXT are looked up under this
// context.
constexpr const char* kTextContext = "ValueEntry";

// The target lookup may give no slider, in which case nothing is moved.
void SetPosition(platform::ScrollBar* slider, int position) {
  if (slider != nullptr) {
    slider->SetPosition(position);
  }
}

}  // namespace

ValueEntryPanel::ValueEntryPanel(platform::Window& window, ToneSettings& settings,
                                 ChoiceLock& choices, Services services, Links links)
    : PlAngivVaerdi2{"PlAngivVaerdi2", &window},
      PlAngivVaerdi{"PlAngivVaerdi", &window},
      LbAngivVaerdi1{"LbAngivVaerdi1", &PlAngivVaerdi},
      LbAngivVaerdi2{"LbAngivVaerdi2", &PlAngivVaerdi},
      EdNySinCos{"EdNySinCos", &PlAngivVaerdi},
      BtLukNySinCos{"BtLukNySinCos", &PlAngivVaerdi},
      Label1{"Label1", &PlAngivVaerdi},
      window_(window),
      settings_(settings),
      choices_(choices),
      services_(services),
      links_(links) {}

// Tone 1 is left out, as its start time cannot be typed. Row also serves as the row of a sine or
// cosine level, so the answer means something only while Kind is kToneStart.
bool ValueEntryPanel::NamesStartTone() const {
  return State.Row >= 2 && State.Row <= kMaxTones;
}

std::string ValueEntryPanel::Tr(const char* source, std::initializer_list<std::string> args) const {
  return services_.texts.Translate(kTextContext, source, args);
}

// The slider stands at a converted position, so level turns it back into what the user sees: a
// simple slider at 30 fills the edit with 70.
ValueEntryPanel::Prompt ValueEntryPanel::LevelPrompt(const platform::ScrollBar& slider,
                                                     ValueRange range,
                                                     int (*level)(int position)) const {
  return Prompt{Tr(KLANGVIRKE_TEXT("ValueEntry", "Angiv Scrollbarens position ved")),
                Tr(KLANGVIRKE_TEXT("ValueEntry", "at taste et tal mellem %1 og %2."),
                   {std::to_string(range.low), std::to_string(range.high)}),
                std::to_string(level(slider.Position()))};
}

std::optional<ValueEntryPanel::Prompt> ValueEntryPanel::ToneStartPrompt() const {
  const platform::Panel* start =
      NamesStartTone() ? links_.targets.EntryValuePanel(Entered()) : nullptr;
  if (start == nullptr) {
    return std::nullopt;
  }
  // The text comes from the panel's caption, as a start time has no slider to read.
  return Prompt{
      Tr(KLANGVIRKE_TEXT("ValueEntry", "Angiv antal msek denne tone skal forsinkes i forhold")),
      Tr(KLANGVIRKE_TEXT("ValueEntry", "til tonen før. ")), start->Caption()};
}

// The prompt lines and the pre-filled text of the current entry; nothing
// when it names no value.
std::optional<ValueEntryPanel::Prompt> ValueEntryPanel::PromptFor() const {
  if (State.Kind == kToneStart) {
    return ToneStartPrompt();
  }
  const platform::ScrollBar* slider = links_.targets.EntrySlider(Entered());
  if (slider == nullptr) {
    return std::nullopt;
  }
  const std::string& separator = services_.decimalSeparator;
  switch (State.Kind) {
    case kSimpleLevel:
      return LevelPrompt(*slider, kSimpleLevelRange, SimpleSliderLevel);
    case kSinCosLevel:
      return LevelPrompt(*slider, kPartialLevelRange, [](int p) { return -p; });
    case kToneFrequency:
      return Prompt{Tr(KLANGVIRKE_TEXT("ValueEntry", "Angiv en ny frekvens for tone ")),
                    Tr(KLANGVIRKE_TEXT("ValueEntry", "nummer %1 og tryk på LUK."),
                       {std::to_string(State.Index)}),
                    TenthsText(slider->Position(), separator, TenthsDecimal::WhenNotZero)};
    case kVibratoDepth:
      return Prompt{
          Tr(KLANGVIRKE_TEXT("ValueEntry", "Angiv hvor meget Hz vi skal svinge ud fra grund-")),
          Tr(KLANGVIRKE_TEXT("ValueEntry", "frekvensen. Angives med højst en decimal.")),
          TenthsText(slider->Position(), separator, TenthsDecimal::WhenNotZero)};
    case kVibratoRate:
      return Prompt{
          Tr(KLANGVIRKE_TEXT("ValueEntry", "Angiv hurtig vibratoen skal være. Hvor mange gange")),
          Tr(KLANGVIRKE_TEXT("ValueEntry", "skal vi svinge i sekundet. Angives med et helt tal.")),
          std::to_string(slider->Position())};
    case kToneLength:
      return Prompt{Tr(KLANGVIRKE_TEXT("ValueEntry", "Angiv antal msek tonen skal vare.")), "",
                    std::to_string(slider->Position())};
    default:
      return std::nullopt;
  }
}

std::string ValueEntryPanel::OutOfRangeMessage() const {
  // The start of the tone before, so for tone 3 it is ToneStart[2]; other kinds pass 0.
  // NamesStartTone keeps the index Row - 1 within 1..3.
  const int previousStart =
      State.Kind == kToneStart && NamesStartTone() ? settings_.ToneStart[State.Row - 1] : 0;
  return RangeMessage(State.Kind, previousStart, services_.texts);
}

void ValueEntryPanel::FocusEdit() {
  window_.SetFocus(&EdNySinCos);
  EdNySinCos.SelectAll();
}

// A rejected entry: say why, put the opening text back and keep typing.
void ValueEntryPanel::Reject(const std::string& message) {
  // The panel stays open and the lock stays taken, so the user can only go on typing or leave the
  // entry by another path.
  services_.messages.Show(message);
  EdNySinCos.SetText(State.OldText);
  FocusEdit();
}

// Changes visibility only. IsOpen looks at PlAngivVaerdi, so callers that need to know whether an
// entry was open must ask before this.
void ValueEntryPanel::Hide() {
  PlAngivVaerdi.SetVisible(false);
  PlAngivVaerdi2.SetVisible(false);
}

// After a value that is not a partial's, the kind names the model shown.
void ValueEntryPanel::EndKind() {
  // Relies on the order of the EntryKind values: kinds from kToneFrequency upwards count as not a
  // partial's. The two level kinds stay as they are, since they already name a model.
  if (State.Kind >= kToneFrequency) {
    ShowModelOnScreen();
  }
}

void ValueEntryPanel::StoreVibratoDepth(double x) {
  // The depth is kept in tenths of a hertz: 2.5 typed becomes 25, and the caption is made from
  // that rounded number, not from x.
  const int depth = RoundHalfEven(10 * x);
  settings_.VibDepth = depth;
  SetPosition(links_.targets.EntrySlider(Entered()), depth);
  if (platform::Panel* shown = links_.targets.EntryValuePanel(Entered())) {
    shown->SetCaption(TenthsText(depth, services_.decimalSeparator) + " Hz");
  }
  choices_.Release();
  links_.targets.VibratoDepthChanged();
  links_.curves.RedrawCurves();
}

void ValueEntryPanel::StoreVibratoRate(double x) {
  // Unlike the other kinds, the lock is released before the slider moves, so the release has
  // already happened when its change runs.
  choices_.Release();
  SetPosition(links_.targets.EntrySlider(Entered()), RoundHalfEven(x));
  links_.targets.VibratoRateChanged();
}

void ValueEntryPanel::StoreToneStart(double x) {
  if (NamesStartTone()) {
    links_.targets.SetToneStartInOrder(State.Row, RoundHalfEven(x));
  }
  // Outside the condition, so that the lock is released even when Row names no tone with a start
  // time.
  choices_.Release();
}

// Stores an accepted x through the control that holds the value (its change
// handler does the rest) and releases the lock where each kind needs it.
void ValueEntryPanel::Store(double x) {
  platform::ScrollBar* slider = links_.targets.EntrySlider(Entered());
  switch (State.Kind) {
    case kSimpleLevel:
      // A typed level of 70 puts the slider at 30.
      SetPosition(slider, SimpleSliderPosition(RoundHalfEven(x)));
      choices_.Release();
      break;
    case kSinCosLevel:
      SetPosition(slider, -RoundHalfEven(x));
      choices_.Release();
      break;
    case kToneFrequency:
      // The slider counts tenths of a hertz, so 440.5 becomes 4405.
      SetPosition(slider, RoundHalfEven(10 * x));
      choices_.Release();
      break;
    case kVibratoDepth:
      StoreVibratoDepth(x);
      break;
    case kVibratoRate:
      StoreVibratoRate(x);
      break;
    case kToneLength:
      SetPosition(slider, RoundHalfEven(x));  // the bar keeps it within kToneLengthRange
      choices_.Release();
      break;
    case kToneStart:
      StoreToneStart(x);
      break;
    default:
      break;
  }
}

void ValueEntryPanel::Open() {
  const std::optional<Prompt> prompt = PromptFor();
  // Leaves before anything is shown or locked, so an entry without a value needs no closing.
  if (!prompt) {
    return;
  }
  PlAngivVaerdi.SetVisible(true);
  PlAngivVaerdi2.SetVisible(true);
  LbAngivVaerdi1.SetCaption(prompt->line1);
  LbAngivVaerdi2.SetCaption(prompt->line2);
  // The edit has the focus before its new text, so that a screen reader
  // meets the entry, prompt and all, before it hears the text change.
  window_.SetFocus(&EdNySinCos);
  State.OldText = prompt->text;
  EdNySinCos.SetText(State.OldText);
  // Open can run again while the panel is already open, so several calls of Take may come before
  // one Release.
  choices_.Take();
  // Comes after SetText, so that the selection covers the new text.
  FocusEdit();
}

void ValueEntryPanel::Open(EntryKind kind) {
  State.Kind = kind;
  Open();
}

void ValueEntryPanel::Open(EntryKind kind, int number) {
  State.Kind = kind;
  if (kind == kToneStart) {
    State.Row = number;  // a start time is kept under its tone in the row
  } else {
    State.Index = number;
  }
  Open();
}

// The kind is set here too, not only left at the extended model's resting
// value: the panels stay usable while another value is being typed, and a
// click on one of them must then edit the part clicked.
void ValueEntryPanel::OpenSinCosLevel(int row, int partial) {
  State.Kind = kSinCosLevel;
  State.Row = row;
  State.Index = partial;
  Open();
}

void ValueEntryPanel::TakeTypedValue() {
  if (!IsEntryKind(State.Kind)) {
    return;
  }
  const NumberReading reading = ReadNumber(EdNySinCos.Text(), services_.decimalSeparator);
  if (reading.outcome == ReadOutcome::NotANumber) {
    Reject(Tr(KLANGVIRKE_TEXT("ValueEntry", "Ulovligt valg")));
    return;
  }
  // A number the reader finds out of range and one the kind does not accept get the same message.
  // The outcome is tested first, so reading.value is used only after a successful reading.
  if (reading.outcome == ReadOutcome::OutOfRange || !Accepts(State.Kind, reading.value)) {
    Reject(OutOfRangeMessage());
    return;
  }
  // Hidden before storing, so the panel is already closed when the slider's change handler and the
  // redraws run.
  Hide();
  Store(reading.value);
  // Looked up before EndKind, which may replace Kind and make Entered() name a different value.
  platform::Control* opener = links_.targets.EntryValuePanel(Entered());
  EndKind();
  platform::FocusOrFirst(window_, opener);
}

void ValueEntryPanel::Cancel() {
  // Kind alone cannot tell whether an entry is open, because it names the shown model between
  // entries; hence the second test.
  if (!IsEntryKind(State.Kind) || !IsOpen()) {
    return;
  }
  platform::Control* opener = links_.targets.EntryValuePanel(Entered());
  Hide();
  choices_.Release();
  EndKind();
  platform::FocusOrFirst(window_, opener);
}

void ValueEntryPanel::Abandon() {
  if (!IsOpen()) {
    return;
  }
  Hide();
  // Runs for every kind, unlike EndKind, so Kind follows the model shown now even if a level was
  // being typed.
  ShowModelOnScreen();
  choices_.Release();
}

void ValueEntryPanel::Start() {
  State.Kind = kSimpleLevel;
}

void ValueEntryPanel::SetShownModel(EntryKind model) {
  State.Kind = model;
}

void ValueEntryPanel::ShowModelOnScreen() {
  SetShownModel(links_.partials.ExtendedModelShown() ? kSinCosLevel : kSimpleLevel);
}

}  // namespace klangvirke
