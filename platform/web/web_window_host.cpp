/*
 * Mirrors a window and its controls into the page. Changed merely collects what is new, and Flush
 * sends it: first the state as JSON, then the drawing, then the button pictures. The drawing goes
 * as raster pixels at ratio 1 and as a list of canvas commands at other ratios. wholeDrawing_ and
 * canvasRaster_ remember what the canvas last received, so that a switch between the two ways
 * repaints it in full.
 */
#include "platform/web/web_window_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/accessible_value.h"
#include "platform/controls.h"
#include "platform/focus_order.h"
#include "platform/font_faces.h"
#include "platform/reach.h"
#include "platform/web/web_json.h"

EM_JS(void, klangvirke_page_update, (const char* state),
      { Module["page"].update(JSON.parse(UTF8ToString(state))); });

// The page gets a view of the program's memory, not a copy, and the next raster paint reuses that
// buffer.
EM_JS(void, klangvirke_page_paint,
      (const std::uint8_t* rgba, int left, int top, int width, int height, int rasterWidth,
       int rasterHeight, int background),
      {
        Module["page"].paint(HEAPU8.subarray(rgba, rgba + width * height * 4), left, top, width,
                             height, rasterWidth, rasterHeight, background);
      });

// HEAPF64 counts in doubles, so the byte address is divided by 8: address 4096 is index 512.
EM_JS(void, klangvirke_page_draw,
      (const double* commands, int count, int deviceWidth, int deviceHeight, int width, int height,
       int whole),
      {
        Module["page"].draw(HEAPF64.subarray(commands >> 3, (commands >> 3) + count), deviceWidth,
                            deviceHeight, width, height, whole != 0);
      });

EM_JS(void, klangvirke_page_picture,
      (const char* name, const std::uint32_t* pixels, int width, int height), {
        Module["page"].picture(UTF8ToString(name),
                               HEAPU32.subarray(pixels >> 2, (pixels >> 2) + width * height), width,
                               height);
      });

namespace klangvirke::platform {
namespace {

const char* BevelName(Bevel bevel) {
  switch (bevel) {
    case Bevel::None:
      return "none";
    case Bevel::Raised:
      return "raised";
    case Bevel::Lowered:
      return "lowered";
  }
  return "none";
}

std::string FontJson(const Font& font) {
  const FontFace face = FaceFor(font);
  return JsonObject()
      .Text("family", face.family)
      .Number("stretch", face.stretch)
      .Number("size", font.height)
      .Flag("bold", font.bold)
      .Text("color", ColorText(font.color))
      .Done();
}

template <typename Item, typename Write>
std::string JsonList(const std::vector<Item>& items, Write write) {
  std::string list = "[";
  for (const Item& item : items) {
    // More than the opening bracket means an item is already there; an empty list becomes [].
    if (list.size() > 1) {
      list += ",";
    }
    list += write(item);
  }
  return list + "]";
}

}  // namespace

// The window is handed the addresses of this host and of tracked_, so the host must stay where it
// is for as long as the window uses them.
WebWindowHost::WebWindowHost(Window& window, RecordingSurface& surface)
    : window_(window),
      surface_(surface),
      sharp_(surface.RasterWidth(), surface.RasterHeight(), window.GetColor()),
      tracked_(surface, sharp_, drawn_) {
  window_.SetObserver(this);
  for (Control* control : window_.AllControls()) {
    if (control->Kind() != ControlKind::Timer) {
      control->SetObserver(this);
    }
    // A picture set before this point was not reported here, so every bitmap button starts out as
    // having a new one.
    if (control->Kind() == ControlKind::BitmapButton) {
      newPictures_.insert(control);
    }
  }
  window_.AttachSurface(&tracked_);
}

// Nothing is sent from here, so many changes between two flushes cost one update; a button
// reported twice is still one entry in the set.
void WebWindowHost::Changed(Control& control, Property what) {
  changed_ = true;
  if (what == Property::Picture) {
    newPictures_.insert(&control);
  }
  // Copies the newest announcement at each notice, so two notices before a flush leave two entries
  // in the order they came.
  if (what == Property::Announcement && !window_.Announcements().empty()) {
    announcements_.push_back(window_.Announcements().back());
  }
}

std::string WebWindowHost::ControlJson(const Control& control) const {
  JsonObject json;
  json.Text("name", control.Name())
      .Text("kind", KindName(control.Kind()))
      .Number("left", control.Left())
      .Number("top", control.Top())
      .Number("width", control.Width())
      .Number("height", control.Height())
      .Flag("visible", control.Visible())
      .Flag("enabled", control.Enabled())
      .Flag("reach", MouseReaches(window_, control))
      .Flag("focusable", CanHoldFocus(control))
      .Text("caption", CaptionInFace(control.GetFont(), control.Caption()))
      .Raw("font", FontJson(control.GetFont()))
      .Text("color", ColorText(control.GetColor()))
      .Text("accessibleName", control.AccessibleName());
  const auto value = control.AccessibleValue();
  // A missing value is written as null and an empty one as "", which keeps the two apart for the
  // page.
  json.Raw("accessibleValue", value ? JsonString(*value) : "null");
  if (const auto& mark = control.Marks(); mark && mark->text != nullptr) {
    json.Raw("marks", JsonObject()
                          .Text("text", mark->text->Name())
                          .Text("part", mark->part)
                          .Text("place", mark->place == TextMark::Place::Over ? "over" : "after")
                          .Done());
  }
  if (control.AnnouncesChanges()) {
    json.Text("announce", control.ChildrenText());
  }
  // The first type that matches wins, so a class derived from one of these must be tested before
  // its base.
  if (const auto* panel = dynamic_cast<const Panel*>(&control)) {
    json.Text("bevel", BevelName(panel->BevelOuter()));
  } else if (const auto* bar = dynamic_cast<const ScrollBar*>(&control)) {
    json.Number("valueNow", AccessibleNumber(*bar))
        .Number("valueMin", AccessibleMinimum(*bar))
        .Number("valueMax", AccessibleMaximum(*bar))
        .Number("valueStep", AccessibleStep(*bar))
        .Flag("reversed", bar->Scale().factor < 0)
        .Number("position", bar->Position())
        .Number("min", bar->Min())
        .Number("max", bar->Max());
  } else if (const auto* radio = dynamic_cast<const RadioButton*>(&control)) {
    json.Flag("checked", radio->Checked());
  } else if (const auto* box = dynamic_cast<const CheckBox*>(&control)) {
    json.Flag("checked", box->Checked());
  } else if (const auto* edit = dynamic_cast<const Edit*>(&control)) {
    json.Text("text", edit->Text()).Flag("selected", edit->WholeTextSelected());
  } else if (const auto* button = dynamic_cast<const BitmapButton*>(&control)) {
    json.Number("pictureWidth", button->GetPicture().width)
        .Number("pictureHeight", button->GetPicture().height);
  }
  return json.Done();
}

// shownOnly shortens the list of controls alone; the figures, the tab chain and the focused name
// are the same either way. The window itself comes first, and timers are left out.
std::string WebWindowHost::StateJson(bool shownOnly) const {
  std::vector<const Control*> controls = {&window_};
  for (const Control* control : window_.AllControls()) {
    if (control->Kind() != ControlKind::Timer && (!shownOnly || control->Shown())) {
      controls.push_back(control);
    }
  }
  const auto controlJson = [this](const Control* control) {
    std::string json = ControlJson(*control);
    // The parent by name, so that the page can nest the elements.
    json.pop_back();
    // The object is reopened by dropping its last brace: {"name":"A"} becomes
    // {"name":"A","parent":null}.
    return json + ",\"parent\":" +
           (control->Parent() != nullptr ? JsonString(control->Parent()->Name()) : "null") + "}";
  };
  const std::vector<Figure> figures =
      window_.DescribeFigures ? window_.DescribeFigures() : std::vector<Figure>{};
  const auto figureJson = [](const Figure& figure) {
    return JsonObject()
        .Text("name", figure.name)
        .Text("description", figure.description)
        .Number("left", figure.left)
        .Number("top", figure.top)
        .Number("width", figure.width)
        .Number("height", figure.height)
        .Flag("shown", figure.shown)
        .Done();
  };
  const std::vector<Control*> chain = TabChain(window_);
  const auto nameJson = [](const Control* control) { return JsonString(control->Name()); };
  JsonObject state;
  state.Number("clientWidth", window_.ClientWidth())
      .Number("clientHeight", window_.ClientHeight())
      .Raw("controls", JsonList(controls, controlJson))
      .Raw("figures", JsonList(figures, figureJson))
      .Raw("tabChain", JsonList(chain, nameJson))
      .Raw("focused", window_.Focused() != nullptr ? JsonString(window_.Focused()->Name()) : "null")
      .Raw("announcements",
           JsonList(announcements_, [](const std::string& text) { return JsonString(text); }));
  // The result is inserted unescaped, so PageState must return valid JSON.
  if (PageState) {
    state.Raw("page", PageState());
  }
  return state.Done();
}

void WebWindowHost::Flush() {
  // A drawing changes what the figures' descriptions say as well.
  const bool drawn = drawn_;
  const bool first = !shownOnce_;
  if (first) {
    // What the window said while it was made, before the page showed it,
    // nobody heard (as on the desktop, where the window is not yet shown).
    shownOnce_ = true;
    announcements_.clear();
  }
  // The first flush leaves changed_ set, so the second one sends the hidden controls even if
  // nothing has changed since.
  if (changed_ || drawn) {
    // The first time, what shows only; the next time, everything.
    changed_ = first;
    klangvirke_page_update(StateJson(first).c_str());
    // Cleared once sent, or the next update would announce the same texts again.
    announcements_.clear();
  }
  if (drawn) {
    drawn_ = false;
    Paint();
  }
  // After the update, so that the page has the buttons' elements; a hidden
  // button's the first time waits for its element.
  std::set<const Control*> waiting;
  for (const Control* control : newPictures_) {
    if (first && !control->Shown()) {
      waiting.insert(control);
      continue;
    }
    // The cast is unchecked: a control may report Property::Picture only if it is a BitmapButton.
    const auto& picture = static_cast<const BitmapButton*>(control)->GetPicture();
    // The page reads width * height words, so a 16 x 16 picture must hold exactly 256 pixels. One
    // that does not fit is dropped until the button reports a picture again.
    if (picture.width > 0 && picture.height > 0 &&
        picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height) {
      klangvirke_page_picture(control->Name().c_str(), picture.pixels.data(), picture.width,
                              picture.height);
    }
  }
  // After the first flush nothing is held back, so the hidden buttons' pictures follow the second
  // flush's full state.
  newPictures_ = std::move(waiting);
}

// Zero, negative and NaN ratios are ignored. Setting drawn_ makes the next Flush paint even though
// the window has drawn nothing new.
void WebWindowHost::SetPixelRatio(double ratio) {
  if (ratio > 0 && ratio != ratio_) {
    ratio_ = ratio;
    wholeDrawing_ = true;
    drawn_ = true;
  }
}

// At 100 % the page shows the headless raster itself: what changed since
// the last paint, in the bytes of a canvas's image (red, green, blue,
// opaque). The first time the page lays the background under it (the
// raster is the background outside what changed); after drawing at another
// ratio it is sent all of the raster.
void WebWindowHost::PaintRaster() {
  const RasterArea changed = surface_.TakeChangedArea();
  const int rasterWidth = surface_.RasterWidth();
  const int rasterHeight = surface_.RasterHeight();
  const bool first = canvasRaster_ == CanvasRaster::kNone;
  const RasterArea area =
      canvasRaster_ == CanvasRaster::kStale ? RasterArea{0, 0, rasterWidth, rasterHeight} : changed;
  // -1 stands for no background to lay; no 0xRRGGBB colour has that value.
  const int background = first ? static_cast<int>(surface_.Background()) : -1;
  canvasRaster_ = CanvasRaster::kCurrent;
  // Going back to another ratio draws everything again.
  wholeDrawing_ = true;
  // The first paint goes on even with an empty area, since the page still needs the background and
  // the raster's size.
  if (area.Empty() && !first) {
    return;
  }
  const std::vector<Color>& raster = surface_.Raster();
  // The area may be empty here on the first paint; a negative side would turn into a huge size_t
  // without the clamp.
  canvasWords_.resize(static_cast<std::size_t>(std::max(0, area.width)) *
                      static_cast<std::size_t>(std::max(0, area.height)));
  auto word = canvasWords_.begin();
  for (int y = area.top; y < area.top + area.height; ++y) {
    // The raster is stored row by row: with a width of 100, y = 2 and left = 5 start at index 205.
    const auto row = raster.begin() + static_cast<std::ptrdiff_t>(y) * rasterWidth + area.left;
    // 0xRRGGBB to the bytes R, G, B, A of a little-endian word.
    word = std::transform(row, row + area.width, word, [](Color rgb) {
      // 0x123456 becomes 0xFF563412, which lies in memory as 12 34 56 FF.
      return 0xff000000u | ((rgb & 0xffu) << 16) | (rgb & 0xff00u) | ((rgb >> 16) & 0xffu);
    });
  }
  klangvirke_page_paint(reinterpret_cast<const std::uint8_t*>(canvasWords_.data()), area.left,
                        area.top, area.width, area.height, rasterWidth, rasterHeight, background);
}

void WebWindowHost::Paint() {
  if (ratio_ == 1) {
    PaintRaster();
    return;
  }
  // Unless wholeDrawing_ is set, this holds just the steps added since the last call, drawn over
  // what the canvas already shows.
  const std::vector<double> commands = sharp_.Commands(ratio_, wholeDrawing_);
  klangvirke_page_draw(commands.data(), static_cast<int>(commands.size()),
                       sharp_.DeviceWidth(ratio_), sharp_.DeviceHeight(ratio_),
                       surface_.RasterWidth(), surface_.RasterHeight(), wholeDrawing_ ? 1 : 0);
  wholeDrawing_ = false;
  // The canvas now holds something other than the raster, so a return to ratio 1 must send the
  // full raster. kNone is left as it is, so that a first raster paint still brings the background.
  if (canvasRaster_ == CanvasRaster::kCurrent) {
    canvasRaster_ = CanvasRaster::kStale;
  }
}

}  // namespace klangvirke::platform
