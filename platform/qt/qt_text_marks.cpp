#include "platform/qt/qt_text_marks.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QStyle>
#include <cmath>

namespace klangvirke::platform {
namespace {

// Where the label's one line of text begins, in its own coordinates.
qreal TextStart(const QLabel& label) {
  const QRectF inside = label.contentsRect();
  const Qt::Alignment across = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  if (!(across & (Qt::AlignHCenter | Qt::AlignRight))) {
    return inside.left();  // without laying the text out
  }
  const qreal width = QFontMetricsF(label.font()).horizontalAdvance(label.text());
  if (across & Qt::AlignHCenter) {
    return inside.left() + (inside.width() - width) / 2;
  }
  return inside.right() + 1 - width;
}

// The new left edge of marker, in text's coordinates.
qreal MarkerLeft(const QWidget& marker, const QLabel& text, qsizetype at, const TextMark& mark) {
  const QFontMetricsF metrics(text.font());
  const QString all = text.text();
  const qreal start = TextStart(text);
  const QString part = QString::fromStdString(mark.part);
  if (mark.place == TextMark::Place::Over) {
    return start + metrics.horizontalAdvance(all.left(at));
  }
  // The ink of the part's last letter ends where its bounding box does.
  const qsizetype last = at + part.size() - 1;
  // The advance of the text before the last letter gives that letter's origin; its bounding box
  // then gives the ink's right edge.
  const qreal inkEnd =
      start + metrics.horizontalAdvance(all.left(last)) + metrics.boundingRect(all[last]).right();
  const auto* label = qobject_cast<const QLabel*>(&marker);
  const qreal markerInk =
      label != nullptr
          ? TextStart(*label) + QFontMetricsF(label->font()).boundingRect(label->text()).left()
          : 0;
  // Subtracting the marker's own left bearing keeps the gap between ink and ink: with inkEnd 40.3
  // and markerInk 2 the marker goes to 40 and its ink begins at 42.
  return std::ceil(inkEnd) + 1 - markerInk;
}

}  // namespace

void PlaceOnTextMark(QWidget& marker, const QLabel& text, const TextMark& mark) {
  const qsizetype at = text.text().indexOf(QString::fromStdString(mark.part));
  // An empty part needs its own test, since indexOf finds it at 0.
  if (at < 0 || mark.part.empty() || marker.parentWidget() == nullptr) {
    return;
  }
  const int left = static_cast<int>(std::round(MarkerLeft(marker, text, at, mark)));
  const QWidget& top = *text.window();
  const QPoint inText(left, 0);
  // The two widgets may have different parents, so the point goes by way of the window, which must
  // hold both.
  const QPoint inParent = marker.parentWidget()->mapFrom(&top, text.mapTo(&top, inText));
  marker.move(inParent.x(), marker.y());
}

}  // namespace klangvirke::platform
