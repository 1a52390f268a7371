// The production builder's curves, a vector at a time, against the curves
// themselves. Curves 9 and 10 are read off a coarser grid between exact
// values; they must stay within the grid's tolerance everywhere: along long
// and short tones, at the steep start of the shape and at the corner where
// it is floored, and from any first position.
#define FAST_IMAGE_VARIANT curve_test
#include "engine/vector_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/curves.h"
#include "engine/wave_layout.h"

namespace klangvirke {
namespace {

namespace simd = curve_test::simd;

constexpr int kBlock = 512;
// The grid's own bound plus the rounding of exact values in double.
constexpr double kAllowed = simd::kGridTolerance + 1e-14;

// The curve along samples first .. first + count - 1 of a tone of toneSamples
// samples, in blocks as the image builder asks for it.
std::vector<double> FastCurve(int curveNo, int toneSamples, int first, int count) {
  const double scale = 1.0 / (toneSamples - 1);
  std::vector<double> values(count + simd::kLanes);
  for (int at = 0; at < count; at += kBlock) {
    const int n = std::min(kBlock, count - at);
    const int vectors = (n + simd::kLanes - 1) / simd::kLanes * simd::kLanes;
    simd::FillCurve(curveNo, first + at, scale, vectors, values.data() + at);
  }
  values.resize(count);
  return values;
}

double LargestError(int curveNo, int toneSamples, int first, const std::vector<double>& values) {
  double largest = 0;
  for (int m = 0; m < static_cast<int>(values.size()); ++m) {
    const double x = RelativePosition(first + m, toneSamples);
    largest = std::max(largest, std::abs(values[m] - CurveValue(curveNo, x)));
  }
  return largest;
}

struct Tone {
  int samples;  // r
  int first;    // the first position asked for
};

// 0.1 s at 11025 up to 10 s at 44100, from the start and from odd offsets.
constexpr Tone kTones[] = {{1102, 0}, {1102, 1}, {22050, 7}, {220500, 1}, {441000, 0}};

TEST(FastCurves, GridCurvesFollowCurveValueAlongTheWholeTone) {
  for (const int curveNo : {9, 10}) {
    for (const Tone& tone : kTones) {
      const int count = tone.samples - tone.first;
      const std::vector<double> values = FastCurve(curveNo, tone.samples, tone.first, count);
      EXPECT_LE(LargestError(curveNo, tone.samples, tone.first, values), kAllowed)
          << "curve " << curveNo << ", " << tone.samples << " samples from " << tone.first;
    }
  }
}

TEST(FastCurves, StruckStringPairEqualsEachCurveAlone) {
  for (const int firstNo : {9, 10}) {
    const int secondNo = firstNo == 9 ? 10 : 9;
    const double scale = 1.0 / (220500 - 1);
    for (const int first : {0, 3, 9000, 110000, 219000}) {
      double one[kBlock];
      double other[kBlock];
      double alone[kBlock];
      simd::FillStruckStringPair(firstNo, first, scale, kBlock, one, other);
      simd::FillCurve(firstNo, first, scale, kBlock, alone);
      for (int m = 0; m < kBlock; ++m) {
        ASSERT_NEAR(one[m], alone[m], kAllowed) << firstNo << " at " << first + m;
      }
      simd::FillCurve(secondNo, first, scale, kBlock, alone);
      for (int m = 0; m < kBlock; ++m) {
        ASSERT_NEAR(other[m], alone[m], kAllowed) << secondNo << " at " << first + m;
      }
    }
  }
}

// A corner inside the grid spacing must not be smoothed over: around each
// sample where curve 9 reaches or leaves its floor the fast values follow
// the exact ones.
TEST(FastCurves, FlooredCornerIsNotSmoothedOver) {
  constexpr int kSamples = 220500;
  const std::vector<double> values = FastCurve(9, kSamples, 0, kSamples);
  const double floor = CurveValue(9, 1.0);
  bool flooredBefore = CurveValue(9, 0.0) == floor;
  int corners = 0;
  for (int m = 1; m < kSamples; ++m) {
    const bool floored = CurveValue(9, RelativePosition(m, kSamples)) == floor;
    if (floored != flooredBefore) {
      ++corners;
      for (int k = std::max(0, m - 40); k < std::min(kSamples, m + 40); ++k) {
        ASSERT_NEAR(values[k], CurveValue(9, RelativePosition(k, kSamples)), kAllowed) << k;
      }
    }
    flooredBefore = floored;
  }
  EXPECT_GE(corners, 2);  // near both ends
}

}  // namespace
}  // namespace klangvirke
