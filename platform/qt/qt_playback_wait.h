// The window's wait while a sound plays (platform/playback_wait.h): the
// window repaints, but the window's timers are held and the user's mouse and
// keys are dropped, so no handler runs and the choices stay as the play
// sequence locked them. A request to close the window (the window
// manager's close box, or Ctrl+Q) stops the sound at once and lets the
// window close.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

#include "platform/playback_wait.h"
#include "platform/qt/qt_event_clock.h"

namespace klangvirke::platform {

class QtPlaybackWait final : public QObject, public PlaybackWait {
 public:
  // window: the top-level widget whose closing ends the program.
  QtPlaybackWait(QtEventClock& clock, QWidget& window) : clock_(clock), window_(&window) {}

  void Begin() override;
  bool KeepPlaying() override;
  void End() override;
  void Playing(long taken, long total, int sampleRate) override;

  // Told, before the window repaints, how far the sound has come (0..1 of
  // its samples, and the count of them taken and in all); nullopt once it
  // has ended.
  struct Progress {
    long taken = 0;
    long total = 0;
    int sampleRate = 0;
  };
  std::function<void(std::optional<Progress>)> onProgress;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QtEventClock& clock_;
  QPointer<QWidget> window_;
  bool closing_ = false;
};

}  // namespace klangvirke::platform
