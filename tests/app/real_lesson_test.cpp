// Lessons in the real window: the Qt widgets follow an opened lesson, and a
// file that cannot be used is told in the window's own message box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "tests/app/real_window_fixture.h"
#include "window/lesson_window.h"

namespace klangvirke {
namespace {

namespace fs = std::filesystem;

// The base class has built and shown the window before the directory is made, so each test starts
// from the window's starting state.
class RealLesson : public testing::RealWindowFixture {
 protected:
  RealLesson() { fs::create_directories(dir); }
  ~RealLesson() override { fs::remove_all(dir); }

  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the caller opens it by the returned path.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  // Where grabs go for a person to look at, when KLANGVIRKE_GRAB_DIR is set.
  void Keep(const QImage& image, const char* name) {
    if (const char* grabs = std::getenv("KLANGVIRKE_GRAB_DIR")) {
      image.save(QString::fromUtf8(grabs) + "/" + name);
    }
  }

  // The process id keeps test programs running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("klangvirke-real-lesson-" + std::to_string(getpid()));
};

TEST_F(RealLesson, TheWidgetsFollowAnOpenedLesson) {
  const std::string path = Write("extended.klangvirke", R"({"format": "klangvirke", "version": 1,
      "view": "extended", "tones": 2, "sine": [100, 0, -11, 0, 4, 0, -2, 0, 1, 0, -1, 0],
      "cosine": [0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "vibrato-depth": 5.5, "vibrato-rate": 6})");
  ASSERT_TRUE(OpenLesson(form, path));
  // The update timer switches itself off when the pending redraw is done; waiting for that keeps
  // the checks below from reading a half-updated window.
  ASSERT_TRUE(RunUntil([this] { return !form.TimerOpdaterIndhyld.Enabled(); }, 5));
  QApplication::processEvents();
  EXPECT_TRUE(host.WidgetOf(form.GbSinCos)->isVisible());
  EXPECT_FALSE(host.WidgetOf(form.GbFrekvens)->isVisible());
  const auto* button = qobject_cast<QAbstractButton*>(host.WidgetOf(form.Button2));
  ASSERT_NE(button, nullptr);
  // In the extended view the button offers the way back to the simple one.
  EXPECT_EQ(button->text().toStdString(), form.Model.ToSimpleText);
  Keep(Shot(), "lesson-extended.png");
}

TEST_F(RealLesson, ABadFileIsToldInTheWindowsMessageBox) {
  const std::string path =
      Write("bad.klangvirke", R"({"format": "klangvirke", "version": 1, "rate": 8000})");
  QString text;
  // Must be running before OpenLesson, which does not return until the box is answered; the
  // callback takes the text and presses OK.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    text = box->text();
    Keep(box->grab().toImage(), "lesson-bad-message.png");
    box->button(QMessageBox::Ok)->click();
    // Deleted later and not at once, because the timer is still inside its own callback.
    poll->deleteLater();
  });
  poll->start(20);
  EXPECT_FALSE(OpenLesson(form, path));
  EXPECT_EQ(text.toStdString(), "Lektionen \"" + path +
                                    "\" kan ikke åbnes: \"rate\" skal være 11025, 22050 eller "
                                    "44100.");
  // The refused lesson has not switched the window to the extended view.
  EXPECT_FALSE(host.WidgetOf(form.GbSinCos)->isVisible());
}

}  // namespace
}  // namespace klangvirke
