#include "analysis/tone_analysis.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "analysis/active_span.h"
#include "analysis/envelope_fit.h"
#include "analysis/partial_levels.h"
#include "analysis/phase_track.h"
#include "analysis/square_sums.h"
#include "analysis/vibrato_fit.h"
#include "analysis/yin.h"

namespace klangvirke::analysis {
namespace {

// The pitch frames: 40 ms every 10 ms; a frame counts when it is no more
// than 26 dB under the loudest, and is voiced when YIN finds a clear period.
constexpr double kPitchWindowSeconds = 0.04;
constexpr double kPitchHopSeconds = 0.01;
constexpr double kCountedLevel = 0.05;
constexpr double kVoiced = 0.2;
// At least half the counted frames voiced, and of those at least this many
// within 10 % of their median pitch (more than about a semitone and a half
// away is another note).
constexpr double kVoicedShare = 0.5;
constexpr double kOneNoteShare = 0.6;
constexpr double kSameNote = 0.1;
// The partials hold at least this much of the steady part's power; what
// they leave has no spectral peak above a tenth of the strongest partial's;
// and the first partial is at least a tenth of the strongest (else the
// "fundamental" found is the common ground of two notes).
constexpr double kLeastHarmonic = 0.7;
constexpr double kMostStray = 0.1;
constexpr double kLeastFundamental = 0.1;
// Below this the fitted phase is the tone's own; otherwise the followed one.
constexpr double kFitGood = 0.05;
constexpr int kEnvelopePoints = 200;

double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// A DC offset (a microphone's, say) would count as sound; a computed sound's
// own small mean is left as it is, and the samples are not copied.
std::span<const double> WithoutOffset(const std::vector<double>& samples,
                                      std::vector<double>& shifted) {
  const double mean =
      std::reduce(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
  if (std::abs(mean) <= 1e-3) {
    return samples;
  }
  shifted = samples;
  for (double& s : shifted) {
    s -= mean;
  }
  return shifted;
}

// The median pitch of the voiced frames, or why there is none.
std::variant<double, Refusal> RoughPitch(std::span<const double> samples, const SquareSums& squares,
                                         ActiveSpan span, int sampleRate) {
  const int window = static_cast<int>(kPitchWindowSeconds * sampleRate);
  const int hop = static_cast<int>(kPitchHopSeconds * sampleRate);
  YinDetector yin(window, sampleRate, kLowestTone * 0.6, 2000);
  const int frameLength = yin.FrameLength();
  std::vector<std::pair<double, PitchEstimate>> frames;  // level, pitch
  for (int at = span.begin; at + frameLength <= span.end; at += hop) {
    const auto frame =
        samples.subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(frameLength));
    frames.emplace_back(squares.RootMeanSquare(at, at + window),
                        yin.Estimate(frame, squares.From(at, frameLength)));
  }
  if (frames.size() < 3) {
    return Refusal::TooShort;
  }
  double loudest = 0;
  for (const auto& [level, pitch] : frames) {
    loudest = std::max(loudest, level);
  }
  std::vector<double> voiced;
  int counted = 0;
  for (const auto& [level, pitch] : frames) {
    if (level < kCountedLevel * loudest) {
      continue;
    }
    ++counted;
    if (pitch.frequency > 0 && pitch.aperiodicity < kVoiced) {
      voiced.push_back(pitch.frequency);
    }
  }
  if (voiced.empty() || static_cast<double>(voiced.size()) < kVoicedShare * counted) {
    return Refusal::Noise;
  }
  const double median = Median(voiced);
  const auto near = std::count_if(voiced.begin(), voiced.end(), [median](double f) {
    return std::abs(f - median) <= kSameNote * median;
  });
  if (static_cast<double>(near) < kOneNoteShare * static_cast<double>(voiced.size())) {
    return Refusal::SeveralNotes;
  }
  return median;
}

AnalysedTone ToneFrom(const PhaseFit& fit, const PartialMeasure& partials, double envelopeCurve,
                      double seconds) {
  AnalysedTone tone;
  tone.frequency = fit.frequency;
  const double strongest =
      *std::max_element(partials.amplitude.begin() + 1, partials.amplitude.end());
  for (int k = 1; k <= kPartialCount; ++k) {
    tone.levels[k] = strongest > 0 ? partials.amplitude[k] / strongest : 0.0;
  }
  tone.seconds = seconds;
  tone.envelopeCurve = static_cast<int>(envelopeCurve);
  tone.vibrato = fit.vibrato;
  tone.vibratoSwing = fit.depth;
  tone.vibratoRate = fit.rate;
  tone.dampingCurve = fit.dampingCurve;
  tone.harmonicFraction = partials.harmonicFraction;
  return tone;
}

}  // namespace

std::variant<AnalysedTone, Refusal> AnalyseTone(const Recording& recording) {
  if (recording.samples.empty() || recording.sampleRate <= 0) {
    return Refusal::Silence;
  }
  std::vector<double> shifted;
  const std::span<const double> samples = WithoutOffset(recording.samples, shifted);
  const SquareSums squares(samples);
  const int rate = recording.sampleRate;
  const auto loud = FindActiveSpan(squares, rate);
  if (!loud) {
    return Refusal::Silence;
  }
  if (loud->Length() < rate / 10) {
    return Refusal::TooShort;
  }
  const auto rough = RoughPitch(samples, squares, *loud, rate);
  if (const auto* refusal = std::get_if<Refusal>(&rough)) {
    return *refusal;
  }
  const double pitch = std::get<double>(rough);
  if (pitch < kLowestTone || pitch > kHighestTone) {
    return Refusal::OutOfRange;
  }
  const ActiveSpan span = GrownOverTone(samples, *loud, rate / pitch);
  const auto tone = samples.subspan(static_cast<std::size_t>(span.begin),
                                    static_cast<std::size_t>(span.Length()));
  const PhaseTrack track = TrackFirstPartial(tone, rate, pitch);
  const PhaseFit fit = FitPhase(track, rate, span.Length());
  const PhaseOfSample phase = fit.misfit < kFitGood
                                  ? PhaseOfSample([&fit](int i) { return fit.PhaseAt(i); })
                                  : PhaseOfSample([&track](int i) { return track.PhaseAt(i); });
  const PartialMeasure partials = MeasurePartials(tone, phase, rate, fit.frequency);
  if (partials.harmonicFraction < kLeastHarmonic) {
    return partials.strayPeak > kMostStray ? Refusal::SeveralNotes : Refusal::Noise;
  }
  if (partials.strayPeak > kMostStray) {
    return Refusal::SeveralNotes;
  }
  const double strongest =
      *std::max_element(partials.amplitude.begin() + 1, partials.amplitude.end());
  if (partials.amplitude[1] < kLeastFundamental * strongest) {
    return Refusal::SeveralNotes;
  }
  if (fit.frequency < kLowestTone || fit.frequency > kHighestTone) {
    return Refusal::OutOfRange;
  }
  const int window = std::max(rate / 200, static_cast<int>(4 * rate / fit.frequency));
  const CurveFit envelope =
      NearestEnvelopeCurve(EnvelopeOf(squares, span, window, kEnvelopePoints));
  return ToneFrom(fit, partials, envelope.curve, span.Length() / static_cast<double>(rate));
}

std::string RefusalMessage(Refusal refusal, const platform::Texts& texts) {
  const char* const context = "Analysis";
  switch (refusal) {
    case Refusal::Silence:
      return texts.Translate(
          context,
          KLANGVIRKE_TEXT("Analysis", "Optagelsen er stille: der er ingen tone at finde."));
    case Refusal::TooShort:
      return texts.Translate(
          context, KLANGVIRKE_TEXT("Analysis",
                                   "Tonen er for kort: den skal vare mindst en tiendedel sekund."));
    case Refusal::Noise:
      return texts.Translate(
          context,
          KLANGVIRKE_TEXT(
              "Analysis",
              "Lyden er støj eller har for meget støj i sig: der er ingen tydelig tonehøjde."));
    case Refusal::SeveralNotes:
      return texts.Translate(context,
                             KLANGVIRKE_TEXT("Analysis",
                                             "Lyden er mere end én tone: der lyder to eller flere "
                                             "toner samtidig eller efter hinanden."));
    case Refusal::OutOfRange:
      return texts.Translate(
          context,
          KLANGVIRKE_TEXT("Analysis",
                          "Tonen ligger uden for 50 til 1760 Hz, som programmet kan spille."));
  }
  return {};
}

std::string EnglishRefusal(Refusal refusal) {
  switch (refusal) {
    case Refusal::Silence:
      return "the recording is silent: there is no tone in it";
    case Refusal::TooShort:
      return "the tone is too short: it must last at least a tenth of a second";
    case Refusal::Noise:
      return "the sound is noise, or has too much noise in it: it has no clear pitch";
    case Refusal::SeveralNotes:
      return "the sound is more than one note: two or more notes sound at once or one after the "
             "other";
    case Refusal::OutOfRange:
      return "the tone lies outside 50 to 1760 Hz, which the program can play";
  }
  return {};
}

}  // namespace klangvirke::analysis
