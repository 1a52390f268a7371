// A group box's title stands clear of its frame's top line: in a grab of
// the real window, between the line's end and the title's first ink on the
// left, and between the title's last ink and where the line goes on, lie at
// least two pixels of background. Every shown group box with a title, on
// the main screen and the tutorial's, in both languages.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <string>

#include "platform/qt/qt_texts.h"
#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

const platform::Texts& TextsOf(const std::string& language) {
  static const platform::QtTexts english("en");
  return language == "en" ? static_cast<const platform::Texts&>(english) : platform::SourceTexts();
}

class GroupBoxTitlesTest : public testing::RealWindowFixture,
                           public ::testing::WithParamInterface<std::string> {
 protected:
  GroupBoxTitlesTest() : RealWindowFixture(TextsOf(GetParam())) {}

  void ExpectEveryTitleClear() {
    const QImage shot = Shot();
    int checked = 0;
    for (const platform::Control* control : form.Form1.AllControls()) {
      if (control->Kind() != platform::ControlKind::GroupBox || !control->Shown() ||
          control->Caption().find_first_not_of(' ') == std::string::npos) {
        continue;
      }
      auto* box = static_cast<QGroupBox*>(host.WidgetOf(*control));
      if (box == nullptr || !box->isVisibleTo(&host.ClientArea())) {
        continue;
      }
      ExpectTitleClear(shot, *control, *box);
      ++checked;
    }
    EXPECT_GE(checked, 4);
  }

  void ExpectTitleClear(const QImage& shot, const platform::Control& control, QGroupBox& box) {
    SCOPED_TRACE(control.Name() + " \"" + control.Caption() + "\"");
    const QRect place = PlaceOf(control);
    const QFontMetrics metrics(box.font());
    const int lineY = place.top() + metrics.height() / 2;
    const QRgb line = box.palette().color(QPalette::Mid).rgb();
    // The title's ink: dark pixels above the line (where the controls in
    // the box do not reach).
    int first = -1;
    int last = -1;
    for (int x = place.left(); x <= place.right(); ++x) {
      for (int y = place.top(); y <= lineY; ++y) {
        if (qGray(shot.pixel(x, y)) < 110) {
          first = first < 0 ? x : first;
          last = x;
          break;
        }
      }
    }
    ASSERT_GE(first, 0) << "no title";
    int lineBefore = place.left();
    for (int x = place.left(); x < first; ++x) {
      lineBefore = shot.pixel(x, lineY) == line ? x : lineBefore;
    }
    int lineAfter = place.right();
    for (int x = place.right(); x > last; --x) {
      lineAfter = shot.pixel(x, lineY) == line ? x : lineAfter;
    }
    EXPECT_GE(first - lineBefore - 1, 2) << "on the left";
    EXPECT_GE(lineAfter - last - 1, 2) << "on the right";
  }
};

TEST_P(GroupBoxTitlesTest, OnTheMainScreen) {
  ExpectEveryTitleClear();
}

TEST_P(GroupBoxTitlesTest, InTheTutorial) {
  form.BtVisFormlerClick();
  QApplication::processEvents();
  ExpectEveryTitleClear();
}

INSTANTIATE_TEST_SUITE_P(Languages, GroupBoxTitlesTest, ::testing::Values("da", "en"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace klangvirke
