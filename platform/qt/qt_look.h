// The look the window is designed for: Qt's Fusion style, which draws the
// same on every desktop, with the light system colours of colors.h and the
// window's one focus frame (qt_focus_style.h).
#pragma once

#include <QApplication>

namespace klangvirke::platform {

// Call once, after creating the application and before creating the window.
void ApplyClassicLook(QApplication& application);

}  // namespace klangvirke::platform
