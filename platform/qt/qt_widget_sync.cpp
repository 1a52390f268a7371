/*
 * Carries the state of a model control over to the Qt widget that shows it, one property at a
 * time. SyncWidget mutes the widget's signals and picks a helper by property; the helper then
 * picks by the control's kind and does nothing for kinds that lack the property. The casts to
 * widget classes are unchecked, so the widget must be the one made for that kind of control.
 * SyncAllProperties runs the helpers in a fixed order for a widget just made, since a label's size
 * depends on its font and text.
 */
#include "platform/qt/qt_widget_sync.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/controls.h"
#include "platform/qt/qt_accessible.h"
#include "platform/qt/qt_colors.h"
#include "platform/qt/qt_focus_frame.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_label.h"
#include "platform/window.h"

namespace klangvirke::platform {
namespace {

void SyncGeometry(const Control& control, QWidget& widget) {
  switch (control.Kind()) {
    case ControlKind::Window: {
      const auto& window = static_cast<const Window&>(control);
      // The fixed size keeps the user from resizing the window; a negative client size counts as
      // 0.
      widget.setFixedSize(std::max(0, window.ClientWidth()), std::max(0, window.ClientHeight()));
      return;
    }
    case ControlKind::Label:
      // A label sizes itself to its text; only its place is the control's.
      widget.move(control.Left(), control.Top());
      static_cast<QtLabel&>(widget).FitToText(control.Shown());
      return;
    default:
      widget.setGeometry(control.Left(), control.Top(), std::max(0, control.Width()),
                         std::max(0, control.Height()));
  }
}

void SyncVisible(const Control& control, QWidget& widget) {
  // The host shows the window itself once the program has built it.
  if (control.Kind() != ControlKind::Window) {
    widget.setVisible(control.Visible());
  }
}

void SyncCaption(const Control& control, QWidget& widget) {
  const QString text = CaptionFor(control.GetFont(), control.Caption());
  switch (control.Kind()) {
    case ControlKind::Window:
      widget.setWindowTitle(text);
      return;
    case ControlKind::GroupBox:
      static_cast<QGroupBox&>(widget).setTitle(text);
      return;
    case ControlKind::Label:
      static_cast<QLabel&>(widget).setText(text);
      // The new text has another width, so the label is fitted again here and not only when its
      // geometry changes.
      static_cast<QtLabel&>(widget).FitToText(control.Shown());
      return;
    case ControlKind::Panel:
      static_cast<QtPanel&>(widget).SetCaption(text);
      return;
    case ControlKind::PushButton:
    case ControlKind::BitmapButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
      static_cast<QAbstractButton&>(widget).setText(text);
      return;
    case ControlKind::Edit: {
      // Setting the same text again would move the user's cursor.
      auto& edit = static_cast<QLineEdit&>(widget);
      if (edit.text() != text) {
        edit.setText(text);
      }
      return;
    }
    default:
      return;
  }
}

// The font's colour for every kind of text; a disabled control keeps the
// palette's greyed text.
void SetTextColour(QPalette& palette, Color colour) {
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(group, role, ToQColor(colour));
    }
  }
}

// For the other kinds a change of colour leaves the widget's palette alone.
bool HasOwnColour(const Control& control) {
  return control.Kind() == ControlKind::Panel || control.Kind() == ControlKind::Window;
}

void SetOwnColour(QPalette& palette, const Control& control) {
  palette.setColor(QPalette::Window, ToQColor(control.GetColor()));
}

void SyncFont(const Control& control, QWidget& widget) {
  widget.setFont(ToQFont(control.GetFont()));
  // Works on a copy of the current palette, so that roles set elsewhere, such as a panel's own
  // background, survive the change of text colour.
  QPalette palette = widget.palette();
  SetTextColour(palette, control.GetFont().color);
  widget.setPalette(palette);
  // A symbol-set font reads the same letters as other characters, and a
  // label's size follows its font.
  SyncCaption(control, widget);
}

void SyncColour(const Control& control, QWidget& widget) {
  if (!HasOwnColour(control)) {
    return;
  }
  QPalette palette = widget.palette();
  SetOwnColour(palette, control);
  widget.setPalette(palette);
}

// The font and both colours of a widget just made: its palette is set once,
// as setting a palette resolves it against the inherited one and tells the
// widget's children.
void SyncFontAndColours(const Control& control, QWidget& widget) {
  widget.setFont(ToQFont(control.GetFont()));
  QPalette palette = widget.palette();
  SetTextColour(palette, control.GetFont().color);
  if (HasOwnColour(control)) {
    SetOwnColour(palette, control);
  }
  widget.setPalette(palette);
  // Comes after the font, as the caption's characters and a label's size both depend on it. It
  // also covers the caption for SyncAllProperties, whose list leaves it out.
  SyncCaption(control, widget);
}

void SyncBevel(const Control& control, QWidget& widget) {
  if (control.Kind() != ControlKind::Panel) {
    return;
  }
  auto& frame = static_cast<QLabel&>(widget);
  switch (static_cast<const Panel&>(control).BevelOuter()) {
    case Bevel::None:
      frame.setFrameStyle(QFrame::NoFrame);
      break;
    case Bevel::Raised:
      frame.setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
    case Bevel::Lowered:
      frame.setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
  }
  // The frame style does not carry the width, so the bevel is set to one pixel whatever its shape.
  frame.setLineWidth(1);
}

void SyncScrollBar(const ScrollBar& model, QScrollBar& bar) {
  const QuietFocusedValue quiet(model);
  // The range goes before the value because Qt clamps a value to the range in force: going from
  // 0..10 to 0..100 with position 50, setting the value first would leave the bar at 10.
  bar.setRange(model.Min(), model.Max());
  bar.setSingleStep(model.SmallChange());
  bar.setPageStep(model.LargeChange());
  bar.setValue(model.Position());
  // Also when the value stayed but a refused user action moved the slider.
  bar.setSliderPosition(model.Position());
}

void SyncValue(const Control& control, QWidget& widget) {
  switch (control.Kind()) {
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
      SyncScrollBar(static_cast<const ScrollBar&>(control), static_cast<QScrollBar&>(widget));
      return;
    case ControlKind::RadioButton:
      // The siblings are not touched here: the factory turned Qt's auto-exclusion off, so each
      // radio button is set from its own control.
      static_cast<QAbstractButton&>(widget).setChecked(
          static_cast<const RadioButton&>(control).Checked());
      return;
    case ControlKind::CheckBox:
      static_cast<QAbstractButton&>(widget).setChecked(
          static_cast<const CheckBox&>(control).Checked());
      return;
    default:
      return;
  }
}

// Expects the pixels row by row from the top, without padding: at width 16, the pixel at x 3, y 2
// is number 35. Where the list is shorter than width times height, the rest turns black.
QImage ToQImage(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      // Widened before the multiplication, so that a large picture does not overflow int.
      const std::size_t at = static_cast<std::size_t>(y) * picture.width + x;
      // The same opaque colour ToQColor gives, without a QColor a pixel.
      row[x] = at < picture.pixels.size() ? 0xFF000000u | (picture.pixels[at] & 0xFFFFFFu)
                                          : qRgb(0, 0, 0);
    }
  }
  return image;
}

void SyncPicture(const Control& control, QWidget& widget) {
  if (control.Kind() != ControlKind::BitmapButton) {
    return;
  }
  const Picture& picture = static_cast<const BitmapButton&>(control).GetPicture();
  auto& button = static_cast<QAbstractButton&>(widget);
  // A picture without an area takes the icon away, also one that was set earlier.
  if (picture.width <= 0 || picture.height <= 0) {
    button.setIcon(QIcon());
    return;
  }
  // The icon picks the picture made for the screen's pixel ratio.
  QIcon icon(QPixmap::fromImage(ToQImage(picture)));
  for (const Picture& sharper : picture.sharper) {
    icon.addPixmap(QPixmap::fromImage(ToQImage(sharper)));
  }
  button.setIcon(icon);
  // The size is the basic picture's, in logical pixels. The sharper ones therefore add detail
  // without making the icon larger: a 16 pixel icon at pixel ratio 2 has 32 device pixels to fill.
  button.setIconSize(QSize(picture.width, picture.height));
}

void SyncSelection(const Control& control, QWidget& widget) {
  if (control.Kind() != ControlKind::Edit) {
    return;
  }
  auto& edit = static_cast<QLineEdit&>(widget);
  // The model knows only whether the whole text is selected, so a part the user has marked is
  // dropped when this runs with that false.
  if (static_cast<const Edit&>(control).WholeTextSelected()) {
    edit.selectAll();
  } else if (edit.hasSelectedText()) {
    edit.deselect();
  }
}

}  // namespace

void SyncWidget(const Control& control, QWidget& widget, Property what) {
  // Listeners to signals such as valueChanged must not take a change that comes from the model for
  // a new one. The blocker restores the earlier state on return, so calls may nest.
  const QSignalBlocker blocker(&widget);
  switch (what) {
    case Property::Geometry:
      SyncGeometry(control, widget);
      return;
    case Property::Visible:
      SyncVisible(control, widget);
      return;
    case Property::Enabled:
      widget.setEnabled(control.Enabled());
      return;
    case Property::Caption:
      SyncCaption(control, widget);
      return;
    case Property::TextFont:
      SyncFont(control, widget);
      return;
    case Property::Colour:
      SyncColour(control, widget);
      return;
    case Property::Bevel:
      SyncBevel(control, widget);
      return;
    case Property::Value:
      SyncValue(control, widget);
      return;
    case Property::Picture:
      SyncPicture(control, widget);
      return;
    case Property::Accessible:
      SyncAccessible(control, widget);
      return;
    case Property::Selection:
      SyncSelection(control, widget);
      return;
    // Neither has anything to set on the widget here. The switch has no default, so a compiler can
    // warn when a new property is not handled.
    case Property::Focus:
    case Property::Announcement:
      return;
  }
}

void SyncAllProperties(const Control& control, QWidget& widget) {
  // The font and caption first: a label's size follows its font and text.
  {
    // SyncFontAndColours is called directly and not through SyncWidget, so the signals are blocked
    // here; the calls below block them on their own.
    const QSignalBlocker blocker(&widget);
    SyncFontAndColours(control, widget);
  }
  // Visible comes after the geometry and the enabled state, so the widget is not shown before it
  // has its place and look. Selection, focus and announcements are not part of this first round
  // and come only through SyncWidget.
  for (const Property what :
       {Property::Bevel, Property::Value, Property::Picture, Property::Geometry, Property::Enabled,
        Property::Visible, Property::Accessible}) {
    SyncWidget(control, widget, what);
  }
}

}  // namespace klangvirke::platform
