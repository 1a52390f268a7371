// The YIN pitch detector (de Cheveigné and Kawahara, 2002) on one frame:
// the cumulative mean normalised difference function, its first dip under
// a threshold, and a parabola through the dip for a period between samples.
#pragma once

#include <span>
#include <vector>

#include "analysis/real_fft.h"

namespace klangvirke::analysis {

struct PitchEstimate {
  double frequency = 0;     // hertz; 0 when the frame has no dip at all
  double aperiodicity = 1;  // the normalised difference at the period: near 0 for a clean tone
};

class YinDetector {
 public:
  // Frames of window samples, periods from sampleRate / highest to
  // sampleRate / lowest hertz.
  YinDetector(int window, double sampleRate, double lowest, double highest);

  // The samples a frame needs: window plus the longest period.
  int FrameLength() const { return window_ + maxLag_; }

  // frame holds FrameLength() samples; squareSums the running sums of their
  // squares, FrameLength() + 1 of them (element j less element i: the
  // energy of frame[i, j)).
  PitchEstimate Estimate(std::span<const double> frame, std::span<const double> squareSums);

 private:
  // The difference d(tau) and its running sum, worked out as far as tau.
  void WorkOutTo(int tau);
  double Normalised(int tau) const;

  int window_;
  int minLag_;
  int maxLag_;
  double sampleRate_;
  RealFft windowFft_;  // of the frame's first window samples
  RealFft frameFft_;   // of the whole frame, then the correlation
  std::span<const double> squareSums_;
  double firstEnergy_ = 0;
  int workedOut_ = 0;
  std::vector<double> difference_;
  std::vector<double> running_;
};

}  // namespace klangvirke::analysis
