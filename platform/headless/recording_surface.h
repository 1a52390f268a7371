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

 private:
  void Plot(int x, int y);

  int width_;
  int height_;
  Color background_;
  std::vector<Color> raster_;
  std::vector<DrawingOp> ops_;
  Color penColor_ = kBlack;
  int penWidth_ = 1;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace klangvirke::platform
