/*
 * Turns each script action into input on the scripted window, or into a dump of its state as JSON.
 * Run picks the Do overload for the action's type; input goes to the window's controls, keyboard,
 * clock or lesson form, and dumps fill a JsonWriter whose text leaves through WriteLine. An empty
 * result means the script can go on, while a RunError carries the exit status and the message.
 * Dumping messages or sounds also clears them, so the order of dumps in a script matters.
 */
#include "tools/script/action_runner.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/file_output.h"
#include "platform/quoted.h"
#include "platform/reach.h"
#include "tools/script/control_dump.h"
#include "tools/script/json_writer.h"
#include "tools/script/settings_dump.h"
#include "tools/script/sound_folder.h"
#include "tools/script/surface_dump.h"
#include "window/lesson_window.h"

namespace klangvirke::script {
namespace {

namespace fs = std::filesystem;

using platform::Quoted;

RunError UnknownControl(const std::string& name) {
  return {kBadScript, "unknown control " + Quoted(name)};
}

bool IsScrollBar(const platform::Control& control) {
  return control.Kind() == platform::ControlKind::HorizontalScrollBar ||
         control.Kind() == platform::ControlKind::VerticalScrollBar;
}

// The sums are made in 64 bits, since a left and a width of 2000000000 each would not fit in 32.
// right and bottom lie one past the last pixel, so they may equal the client size: left 90 and
// width 10 fit a width of 100.
bool InsideClientArea(const platform::Window& window, const DumpPixelsAction& rect) {
  const auto right = static_cast<std::int64_t>(rect.left) + rect.width;
  const auto bottom = static_cast<std::int64_t>(rect.top) + rect.height;
  return rect.left >= 0 && rect.top >= 0 && right <= window.ClientWidth() &&
         bottom <= window.ClientHeight();
}

}  // namespace

// The variant's type selects the overload at compile time, so a new kind of action does not build
// until it has a Do of its own.
std::optional<RunError> ActionRunner::Run(const Action& action) {
  return std::visit([this](const auto& a) { return Do(a); }, action);
}

// The flush comes before the test so that a failure to pass on buffered text shows at this line
// and not at a later one.
std::optional<RunError> ActionRunner::WriteLine(const std::string& json) {
  out_ << json << '\n';
  out_.flush();
  if (!out_) {
    return RunError{kFileProblem, "cannot write to standard output"};
  }
  return std::nullopt;
}

// Gives no RunError whatever comes of the file; the script learns of a file that cannot be used
// from the message box, through a dump of the messages.
std::optional<RunError> ActionRunner::Do(const OpenLessonAction& action) {
  OpenLesson(window_.Form(), action.path);
  return std::nullopt;
}

// Each call of the callback moves the scripted clock on by 1 ms, so that timers can come due while
// the save waits for a sequence to end.
std::optional<RunError> ActionRunner::Do(const SaveLessonAction& action) {
  // A preset's or example's sequence runs to its end first, as in the window.
  SaveLesson(window_.Form(), action.path, [this] { window_.Clock().Advance(1); });
  return std::nullopt;
}

// An unknown name is an error in the script and ends it, while a known control out of the mouse's
// reach is passed over in silence.
std::optional<RunError> ActionRunner::Do(const ClickAction& action) {
  platform::Control* control = window_.Find(action.control);
  if (control == nullptr) {
    return UnknownControl(action.control);
  }
  // A control the mouse cannot reach gets no click, as for a user.
  if (platform::MouseReaches(window_.Window(), *control)) {
    platform::FocusAndClick(window_.Window(), *control);
  }
  return std::nullopt;
}

std::optional<RunError> ActionRunner::Do(const HoverAction& action) {
  platform::Control* control = window_.Find(action.control);
  if (control == nullptr) {
    return UnknownControl(action.control);
  }
  if (platform::MouseReaches(window_.Window(), *control)) {
    control->UserMouseMove();
  }
  return std::nullopt;
}

std::optional<RunError> ActionRunner::Do(const ScrollAction& action) {
  platform::Control* control = window_.Find(action.control);
  if (control == nullptr) {
    return UnknownControl(action.control);
  }
  // Tested before the mouse's reach, so a wrong kind of control is reported even when it is
  // hidden. The cast to ScrollBar below relies on this test.
  if (!IsScrollBar(*control)) {
    return RunError{kBadScript, "scroll: " + Quoted(action.control) + " is a " +
                                    platform::KindName(control->Kind()) + ", not a scroll bar"};
  }
  if (platform::MouseReaches(window_.Window(), *control)) {
    static_cast<platform::ScrollBar*>(control)->UserScroll(action.position);
  }
  return std::nullopt;
}

std::optional<RunError> ActionRunner::Do(const TypeAction& action) {
  window_.Keys().Type(action.text);
  return std::nullopt;
}

std::optional<RunError> ActionRunner::Do(const KeyAction& action) {
  window_.Keys().Press(action.key);
  return std::nullopt;
}

std::optional<RunError> ActionRunner::Do(const WaitAction& action) {
  window_.Clock().Advance(action.ms);
  return std::nullopt;
}

std::optional<RunError> ActionRunner::Do(const DumpControlsAction& action) {
  // Every name is checked before anything is written.
  std::vector<const platform::Control*> controls;
  for (const std::string& name : action.controls) {
    const platform::Control* control = window_.Find(name);
    if (control == nullptr) {
      return UnknownControl(name);
    }
    controls.push_back(control);
  }
  // Objects come out in the order of the names, and a name given twice gives two. The first line
  // that cannot be written ends the dump.
  for (const platform::Control* control : controls) {
    JsonWriter json;
    WriteControl(json, *control, window_.Window().Focused() == control);
    if (auto problem = WriteLine(json.Text())) {
      return problem;
    }
  }
  return std::nullopt;
}

std::optional<RunError> ActionRunner::Do(const DumpFocusAction&) {
  JsonWriter json;
  if (const platform::Control* focused = window_.Window().Focused()) {
    WriteControl(json, *focused, true);
  } else {
    // A window without focus still gives one object, so each dump of the focus writes a line.
    WriteNoControl(json);
  }
  return WriteLine(json.Text());
}

std::optional<RunError> ActionRunner::Do(const DumpSettingsAction&) {
  JsonWriter json;
  WriteSettings(json, window_.Form());
  return WriteLine(json.Text());
}

std::optional<RunError> ActionRunner::Do(const DumpMessagesAction&) {
  JsonWriter json;
  json.BeginObject().Key("messages").BeginArray();
  for (const std::string& text : window_.Messages().Shown()) {
    json.String(text);
  }
  json.EndArray().EndObject();
  // Cleared once the texts are in json, so the next dump holds only later messages.
  window_.Messages().Clear();
  return WriteLine(json.Text());
}

std::optional<RunError> ActionRunner::Do(const DumpSoundsAction& action) {
  const auto& played = window_.Sounds().Played();
  JsonWriter json;
  json.BeginObject().Key("sounds").BeginArray();
  SoundFolder folder;
  // With nothing played no folder is made, and the line holds an empty array.
  if (!played.empty()) {
    if (const auto problem = folder.Make(action.directory)) {
      return RunError{kFileProblem, "dump sounds: " + *problem};
    }
  }
  for (const auto& image : played) {
    // The number goes on from earlier dumps: after a dump of two sounds the next one starts at
    // sound-3.wav, so a second dump to the same folder takes new names.
    const fs::path path =
        fs::path(action.directory) / ("sound-" + std::to_string(soundsWritten_ + 1) + ".wav");
    if (const auto failure = platform::WriteOutputFile(path.string(), image)) {
      folder.Undo();
      return RunError{kFileProblem, "dump sounds: " + platform::EnglishLine(*failure)};
    }
    // Told only after the write succeeded, so the folder knows of finished files alone if a later
    // sound fails and Undo is called.
    folder.Wrote(path.string());
    ++soundsWritten_;
    json.String(path.string());
  }
  json.EndArray().EndObject();
  // Has to follow the loop, which still reads played. The error returns above come before it and
  // leave the sounds in the list.
  window_.Sounds().Clear();
  return WriteLine(json.Text());
}

std::optional<RunError> ActionRunner::Do(const DumpDrawingAction&) {
  JsonWriter json;
  WriteDrawing(json, window_.Surface());
  return WriteLine(json.Text());
}

std::optional<RunError> ActionRunner::Do(const DumpPixelsAction& action) {
  const platform::Window& window = window_.Window();
  // Checked before any pixel is read; the message gives the client size so that the script's
  // writer can correct the rectangle.
  if (!InsideClientArea(window, action)) {
    return RunError{kBadScript, "dump pixels: the rectangle does not lie inside the client area (" +
                                    std::to_string(window.ClientWidth()) + " x " +
                                    std::to_string(window.ClientHeight()) + ")"};
  }
  JsonWriter json;
  WritePixels(json, window_.Surface(), {action.left, action.top, action.width, action.height});
  return WriteLine(json.Text());
}

}  // namespace klangvirke::script
