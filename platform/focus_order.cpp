#include "platform/focus_order.h"

#include <algorithm>
#include <iterator>

#include "platform/reach.h"

namespace klangvirke::platform {
namespace {

bool ByTopThenLeft(const Control* a, const Control* b) {
  return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
}

bool ByLeftThenTop(const Control* a, const Control* b) {
  return a->Left() != b->Left() ? a->Left() < b->Left() : a->Top() < b->Top();
}

// A control without a height of its own (a label sizes itself to its text)
// still takes up one row.
int BottomOf(const Control& control) {
  return control.Top() + std::max(1, control.Height());
}

bool IsContainer(const Control& control) {
  return !control.Children().empty();
}

bool OverlapsHorizontally(const Control& a, const Control& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width();
}

// A plain control that lies over none of the groups of line.
bool IsBesideGroups(const Control& control, const std::vector<Control*>& line) {
  return !IsContainer(control) &&
         std::none_of(line.begin(), line.end(), [&control](const Control* member) {
           return IsContainer(*member) && OverlapsHorizontally(control, *member);
         });
}

// The children of one parent as lines, each from left to right.
std::vector<std::vector<Control*>> Lines(std::vector<Control*> controls) {
  std::stable_sort(controls.begin(), controls.end(), ByTopThenLeft);
  std::vector<std::vector<Control*>> lines;
  int lineBottom = 0;
  bool boundedByGroup = false;
  for (Control* control : controls) {
    if (lines.empty() || control->Top() >= lineBottom) {
      lines.emplace_back();
      lineBottom = BottomOf(*control);
      boundedByGroup = IsContainer(*control);
    } else if (boundedByGroup && IsBesideGroups(*control, lines.back())) {
      // A group beside a column of rows (the start times beside the tone
      // rows) must not pull the rows into one line: the first plain control
      // beside it bounds the line.
      lineBottom = BottomOf(*control);
      boundedByGroup = false;
    }
    lines.back().push_back(control);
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

// Hidden controls take no place in the lines, but for `kept`, which is
// ordered where it stands even while it or a parent is hidden.
void AppendInReadingOrder(const Control& parent, const Control* kept,
                          std::vector<Control*>& order) {
  std::vector<Control*> children;
  std::copy_if(parent.Children().begin(), parent.Children().end(), std::back_inserter(children),
               [kept](const Control* child) {
                 return child->Kind() != ControlKind::Timer &&
                        (child->Visible() || IsOrHolds(*child, kept));
               });
  for (const auto& line : Lines(std::move(children))) {
    for (Control* control : line) {
      order.push_back(control);
      AppendInReadingOrder(*control, kept, order);
    }
  }
}

std::vector<Control*> ReadingOrderKeeping(const Window& window, const Control* kept) {
  std::vector<Control*> order;
  AppendInReadingOrder(window, kept, order);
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
  std::stable_sort(group.begin(), group.end(), ByTopThenLeft);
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
      return static_cast<bool>(control.OnClick);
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
  for (Control* control : ReadingOrder(window)) {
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
  std::vector<Control*> order = ReadingOrderKeeping(window, from);
  if (!forward) {
    std::reverse(order.begin(), order.end());
  }
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  const auto at = std::find(order.begin(), order.end(), from);
  // From no control the search starts just before the first one.
  const std::ptrdiff_t start = at == order.end() ? -1 : at - order.begin();
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    Control* candidate = order[static_cast<std::size_t>((start + step) % count)];
    if (InTabChain(window, *candidate)) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace klangvirke::platform
