// The value-entry panel through which every value shown in a clickable
// value panel can be typed exactly. An opener names the value (the kind,
// and the partial or tone and row where the kind has them) and opens the
// panel, which locks the window's choices; "LUK" (or Enter in the edit)
// reads the typed number and either stores it, closes the panel and
// releases the lock, or says why not and puts the text the panel was opened
// with back. Escape closes the panel without storing anything. The edit's
// text is selected whenever the panel gives it the focus, so that typing
// replaces it; when the panel closes, the focus goes back to the value
// panel the entry was opened from.
#pragma once

#include <optional>
#include <string>

#include "engine/tone_settings.h"
#include "engine/value_ranges.h"
#include "links/choice_lock.h"
#include "links/curve_requests.h"
#include "links/entry_kind.h"
#include "links/entry_targets.h"
#include "links/partial_views.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace klangvirke {

// The value being typed. Between entries Kind names the partial model shown
// (kSimpleLevel or kSinCosLevel).
struct EntryState {
  EntryKind Kind = kNoEntry;
  int Index = 0;
  int Row = 0;
  std::string OldText;  // the text the edit was last opened with
};

class ValueEntryPanel {
 public:
  // What the window's platform gives the entry.
  struct Services {
    platform::MessageBox& messages;       // says why a typed text is refused
    const std::string& decimalSeparator;  // of the user's number settings
    const platform::Texts& texts;         // in the program's language
  };
  struct Links {
    EntryTargets& targets;   // the controls that hold and show the values
    PartialViews& partials;  // which model is shown
    CurveRequests& curves;   // redrawn after a typed vibrato depth
  };
  // The panel takes choices while it is open.
  ValueEntryPanel(platform::Window& window, ToneSettings& settings, ChoiceLock& choices,
                  Services services, Links links);
  ValueEntryPanel(const ValueEntryPanel&) = delete;
  ValueEntryPanel& operator=(const ValueEntryPanel&) = delete;

  platform::Panel PlAngivVaerdi2;  // the white frame behind the panel
  platform::Panel PlAngivVaerdi;
  platform::Label LbAngivVaerdi1;
  platform::Label LbAngivVaerdi2;
  platform::Edit EdNySinCos;
  platform::PushButton BtLukNySinCos;
  platform::Label Label1;  // below the panel's visible part, never seen

  EntryState State;

  // BtAngivVaerdiClick: opens (or refills) the panel for the value State
  // names; nothing when it names none.
  void Open();
  // The openers: each names its value in State and opens the panel. A
  // number is the partial of a simple level, the tone of a frequency or of
  // a start time; an index or row that the kind does not use keeps what the
  // last opening left in it.
  void Open(EntryKind kind);
  void Open(EntryKind kind, int number);
  void OpenSinCosLevel(int row, int partial);
  // BtLukNySinCosClick: stores the typed number or says why not.
  void TakeTypedValue();
  // Escape: closes the panel without storing anything and gives the focus
  // back to the value panel.
  void Cancel();
  // Gives up an open entry that another screen covers, without storing it
  // and without moving the focus.
  void Abandon();

  bool IsOpen() const { return PlAngivVaerdi.Visible(); }
  // Between entries the kind names the partial model shown (kSimpleLevel
  // or kSinCosLevel): the simple one at start-up, then whichever the model
  // switch shows.
  void Start();
  void SetShownModel(EntryKind model);

 private:
  struct Prompt {
    std::string line1;
    std::string line2;
    std::string text;  // what the edit is filled with
  };

  EnteredValue Entered() const { return {State.Kind, State.Index, State.Row}; }
  bool NamesStartTone() const;
  std::string Tr(const char* source, std::initializer_list<std::string> args = {}) const;
  std::optional<Prompt> PromptFor() const;
  Prompt LevelPrompt(const platform::ScrollBar& slider, ValueRange range,
                     int (*level)(int position)) const;
  std::optional<Prompt> ToneStartPrompt() const;
  std::string OutOfRangeMessage() const;
  void FocusEdit();
  void Reject(const std::string& message);
  void Hide();
  void EndKind();
  // The kind names the model on the screen again.
  void ShowModelOnScreen();
  void Store(double x);
  void StoreVibratoDepth(double x);
  void StoreVibratoRate(double x);
  void StoreToneStart(double x);

  platform::Window& window_;
  ToneSettings& settings_;
  ChoiceLock& choices_;
  Services services_;
  Links links_;
};

}  // namespace klangvirke
