#include "platform/focus_order.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "platform/reach.h"

namespace klangvirke::platform {
namespace {

// A control where it is read: in the coordinates of the control it is read
// among (its parent, or the container it is read with).
struct Placed {
  Control* control;
  int left;
  int top;
  int width;
  int height;
};

bool ByTopThenLeft(const Placed& a, const Placed& b) {
  return a.top != b.top ? a.top < b.top : a.left < b.left;
}

bool ByLeftThenTop(const Placed& a, const Placed& b) {
  return a.left != b.left ? a.left < b.left : a.top < b.top;
}

// A control without a height of its own (a label sizes itself to its text)
// still takes up one row.
int BottomOf(const Placed& placed) {
  return placed.top + std::max(1, placed.height);
}

bool IsContainer(const Placed& placed) {
  return !placed.control->Children().empty();
}

bool OverlapsHorizontally(const Placed& a, const Placed& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width;
}

// A plain control that lies over none of the groups of line.
bool IsBesideGroups(const Placed& placed, const std::vector<Placed>& line) {
  return !IsContainer(placed) &&
         std::none_of(line.begin(), line.end(), [&placed](const Placed& member) {
           return IsContainer(member) && OverlapsHorizontally(placed, member);
         });
}

// The controls read among one container as lines, each from left to right.
std::vector<std::vector<Placed>> Lines(std::vector<Placed> controls) {
  std::stable_sort(controls.begin(), controls.end(), ByTopThenLeft);
  std::vector<std::vector<Placed>> lines;
  int lineBottom = 0;
  bool boundedByGroup = false;
  for (const Placed& placed : controls) {
    if (lines.empty() || placed.top >= lineBottom) {
      lines.emplace_back();
      lineBottom = BottomOf(placed);
      boundedByGroup = IsContainer(placed);
    } else if (boundedByGroup && IsBesideGroups(placed, lines.back())) {
      // A group beside a column of rows must not pull the rows into one
      // line: the first plain control beside it bounds the line.
      lineBottom = BottomOf(placed);
      boundedByGroup = false;
    }
    lines.back().push_back(placed);
  }
  for (auto& line : lines) {
    std::stable_sort(line.begin(), line.end(), ByLeftThenTop);
  }
  return lines;
}

bool IsOrHolds(const Control& control, const Control* inner) {
  for (const Control* c = inner; c != nullptr; c = c->Parent()) {
    if (c == &control) {
      return true;
    }
  }
  return false;
}

int WindowLeft(const Control& control) {
  int left = 0;
  for (const Control* c = &control; c != nullptr && c->Kind() != ControlKind::Window;
       c = c->Parent()) {
    left += c->Left();
  }
  return left;
}

int WindowTop(const Control& control) {
  int top = 0;
  for (const Control* c = &control; c != nullptr && c->Kind() != ControlKind::Window;
       c = c->Parent()) {
    top += c->Top();
  }
  return top;
}

// The container a control is read among: the one it is read with, else its
// parent.
const Control* ReadAmongOf(const Control& control) {
  return control.ReadWith() != nullptr ? control.ReadWith() : control.Parent();
}

// The controls read with a container other than their parent, by that
// container, in the window's order of controls.
using Guests = std::unordered_map<const Control*, std::vector<Control*>>;

Guests GuestsOf(const Window& window) {
  Guests guests;
  for (Control* control : window.AllControls()) {
    if (control->ReadWith() != nullptr && control->ReadWith() != control->Parent()) {
      guests[control->ReadWith()].push_back(control);
    }
  }
  return guests;
}

// Hidden controls take no place in the lines, but for `kept`, which is
// ordered where it stands even while it or a parent is hidden.
void AppendInReadingOrder(const Guests& guests, const Control& container, const Control* kept,
                          std::vector<Control*>& order) {
  std::vector<Placed> placed;
  const auto take = [kept](const Control* control) {
    return control->Kind() != ControlKind::Timer &&
           (control->Visible() || IsOrHolds(*control, kept));
  };
  for (Control* child : container.Children()) {
    if (ReadAmongOf(*child) == &container && take(child)) {
      placed.push_back({child, child->Left(), child->Top(), child->Width(), child->Height()});
    }
  }
  // Controls read with this container stand where they lie over it.
  if (const auto read = guests.find(&container); read != guests.end()) {
    for (Control* guest : read->second) {
      if (take(guest)) {
        placed.push_back({guest, WindowLeft(*guest) - WindowLeft(container),
                          WindowTop(*guest) - WindowTop(container), guest->Width(),
                          guest->Height()});
      }
    }
  }
  for (const auto& line : Lines(std::move(placed))) {
    for (const Placed& member : line) {
      order.push_back(member.control);
      AppendInReadingOrder(guests, *member.control, kept, order);
    }
  }
}

std::vector<Control*> ReadingOrderKeeping(const Window& window, const Control* kept) {
  std::vector<Control*> order;
  AppendInReadingOrder(GuestsOf(window), window, kept, order);
  return order;
}

bool Usable(const Window& window, const Control& control) {
  return TakesFocus(control) && MouseReaches(window, control);
}

// The radio buttons of the parent of radio that a user can use, in reading
// order.
std::vector<Control*> RadioGroup(const Window& window, const Control& radio) {
  std::vector<Control*> group;
  for (Control* sibling : radio.Parent()->Children()) {
    if (sibling->Kind() == ControlKind::RadioButton && Usable(window, *sibling)) {
      group.push_back(sibling);
    }
  }
  std::stable_sort(group.begin(), group.end(), [](const Control* a, const Control* b) {
    return WindowTop(*a) != WindowTop(*b) ? WindowTop(*a) < WindowTop(*b)
                                          : WindowLeft(*a) < WindowLeft(*b);
  });
  return group;
}

bool IsGroupStop(const Window& window, const Control& radio) {
  const std::vector<Control*> group = RadioGroup(window, radio);
  const auto checked = std::find_if(group.begin(), group.end(), [](const Control* member) {
    return static_cast<const RadioButton*>(member)->Checked();
  });
  const Control* stop = checked != group.end() ? *checked : group.empty() ? nullptr : group[0];
  return stop == &radio;
}

bool InsideTrap(const Window& window, const Control& control) {
  const Control* trap = window.KeyboardTrap();
  return trap == nullptr || IsOrHolds(*trap, &control);
}

bool InTabChain(const Window& window, const Control& control) {
  return Usable(window, control) && InsideTrap(window, control) &&
         (control.Kind() != ControlKind::RadioButton || IsGroupStop(window, control));
}

// The reading order with each group of radio buttons at the place of its
// first button: the group's stop stands there and the other buttons
// nowhere. A radio button stands for its group, wherever it is.
std::vector<Control*> StopsInOrder(const Window& window, const Control* kept) {
  std::vector<Control*> stops;
  std::vector<const Control*> groups;  // the parents of the radio buttons met
  for (Control* control : ReadingOrderKeeping(window, kept)) {
    if (control->Kind() != ControlKind::RadioButton || control->Parent() == nullptr) {
      stops.push_back(control);
      continue;
    }
    if (std::find(groups.begin(), groups.end(), control->Parent()) != groups.end()) {
      continue;
    }
    groups.push_back(control->Parent());
    Control* stop = control;
    for (Control* member : RadioGroup(window, *control)) {
      if (IsGroupStop(window, *member)) {
        stop = member;
      }
    }
    stops.push_back(stop);
  }
  return stops;
}

// Where control stands among stops: a radio button where its group does.
std::ptrdiff_t PlaceAmong(const std::vector<Control*>& stops, const Control* control) {
  const auto at = std::find_if(stops.begin(), stops.end(), [control](const Control* stop) {
    return stop == control ||
           (control != nullptr && control->Kind() == ControlKind::RadioButton &&
            stop->Kind() == ControlKind::RadioButton && stop->Parent() == control->Parent());
  });
  return at == stops.end() ? -1 : at - stops.begin();
}

}  // namespace

bool CanHoldFocus(const Control& control) {
  switch (control.Kind()) {
    case ControlKind::PushButton:
    case ControlKind::BitmapButton:
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::Edit:
      return true;
    case ControlKind::Panel:
      return static_cast<bool>(control.OnClick) || static_cast<const Panel&>(control).ReadOnFocus();
    default:
      return false;
  }
}

bool TakesFocus(const Control& control) {
  return CanHoldFocus(control) && control.TakesInput();
}

std::vector<Control*> ReadingOrder(const Window& window) {
  return ReadingOrderKeeping(window, nullptr);
}

std::vector<Control*> TabChain(const Window& window) {
  std::vector<Control*> chain;
  for (Control* control : StopsInOrder(window, nullptr)) {
    if (InTabChain(window, *control)) {
      chain.push_back(control);
    }
  }
  return chain;
}

Control* NextInRadioGroup(const Window& window, const Control& from, bool forward) {
  if (from.Kind() != ControlKind::RadioButton || from.Parent() == nullptr) {
    return nullptr;
  }
  const std::vector<Control*> group = RadioGroup(window, from);
  if (group.empty()) {
    return nullptr;
  }
  const auto count = static_cast<std::ptrdiff_t>(group.size());
  const auto at = std::find(group.begin(), group.end(), &from);
  const std::ptrdiff_t start = at == group.end() ? (forward ? -1 : 0) : at - group.begin();
  const std::ptrdiff_t next = ((start + (forward ? 1 : -1)) % count + count) % count;
  return group[static_cast<std::size_t>(next)];
}

bool FocusIsUsable(const Window& window) {
  return window.Focused() != nullptr && Usable(window, *window.Focused());
}

void FocusFirstInTabChain(Window& window) {
  window.SetFocus(NextInTabChain(window, nullptr, true));
}

void FocusOrFirst(Window& window, Control* control) {
  if (control != nullptr && Usable(window, *control)) {
    window.SetFocus(control);
  } else {
    FocusFirstInTabChain(window);
  }
}

Control* NextInTabChain(const Window& window, const Control* from, bool forward) {
  std::vector<Control*> order = StopsInOrder(window, from);
  if (!forward) {
    std::reverse(order.begin(), order.end());
  }
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  // From no control the search starts just before the first one.
  const std::ptrdiff_t start = PlaceAmong(order, from);
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    Control* candidate = order[static_cast<std::size_t>((start + step) % count)];
    if (InTabChain(window, *candidate)) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace klangvirke::platform
