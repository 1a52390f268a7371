// One focus frame on every control that takes the focus, in grabs of the
// real window at 1x: a ring two pixels wide of the focus colour just inside
// the control's edge, and inside the ring the control looks exactly as it
// does without the focus (no style's own mark besides). Every control of the
// Tab chain on the main screen and the tutorial's, and the value entry's
// edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/focus_order.h"
#include "platform/qt/qt_focus_frame.h"
#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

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
    const int ring = platform::kFocusFrameWidth;
    const QRgb color = 0xFF000000u | platform::kFocusFrameColor;
    int wrong = 0;
    int changedInside = 0;
    int ringPixels = 0;
    for (int y = 0; y < looks.place.height(); ++y) {
      for (int x = 0; x < looks.place.width(); ++x) {
        const bool onRing = x < ring || y < ring || x >= looks.place.width() - ring ||
                            y >= looks.place.height() - ring;
        if (onRing) {
          ++ringPixels;
          wrong += looks.focused.pixel(x, y) == color ? 0 : 1;
        } else {
          changedInside += looks.focused.pixel(x, y) == looks.unfocused.pixel(x, y) ? 0 : 1;
        }
      }
    }
    EXPECT_GT(ringPixels, 0);
    EXPECT_EQ(wrong, 0) << "ring pixels not in the focus colour, of " << ringPixels;
    if (control.Kind() != platform::ControlKind::Edit) {
      EXPECT_EQ(changedInside, 0) << "pixels inside the ring that the focus changed";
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

}  // namespace
}  // namespace klangvirke
