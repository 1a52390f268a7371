// What the formula tutorial asks of the main screen, which it covers while
// it is open.
#pragma once

namespace klangvirke {

class MainScreenRequests {
 public:
  // Shows or hides the main screen's controls: those of either partial
  // model and those of the model shown.
  virtual void SetMainScreenShown(bool shown) = 0;
  // Whether the main screen is on, its sound group shown.
  virtual bool MainScreenShown() const = 0;
  // Whether the simple model is the one shown and no value is being typed.
  virtual bool SimpleModelShown() const = 0;
  // A value entry left open is closed without storing anything, and the
  // choices are given back.
  virtual void GiveUpValueEntry() = 0;

 protected:
  ~MainScreenRequests() = default;
};

}  // namespace klangvirke
