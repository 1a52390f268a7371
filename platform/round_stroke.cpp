#include "platform/round_stroke.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace klangvirke::platform {
namespace {

// The x range of a row's points that lie nearer than reach to a segment:
// the discs around its ends and the band between them, each met by the row
// in one range, together one range since all three make one convex shape.
struct Span {
  double left = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();

  void Add(double from, double to) {
    left = std::min(left, from);
    right = std::max(right, to);
  }
};

class SegmentReach {
 public:
  SegmentReach(StrokePoint from, StrokePoint to, double reach, bool endDisc)
      : from_(from),
        to_(to),
        endDisc_(endDisc),
        reach2_(reach * reach),
        dx_(to.x - from.x),
        dy_(to.y - from.y) {
    const double length2 = dx_ * dx_ + dy_ * dy_;
    band_ = length2 > 0;
    across_ = reach * std::sqrt(length2);
    // The band's sides, from from.x at row height h from from.y: u with
    // |u * dy - h * dx| < across; its ends: 0 <= u * dx + h * dy <= length2.
    sidesPerH_ = dy_ != 0 ? dx_ / dy_ : 0;
    sidesHalf_ = dy_ != 0 ? std::abs(across_ / dy_) : 0;
    endsPerH_ = dx_ != 0 ? -dy_ / dx_ : 0;
    endsLength_ = dx_ != 0 ? length2 / dx_ : 0;
    length2_ = length2;
  }

  Span At(double y) const {
    Span span;
    AddDisc(span, from_, y);
    if (endDisc_) {
      AddDisc(span, to_, y);
    }
    if (band_) {
      AddBand(span, y - from_.y);
    }
    return span;
  }

 private:
  void AddDisc(Span& span, StrokePoint middle, double y) const {
    const double h = y - middle.y;
    if (h * h < reach2_) {
      const double w = std::sqrt(reach2_ - h * h);
      span.Add(middle.x - w, middle.x + w);
    }
  }

  void AddBand(Span& span, double h) const {
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    if (dy_ != 0) {
      low = h * sidesPerH_ - sidesHalf_;
      high = h * sidesPerH_ + sidesHalf_;
    } else if (std::abs(h * dx_) >= across_) {
      return;
    }
    if (dx_ != 0) {
      const double a = h * endsPerH_;
      const double b = a + endsLength_;
      low = std::max(low, std::min(a, b));
      high = std::min(high, std::max(a, b));
    } else if (h * dy_ < 0 || h * dy_ > length2_) {
      return;
    }
    if (low <= high) {
      span.Add(from_.x + low, from_.x + high);
    }
  }

  StrokePoint from_;
  StrokePoint to_;
  bool endDisc_;
  double reach2_;
  double dx_;
  double dy_;
  bool band_;
  double across_;
  double sidesPerH_;
  double sidesHalf_;
  double endsPerH_;
  double endsLength_;
  double length2_;
};

// The first and the last of the pixels limit columns wide whose middles lie
// in span (of x in pixels).
std::pair<int, int> Columns(const Span& span, int limit) {
  // Held inside the row first, so that the conversion to int is defined;
  // a conversion cuts toward 0, which for these is rounding up or down.
  const double left = std::clamp(span.left - 0.5, -1.0, static_cast<double>(limit));
  const double right = std::clamp(span.right - 0.5, -1.0, static_cast<double>(limit));
  int first = static_cast<int>(left);
  first += first < left ? 1 : 0;
  int last = static_cast<int>(right);
  last -= last > right ? 1 : 0;
  return {std::max(0, first), std::min(limit - 1, last)};
}

// (over * cover + under * (255 - cover)) / 255, rounded, in each channel:
// red and blue side by side in one word, then green. (Each channel's sum
// stays below 65,536, and v / 255 is (v + 1 + (v >> 8)) >> 8 there.)
std::uint32_t Mix(std::uint32_t under, Color over, std::uint32_t cover) {
  // ones: 1 in each channel's 16 bits.
  const auto mix = [&](std::uint32_t u, std::uint32_t o, std::uint32_t ones) {
    const std::uint32_t mask = ones * 0xFF;
    const std::uint32_t v = o * cover + u * (255 - cover) + ones * 127;
    return ((v + ones + ((v >> 8) & mask)) >> 8) & mask;
  };
  return 0xFF000000u | mix(under & 0xFF00FF, over & 0xFF00FF, 0x10001) |
         mix((under >> 8) & 0xFF, (over >> 8) & 0xFF, 1) << 8;
}

}  // namespace

void RoundStroke::Draw(const PixelRows& rows, std::span<const StrokePoint> points, double width,
                       Color color) {
  if (points.empty() || rows.width <= 0 || rows.height <= 0 || !(width > 0)) {
    return;
  }
  const std::size_t size = static_cast<std::size_t>(rows.stride) * rows.height;
  if (coverage_.size() < size) {
    coverage_.assign(size, 0);
  }
  const double radius = width / 2;
  // Each segment visits the disc at its start and its band; the disc at
  // its end is the next one's start, where a pixel's nearest segment is
  // either the next one or one whose band holds the pixel. Only the last
  // segment visits its end's disc.
  if (points.size() == 1) {
    CoverSegment(rows, points[0], points[0], radius, false);
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    CoverSegment(rows, points[i - 1], points[i], radius, i + 1 == points.size());
  }
  Blend(rows, color);
}

void RoundStroke::CoverSegment(const PixelRows& rows, StrokePoint from, StrokePoint to,
                               double radius, bool endDisc) {
  // A hair past the reach of the pen's edge, so that rounding never leaves
  // a pixel it reaches unvisited.
  const double reach = radius + 0.5 + 1e-6;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length2 = dx * dx + dy * dy;
  // Along the segment, 0 at from and 1 at to, for a point (px, py) from
  // from: (px * dx + py * dy) * perLength2.
  const double perLength2 = length2 > 0 ? 1 / length2 : 0;
  // Within the first distance a pixel is covered whole (a pen thinner than
  // a pixel covers none whole, and none more than its width); beyond the
  // second not at all.
  const double solid = radius - 0.5;
  const double solid2 = solid > 0 ? solid * solid : -1;
  const double edge = radius + 0.5;
  const double edge2 = edge * edge;
  const double most = std::min(1.0, 2 * radius);
  const int top = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - reach)));
  const int bottom =
      std::min(rows.height - 1, static_cast<int>(std::ceil(std::max(from.y, to.y) + reach)));
  const SegmentReach segment(from, to, reach, endDisc);
  for (int y = top; y <= bottom; ++y) {
    const double py = y + 0.5 - from.y;
    const auto [left, right] = Columns(segment.At(y + 0.5), rows.width);
    std::uint8_t* row = coverage_.data() + static_cast<std::ptrdiff_t>(y) * rows.stride;
    const double rowAlong = py * dy;
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5 - from.x;
      const double along = std::clamp((px * dx + rowAlong) * perLength2, 0.0, 1.0);
      const double ox = px - along * dx;
      const double oy = py - along * dy;
      const double distance2 = ox * ox + oy * oy;
      if (distance2 >= edge2) {
        continue;
      }
      unsigned cover = 255;
      if (distance2 > solid2) {
        const double c = std::min(most, edge - std::sqrt(distance2));
        cover = static_cast<unsigned>(c * 255 + 0.5);
      }
      std::uint8_t& held = row[x];
      if (cover > held) {
        if (held == 0) {
          touched_.push_back(static_cast<std::size_t>(row + x - coverage_.data()));
        }
        held = static_cast<std::uint8_t>(cover);
      }
    }
  }
}

void RoundStroke::Blend(const PixelRows& rows, Color color) {
  const std::uint32_t solid = 0xFF000000u | color;
  for (const std::size_t i : touched_) {
    std::uint32_t& pixel = rows.bits[i];
    pixel = coverage_[i] == 255 ? solid : Mix(pixel, color, coverage_[i]);
    coverage_[i] = 0;
  }
  touched_.clear();
}

}  // namespace klangvirke::platform
