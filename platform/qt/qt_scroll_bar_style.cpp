#include "platform/qt/qt_scroll_bar_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>

#include "platform/qt/qt_colors.h"

namespace klangvirke::platform {
namespace {

constexpr Color kBevelLight = 0xFFFFFF;
constexpr Color kBevelMidlight = 0xE3E3E3;
constexpr Color kBevelMid = 0xA0A0A0;
constexpr Color kBevelDark = 0xA0A0A0;
constexpr Color kBevelShadow = 0x696969;
// The trough: 3.5:1 against the thumb's face (the button face), 6:1 while
// it is held down; neither is a bevel colour.
constexpr Color kTrough = 0x808080;
constexpr Color kTroughPressed = 0x5A5A5A;

// A bar's parts along its length: an arrow button at each end, as long as
// the bar is thick (at most a quarter of the bar), and the trough between.
struct BarParts {
  bool horizontal;
  int thickness;
  int button;
  int trough;
};

BarParts PartsOf(const QStyleOptionSlider& bar) {
  const bool horizontal = bar.orientation == Qt::Horizontal;
  const int length = horizontal ? bar.rect.width() : bar.rect.height();
  const int thickness = horizontal ? bar.rect.height() : bar.rect.width();
  const int button = std::max(0, std::min(thickness, length / 4));
  return {horizontal, thickness, button, std::max(0, length - 2 * button)};
}

// A piece of the bar from start to start + length along it, across its
// whole thickness.
QRect Along(const QStyleOptionSlider& bar, const BarParts& parts, int start, int length) {
  if (parts.horizontal) {
    return {bar.rect.left() + start, bar.rect.top(), length, bar.rect.height()};
  }
  return {bar.rect.left(), bar.rect.top() + start, bar.rect.width(), length};
}

// The thumb: as long as the bar is thick (at most a third of the trough,
// at least 6 pixels), at the trough's start at the minimum and at its end
// at the maximum.
int ThumbLength(const BarParts& parts) {
  return std::clamp(std::min(parts.thickness, parts.trough / 3), std::min(parts.trough, 6),
                    parts.trough);
}

// No bar of the window is inverted: the minimum is at the trough's start.
int ThumbOffset(const QStyleOptionSlider& bar, const BarParts& parts) {
  return QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                         parts.trough - ThumbLength(parts));
}

QRect PartRect(const QStyleOptionSlider& bar, QStyle::SubControl part) {
  const BarParts parts = PartsOf(bar);
  const int thumbStart = parts.button + ThumbOffset(bar, parts);
  const int thumbEnd = thumbStart + ThumbLength(parts);
  switch (part) {
    case QStyle::SC_ScrollBarSubLine:
      return Along(bar, parts, 0, parts.button);
    case QStyle::SC_ScrollBarAddLine:
      return Along(bar, parts, parts.button + parts.trough, parts.button);
    case QStyle::SC_ScrollBarGroove:
      return Along(bar, parts, parts.button, parts.trough);
    case QStyle::SC_ScrollBarSlider:
      return Along(bar, parts, thumbStart, thumbEnd - thumbStart);
    case QStyle::SC_ScrollBarSubPage:
      return Along(bar, parts, parts.button, thumbStart - parts.button);
    case QStyle::SC_ScrollBarAddPage:
      return Along(bar, parts, thumbEnd, parts.button + parts.trough - thumbEnd);
    default:
      return {};
  }
}

Qt::ArrowType ArrowOf(QStyle::ControlElement element, Qt::Orientation orientation) {
  const bool sub = element == QStyle::CE_ScrollBarSubLine;
  if (orientation == Qt::Horizontal) {
    return sub ? Qt::LeftArrow : Qt::RightArrow;
  }
  return sub ? Qt::UpArrow : Qt::DownArrow;
}

bool AtOneToOne(const QPainter& painter) {
  return painter.device() == nullptr || painter.device()->devicePixelRatioF() == 1.0;
}

// A solid triangle, one pixel at its tip and two more on every row towards
// its base, centred in area; at most four rows, fewer in a small button. At
// 1x it is drawn pixel by pixel; on a screen with more device pixels, as the
// triangle around those pixels, smooth at the device's own pixels.
void DrawArrow(QPainter& painter, const QRect& area, Qt::ArrowType arrow, const QColor& color) {
  const int room = std::min(area.width(), area.height());
  const int rows = std::clamp((room + 1) / 2, 1, 4);
  const bool horizontal = arrow == Qt::LeftArrow || arrow == Qt::RightArrow;
  const QPoint centre = area.center();
  if (!AtOneToOne(painter)) {
    // The tip's edge and the base's, along the arrow; the middle across it.
    const bool towardsStart = arrow == Qt::UpArrow || arrow == Qt::LeftArrow;
    const qreal start = (horizontal ? centre.x() : centre.y()) - rows / 2;
    const qreal tip = towardsStart ? start : start + rows;
    const qreal base = towardsStart ? start + rows : start;
    const qreal middle = (horizontal ? centre.y() : centre.x()) + 0.5;
    const auto at = [&](qreal along, qreal across) {
      return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    const QPointF corners[] = {at(tip, middle), at(base, middle - rows), at(base, middle + rows)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(corners, 3);
    painter.restore();
    return;
  }
  for (int row = 0; row < rows; ++row) {
    const int step = (arrow == Qt::UpArrow || arrow == Qt::LeftArrow) ? row : rows - 1 - row;
    const int along = (horizontal ? centre.x() : centre.y()) - rows / 2 + step;
    const int across = (horizontal ? centre.y() : centre.x()) - row;
    const int width = 2 * row + 1;
    painter.fillRect(horizontal ? QRect(along, across, 1, width) : QRect(across, along, width, 1),
                     color);
  }
}

// A classic button's bevel and face in rect, each line one logical pixel
// wide, so that it stays sharp at every scale: raised, light above and to
// the left and dark below and to the right, two lines deep; or pressed, one
// dark line around.
void DrawBevel(QPainter& painter, const QRect& rect, const QPalette& palette, bool pressed) {
  painter.fillRect(rect, palette.color(QPalette::Button));
  if (rect.width() < 2 || rect.height() < 2) {
    return;
  }
  const auto lines = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  };
  if (pressed) {
    lines(rect, palette.color(QPalette::Dark), palette.color(QPalette::Dark));
    return;
  }
  lines(rect, palette.color(QPalette::Midlight), palette.color(QPalette::Shadow));
  if (rect.width() > 4 && rect.height() > 4) {
    lines(rect.adjusted(1, 1, -1, -1), palette.color(QPalette::Light),
          palette.color(QPalette::Dark));
  }
}

}  // namespace

QtScrollBarStyle::QtScrollBarStyle() : QProxyStyle(QStyleFactory::create("Windows")) {}

QtScrollBarStyle& QtScrollBarStyle::Shared() {
  // Owned by the application, which deletes it when it ends.
  static QtScrollBarStyle* style = [] {
    auto* made = new QtScrollBarStyle;
    made->setParent(qApp);
    return made;
  }();
  return *style;
}

QRect QtScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl part, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || bar == nullptr) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  const QRect rect = PartRect(*bar, part);
  return rect.isNull() ? QProxyStyle::subControlRect(control, option, part, widget) : rect;
}

void QtScrollBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  const bool enabled = option->state & State_Enabled;
  const bool pressed = option->state & State_Sunken;
  switch (element) {
    case CE_ScrollBarSlider:
      // Raised also while the bar is disabled (the Windows style would leave
      // it out): the window's bars are disabled while a value is typed or a
      // sound plays, and their values are still to be read.
      DrawBevel(*painter, option->rect, option->palette, false);
      return;
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
      // One plain colour, darker where the mouse holds it down; the thumb's
      // face stands out from it by at least 3:1 in every state.
      painter->fillRect(option->rect, ToQColor(pressed ? kTroughPressed : kTrough));
      return;
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
      if (bar != nullptr) {
        DrawBevel(*painter, option->rect, option->palette, pressed);
        const QRect inside =
            option->rect.adjusted(2, 2, -2, -2).translated(pressed ? 1 : 0, pressed ? 1 : 0);
        // A disabled bar's arrows are grey.
        DrawArrow(*painter, inside, ArrowOf(element, bar->orientation),
                  option->palette.color(enabled ? QPalette::ButtonText : QPalette::Dark));
        return;
      }
      break;
    default:
      break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void QtScrollBarStyle::polish(QPalette& palette) {
  QProxyStyle::polish(palette);
  SetClassicBevelColors(palette);
}

void SetClassicBevelColors(QPalette& palette) {
  palette.setColor(QPalette::Light, ToQColor(kBevelLight));
  palette.setColor(QPalette::Midlight, ToQColor(kBevelMidlight));
  palette.setColor(QPalette::Mid, ToQColor(kBevelMid));
  palette.setColor(QPalette::Dark, ToQColor(kBevelDark));
  palette.setColor(QPalette::Shadow, ToQColor(kBevelShadow));
}

}  // namespace klangvirke::platform
