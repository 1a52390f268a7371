// The numbers each kind of value entry accepts, in the units the user types
// (hertz, not tenths), and what the entry says of any other number.
#pragma once

#include <string>

#include "links/entry_kind.h"
#include "platform/texts.h"

namespace klangvirke {

// Whether kind names a value the entry can be typed for (kinds 1 to 7).
bool IsEntryKind(EntryKind kind);

// Whether the entry of kind takes x. Small margins let typed values such as
// -0.000001 count as their whole-number neighbours.
bool Accepts(EntryKind kind, double x);

// The message for a number the entry of kind does not take, with the range
// filled in. A tone's start names previousStart, the start of the tone
// before, although every tone accepts from 0.
std::string RangeMessage(EntryKind kind, int previousStart, const platform::Texts& texts);

}  // namespace klangvirke
