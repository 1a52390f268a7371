// Colours as 0xRRGGBB, and the system colours the window uses, rendered as
// the usual light desktop theme shows them.
#pragma once

#include <cstdint>
#include <string>

namespace klangvirke::platform {

using Color = std::uint32_t;

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0xFF0000;
constexpr Color kGray = 0x808080;
constexpr Color kSilver = 0xC0C0C0;

constexpr Color kButtonFace = 0xF0F0F0;   // the window's and the controls' background
constexpr Color kHotLight = 0x0066CC;     // the help panel's blue
constexpr Color kDesktop = 0x3A6EA5;      // behind the "g(x)=" badge
constexpr Color kWindowColor = 0xFFFFFF;  // text on the value-entry panel

// "#rrggbb"
std::string ColorText(Color color);

}  // namespace klangvirke::platform
