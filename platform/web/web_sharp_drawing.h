// The surface's drawing as what it is, for a page shown at a device pixel
// ratio other than 1 (a high-density screen, the browser's zoom): the lines
// with their pens and the cleared rectangles, in order, turned into what the
// page's canvas draws at that ratio, in device pixels. Lines that join end
// to start with one pen are one curve: a curve with a slanted piece is one
// smooth path through the middles of its pixels, with round joins and ends
// and its pen's width; the other lines (frames, axes) and the cleared
// rectangles become rectangles with every logical pixel edge at the nearest
// device pixel edge, so that they stay sharp and cover just what they cover
// at 1x. A clear forgets the lines it covers whole, so that the drawing
// stays as long as what is on the surface. (The desktop paints the same way
// at its scale factors.)
#pragma once

#include <cstddef>
#include <vector>

#include "platform/colors.h"

namespace klangvirke::platform {

// What the canvas draws, one command after another in one list of numbers:
//   kFill, colour, left, top, width, height      (device pixels)
//   kStroke, colour, pen width, n, x0, y0, ... xn-1, yn-1
// a path of n points, stroked with round joins and ends.
struct CanvasCommands {
  static constexpr double kFill = 0;
  static constexpr double kStroke = 1;
};

class WebSharpDrawing {
 public:
  WebSharpDrawing(int width, int height, Color background);

  void AddLine(int fromX, int fromY, int toX, int toY, Color color, int width);
  void AddClear(int left, int top, int width, int height);

  // The canvas commands at ratio for the steps added since the last call;
  // with whole, for the whole drawing from the background up.
  std::vector<double> Commands(double ratio, bool whole);
  // The canvas's size in device pixels at ratio.
  int DeviceWidth(double ratio) const;
  int DeviceHeight(double ratio) const;

  std::size_t StepCount() const { return steps_.size(); }

 private:
  struct Rect {
    int left, top, width, height;
    bool Contains(const Rect& other) const;
  };
  struct Step {
    bool clear;
    Rect area;  // a clear's rectangle; a line's logical pixels
    int fromX, fromY, toX, toY;
    Color color;
    int width;
  };

  void Fill(std::vector<double>& out, const Rect& area, Color color, double ratio) const;
  void Stroke(std::vector<double>& out, std::size_t from, std::size_t end, double ratio) const;

  int width_;
  int height_;
  Color background_;
  std::vector<Step> steps_;
  // How many of the steps the page has been given.
  std::size_t sent_ = 0;
};

}  // namespace klangvirke::platform
