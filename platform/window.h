// The one window: the root of every control, the keeper of their creation
// order (which is also their stacking order), of the keyboard focus and of
// the drawing surface.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/figure.h"
#include "platform/surface.h"

namespace klangvirke::platform {

class Window final : public Control {
 public:
  // The frame around the client area of a fixed dialog window.
  static constexpr int kFrame = 3;
  static constexpr int kCaptionBar = 19;

  explicit Window(std::string name) : Control(ControlKind::Window, std::move(name), nullptr) {}

  // Width() and Height() are the outer size, as drawing code measures them.
  int ClientWidth() const { return Width() - 2 * kFrame; }
  int ClientHeight() const { return Height() - 2 * kFrame - kCaptionBar; }

  // Every control of the window in creation order; later ones lie above.
  const std::vector<Control*>& AllControls() const { return all_; }
  Control* Find(const std::string& name) const;
  // Puts every control in the given order, which then stands for their
  // creation order: in the window's list and among each parent's children.
  // A window whose controls are made by several owners gives the order it
  // is designed in this way, before a back end attaches. The order must
  // hold every control of the window exactly once; otherwise nothing
  // changes and the answer is false.
  bool Restack(const std::vector<Control*>& order);

  Control* Focused() const { return focused_; }
  // Moves the keyboard focus to control if it can take input, and tells the
  // window's observer (Property::Focus) so that a back end moves its own
  // focus too, even when the control already had it in the model. An edit
  // that loses the focus loses its selection.
  bool SetFocus(Control* control);

  // The drawings on the surface, always the same ones in the same order,
  // as the program describes them now; none until the program sets this.
  std::function<std::vector<Figure>()> DescribeFigures;

  void AttachSurface(Surface* surface) { surface_ = surface; }
  Surface& Drawing();

  // Clears the rectangle of an erase panel, which is left hidden: what lies
  // under it is repainted with the background.
  void EraseUnder(Panel& erasePanel);

  // A short text a screen reader says once, as it happens: a result that
  // shows only in a drawing or in many controls at once, a new help topic,
  // the new value of the slider a user moves. The window keeps the latest
  // ones, oldest first, and tells its observer (Property::Announcement).
  void Announce(const std::string& text);
  const std::vector<std::string>& Announcements() const { return announcements_; }
  // While off, Announce says nothing: for code that replays clicks nobody
  // made (a screen's choices put back as it closes).
  void SetAnnouncing(bool on) { announcing_ = on; }
  // While busy (a sound is computed and played, with the window's choices
  // locked), what is announced waits: releasing the choices changes many
  // controls at once, and a screen reader drops what is not about the focus
  // while it catches up with them.
  bool Busy() const { return busy_; }
  void SetBusy(bool busy) { busy_ = busy; }
  static constexpr std::size_t kAnnouncementsKept = 32;

  // F1, wherever the focus is.
  std::function<void()> OnHelpKey;

  // While a trap is set (a panel that asks for a value), Tab and Shift+Tab
  // stay among the controls inside container, and Escape on any of them
  // runs onEscape. A trap that does not show holds nothing.
  void SetKeyboardTrap(const Control* container, std::function<void()> onEscape);
  void ClearKeyboardTrap();
  // The container of the trap while it shows, else null.
  const Control* KeyboardTrap() const;
  // Whether control lies inside the trap that shows; runs its Escape.
  bool EscapeInTrap(const Control& control);

 private:
  friend class Control;
  void Register(Control* control) { all_.push_back(control); }

  std::vector<Control*> all_;
  Control* focused_ = nullptr;
  std::vector<std::string> announcements_;
  bool announcing_ = true;
  bool busy_ = false;
  const Control* trap_ = nullptr;
  std::function<void()> trapEscape_;
  Surface* surface_ = nullptr;
};

}  // namespace klangvirke::platform
