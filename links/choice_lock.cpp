/*
 * Keeps a flag and pushes it onto the registered controls; Take and Release do both at once,
 * TakeAtNextApply leaves the push to a later Apply.
 */
#include "links/choice_lock.h"

namespace klangvirke {

ChoiceLock::ChoiceLock(std::function<bool()> extendedModelShown)
    : extendedModelShown_(std::move(extendedModelShown)) {}

void ChoiceLock::Add(platform::Control& control) {
  // Only the address is kept, so the control must outlive its use here.
  lockSet_.push_back(&control);
}

void ChoiceLock::AddHiddenInExtendedModel(platform::Control& control) {
  hiddenInExtendedModel_.push_back(&control);
}

void ChoiceLock::Take() {
  enabled_ = false;
  Apply();
}

void ChoiceLock::Release() {
  enabled_ = true;
  Apply();
}

void ChoiceLock::TakeAtNextApply() {
  enabled_ = false;
  pending_ = true;
}

void ChoiceLock::Apply() {
  pending_ = false;
  Apply(enabled_);
}

void ChoiceLock::Reset() {
  // The controls are enabled without going through the flag, which then drops to false.
  Apply(true);
  enabled_ = false;
  pending_ = false;
}

void ChoiceLock::Apply(bool enabled) {
  for (platform::Control* control : lockSet_) {
    control->SetEnabled(enabled);
  }
  if (extendedModelShown_()) {
    for (platform::Control* control : hiddenInExtendedModel_) {
      control->SetVisible(enabled);
    }
  }
}

}  // namespace klangvirke
