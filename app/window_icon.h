// The program's icon as the window carries it: every size it is built in
// with, rendered from its SVG, so that the window manager, the task bar and
// the window switcher each pick a sharp one also at 2x.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>
#include <vector>

namespace klangvirke {

inline constexpr std::array kWindowIconSizes{16, 24, 32, 48, 64, 128, 256};

// The icon's pictures, smallest first; on any thread once the application
// exists (Qt's image readers are plugins).
std::vector<QImage> LoadWindowIconImages();

// The icon of those pictures; on the application's thread.
QIcon WindowIconOf(const std::vector<QImage>& images);

}  // namespace klangvirke
