#include "platform/qt/qt_label.h"

#include <QFontMetrics>

namespace klangvirke::platform {

void QtLabel::FitToText(bool shown) {
  if (shown) {
    fitPending_ = false;
    adjustSize();
  } else {
    fitPending_ = true;
  }
}

void QtLabel::FitIfPending() {
  if (fitPending_) {
    FitToText(true);
  }
}

QSize QtLabel::sizeHint() const {
  // Only the plain, unwrapped, unframed label the factory makes is measured
  // here, and only with a text; any other takes QLabel's own way.
  if (text().isEmpty() || textFormat() != Qt::PlainText || wordWrap() || frameWidth() != 0 ||
      margin() != 0 || indent() > 0 || buddy() != nullptr) {
    return QLabel::sizeHint();
  }
  ensurePolished();
  if (measured_.isValid() && measuredText_ == text() && measuredFont_ == font()) {
    return measured_;
  }
  // As QLabel lays the text out: in a box 2000 pixels square, tabs
  // expanded, without the centring its alignment may ask for.
  const int flags =
      static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
  const QRect box = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text());
  const QMargins margins = contentsMargins();
  measured_ =
      (box.size() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
          .expandedTo(minimumSize());
  measuredText_ = text();
  measuredFont_ = font();
  return measured_;
}

void FitIfPending(QWidget& label) {
  if (auto* ours = dynamic_cast<QtLabel*>(&label)) {
    ours->FitIfPending();
  }
}

}  // namespace klangvirke::platform
