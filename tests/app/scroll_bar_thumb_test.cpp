// Every scroll bar of the real window shows one thumb, where its value is:
// at the trough's start at the minimum, in its middle at the middle value
// and at its end at the maximum; enabled, disabled, with the focus and with
// the trough held down. The thumb is found in a grab of the window: along
// the bar, every cross-section of the trough (inside the focus frame's
// place) is one plain colour other than the button face, and a button (an
// arrow button or the thumb) is anything else. The thumb's face stands out
// from the trough by at least 3:1 in every state.
#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/qt/qt_focus_frame.h"
#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

// A stretch along a bar: trough pattern, or button-like.
struct Stretch {
  bool trough;
  int start;
  int length;
};

// Whether color is a button's: its face, a bevel colour or an arrow's.
bool IsButtonColor(const QPalette& palette, platform::Color color) {
  for (const QPalette::ColorRole role :
       {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark,
        QPalette::Shadow, QPalette::ButtonText}) {
    if ((palette.color(role).rgb() & 0xFFFFFF) == color) {
      return true;
    }
  }
  return color == platform::kButtonFace;
}

// The cross-section at offset along the bar, inside the focus frame's
// place: the trough is one plain colour, not a button's (nor the focus
// frame's, across the bar's ends).
bool IsTroughSection(const QImage& shot, const QRect& bar, bool horizontal, int offset,
                     const QPalette& palette) {
  const int thickness = horizontal ? bar.height() : bar.width();
  const auto at = [&](int across) {
    return (horizontal ? shot.pixel(bar.left() + offset, bar.top() + across)
                       : shot.pixel(bar.left() + across, bar.top() + offset)) &
           0xFFFFFF;
  };
  const platform::Color first = at(platform::kFocusFrameWidth);
  for (int across = platform::kFocusFrameWidth; across < thickness - platform::kFocusFrameWidth;
       ++across) {
    if (at(across) != first) {
      return false;
    }
  }
  return !IsButtonColor(palette, first) && first != platform::kFocusFrameColor;
}

// The contrast ratio of two colours by their relative luminance.
double ContrastRatio(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto channel = [](int value) {
      const double v = value / 255.0;
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<Stretch> StretchesAlong(const QImage& shot, const QRect& bar, bool horizontal,
                                    const QPalette& palette) {
  std::vector<Stretch> stretches;
  const int length = horizontal ? bar.width() : bar.height();
  for (int offset = 0; offset < length; ++offset) {
    const bool trough = IsTroughSection(shot, bar, horizontal, offset, palette);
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

// A bar's arrow buttons, thumb and trough along it, in pixels.
struct Parts {
  int first;
  int thumb;
  int last;
  int trough;
};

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
    const auto stretches =
        StretchesAlong(shot, PlaceOf(bar), Horizontal(bar), host.WidgetOf(bar)->palette());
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
    const auto stretches =
        StretchesAlong(shot, PlaceOf(bar), Horizontal(bar), host.WidgetOf(bar)->palette());
    const std::string what = bar.Name() + " " + state + " at " + std::to_string(bar.Position()) +
                             ": " + Describe(stretches);
    ExpectThumbStandsOut(shot, bar, stretches, what);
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

  // The thumb's face (the middle of the thumb) against the trough (the
  // middle of its longest stretch).
  void ExpectThumbStandsOut(const QImage& shot, const platform::ScrollBar& bar,
                            const std::vector<Stretch>& stretches, const std::string& what) {
    const Parts& parts = parts_.at(&bar);
    const QRect place = PlaceOf(bar);
    const bool horizontal = Horizontal(bar);
    const auto along = [&](int offset) {
      return horizontal ? shot.pixel(place.left() + offset, place.center().y())
                        : shot.pixel(place.center().x(), place.top() + offset);
    };
    const int thumbMiddle = parts.first + ThumbOffset(bar, parts) + parts.thumb / 2;
    const Stretch* trough = nullptr;
    for (const Stretch& stretch : stretches) {
      if (stretch.trough && (trough == nullptr || stretch.length > trough->length)) {
        trough = &stretch;
      }
    }
    ASSERT_NE(trough, nullptr) << what;
    EXPECT_GE(ContrastRatio(along(thumbMiddle), along(trough->start + trough->length / 2)), 3.0)
        << what;
  }

  // Where the thumb starts in the trough, as the stretches show it.
  static int ThumbOffset(const platform::ScrollBar& bar, const Parts& parts) {
    const int travel = parts.trough - parts.thumb;
    const int range = bar.Max() - bar.Min();
    return range == 0 ? 0 : (bar.Position() - bar.Min()) * travel / range;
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
    // The trough held down before the thumb (the bar pages towards the
    // mouse as long as it is held).
    for (platform::ScrollBar* bar : bars) {
      SetAll({bar}, 2);
      QWidget* widget = host.WidgetOf(*bar);
      const Parts& parts = parts_.at(bar);
      const int offset = parts.first + 1;
      const QPoint press = Horizontal(*bar) ? QPoint(offset, widget->height() / 2)
                                            : QPoint(widget->width() / 2, offset);
      QTest::mousePress(widget, Qt::LeftButton, {}, press);
      const QImage held = Shot();
      QTest::mouseRelease(widget, Qt::LeftButton, {}, press);
      const auto stretches =
          StretchesAlong(held, PlaceOf(*bar), Horizontal(*bar), host.WidgetOf(*bar)->palette());
      ExpectThumbStandsOut(held, *bar, stretches, bar->Name() + " held: " + Describe(stretches));
    }
  }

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
