// What a sound service does while its sound plays: the sound service
// returns only when the sound has ended, and meanwhile asks the wait, every
// few milliseconds, whether to go on. A window toolkit's wait repaints the
// window there and hears a request to close it; no other handler runs.
#pragma once

namespace klangvirke::platform {

class PlaybackWait {
 public:
  virtual ~PlaybackWait() = default;
  // Before the sound starts and after it has ended or been stopped.
  virtual void Begin() = 0;
  virtual void End() = 0;
  // While the sound plays; false stops it at once.
  virtual bool KeepPlaying() = 0;
  // Before each KeepPlaying: how many of the sound's samples the device has
  // taken so far (from what is still queued for it) out of all of them.
  virtual void Playing(long taken, long total, int sampleRate) {
    (void)taken;
    (void)total;
    (void)sampleRate;
  }
};

}  // namespace klangvirke::platform
