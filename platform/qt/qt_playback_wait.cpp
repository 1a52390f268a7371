/*
 * Pauses the clock and filters the whole application's events from Begin until End, which undoes
 * both. Each KeepPlaying call in between delivers the pending events through eventFilter, which
 * drops input and notes a close in closing_. The player learns of it from KeepPlaying's false.
 */
#include "platform/qt/qt_playback_wait.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace klangvirke::platform {
namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
      return true;
    default:
      return false;
  }
}

bool IsQuitKey(const QEvent& event) {
  if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(event);
  // The second test takes Ctrl+Q also where the platform's quit sequence is another; Ctrl+Shift+Q
  // fails it.
  return key.matches(QKeySequence::Quit) ||
         (key.key() == Qt::Key_Q && key.modifiers() == Qt::ControlModifier);
}

}  // namespace

void QtPlaybackWait::Begin() {
  closing_ = false;
  clock_.Pause();
  QCoreApplication::instance()->installEventFilter(this);
}

bool QtPlaybackWait::KeepPlaying() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Tested after the events, since they may have set closing_ or destroyed the window, which
  // empties window_.
  return !closing_ && window_ && window_->isVisible();
}

void QtPlaybackWait::Playing(long taken, long total, int sampleRate) {
  if (onProgress) {
    onProgress(Progress{taken, total, sampleRate});
  }
}

void QtPlaybackWait::End() {
  if (onProgress) {
    onProgress(std::nullopt);
  }
  QCoreApplication::instance()->removeEventFilter(this);
  clock_.Resume();
}

bool QtPlaybackWait::eventFilter(QObject* watched, QEvent* event) {
  if (IsQuitKey(*event)) {
    // One keystroke can arrive as ShortcutOverride and then KeyPress; both are swallowed, but only
    // the KeyPress closes, and closing_ keeps a repeat from closing again.
    if (event->type() == QEvent::KeyPress && !closing_ && window_) {
      closing_ = true;
      window_->close();
    }
    return true;
  }
  if (event->type() == QEvent::Close && watched == window_.data()) {
    closing_ = true;
    return false;
  }
  return IsUserInput(event->type());
}

}  // namespace klangvirke::platform
