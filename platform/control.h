// The window's controls as plain objects that hold their own state and keep
// the rules the program relies on. A back end (Qt for the real window, a
// headless one for tests) shows them and feeds the user's actions in through
// the User... operations; code changes them through the setters, and every
// change is reported to the back end's observer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/colors.h"

namespace klangvirke::platform {

enum class ControlKind {
  Window,
  GroupBox,
  Label,
  Panel,
  PushButton,
  BitmapButton,
  HorizontalScrollBar,
  VerticalScrollBar,
  RadioButton,
  CheckBox,
  Edit,
  Timer,
};

const char* KindName(ControlKind kind);

enum class Charset { Default, Symbol };

struct Font {
  std::string family = "MS Sans Serif";
  int height = 11;  // character height in pixels
  bool bold = false;
  Color color = kBlack;
  Charset charset = Charset::Default;
  bool operator==(const Font&) const = default;
};

enum class Bevel { None, Raised, Lowered };

class Control;

// What a back end is told when a control changes. Focus is reported by the
// window itself whenever code gives a control the keyboard focus.
// Accessible: where the control's accessible name or value comes from.
// Selection: whether an edit's whole text is selected.
enum class Property {
  Geometry,
  Visible,
  Enabled,
  Caption,
  TextFont,
  Colour,
  Bevel,
  Value,
  Picture,
  Focus,
  Accessible,
  Selection,    // an edit's whole text selected or not
  Announcement  // the window has something for a screen reader to say
};

// A part of another control's text that a control marks: a badge over a
// placeholder, an index after its letter. The layout places the control for
// the face it was made with; a back end whose face draws the text wider or
// narrower moves it across to where the part is drawn.
struct TextMark {
  enum class Place {
    Over,  // covering the part from where it begins
    After  // its ink a pixel clear after the part's last letter
  };
  const Control* text = nullptr;  // whose caption holds the part
  std::string part;               // found first in that caption
  Place place = Place::Over;
};

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void Changed(Control& control, Property what) = 0;
};

class Control {
 public:
  Control(ControlKind kind, std::string name, Control* parent);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Visible, and every parent visible too: what a user can see.
  bool Shown() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  Color GetColor() const { return color_; }
  void SetColor(Color color);

  // Shown and enabled, and every parent enabled: a user's click reaches it.
  bool TakesInput() const;

  // A left click as a user makes it: nothing when the control takes no input.
  void UserClick();
  void UserMouseMove();

  std::function<void()> OnClick;
  std::function<void()> OnMouseMove;

  // What a screen reader reads as the control's name: the name given with
  // SetAccessibleName, else the captions of the labels given with
  // SetAccessibleLabels (joined by a blank, empty ones left out), else the
  // control's own caption (none for an edit, whose caption is its text);
  // blanks at either end left out.
  std::string AccessibleName() const;
  void SetAccessibleName(std::string name);
  // A name made when it is read (a text that follows what shows); it goes
  // before every other.
  void SetAccessibleNameSource(std::function<std::string()> source);
  void SetAccessibleLabels(std::vector<const Control*> labels);

  // The value a screen reader reads with the name, as the window shows it:
  // the caption of the control given with SetValueShownBy (a value panel
  // beside a scroll bar, or a value panel itself), else the control's own
  // value (a scroll bar's position, an edit's text), else none.
  std::optional<std::string> AccessibleValue() const;
  void SetValueShownBy(const Control* display);

  // Whether the accessible name or value is read from other's caption, so
  // that a back end brings it up to date when that caption changes.
  bool ReadsCaptionOf(const Control& other) const;
  // The controls it reads the caption of: itself first, then the others,
  // each once.
  std::vector<const Control*> CaptionsRead() const;

  // The container the control is read among (platform/focus_order.h), at
  // the place where it lies over it, when that is not its parent: a control
  // over a group it does not belong to (the tone count beside the tone
  // rows), or in a group that only frames a column of another group's rows
  // (the start times). Null: its parent.
  const Control* ReadWith() const { return readWith_; }
  void SetReadWith(const Control* container) { readWith_ = container; }

  // A control a screen reader passes over, shown as it is: a part of a
  // text that another control says whole (a group's second line, the
  // pieces of a formula read as one text).
  bool AccessibleHidden() const { return accessibleHidden_; }
  void SetAccessibleHidden(bool hidden);

  // A control whose content a screen reader announces when it changes (a
  // live region): the captions of its children, read as one text, the
  // first of them its heading.
  bool AnnouncesChanges() const { return announces_; }
  void SetAnnouncesChanges(bool announces);
  // The part of another control's text this control marks, if any.
  const std::optional<TextMark>& Marks() const { return marks_; }
  void SetMarks(TextMark mark);
  // The captions of the children, blanks at either end and empty ones left
  // out, each on a line of its own.
  std::string ChildrenText() const;

  void SetObserver(ControlObserver* observer) { observer_ = observer; }

 protected:
  void Notify(Property what);
  // What a click does once it has reached the control.
  virtual void Click();
  // The accessible name and value a kind of control has of itself.
  virtual std::string OwnAccessibleName() const { return caption_; }
  virtual std::optional<std::string> OwnAccessibleValue() const { return std::nullopt; }

 private:
  friend class Window;  // which keeps the children in the window's order
  ControlKind kind_;
  std::string name_;
  Control* parent_;
  std::vector<Control*> children_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  Font font_;
  Color color_ = kButtonFace;
  std::string accessibleName_;
  std::function<std::string()> accessibleNameSource_;
  std::vector<const Control*> accessibleLabels_;
  const Control* valueShownBy_ = nullptr;
  bool announces_ = false;
  bool accessibleHidden_ = false;
  const Control* readWith_ = nullptr;
  std::optional<TextMark> marks_;
  ControlObserver* observer_ = nullptr;
};

}  // namespace klangvirke::platform
