// Carries out a script's actions on the scripted window and writes what the
// dumps show, one JSON object a line.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "tools/script/script_action.h"
#include "tools/script/scripted_window.h"

namespace klangvirke::script {

// Exit statuses of the tool.
constexpr int kScriptDone = 0;
// The script could not be read, a sound not written, or standard output
// not written.
constexpr int kFileProblem = 1;
constexpr int kBadScript = 2;  // a bad line, or bad use of the tool

struct RunError {
  int status = kBadScript;
  std::string message;
};

class ActionRunner {
 public:
  ActionRunner(ScriptedWindow& window, std::ostream& out) : window_(window), out_(out) {}

  // Nothing when the action was carried out.
  std::optional<RunError> Run(const Action& action);

 private:
  std::optional<RunError> Do(const ClickAction& action);
  std::optional<RunError> Do(const HoverAction& action);
  std::optional<RunError> Do(const ScrollAction& action);
  std::optional<RunError> Do(const TypeAction& action);
  std::optional<RunError> Do(const KeyAction& action);
  std::optional<RunError> Do(const WaitAction& action);
  std::optional<RunError> Do(const DumpControlsAction& action);
  std::optional<RunError> Do(const DumpFocusAction& action);
  std::optional<RunError> Do(const DumpSettingsAction& action);
  std::optional<RunError> Do(const DumpMessagesAction& action);
  std::optional<RunError> Do(const DumpSoundsAction& action);
  std::optional<RunError> Do(const DumpDrawingAction& action);
  std::optional<RunError> Do(const DumpPixelsAction& action);
  std::optional<RunError> Do(const OpenLessonAction& action);
  std::optional<RunError> Do(const SaveLessonAction& action);

  // Nothing when the line reached standard output.
  std::optional<RunError> WriteLine(const std::string& json);

  ScriptedWindow& window_;
  std::ostream& out_;
  int soundsWritten_ = 0;  // over the whole run, for the file names
};

}  // namespace klangvirke::script
