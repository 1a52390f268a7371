// The surface's drawing as what it is, for screens with more device pixels
// than logical ones (QT_SCALE_FACTOR 1.25, 1.5, 2, ...): the lines with
// their pens and the cleared rectangles, in order, painted again at the
// device's pixel ratio. Lines that join end to start with one pen are one
// curve: a curve with a slanted piece is drawn as one smooth antialiased
// line through the middles of its pixels, with round joins and ends and its
// pen's width (round_stroke.h); the other lines (frames, axes) and the
// cleared rectangles have every logical pixel edge at the nearest device
// pixel edge, so that they stay sharp and cover just what they cover at 1x.
// A clear forgets the lines it covers whole.
#pragma once

#include <QImage>
#include <QLine>
#include <QRect>
#include <cstddef>
#include <vector>

#include "platform/colors.h"
#include "platform/round_stroke.h"

class QPainter;

namespace klangvirke::platform {

// The logical pixels a line covers: a square of the pen's width around
// every point from the start up to the end, which a straight line leaves
// out as the raster does (a slanted one is drawn to it, where the next
// piece of its curve starts).
QRect LineCoveredPixels(QLine line, int width);

class QtSharpDrawing {
 public:
  explicit QtSharpDrawing(Color background) : background_(background) {}

  void AddLine(QLine line, Color color, int width);
  void AddClear(const QRect& area);
  // A new logical size; what lies beyond it is forgotten at the next clear.
  void Resize(QSize size);

  // Paints the drawing with painter, whose device has a pixel ratio above 1.
  void Paint(QPainter& painter, qreal ratio) const;

  std::size_t StepCount() const { return steps_.size(); }

 private:
  struct Step {
    bool clear;
    QRect area;  // a clear's rectangle; a line's logical pixels
    QLine line;
    Color color;
    int width;
  };

  void Render(QImage& image, qreal ratio, std::size_t from) const;
  void PaintCurve(const PixelRows& rows, qreal ratio, std::size_t from, std::size_t end) const;

  Color background_;
  QSize size_;
  std::vector<Step> steps_;
  // The drawing rendered at the last ratio asked for, and how many of the
  // steps it holds.
  mutable QImage rendered_;
  mutable qreal renderedRatio_ = 0;
  mutable std::size_t renderedSteps_ = 0;
  // Kept from curve to curve, so that drawing one allocates nothing.
  mutable RoundStroke stroke_;
  mutable std::vector<StrokePoint> points_;
};

}  // namespace klangvirke::platform
