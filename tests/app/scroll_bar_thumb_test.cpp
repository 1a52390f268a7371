// Every scroll bar of the real window shows one thumb, where its value is:
// at the trough's start at the minimum, in its middle at the middle value
// and at its end at the maximum; enabled, disabled and with the focus. The
// thumb is found in a grab of the window: along the bar, every cross-section
// of the trough is its two-coloured pattern, and a button (an arrow button
// or the thumb) is anything else.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

// A stretch along a bar: trough pattern, or button-like.
struct Stretch {
  bool trough;
  int start;
  int length;
};

// The cross-section at offset along the bar, one pixel in from each edge
// (the focus frame's place): the trough's pattern has both of its colours
// and nothing else.
bool IsTroughSection(const QImage& shot, const QRect& bar, bool horizontal, int offset) {
  bool white = false;
  bool face = false;
  const int thickness = horizontal ? bar.height() : bar.width();
  for (int across = 1; across < thickness - 1; ++across) {
    const QPoint at = horizontal ? QPoint(bar.left() + offset, bar.top() + across)
                                 : QPoint(bar.left() + across, bar.top() + offset);
    const platform::Color color = shot.pixel(at) & 0xFFFFFF;
    white = white || color == platform::kWhite;
    face = face || color == platform::kButtonFace;
    if (color != platform::kWhite && color != platform::kButtonFace) {
      return false;
    }
  }
  return white && face;
}

std::vector<Stretch> StretchesAlong(const QImage& shot, const QRect& bar, bool horizontal) {
  std::vector<Stretch> stretches;
  const int length = horizontal ? bar.width() : bar.height();
  for (int offset = 0; offset < length; ++offset) {
    const bool trough = IsTroughSection(shot, bar, horizontal, offset);
    if (stretches.empty() || stretches.back().trough != trough) {
      stretches.push_back({trough, offset, 0});
    }
    ++stretches.back().length;
  }
  return stretches;
}

std::string Describe(const std::vector<Stretch>& stretches) {
  std::string text;
  for (const Stretch& s : stretches) {
    text += (s.trough ? "trough " : "button ") + std::to_string(s.start) + "+" +
            std::to_string(s.length) + "; ";
  }
  return text;
}

class ScrollBarThumbTest : public testing::RealWindowFixture {
 protected:
  std::vector<platform::ScrollBar*> ShownBars() {
    std::vector<platform::ScrollBar*> bars;
    for (platform::Control* control : form.Form1.AllControls()) {
      const auto kind = control->Kind();
      if ((kind == platform::ControlKind::HorizontalScrollBar ||
           kind == platform::ControlKind::VerticalScrollBar) &&
          IsUncovered(*control)) {
        bars.push_back(static_cast<platform::ScrollBar*>(control));
      }
    }
    return bars;
  }

  // Shown and not covered by another control (the extended model's group
  // lies over the vibrato bars).
  bool IsUncovered(const platform::Control& control) {
    QWidget* widget = host.WidgetOf(control);
    return widget->isVisibleTo(&host.ClientArea()) &&
           host.ClientArea().childAt(PlaceOf(control).center()) == widget;
  }

  void SetAll(const std::vector<platform::ScrollBar*>& bars, int which) {
    for (platform::ScrollBar* bar : bars) {
      bar->SetPosition(ValueAt(*bar, which));
    }
  }

  static int ValueAt(const platform::ScrollBar& bar, int which) {
    return which == 0 ? bar.Min() : which == 2 ? bar.Max() : (bar.Min() + bar.Max()) / 2;
  }

  // The bar's stretches in the middle position: arrow button, trough,
  // thumb, trough, arrow button. Notes the lengths of the three buttons.
  void LearnParts(const QImage& shot, const platform::ScrollBar& bar) {
    const auto stretches = StretchesAlong(shot, PlaceOf(bar), Horizontal(bar));
    ASSERT_EQ(stretches.size(), 5u) << bar.Name() << ": " << Describe(stretches);
    const Parts parts{stretches[0].length, stretches[2].length, stretches[4].length,
                      stretches[1].length + stretches[2].length + stretches[3].length};
    // The thumb is big enough to grab and leaves most of the trough to travel.
    EXPECT_GE(parts.thumb, 6) << bar.Name();
    EXPECT_LE(3 * parts.thumb, parts.trough + 2) << bar.Name();
    // In the middle of the trough, to a pixel.
    const int middle = stretches[2].start + stretches[2].length / 2;
    EXPECT_NEAR(middle, parts.first + parts.trough / 2, 1) << bar.Name();
    parts_[&bar] = parts;
  }

  // One thumb, where the value says; nothing else in the trough.
  void ExpectThumbAt(const QImage& shot, const platform::ScrollBar& bar, int which,
                     const char* state) {
    const Parts& parts = parts_.at(&bar);
    const auto stretches = StretchesAlong(shot, PlaceOf(bar), Horizontal(bar));
    const std::string what = bar.Name() + " " + state + " at " + std::to_string(bar.Position()) +
                             ": " + Describe(stretches);
    if (which == 1) {
      ASSERT_EQ(stretches.size(), 5u) << what;
      EXPECT_EQ(stretches[2].length, parts.thumb) << what;
      EXPECT_NEAR(stretches[2].start + parts.thumb / 2, parts.first + parts.trough / 2, 1) << what;
      return;
    }
    // At an end the thumb adjoins that end's arrow button.
    ASSERT_EQ(stretches.size(), 3u) << what;
    EXPECT_EQ(stretches[0].length, parts.first + (which == 0 ? parts.thumb : 0)) << what;
    EXPECT_EQ(stretches[2].length, parts.last + (which == 2 ? parts.thumb : 0)) << what;
  }

  static bool Horizontal(const platform::ScrollBar& bar) {
    return bar.Kind() == platform::ControlKind::HorizontalScrollBar;
  }

  // Every shown bar at its minimum, middle and maximum, enabled and
  // disabled, and with the focus.
  void CheckEveryShownBar() {
    const auto bars = ShownBars();
    ASSERT_FALSE(bars.empty());
    SetAll(bars, 1);
    const QImage middle = Shot();
    for (const platform::ScrollBar* bar : bars) {
      LearnParts(middle, *bar);
    }
    for (int which : {0, 1, 2}) {
      SetAll(bars, which);
      const QImage enabled = Shot();
      for (const platform::ScrollBar* bar : bars) {
        ExpectThumbAt(enabled, *bar, which, "enabled");
      }
      for (platform::ScrollBar* bar : bars) {
        bar->SetEnabled(false);
      }
      const QImage disabled = Shot();
      for (const platform::ScrollBar* bar : bars) {
        ASSERT_FALSE(host.WidgetOf(*bar)->isEnabled()) << bar->Name();
        ExpectThumbAt(disabled, *bar, which, "disabled");
      }
      for (platform::ScrollBar* bar : bars) {
        bar->SetEnabled(true);
      }
    }
    for (platform::ScrollBar* bar : bars) {
      SetAll({bar}, 2);
      host.WidgetOf(*bar)->setFocus();
      ASSERT_TRUE(host.WidgetOf(*bar)->hasFocus()) << bar->Name();
      ExpectThumbAt(Shot(), *bar, 2, "focused");
    }
  }

  struct Parts {
    int first;
    int thumb;
    int last;
    int trough;
  };
  std::map<const platform::ScrollBar*, Parts> parts_;
};

TEST_F(ScrollBarThumbTest, SimpleModelWithFourTones) {
  form.RBFireToner.SetChecked(true);
  CheckEveryShownBar();
  EXPECT_EQ(ShownBars().size(), 2u + 4u + 12u + 2u);
}

TEST_F(ScrollBarThumbTest, ExtendedModel) {
  form.Button2Click();
  CheckEveryShownBar();
  // The waveform graph lies over the frequency group.
  EXPECT_EQ(ShownBars().size(), 2u + 24u);
}

}  // namespace
}  // namespace klangvirke
