/*
 * Reduces a recording to one spectrum curve and draws two such curves side by side. SpectrumOf
 * adds up the loud frames of the spectrogram, gathers the bins into a fixed number of points and
 * expresses these in dB under their own peak, so that a quiet recording and a loud model can be
 * compared by shape. SetSpectra stores both curves with the fundamental, and paintEvent draws each
 * through DrawSpectrum.
 */
#include "app/spectra_view.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "analysis/spectrogram.h"

namespace klangvirke {
namespace {

// Serves both as the lowest level stored and as the height scale of the plot, so the two cannot
// drift apart.
constexpr double kFloor = -80;
constexpr int kPoints = 400;

}  // namespace

Spectrum SpectrumOf(const analysis::Recording& recording, double topHertz) {
  Spectrum spectrum;
  spectrum.topHertz = topHertz;
  // The levels stay empty here, which DrawSpectrum takes as a sign to draw only the caption and
  // the frame.
  if (recording.samples.empty() || topHertz <= 0) {
    return spectrum;
  }
  const auto s = analysis::ComputeSpectrogram(recording.samples, recording.sampleRate);
  std::vector<double> totals(static_cast<std::size_t>(s.frames));
  for (int f = 0; f < s.frames; ++f) {
    for (int b = 0; b < s.bins; ++b) {
      totals[f] += s.PowerAt(f, b);
    }
  }
  const double loudest = *std::max_element(totals.begin(), totals.end());
  std::vector<double> mean(static_cast<std::size_t>(s.bins));
  for (int f = 0; f < s.frames; ++f) {
    // Leaves out silence and faint tails. The sum is not divided by the number of frames, because
    // that common factor cancels in p / peak below.
    if (totals[f] >= 0.1 * loudest) {
      for (int b = 0; b < s.bins; ++b) {
        mean[b] += s.PowerAt(f, b);
      }
    }
  }
  // Each point takes the largest bin it covers, so that no peak falls
  // between two points.
  std::vector<double> points(kPoints, 0.0);
  for (int b = 0; b < s.bins; ++b) {
    const double hertz = s.BinHertz(b);
    if (hertz > topHertz) {
      break;
    }
    // Rounds to the nearest point: with a top of 4000 Hz, 1000 Hz gives 0.25 * 399 + 0.5 = 100.25,
    // so point 100.
    const int at = std::min(kPoints - 1, static_cast<int>(hertz / topHertz * (kPoints - 1) + 0.5));
    points[at] = std::max(points[at], mean[b]);
  }
  const double peak = *std::max_element(points.begin(), points.end());
  for (const double p : points) {
    // A hundredth of the peak's power becomes -20 dB. Points without power get the floor, since
    // zero has no logarithm, and a silent recording gives a flat line there.
    spectrum.decibels.push_back(p > 0 && peak > 0 ? std::max(kFloor, 10 * std::log10(p / peak))
                                                  : kFloor);
  }
  return spectrum;
}

SpectraView::SpectraView(QString leftCaption, QString rightCaption, QWidget* parent)
    : QWidget(parent),
      leftCaption_(std::move(leftCaption)),
      rightCaption_(std::move(rightCaption)) {
  setMinimumSize(480, 180);
}

void SpectraView::SetSpectra(Spectrum recording, Spectrum model, double fundamental) {
  recording_ = std::move(recording);
  model_ = std::move(model);
  fundamental_ = fundamental;
  update();
}

void SpectraView::DrawSpectrum(QPainter& painter, const QRect& area, const Spectrum& spectrum,
                               const QString& caption) const {
  const QFontMetrics metrics(font());
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(area.left(), area.top() + metrics.ascent(), caption);
  const QRect plot = area.adjusted(0, metrics.height() + 2, 0, -metrics.height() - 2);
  painter.fillRect(plot, Qt::white);
  painter.drawRect(plot.adjusted(0, 0, -1, -1));
  if (spectrum.decibels.empty()) {
    return;
  }
  // The partials' numbers under their places.
  for (int k = 1; k <= 12 && fundamental_ > 0; ++k) {
    const double hertz = k * fundamental_;
    if (hertz > spectrum.topHertz) {
      break;
    }
    // The same scale as the curve's, whose first point is 0 Hz and whose last is topHertz, so the
    // marks meet their peaks.
    const int x = plot.left() + static_cast<int>(hertz / spectrum.topHertz * (plot.width() - 1));
    painter.setPen(QColor(0, 0, 0, 50));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    painter.setPen(palette().color(QPalette::Text));
    const QString number = QString::number(k);
    painter.drawText(x - metrics.horizontalAdvance(number) / 2,
                     plot.bottom() + metrics.ascent() + 2, number);
  }
  QPainterPath path;
  const auto count = static_cast<int>(spectrum.decibels.size());
  for (int i = 0; i < count; ++i) {
    const double x = plot.left() + i * (plot.width() - 1.0) / std::max(1, count - 1);
    // Both values are zero or negative, so the quotient runs from 0 at the peak, the top row, to 1
    // at the floor; -20 dB lies a quarter of the way down.
    const double y = plot.top() + (spectrum.decibels[i] / kFloor) * (plot.height() - 1);
    if (i == 0) {
      path.moveTo(x, y);
    } else {
      path.lineTo(x, y);
    }
  }
  painter.setPen(QPen(QColor(20, 40, 120), 1.5));
  painter.drawPath(path);
}

void SpectraView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Both areas are half - 10 wide, with 12 pixels between them and a margin of about 4 at the
  // outer sides.
  const int half = width() / 2;
  DrawSpectrum(painter, QRect(4, 2, half - 10, height() - 4), recording_, leftCaption_);
  DrawSpectrum(painter, QRect(half + 6, 2, half - 10, height() - 4), model_, rightCaption_);
}

}  // namespace klangvirke
