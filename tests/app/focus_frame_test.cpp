// One focus frame on every control that takes the focus, in grabs of the
// real window at 1x: a ring two pixels wide of the focus colour just inside
// the control's edge, and inside the ring the control looks exactly as it
// does without the focus (no style's own mark besides). Every control of the
// Tab chain on the main screen and the tutorial's, and the value entry's
// edit.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/focus_order.h"
#include "platform/qt/qt_focus_frame.h"
#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

// A control's pixels with the focus against those without it: the ring's
// pixels not in the focus colour, and the pixels inside it that differ.
struct FrameCount {
  int ringPixels = 0;
  int wrongOnRing = 0;
  int changedInside = 0;
};

FrameCount CountFrame(const QImage& focused, const QImage& unfocused) {
  const int ring = platform::kFocusFrameWidth;
  const QRgb color = 0xFF000000u | platform::kFocusFrameColor;
  FrameCount count;
  for (int y = 0; y < focused.height(); ++y) {
    for (int x = 0; x < focused.width(); ++x) {
      const bool onRing =
          x < ring || y < ring || x >= focused.width() - ring || y >= focused.height() - ring;
      if (onRing) {
        ++count.ringPixels;
        count.wrongOnRing += focused.pixel(x, y) == color ? 0 : 1;
      } else {
        count.changedInside += focused.pixel(x, y) == unfocused.pixel(x, y) ? 0 : 1;
      }
    }
  }
  return count;
}

class FocusFrameTest : public testing::RealWindowFixture {
 protected:
  // The control's place, its pixels, with and without the focus.
  struct Looks {
    QRect place;
    QImage focused;
    QImage unfocused;
  };

  Looks LooksOf(platform::Control& control) {
    form.Form1.SetFocus(&control);
    QApplication::processEvents();
    const QRect place = PlaceOf(control);
    Looks looks{place, Shot().copy(place), {}};
    form.Form1.SetFocus(nullptr);
    host.WidgetOf(control)->clearFocus();
    QApplication::processEvents();
    looks.unfocused = Shot().copy(place);
    return looks;
  }

  // Checks the ring and, unless the control draws a text cursor, that the
  // rest is untouched.
  void ExpectOneFrame(platform::Control& control) {
    SCOPED_TRACE(control.Name());
    ASSERT_TRUE(host.WidgetOf(control) != nullptr);
    const Looks looks = LooksOf(control);
    const QRgb color = 0xFF000000u | platform::kFocusFrameColor;
    const FrameCount count = CountFrame(looks.focused, looks.unfocused);
    EXPECT_GT(count.ringPixels, 0);
    EXPECT_EQ(count.wrongOnRing, 0)
        << "ring pixels not in the focus colour, of " << count.ringPixels;
    if (control.Kind() != platform::ControlKind::Edit) {
      EXPECT_EQ(count.changedInside, 0) << "pixels inside the ring that the focus changed";
    }
    // Without the focus there is no frame.
    int frameLeft = 0;
    for (int x = 0; x < looks.place.width(); ++x) {
      frameLeft += looks.unfocused.pixel(x, 0) == color ? 1 : 0;
    }
    EXPECT_LT(frameLeft, looks.place.width() / 2);
  }

  void ExpectOneFrameOnEveryControlOfTheTabChain() {
    const std::vector<platform::Control*> chain = platform::TabChain(form.Form1);
    ASSERT_FALSE(chain.empty());
    for (platform::Control* control : chain) {
      ExpectOneFrame(*control);
    }
  }
};

TEST_F(FocusFrameTest, EveryControlOfTheMainScreen) {
  // The thinnest sliders among them: 9 pixels.
  EXPECT_EQ(PlaceOf(form.SBVol).height(), 9);
  ExpectOneFrameOnEveryControlOfTheTabChain();
}

TEST_F(FocusFrameTest, EveryControlOfTheTutorial) {
  form.BtVisFormlerClick();
  QApplication::processEvents();
  ExpectOneFrameOnEveryControlOfTheTabChain();
  ExpectOneFrame(form.CheckboxLyd);
}

TEST_F(FocusFrameTest, TheValueEntrysEdit) {
  form.LbSek.UserClick();
  QApplication::processEvents();
  ASSERT_TRUE(form.EdNySinCos.Shown());
  ExpectOneFrame(form.EdNySinCos);
}

// The buttons Qt makes itself (a message box's OK, a file dialog's
// buttons and check boxes) show the same frame under the application's
// style, and none of Fusion's own marks.
TEST(QtMadeControls, ShowTheSameFocusFrame) {
  QWidget top;
  top.resize(300, 120);
  QPushButton button("OK", &top);
  button.setGeometry(10, 10, 90, 26);
  QCheckBox check("Vis skjulte filer", &top);
  check.setGeometry(10, 50, 200, 22);
  QRadioButton radio("Detaljer", &top);
  radio.setGeometry(10, 80, 200, 22);
  top.show();
  top.setAttribute(Qt::WA_KeyboardFocusChange);
  QApplication::setActiveWindow(&top);
  for (QWidget* widget : std::initializer_list<QWidget*>{&button, &check, &radio}) {
    SCOPED_TRACE(widget->metaObject()->className());
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(widget->hasFocus());
    const QImage focused = widget->grab().toImage();
    widget->clearFocus();
    QApplication::processEvents();
    const QImage unfocused = widget->grab().toImage();
    const FrameCount count = CountFrame(focused, unfocused);
    EXPECT_EQ(count.wrongOnRing, 0);
    EXPECT_EQ(count.changedInside, 0);
  }
}

}  // namespace
}  // namespace klangvirke
