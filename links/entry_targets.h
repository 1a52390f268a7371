// What the value entry asks of the panels whose values it sets: the
// controls that hold and show each value, and what a typed vibrato value
// or tone start runs besides.
#pragma once

#include "links/entry_kind.h"
#include "platform/controls.h"

namespace klangvirke {

class EntryTargets {
 public:
  // The slider that holds the value; null for a tone's start, which has
  // none, and where the index or row names no slider (a control table not
  // filled yet included).
  virtual platform::ScrollBar* EntrySlider(const EnteredValue& value) = 0;
  // The value panel that shows the value and opens its entry; null where
  // the index or row names none.
  virtual platform::Panel* EntryValuePanel(const EnteredValue& value) = 0;
  // The vibrato's change handling, which a typed depth or rate runs after
  // it has set the slider.
  virtual void VibratoDepthChanged() = 0;
  virtual void VibratoRateChanged() = 0;
  // The start of tone 2..4 set to ms; later tones are pushed up to it and
  // earlier ones pulled down, so the starts never decrease.
  virtual void SetToneStartInOrder(int tone, int ms) = 0;

 protected:
  ~EntryTargets() = default;
};

}  // namespace klangvirke
