// The real window: Qt widgets on the offscreen platform and SDL's disk
// driver as the sound card. A click on the LYD widget plays the tone through
// SDL and the window's choices come back afterwards.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/image_builders.h"
#include "engine/overlap.h"
#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_surface.h"
#include "platform/qt/qt_window_host.h"
#include "platform/sdl/sdl_sound_service.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

class RealWindow : public ::testing::Test {
 protected:
  RealWindow() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", soundFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    messages.SetOwner(&host.ClientArea());
    form.FormCreate();
    host.Show();
  }
  ~RealWindow() override { std::remove(soundFile.c_str()); }

  // Lets the event loop run until done() holds or seconds pass.
  template <typename Condition>
  bool RunUntil(Condition done, int seconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < seconds * 1000) {
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
  }

  std::string soundFile = "/tmp/klangvirke-real-window-" + std::to_string(::getpid());
  platform::QtMessageBox messages;
  platform::SdlSoundService sound;
  TForm1 form{{messages, sound, "."}};
  platform::QtEventClock clock{form.Form1};
  platform::QtSurface surface{form.Form1.ClientWidth(), form.Form1.ClientHeight()};
  platform::QtWindowHost host{form.Form1, surface};
};

TEST_F(RealWindow, ClickOnLydPlaysTheToneAndGivesTheChoicesBack) {
  form.SBLength.SetPosition(300);
  auto* lyd = qobject_cast<QPushButton*>(host.WidgetOf(form.Button1));
  ASSERT_NE(lyd, nullptr);
  lyd->click();
  ASSERT_TRUE(RunUntil([&] { return form.Play.Step >= 11; }, 10));
  EXPECT_FALSE(form.LydTimer.Enabled());
  EXPECT_TRUE(form.Button1.Enabled());
  EXPECT_TRUE(host.WidgetOf(form.BtReset)->isEnabled());

  const WaveImage image = BuildWaveImage(form.Settings, PlayArgumentsFor(form.Settings, 50));
  std::ifstream in(soundFile, std::ios::binary);
  const std::vector<std::uint8_t> played{std::istreambuf_iterator<char>(in), {}};
  // SDL's disk driver writes silence (128) while the device is open but not
  // yet started, which on a busy machine may come before the sound; the
  // sound itself arrives whole after it.
  const std::vector<std::uint8_t> samples(image.begin() + kWaveHeaderSize, image.end());
  ASSERT_GE(played.size(), samples.size());
  const auto start = std::search(played.begin(), played.end(), samples.begin(), samples.end());
  ASSERT_NE(start, played.end());
  EXPECT_TRUE(std::all_of(played.begin(), start, [](std::uint8_t b) { return b == 128; }));
}

// The curves are drawn on the window's own surface, under its controls.
TEST_F(RealWindow, TheCurvesStandWhereTheirFramesPutThem) {
  ASSERT_TRUE(RunUntil([&] { return !form.TimerOpdaterIndhyld.Enabled(); }, 5));
  const QImage shown = host.ClientArea().grab().toImage();
  const auto colour = [&](int x, int y) { return shown.pixelColor(x, y).rgb() & 0xFFFFFF; };
  EXPECT_EQ(colour(100, 412), platform::kRed);   // envelope curve 1 at value 1
  EXPECT_EQ(colour(300, 467), platform::kRed);   // damping flat on the time axis
  EXPECT_EQ(colour(44, 430), platform::kBlack);  // the envelope's vertical axis
  EXPECT_EQ(colour(100, 440), platform::kButtonFace);
}

}  // namespace
}  // namespace klangvirke
