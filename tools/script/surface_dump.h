// What is drawn on the window's surface as JSON: the drawing operations in
// order, or the colours of a rectangle of the raster.
#pragma once

#include "platform/headless/recording_surface.h"
#include "tools/script/json_writer.h"

namespace klangvirke::script {

void WriteDrawing(JsonWriter& json, const platform::RecordingSurface& surface);

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The rows of rect top row first, each "#rrggbb" colours separated by one
// space.
void WritePixels(JsonWriter& json, const platform::RecordingSurface& surface, PixelRect rect);

}  // namespace klangvirke::script
