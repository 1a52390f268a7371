// A drawing surface that keeps every operation in order and draws them into
// a raster of the client area, so tests can read both.
#pragma once

#include <string>
#include <vector>

#include "platform/surface.h"

namespace klangvirke::platform {

struct DrawingOp {
  enum class Kind { Pen, MoveTo, LineTo, Clear } kind;
  Color color = 0;
  int width = 0;  // pen width, or the cleared rectangle's width
  int x = 0;      // the point, or the cleared rectangle's left
  int y = 0;      // the point, or the cleared rectangle's top
  int height = 0;
};

// A rectangle of the raster, in its pixels; empty when width or height is 0.
struct RasterArea {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
};

class RecordingSurface final : public Surface {
 public:
  RecordingSurface(int width, int height, Color background);

  void SetPen(Color color, int width) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Clear(int left, int top, int width, int height) override;

  const std::vector<DrawingOp>& Ops() const { return ops_; }
  // The colour at (x, y) of the client area; the background outside it.
  Color Pixel(int x, int y) const;
  // Every pixel of the client area, row by row.
  const std::vector<Color>& Raster() const { return raster_; }
  int RasterWidth() const { return width_; }
  int RasterHeight() const { return height_; }
  Color Background() const { return background_; }
  // A rectangle holding every pixel drawn or cleared since the surface was
  // made or this was last asked (the bounds of each line and clear, so a
  // little more at times); outside it the raster is the background, or as
  // it was when this was last asked.
  RasterArea TakeChangedArea();

 private:
  void Plot(int x, int y);
  // Adds the pixels from (left, top) to (right, bottom), both included and
  // in any order, as far as they lie on the raster.
  void MarkChanged(int left, int top, int right, int bottom);

  int width_;
  int height_;
  Color background_;
  std::vector<Color> raster_;
  std::vector<DrawingOp> ops_;
  Color penColor_ = kBlack;
  int penWidth_ = 1;
  int penX_ = 0;
  int penY_ = 0;
  // The changed pixels' bounds (right and bottom one past), or none.
  bool changed_ = false;
  int changedLeft_ = 0;
  int changedTop_ = 0;
  int changedRight_ = 0;
  int changedBottom_ = 0;
};

}  // namespace klangvirke::platform
