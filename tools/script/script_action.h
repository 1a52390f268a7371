// The user actions and inspections a script is made of, one per line.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/headless/keyboard.h"

namespace klangvirke::script {

// Like the other actions, a plain value with memberwise equality, so two Action variants are equal
// when they hold the same kind with equal members.
struct ClickAction {
  std::string control;
  bool operator==(const ClickAction&) const = default;
};
struct HoverAction {
  std::string control;
  bool operator==(const HoverAction&) const = default;
};
struct ScrollAction {
  std::string control;
  // The parser lets through the whole range of int, negative positions included.
  int position = 0;
  bool operator==(const ScrollAction&) const = default;
};
struct TypeAction {
  // Kept as written, with leading and trailing blanks, unlike the file names below.
  std::string text;
  bool operator==(const TypeAction&) const = default;
};
struct KeyAction {
  platform::Key key = platform::Key::Enter;
  bool operator==(const KeyAction&) const = default;
};
struct WaitAction {
  // From the parser this is 0 or more, and at most half the largest 64-bit value.
  std::int64_t ms = 0;
  bool operator==(const WaitAction&) const = default;
};
struct DumpControlsAction {
  // In the order of the line, repeated names included; the parser gives at least one.
  std::vector<std::string> controls;
  bool operator==(const DumpControlsAction&) const = default;
};
struct DumpFocusAction {
  bool operator==(const DumpFocusAction&) const = default;
};
struct DumpSettingsAction {
  bool operator==(const DumpSettingsAction&) const = default;
};
struct DumpMessagesAction {
  bool operator==(const DumpMessagesAction&) const = default;
};
struct DumpSoundsAction {
  // Blanks around the name are trimmed by the parser, blanks inside it are kept.
  std::string directory;
  bool operator==(const DumpSoundsAction&) const = default;
};
struct DumpDrawingAction {
  bool operator==(const DumpDrawingAction&) const = default;
};
struct DumpPixelsAction {
  // From the parser, left and top may be negative, while width and height are at least 1.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const DumpPixelsAction&) const = default;
};

// What "Åbn lektion…" and "Gem lektion…" do once FILE is chosen.
struct OpenLessonAction {
  std::string path;
  bool operator==(const OpenLessonAction&) const = default;
};
struct SaveLessonAction {
  std::string path;
  bool operator==(const SaveLessonAction&) const = default;
};

using Action = std::variant<ClickAction, HoverAction, ScrollAction, TypeAction, KeyAction,
                            WaitAction, DumpControlsAction, DumpFocusAction, DumpSettingsAction,
                            DumpMessagesAction, DumpSoundsAction, DumpDrawingAction,
                            DumpPixelsAction, OpenLessonAction, SaveLessonAction>;

}  // namespace klangvirke::script
