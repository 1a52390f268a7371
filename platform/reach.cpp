#include "platform/reach.h"

#include <algorithm>
#include <vector>

namespace klangvirke::platform {
namespace {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;  // one past the last column
  int bottom = 0;

  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  // Rectangles that do not overlap give right <= left or bottom <= top; Contains then rejects
  // every point.
  Rect Intersect(const Rect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

Rect OwnRect(const Control& control) {
  return {control.Left(), control.Top(), control.Left() + control.Width(),
          control.Top() + control.Height()};
}

bool CanBeHit(const Control& control, bool labels) {
  return control.Visible() && control.Kind() != ControlKind::Timer &&
         (control.Kind() == ControlKind::Label) == labels;
}

// The topmost child of container at (x, y), relative to the container, or
// the container itself.
const Control* Hit(const Control& container, int x, int y) {
  // Labels get their turn only when no other child was hit, whatever their place among the
  // children.
  for (const bool labels : {false, true}) {
    // Reverse iterators rather than std::views::reverse, which clang 14 (the
    // fuzz build's compiler) cannot take from GCC 12's standard library.
    const auto& children = container.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      const Control* child = *it;
      if (CanBeHit(*child, labels) && OwnRect(*child).Contains(x, y)) {
        // The first child hit settles the search: the recursion returns at least that child, never
        // a sibling beneath it.
        return Hit(*child, x - child->Left(), y - child->Top());
      }
    }
  }
  return &container;
}

Rect ClientArea(const Window& window) {
  return {0, 0, window.ClientWidth(), window.ClientHeight()};
}

// The part of control's rectangle, in client coordinates, that its parents
// and the window leave visible.
Rect VisiblePart(const Window& window, const Control& control) {
  Rect visible = OwnRect(control);
  for (const Control* parent = control.Parent(); parent != nullptr && parent != &window;
       parent = parent->Parent()) {
    const Rect parentRect = OwnRect(*parent);
    // Shift first, then clip, since parentRect is in the grandparent's coordinates. A child at 90
    // to 120 in a parent at 50 to 150 becomes 140 to 170, clipped to 140 to 150.
    visible = {visible.left + parentRect.left, visible.top + parentRect.top,
               visible.right + parentRect.left, visible.bottom + parentRect.top};
    visible = visible.Intersect(parentRect);
  }
  return visible.Intersect(ClientArea(window));
}

// Adds the edges, in client coordinates, of every shown control inside
// container (at origin) that fall strictly inside visible: the only places
// where what a click lands on can change.
void AddEdges(const Control& container, int originX, int originY, const Rect& visible,
              std::vector<int>& xs, std::vector<int>& ys) {
  for (const Control* child : container.Children()) {
    if (!child->Visible() || child->Kind() == ControlKind::Timer) {
      continue;
    }
    const int left = originX + child->Left();
    const int top = originY + child->Top();
    for (const int x : {left, left + child->Width()}) {
      if (x > visible.left && x < visible.right) {
        xs.push_back(x);
      }
    }
    for (const int y : {top, top + child->Height()}) {
      if (y > visible.top && y < visible.bottom) {
        ys.push_back(y);
      }
    }
    AddEdges(*child, left, top, visible, xs, ys);
  }
}

void SortUnique(std::vector<int>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

// The first point of visible, row by row and left to right, where a click
// lands on control. Between the controls' edges a click lands on the same
// control everywhere, so only the corner of each cell between edges needs
// asking: the same point a scan of every pixel finds.
std::optional<ClientPoint> FirstPointOn(const Window& window, const Control& control,
                                        const Rect& visible) {
  if (visible.left >= visible.right || visible.top >= visible.bottom) {
    return std::nullopt;
  }
  std::vector<int> xs{visible.left};
  std::vector<int> ys{visible.top};
  AddEdges(window, 0, 0, visible, xs, ys);
  SortUnique(xs);
  SortUnique(ys);
  for (const int y : ys) {
    for (const int x : xs) {
      if (Hit(window, x, y) == &control) {
        return ClientPoint{x, y};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

const Control* ControlAt(const Window& window, ClientPoint point) {
  if (!ClientArea(window).Contains(point.x, point.y)) {
    return nullptr;
  }
  return Hit(window, point.x, point.y);
}

std::optional<ClientPoint> ReachablePoint(const Window& window, const Control& control) {
  if (&control == &window) {
    return ClientPoint{window.ClientWidth() / 2, window.ClientHeight() / 2};
  }
  if (!control.Shown()) {
    return std::nullopt;
  }
  const Rect visible = VisiblePart(window, control);
  const ClientPoint centre{(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
  if (visible.Contains(centre.x, centre.y) && ControlAt(window, centre) == &control) {
    return centre;
  }
  return FirstPointOn(window, control, visible);
}

bool MouseReaches(const Window& window, const Control& control) {
  return ReachablePoint(window, control).has_value();
}

}  // namespace klangvirke::platform
