// A sound as the analysis reads it: one channel of samples at a rate.
#pragma once

#include <vector>

namespace klangvirke::analysis {

struct Recording {
  int sampleRate = 0;
  // Full scale is -1..1; the channels of a file are averaged into one.
  std::vector<double> samples;
};

}  // namespace klangvirke::analysis
