/*
 * Draws a sound's waveform above its spectrogram, with axes and partial numbers, and moves a
 * cursor over the spectrogram by mouse or keys. SetPicture keeps a pointer, and Render turns the
 * picture into an image of the spectrogram rectangle's size, which paintEvent merely copies, so
 * moving the cursor costs no new rendering. Mouse and key input both end in SetCursor, which
 * clamps the position, asks for a repaint and calls cursorMoved. Drawing and mouse handling use
 * the same rectangles, so they agree on which pixel shows which time and frequency. The picture is
 * not owned and must outlive its use here.
 */
#include "app/sound_picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace klangvirke {
namespace {

constexpr int kLeft = 70;   // room for the hertz axis
constexpr int kRight = 34;  // room for the partials' numbers
constexpr int kTop = 10;
constexpr int kWaveHeight = 110;
constexpr int kGap = 30;     // between the waveform and the spectrogram
constexpr int kBottom = 36;  // room for the time axis

// A step of 1, 2 or 5 times a power of ten that gives about count ticks.
double NiceStep(double span, int count) {
  // The span must be above zero for the logarithm. The step is the first candidate not below span
  // / count: 3000 over 6 gives raw 500 and power 100, so 5 * 100 = 500 is taken.
  const double raw = span / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0}) {
    if (m * power >= raw) {
      return m * power;
    }
  }
  // Reached when raw lies above five times the power: 0.7 over 8 is 0.0875 with power 0.01, so the
  // step becomes 0.1.
  return 10 * power;
}

}  // namespace

SoundPictureView::SoundPictureView(std::string decimalSeparator, QWidget* parent)
    : QWidget(parent), decimalSeparator_(std::move(decimalSeparator)) {
  // Without a focus policy the widget would get no key events, and keyPressEvent could not move
  // the cursor.
  setFocusPolicy(Qt::StrongFocus);
  // Lets the cursor follow the mouse with no button held; otherwise move events would come only
  // during a drag.
  setMouseTracking(true);
  setMinimumSize(520, 360);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void SoundPictureView::SetPicture(const SoundPicture* picture) {
  picture_ = picture;
  // A new sound puts the cursor at its middle, on the fundamental. An empty or null picture leaves
  // the cursor as it was, but the steps below still run, so cursorMoved must cope with having no
  // sound.
  if (picture_ != nullptr && !picture_->Empty()) {
    cursorSeconds_ = picture_->Seconds() / 2;
    cursorHertz_ = picture_->fundamental;
  }
  Render();
  update();
  if (cursorMoved) {
    cursorMoved();
  }
}

void SoundPictureView::SetCursor(double seconds, double hertz) {
  if (picture_ == nullptr || picture_->Empty()) {
    return;
  }
  // Clamping here lets the key handler step past either end without checks of its own.
  cursorSeconds_ = std::clamp(seconds, 0.0, picture_->Seconds());
  cursorHertz_ = std::clamp(hertz, 0.0, picture_->topHertz);
  update();
  if (cursorMoved) {
    cursorMoved();
  }
}

QRect SoundPictureView::WaveformRect() const {
  // A width of at least 1 keeps the division by the width in DrawWaveform valid in a very narrow
  // view.
  return {kLeft, kTop, std::max(1, width() - kLeft - kRight), kWaveHeight};
}

QRect SoundPictureView::SpectrogramRect() const {
  const int top = kTop + kWaveHeight + kGap;
  return {kLeft, top, std::max(1, width() - kLeft - kRight), std::max(1, height() - top - kBottom)};
}

int SoundPictureView::RowOf(double hertz) const {
  const QRect r = SpectrogramRect();
  if (picture_ == nullptr || picture_->topHertz <= 0) {
    return r.bottom();
  }
  // The top row stands for topHertz and the bottom row for 0, hence height - 1 intervals. With 201
  // rows and a top of 4000 Hz, 1000 Hz lies 200 * 0.75 = 150 rows below the top.
  return r.top() +
         static_cast<int>(std::lround((r.height() - 1) * (1 - hertz / picture_->topHertz)));
}

void SoundPictureView::Render() {
  const QRect r = SpectrogramRect();
  // The image is a cache made for one picture and one size, so this must run again when either
  // changes.
  spectrogram_ =
      picture_ != nullptr ? SpectrogramImage(*picture_, r.width(), r.height()) : QImage();
}

void SoundPictureView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // paintEvent draws the image unscaled, so a new size needs a new image.
  Render();
}

QString SoundPictureView::Number(double value, int decimals) const {
  // QString::number writes a point whatever the locale, which is then swapped for the user's
  // separator.
  QString text = QString::number(value, 'f', decimals);
  return text.replace('.', QString::fromStdString(decimalSeparator_));
}

void SoundPictureView::DrawWaveform(QPainter& painter) const {
  const QRect r = WaveformRect();
  painter.fillRect(r, Qt::white);
  painter.setPen(QColor(0, 0, 0, 60));
  painter.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
  const auto& samples = picture_->samples;
  painter.setPen(QColor(20, 40, 120));
  const double half = r.height() / 2.0;
  for (int x = 0; x < r.width(); ++x) {
    // Each pixel column covers an equal share of the samples and draws a line from their lowest to
    // their highest, so short peaks stay visible. With fewer samples than columns, begin + 1 keeps
    // one sample in the range: for 100 samples in 400 columns, column 5 has begin 1 and end 2.
    const std::size_t begin = samples.size() * x / r.width();
    const std::size_t end = std::max(begin + 1, samples.size() * (x + 1) / r.width());
    const auto [low, high] = std::minmax_element(samples.begin() + begin,
                                                 samples.begin() + std::min(end, samples.size()));
    // Rows count downwards, so positive samples are subtracted from the middle row.
    painter.drawLine(r.left() + x, static_cast<int>(r.center().y() - *high * half), r.left() + x,
                     static_cast<int>(r.center().y() - *low * half));
  }
}

void SoundPictureView::DrawAxes(QPainter& painter) const {
  const QRect s = SpectrogramRect();
  const QRect w = WaveformRect();
  painter.setPen(palette().color(QPalette::Text));
  // A one pixel pen draws the right and bottom edges one pixel outside the rectangle given, so it
  // is shrunk to stay inside.
  painter.drawRect(s.adjusted(0, 0, -1, -1));
  painter.drawRect(w.adjusted(0, 0, -1, -1));
  const QFontMetrics metrics(font());
  // Time under the spectrogram, in seconds.
  const double seconds = picture_->Seconds();
  // The lower limit keeps the span above zero for NiceStep. Two seconds give raw 0.25 and a step
  // of 0.5, labelled with one decimal.
  const double timeStep = NiceStep(std::max(seconds, 0.01), 8);
  const int timeDecimals = timeStep < 0.1 ? 2 : timeStep < 1 ? 1 : 0;
  // Adding the step repeatedly gathers rounding errors; the small allowance keeps the tick at the
  // very end.
  for (double t = 0; t <= seconds + 1e-9; t += timeStep) {
    const int x = s.left() + static_cast<int>(std::lround(t / seconds * (s.width() - 1)));
    painter.drawLine(x, s.bottom(), x, s.bottom() + 4);
    painter.drawLine(x, w.bottom(), x, w.bottom() + 4);
    const QString label = Number(t, timeDecimals);
    painter.drawText(x - metrics.horizontalAdvance(label) / 2, s.bottom() + 6 + metrics.ascent(),
                     label);
  }
  painter.drawText(s.right() - metrics.horizontalAdvance("s"),
                   s.bottom() + 6 + 2 * metrics.height(), "s");
  // Frequency beside it, in hertz.
  const double hertzStep = NiceStep(picture_->topHertz, 6);
  for (double f = 0; f <= picture_->topHertz + 1e-9; f += hertzStep) {
    const int y = RowOf(f);
    painter.drawLine(s.left() - 4, y, s.left(), y);
    const QString label = Number(f, 0) + " Hz";
    painter.drawText(s.left() - 6 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2,
                     label);
  }
  // The partials' numbers at their frequencies, right of the spectrogram.
  for (int k = 1; k <= kPartialCount; ++k) {
    const double hertz = k * picture_->fundamental;
    // Frequencies rise with k, so the first one above the top ends the loop. With no fundamental
    // nothing is marked.
    if (hertz > picture_->topHertz || picture_->fundamental <= 0) {
      break;
    }
    const int y = RowOf(hertz);
    painter.drawLine(s.right() + 1, y, s.right() + 5, y);
    painter.drawText(s.right() + 7, y + metrics.ascent() / 2, QString::number(k));
  }
}

void SoundPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // DrawWaveform and DrawAxes use picture_ without testing it and rely on this return.
  if (picture_ == nullptr || picture_->Empty()) {
    return;
  }
  const QRect s = SpectrogramRect();
  painter.drawImage(s.topLeft(), spectrogram_);
  DrawWaveform(painter);
  DrawAxes(painter);
  // The cursor: a cross over the spectrogram and the time over the waveform.
  const int x = s.left() + static_cast<int>(
                               std::lround(cursorSeconds_ / picture_->Seconds() * (s.width() - 1)));
  const int y = RowOf(cursorHertz_);
  painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
  painter.drawLine(x, s.top(), x, s.bottom());
  painter.drawLine(s.left(), y, s.right(), y);
  painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
  painter.drawLine(x, WaveformRect().top(), x, WaveformRect().bottom());
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  }
}

void SoundPictureView::CursorFromPoint(QPoint point) {
  const QRect s = SpectrogramRect();
  // Points outside the spectrogram, the waveform included, leave the cursor where it stands.
  if (picture_ == nullptr || picture_->Empty() || !s.contains(point)) {
    return;
  }
  // The inverse of RowOf and of the time axis: the left column is 0 seconds and the bottom row 0
  // Hz. The divisors are kept at 1 or more for a rectangle one pixel wide or high.
  SetCursor(picture_->Seconds() * (point.x() - s.left()) / std::max(1, s.width() - 1),
            picture_->topHertz * (s.bottom() - point.y()) / std::max(1, s.height() - 1));
}

void SoundPictureView::mouseMoveEvent(QMouseEvent* event) {
  CursorFromPoint(event->position().toPoint());
}

void SoundPictureView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  CursorFromPoint(event->position().toPoint());
}

// Left and Right move the cursor by a hundredth of the sound, Up and Down
// by a hundredth of the frequencies shown, Page Up and Page Down to the
// next partial above or below, Home and End to the sound's ends.
void SoundPictureView::keyPressEvent(QKeyEvent* event) {
  if (picture_ == nullptr || picture_->Empty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  const double timeStep = picture_->Seconds() / 100;
  const double hertzStep = picture_->topHertz / 100;
  // At least 1 Hz, so that the division below holds when there is no fundamental.
  const double f0 = std::max(picture_->fundamental, 1.0);
  const double partial = cursorHertz_ / f0;
  switch (event->key()) {
    case Qt::Key_Left:
      SetCursor(cursorSeconds_ - timeStep, cursorHertz_);
      break;
    case Qt::Key_Right:
      SetCursor(cursorSeconds_ + timeStep, cursorHertz_);
      break;
    case Qt::Key_Up:
      SetCursor(cursorSeconds_, cursorHertz_ + hertzStep);
      break;
    case Qt::Key_Down:
      SetCursor(cursorSeconds_, cursorHertz_ - hertzStep);
      break;
    case Qt::Key_PageUp:
      // On partial 3 the quotient may come out as 2.9999999, and without the small addition the
      // key would stay on 3 instead of going to 4. From 2.4 it goes to 3, and it stops at the last
      // partial.
      SetCursor(cursorSeconds_,
                std::min(std::floor(partial + 1e-6) + 1, double(kPartialCount)) * f0);
      break;
    case Qt::Key_PageDown:
      // The mirror of Page Up: from 2.4 or from 3 it goes to 2. The lower limit is partial 1, so
      // from a cursor below the first partial this key moves up to it.
      SetCursor(cursorSeconds_, std::max(std::ceil(partial - 1e-6) - 1, 1.0) * f0);
      break;
    case Qt::Key_Home:
      SetCursor(0, cursorHertz_);
      break;
    case Qt::Key_End:
      SetCursor(picture_->Seconds(), cursorHertz_);
      break;
    default:
      // Keys not used here go to the base class, which lets the parent widgets have them.
      QWidget::keyPressEvent(event);
  }
}

}  // namespace klangvirke
