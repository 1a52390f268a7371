/*
 * Keeps a control's common state and reports changes to the observer through Notify. The setters
 * for geometry, visibility, enabling, caption, font and colour compare first and report real
 * changes only; those for accessible data and marks report on each call. A user's click or mouse
 * move must pass TakesInput before a handler can run. The accessible name and value are not stored
 * but put together when read, partly from other controls' captions, so the controls pointed to
 * must still exist then.
 */
#include "platform/control.h"

#include <algorithm>
#include <utility>

#include "platform/window.h"

namespace klangvirke::platform {

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Window:
      return "window";
    case ControlKind::GroupBox:
      return "groupbox";
    case ControlKind::Label:
      return "label";
    case ControlKind::Panel:
      return "panel";
    case ControlKind::PushButton:
      return "button";
    case ControlKind::BitmapButton:
      return "bitmapbutton";
    case ControlKind::HorizontalScrollBar:
      return "hscrollbar";
    case ControlKind::VerticalScrollBar:
      return "vscrollbar";
    case ControlKind::RadioButton:
      return "radiobutton";
    case ControlKind::CheckBox:
      return "checkbox";
    case ControlKind::Edit:
      return "edit";
    case ControlKind::Timer:
      return "timer";
  }
  // Reached only by a value outside the enumerators, since the switch names each of them.
  return "control";
}

Control::Control(ControlKind kind, std::string name, Control* parent)
    : kind_(kind), name_(std::move(name)), parent_(parent) {
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
  }
  // Climbs to the top so that a control nested several levels deep still registers with its
  // window. Only the Control part of the object is built at this point: a virtual call on it from
  // Register would run Control's version, not the derived class's.
  Control* root = this;
  while (root->parent_ != nullptr) {
    root = root->parent_;
  }
  // The window itself is not in its own list (and is not built yet here).
  if (root != this && root->kind_ == ControlKind::Window) {
    static_cast<Window*>(root)->Register(this);
  }
}

void Control::SetLeft(int left) {
  SetBounds(left, top_, width_, height_);
}
void Control::SetTop(int top) {
  SetBounds(left_, top, width_, height_);
}
void Control::SetWidth(int width) {
  SetBounds(left_, top_, width, height_);
}
void Control::SetHeight(int height) {
  SetBounds(left_, top_, width_, height);
}

// Setting all four values at once gives a single Geometry report, made after the last is stored,
// so an observer never sees a half-moved control. Moving and then resizing through the single
// setters can give two.
void Control::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) {
    return;
  }
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Property::Geometry);
}

void Control::SetVisible(bool visible) {
  if (visible != visible_) {
    visible_ = visible;
    Notify(Property::Visible);
  }
}

// A hidden parent leaves its children's own visible_ untouched, so showing it again brings each
// child back in its former state.
bool Control::Shown() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) {
      return false;
    }
  }
  return true;
}

void Control::SetEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    Notify(Property::Enabled);
  }
}

void Control::SetCaption(const std::string& caption) {
  if (caption != caption_) {
    caption_ = caption;
    Notify(Property::Caption);
  }
}

void Control::SetFont(const Font& font) {
  if (!(font == font_)) {
    font_ = font;
    Notify(Property::TextFont);
  }
}

void Control::SetColor(Color color) {
  if (color != color_) {
    color_ = color;
    Notify(Property::Colour);
  }
}

bool Control::TakesInput() const {
  if (!Shown()) {
    return false;
  }
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_) {
      return false;
    }
  }
  return true;
}

// Click is virtual: a radio button or check box updates its state there, while a kind without an
// override just runs OnClick.
void Control::UserClick() {
  if (TakesInput()) {
    Click();
  }
}

void Control::UserMouseMove() {
  if (TakesInput() && OnMouseMove) {
    OnMouseMove();
  }
}

namespace {

std::string TrimmedBlanks(const std::string& text) {
  // Text with nothing but blanks has to leave here, because substr throws when its start is npos.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string Control::AccessibleName() const {
  // A source that is set decides alone: if it returns blanks the name is empty, and neither the
  // given name nor the labels are tried.
  if (accessibleNameSource_) {
    return TrimmedBlanks(accessibleNameSource_());
  }
  if (!accessibleName_.empty()) {
    return TrimmedBlanks(accessibleName_);
  }
  // What counts is whether labels were given, not what they say: labels with blank captions give
  // an empty name, not the control's own.
  if (accessibleLabels_.empty()) {
    return TrimmedBlanks(OwnAccessibleName());
  }
  std::string name;
  for (const Control* label : accessibleLabels_) {
    const std::string part = TrimmedBlanks(label->Caption());
    if (!part.empty()) {
      name += (name.empty() ? "" : " ") + part;
    }
  }
  return name;
}

void Control::SetAccessibleHidden(bool hidden) {
  accessibleHidden_ = hidden;
  Notify(Property::Accessible);
}

// Two std::function objects cannot be compared, so each call reports. The report covers the new
// source only; a later change in the text it returns is not noticed here.
void Control::SetAccessibleNameSource(std::function<std::string()> source) {
  accessibleNameSource_ = std::move(source);
  Notify(Property::Accessible);
}

void Control::SetAccessibleName(std::string name) {
  accessibleName_ = std::move(name);
  Notify(Property::Accessible);
}

void Control::SetAccessibleLabels(std::vector<const Control*> labels) {
  accessibleLabels_ = std::move(labels);
  Notify(Property::Accessible);
}

std::optional<std::string> Control::AccessibleValue() const {
  if (valueShownBy_ != nullptr) {
    return valueShownBy_->Caption();
  }
  return OwnAccessibleValue();
}

void Control::SetValueShownBy(const Control* display) {
  valueShownBy_ = display;
  Notify(Property::Accessible);
}

// Captions read only inside a name source are unknown here and give false.
bool Control::ReadsCaptionOf(const Control& other) const {
  return &other == this || &other == valueShownBy_ ||
         std::find(accessibleLabels_.begin(), accessibleLabels_.end(), &other) !=
             accessibleLabels_.end();
}

std::vector<const Control*> Control::CaptionsRead() const {
  std::vector<const Control*> read = {this};
  const auto add = [&](const Control* other) {
    // The list starts with this control, so a value panel that shows its own caption is still
    // listed once.
    if (other != nullptr && std::find(read.begin(), read.end(), other) == read.end()) {
      read.push_back(other);
    }
  };
  add(valueShownBy_);
  for (const Control* label : accessibleLabels_) {
    add(label);
  }
  return read;
}

void Control::SetAnnouncesChanges(bool announces) {
  announces_ = announces;
  Notify(Property::Accessible);
}

void Control::SetMarks(TextMark mark) {
  marks_ = std::move(mark);
  Notify(Property::Geometry);
}

std::string Control::ChildrenText() const {
  std::string text;
  for (const Control* child : children_) {
    const std::string part = TrimmedBlanks(child->Caption());
    if (!part.empty()) {
      text += (text.empty() ? "" : "\n") + part;
    }
  }
  return text;
}

void Control::Click() {
  if (OnClick) {
    OnClick();
  }
}

// The observer runs inside the setter, after the field is stored, and so reads the new value.
void Control::Notify(Property what) {
  if (observer_ != nullptr) {
    observer_->Changed(*this, what);
  }
}

}  // namespace klangvirke::platform
