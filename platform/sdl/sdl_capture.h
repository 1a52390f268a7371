// Recording from the microphone: SDL's default capture device, mono at
// 44100 samples a second (SDL converts from what the device gives), for a
// few seconds. SDL_AUDIODRIVER chooses the driver, so tests can feed a known
// sound through the "disk" driver (SDL_DISKAUDIOFILEIN).
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace klangvirke::platform {

struct Capture {
  int sampleRate = 0;
  std::vector<float> samples;  // full scale -1..1
};

inline constexpr int kCaptureRate = 44100;

// Records up to seconds. progress is called every 20 ms or so with the
// level of what came in last (the peak, 0..1) and the seconds still to go;
// it returns false to stop early, which keeps what was recorded. A line
// saying why when there is no capture device.
std::variant<Capture, std::string> CaptureFromMicrophone(
    double seconds, const std::function<bool(float level, double secondsLeft)>& progress);

}  // namespace klangvirke::platform
