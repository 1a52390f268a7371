/*
 * Puts the window's four plots into words, reading the settings and the panels' states without
 * changing them. DescribeDrawings builds one figure per plot: Placed turns its frame into client
 * coordinates, the curve texts supply the name and description, and a visibility test fills in
 * shown. The Danish source strings are looked up through the form's texts at each call, so the
 * words follow the program's language. DescribeDrawingsForScreenReaders stores this as a callback
 * on the window, which gets newly built figures whenever it asks.
 */
#include "window/drawing_descriptions.h"

#include <array>

#include "engine/curves.h"
#include "platform/reach.h"
#include "window/form1.h"

namespace klangvirke {
namespace {

// The texts marked KLANGVIRKE_TEXT are looked up under this context.
constexpr const char* kTextContext = "Drawings";

// The args fill the placeholders by position, the first %1 and the second %2, so a translation is
// free to put them in another order.
std::string Tr(const TForm1& f, const char* source, std::initializer_list<std::string> args = {}) {
  return f.Services.texts.Translate(kTextContext, source, args);
}

// A frame's rectangle in client coordinates: its top and bottom are
// measured up from the window's outer height.
platform::Figure Placed(const PlotFrame& frame, int windowHeight) {
  // The frame's Top is the larger number, as it is measured upwards. In a window 600 high, a frame
  // with Left 10, Right 210, Top 200 and Bottom 100 gives left 10, top 400, width 200 and height
  // 100.
  platform::Figure figure;
  figure.left = frame.Left;
  figure.top = windowHeight - frame.Top;
  figure.width = frame.Right - frame.Left;
  figure.height = frame.Top - frame.Bottom;
  return figure;
}

// A curve is drawn on the window's surface inside its group: it shows where
// a click in its middle lands on that group (or on the bare window), not on
// a control over both, such as the extended model's group.
bool Uncovered(const TForm1& f, const platform::Figure& figure, const platform::Control& group) {
  // The test looks at one point only, so the figure needs its final rectangle before this is
  // called. With left 10 and width 200 the point lies at x = 110. A group that covers just a
  // corner of the curve does not count as covering it.
  const platform::Control* top = platform::ControlAt(
      f.Form1, {figure.left + figure.width / 2, figure.top + figure.height / 2});
  return (top == &group || top == &f.Form1) && platform::MouseReaches(f.Form1, group);
}

// VolCurveNo has to be in 1..10 here: for another number CurveShapeText gives an empty text, and
// the name would end after its colon.
platform::Figure EnvelopeFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.EnvelopeEditor.State.EnvelopeFrame, f.Form1.Height());
  const int curve = f.Settings.VolCurveNo;
  const std::string shape = CurveShapeText(curve, f.Services.texts);
  // The same shape text goes into the name and the description, so the two cannot disagree about
  // the curve.
  figure.name =
      Tr(f, KLANGVIRKE_TEXT("Drawings", "Volumenkurve nr %1: %2"), {std::to_string(curve), shape});
  figure.description = Tr(f,
                          KLANGVIRKE_TEXT("Drawings",
                                          "Tonens volumen fra tonens start (til venstre) til dens "
                                          "slutning (til højre): %1."),
                          {shape});
  // The extended model's group lies over the curve.
  figure.shown = Uncovered(f, figure, f.GbIndhyldning);
  return figure;
}

platform::Figure DampingFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.VibratoEditor.State.VibratoFrame, f.Form1.Height());
  // Without vibrato the stored curve number has no audible effect, so the figure is named number 0
  // and the number in VibCurveNo is left out of the text.
  if (HasVibrato(f.Settings)) {
    const int curve = f.Settings.VibCurveNo;
    const std::string shape = CurveShapeText(curve, f.Services.texts);
    figure.name = Tr(f, KLANGVIRKE_TEXT("Drawings", "Vibratodæmpning nr %1: %2"),
                     {std::to_string(curve), shape});
    figure.description = Tr(f,
                            KLANGVIRKE_TEXT("Drawings",
                                            "Vibratoens styrke fra tonens start (til venstre) til "
                                            "dens slutning (til højre): %1."),
                            {shape});
  } else {
    figure.name = Tr(f, KLANGVIRKE_TEXT("Drawings", "Vibratodæmpning nr 0: ingen vibrato"));
    figure.description = Tr(
        f,
        KLANGVIRKE_TEXT("Drawings",
                        "Der er ingen vibrato, fordi vibratodybden eller vibratofrekvensen er 0."));
  }
  // Set after both branches: the figure for no vibrato is also a drawing on the surface and can be
  // covered in the same way.
  figure.shown = Uncovered(f, figure, f.GbVibrato);
  return figure;
}

// The partials that take part, by number: "1, 2 og 5".
std::string SoundingPartials(const ToneSettings& settings, const platform::Texts& texts) {
  // Levels are stored from index 1, and the loop runs upwards, so the numbers come out in rising
  // order and without duplicates.
  std::vector<int> numbers;
  for (int n = 1; n <= 12; ++n) {
    // One nonzero part is enough, and a negative level counts too; a partial drops out only when
    // its sine and cosine levels are both 0.
    if (settings.PartialLevel[kSineRow][n] != 0 || settings.PartialLevel[kCosineRow][n] != 0) {
      numbers.push_back(n);
    }
  }
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::string number = std::to_string(numbers[i]);
    // The first number is tested for before the last, because with a single partial it is both and
    // must stand alone. For 1, 2 and 5 the text grows from "1" to "1, 2" to "1, 2 og 5".
    if (i == 0) {
      text = number;
    } else if (i + 1 == numbers.size()) {
      text = texts.Translate(kTextContext, KLANGVIRKE_TEXT("Drawings", "%1 og %2"), {text, number});
    } else {
      text += ", " + number;
    }
  }
  return text;
}

platform::Figure GraphFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.ExtendedModel.Graph.Frame, f.Form1.Height());
  figure.name =
      Tr(f, KLANGVIRKE_TEXT("Drawings", "Svingningsgraf: to perioder af tonens svingning"));
  // An empty list is the sign that every level is 0, which selects the description of the flat
  // line below.
  const std::string partials = SoundingPartials(f.Settings, f.Services.texts);
  figure.description =
      partials.empty()
          ? Tr(f, KLANGVIRKE_TEXT("Drawings",
                                  "Alle partialtoner er 0, så kurven er en vandret linje."))
          : Tr(f,
               KLANGVIRKE_TEXT("Drawings",
                               "Kurven er summen af sinus- og cosinus-delene af partialtone %1."),
               {partials});
  // Here the group's own visibility decides, not the hit test used for the two curves: the graph
  // belongs to the extended model and is shown with it.
  figure.shown = f.GbSinCos.Shown();
  return figure;
}

platform::Figure TutorialFigure(const TForm1& f) {
  platform::Figure figure = Placed(f.Tutorial.Frame, f.Form1.Height());
  const std::string tone = TutorialCurveText(f.Tutorial.CurCurve, f.Services.texts);
  // An empty tone text means that CurCurve is outside 1..12, so no tutorial curve has been picked
  // yet.
  if (tone.empty()) {
    figure.name = Tr(f, KLANGVIRKE_TEXT("Drawings", "Formelgraf: ingen kurve endnu"));
    figure.description =
        Tr(f, KLANGVIRKE_TEXT("Drawings", "Vælg først mellem en sinustone og en sammensat tone."));
  } else {
    figure.name = Tr(f, KLANGVIRKE_TEXT("Drawings", "Formelgraf nr %1: %2"),
                     {std::to_string(f.Tutorial.CurCurve), tone});
    figure.description = TutorialCurveCourse(f.Tutorial.CurCurve, f.Services.texts);
  }
  // The button that closes the tutorial stands in for the tutorial being open.
  figure.shown = f.BtTilbage.Shown();
  return figure;
}

}  // namespace

// The table is static and holds source strings, not translations, so one table serves every
// language. Its order is the curve numbering: moving an entry gives two curves each other's words.
std::string CurveShapeText(int curveNo, const platform::Texts& texts) {
  static const std::array<const char*, 10> kShapes = {
      KLANGVIRKE_TEXT("Drawings", "konstant, fuld styrke hele tiden"),
      KLANGVIRKE_TEXT("Drawings",
                      "trapez, stiger jævnt til fuld styrke, holder den og falder jævnt til sidst"),
      KLANGVIRKE_TEXT(
          "Drawings",
          "rund bue, stiger hurtigt, er størst midt i tonen og falder hurtigt til sidst"),
      KLANGVIRKE_TEXT("Drawings", "parabel, stiger til størst midt i tonen og falder igen"),
      KLANGVIRKE_TEXT("Drawings",
                      "trekant, stiger jævnt til størst midt i tonen og falder jævnt til 0"),
      KLANGVIRKE_TEXT("Drawings", "aftagende, starter med fuld styrke og dør ud"),
      KLANGVIRKE_TEXT("Drawings",
                      "anslag, stiger hurtigt til fuld styrke, falder til 0,7, holder det og "
                      "falder jævnt til 0"),
      KLANGVIRKE_TEXT("Drawings", "bue, der topper tidligt og dør ud"),
      KLANGVIRKE_TEXT("Drawings", "anslået streng, et hurtigt anslag, der klinger langsomt ud"),
      KLANGVIRKE_TEXT("Drawings", "anslået streng, et hurtigt anslag, der klinger hurtigere ud"),
  };
  // Checked before the subtraction below, since 0 would otherwise become a huge unsigned index.
  if (curveNo < 1 || curveNo > static_cast<int>(kShapes.size())) {
    return {};
  }
  return texts.Translate(kTextContext, kShapes[static_cast<std::size_t>(curveNo - 1)]);
}

// What tutorial curve n does over time, from the same choices as its name.
std::string TutorialCurveCourse(int curve, const platform::Texts& texts) {
  // The same range as in TutorialCurveText, so a curve has a course exactly when it has a name.
  if (curve < 1 || curve > 12) {
    return {};
  }
  const int index = curve - 1;
  const auto lookUp = [&texts](const char* source) {
    return texts.Translate(kTextContext, source);
  };
  std::string text =
      index % 2 == 1
          ? lookUp(KLANGVIRKE_TEXT("Drawings",
                                   "Kurven er en sammensat svingning, der gentager samme form i "
                                   "hver periode"))
          : lookUp(KLANGVIRKE_TEXT("Drawings",
                                   "Kurven er en sinusbølge, der svinger jævnt op og ned"));
  // Division comes before the remainder, so this reads the second bit. Indexes 2, 3, 6, 7, 10 and
  // 11 pass, which are curves 3, 4, 7, 8, 11 and 12.
  if (index / 2 % 2 == 1) {
    text += lookUp(KLANGVIRKE_TEXT("Drawings",
                                   "; udsvingene vokser fra 0, holder sig og aftager igen mod "
                                   "slutningen"));
  } else {
    text += lookUp(KLANGVIRKE_TEXT("Drawings", "; udsvingene er lige store hele tiden"));
  }
  // The damped case must be tested first, because an index of 8 or more also satisfies the test
  // for 4.
  if (index >= 8) {
    text += lookUp(KLANGVIRKE_TEXT("Drawings",
                                   "; bølgerne bliver skiftevis kortere og længere, mest midt "
                                   "i tiden, fordi vibratoens dybde dæmpes mod start og "
                                   "slutning"));
  } else if (index >= 4) {
    text += lookUp(KLANGVIRKE_TEXT("Drawings",
                                   "; bølgerne bliver skiftevis kortere og længere, fordi "
                                   "frekvensen svinger med vibratoen"));
  }
  // The pieces begin with a semicolon and carry no full stop, so the sentence is closed once here,
  // whichever pieces were added.
  return text + ".";
}

// Curve n's choices, from n - 1: its lowest bit is the composite tone, the
// next the envelope; from 4 on the tone has vibrato, from 8 on damped.
std::string TutorialCurveText(int curve, const platform::Texts& texts) {
  if (curve < 1 || curve > 12) {
    return {};
  }
  // Curve 12 gives index 11: odd, so composite; 11 / 2 = 5 is odd, so envelope; and at least 8, so
  // damped vibrato. The text is "sammensat tone med indhyldning og dæmpet vibrato".
  const int index = curve - 1;
  const bool composite = index % 2 == 1;
  const bool envelope = index / 2 % 2 == 1;
  const bool vibrato = index >= 4;
  const bool damping = index >= 8;
  const auto lookUp = [&texts](const char* source) {
    return texts.Translate(kTextContext, source);
  };
  std::string text = composite ? lookUp(KLANGVIRKE_TEXT("Drawings", "sammensat tone"))
                               : lookUp(KLANGVIRKE_TEXT("Drawings", "sinustone"));
  std::vector<std::string> with;
  if (envelope) {
    with.push_back(lookUp(KLANGVIRKE_TEXT("Drawings", "indhyldning")));
  }
  if (vibrato) {
    with.push_back(damping ? lookUp(KLANGVIRKE_TEXT("Drawings", "dæmpet vibrato"))
                           : lookUp(KLANGVIRKE_TEXT("Drawings", "vibrato")));
  }
  // The list holds at most two entries. The first is joined with "med" and the second with "og",
  // so curve 9, which has no envelope, becomes "sinustone med dæmpet vibrato".
  for (std::size_t i = 0; i < with.size(); ++i) {
    text = texts.Translate(
        kTextContext,
        i == 0 ? KLANGVIRKE_TEXT("Drawings", "%1 med %2") : KLANGVIRKE_TEXT("Drawings", "%1 og %2"),
        {text, with[i]});
  }
  return text;
}

std::vector<platform::Figure> DescribeDrawings(const TForm1& f) {
  return {EnvelopeFigure(f), DampingFigure(f), GraphFigure(f), TutorialFigure(f)};
}

// The callback holds a reference to the form, not a snapshot, so it describes the state at the
// time of the call. The form owns the window that stores it and cannot be copied, which keeps the
// reference valid.
void DescribeDrawingsForScreenReaders(TForm1& f) {
  f.Form1.DescribeFigures = [&f] { return DescribeDrawings(f); };
}

}  // namespace klangvirke
