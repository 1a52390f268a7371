// Shows a platform::Window in a web page: the page makes one native HTML
// element per control (timers excepted), nested as the controls are and
// placed at their places in CSS pixels, and a canvas for the window's
// drawing surface beneath them. The host is the observer of every control
// but the timers (the virtual clock runs those); after each of the user's
// actions and each turn of the clock it tells the page, as one JSON text,
// what every control shows now (place, state, captions in the face that
// shows their font, accessible name and value in the units shown, whether
// the mouse can reach it, the Tab chain, the drawings' descriptions, what
// the window announced for a screen reader since), and hands it the
// surface's raster when something was drawn (at a device pixel ratio of 1;
// at any other the drawing itself, as canvas commands at that ratio,
// web_sharp_drawing.h). Everything the page does with that is showing it;
// every rule stays here and below.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/headless/recording_surface.h"
#include "platform/surface.h"
#include "platform/web/web_sharp_drawing.h"
#include "platform/window.h"

namespace klangvirke::platform {

class WebWindowHost final : public ControlObserver {
 public:
  // window and surface must outlive the host; the host attaches itself as
  // the window's surface, drawing on through to surface.
  WebWindowHost(Window& window, RecordingSurface& surface);

  void Changed(Control& control, Property what) override;

  // What the program adds to the page's state (the menus' lock, the
  // language): a JSON value sent under "page".
  std::function<std::string()> PageState;

  // Tells the page what changed since the last time; the first time,
  // everything.
  void Flush();
  // The page's device pixel ratio, now and from now on: at 1 the page gets
  // the raster, at any other the drawing as canvas commands.
  void SetPixelRatio(double ratio);
  // The whole state as the page is told it; with shownOnly, of the shown
  // controls only (the page's first sight of the window: the hidden
  // controls' elements are made right after it, as the desktop makes their
  // widgets once its window shows).
  std::string StateJson(bool shownOnly = false) const;

 private:
  // Draws through to the recording surface and notes that it did.
  class TrackedSurface final : public Surface {
   public:
    TrackedSurface(RecordingSurface& surface, WebSharpDrawing& sharp, bool& drawn)
        : surface_(surface), sharp_(sharp), drawn_(drawn) {}
    void SetPen(Color color, int width) override {
      surface_.SetPen(color, width);
      penColor_ = color;
      penWidth_ = width;
    }
    void MoveTo(int x, int y) override {
      surface_.MoveTo(x, y);
      penX_ = x;
      penY_ = y;
    }
    void LineTo(int x, int y) override {
      surface_.LineTo(x, y);
      sharp_.AddLine(penX_, penY_, x, y, penColor_, penWidth_);
      penX_ = x;
      penY_ = y;
      drawn_ = true;
    }
    void Clear(int left, int top, int width, int height) override {
      surface_.Clear(left, top, width, height);
      sharp_.AddClear(left, top, width, height);
      drawn_ = true;
    }

   private:
    RecordingSurface& surface_;
    WebSharpDrawing& sharp_;
    bool& drawn_;
    Color penColor_ = kBlack;
    int penWidth_ = 1;
    int penX_ = 0;
    int penY_ = 0;
  };

  void Paint();
  void PaintRaster();

  std::string ControlJson(const Control& control) const;

  Window& window_;
  RecordingSurface& surface_;
  bool drawn_ = true;
  bool changed_ = true;
  bool shownOnce_ = false;
  double ratio_ = 1;
  // Whether the page is to draw the whole drawing anew (a new ratio).
  bool wholeDrawing_ = true;
  WebSharpDrawing sharp_;
  TrackedSurface tracked_;
  // What the canvas shows of the raster: nothing yet (not even its
  // background), the raster as last sent, or a drawing at another ratio
  // since.
  enum class CanvasRaster { kNone, kCurrent, kStale };
  CanvasRaster canvasRaster_ = CanvasRaster::kNone;
  // The changed part of the raster as the canvas takes it, kept between
  // paints.
  std::vector<std::uint32_t> canvasWords_;
  std::set<const Control*> newPictures_;
  // What the window announced since the page was last told, oldest first.
  std::vector<std::string> announcements_;
};

}  // namespace klangvirke::platform
