// A recording's spectrum beside the spectrum of its model, the sound the
// found settings make: each the mean power of the loud frames over
// frequency, in dB under its own peak, with the partials' numbers.
#pragma once

#include <QWidget>
#include <vector>

#include "analysis/recording.h"

namespace klangvirke {

struct Spectrum {
  double topHertz = 0;           // the bins span 0 .. topHertz
  std::vector<double> decibels;  // evenly spaced, 0 at the peak, -80 at the least
};

// The mean power spectrum of the frames at least a tenth as loud as the
// loudest, from 0 to topHertz.
Spectrum SpectrumOf(const analysis::Recording& recording, double topHertz);

class SpectraView final : public QWidget {
 public:
  SpectraView(QString leftCaption, QString rightCaption, QWidget* parent = nullptr);

  // Empty spectra clear the view.
  void SetSpectra(Spectrum recording, Spectrum model, double fundamental);

  QSize sizeHint() const override { return {640, 220}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawSpectrum(QPainter& painter, const QRect& area, const Spectrum& spectrum,
                    const QString& caption) const;

  QString leftCaption_;
  QString rightCaption_;
  Spectrum recording_;
  Spectrum model_;
  double fundamental_ = 0;
};

}  // namespace klangvirke
