/*
 * Turns what a recording surface holds into JSON, either as its list of operations or as colours
 * read pixel by pixel. Each public writer produces one complete object on the given JsonWriter, so
 * every Begin call needs its matching End before the function returns. The surface itself is only
 * read.
 */
#include "tools/script/surface_dump.h"

#include "platform/colors.h"

namespace klangvirke::script {
namespace {

using Kind = platform::DrawingOp::Kind;

void WriteOp(JsonWriter& json, const platform::DrawingOp& op) {
  json.BeginObject();
  switch (op.kind) {
    case Kind::Pen:
      json.Key("op").String("pen");
      json.Key("color").String(platform::ColorText(op.color));
      json.Key("width").Int(op.width);
      break;
    case Kind::MoveTo:
    case Kind::LineTo:
      json.Key("op").String(op.kind == Kind::MoveTo ? "moveto" : "lineto");
      json.Key("x").Int(op.x);
      json.Key("y").Int(op.y);
      break;
    case Kind::Clear:
      json.Key("op").String("clear");
      json.Key("left").Int(op.x);
      json.Key("top").Int(op.y);
      json.Key("width").Int(op.width);
      json.Key("height").Int(op.height);
      break;
  }
  json.EndObject();
}

std::string PixelRow(const platform::RecordingSurface& surface, const PixelRect& rect, int y) {
  std::string row;
  // Room for the seven characters of "#rrggbb" and one space per pixel: a width of 3 reserves 24
  // and uses 23.
  row.reserve(static_cast<std::size_t>(rect.width) * 8);
  for (int x = rect.left; x < rect.left + rect.width; ++x) {
    if (x > rect.left) {
      row += ' ';
    }
    row += platform::ColorText(surface.Pixel(x, y));
  }
  return row;
}

}  // namespace

void WriteDrawing(JsonWriter& json, const platform::RecordingSurface& surface) {
  json.BeginObject().Key("ops").BeginArray();
  for (const platform::DrawingOp& op : surface.Ops()) {
    WriteOp(json, op);
  }
  json.EndArray().EndObject();
}

void WritePixels(JsonWriter& json, const platform::RecordingSurface& surface, PixelRect rect) {
  json.BeginObject();
  json.Key("left").Int(rect.left);
  json.Key("top").Int(rect.top);
  json.Key("width").Int(rect.width);
  json.Key("height").Int(rect.height);
  json.Key("rows").BeginArray();
  // The bottom edge is exclusive: top 2 and height 3 read rows 2, 3 and 4, and height 0 gives an
  // empty array.
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    json.String(PixelRow(surface, rect, y));
  }
  json.EndArray().EndObject();
}

}  // namespace klangvirke::script
