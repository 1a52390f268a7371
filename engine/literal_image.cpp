// The sample loop exactly as the sound is defined, one term at a time: 24
// sines and cosines evaluated afresh for every tone and sample, the momentary
// frequency, damping, scale and mix held as doubles. Real is the type the
// partial arguments, sums and curves are formed in: long double for the
// reference, double for the plain builder.
#include <cmath>

#include "engine/curve_formulas.h"
#include "engine/curves.h"
#include "engine/image_builders.h"

namespace klangvirke {
namespace {

template <typename Real>
double CurveIn(int curveNo, double x) {
  return curve_formulas::Curve<Real>(curveNo, x);
}

template <typename Real>
double DampingIn(const ToneSettings& s, double x) {
  return HasVibrato(s) ? CurveIn<Real>(s.VibCurveNo, x) : 0;
}

template <typename Real>
constexpr Real kPi = Real(3.141592653589793238462643383279502884L);

struct ToneInput {
  double freq;
  int index;     // i: the sample index in the whole sound
  int position;  // j: the sample index within the tone
  double damping;
};

// W * A for one tone at one sample.
template <typename Real>
double ToneTerm(const ToneSettings& s, const WaveLayout& layout, const PlayToneArgs& args,
                const ToneInput& in) {
  const int rate = layout.SampleRate;
  const double volume =
      CurveIn<Real>(s.VolCurveNo, RelativePosition(in.position, layout.ToneSamples));
  const double scale = static_cast<double>(volume * (Real(args.VolFactor * s.Volume) / 100));
  const double freq =
      static_cast<double>(in.freq + std::cos(Real(2 * in.position) * kPi<Real> * s.VibRate / rate) *
                                        (s.VibDepth * static_cast<Real>(in.damping) / 10) / 10);
  Real sum = 0;
  for (int k = 1; k <= kPartialCount; ++k) {
    sum += s.PartialCoef[kSineRow][k] * std::sin(Real(2 * k * in.index) * kPi<Real> * freq / rate);
  }
  for (int k = 1; k <= kPartialCount; ++k) {
    sum +=
        s.PartialCoef[kCosineRow][k] * std::cos(Real(2 * k * in.index) * kPi<Real> * freq / rate);
  }
  return static_cast<double>(sum * scale);
}

// Hands each sample's mix, already divided by the tone count, to take in
// order: the value the byte step truncates.
template <typename Real, typename Take>
void ComputeLiteralMix(const ToneSettings& s, const PlayToneArgs& args, const WaveLayout& layout,
                       Take take) {
  const double freqs[kMaxTones + 1] = {0, args.Freq1, args.Freq2, args.Freq3, args.Freq4};
  const int r = layout.ToneSamples;
  const int n = layout.Tones;
  for (int i = 0; i < layout.SampleCount; ++i) {
    double mix = 0;
    if (i < r) {
      // Tone 1's damping runs over the whole sound, not over tone 1 alone.
      const double damping = DampingIn<Real>(s, DampingPosition(layout, 1, i));
      mix = ToneTerm<Real>(s, layout, args, {freqs[1], i, i, damping});
    }
    for (int t = 2; t <= kMaxTones && t <= n; ++t) {
      const int start = layout.Start[t];
      // Strictly inside on both sides: the tone starts one sample after its
      // start point and lasts r - 1 samples.
      if (start < i && i < start + r) {
        const int j = i - start;
        const double damping = DampingIn<Real>(s, DampingPosition(layout, t, i));
        mix = static_cast<double>(Real(mix) +
                                  ToneTerm<Real>(s, layout, args, {freqs[t], i, j, damping}));
      }
    }
    take(Real(mix) / n);
  }
}

template <typename Real>
WaveImage BuildLiteralWaveImage(const ToneSettings& s, const PlayToneArgs& args) {
  const WaveLayout layout = ComputeWaveLayout(s, args);
  WaveImage image = StartWaveImage(layout);
  ComputeLiteralMix<Real>(s, args, layout,
                          [&image](Real mix) { image.push_back(SampleByte(mix)); });
  return image;
}

}  // namespace

WaveImage BuildReferenceWaveImage(const ToneSettings& s, const PlayToneArgs& args) {
  return BuildLiteralWaveImage<long double>(s, args);
}

WaveImage BuildPlainWaveImage(const ToneSettings& s, const PlayToneArgs& args) {
  return BuildLiteralWaveImage<double>(s, args);
}

std::vector<double> ComputeMixValues(const ToneSettings& s, const PlayToneArgs& args) {
  const WaveLayout layout = ComputeWaveLayout(s, args);
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(layout.SampleCount));
  ComputeLiteralMix<double>(s, args, layout, [&values](double mix) { values.push_back(mix); });
  return values;
}

}  // namespace klangvirke
