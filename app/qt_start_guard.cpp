/*
 * Holds back Qt's messages by swapping the message handler while a QtStartGuard lives. HoldOrExit
 * stores each message in held, and the destructor replays them in order to the earlier handler.
 * Qt's handler is a plain function without an object, so the state is shared by the whole file and
 * serves one guard at a time.
 */
#include "app/qt_start_guard.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace klangvirke {
namespace {

struct HeldMessage {
  QtMsgType type;
  // Copied, since the context only points at its strings and need not outlive the handler's call.
  std::string category;
  QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;
const platform::Texts* lineTexts = &platform::SourceTexts();

// The line's texts are looked up under this context.
constexpr const char* kTextContext = "Start";

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs((NoDisplayLine(*lineTexts) + "\n").c_str(), stderr);
    // Returning would let Qt abort the program. _Exit also skips static destructors and exit
    // handlers.
    std::_Exit(kExitNoDisplay);
  }
  held.push_back({type, context.category != nullptr ? context.category : "", text});
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

QtStartGuard::QtStartGuard(const platform::Texts& texts) {
  lineTexts = &texts;
  previousHandler = qInstallMessageHandler(HoldOrExit);
}

QtStartGuard::~QtStartGuard() {
  // Restored before the replay, so that a message logged meanwhile is not added to held while the
  // loop walks it.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    if (previousHandler != nullptr) {
      previousHandler(message.type, context, message.text);
    } else {
      std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    }
  }
  held.clear();
}

std::string NoDisplayLine(const platform::Texts& texts) {
  const std::string platform = Variable("QT_QPA_PLATFORM");
  std::string where;
  if (!platform.empty()) {
    where = "QT_QPA_PLATFORM=" + platform;
  } else if (!Variable("WAYLAND_DISPLAY").empty() || !Variable("DISPLAY").empty()) {
    where = "DISPLAY=" + Variable("DISPLAY");
    // With only WAYLAND_DISPLAY=wayland-0 set, the result is "DISPLAY=,
    // WAYLAND_DISPLAY=wayland-0".
    if (!Variable("WAYLAND_DISPLAY").empty()) {
      where += ", WAYLAND_DISPLAY=" + Variable("WAYLAND_DISPLAY");
    }
  } else {
    where = texts.Translate(
        kTextContext, KLANGVIRKE_TEXT("Start", "hverken DISPLAY eller WAYLAND_DISPLAY er sat"));
  }
  return texts.Translate(
      kTextContext,
      KLANGVIRKE_TEXT("Start", "klangvirke: intet vindue, for ingen skærm kunne åbnes (%1)"),
      {where});
}

}  // namespace klangvirke
