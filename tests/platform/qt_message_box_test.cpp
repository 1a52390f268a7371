// The Qt message box: modal, titled with the application's title, one OK
// button, and the window's timers go on ticking while it is open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/qt_event_clock.h"
#include "platform/qt/qt_message_box.h"
#include "tests/platform/qt_small_window.h"

namespace klangvirke::platform {
namespace {

struct SeenBox {
  bool found = false;
  QString title;
  QString text;
  int buttons = 0;
  bool okButton = false;
  int width = 0;
};

// Polls for the modal box, and closes it with its OK button once ready()
// holds, noting what it saw.
void CloseBoxWhen(SeenBox& seen, std::function<bool()> ready) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [&seen, ready, poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !ready()) {
      return;
    }
    seen.found = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.buttons = static_cast<int>(box->buttons().size());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen.okButton = ok != nullptr;
    seen.width = box->width();
    (ok != nullptr ? ok : box->buttons().front())->click();
    poll->deleteLater();
  });
  poll->start(5);
}

TEST(QtMessageBoxTest, ShowsTheTextUnderTheApplicationsTitleWithOneOkButton) {
  SeenBox seen;
  CloseBoxWhen(seen, [] { return true; });
  QtMessageBox messages;
  messages.Show("Ulovligt valg");
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(seen.title, "Klangvirke");
  EXPECT_EQ(seen.text, "Ulovligt valg");
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.okButton);
  // Wide enough for the title beside a title bar's buttons.
  EXPECT_GE(seen.width, QFontMetrics(QApplication::font()).horizontalAdvance(seen.title) + 150);
}

TEST(QtMessageBoxTest, TimersTickWhileTheBoxIsOpen) {
  testing::SmallWindow w;
  QtEventClock clock(w.form);
  int ticks = 0;
  w.ticker.OnTimer = [&] { ++ticks; };
  w.ticker.SetEnabled(true);
  SeenBox seen;
  CloseBoxWhen(seen, [&] { return ticks >= 3; });
  QtMessageBox messages;
  messages.Show("Du skal vælge en Vibratodybde");
  EXPECT_TRUE(seen.found);
  EXPECT_GE(ticks, 3);
}

}  // namespace
}  // namespace klangvirke::platform
