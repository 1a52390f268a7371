/*
 * Writes a control as one JSON object: the properties shared by all controls, then those of its
 * kind, then the accessible name and value and the focus. WriteControl opens and closes the
 * object, and most helpers only add keys to it, so they must be called in between. WriteNoControl
 * gives the same shared keys with null values for when there is no control to show.
 */
#include "tools/script/control_dump.h"

#include "platform/colors.h"
#include "platform/controls.h"

namespace klangvirke::script {
namespace {

using platform::ControlKind;

const char* BevelName(platform::Bevel bevel) {
  switch (bevel) {
    case platform::Bevel::None:
      return "none";
    case platform::Bevel::Raised:
      return "raised";
    case platform::Bevel::Lowered:
      return "lowered";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new bevel has no name here.
  return "none";
}

// Writes a complete object as a value, so the caller must have written its key just before.
void WriteFont(JsonWriter& json, const platform::Font& font) {
  json.BeginObject();
  json.Key("family").String(font.family);
  json.Key("height").Int(font.height);
  json.Key("bold").Bool(font.bold);
  json.Key("color").String(platform::ColorText(font.color));
  json.Key("charset").String(font.charset == platform::Charset::Symbol ? "symbol" : "default");
  json.EndObject();
}

void WriteCommon(JsonWriter& json, const platform::Control& control) {
  json.Key("name").String(control.Name());
  json.Key("kind").String(platform::KindName(control.Kind()));
  json.Key("parent");
  // A control without a parent gets null rather than an empty name, so the key is present in every
  // object.
  if (control.Parent() != nullptr) {
    json.String(control.Parent()->Name());
  } else {
    json.Null();
  }
  json.Key("left").Int(control.Left());
  json.Key("top").Int(control.Top());
  json.Key("width").Int(control.Width());
  json.Key("height").Int(control.Height());
  json.Key("visible").Bool(control.Visible());
  json.Key("shown").Bool(control.Shown());
  json.Key("enabled").Bool(control.Enabled());
  json.Key("caption").String(control.Caption());
  json.Key("font");
  WriteFont(json, control.GetFont());
  json.Key("color").String(platform::ColorText(control.GetColor()));
}

void WriteScrollBar(JsonWriter& json, const platform::ScrollBar& bar) {
  json.Key("position").Int(bar.Position());
  json.Key("min").Int(bar.Min());
  json.Key("max").Int(bar.Max());
  json.Key("smallChange").Int(bar.SmallChange());
  json.Key("largeChange").Int(bar.LargeChange());
}

// Adds keys only for the kinds listed, so a reader must not expect them on others. The casts rely
// on Kind naming the real class; a new case must keep that match.
void WriteKindState(JsonWriter& json, const platform::Control& control) {
  switch (control.Kind()) {
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
      WriteScrollBar(json, static_cast<const platform::ScrollBar&>(control));
      break;
    case ControlKind::RadioButton:
      json.Key("checked").Bool(static_cast<const platform::RadioButton&>(control).Checked());
      break;
    case ControlKind::CheckBox:
      json.Key("checked").Bool(static_cast<const platform::CheckBox&>(control).Checked());
      break;
    case ControlKind::Edit:
      json.Key("text").String(static_cast<const platform::Edit&>(control).Text());
      break;
    case ControlKind::Timer:
      json.Key("interval").Int(static_cast<const platform::Timer&>(control).Interval());
      break;
    case ControlKind::Panel:
      json.Key("bevel").String(
          BevelName(static_cast<const platform::Panel&>(control).BevelOuter()));
      break;
    case ControlKind::BitmapButton: {
      // Only the size of the picture is given, not its pixels.
      const auto& picture = static_cast<const platform::BitmapButton&>(control).GetPicture();
      json.Key("picture").BeginObject();
      json.Key("width").Int(picture.width).Key("height").Int(picture.height);
      json.EndObject();
      break;
    }
    default:
      break;
  }
}

void WriteAccessible(JsonWriter& json, const platform::Control& control) {
  json.Key("accessibleName").String(control.AccessibleName());
  json.Key("accessibleValue");
  // Null means the control has no accessible value, which differs from a value that is an empty
  // string.
  if (const auto value = control.AccessibleValue()) {
    json.String(*value);
  } else {
    json.Null();
  }
}

}  // namespace

// The focus is passed in because the window knows it, not the control; the caller compares the
// control with the window's focused one.
void WriteControl(JsonWriter& json, const platform::Control& control, bool focused) {
  json.BeginObject();
  WriteCommon(json, control);
  WriteKindState(json, control);
  WriteAccessible(json, control);
  json.Key("focused").Bool(focused);
  json.EndObject();
}

void WriteNoControl(JsonWriter& json) {
  json.BeginObject();
  // These are the keys written by WriteCommon, WriteAccessible and WriteControl, in the same
  // order. A key added there must be added here too, or the two forms of the object drift apart.
  // Keys that depend on the kind are left out.
  for (const char* key :
       {"name", "kind", "parent", "left", "top", "width", "height", "visible", "shown", "enabled",
        "caption", "font", "color", "accessibleName", "accessibleValue", "focused"}) {
    json.Key(key).Null();
  }
  json.EndObject();
}

}  // namespace klangvirke::script
