// How long a sound waits for the sound device: from the press (the LYD
// sound of the start settings built and handed to the sound service) to the
// first sample the device takes, for a few presses in turn, in a fresh
// process. SDL's "disk" driver stands in for the device and writes what it
// takes into a pipe that a thread watches; the first byte that is not
// silence is the sound's first sample. With "prepared" the service is made
// ready first, as the window does in the idle time after its first frame.
//
//   first_sound_bench cold|prepared [PRESSES]
//
// Prints one line: the milliseconds of each press. first_sound_bench.sh
// runs it many times, both ways in turn, and prints the medians.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/image_builders.h"
#include "engine/play_arguments.h"
#include "platform/sdl/sdl_sound_service.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kSilence = 128;  // unsigned 8-bit

// Reads the pipe for good and notes when a sound's first sample comes.
class FirstSampleWatch {
 public:
  explicit FirstSampleWatch(const std::string& pipe)
      // Open for writing as well, so the pipe never ends between sounds.
      : fd_(open(pipe.c_str(), O_RDWR | O_CLOEXEC)), reader_([this] { Read(); }) {}
  ~FirstSampleWatch() {
    stop_ = true;
    const std::uint8_t wake = 0;
    (void)!write(fd_, &wake, 1);
    reader_.join();
    close(fd_);
  }

  void Expect() {
    seen_ = false;
    waiting_ = true;
  }
  bool Seen() const { return seen_; }
  Clock::time_point SeenAt() const { return seenAt_; }

 private:
  void Read() {
    std::uint8_t buffer[4096];
    while (!stop_) {
      const ssize_t got = read(fd_, buffer, sizeof buffer);
      for (ssize_t i = 0; i < got; ++i) {
        if (buffer[i] != kSilence && waiting_) {
          seenAt_ = Clock::now();
          waiting_ = false;
          seen_ = true;
        }
      }
    }
  }

  int fd_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> waiting_{false};
  std::atomic<bool> seen_{false};
  Clock::time_point seenAt_;
  std::thread reader_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_sound_bench cold|prepared [PRESSES]\n");
    return 2;
  }
  const bool prepared = std::string(argv[1]) == "prepared";
  const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
  const char* dir = std::getenv("TMPDIR");
  const std::string pipe =
      std::string(dir != nullptr ? dir : "/tmp") + "/first-sound-bench-" + std::to_string(getpid());
  if (mkfifo(pipe.c_str(), 0600) != 0) {
    std::perror("mkfifo");
    return 1;
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  int status = 0;
  {
    FirstSampleWatch watch(pipe);
    klangvirke::platform::SdlSoundService sound;
    if (prepared) {
      sound.Prepare();
    }
    klangvirke::ToneSettings settings = klangvirke::StartToneSettings();
    settings.ToneLength = 100;
    for (int press = 0; press < presses; ++press) {
      // A pupil's hand between two presses: the processor idles before each.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      watch.Expect();
      const Clock::time_point pressed = Clock::now();
      const klangvirke::WaveImage image =
          klangvirke::BuildWaveImage(settings, klangvirke::PlayArgumentsFor(settings, 100));
      sound.PlayWaveImage(image);
      for (int wait = 0; wait < 1000 && !watch.Seen(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (!watch.Seen()) {
        status = 1;
        break;
      }
      const std::chrono::duration<double, std::milli> waited = watch.SeenAt() - pressed;
      std::printf("%s%.3f", press > 0 ? " " : "", waited.count());
    }
    std::printf("\n");
  }
  unlink(pipe.c_str());
  return status;
}
