#include "window/drawing_descriptions.h"

#include <array>

#include "engine/curves.h"
#include "platform/reach.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// A frame's rectangle in client coordinates: its top and bottom are
// measured up from the window's outer height.
platform::Figure Placed(const PlotFrame& frame, int windowHeight) {
  platform::Figure figure;
  figure.left = frame.Left;
  figure.top = windowHeight - frame.Top;
  figure.width = frame.Right - frame.Left;
  figure.height = frame.Top - frame.Bottom;
  return figure;
}

platform::Figure EnvelopeFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.Plots.EnvelopeFrame, f.Form1.Height());
  const int curve = f.Settings.VolCurveNo;
  figure.name = "Volumenkurve nr " + std::to_string(curve) + ": " + CurveShapeText(curve);
  figure.description =
      "Tonens volumen fra tonens start (til venstre) til dens slutning (til højre): " +
      CurveShapeText(curve) + ".";
  // The extended model's group lies over the curve.
  figure.shown = platform::MouseReaches(f.Form1, f.GbIndhyldning);
  return figure;
}

platform::Figure DampingFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.Plots.VibratoFrame, f.Form1.Height());
  if (HasVibrato(f.Settings)) {
    const int curve = f.Settings.VibCurveNo;
    figure.name = "Vibratodæmpning nr " + std::to_string(curve) + ": " + CurveShapeText(curve);
    figure.description =
        "Vibratoens styrke fra tonens start (til venstre) til dens slutning "
        "(til højre): " +
        CurveShapeText(curve) + ".";
  } else {
    figure.name = "Vibratodæmpning nr 0: ingen vibrato";
    figure.description = "Der er ingen vibrato, fordi vibratodybden eller vibratofrekvensen er 0.";
  }
  figure.shown = platform::MouseReaches(f.Form1, f.GbVibrato);
  return figure;
}

// The partials that take part, by number: "1, 2 og 5".
std::string SoundingPartials(const ToneSettings& settings) {
  std::vector<int> numbers;
  for (int n = 1; n <= 12; ++n) {
    if (settings.PartialLevel[kSineRow][n] != 0 || settings.PartialLevel[kCosineRow][n] != 0) {
      numbers.push_back(n);
    }
  }
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      text += i + 1 == numbers.size() ? " og " : ", ";
    }
    text += std::to_string(numbers[i]);
  }
  return text;
}

platform::Figure GraphFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.Plots.GraphFrame, f.Form1.Height());
  figure.name = "Svingningsgraf: to perioder af tonens svingning";
  const std::string partials = SoundingPartials(f.Settings);
  figure.description =
      partials.empty()
          ? "Alle partialtoner er 0, så kurven er en vandret linje."
          : "Kurven er summen af sinus- og cosinus-delene af partialtone " + partials + ".";
  figure.shown = f.GbSinCos.Shown();
  return figure;
}

platform::Figure TutorialFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.Tutorial.Frame, f.Form1.Height());
  const std::string tone = TutorialCurveText(f.Tutorial.CurCurve);
  if (tone.empty()) {
    figure.name = "Formelgraf: ingen kurve endnu";
    figure.description = "Vælg først mellem en sinustone og en sammensat tone.";
  } else {
    figure.name = "Formelgraf nr " + std::to_string(f.Tutorial.CurCurve) + ": " + tone;
    figure.description = "Grafen viser formlen for en " + tone + " over tid.";
  }
  figure.shown = f.BtTilbage.Shown();
  return figure;
}

}  // namespace

std::string CurveShapeText(int curveNo) {
  static const std::array<const char*, 10> kShapes = {
      "konstant, fuld styrke hele tiden",
      "trapez, stiger jævnt til fuld styrke, holder den og falder jævnt til sidst",
      "rund bue, stiger hurtigt, er størst midt i tonen og falder hurtigt til sidst",
      "parabel, stiger til størst midt i tonen og falder igen",
      "trekant, stiger jævnt til størst midt i tonen og falder jævnt til 0",
      "aftagende, starter med fuld styrke og dør ud",
      "anslag, stiger hurtigt til fuld styrke, falder til 0,7, holder det og falder jævnt til 0",
      "bue, der topper tidligt og dør ud",
      "anslået streng, et hurtigt anslag, der klinger langsomt ud",
      "anslået streng, et hurtigt anslag, der klinger hurtigere ud",
  };
  if (curveNo < 1 || curveNo > static_cast<int>(kShapes.size())) {
    return {};
  }
  return kShapes[static_cast<std::size_t>(curveNo - 1)];
}

// Curve n's choices, from n - 1: its lowest bit is the composite tone, the
// next the envelope; from 4 on the tone has vibrato, from 8 on damped.
std::string TutorialCurveText(int curve) {
  if (curve < 1 || curve > 12) {
    return {};
  }
  const int index = curve - 1;
  const bool composite = index % 2 == 1;
  const bool envelope = index / 2 % 2 == 1;
  const bool vibrato = index >= 4;
  const bool damping = index >= 8;
  std::string text = composite ? "sammensat tone" : "sinustone";
  std::vector<std::string> with;
  if (envelope) {
    with.emplace_back("indhyldning");
  }
  if (vibrato) {
    with.emplace_back(damping ? "dæmpet vibrato" : "vibrato");
  }
  for (std::size_t i = 0; i < with.size(); ++i) {
    text += (i == 0 ? " med " : " og ") + with[i];
  }
  return text;
}

std::vector<platform::Figure> DescribeDrawings(const TForm1& f) {
  return {EnvelopeFigure(f), DampingFigure(f), GraphFigure(f), TutorialFigure(f)};
}

void DescribeDrawingsForScreenReaders(TForm1& f) {
  f.Form1.DescribeFigures = [&f] { return DescribeDrawings(f); };
}

}  // namespace klangvirke
