#include "platform/round_stroke.h"

#include <algorithm>
#include <cmath>

namespace klangvirke::platform {
namespace {

// How far past the pen's edge a pixel's middle can lie and still be
// covered a little: half a pixel, and a hair more so that rounding never
// leaves such a pixel unvisited.
constexpr double kReach = 0.5 + 1e-6;

// The x range, in pixel middles, of a segment's points whose y lies within
// reach of the row's middle y, widened by reach on both sides: every pixel of
// the row near the segment lies in it.
struct Span {
  double left;
  double right;
};

Span RowSpan(StrokePoint from, StrokePoint to, double y, double reach) {
  const double dy = to.y - from.y;
  double first = 0;
  double last = 1;
  if (dy != 0) {
    first = std::clamp((y - reach - from.y) / dy, 0.0, 1.0);
    last = std::clamp((y + reach - from.y) / dy, 0.0, 1.0);
  }
  const double a = from.x + first * (to.x - from.x);
  const double b = from.x + last * (to.x - from.x);
  return {std::min(a, b) - reach, std::max(a, b) + reach};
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
  const double reach = radius + kReach;
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double length2 = dx * dx + dy * dy;
  // Within this distance a pixel is covered whole; a pen thinner than a
  // pixel covers none whole and at most its width.
  const double solid = radius - 0.5;
  const double solid2 = solid > 0 ? solid * solid : -1;
  const double most = std::min(1.0, 2 * radius);
  const int top = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - reach)));
  const int bottom =
      std::min(rows.height - 1, static_cast<int>(std::ceil(std::max(from.y, to.y) + reach)));
  for (int y = top; y <= bottom; ++y) {
    const double middleY = y + 0.5;
    const Span span = RowSpan(from, to, middleY, reach);
    const int left = std::max(0, static_cast<int>(std::ceil(span.left - 0.5)));
    const int right = std::min(rows.width - 1, static_cast<int>(std::floor(span.right - 0.5)));
    std::uint8_t* row = coverage_.data() + static_cast<std::ptrdiff_t>(y) * rows.stride;
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5 - from.x;
      const double py = middleY - from.y;
      const double along = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
      const double ox = px - along * dx;
      const double oy = py - along * dy;
      const double distance2 = ox * ox + oy * oy;
      unsigned cover = 255;
      if (distance2 > solid2) {
        const double c = std::min(most, radius + 0.5 - std::sqrt(distance2));
        if (c <= 0) {
          continue;
        }
        cover = static_cast<unsigned>(std::lround(c * 255));
      }
      std::uint8_t& held = row[x];
      if (held == 0 && cover > 0) {
        touched_.push_back(static_cast<std::size_t>(row + x - coverage_.data()));
      }
      held = static_cast<std::uint8_t>(std::max<unsigned>(held, cover));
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
