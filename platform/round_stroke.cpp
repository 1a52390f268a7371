#include "platform/round_stroke.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace klangvirke::platform {
namespace {

// The x range of the points of row y that lie nearer than reach to the
// segment from..to (which is not empty where the row is that near): the
// discs around its ends and the band between them, each met by the row in
// one range, together one range since all three make one convex shape.
struct Span {
  double left = 0;
  double right = -1;

  void Add(double from, double to) {
    if (from > to) {
      return;
    }
    if (left > right) {
      *this = {from, to};
    } else {
      left = std::min(left, from);
      right = std::max(right, to);
    }
  }
};

void AddDisc(Span& span, StrokePoint middle, double y, double reach) {
  const double h = y - middle.y;
  if (h * h < reach * reach) {
    const double w = std::sqrt(reach * reach - h * h);
    span.Add(middle.x - w, middle.x + w);
  }
}

// The x (from from.x) where (x, h) from from lies inside the segment's band
// of half width reach, between the lines through its ends across it.
void AddBand(Span& span, StrokePoint from, StrokePoint to, double y, double reach) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0) {
    return;
  }
  const double h = y - from.y;
  const double across = reach * std::sqrt(length2);
  // Across the band: |u * dy - h * dx| < across.
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  if (dy != 0) {
    const double a = (h * dx - across) / dy;
    const double b = (h * dx + across) / dy;
    low = std::min(a, b);
    high = std::max(a, b);
  } else if (std::abs(h * dx) >= across) {
    return;
  }
  // Between the ends: 0 <= u * dx + h * dy <= length2.
  if (dx != 0) {
    const double a = -h * dy / dx;
    const double b = (length2 - h * dy) / dx;
    low = std::max(low, std::min(a, b));
    high = std::min(high, std::max(a, b));
  } else if (h * dy < 0 || h * dy > length2) {
    return;
  }
  span.Add(from.x + low, from.x + high);
}

Span RowSpan(StrokePoint from, StrokePoint to, double y, double reach) {
  Span span;
  AddDisc(span, from, y, reach);
  AddDisc(span, to, y, reach);
  AddBand(span, from, to, y, reach);
  return span;
}

std::uint32_t Mix(std::uint32_t pixel, Color color, unsigned cover) {
  const auto channel = [&](int shift) {
    const unsigned over = (color >> shift) & 0xFFu;
    const unsigned under = (pixel >> shift) & 0xFFu;
    return ((over * cover + under * (255 - cover) + 127) / 255) << shift;
  };
  return 0xFF000000u | channel(16) | channel(8) | channel(0);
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
  if (points.size() == 1) {
    CoverSegment(rows, points[0], points[0], radius);
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    CoverSegment(rows, points[i - 1], points[i], radius);
  }
  Blend(rows, color);
}

void RoundStroke::CoverSegment(const PixelRows& rows, StrokePoint from, StrokePoint to,
                               double radius) {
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
  for (int y = top; y <= bottom; ++y) {
    const double py = y + 0.5 - from.y;
    const Span span = RowSpan(from, to, y + 0.5, reach);
    const int left = std::max(0, static_cast<int>(std::ceil(span.left - 0.5)));
    const int right = std::min(rows.width - 1, static_cast<int>(std::floor(span.right - 0.5)));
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
  for (const std::size_t i : touched_) {
    std::uint32_t& pixel = rows.bits[i];
    pixel = Mix(pixel, color, coverage_[i]);
    coverage_[i] = 0;
  }
  touched_.clear();
}

}  // namespace klangvirke::platform
