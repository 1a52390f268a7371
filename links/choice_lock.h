// The lock that disables the window's choices while a value is typed or a
// sound plays. Each subsystem adds its lockable controls once, when the
// window is made; every application makes exactly that set's enabled state
// equal to the flag, and the last application wins (there is no count of
// nested uses).
#pragma once

#include <functional>
#include <vector>

#include "platform/control.h"

namespace klangvirke {

class ChoiceLock {
 public:
  // extendedModelShown tells whether the extended partial model is on the
  // screen with no other value being typed: then the lock also hides the
  // controls that lie beneath its group.
  explicit ChoiceLock(std::function<bool()> extendedModelShown);
  ChoiceLock(const ChoiceLock&) = delete;
  ChoiceLock& operator=(const ChoiceLock&) = delete;

  // The lock set, applied in the order of adding.
  void Add(platform::Control& control);
  // The controls hidden while the lock holds in the extended model.
  void AddHiddenInExtendedModel(platform::Control& control);

  // The flag: true while the choices are usable. It is false at start,
  // before the lock has ever been applied, while every control of the set
  // is as the window made it.
  bool Enabled() const { return enabled_; }

  // The flag set and applied in one.
  void Take();
  void Release();

  // The play sequence takes the choices in two ticks: it lowers the flag on
  // one and applies it on a later one. Until then the controls keep their
  // state and Pending() says that an application is due.
  void TakeAtNextApply();
  bool Pending() const { return pending_; }
  // Applies the flag to the set.
  void Apply();

  // Back to a fresh start's state: every control of the set enabled (and
  // shown where the lock hid it) and the flag as before any use.
  void Reset();

  const std::vector<platform::Control*>& LockSet() const { return lockSet_; }

 private:
  void Apply(bool enabled);

  std::function<bool()> extendedModelShown_;
  std::vector<platform::Control*> lockSet_;
  std::vector<platform::Control*> hiddenInExtendedModel_;
  bool enabled_ = false;
  bool pending_ = false;
};

}  // namespace klangvirke
