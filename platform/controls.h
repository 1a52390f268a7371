// The kinds of control the window is made of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace klangvirke::platform {

class GroupBox final : public Control {
 public:
  GroupBox(std::string name, Control* parent)
      : Control(ControlKind::GroupBox, std::move(name), parent) {}
};

// Drawn on its parent's surface: it sizes itself to its text and lies
// beneath every other kind of control.
class Label final : public Control {
 public:
  Label(std::string name, Control* parent) : Control(ControlKind::Label, std::move(name), parent) {}
};

// A plain panel, also used as a clickable value label.
class Panel final : public Control {
 public:
  Panel(std::string name, Control* parent) : Control(ControlKind::Panel, std::move(name), parent) {}
  Bevel BevelOuter() const { return bevel_; }
  void SetBevelOuter(Bevel bevel);
  // A panel that takes the keyboard focus though it answers no click, so
  // that a screen reader reaches its text by keyboard (the formula read as
  // words). Set before a back end shows the window.
  bool ReadOnFocus() const { return readOnFocus_; }
  void SetReadOnFocus(bool read) { readOnFocus_ = read; }

 private:
  Bevel bevel_ = Bevel::Raised;
  bool readOnFocus_ = false;
};

class PushButton final : public Control {
 public:
  PushButton(std::string name, Control* parent)
      : Control(ControlKind::PushButton, std::move(name), parent) {}
};

// A picture drawn at run time: pixels row by row, 0xRRGGBB.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
  // The same picture made for screens with more device pixels than logical
  // ones: each is a whole multiple of width x height, drawn for that scale
  // rather than enlarged.
  std::vector<Picture> sharper;
};

// A button that shows its caption as a glyph, or a picture.
class BitmapButton final : public Control {
 public:
  BitmapButton(std::string name, Control* parent)
      : Control(ControlKind::BitmapButton, std::move(name), parent) {}
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture picture);

 private:
  Picture picture_;
};

// How a scroll bar's position maps to the number the window shows for it:
// offset + factor * position (see platform/accessible_value.h).
struct ValueScale {
  double offset = 0;
  double factor = 1;
};

class ScrollBar final : public Control {
 public:
  ScrollBar(std::string name, Control* parent, bool vertical)
      : Control(vertical ? ControlKind::VerticalScrollBar : ControlKind::HorizontalScrollBar,
                std::move(name), parent) {}

  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  void SetRange(int min, int max);
  void SetSteps(int smallChange, int largeChange);
  const ValueScale& Scale() const { return scale_; }
  void SetScale(ValueScale scale) { scale_ = scale; }
  // What Page Up and Page Down move the bar by; a click in the trough keeps
  // moving it by LargeChange. LargeChange until set.
  int KeyPageChange() const { return keyPageChange_ > 0 ? keyPageChange_ : largeChange_; }
  void SetKeyPageChange(int positions) { keyPageChange_ = positions; }

  // From code: clamped to the range; only a real change stores the value,
  // enables the bar and runs OnChange. A bar that has the focus then
  // announces its shown value (Window::Announce).
  void SetPosition(int position);
  // The user drags the bar to position: the same, if the bar takes input.
  void UserScroll(int position);

  std::function<void()> OnChange;

 protected:
  std::optional<std::string> OwnAccessibleValue() const override {
    return std::to_string(position_);
  }

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  int smallChange_ = 1;
  int largeChange_ = 1;
  int keyPageChange_ = 0;
  ValueScale scale_;
};

class RadioButton final : public Control {
 public:
  RadioButton(std::string name, Control* parent)
      : Control(ControlKind::RadioButton, std::move(name), parent) {}
  bool Checked() const { return checked_; }
  // Checking an unchecked button unchecks the other radio buttons of the
  // same parent and runs OnClick, as a user's click does; anything else runs
  // nothing.
  void SetChecked(bool checked);

  // The name of the group of choices the button belongs to ("Antal
  // toner"), which a screen reader says as the focus enters the group;
  // empty for none.
  const std::string& GroupName() const { return groupName_; }
  void SetGroupName(std::string name);

 protected:
  void Click() override;

 private:
  bool checked_ = false;
  std::string groupName_;
};

class CheckBox final : public Control {
 public:
  CheckBox(std::string name, Control* parent)
      : Control(ControlKind::CheckBox, std::move(name), parent) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void Click() override;

 private:
  bool checked_ = false;
};

// A one-line edit; its caption is its text. Its whole text can be
// selected, so that the next typing replaces it; any new text, and the
// focus leaving the edit, end the selection.
class Edit final : public Control {
 public:
  Edit(std::string name, Control* parent) : Control(ControlKind::Edit, std::move(name), parent) {}
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& text);
  bool WholeTextSelected() const { return selected_; }
  void SelectAll();
  void Deselect();
  // The user types text: it replaces a selected text, else it goes at the
  // end of what is there.
  void UserType(const std::string& text);
  void UserBackspace();
  // Enter pressed while the edit has the focus.
  std::function<void()> OnEnter;
  // Escape pressed while the edit has the focus.
  std::function<void()> OnEscape;

 protected:
  // The text is the edit's value; its name comes from the labels beside it.
  std::string OwnAccessibleName() const override { return {}; }
  std::optional<std::string> OwnAccessibleValue() const override { return Text(); }

 private:
  void SetSelected(bool selected);
  bool selected_ = false;
};

// A window timer. The event clock of the back end runs it.
class Timer final : public Control {
 public:
  Timer(std::string name, Control* parent) : Control(ControlKind::Timer, std::move(name), parent) {
    SetEnabled(false);
  }
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  std::function<void()> OnTimer;

 private:
  int interval_ = 1000;
};

}  // namespace klangvirke::platform
