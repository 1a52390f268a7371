// Work that must not delay the window's first frame: done once that frame
// has been painted and handed to the window system, when the event loop
// next has nothing else waiting.
#pragma once

#include <QWidget>
#include <functional>

namespace klangvirke::platform {

// Runs work once, after widget's first paint and whatever that paint put off
// to just after it. widget must outlive the wait.
void RunAfterFirstPaint(QWidget& widget, std::function<void()> work);

}  // namespace klangvirke::platform
