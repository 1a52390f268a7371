// The round-pen line drawn into rows of pixels: every pixel as a plain
// pixel-by-pixel reckoning of the same shape gives it (coverage from the
// distance to the nearest segment, blended once), nothing written outside
// the rows, the same picture mirrored when the points are, and the pen's own
// colour where it covers a pixel whole.
#include "platform/round_stroke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace klangvirke::platform {
namespace {

constexpr std::uint32_t kUnder = 0xFFF0F0F0;  // the window's background
constexpr std::uint32_t kGuard = 0x12345678;  // past the rows' end, never written

// Rows of width by height pixels of background, each followed by two
// guard pixels.
struct Picture {
  int width;
  int height;
  std::vector<std::uint32_t> pixels;

  Picture(int w, int h)
      : width(w), height(h), pixels(static_cast<std::size_t>((w + 2) * h), kUnder) {
    for (int y = 0; y < h; ++y) {
      At(w, y) = kGuard;
      At(w + 1, y) = kGuard;
    }
  }
  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * (width + 2) + x)]; }
  PixelRows Rows() { return {pixels.data(), width + 2, width, height}; }
};

double DistanceToSegment(double px, double py, StrokePoint a, StrokePoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t =
      length2 == 0 ? 0 : std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length2, 0.0, 1.0);
  return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// The line reckoned for every pixel of the picture, the slow plain way.
void DrawByHand(Picture& picture, const std::vector<StrokePoint>& points, double width,
                Color color) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      double nearest = DistanceToSegment(x + 0.5, y + 0.5, points[0], points[0]);
      for (std::size_t i = 1; i < points.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(x + 0.5, y + 0.5, points[i - 1], points[i]));
      }
      const double c = std::clamp(width / 2 + 0.5 - nearest, 0.0, std::min(1.0, width));
      const unsigned cover = static_cast<unsigned>(std::lround(c * 255));
      std::uint32_t& pixel = picture.At(x, y);
      std::uint32_t mixed = 0xFF000000u;
      for (const int shift : {16, 8, 0}) {
        const unsigned over = (color >> shift) & 0xFFu;
        const unsigned under = (pixel >> shift) & 0xFFu;
        mixed |= ((over * cover + under * (255 - cover) + 127) / 255) << shift;
      }
      pixel = mixed;
    }
  }
}

int LargestChannelDifference(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (const int shift : {24, 16, 8, 0}) {
    largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFFu) -
                                         static_cast<int>((b >> shift) & 0xFFu)));
  }
  return largest;
}

struct Line {
  std::vector<StrokePoint> points;
  double width;
  Color color;
};

struct StrokeCase {
  const char* name;
  std::vector<Line> lines;  // drawn in turn
};

void PrintTo(const StrokeCase& c, std::ostream* os) {
  *os << c.name;
}

class RoundStrokeTest : public testing::TestWithParam<StrokeCase> {};

TEST_P(RoundStrokeTest, EveryPixelIsTheNearestSegmentsCoverageBlendedOnce) {
  Picture drawn(48, 36);
  Picture byHand(48, 36);
  RoundStroke stroke;
  for (const Line& line : GetParam().lines) {
    stroke.Draw(drawn.Rows(), line.points, line.width, line.color);
    DrawByHand(byHand, line.points, line.width, line.color);
  }
  int wrong = 0;
  int covered = 0;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width + 2; ++x) {
      // Rounding may put a pixel's coverage one step either way.
      if (LargestChannelDifference(drawn.At(x, y), byHand.At(x, y)) > 1) {
        ADD_FAILURE() << "at " << x << "," << y << std::hex << ": drawn " << drawn.At(x, y)
                      << ", by hand " << byHand.At(x, y);
        if (++wrong == 10) {
          return;
        }
      }
      covered += x < drawn.width && byHand.At(x, y) != kUnder ? 1 : 0;
    }
  }
  EXPECT_GT(covered, 0) << "the case draws nothing to compare";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RoundStrokeTest,
    testing::Values(
        StrokeCase{"Slanted", {{{{4.5, 5.25}, {40.75, 30.5}}, 2, kBlack}}},
        // Joins at a right angle, at a sharp one, where the line turns back on
        // itself and where points crowd or repeat: one pen, never darker
        // where two segments meet.
        StrokeCase{"RightAngle", {{{{6, 6}, {30, 6}, {30, 28}}, 3, kRed}}},
        StrokeCase{"SharpZigzag",
                   {{{{3, 30}, {9, 4}, {15, 30}, {21, 4}, {27, 30}, {44, 3}}, 2.5, kHotLight}}},
        StrokeCase{"TurnsBack", {{{{5, 17}, {40, 18}, {8, 19}}, 4, kBlack}}},
        StrokeCase{
            "CrowdedAndRepeated",
            {{{{10, 10}, {10.5, 10.5}, {10.5, 10.5}, {11, 12}, {11, 12}, {30, 13}}, 2, kBlack}}},
        StrokeCase{"OnePointIsADisc", {{{{20.5, 15.25}}, 7, kRed}}},
        StrokeCase{"ThinnerThanAPixel", {{{{2, 33.3}, {45, 2.7}}, 0.6, kBlack}}},
        // Reaching past every side of the rows: cut off there.
        StrokeCase{"PastTheEdges",
                   {{{{-5, -4}, {53, 12}, {47.5, 40}, {-3, 35.5}, {0.5, 0.5}}, 5, kBlack}}},
        // A second line over the first blends over what the first left.
        StrokeCase{"OneLineOverAnother",
                   {{{{4, 4}, {44, 32}}, 3, kRed}, {{{4, 32}, {44, 4}}, 3, kBlack}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RoundStroke, AHorizontalLineOfTwoPixelsOnARowEdgeCoversItsTwoRowsWhole) {
  Picture picture(40, 20);
  RoundStroke stroke;
  const std::vector<StrokePoint> points = {{5, 10}, {25, 10}};
  stroke.Draw(picture.Rows(), points, 2, kRed);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 5; x < 25; ++x) {
      EXPECT_EQ(picture.At(x, y), y == 9 || y == 10 ? 0xFFFF0000u : kUnder) << x << "," << y;
    }
  }
  // The round ends: beyond them, partly covered, then not at all.
  EXPECT_NE(picture.At(4, 9), kUnder);
  EXPECT_NE(picture.At(4, 9), 0xFFFF0000u);
  EXPECT_NE(picture.At(25, 10), kUnder);
  EXPECT_EQ(picture.At(3, 9), kUnder);
  EXPECT_EQ(picture.At(26, 10), kUnder);
}

TEST(RoundStroke, MirroredPointsGiveTheMirroredPicture) {
  const std::vector<StrokePoint> points = {
      {3.5, 4}, {17.25, 29.75}, {18, 8.5}, {31, 8.5}, {44.5, 31}};
  const auto drawn = [&](bool acrossX, bool acrossY) {
    Picture picture(48, 36);
    std::vector<StrokePoint> mirrored = points;
    for (StrokePoint& p : mirrored) {
      p.x = acrossX ? picture.width - p.x : p.x;
      p.y = acrossY ? picture.height - p.y : p.y;
    }
    RoundStroke stroke;
    stroke.Draw(picture.Rows(), mirrored, 3.5, kBlack);
    return picture;
  };
  Picture plain = drawn(false, false);
  for (const auto& [acrossX, acrossY] : {std::pair{true, false}, {false, true}, {true, true}}) {
    Picture mirrored = drawn(acrossX, acrossY);
    int differing = 0;
    for (int y = 0; y < plain.height; ++y) {
      for (int x = 0; x < plain.width; ++x) {
        const int mx = acrossX ? plain.width - 1 - x : x;
        const int my = acrossY ? plain.height - 1 - y : y;
        differing += plain.At(x, y) == mirrored.At(mx, my) ? 0 : 1;
      }
    }
    EXPECT_EQ(differing, 0) << "mirrored across x " << acrossX << ", across y " << acrossY;
  }
}

TEST(RoundStroke, NothingIsDrawnWithoutPointsOrWidth) {
  Picture picture(10, 10);
  const std::vector<StrokePoint> none;
  const std::vector<StrokePoint> some = {{2, 2}, {8, 8}};
  RoundStroke stroke;
  stroke.Draw(picture.Rows(), none, 2, kBlack);
  stroke.Draw(picture.Rows(), some, 0, kBlack);
  stroke.Draw(picture.Rows(), some, std::nan(""), kBlack);
  stroke.Draw({picture.pixels.data(), 12, 0, 0}, some, 2, kBlack);
  EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                          [](std::uint32_t p) { return p == kUnder || p == kGuard; }));
}

}  // namespace
}  // namespace klangvirke::platform
