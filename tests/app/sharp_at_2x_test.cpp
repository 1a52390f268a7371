// The real window at 2x (QT_SCALE_FACTOR=2), in grabs of its client area:
// the tutorial's curve is one connected line however closely its points
// crowd, the scroll bars' arrows are drawn at the device's pixels, not the
// 1x arrow doubled into blocks of 2 x 2, and the formula button's picture is
// one made for the scale.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <queue>
#include <vector>

#include "tests/app/real_window_fixture.h"

namespace klangvirke {
namespace {

// The dark pixels of shot inside area (device pixels), grouped into pieces
// that touch one another side to side, or also corner to corner.
int DarkPieces(const QImage& shot, const QRect& area, bool corners = true) {
  const auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
  std::vector<char> seen(static_cast<std::size_t>(area.width()) * area.height(), 0);
  const auto index = [&](int x, int y) {
    return static_cast<std::size_t>(y - area.top()) * area.width() + (x - area.left());
  };
  int pieces = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!dark(x, y) || seen[index(x, y)]) {
        continue;
      }
      ++pieces;
      std::queue<QPoint> next;
      next.push({x, y});
      seen[index(x, y)] = 1;
      while (!next.empty()) {
        const QPoint p = next.front();
        next.pop();
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if ((corners || dx == 0 || dy == 0) && area.contains(q) && dark(q.x(), q.y()) &&
                !seen[index(q.x(), q.y())]) {
              seen[index(q.x(), q.y())] = 1;
              next.push(q);
            }
          }
        }
      }
    }
  }
  return pieces;
}

class SharpAt2xTest : public testing::RealWindowFixture {
 protected:
  QImage DeviceShot() {
    QImage shot = Shot();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0) << "the test runs with QT_SCALE_FACTOR=2";
    shot.setDevicePixelRatio(1);
    return shot;
  }
};

struct TutorialChoices {
  const char* name;
  bool composite;
  bool envelope;
  bool vibrato;
  bool damping;
};

void PrintTo(const TutorialChoices& c, std::ostream* os) {
  *os << c.name;
}

class TutorialCurveAt2xTest : public SharpAt2xTest,
                              public ::testing::WithParamInterface<TutorialChoices> {};

TEST_P(TutorialCurveAt2xTest, IsOneConnectedLine) {
  const TutorialChoices& choices = GetParam();
  form.BtVisFormlerClick();
  for (auto [chosen, yes] :
       {std::pair{choices.composite, &form.RbSJa}, std::pair{choices.envelope, &form.RbSIJa},
        std::pair{choices.vibrato, &form.RbSIVJa}, std::pair{choices.damping, &form.RbSIVIJa}}) {
    if (chosen) {
      yes->UserClick();
    }
    // The glide's ticks, each drawing the curve again, to its end.
    for (int tick = 0; tick < 20 && form.KurveGlid.Enabled(); ++tick) {
      form.KurveGlidTimer();
    }
    ASSERT_FALSE(form.KurveGlid.Enabled());
  }
  QApplication::processEvents();
  const QImage shot = DeviceShot();
  // Inside the graph's frame (its lines at x 38 and 660, y 35 and 229),
  // two logical pixels clear of them.
  const QRect inside(QPoint(41 * 2, 38 * 2), QPoint(657 * 2 + 1, 226 * 2 + 1));
  EXPECT_EQ(DarkPieces(shot, inside), 1);
  // From the graph's left end to its right one.
  const auto darkColumn = [&](int x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (qGray(shot.pixel(x, y)) < 128) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(darkColumn(51 * 2));
  EXPECT_TRUE(darkColumn(647 * 2));
}

INSTANTIATE_TEST_SUITE_P(Choices, TutorialCurveAt2xTest,
                         ::testing::Values(TutorialChoices{"Sine", false, false, false, false},
                                           TutorialChoices{"CompositeEnvelopeVibrato", true, true,
                                                           true, false},
                                           TutorialChoices{"Everything", true, true, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

int SidePieces(const QImage& image) {
  return DarkPieces(image, image.rect(), false);
}

// Aligned blocks of 2 x 2 device pixels in area whose four pixels are not
// all alike: none where a 1x picture was doubled.
int MixedBlocks(const QImage& shot, const QRect& area) {
  int mixed = 0;
  for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
      const QRgb p = shot.pixel(x, y);
      mixed +=
          shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p
              ? 1
              : 0;
    }
  }
  return mixed;
}

TEST_F(SharpAt2xTest, ScrollBarArrowsAreDrawnAtTheDevicesPixels) {
  const QImage shot = DeviceShot();
  for (const platform::ScrollBar* bar : {&form.SBVol, &form.SBLength, &form.SBToneEn}) {
    SCOPED_TRACE(bar->Name());
    const QRect place = PlaceOf(*bar);
    const int thickness = std::min(place.width(), place.height());
    const bool horizontal = bar->Kind() == platform::ControlKind::HorizontalScrollBar;
    for (const QPoint corner :
         {place.topLeft(), horizontal ? QPoint(place.right() - thickness + 1, place.top())
                                      : QPoint(place.left(), place.bottom() - thickness + 1)}) {
      // Inside the button's bevel, in device pixels.
      const QRect inside(2 * (corner.x() + 2), 2 * (corner.y() + 2), 2 * (thickness - 4),
                         2 * (thickness - 4));
      int dark = 0;
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
        }
      }
      EXPECT_GE(dark, 6) << "an arrow";
      EXPECT_GT(MixedBlocks(shot, inside), 0) << "the arrow is the 1x arrow doubled";
    }
  }
}

// The formula button's picture at 2x: crisp white on black with no shades
// between, each glyph one stroke (g, (, x, ) and the two bars of =).
TEST_F(SharpAt2xTest, FormulaButtonPictureIsMadeForTheScale) {
  const QImage shot = DeviceShot();
  const QRect button = PlaceOf(form.BtVisFormler);
  const QRect device(2 * button.left(), 2 * button.top(), 2 * button.width(), 2 * button.height());
  // The picture: where the button is black.
  QRect picture;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if ((shot.pixel(x, y) & 0xFFFFFF) == 0) {
        picture |= QRect(x, y, 1, 1);
      }
    }
  }
  ASSERT_EQ(picture.size(), QSize(2 * 65, 2 * 23));
  QImage white(picture.size(), QImage::Format_RGB32);
  int shaded = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = shot.pixel(picture.left() + x, picture.top() + y) & 0xFFFFFF;
      shaded += p != 0 && p != 0xFFFFFF ? 1 : 0;
      // Inverted, for DarkPieces: the white ink dark.
      white.setPixel(x, y, p == 0xFFFFFF ? 0xFF000000 : 0xFFFFFFFF);
    }
  }
  EXPECT_EQ(shaded, 0) << "pixels neither black nor white: an enlarged, smoothed picture";
  EXPECT_GT(MixedBlocks(shot, picture), 0);
  // Side to side only: a glyph whose corner-to-corner pixels are joined.
  EXPECT_EQ(SidePieces(white), 6);
}

}  // namespace
}  // namespace klangvirke
