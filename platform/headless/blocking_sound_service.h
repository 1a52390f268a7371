// The headless sound service: keeps every image it is asked to play and
// holds the virtual clock for as long as the sound would last, as a real
// device does.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/headless/virtual_clock.h"
#include "platform/sound_service.h"

namespace klangvirke::platform {

class BlockingSoundService final : public SoundService {
 public:
  BlockingSoundService() = default;
  explicit BlockingSoundService(VirtualClock& clock) : clock_(&clock) {}
  // The clock to hold while a sound lasts; none means sounds take no time.
  void AttachClock(VirtualClock& clock) { clock_ = &clock; }
  bool PlayWaveImage(const std::vector<std::uint8_t>& image) override;
  const std::vector<std::vector<std::uint8_t>>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  VirtualClock* clock_ = nullptr;
  std::vector<std::vector<std::uint8_t>> played_;
};

}  // namespace klangvirke::platform
